#pragma once

#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/TPermuta.h"
#include "core/startup/DatosDelPrograma.h"

#include <filesystem>
#include <string>

namespace talvori::pruebas {

// What the results screen reads, set up in a temporary folder: the settings (data key, folders,
// legends, a 91 x 22 page), candidate 12345 ANA of MEDICINA with no grade average, the two score
// tables of exam type 1 (a heading row and two sections of 20 items, mean 20, deviation 8), and an
// answer sheet of 40 positions with 30 correct, 8 wrong and 2 omitted answers: raw score 28,
// exam score 600.
class ProgramaResultados final
{
public:
    ProgramaResultados()
    {
        auto& configuracion = datos.Configuracion;
        configuracion.ClaveDatos = ClavePrueba;
        configuracion.Carpetas.CarpetaDatos = m_carpeta / "Datos/";
        configuracion.Carpetas.CarpetaResultados = m_carpeta / "Resultados/";
        std::filesystem::create_directories(configuracion.Carpetas.CarpetaDatos);
        std::filesystem::create_directories(configuracion.Carpetas.CarpetaResultados);
        configuracion.Letreros[3] = "<CENTER><B>Gracias por presentar el examen de pr\xE1"
                                    "ctica</B></CENTER>";
        configuracion.Letreros[4] = "<B>Ayuda del examen</B>";
        configuracion.PosicionCalif = 0;
        configuracion.MedPrepa = 0;
        configuracion.DesvPrepa = 1;
        configuracion.ArchImp = "LPT1:";
        configuracion.Cols = 91;
        configuracion.Rows = 22;
        configuracion.IncX = 53;
        configuracion.IncY = 0;

        GrabaTabla(ArchivoTipos(), {"1,20,8,1,2,3"});
        GrabaTabla(ArchivoSecciones(), {"t,0,EXAMEN DE PR\xC1"
                                        "CTICA",
                                        "s,20,COMPRENSI\xD3N DE LECTURA", "s,20,RAZONAMIENTO MATEM\xC1TICO"});

        const auto fichas = m_carpeta / "vardeks2.txt";
        GrabaLineasPlanas(fichas, {"12345,ANA,07,14/12/2018,0"});
        datos.Fichas1.setEncriptado(false);
        datos.Fichas1.Busca("12345", fichas);
        datos.Candidato.Ficha = "12345";
        datos.Candidato.TipoExamen = "1";
        datos.Candidato.NombreCarrera = "MEDICINA";

        permuta.setClave(ClavePrueba);
        permuta.AsignaFicha("12345", "1");
        for (int p = 1; p <= 38; ++p) {
            permuta.AsignaRespuesta(p, p <= 30 ? 1 : 3);
        }
    }

    std::filesystem::path ArchivoTipos() const
    {
        return datos.Configuracion.Carpetas.CarpetaDatos / "vardeks3.exf";
    }
    std::filesystem::path ArchivoSecciones() const
    {
        return datos.Configuracion.Carpetas.CarpetaDatos / "vardeks7.exf";
    }
    std::filesystem::path ArchivoResultado() const
    {
        return datos.Configuracion.Carpetas.CarpetaResultados / "12345.rra";
    }
    std::filesystem::path operator/(const std::string& nombre) const { return m_carpeta / nombre; }

    DatosDelPrograma datos;
    TPermuta permuta = HojaEnOrden(40);

private:
    CarpetaTemporal m_carpeta;
};

} // namespace talvori::pruebas
