// The Rasch difficulties, their standard errors and the items' infit and outfit, and KR-20 if an
// item is deleted, checked against R: eRm's RM() and itemfit() (the reference conditional maximum
// likelihood fit) and psych's alpha() on the same 0/1 matrices.

#include "apoyo/CarpetaTemporal.h"
#include "core/analysis/AnalisisReactivos.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/Calificador.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

using Matriz = std::vector<std::vector<int>>; // [candidate][item], 1 right, 0 wrong

// One simulated data set; its nombre is both the base name of the csv file handed to R and the key
// under which our results and R's are matched.
struct Conjunto
{
    std::string nombre;
    int candidatos;
    int reactivos;
    unsigned semilla;
    int todosAciertan; // 0, or the item (from 1) that everybody gets right
};

// Answers drawn from the Rasch model itself: abilities N(0, 1), difficulties evenly from -2 to 2.
Matriz Simula(const Conjunto& c)
{
    // A fixed seed per set makes the matrix the same on every run; the same matrix is written to
    // csv and analysed here.
    std::mt19937 azar(c.semilla);
    std::normal_distribution<double> habilidad(0, 1);
    std::uniform_real_distribution<double> uniforme(0, 1);
    Matriz x(static_cast<std::size_t>(c.candidatos), std::vector<int>(static_cast<std::size_t>(c.reactivos)));
    for (auto& fila : x) {
        const double theta = habilidad(azar);
        for (int i = 0; i < c.reactivos; ++i) {
            // Difficulties are evenly spaced and need at least two items: with 8 items, i = 0
            // gives -2, i = 7 gives 2, and each step is 4/7.
            const double beta = -2 + 4.0 * i / (c.reactivos - 1);
            // A right answer has probability 1 / (1 + e^(beta - theta)); a candidate whose theta
            // equals beta has even odds.
            fila[static_cast<std::size_t>(i)] = uniforme(azar) < 1 / (1 + std::exp(beta - theta)) ? 1 : 0;
        }
        if (c.todosAciertan > 0) {
            fila[static_cast<std::size_t>(c.todosAciertan - 1)] = 1;
        }
    }
    return x;
}

// Turns each row into one type-1 exam in bank order, coding right as option 1 and wrong as option
// 2, under norms of mean 0 and deviation 1, and returns the summary of that single type; x must
// have at least one row.
ResumenTipo Analiza(const Matriz& x)
{
    const int k = static_cast<int>(x.front().size());
    NormasExamen normas;
    normas.Media = 0;
    normas.Desviacion = 1;
    // One section from item 1 to k, so every item has a row and takes part in the rest scores.
    normas.Secciones = {{1, k, "S", 0, 0, 0, 0, 0, true}};
    AnalisisReactivos analisis;
    for (const auto& fila : x) {
        TPermuta hoja = HojaEnOrden(k);
        hoja.AsignaFicha("1", "1");
        for (int i = 0; i < k; ++i) {
            hoja.AsignaRespuesta(i + 1, fila[static_cast<std::size_t>(i)] == 1 ? 1 : 2);
        }
        analisis.Agrega(1, normas, hoja);
    }
    return analisis.Resultados().front();
}

// Every field is optional because R writes rasch lines only for the items it estimated, and alfa
// lines only when every column varies.
struct Referencia
{
    std::optional<double> dificultad;
    std::optional<double> error;
    std::optional<double> alfaSinReactivo;
    std::optional<double> infit;
    std::optional<double> outfit;
};

// conjunto -> item (from 1) -> what R says.
using RespuestasR = std::map<std::string, std::map<int, Referencia>>;

// For each file, writes "name rasch item difficulty se infit outfit" for each estimated item, with
// betapar negated before it is printed; item numbers are parsed back from the "I" column names
// because j counts only the items RM() kept, not the matrix columns.
constexpr const char* ProgramaR = R"(suppressMessages({library(eRm); library(psych)})
args <- commandArgs(trailingOnly = TRUE)
salida <- file(args[1], "w")
for (archivo in args[-1]) {
    X <- as.matrix(read.csv(archivo, header = FALSE))
    colnames(X) <- paste0("I", seq_len(ncol(X)))
    m <- suppressWarnings(RM(X))
    ajuste <- itemfit(person.parameter(m))
    nombre <- sub("\\.csv$", "", basename(archivo))
    items <- as.integer(sub("beta I", "", names(m$betapar)))
    for (j in seq_along(items)) {
        cat(nombre, "rasch", items[j], sprintf("%.8f", -m$betapar[j]), sprintf("%.8f", m$se.beta[j]),
            sprintf("%.8f", ajuste$i.infitMSQ[j]), sprintf("%.8f", ajuste$i.outfitMSQ[j]), "\n", file = salida)
    }
    if (all(apply(X, 2, var) > 0)) {
        a <- suppressWarnings(alpha(X, warnings = FALSE, check.keys = FALSE))
        for (i in seq_len(ncol(X))) {
            cat(nombre, "alfa", i, sprintf("%.8f", a$alpha.drop$raw_alpha[i]), "\n", file = salida)
        }
    }
}
close(salida)
)";

