/*
 * Checks how TPermuta saves and restores a candidate's exam sheet in a scrambled file. GrabaExamen
 * writes a four-line header, one block per position and a trailer: candidate, exam type, time,
 * record line and end state. LeeExamen reads that back, or gives a reason in MotivoLectura and
 * leaves the sheet empty. ImportaRango copies a range of positions from another saved file. Every
 * file uses ClavePrueba, and sheets come from a seeded generator, so the shuffles repeat.
 */
#include "ApoyoExamen.h"
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/LineasPlanas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// The expected exam files are kept as plain text under examcontent, in the test data folder named
// by TALVORI_DATOS_PRUEBA.
const std::filesystem::path DatosPrueba = std::filesystem::path(TALVORI_DATOS_PRUEBA) / "examcontent";

class ArchivoExamenPrueba : public testing::Test
{
protected:
    // A shuffled sheet of 12 positions with versions drawn per item and some answers.
    TPermuta HojaBarajada(std::uint64_t semilla)
    {
        // The block file lists sizes 5 and 7, which give the 12 positions. Answers are set at
        // positions 1, 7 and 12 so that tests can check they survive a save.
        GrabaTabla(m_carpeta / "bloques.exf", {"5", "7"});
        TPermuta hoja = PermutaConSemilla(semilla);
        hoja.setClave(ClavePrueba);
        hoja.setPermutaReactivos(true);
        hoja.setPermutaOpciones(true);
        hoja.setVersiones("1,2");
        hoja.setPermutaVersiones(true);
        hoja.setArchPerm(m_carpeta / "bloques.exf");
        EXPECT_TRUE(hoja.GeneraPermutaciones());
        hoja.AsignaRespuesta(1, 2);
        hoja.AsignaRespuesta(7, 5);
        hoja.AsignaRespuesta(12, 1);
        return hoja;
    }

    // A bare sheet with only the key set, so everything it ends up holding comes from the file it
    // reads.
    TPermuta Lectora()
    {
        TPermuta hoja;
        hoja.setClave(ClavePrueba);
        return hoja;
    }

    CarpetaTemporal m_carpeta;
};

TEST_F(ArchivoExamenPrueba, HojaDeTresPosicionesDaLas36LineasDelArchivo)
{
    TPermuta hoja = HojaEnOrden(3);
    hoja.setClave(ClavePrueba);
    // 36 lines = 4 header lines + 3 positions of 9 lines (two numbers, five options, the answer
    // and the version) + 5 trailer lines.
    ASSERT_TRUE(hoja.GrabaExamen(m_carpeta / "123.dat", "123", "2", "0", "R"));
    EXPECT_EQ(LeeTabla(m_carpeta / "123.dat"), LeeLineasPlanas(DatosPrueba / "examen_tres_posiciones.txt"));
}

TEST_F(ArchivoExamenPrueba, GrabarYLeerDevuelveLaMismaHoja)
{
    TPermuta hoja = HojaBarajada(11);
    // The record line holds commas yet is stored as a single line, and RegistroFicha reads it back
    // whole.
    ASSERT_TRUE(hoja.GrabaExamen(m_carpeta / "5.dat", "5", "3", "42", "5,JUAN,07,01/02/2020,0"));
    TPermuta leida = Lectora();
    ASSERT_TRUE(leida.LeeExamen(m_carpeta / "5.dat"));
    EXPECT_TRUE(leida.Listo());
    EXPECT_EQ(leida.Posiciones(), hoja.Posiciones());
    EXPECT_TRUE(leida.PermutaReactivos());
    EXPECT_TRUE(leida.PermutaOpciones());
    EXPECT_EQ(leida.Ficha(), "5");
    EXPECT_EQ(leida.TipoExamen(), "3");
    EXPECT_EQ(leida.Tiempo(), "42");
    EXPECT_EQ(leida.RegistroFicha(), "5,JUAN,07,01/02/2020,0");
    EXPECT_EQ(leida.RespuestaDe(7), 5);
    EXPECT_EQ(leida.Versiones(), "1,2");
    EXPECT_TRUE(leida.PermutaVersiones());
    EXPECT_EQ(leida.CantVersiones(), 2);
}

