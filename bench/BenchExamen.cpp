/*
 * Times three pieces of the exam program, each against a floor of the file work it can't avoid:
 * preparing a new exam from its table, blocks and three banks, finding a ficha in a scrambled
 * candidate file, and scoring an answered sheet. Each benchmark writes its inputs, encrypted with
 * one key, into its own scratch folder, builds any fixed state once, then passes MideContraPiso a
 * lambda running the program's code and a lambda doing only the matching reads, unscrambling or
 * writing.
 */
#include "CarpetaBench.h"
#include "MedicionConPiso.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/TFichas.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/TCandidato.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>

using namespace talvori;

namespace {

// Every file is written and read with this key, and Configuracion sets ClaveDatos to it, so the
// program's own readers unscramble what the set-up wrote.
constexpr std::uint16_t Clave = 4321;
constexpr int Reactivos = 999;

// A bank file of 999 items as an exam carries them: a header, a three-line question and five
// one-line options, every block closed by the delimiter.
Lineas Banco(int version)
{
    Lineas banco;
    for (int j = 1; j <= Reactivos; ++j) {
        const std::string texto =
            "Reactivo " + std::to_string(j) + " de la version " + std::to_string(version);
        // Each item is 15 lines: this header, three question lines, a delimiter, then five
        // option-and-delimiter pairs, so a bank holds 999 × 15 = 14,985 lines. The name at the end
        // cycles through twenty values (item 25 names lectura5.txx).
        banco.push_back(std::to_string(j) + ",1,0,0,lectura" + std::to_string(j % 20) + ".txx");
        banco.push_back("<P>" + texto + ": lea con cuidado el siguiente enunciado.</P>");
        banco.emplace_back("<P>Seleccione la respuesta que complete mejor la oracion propuesta arriba.</P>");
        banco.emplace_back("<I>(una sola respuesta)</I>");
        banco.emplace_back("#####");
        for (int k = 1; k <= 5; ++k) {
            banco.push_back("Opcion " + std::to_string(k) + " del " + texto);
            banco.emplace_back("#####");
        }
    }
    return banco;
}

TConfiguracion Configuracion(const std::filesystem::path& datos)
{
    TConfiguracion c;
    // Appending an empty element gives the folder path a trailing separator.
    c.Carpetas.CarpetaDatos = datos / "";
    c.ClaveDatos = Clave;
    c.PermReactivos = true;
    c.PermOpciones = true;
    c.PermVersiones = true;
    c.Versiones = "1,2,3";
    c.CantOpciones = 5;
    c.OpcionesRigidas = 1;
    return c;
}

void LeeYDesencripta(const std::filesystem::path& archivo)
{
    Lineas lineas;
    LeeEncriptado(archivo, Clave, lineas);
    benchmark::DoNotOptimize(lineas.data());
}

// A new exam: the exam table, a fresh sheet of 999 items with versions drawn per item, the exam
// file written, the bank loaded for the three versions.
void PreparacionDeExamen(benchmark::State& estado)
{
    const CarpetaBench carpeta("preparacion");
    // The bank files written below are named to match this pattern, with 1, 2 and 3 in place of
    // the question mark.
    GrabaEncriptado(carpeta / "vardeks5.exf", Clave, {"bloques.exf,999,banco?.exf"});
    Lineas bloques;
    for (int b = 0; b < 9; ++b) {
        bloques.emplace_back("111");
    }
    GrabaEncriptado(carpeta / "bloques.exf", Clave, bloques);
    for (int v = 1; v <= 3; ++v) {
        GrabaEncriptado(carpeta / ("banco" + std::to_string(v) + ".exf"), Clave, Banco(v));
    }
    const TConfiguracion base = Configuracion(carpeta.ruta());

    // Built once, outside any timing, so the floor has the lines of a real exam file of this size
    // to write.
    TPermuta muestra;
    TReactivo bancoMuestra;
    EntregaAjustes(base, Reactivos, carpeta / "bloques.exf", muestra, bancoMuestra);
    muestra.GeneraPermutaciones();
    muestra.GrabaExamen(carpeta / "muestra.dat", "1234567", "1", "0", "1234567,NOMBRE,07,01/01/2024,0");
    Lineas lineasExamen;
    LeeEncriptado(carpeta / "muestra.dat", Clave, lineasExamen);

    // Reads and unscrambles the same five files the preparation reads and writes an exam file just
    // as large, with no parsing and no permutations drawn.
    const auto piso = [&] {
        LeeYDesencripta(carpeta / "vardeks5.exf");
        LeeYDesencripta(carpeta / "bloques.exf");
        for (int v = 1; v <= 3; ++v) {
            LeeYDesencripta(carpeta / ("banco" + std::to_string(v) + ".exf"));
        }
        GrabaEncriptado(carpeta / "piso.dat", Clave, lineasExamen);
    };
    const auto nuestro = [&] {
        // Each run starts from a copy of base, so whatever LeeDatosExamen changes in the
        // configuration doesn't carry into the next run.
        TConfiguracion configuracion = base;
        TCandidato candidato;
        TPermuta permuta;
        TReactivo reactivo;
        Lineas versiones;
        LeeDatosExamen("1", configuracion, candidato);
        EntregaAjustes(configuracion, configuracion.CantReactivos,
                       RutaArchivoBloques(configuracion.Carpetas.CarpetaDatos, candidato.ArchivoBloques),
                       permuta, reactivo);
        // Drawing versions per item is turned on exactly when SeleccionaVersion("7") returns
        // false.
        permuta.setPermutaVersiones(!permuta.SeleccionaVersion("7"));
        permuta.GeneraPermutaciones();
        permuta.GrabaExamen(carpeta / "1234567.dat", "1234567", "1", "0", "1234567,NOMBRE,07,01/01/2024,0");
        // The bank is loaded only after the exam file is written, with the item count the
        // permutation ended up with.
        reactivo.setPathDeDatos(configuracion.Carpetas.CarpetaDatos);
        reactivo.PreparaReactivos(permuta.Total_Reactivos());
        CargaReactivos("1", configuracion, permuta, reactivo, versiones);
        benchmark::DoNotOptimize(reactivo.Contador());
    };
    bench::MideContraPiso(estado, nuestro, piso);
}
BENCHMARK(PreparacionDeExamen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Finding a ficha near the end of a scrambled candidate file of 5,000 records.
void BuscaFicha(benchmark::State& estado)
{
    const CarpetaBench carpeta("fichas");
    // Fichas run from 2024000000 to 2024004999; the one searched for, 2024004990, is record 4,991
    // of 5,000.
    Lineas registros;
    for (int i = 0; i < 5000; ++i) {
        registros.push_back(std::to_string(2024000000 + i) + ",NOMBRE APELLIDO " + std::to_string(i) +
                            ",07,01/01/2024,0");
    }
    GrabaEncriptado(carpeta / "vardeks2.exf", Clave, registros);
    TFichas fichas;
    fichas.setClave(Clave);
    // The floor reads the whole file and unscrambles it, without splitting or comparing records.
    const auto piso = [&] {
        const std::string texto = Desencripta(LeeArchivoCompleto(carpeta / "vardeks2.exf"), Clave);
        benchmark::DoNotOptimize(texto.data());
    };
    const auto nuestro = [&] {
        const bool encontrada = fichas.Busca("2024004990", carpeta / "vardeks2.exf");
        benchmark::DoNotOptimize(encontrada);
    };
    bench::MideContraPiso(estado, nuestro, piso);
}
BENCHMARK(BuscaFicha)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Scoring a 999-position sheet with twelve sections and two heading rows.
void CalificaExamen(benchmark::State& estado)
{
    const CarpetaBench carpeta("califica");
    // A heading row, twelve sections and a second heading after the sixth: 11 × 83 + 86 = 999
    // positions, matching the sheet.
    Lineas secciones = {"h,0,COMPRENSION"};
    for (int s = 0; s < 12; ++s) {
        secciones.push_back("s," + std::to_string(s < 11 ? 83 : 86) + ",SECCION " + std::to_string(s + 1));
        if (s == 5) {
            secciones.emplace_back("h,0,GRAMATICA");
        }
    }
    std::string filas;
    // secciones holds 14 lines, so filas becomes ",1,2,…,14", one index for each line of
    // vardeks7.exf.
    for (std::size_t n = 1; n <= secciones.size(); ++n) {
        filas += "," + std::to_string(n);
    }
    GrabaEncriptado(carpeta / "vardeks3.exf", Clave, {"1,480.5,120.25" + filas});
    GrabaEncriptado(carpeta / "vardeks7.exf", Clave, secciones);
    TPermuta hoja;
    hoja.setClave(Clave);
    hoja.setReactivos(Reactivos);
    hoja.setPermutaOpciones(true);
    hoja.GeneraPermutaciones();
    hoja.AsignaFicha("1", "1");
    std::mt19937 azar(7);
    for (int p = 1; p <= Reactivos; ++p) {
        // A fixed seed gives every run the same values, 0 to 5, at each of the 999 positions.
        hoja.AsignaRespuesta(p, static_cast<int>(azar() % 6));
    }
    // Besides reading both files, the floor looks up each position's item and chosen option once,
    // the least a scoring pass has to touch.
    const auto piso = [&] {
        LeeYDesencripta(carpeta / "vardeks3.exf");
        LeeYDesencripta(carpeta / "vardeks7.exf");
        long long suma = 0;
        for (int p = 1; p <= Reactivos; ++p) {
            suma += hoja.ReactivoEn(p) + hoja.OpcionEn(p, hoja.RespuestaDe(p));
        }
        benchmark::DoNotOptimize(suma);
    };
    const auto nuestro = [&] {
        hoja.Califica(carpeta / "vardeks3.exf", carpeta / "vardeks7.exf", 8.7, 8, 1, 0, 0);
        benchmark::DoNotOptimize(hoja.PuntuacionExamen());
    };
    bench::MideContraPiso(estado, nuestro, piso);
}
BENCHMARK(CalificaExamen)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
