/*
 * Fills the CUPS function table through the shared loader, taking the library file from
 * TALVORI_BIBLIOTECA_CUPS or else the platform's usual name.
 */
#include "platform/FuncionesCups.h"

#include "platform/FuncionesDeBiblioteca.h"

namespace talvori {

namespace {

#ifdef _WIN32
constexpr const char* NombrePorOmision = "libcups2.dll";
#else
constexpr const char* NombrePorOmision = "libcups.so.2";
#endif

bool Resuelve(BibliotecaDinamica& b, FuncionesCups& f)
{
    // The && chain stops at the first missing name, and the table counts as complete only when all
    // seven resolve; the entries after a missing one stay null.
    return b.Resuelve(f.GetNamedDest, "cupsGetNamedDest") && b.Resuelve(f.FreeDests, "cupsFreeDests") &&
           b.Resuelve(f.CreateJob, "cupsCreateJob") && b.Resuelve(f.StartDocument, "cupsStartDocument") &&
           b.Resuelve(f.WriteRequestData, "cupsWriteRequestData") &&
           b.Resuelve(f.FinishDocument, "cupsFinishDocument") && b.Resuelve(f.CancelJob2, "cupsCancelJob2");
}

} // namespace

const FuncionesCups* FuncionesCups::Carga(std::string& motivo)
{
    return CargaFunciones<FuncionesCups>(NombreDeBiblioteca("TALVORI_BIBLIOTECA_CUPS", NombrePorOmision),
                                         Resuelve, motivo);
}

} // namespace talvori
