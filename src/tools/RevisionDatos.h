#pragma once

#include "core/datafiles/Lineas.h"
#include "core/settings/TConfiguracion.h"
#include "tools/Hallazgo.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace talvori {

// Checks a whole data set the way an institution needs before an exam day: the settings file, the
// carrera lists, the exam table with its block and bank files and their reading texts, pictures
// and sounds, and the score tables. Every fault becomes a finding that names its file and line;
// nothing in the data set makes it fail, since the files come from outside.
class RevisionDatos final
{
public:
    // recursos: the names of the pictures built into the program.
    RevisionDatos(std::filesystem::path carpetaPrograma, std::set<std::string> recursos);

    std::vector<Hallazgo> Revisa();

private:
    // Where a carrera list asks for an exam type: the list file and its line.
    struct UsoTipo
    {
        std::string archivo;
        int linea = 0;
    };

    // A carrera list that could be read: its file as findings name it, and its number of lines.
    struct Lista
    {
        std::string archivo;
        long long lineas = 0;
    };

    bool RevisaConfiguracion();
    void RevisaLineasSinSeccion(const std::string& nombre);
    void RevisaAjustesPropios(const std::string& nombre);
    void RevisaVersiones();
    void RevisaAyudas();
    void RevisaListas();
    std::optional<Lista> RevisaLista(int campo, const std::string& enlace);
    void RevisaTablaExamenes();
    void RevisaExamen(int tipo, const std::string& linea);
    void RevisaBloques(int tipo, const std::string& nombre, long long reactivos);
    void RevisaGrupo(int tipo, int grupo, int cantidad, const std::string& patron);
    void RevisaEstimulo(const std::string& archivo, int linea, const std::string& estimulo);
    void RevisaDescripcion(const std::string& archivo, int linea, const std::string& imagen);
    void RevisaTiposUsados();
    void RevisaCalificacion();
    void RevisaTipoCalificacion(int tipo, const std::string& linea);

    // The file of a data name inside Datos/, or nothing (with a finding) when the name is not
    // valid or the file does not exist. que says what the file is, for the finding.
    std::optional<std::filesystem::path> BuscaEnDatos(const std::string& nombre, const std::string& archivo,
                                                      int linea, const std::string& que);
    // Reads a scrambled data file with the data key; false (with a finding) when it cannot.
    bool LeeDatos(const std::filesystem::path& ruta, Lineas& lineas);
    // Text that looks scrambled from UTF-8 without --utf8, and in the settings, keys the program
    // does not know and values it would misread.
    void RevisaTextoYClaves(const std::string& nombre, const Lineas& lineas, bool sonAjustes);
    std::string Nombre(const std::filesystem::path& ruta) const;
    int LineaDeClave(const std::string& seccion, const std::string& clave) const;
    void Agrega(const std::string& archivo, int linea, const std::string& textoUtf8);
    void AgregaCp(const std::string& archivo, int linea, const std::string& texto);

    std::filesystem::path m_carpeta;
    std::filesystem::path m_datos;
    std::set<std::string> m_recursos;
    TConfiguracion m_config;
    Lineas m_lineasConfig;
    std::uint16_t m_clave = 0;
    std::vector<std::string> m_versiones;
    std::vector<Hallazgo> m_hallazgos;
    std::set<std::string> m_imagenesDescritas; // pictures whose description was looked for

    std::optional<Lineas> m_tablaExamenes; // vardeks5.exf
    std::optional<Lineas> m_tiposExamen;   // vardeks3.exf
    std::optional<Lineas> m_secciones;     // vardeks7.exf
    std::map<int, long long> m_reactivosPorTipo;
    std::vector<std::pair<int, UsoTipo>> m_tiposUsados;
    std::set<std::pair<std::filesystem::path, int>> m_bancosRevisados;
    std::set<std::filesystem::path> m_estimulosRevisados;
};

} // namespace talvori
