#pragma once

#include <string>

namespace talvori {

// One fault found in a data set: the file it is in, as a path relative to the program folder, the
// line (from 1; 0 when the fault is the file as a whole) and what is wrong. Texts are Windows-1252.
// A warning (aviso) is no fault: the data set works, but some candidate may miss something.
struct Hallazgo
{
    std::string archivo;
    int linea = 0;
    std::string texto;
    bool aviso = false;
};

} // namespace talvori
