/*
 * Holds the texts of a question bank in memory and fills them from encrypted bank files.
 * PreparaReactivos must run first: it makes one placeholder record per item and sets the prepared
 * flag that CargaArchivo and every reader check. CargaArchivo decrypts a file into m_lineas and
 * walks its items in order, each as a header line, a question block and one block per option. It
 * moves the blocks of the wanted items into their records. Readers reach a record through
 * Registro, and Limpia returns the bank to the unprepared state.
 */
#include "core/exam/TReactivo.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TMyStringData.h"

#include <algorithm>

namespace talvori {

namespace {

// Half-open span [inicio, fin) of lines of the decrypted file.
struct Bloque
{
    std::size_t inicio = 0;
    std::size_t fin = 0; // one past the last line of the block, delimiter excluded
};

[[noreturn]] void FallaArchivoCorto(const std::string& archivo, int numero)
{
    throw ErrorTalvori(Utf8ACp1252("El archivo de reactivos ") + archivo +
                       Utf8ACp1252(" termina dentro del reactivo ") + EnteroATexto(numero) + ".");
}

// A block runs up to a delimiter line or the end of the file. The last line collected is always
// dropped: the delimiter, or the last line of a file whose final block has no delimiter.
Bloque LeeBloque(const Lineas& lineas, std::size_t& i, const std::string& delimitador,
                 const std::string& archivo, int numero)
{
    // A block asked for past the end means the item is cut short, so the file is rejected.
    if (i >= lineas.size()) {
        FallaArchivoCorto(archivo, numero);
    }
    Bloque bloque{i, i};
    while (true) {
        const bool esDelimitador = lineas[i] == delimitador;
        ++i;
        if (esDelimitador || i == lineas.size()) {
            break;
        }
    }
    // With a delimiter at line d, i stops at d + 1 and fin is d; at the end of the file fin is the
    // last index, so that line is left out.
    bloque.fin = i - 1;
    return bloque;
}

void CopiaBloque(Lineas& lineas, const Bloque& bloque, Lineas& destino)
{
    // Moves rather than copies, leaving those lines of m_lineas empty; they are not read again,
    // and the buffer is cleared once the file has been walked.
    destino.assign(std::make_move_iterator(lineas.begin() + static_cast<std::ptrdiff_t>(bloque.inicio)),
                   std::make_move_iterator(lineas.begin() + static_cast<std::ptrdiff_t>(bloque.fin)));
}

bool EsTextoDeLectura(const std::string& nombre)
{
    // The extension runs from the first "." to the end, so a.b.txx has the extension .B.TXX.
    const std::size_t punto = nombre.find('.');
    const std::string extension = punto == std::string::npos ? nombre : nombre.substr(punto);
    return MayusculasCp1252(extension) == ".TXX";
}

} // namespace

bool TReactivo::PreparaReactivos(int Cantidad)
{
    Limpia();
    // A negative count gives an empty bank that is still marked prepared.
    const int cantidad = std::max(Cantidad, 0);
    TReactivoRec vacio;
    vacio.Pregunta = {"nada"};
    // Clamped because a record holds five option slots; with CantOpciones 7 only five get the
    // placeholder.
    for (int k = 0; k < std::clamp(m_cantOpciones, 0, 5); ++k) {
        vacio.Opciones[static_cast<std::size_t>(k)] = {"nada"};
    }
    m_registros.assign(static_cast<std::size_t>(cantidad), vacio);
    m_contador = cantidad;
    m_preparado = true;
    return true;
}

void TReactivo::GuardaNombre(TReactivoRec& registro, const std::string& nombre, int numero) const
{
    // The safety check sees the name as stored, cut to 25 characters, while the extension test
    // below looks at the whole name.
    const std::string guardado = nombre.substr(0, LargoNombre);
    // The exam screen opens these names inside the data folder: refuse any that would leave it.
    if (!NombreDeDatosSeguro(guardado)) {
        throw ErrorTalvori(Utf8ACp1252("El reactivo ") + EnteroATexto(numero) +
                           Utf8ACp1252(" nombra un archivo fuera de la carpeta de datos: ") + nombre);
    }
    (EsTextoDeLectura(nombre) ? registro.ArchTexto : registro.ArchMedio) = guardado;
}

void TReactivo::CargaArchivo(const std::string& Archivo, const Lineas& VersionesPorReactivo,
                             const std::string& Version, int Base, int Desde, int Cantidad)
{
    if (!m_preparado) {
        return;
    }
    const std::filesystem::path ruta = ResuelveArchivo(m_pathDeDatos, Archivo);
    std::error_code error;
    if (!std::filesystem::is_regular_file(ruta, error)) {
        return;
    }
    LeeEncriptado(ruta, m_clave, m_lineas);
    TMyStringData encabezado;
    std::size_t i = 0;
    // The size() >= 1 test keeps size() - 1 from wrapping on an empty file; the loop stops when
    // fewer than two lines remain or after Cantidad items.
    for (int j = 1; m_lineas.size() >= 1 && i < m_lineas.size() - 1 && j <= Cantidad; ++j) {
        // Computed as long long so a Base near the int limit cannot overflow; with Base 41 the
        // third item is bank item 43, looked up at entry 42 of the version list.
        const long long numero = static_cast<long long>(Base) + j - 1;
        bool tomado = false;
        // Items before Desde are still read, to keep the place in the file, but are never stored.
        if (j >= Desde) {
            if (numero < 1 || numero > static_cast<long long>(VersionesPorReactivo.size())) {
                throw ErrorTalvori(Utf8ACp1252("La lista de versiones no tiene el reactivo ") +
                                   EnteroATexto(numero) + ".");
            }
            tomado = VersionesPorReactivo[static_cast<std::size_t>(numero - 1)] == Version;
        }
        // Only a wanted item must fit the prepared bank; unwanted items beyond Contador are read
        // and skipped.
        if (tomado && numero > m_contador) {
            throw ErrorTalvori(Utf8ACp1252("El banco no tiene el reactivo ") + EnteroATexto(numero) + ".");
        }
        TReactivoRec* registro = tomado ? &m_registros[static_cast<std::size_t>(numero - 1)] : nullptr;
        const int n = static_cast<int>(numero);

        encabezado.Separa(m_lineas[i++], ",");
        // Field 5 of the header names the item's stimulus file; an empty field keeps the name
        // stored before.
        const std::string nombre = encabezado.Dato(5);
        if (registro && !nombre.empty()) {
            GuardaNombre(*registro, nombre, n);
        }
        const Bloque pregunta = LeeBloque(m_lineas, i, m_delimitador, Archivo, n);
        if (registro) {
            CopiaBloque(m_lineas, pregunta, registro->Pregunta);
        }
        for (int k = 1; k <= m_cantOpciones; ++k) {
            const Bloque opcion = LeeBloque(m_lineas, i, m_delimitador, Archivo, n);
            // The bank knows five options; blocks beyond them are read and skipped.
            if (registro && k <= 5) {
                CopiaBloque(m_lineas, opcion, registro->Opciones[static_cast<std::size_t>(k - 1)]);
            }
        }
    }
    // Drops the decrypted text once every item has been walked.
    m_lineas.clear();
}

const TReactivoRec* TReactivo::Registro(int n) const
{
    // Every reader goes through here, so an unprepared bank or a number outside 1..Contador gives
    // null and callers leave their output untouched.
    if (!m_preparado || n < 1 || n > m_contador) {
        return nullptr;
    }
    return &m_registros[static_cast<std::size_t>(n - 1)];
}

void TReactivo::Pregunta(int n, Lineas& lista) const
{
    if (const TReactivoRec* registro = Registro(n)) {
        lista = registro->Pregunta;
    }
}

void TReactivo::Opcion(int n, int k, Lineas& lista) const
{
    if (const TReactivoRec* registro = Registro(n); registro && k >= 1 && k <= 5) {
        lista = registro->Opciones[static_cast<std::size_t>(k - 1)];
    }
}

std::string TReactivo::ArchTexto(int n) const
{
    const TReactivoRec* registro = Registro(n);
    return registro ? registro->ArchTexto : std::string();
}

std::string TReactivo::ArchMedio(int n) const
{
    const TReactivoRec* registro = Registro(n);
    return registro ? registro->ArchMedio : std::string();
}

void TReactivo::Limpia()
{
    m_registros.clear();
    m_contador = 0;
    m_preparado = false;
}

} // namespace talvori
