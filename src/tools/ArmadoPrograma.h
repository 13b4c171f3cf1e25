#pragma once

#include "core/datafiles/Lineas.h"
#include "core/settings/TConfiguracion.h"
#include "tools/Hallazgo.h"
#include "tools/ManifiestoFuentes.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvori {

// Builds a program folder (vardeks1.exf and Datos/) from a sources folder of plain UTF-8 text and
// media listed in its manifest, fuentes.csv. Question files in Aiken (.aiken), GIFT (.gift) or CSV
// (.csv) become bank files. The result is checked as the data-set check does, and every finding is
// told about the source and its line. Only a clean result replaces the destination's vardeks1.exf
// and Datos/; the destination's other files (the program itself) are left alone.
class ArmadoPrograma final
{
public:
    // recursos: the names of the pictures built into the program.
    ArmadoPrograma(std::filesystem::path fuentes, std::filesystem::path destino,
                   std::set<std::string> recursos);

    // The findings, empty when the destination was replaced. Texts are Windows-1252.
    std::vector<Hallazgo> Arma();

    // How many files the destination received.
    std::size_t Archivos() const { return m_entradas.size(); }

private:
    // Where a line of a file written into the destination comes from.
    struct Origen
    {
        std::string fuente;
        std::vector<int> lineas; // line of the source for each written line; empty: the same line
    };

    bool LeeConfiguracionFuente();
    void ArmaArchivo(const EntradaManifiesto& entrada, const std::filesystem::path& carpeta);
    void ArmaCifrado(const EntradaManifiesto& entrada, const std::filesystem::path& ruta);
    void ArmaBanco(const EntradaManifiesto& entrada, const std::filesystem::path& ruta,
                   const std::string& formato);
    void ArmaAyuda(const EntradaManifiesto& entrada, const std::filesystem::path& ruta);
    // The source's whole text, or nothing after naming it as missing.
    std::optional<std::string> LeeFuente(const EntradaManifiesto& entrada);
    bool LineasUtf8(const EntradaManifiesto& entrada, Lineas& lineas);
    bool LineasUtf8(const EntradaManifiesto& entrada, const std::string& texto, Lineas& lineas);
    bool EstimuloConocido(const std::string& nombre) const;
    void RevisaResultado(const std::filesystem::path& carpeta);
    void Reemplaza(const std::filesystem::path& carpeta);
    std::filesystem::path RutaFuente(const std::string& fuente) const;
    void Agrega(const std::string& archivo, int linea, const std::string& textoUtf8);

    std::filesystem::path m_fuentes;
    std::filesystem::path m_destino;
    std::set<std::string> m_recursos;
    std::vector<EntradaManifiesto> m_entradas;
    std::map<std::string, Origen> m_origenes; // by destination in capitals
    Lineas m_configuracion;
    TConfiguracion m_config;
    std::uint16_t m_clave = 0;
    std::vector<Hallazgo> m_hallazgos;
};

} // namespace talvori
