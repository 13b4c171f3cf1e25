/*
 * Builds a throwaway installation of the program inside a temporary folder. The constructor
 * creates the program, data and home folders, points HOME and XDG_DATA_HOME at a private "casa"
 * folder, and writes the encrypted data files with ClaveDatos. The settings file is left to
 * Configura, which tests call afterwards, with or without changes to the base keys. The path
 * getters name the folders the tests then inspect.
 */
#pragma once

#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <map>
#include <string>

namespace talvori::pruebas {

// A program folder with a settings file and a small data set (a carrera list, the help text, one
// exam of 15 items in two versions), and a private application-data and home folder for each test.
class ProgramaDePrueba final
{
public:
    // Configura writes this key as PROTECCION/C_3, so the settings name the same key the data
    // files are encrypted with.
    static constexpr std::uint16_t ClaveDatos = 4321;

    ProgramaDePrueba()
    {
        std::filesystem::create_directories(Datos());
        std::filesystem::create_directories(m_carpeta / "casa" / "datos");
        // These variables are changed for the whole process. Trabajo() builds its path under the
        // same casa/datos folder set here.
        qputenv("HOME", QByteArray::fromStdString((m_carpeta / "casa").string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((m_carpeta / "casa" / "datos").string()));
        GrabaEncriptado(Datos() / "carreras.exf", ClaveDatos,
                        {"ISC," + Utf8ACp1252("Ingeniería en Sistemas") + ",1", "MED,Medicina,1",
                         "ADM," + Utf8ACp1252("Administración") + ",2"});
        GrabaArchivoAtomico(Datos() / "tutor.txt", "<B>Ayuda de prueba</B><BR>Escribe tu ficha.");
        // Two identical lines; the counts 10 and 5 in them match bloques.exf and the sizes of the
        // A and B banks written below.
        GrabaEncriptado(Datos() / "vardeks5.exf", ClaveDatos,
                        {"bloques.exf,10,A?.exf,5,B?.exf", "bloques.exf,10,A?.exf,5,B?.exf"});
        GrabaEncriptado(Datos() / "bloques.exf", ClaveDatos, {"10", "5"});
        // For versions 1 and 2, writes A banks of 10 items and B banks of 5, so each version has
        // 15 items.
        for (const std::string v : {"1", "2"}) {
            GrabaEncriptado(Datos() / ("A" + v + ".exf"), ClaveDatos, Banco("A" + v, 10));
            GrabaEncriptado(Datos() / ("B" + v + ".exf"), ClaveDatos, Banco("B" + v, 5));
        }
    }

    // Writes vardeks1.exf: the keys of the base settings, replaced or added by `cambios`
    // ("SECCION/CLAVE" = value; an empty value removes the key).
    void Configura(const std::map<std::string, std::string>& cambios = {}) const
    {
        // A std::map keeps its keys sorted, and keys that share the "SECCION/" prefix sort next to
        // each other. That is why the loop below writes each section header only once.
        std::map<std::string, std::string> claves = {
            {"CONFIGURACION/INSTITUCION", "PRUEBA"},
            {"PROTECCION/C_3", std::to_string(ClaveDatos)},
            {"AUTENTIFICA/SELLO", std::string(SelloVersion)},
            {"DATOS/VISIBLES", "4"},
            {"DATOS/POS_ENLACE", "3"},
            {"DATOS/DATO1", "Ficha"},
            {"DATOS/DATO2", "Nombre"},
            {"DATOS/DATO3", "Carrera,carreras.exf"},
            {"DATOS/DATO4", "Fecha"},
            {"CONTROL/SOLO_UNA_CARRERA", "FALSE"},
            {"INTERFACE/LEYENDA", "<CENTER><FONT COLOR=\"#FFD24A\"><B>Leyenda de prueba</B></FONT></CENTER>"},
            {"INTERFACE/LETRERO1", "<B>Escribe tu ficha</B>"},
            {"INTERFACE/BOTON2", "Ayuda"},
            {"PERMUTA/VERSIONES", "1,2"},
        };
        for (const auto& [clave, valor] : cambios) {
            // Erasing a key that is absent does nothing.
            if (valor.empty()) {
                claves.erase(clave);
            } else {
                claves[clave] = valor;
            }
        }
        Lineas lineas;
        std::string seccion;
        for (const auto& [clave, valor] : claves) {
            // The section is the text before the first '/', the key name the text after it:
            // "DATOS/DATO3" gives [DATOS] and DATO3=Carrera,carreras.exf.
            const std::string nueva = clave.substr(0, clave.find('/'));
            if (nueva != seccion) {
                seccion = nueva;
                lineas.push_back("[" + seccion + "]");
            }
            // Only the values are converted to CP1252; section and key names are written as they
            // are.
            lineas.push_back(clave.substr(clave.find('/') + 1) + "=" + Utf8ACp1252(valor));
        }
        // The settings use ClaveConfiguracion, not ClaveDatos.
        GrabaEncriptado(m_carpeta / "programa" / "vardeks1.exf", ClaveConfiguracion, lineas);
    }

    std::filesystem::path Programa() const { return m_carpeta / "programa"; }
    std::filesystem::path Datos() const { return m_carpeta / "programa" / "Datos"; }
    std::filesystem::path Casa() const { return m_carpeta / "casa"; }
    // The working folder of an institution.
    std::filesystem::path Trabajo(const std::string& institucion = "PRUEBA") const
    {
        return m_carpeta / "casa" / "datos" / "QUENDAL" / "DEMO_TALVORI" / institucion;
    }

    // Each item takes 13 lines: an answer line "1,2,3,4,", the stem and "#####", then five options
    // each followed by "#####". Banco("A1", 10) gives 130 lines.
    static Lineas Banco(const std::string& nombre, int cantidad)
    {
        Lineas banco;
        for (int j = 1; j <= cantidad; ++j) {
            const std::string base = nombre + " " + std::to_string(j);
            banco.insert(banco.end(), {"1,2,3,4,", base, "#####"});
            for (int k = 1; k <= 5; ++k) {
                banco.insert(banco.end(), {base + " op " + std::to_string(k), "#####"});
            }
        }
        return banco;
    }

private:
    CarpetaTemporal m_carpeta;
};

} // namespace talvori::pruebas
