#pragma once

#include "core/datafiles/Lineas.h"
#include "core/exam/TReactivoRec.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace talvori {

// The question bank of one exam in memory: the texts of every bank item, filled from the bank
// files of the versions in use. It never decides which item is shown where; the answer sheet does.
class TReactivo final
{
public:
    // Longest stimulus name kept; longer names are cut.
    static constexpr std::size_t LargoNombre = 25;

    // One placeholder record per item: the question and options 1 to CantOpciones hold "nada".
    // Records of an earlier exam are discarded first.
    bool PreparaReactivos(int Cantidad);

    // Reads one bank file (a name relative to PathDeDatos) and stores every item of it whose bank
    // item number (Base + j - 1 for the j-th item) has the version Version in VersionesPorReactivo.
    // Nothing happens before PreparaReactivos or when the file does not exist. A file that ends
    // inside an item, a version list too short or an unsafe file name raise an ErrorTalvori;
    // records filled before keep their texts.
    void CargaArchivo(const std::string& Archivo, const Lineas& VersionesPorReactivo,
                      const std::string& Version, int Base, int Desde, int Cantidad);

    // Copy the question or bank option k of bank item n into lista; outside the bank lista is left
    // as it was.
    void Pregunta(int n, Lineas& lista) const;
    void Opcion(int n, int k, Lineas& lista) const;
    std::string ArchTexto(int n) const;
    std::string ArchMedio(int n) const;

    void Limpia();

    const std::filesystem::path& PathDeDatos() const { return m_pathDeDatos; }
    void setPathDeDatos(std::filesystem::path carpeta) { m_pathDeDatos = std::move(carpeta); }
    int Contador() const { return m_contador; }
    const std::string& Delimitador() const { return m_delimitador; }
    void setDelimitador(std::string delimitador) { m_delimitador = std::move(delimitador); }
    int CantOpciones() const { return m_cantOpciones; }
    void setCantOpciones(int cantidad) { m_cantOpciones = cantidad; }
    std::uint16_t Clave() const { return m_clave; }
    void setClave(std::uint16_t clave) { m_clave = clave; }
    bool Preparado() const { return m_preparado; }

private:
    const TReactivoRec* Registro(int n) const;
    void GuardaNombre(TReactivoRec& registro, const std::string& nombre, int numero) const;

    std::filesystem::path m_pathDeDatos;
    int m_contador = 0;
    std::string m_delimitador = "#####";
    std::vector<TReactivoRec> m_registros; // bank item n at n - 1
    Lineas m_lineas;                       // the bank file being read
    int m_cantOpciones = 5;
    std::uint16_t m_clave = 0;
    bool m_preparado = false;
};

} // namespace talvori
