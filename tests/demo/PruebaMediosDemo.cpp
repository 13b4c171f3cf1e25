/*
 * Checks that the demo's pictures and sounds agree with its bank sources. Field 5 of each item
 * header names a stimulus. A name with a picture or sound extension must be a file in Datos,
 * present in the build, and made by a script in arte. A name with no extension must be an alias in
 * reactivos.qrc whose file exists. Names are compared in upper case, so case differences on disk
 * do not matter.
 */
#include "core/datafiles/ResuelveArchivo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace talvori {
namespace {

namespace fs = std::filesystem;

// All three paths come from macros supplied by the build.
const fs::path Fuentes = TALVORI_DEMO_FUENTES;
const fs::path Recursos = TALVORI_RECURSOS;
const fs::path Construido = TALVORI_DEMO_BIN;

// Only ASCII letters are changed; all other bytes stay as they are.
std::string Mayusculas(std::string texto)
{
    for (char& c : texto) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return texto;
}

std::string Extension(const std::string& nombre)
{
    const std::size_t punto = nombre.rfind('.');
    // Takes the text from the last dot and upper-cases it. "foto.jpg" gives ".JPG", and a name
    // with no dot gives "".
    return punto == std::string::npos ? std::string() : Mayusculas(nombre.substr(punto));
}

// Field 5 of every item header of the demo's bank sources: after each item's six blocks (question and
// five options, each closed by "#####") the next line is the next header.
std::set<std::string> EstimulosNombrados()
{
    std::set<std::string> nombres;
    for (const auto& entrada : fs::directory_iterator(Fuentes / "Datos")) {
        if (!entrada.path().filename().string().starts_with("banco_")) {
            continue;
        }
        std::ifstream banco(entrada.path());
        std::string linea;
        int bloque = 0;
        bool esperaCabecera = true;
        while (std::getline(banco, linea)) {
            // Drops a trailing carriage return so that files with CRLF line ends compare the same.
            if (!linea.empty() && linea.back() == '\r') {
                linea.pop_back();
            }
            if (esperaCabecera) {
                std::vector<std::string> campos;
                std::size_t inicio = 0;
                // Splits the header on every comma. A trailing comma leaves an empty last field,
                // which the push after the loop keeps.
                for (std::size_t coma; (coma = linea.find(',', inicio)) != std::string::npos;
                     inicio = coma + 1) {
                    campos.push_back(linea.substr(inicio, coma - inicio));
                }
                campos.push_back(linea.substr(inicio));
                if (campos.size() >= 5 && !campos[4].empty()) {
                    nombres.insert(campos[4]);
                }
                esperaCabecera = false;
            } else if (linea == "#####" && ++bloque % 6 == 0) {
                esperaCabecera = true;
            }
        }
    }
    return nombres;
}

// The picture and sound files of a folder, by upper-case name.
std::set<std::string> MediosEn(const fs::path& carpeta)
{
    std::set<std::string> medios;
    for (const auto& entrada : fs::directory_iterator(carpeta)) {
        const std::string nombre = entrada.path().filename().string();
        const std::string extension = Extension(nombre);
        // Only these three extensions count. The name is upper-cased so it compares with
        // m_archivos.
        if (extension == ".JPG" || extension == ".BMP" || extension == ".WAV") {
            medios.insert(Mayusculas(nombre));
        }
    }
    return medios;
}

// alias -> file of every picture of a resource list.
std::map<std::string, std::string> AliasDe(const fs::path& qrc)
{
    std::ifstream lista(qrc);
    const std::string texto((std::istreambuf_iterator<char>(lista)), std::istreambuf_iterator<char>());
    // Only entries that have an alias and sit on one line match. A repeated alias keeps its last
    // file.
    const std::regex archivo(R"re(<file alias="([^"]+)">([^<]+)</file>)re");
    std::map<std::string, std::string> alias;
    for (std::sregex_iterator it(texto.begin(), texto.end(), archivo), fin; it != fin; ++it) {
        alias[(*it)[1]] = (*it)[2];
    }
    return alias;
}

class MediosDemo : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& nombre : EstimulosNombrados()) {
            const std::string extension = Extension(nombre);
            if (extension == ".JPG" || extension == ".BMP" || extension == ".WAV") {
                m_archivos.insert(Mayusculas(nombre));
            } else if (extension.empty()) {
                m_recursos.insert(nombre);
            }
        }
        // Requiring both sets to be non-empty keeps the tests below from passing with nothing to
        // check.
        ASSERT_FALSE(m_archivos.empty());
        ASSERT_FALSE(m_recursos.empty());
    }

    std::set<std::string> m_archivos; // pictures and sounds of Datos/, upper case
    std::set<std::string> m_recursos; // pictures built into the program ("IM19_JPG")
};

TEST_F(MediosDemo, LosArchivosGuardadosSonLosQueNombraElBanco)
{
    EXPECT_EQ(MediosEn(Fuentes / "Datos"), m_archivos);
}

TEST_F(MediosDemo, LaConstruccionLlevaCadaArchivoNombrado)
{
    for (const auto& nombre : m_archivos) {
        // The name is upper case, so it is resolved through ResuelveArchivo rather than joined as
        // it stands.
        const fs::path construido = ResuelveArchivo(Construido / "Datos", nombre);
        EXPECT_TRUE(fs::is_regular_file(construido)) << nombre;
        EXPECT_GT(fs::file_size(construido), 0u) << nombre;
    }
}

TEST_F(MediosDemo, LasImagenesDelProgramaSonLasQueNombraElBanco)
{
    const auto alias = AliasDe(Recursos / "reactivos.qrc");
    std::set<std::string> nombres;
    std::set<std::string> archivos;
    for (const auto& [nombre, archivo] : alias) {
        nombres.insert(nombre);
        archivos.insert(archivo);
        EXPECT_TRUE(fs::is_regular_file(Recursos / archivo)) << archivo;
    }
    EXPECT_EQ(nombres, m_recursos);

    std::set<std::string> guardados;
    // Every file in the reactivos folder must be listed, so an unused picture fails too.
    for (const auto& entrada : fs::directory_iterator(Recursos / "reactivos")) {
        guardados.insert("reactivos/" + entrada.path().filename().string());
    }
    EXPECT_EQ(guardados, archivos); // no picture lies there unlisted
}

// Each committed picture and sound is written by a script kept beside the data.
TEST_F(MediosDemo, CadaArchivoTieneElGuionQueLoHizo)
{
    std::string guiones;
    for (const auto& entrada : fs::directory_iterator(Fuentes / "arte")) {
        std::ifstream guion(entrada.path());
        // All scripts are joined into one text. Each media file's exact name must appear somewhere
        // in that text.
        guiones.append(std::istreambuf_iterator<char>(guion), std::istreambuf_iterator<char>());
    }
    for (const auto& entrada : fs::directory_iterator(Fuentes / "Datos")) {
        const std::string nombre = entrada.path().filename().string();
        if (m_archivos.count(Mayusculas(nombre)) > 0) {
            EXPECT_NE(guiones.find(nombre), std::string::npos) << nombre;
        }
    }
}

} // namespace
} // namespace talvori