// Writes the script, runs Rscript with the output path followed by one csv per set, sends stderr
// to r.err and parses r.txt; a nonzero exit records a test failure carrying R's stderr and returns
// an empty map.
RespuestasR PreguntaAR(const CarpetaTemporal& carpeta, const std::vector<std::string>& conjuntos)
{
    std::ofstream(carpeta / "referencia.R") << ProgramaR;
    std::string orden = "Rscript --vanilla '" + (carpeta / "referencia.R").string() + "' '" +
                        (carpeta / "r.txt").string() + "'";
    for (const auto& nombre : conjuntos) {
        orden += " '" + (carpeta / (nombre + ".csv")).string() + "'";
    }
    orden += " 2>'" + (carpeta / "r.err").string() + "'";
    RespuestasR respuestas;
    if (std::system(orden.c_str()) != 0) {
        std::ifstream errores(carpeta / "r.err");
        ADD_FAILURE() << "Rscript falló: " << std::string(std::istreambuf_iterator<char>(errores), {});
        return respuestas;
    }
    std::ifstream entrada(carpeta / "r.txt");
    std::string nombre;
    std::string clase;
    int reactivo = 0;
    // Each record starts with name, kind and item; the remaining numbers depend on the kind, and
    // reading stops at the first field that fails to parse.
    while (entrada >> nombre >> clase >> reactivo) {
        Referencia& ref = respuestas[nombre][reactivo];
        if (clase == "rasch") {
            double dificultad = 0;
            double error = 0;
            double infit = 0;
            double outfit = 0;
            entrada >> dificultad >> error >> infit >> outfit;
            ref.dificultad = dificultad;
            ref.error = error;
            ref.infit = infit;
            ref.outfit = outfit;
        } else {
            double alfa = 0;
            entrada >> alfa;
            ref.alfaSinReactivo = alfa;
        }
    }
    return respuestas;
}

// command -v succeeds only if Rscript is on the PATH; without it the test is skipped rather than
// failed.
bool HayR()
{
    return std::system("command -v Rscript >/dev/null 2>&1") == 0;
}

} // namespace

TEST(AnalisisContraR, DificultadesRaschYKr20SinReactivoComoEnR)
{
    if (!HayR()) {
        GTEST_SKIP() << "Rscript no está instalado (paquetes r-base-core, r-cran-erm y r-cran-psych): "
                        "no se compara con R";
    }
    const std::vector<Conjunto> conjuntos = {
        {"ocho", 200, 8, 11, 0},
        {"quince", 120, 15, 12, 0},
        {"extremo", 60, 6, 13, 3}, // item 3 right for everybody: reported, not estimated
        {"veinticinco", 400, 25, 14, 0},
        {"cuarenta", 300, 40, 15, 0}, // enough items for the estimate's first, cheaper steps
    };
    CarpetaTemporal carpeta;
    std::map<std::string, ResumenTipo> nuestros;
    std::vector<std::string> nombres;
    for (const Conjunto& c : conjuntos) {
        const Matriz x = Simula(c);
        // The csv has no header and no row names, as read.csv(header = FALSE) in the script
        // expects.
        std::ofstream csv(carpeta / (c.nombre + ".csv"));
        for (const auto& fila : x) {
            for (std::size_t i = 0; i < fila.size(); ++i) {
                csv << (i == 0 ? "" : ",") << fila[i];
            }
            csv << '\n';
        }
        nuestros[c.nombre] = Analiza(x);
        nombres.push_back(c.nombre);
    }
    const RespuestasR r = PreguntaAR(carpeta, nombres);

    for (const Conjunto& c : conjuntos) {
        SCOPED_TRACE(c.nombre);
        const ResumenTipo& tipo = nuestros[c.nombre];
        ASSERT_TRUE(tipo.RaschEstimado);
        ASSERT_EQ(r.count(c.nombre), 1U);
        const auto& deR = r.at(c.nombre);
        for (const EstadisticaReactivo& reactivo : tipo.Reactivos) {
            SCOPED_TRACE("reactivo " + std::to_string(reactivo.Reactivo));
            const auto hallado = deR.find(reactivo.Reactivo);
            if (reactivo.Reactivo == c.todosAciertan) {
                EXPECT_EQ(reactivo.Rasch, EstadoRasch::TodosAcertaron);
                EXPECT_FALSE(reactivo.RaschDificultad.has_value());
                EXPECT_TRUE(hallado == deR.end() || !hallado->second.dificultad) << "eRm lo estimó";
                continue;
            }
            ASSERT_NE(hallado, deR.end());
            ASSERT_TRUE(hallado->second.dificultad.has_value());
            ASSERT_TRUE(reactivo.RaschDificultad && reactivo.RaschError);
            // Difficulties and standard errors must agree within 0.01 on the logit scale.
            EXPECT_NEAR(*reactivo.RaschDificultad, *hallado->second.dificultad, 0.01);
            EXPECT_NEAR(*reactivo.RaschError, *hallado->second.error, 0.01);
            // Fit over the candidates with a raw score other than 0 and all, as eRm's itemfit().
            ASSERT_TRUE(reactivo.Infit && reactivo.Outfit && hallado->second.infit && hallado->second.outfit);
            EXPECT_NEAR(*reactivo.Infit, *hallado->second.infit, 0.01);
            EXPECT_NEAR(*reactivo.Outfit, *hallado->second.outfit, 0.01);
            // KR-20 without the item is compared only when no column is constant, because only
            // then does R write alfa lines; being closed-form, it must match to 1e-6.
            if (c.todosAciertan == 0) {
                ASSERT_TRUE(hallado->second.alfaSinReactivo && reactivo.KR20SinReactivo);
                EXPECT_NEAR(*reactivo.KR20SinReactivo, *hallado->second.alfaSinReactivo, 1e-6);
            }
        }
    }
}