TEST_F(ArchivoExamenPrueba, LaPrimeraFichaSeConserva)
{
    TPermuta hoja = HojaEnOrden(1);
    hoja.setClave(ClavePrueba);
    ASSERT_TRUE(hoja.GrabaExamen(m_carpeta / "a.dat", "111", "1", "0", "R"));
    ASSERT_TRUE(hoja.GrabaExamen(m_carpeta / "b.dat", "222", "1", "5", "R"));
    const Lineas lineas = LeeTabla(m_carpeta / "b.dat");
    // Saving the same sheet again keeps the first candidate number, 111 and not 222, while the
    // time is updated to 5. In the trailer the number is five lines from the end and the time
    // three.
    EXPECT_EQ(lineas[lineas.size() - 5], "111");
    EXPECT_EQ(lineas[lineas.size() - 3], "5");
}

TEST_F(ArchivoExamenPrueba, GrabarEnCarpetaInexistenteDevuelveFalso)
{
    TPermuta hoja = HojaEnOrden(1);
    // The save returns false when the folder path does not exist.
    EXPECT_FALSE(hoja.GrabaExamen(m_carpeta / "no" / "existe" / "a.dat", "1", "1", "0", "R"));
}

TEST_F(ArchivoExamenPrueba, LasVersionesDelArchivoSeAgreganALaLista)
{
    // A file written by hand: three positions with versions 2, 3 and 2, then a trailer of only
    // candidate, type and time.
    Lineas lineas = {"Ver 1.0 Permutaciones", "3", "false", "false"};
    for (const auto& [p, v] : {std::pair{"1", "2"}, std::pair{"2", "3"}, std::pair{"3", "2"}}) {
        const Lineas posicion = {p, p, "1", "2", "3", "4", "5", "0", v};
        lineas.insert(lineas.end(), posicion.begin(), posicion.end());
    }
    lineas.insert(lineas.end(), {"9", "1", "0"}); // no record line: still accepted
    GrabaTabla(m_carpeta / "9.dat", lineas);
    TPermuta hoja = Lectora();
    hoja.setVersiones("1");
    ASSERT_TRUE(hoja.LeeExamen(m_carpeta / "9.dat"));
    // Versions found in the file are added after the 1 set before reading, with no repeats, giving
    // 1, 2, 3, and PermutaVersiones becomes true.
    EXPECT_EQ(hoja.ListaVersiones(), (Lineas{"1", "2", "3"}));
    EXPECT_TRUE(hoja.PermutaVersiones());
    EXPECT_EQ(hoja.CantVersiones(), 3);
    EXPECT_EQ(hoja.RegistroFicha(), "");
    EXPECT_EQ(hoja.VersionDe(2), 3);
}

struct CasoExamenMalo
{
    const char* nombre;
    Lineas lineas;
    int reactivosQueQuedan; // the count of line 2, or the 7 of before when the file gives none
    const char* motivo;     // what MotivoLectura says, in part (UTF-8)
};

