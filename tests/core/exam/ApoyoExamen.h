#pragma once

#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/Lineas.h"
#include "core/exam/GeneradorReloj.h"
#include "core/exam/TPermuta.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace talvori::pruebas {

// The data key of every fixture written by these tests.
inline constexpr std::uint16_t ClavePrueba = 1234;

// An answer sheet whose draws repeat for the same seed.
inline TPermuta PermutaConSemilla(std::uint64_t semilla)
{
    return TPermuta(std::make_unique<GeneradorReloj>(semilla));
}

inline void GrabaTabla(const std::filesystem::path& archivo, const Lineas& lineas)
{
    GrabaEncriptado(archivo, ClavePrueba, lineas);
}

inline Lineas LeeTabla(const std::filesystem::path& archivo)
{
    Lineas lineas;
    LeeEncriptado(archivo, ClavePrueba, lineas);
    return lineas;
}

// One bank item: header with field 5, the question block and five option blocks, each closed by
// the delimiter.
inline Lineas ReactivoDeBanco(const std::string& campo5, const std::string& pregunta,
                              const std::array<std::string, 5>& opciones)
{
    Lineas lineas = {"1,2,3,4," + campo5, pregunta, "#####"};
    for (const auto& opcion : opciones) {
        lineas.push_back(opcion);
        lineas.emplace_back("#####");
    }
    return lineas;
}

// A bank file of `cantidad` items whose texts name the prefix and the item: "<prefijo> 3", option
// k "<prefijo> 3 op k".
inline Lineas BancoNumerado(const std::string& prefijo, int cantidad)
{
    Lineas banco;
    for (int j = 1; j <= cantidad; ++j) {
        const std::string base = prefijo + " " + std::to_string(j);
        const Lineas item = ReactivoDeBanco(
            "", base, {base + " op 1", base + " op 2", base + " op 3", base + " op 4", base + " op 5"});
        banco.insert(banco.end(), item.begin(), item.end());
    }
    return banco;
}

// A sheet of n positions in bank order (no shuffles, version 1), ready to take answers.
inline TPermuta HojaEnOrden(int n, int cantOpciones = 5)
{
    TPermuta hoja = PermutaConSemilla(1);
    hoja.setPermutaReactivos(false);
    hoja.setPermutaOpciones(false);
    hoja.setCantOpciones(cantOpciones);
    hoja.setReactivos(n);
    hoja.GeneraPermutaciones();
    return hoja;
}

} // namespace talvori::pruebas
