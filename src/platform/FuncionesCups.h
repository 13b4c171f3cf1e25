#pragma once

#include "platform/BibliotecaDinamica.h"

#include <cups/cups.h>
#include <string>

namespace talvori {

// The CUPS functions the printer output calls, taken from the CUPS library when the program first
// prints; the program does not load CUPS (nor the network and security libraries it brings) before
// that. The library is libcups.so.2 as Debian ships it (libcups2.dll on Windows), or the one named by
// the environment variable TALVORI_BIBLIOTECA_CUPS.
struct FuncionesCups final
{
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
    decltype(&cupsCreateJob) CreateJob = nullptr;
    decltype(&cupsStartDocument) StartDocument = nullptr;
    decltype(&cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&cupsFinishDocument) FinishDocument = nullptr;
    decltype(&cupsCancelJob2) CancelJob2 = nullptr;

    // The functions, loaded once per library name for the life of the program; nullptr when the
    // library cannot be loaded or lacks one of them, and motivo then says why (Windows-1252).
    static const FuncionesCups* Carga(std::string& motivo);
};

} // namespace talvori