// Names a failing case by its label instead of printing its whole list of lines.
void PrintTo(const CasoExamenMalo& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

class ExamenesMalos : public ArchivoExamenPrueba, public testing::WithParamInterface<CasoExamenMalo>
{};

TEST_P(ExamenesMalos, NoQuedaListoYConservaLaCuentaDeLaLinea2)
{
    GrabaTabla(m_carpeta / "x.dat", GetParam().lineas);
    TPermuta hoja = Lectora();
    hoja.setReactivos(7);
    EXPECT_FALSE(hoja.LeeExamen(m_carpeta / "x.dat"));
    EXPECT_FALSE(hoja.Listo());
    EXPECT_EQ(hoja.ReactivoEn(1), 0);
    EXPECT_TRUE(hoja.Posiciones().empty());
    EXPECT_EQ(hoja.Total_Reactivos(), GetParam().reactivosQueQuedan);
    EXPECT_NE(Cp1252AUtf8(hoja.MotivoLectura()).find(GetParam().motivo), std::string::npos)
        << Cp1252AUtf8(hoja.MotivoLectura());
}

INSTANTIATE_TEST_SUITE_P(
    LeeExamen, ExamenesMalos,
    testing::Values(CasoExamenMalo{"encabezadoEnMinusculas",
                                   {"ver 1.0 permutaciones", "0", "false", "false", "1", "1", "0"},
                                   7,
                                   "la línea 1 no es \"Ver 1.0 Permutaciones\""},
                    CasoExamenMalo{"ceroPosiciones",
                                   {"Ver 1.0 Permutaciones", "0", "false", "false", "1", "1", "0", "R"},
                                   0,
                                   "no tiene posiciones"},
                    CasoExamenMalo{"masCortoQueSuEncabezado",
                                   {"Ver 1.0 Permutaciones", "2", "false", "false", "1", "1", "1", "2", "3",
                                    "4", "5", "0", "1", "F", "1", "0"},
                                   2,
                                   "termina antes de tiempo (línea 16): su línea 2 promete 2 posiciones"},
                    CasoExamenMalo{"cuentaHostil",
                                   {"Ver 1.0 Permutaciones", "2000000000", "false", "false", "1", "1"},
                                   7,
                                   "termina antes de tiempo (línea 6)"},
                    CasoExamenMalo{"cuentaNoNumerica",
                                   {"Ver 1.0 Permutaciones", "muchos", "false", "false"},
                                   7,
                                   "'muchos' no es un valor entero válido (línea 2)"},
                    CasoExamenMalo{"respuestaNoNumerica",
                                   {"Ver 1.0 Permutaciones", "1", "false", "false", "1", "1", "1", "2", "3",
                                    "4", "5", "b", "1", "F", "1", "0"},
                                   1,
                                   "'b' no es un valor entero válido (línea 12)"},
                    CasoExamenMalo{"vacio", {}, 7, "vacío"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ArchivoExamenPrueba, TrasUnArchivoDanadoSeGeneraUnExamenNuevoDelMismoTamano)
{
    // Preparation falls back to a new exam when the candidate's file cannot be restored; with items
    // in order it needs the count, which the damaged file's line 2 still gives.
    GrabaTabla(m_carpeta / "danado.dat",
               {"Ver 1.0 Permutaciones", "3", "false", "false", "1", "1", "1", "2"});
    TPermuta hoja = Lectora();
    hoja.setPermutaOpciones(false);
    ASSERT_FALSE(hoja.LeeExamen(m_carpeta / "danado.dat"));
    const CapturaMensajes mensajes;
    ASSERT_TRUE(hoja.GeneraPermutaciones()) << "no debe pedir la cantidad de reactivos";
    EXPECT_EQ(hoja.Total_Reactivos(), 3);
    EXPECT_EQ(hoja.ReactivoEn(3), 3);
    EXPECT_TRUE(mensajes.mensajes().empty());
}

// The exam file says whether the exam ended, in a fifth trailer line that readers of four skip;
// files written before it say nothing.
TEST_F(ArchivoExamenPrueba, ElArchivoDiceSiElExamenTermino)
{
    TPermuta hoja = HojaEnOrden(2);
    hoja.setClave(ClavePrueba);
    ASSERT_TRUE(hoja.GrabaExamen(m_carpeta / "1.dat", "1", "1", "3", "R"));
    // A fresh save ends in En curso; after MarcaTerminado, the last line becomes Terminado.
    EXPECT_EQ(LeeTabla(m_carpeta / "1.dat").back(), "En curso");
    TPermuta leida = Lectora();
    ASSERT_TRUE(leida.LeeExamen(m_carpeta / "1.dat"));
    EXPECT_EQ(leida.Terminado(), false);
    EXPECT_EQ(leida.RegistroFicha(), "R");

    leida.MarcaTerminado();
    ASSERT_TRUE(leida.GrabaExamen(m_carpeta / "1.dat", "1", "1", "4", ""));
    EXPECT_EQ(LeeTabla(m_carpeta / "1.dat").back(), "Terminado");
    TPermuta otra = Lectora();
    ASSERT_TRUE(otra.LeeExamen(m_carpeta / "1.dat"));
    EXPECT_EQ(otra.Terminado(), true);
    EXPECT_EQ(otra.RegistroFicha(), "") << "an empty record line stays in its place";
    // A resumed exam that ended is still one that ended when saved again.
    ASSERT_TRUE(otra.GrabaExamen(m_carpeta / "1.dat", "1", "1", "4", ""));
    EXPECT_EQ(LeeTabla(m_carpeta / "1.dat").back(), "Terminado");

    Lineas antigua = LeeTabla(m_carpeta / "1.dat");
    // Removing the last line gives the older four-line trailer. It reads as nullopt rather than
    // false, and ImportaRango still reads the five-line file.
    antigua.pop_back();
    GrabaTabla(m_carpeta / "antiguo.dat", antigua);
    ASSERT_TRUE(otra.LeeExamen(m_carpeta / "antiguo.dat"));
    EXPECT_EQ(otra.Terminado(), std::nullopt);
    EXPECT_TRUE(otra.ImportaRango(1, 2, m_carpeta / "1.dat")) << "importing skips the state line";
}

TEST_F(ArchivoExamenPrueba, ArchivoQueNoExisteVaciaLaHoja)
{
    TPermuta hoja = HojaEnOrden(2);
    EXPECT_FALSE(hoja.LeeExamen(m_carpeta / "no.dat"));
    EXPECT_EQ(Cp1252AUtf8(hoja.MotivoLectura()), "el archivo no existe");
    EXPECT_FALSE(hoja.Listo());
    EXPECT_TRUE(hoja.Posiciones().empty());
}

// A name that holds no regular file is read as a missing file, and a pipe is not waited on.
TEST_F(ArchivoExamenPrueba, LoQueNoEsArchivoNoSeLee)
{
    std::filesystem::create_directory(m_carpeta / "carpeta.dat");
    // mkfifo makes a named pipe, which a plain open for reading would block on while no writer
    // exists. Both names must give the missing-file reason and make ImportaRango fail.
    ASSERT_EQ(::mkfifo((m_carpeta / "tubo.dat").c_str(), 0600), 0);
    for (const char* nombre : {"carpeta.dat", "tubo.dat"}) {
        TPermuta hoja = HojaEnOrden(2);
        EXPECT_FALSE(hoja.LeeExamen(m_carpeta / nombre)) << nombre;
        EXPECT_EQ(Cp1252AUtf8(hoja.MotivoLectura()), "el archivo no existe") << nombre;
        EXPECT_FALSE(hoja.ImportaRango(1, 2, m_carpeta / nombre)) << nombre;
    }
}

// Settings may ask for fewer options than the five letters, or a file may hold more: the sheet
// keeps them all.
TEST_F(ArchivoExamenPrueba, CualquierCantidadDeOpcionesVaYVuelve)
{
    // Option counts 2 and 5 are shuffled, saved and read back, with the reader given the same
    // count before reading.
    for (const int cantidad : {2, 5}) {
        TPermuta hoja = PermutaConSemilla(3);
        hoja.setClave(ClavePrueba);
        hoja.setCantOpciones(cantidad);
        hoja.setPermutaOpciones(true);
        hoja.setReactivos(4);
        ASSERT_TRUE(hoja.GeneraPermutaciones()) << cantidad;
        ASSERT_TRUE(hoja.GrabaExamen(m_carpeta / "o.dat", "1", "1", "0", "")) << cantidad;
        TPermuta leida = Lectora();
        leida.setCantOpciones(cantidad);
        ASSERT_TRUE(leida.LeeExamen(m_carpeta / "o.dat")) << cantidad;
        EXPECT_EQ(leida.Posiciones(), hoja.Posiciones()) << cantidad;
    }
    // Seven options with the full five-line trailer: 4 header lines, one 11-line block (two
    // numbers, seven options, the answer, the version), then candidate 9, type 1, time 0, an empty
    // record line and Terminado.
    GrabaTabla(m_carpeta / "siete.dat", {"Ver 1.0 Permutaciones",
                                         "1",
                                         "false",
                                         "true",
                                         "1",
                                         "1",
                                         "7",
                                         "6",
                                         "5",
                                         "4",
                                         "3",
                                         "2",
                                         "1",
                                         "7",
                                         "1",
                                         "9",
                                         "1",
                                         "0",
                                         "",
                                         "Terminado"});
    TPermuta leida = Lectora();
    leida.setCantOpciones(7);
    ASSERT_TRUE(leida.LeeExamen(m_carpeta / "siete.dat")) << Cp1252AUtf8(leida.MotivoLectura());
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(leida.OpcionEn(1, k), 7 - k) << k;
    }
    EXPECT_EQ(leida.RespuestaDe(1), 7);
    EXPECT_EQ(leida.Ficha(), "9");
}

TEST_F(ArchivoExamenPrueba, ImportaRangoReemplazaSoloEsasPosiciones)
{
    // Positions 2 to 7 come from the shuffled file, including the answer 5 at position 7, and the
    // rest stay in bank order. The reading sheet takes the file's PermutaReactivos flag but keeps
    // its own version list.
    TPermuta otra = HojaBarajada(21);
    ASSERT_TRUE(otra.GrabaExamen(m_carpeta / "otra.dat", "7", "1", "0", "R"));
    TPermuta hoja = HojaEnOrden(12);
    hoja.setClave(ClavePrueba);
    ASSERT_TRUE(hoja.ImportaRango(2, 7, m_carpeta / "otra.dat"));
    for (int p = 1; p <= 12; ++p) {
        const bool importada = p >= 2 && p <= 7;
        EXPECT_EQ(hoja.Posiciones()[static_cast<std::size_t>(p - 1)],
                  importada ? otra.Posiciones()[static_cast<std::size_t>(p - 1)]
                            : HojaEnOrden(12).Posiciones()[static_cast<std::size_t>(p - 1)])
            << "posición " << p;
    }
    EXPECT_EQ(hoja.RespuestaDe(7), 5);
    EXPECT_TRUE(hoja.PermutaReactivos()) << "toma PermutaReactivos del archivo";
    EXPECT_EQ(hoja.ListaVersiones(), Lineas{"1"}) << "no toca la lista de versiones";
}

TEST_F(ArchivoExamenPrueba, ImportaRangoFalla)
{
    TPermuta otra = HojaBarajada(3);
    ASSERT_TRUE(otra.GrabaExamen(m_carpeta / "otra.dat", "7", "1", "0", "R"));
    TPermuta corta = HojaEnOrden(4);
    corta.setClave(ClavePrueba);
    // On a four-position sheet the range 3 to 8 fails once it passes position 4, yet position 3,
    // copied first, keeps the imported value.
    EXPECT_FALSE(corta.ImportaRango(3, 8, m_carpeta / "otra.dat")) << "rango más allá de la hoja";
    EXPECT_EQ(corta.Posiciones()[2], otra.Posiciones()[2]) << "lo ya reemplazado se queda";
    EXPECT_FALSE(corta.ImportaRango(1, 2, m_carpeta / "no.dat"));
    // A header with a lowercase letter fails. So does a one-position file that stops one line
    // after its only block, without the rest of the trailer.
    GrabaTabla(m_carpeta / "mala.dat", {"Ver 1.0 permutaciones", "1"});
    EXPECT_FALSE(corta.ImportaRango(1, 2, m_carpeta / "mala.dat"));
    GrabaTabla(m_carpeta / "corta.dat", {"Ver 1.0 Permutaciones", "1", "true", "true", "1", "1", "1", "2",
                                         "3", "4", "5", "0", "1", "F"});
    EXPECT_FALSE(corta.ImportaRango(1, 1, m_carpeta / "corta.dat")) << "faltan líneas de la cola";
}

} // namespace
