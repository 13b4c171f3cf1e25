/*
 * Prepares a small exam for tests of the exam screen. The constructor fills a DatosDelPrograma
 * with folders in a temporary directory, the data key, limits and one candidate record, then
 * writes the encrypted bank and the files of its aids. CreaPantalla builds a TFExamen on those
 * data with the bank, sheet and grid ready, and GrabaExamenAnterior writes an earlier exam file to
 * the copy folder. m_carpeta is declared before m_datos, so it is built first and destroyed last.
 */
#pragma once

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/SonidoWav.h"
#include "core/datafiles/EncryptIt.h"
#include "core/exam/ApoyoExamen.h"
#include "core/startup/AjustaMalla.h"
#include "core/startup/DatosDelPrograma.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/TFExamen.h"

#include <QColor>
#include <QImage>

#include <fstream>
#include <memory>
#include <string>

namespace talvori::pruebas {

// A small exam of 12 positions in bank order, whose items carry every kind of aid:
//   1 plain, 2 a reading text, 3 the program's picture IM19_JPG (286 by 251), 4 a picture file
//   "MAPA.BMP" (152 by 152, on disk as mapa.bmp), 5 a sound, 6 a reading text that is missing,
//   7 a damaged picture file, 8 a sound that is missing, 9 a .pdf (ignored), 10 to 12 plain.
class ExamenDePrueba final
{
public:
    static constexpr int Posiciones = 12;
    // The same number goes into the candidate record, the program data and the screen's
    // MuestraFicha.
    static constexpr const char* Ficha = "0000000042";

    // Field 8 is "0", with no fields 9 to 11.
    ExamenDePrueba() { Prepara("0", ""); }
    // Field 8 of the candidate's record, and fields 9 to 11 (",archivo,primero,ultimo" or "").
    ExamenDePrueba(const std::string& campo8, const std::string& campos9a11) { Prepara(campo8, campos9a11); }

    DatosDelPrograma& Datos() { return m_datos; }
    const CarpetaTemporal& Carpeta() const { return m_carpeta; }
    std::filesystem::path Resultados() const { return m_datos.Configuracion.Carpetas.CarpetaResultados; }

    // The exam screen with the bank loaded and the sheet and grid ready, as exam preparation leaves it.
    std::unique_ptr<TFExamen> CreaPantalla()
    {
        auto examen = std::make_unique<TFExamen>(m_datos);
        TReactivo& banco = examen->Reactivo1();
        // The data folder and the key are set before PreparaReactivos and CargaArchivo load the
        // bank from that folder.
        banco.setPathDeDatos(m_datos.Configuracion.Carpetas.CarpetaDatos);
        banco.setClave(ClavePrueba);
        banco.PreparaReactivos(Posiciones);
        banco.CargaArchivo("banco.exf", Lineas(Posiciones, "1"), "1", 1, 1, Posiciones);
        // The key is set after the assignment, so it belongs to the sheet the screen now holds.
        examen->Permuta1() = HojaEnOrden(Posiciones);
        examen->Permuta1().setClave(ClavePrueba);
        // The grid's button count and enabled cells are worked out for 12 positions and the grid's
        // own column count.
        const CeldasMalla celdas = AjustaMalla(Posiciones, examen->Nmalla1().Columnas());
        examen->Nmalla1().setNoBotones(celdas.NoBotones);
        examen->Nmalla1().setHabilitados(celdas.Habilitados);
        examen->MuestraFicha(Ficha);
        return examen;
    }

