/*
 * Converts between line lists and scrambled files. Reading runs LeeArchivoCompleto, Desencripta
 * and SeparaLineasDesencriptadas in turn, and writing runs UneLineas, Encripta and
 * GrabaArchivoAtomico. Both directions advance the key with the scrambled byte, so a file read
 * back with the same starting key gives back the same plain bytes.
 */
#include "core/datafiles/EncryptIt.h"

#include "core/datafiles/ArchivoAtomico.h"

#include <algorithm>
#include <iterator>

namespace talvori {

std::string Desencripta(std::string_view almacenado, std::uint16_t clave)
{
    std::string plano(almacenado);
    DesencriptaEnSitio(plano, clave);
    return plano;
}

void DesencriptaEnSitio(std::string& bytes, std::uint16_t clave)
{
    for (char& byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // Only the key's high byte masks the byte. The key then advances with the stored byte c,
        // taken before it is overwritten, just as Encripta advances it with the byte it has just
        // produced.
        byte = static_cast<char>(c ^ (clave >> 8));
        clave = SiguienteClave(clave, c);
    }
}

std::string Encripta(std::string_view plano, std::uint16_t clave)
{
    std::string almacenado(plano.size(), '\0');
    for (std::size_t i = 0; i < plano.size(); ++i) {
        const auto c = static_cast<unsigned char>(static_cast<unsigned char>(plano[i]) ^ (clave >> 8));
        almacenado[i] = static_cast<char>(c);
        clave = SiguienteClave(clave, c);
    }
    return almacenado;
}

Lineas SeparaLineasDesencriptadas(std::string_view plano)
{
    // Each line is copied once, whole, into a list sized beforehand: files are read at every
    // lookup, and an exam file has thousands of short lines.
    Lineas lineas;
    lineas.reserve(static_cast<std::size_t>(std::count(plano.begin(), plano.end(), '\n')) + 1);
    // A line's CRs: the usual one just before its LF is cut off; others are taken out one by one.
    const auto agrega = [&lineas](std::string_view tramo, std::size_t retornos) {
        // For example, "x\r\r" arrives with retornos 2: the final CR is cut here, one CR remains,
        // and the copy below drops it to keep "x".
        if (retornos > 0 && tramo.back() == '\r') {
            tramo.remove_suffix(1);
            --retornos;
        }
        if (retornos == 0) {
            lineas.emplace_back(tramo);
            return;
        }
        std::string& linea = lineas.emplace_back();
        std::copy_if(tramo.begin(), tramo.end(), std::back_inserter(linea), [](char c) { return c != '\r'; });
    };
    std::size_t inicio = 0;
    std::size_t retornos = 0;
    for (std::size_t i = 0; i < plano.size(); ++i) {
        if (plano[i] == '\n') {
            agrega(plano.substr(inicio, i - inicio), retornos);
            inicio = i + 1;
            retornos = 0;
        } else if (plano[i] == '\r') {
            ++retornos;
        }
    }
    if (inicio < plano.size()) {
        agrega(plano.substr(inicio), retornos);
        // A tail made only of CRs, such as a lone "\r", leaves an empty line here, which is
        // removed because such a last line does not count.
        if (lineas.back().empty()) {
            lineas.pop_back();
        }
    }
    return lineas;
}

std::string UneLineas(const Lineas& lineas)
{
    std::string plano;
    std::size_t total = 0;
    for (const auto& linea : lineas) {
        total += linea.size() + 2;
    }
    plano.reserve(total);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0) {
            plano += "\r\n";
        }
        plano += lineas[i];
    }
    return plano;
}

void LeeEncriptado(const std::filesystem::path& archivo, std::uint16_t clave, Lineas& lineas)
{
    // The list is cleared first so that, when the read throws, it is left empty rather than
    // holding older lines.
    lineas.clear();
    lineas = SeparaLineasDesencriptadas(Desencripta(LeeArchivoCompleto(archivo), clave));
}

void GrabaEncriptado(const std::filesystem::path& archivo, std::uint16_t clave, const Lineas& lineas)
{
    GrabaArchivoAtomico(archivo, Encripta(UneLineas(lineas), clave));
}

} // namespace talvori
