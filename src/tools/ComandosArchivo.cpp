#include "tools/ComandosArchivo.h"

#include "datafiles/Cp1252.h"
#include "datafiles/EncryptIt.h"
#include "datafiles/ErrorTalvori.h"
#include "tools/ArgumentosClave.h"

#include <iostream>
#include <iterator>

namespace talvori {

namespace {

constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;

int UsoIncorrecto(const char* comando, std::ostream& errores)
{
    errores << "uso: talvori-datos " << comando << " ARCHIVO (--clave N | --config) [--utf8]\n";
    return SalidaUsoIncorrecto;
}

int Falla(const ErrorTalvori& error, std::ostream& errores)
{
    errores << "talvori-datos: " << Cp1252AUtf8(error.what()) << '\n';
    return SalidaError;
}

} // namespace

int ComandoLee(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    const auto args = LeeArgumentosArchivo(argumentos);
    if (!args) {
        return UsoIncorrecto("lee", errores);
    }
    try {
        Lineas lineas;
        LeeEncriptado(args->archivo, args->clave, lineas);
        for (const auto& linea : lineas) {
            salida << (args->utf8 ? Cp1252AUtf8(linea) : linea) << '\n';
        }
    } catch (const ErrorTalvori& error) {
        return Falla(error, errores);
    }
    salida.flush();
    if (!salida) {
        errores << "talvori-datos: no se pudo escribir la salida\n";
        return SalidaError;
    }
    return 0;
}

int ComandoGraba(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& errores)
{
    const auto args = LeeArgumentosArchivo(argumentos);
    if (!args) {
        return UsoIncorrecto("graba", errores);
    }
    const std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    Lineas lineas = SeparaLineasDesencriptadas(texto);
    if (args->utf8) {
        for (auto& linea : lineas) {
            linea = Utf8ACp1252(linea);
        }
    }
    try {
        GrabaEncriptado(args->archivo, args->clave, lineas);
    } catch (const ErrorTalvori& error) {
        return Falla(error, errores);
    }
    return 0;
}

} // namespace talvori