    // An earlier exam file in the copy folder whose positions all hold answer 2.
    void GrabaExamenAnterior(const std::string& nombre)
    {
        TPermuta anterior = HojaEnOrden(Posiciones);
        anterior.setClave(ClavePrueba);
        for (int p = 1; p <= Posiciones; ++p) {
            anterior.AsignaRespuesta(p, 2);
        }
        // The file is named nombre plus ".dat" and saved in the copy folder, which Prepara makes
        // the same as the results folder.
        anterior.GrabaExamen(m_datos.Configuracion.Carpetas.CarpetaCopia / (nombre + ".dat"), "0000000001",
                             "1", "10", "");
    }

private:
    void Prepara(const std::string& campo8, const std::string& campos9a11)
    {
        TConfiguracion& c = m_datos.Configuracion;
        c.Carpetas.CarpetaDatos = Subcarpeta("Datos");
        c.Carpetas.CarpetaResultados = Subcarpeta("Resultados");
        // The backup and copy folders are the results folder, so Resultados() covers every file
        // the screen writes.
        c.Carpetas.CarpetaRespaldo = c.Carpetas.CarpetaResultados;
        c.Carpetas.CarpetaCopia = c.Carpetas.CarpetaResultados;
        c.ClaveDatos = ClavePrueba;
        c.Grabar = 5;
        c.Limite = 180;
        c.MaxVisitas = 3;
        c.CantOpciones = 5;
        m_datos.Candidato.Ficha = Ficha;
        m_datos.Candidato.TipoExamen = "1";
        m_datos.Fichas1.setEncriptado(false);
        // The candidate file is not encrypted. campos9a11 is appended directly after campo8, so it
        // must begin with a comma; by default the line is "0000000042,JUAN,PEREZ,X,1,2,3,0".
        m_datos.Fichas1.Agrega(std::string(Ficha) + ",JUAN,PEREZ,X,1,2,3," + campo8 + campos9a11,
                               m_carpeta / "vardeks2.exf");
        EscribeBanco();
    }

    std::filesystem::path Subcarpeta(const std::string& nombre)
    {
        std::filesystem::create_directories(m_carpeta / nombre);
        // Appending an empty component leaves a trailing separator, as in ".../Datos/".
        return (m_carpeta / nombre) / "";
    }

    void EscribeBanco()
    {
        const std::filesystem::path datos = m_datos.Configuracion.Carpetas.CarpetaDatos;
        // Indexed by position minus one; an empty string means an item with no aid.
        const char* medios[Posiciones] = {
            "",         "lectura.txx", "IM19_JPG", "MAPA.BMP", "voz.wav", "falta.txx",
            "rota.bmp", "nada.wav",    "hoja.pdf", "",         "",        ""};
        Lineas banco;
        for (int j = 1; j <= Posiciones; ++j) {
            const std::string base = "Pregunta " + std::to_string(j);
            const Lineas item = ReactivoDeBanco(
                medios[j - 1], "<b>" + base + ".</b> &iquest;Cu&aacute;l es?",
                {base + " op 1", base + " op 2", base + " op 3", base + " op 4", "No lo s&eacute;"});
            banco.insert(banco.end(), item.begin(), item.end());
        }
        GrabaEncriptado(datos / "banco.exf", ClavePrueba, banco);
        // The reading text is encrypted with the bank's key and is long enough to need scrolling
        // with large letters.
        GrabaEncriptado(datos / "lectura.txx", ClavePrueba,
                        {"<P><B>Lectura</B></P>",
                         "<P>El texto de lectura acompa&ntilde;a a la pregunta y se lee antes de contestar. "
                         "Tiene varias l&iacute;neas para que haga falta desplazarlo cuando la letra es "
                         "grande.</P>",
                         "<P>Segundo p&aacute;rrafo del texto, con m&aacute;s palabras que ocupan espacio en "
                         "el visor de la derecha de la pantalla.</P>",
                         "<P>Tercer p&aacute;rrafo.</P><P>Cuarto.</P><P>Quinto.</P><P>Sexto.</P>",
                         "<P>S&eacute;ptimo p&aacute;rrafo: con la letra grande ya no cabe en el visor, que "
                         "muestra una barra para desplazarlo.</P>"});
        QImage mapa(152, 152, QImage::Format_RGB32);
        mapa.fill(QColor(200, 120, 40));
        mapa.save(QString::fromStdString((datos / "mapa.bmp").string()), "BMP");
        // The file starts with "BM" but is not a valid bitmap. falta.txx and nada.wav are never
        // written.
        std::ofstream(datos / "rota.bmp", std::ios::binary) << "BM esto no es una imagen";
        std::ofstream(datos / "voz.wav", std::ios::binary) << SonidoWav(800);
    }

    CarpetaTemporal m_carpeta;
    DatosDelPrograma m_datos;
};

} // namespace talvori::pruebas
