#include "core/datafiles/EncryptIt.h"

#include "core/datafiles/ArchivoAtomico.h"

namespace talvori {

std::string Desencripta(std::string_view almacenado, std::uint16_t clave)
{
    std::string plano(almacenado.size(), '\0');
    for (std::size_t i = 0; i < almacenado.size(); ++i) {
        const auto c = static_cast<unsigned char>(almacenado[i]);
        plano[i] = static_cast<char>(c ^ (clave >> 8));
        clave = SiguienteClave(clave, c);
    }
    return plano;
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
    Lineas lineas;
    std::string actual;
    for (const char c : plano) {
        if (c == '\n') {
            lineas.push_back(std::move(actual));
            actual.clear();
        } else if (c != '\r') {
            actual += c;
        }
    }
    if (!actual.empty()) {
        lineas.push_back(std::move(actual));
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
    lineas.clear();
    lineas = SeparaLineasDesencriptadas(Desencripta(LeeArchivoCompleto(archivo), clave));
}

void GrabaEncriptado(const std::filesystem::path& archivo, std::uint16_t clave, const Lineas& lineas)
{
    GrabaArchivoAtomico(archivo, Encripta(UneLineas(lineas), clave));
}

} // namespace talvori
