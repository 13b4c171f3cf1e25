#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// talvori-datos lee ARCHIVO (--clave N | --config) [--utf8]: the unscrambled lines on standard
// output, each followed by a line feed.
int ComandoLee(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

// talvori-datos graba ARCHIVO (--clave N | --config) [--utf8]: the lines of standard input written
// scrambled to ARCHIVO, atomically, so a failure leaves no partial file.
int ComandoGraba(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& errores);

} // namespace talvori
