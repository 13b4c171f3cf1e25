#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos lee ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) [--utf8]: the
// unscrambled lines on standard output, each followed by a line feed. Lines holding control
// characters mean a wrong key: nothing is written and the exit code is 1.
int ComandoLee(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

// talvori-datos graba ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) [--utf8]: the lines
// of standard input written scrambled to ARCHIVO, atomically, so a failure leaves no partial file.
// With --utf8 a leading byte-order mark is dropped, and input that is not UTF-8 or holds a
// character Windows-1252 lacks is refused, naming its line and column, with ARCHIVO untouched.
int ComandoGraba(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& errores);

} // namespace talvori
