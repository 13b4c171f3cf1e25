/*
 * Implements the lee and graba commands. lee reads a scrambled file to standard output; graba
 * writes standard input back as a scrambled file. Both parse the same argument form with
 * LeeArgumentosArchivo and take the key from the arguments or, with a program folder, from C_3 of
 * that folder's settings file. Failures inside raise ErrorTalvori with Windows-1252 text, which
 * Falla writes as UTF-8 to the error stream with exit code 1. With --utf8, lee converts each line
 * to UTF-8 on output, and graba converts each input line to Windows-1252 exactly before
 * scrambling.
 */
#include "tools/ComandosArchivo.h"

#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TMyIniFile.h"
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"
#include "tools/ArgumentosClave.h"
#include "tools/CaracteresDeControl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <iterator>

namespace talvori {

namespace {

// Exit codes: 1 for a failure while reading, converting or writing, 2 when the arguments do not
// fit the usage line.
constexpr int SalidaError = 1;
constexpr int SalidaUsoIncorrecto = 2;

// What many Windows editors write at the start of a UTF-8 file.
constexpr std::string_view MarcaDeOrdenUtf8 = "\xEF\xBB\xBF";

int UsoIncorrecto(const char* comando, std::ostream& errores)
{
    errores << "uso: talvori-datos " << comando
            << " ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) [--utf8]\n";
    return SalidaUsoIncorrecto;
}

int Falla(const ErrorTalvori& error, std::ostream& errores)
{
    // what() holds Windows-1252 text, as Lanza raises it, so it is turned back into UTF-8 for the
    // terminal.
    errores << "talvori-datos: " << Cp1252AUtf8(error.what()) << '\n';
    return SalidaError;
}

// Messages of this file are written in UTF-8 and raised as Windows-1252, like every error text.
[[noreturn]] void Lanza(const std::string& utf8)
{
    throw ErrorTalvori(Utf8ACp1252(utf8));
}

std::string ParaMostrar(const std::filesystem::path& ruta)
{
    return Cp1252AUtf8(RutaATexto(ruta));
}

// The data key C_3 of the settings file of a program folder, read as the program reads it. A file
// without C_3 (a header the reader does not know, for instance) would silently give the key 0.
std::uint16_t ClaveDeCarpeta(const std::filesystem::path& carpetaPrograma)
{
    const std::filesystem::path archivo = ResuelveArchivo(carpetaPrograma, "vardeks1.exf");
    std::error_code error;
    // The error_code overload does not throw, so a missing path, a folder or an unreadable path
    // all end in this message.
    if (!std::filesystem::is_regular_file(archivo, error)) {
        Lanza("no se encuentra el archivo de configuración " + ParaMostrar(archivo));
    }
    const TMyIniFile lector(archivo, ClaveConfiguracion);
    TConfiguracion configuracion;
    // A non-empty message means the settings could not be read; it is Windows-1252 and is
    // converted before being joined to UTF-8 text.
    const std::string mensaje = LeeConfiguracion(lector, configuracion);
    if (!mensaje.empty()) {
        Lanza(ParaMostrar(archivo) + ": " + Cp1252AUtf8(mensaje));
    }
    if (lector.ReadString("PROTECCION", "C_3", "").empty()) {
        Lanza(ParaMostrar(archivo) + " no tiene la clave de datos ([PROTECCION] C_3)");
    }
    return configuracion.Clave();
}

std::uint16_t Clave(const ArgumentosArchivo& args)
{
    // With --datos the key comes from the folder's settings file; otherwise the key already held
    // in the arguments is used as is.
    return args.carpetaPrograma ? ClaveDeCarpeta(*args.carpetaPrograma) : args.clave;
}

std::string Hexadecimal(std::uint32_t valor, int digitos)
{
    std::array<char, 16> buffer{};
    // Base 16 without a prefix, in lowercase, which the loop below raises to uppercase. On failure
    // the text stays empty.
    const auto [fin, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, 16);
    std::string texto(buffer.data(), error == std::errc() ? fin : buffer.data());
    for (char& c : texto) {
        c = c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // Zeros are added on the left up to `digitos`, and a longer text is never cut: 0xE9 with 4
    // digits gives "e9", then "E9", then "00E9".
    return std::string(static_cast<std::size_t>(std::max(digitos - static_cast<int>(texto.size()), 0)), '0') +
           texto;
}

std::string CausaUtf8(const ConversionUtf8& conversion)
{
    if (conversion.falla == FallaUtf8::FueraDeCp1252) {
        return "el carácter U+" + Hexadecimal(conversion.codigo, 4) + " no existe en Windows-1252";
    }
    return "no es UTF-8 válido (la secuencia empieza con el byte " + Hexadecimal(conversion.primerByte, 2) +
           "; un texto en Windows-1252 se graba sin --utf8)";
}

// Every line as Windows-1252, or an error naming the first line and column that cannot become it
// exactly: a "?" in place of a letter would go unnoticed until an exam shows it.
void ConvierteDeUtf8(Lineas& lineas, const std::string& archivo)
{
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        // Lines are counted from 1 for the message, and the column is taken as the conversion
        // reports it.
        ConversionUtf8 conversion = Utf8ACp1252Exacto(lineas[i]);
        if (conversion.falla != FallaUtf8::Ninguna) {
            Lanza("línea " + EnteroATexto(static_cast<long long>(i) + 1) + ", columna " +
                  EnteroATexto(static_cast<long long>(conversion.columna)) + ": " + CausaUtf8(conversion) +
                  "; no se grabó " + archivo);
        }
        // Every character is one byte now, so the byte's place is the character's column.
        if (const std::size_t cero = conversion.texto.find('\0'); cero != std::string::npos) {
            Lanza("línea " + EnteroATexto(static_cast<long long>(i) + 1) + ", columna " +
                  EnteroATexto(static_cast<long long>(cero) + 1) +
                  ": el carácter U+0000 (byte cero) no cabe en un texto del programa; no se grabó " +
                  archivo);
        }
        // The converted text replaces the line in place. An error leaves earlier lines converted,
        // but graba stops before writing anything.
        lineas[i] = std::move(conversion.texto);
    }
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
        // Lines come back unscrambled with the key chosen by the arguments; nothing is written
        // yet.
        LeeEncriptado(args->archivo, Clave(*args), lineas);
        // A non-zero result names a line where the key produced control characters, so output is
        // refused before a single line is written.
        if (const int linea = PrimeraLineaConControl(lineas); linea != 0) {
            Lanza("al descifrar " + args->archivo + " salen caracteres de control (línea " +
                  EnteroATexto(linea) +
                  "): la clave no es la del archivo. Los archivos de Datos usan la clave de datos "
                  "(--datos CARPETA_PROGRAMA o --clave con el valor de C_3) y vardeks1.exf usa --config");
        }
        // Lines are written as Windows-1252 bytes unless --utf8 asks for conversion.
        for (const auto& linea : lineas) {
            salida << (args->utf8 ? Cp1252AUtf8(linea) : linea) << '\n';
        }
    } catch (const ErrorTalvori& error) {
        return Falla(error, errores);
    }
    // Flushing and then testing the stream turns a failed write, such as a closed pipe, into exit
    // code 1 instead of 0.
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
    // All of standard input is read as raw bytes before any check, so a refused input never
    // reaches the file.
    std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    try {
        // The byte-order mark is removed only with --utf8; without it those bytes stay at the
        // start of the first line.
        if (args->utf8 && texto.starts_with(MarcaDeOrdenUtf8)) {
            texto.erase(0, MarcaDeOrdenUtf8.size());
        }
        Lineas lineas = SeparaLineasDesencriptadas(texto);
        if (args->utf8) {
            ConvierteDeUtf8(lineas, args->archivo);
        }
        // The key is looked up only after the input is validated, so errors in the input are
        // reported before a missing settings file.
        GrabaEncriptado(args->archivo, Clave(*args), lineas);
    } catch (const ErrorTalvori& error) {
        return Falla(error, errores);
    }
    return 0;
}

} // namespace talvori
