/*
 * Tests how the results screen prints its sheet: which port names PuertoParalelo turns into device
 * paths, what page a file target receives for the configured layout lines and sheet size, and how
 * failures are reported while the results file is still written. The sheet cases build a
 * ProgramaResultados set to print to hoja.prn and change its settings. Imprime then makes a
 * TFResult and calls MuestraResultados, and CapturaMensajes collects what the user would be told.
 * Later groups choose the CUPS library through TALVORI_BIBLIOTECA_CUPS or start a private CUPS
 * server, and skip when that server cannot run.
 */
#include "ProgramaResultados.h"
#include "ServidorCups.h"
#include "apoyo/CapturaMensajes.h"
#include "apoyo/EjecutaComando.h"
#include "platform/SalidaImpresora.h"
#include "ui/screens/TFResult.h"

#include <QString>

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

using namespace talvori;
using namespace talvori::pruebas;
using namespace std::chrono_literals;

namespace {

// --- Which output a name opens ---

struct CasoPuerto
{
    const char* nombre;
    const char* texto;
    // An empty optional is expected when the text names no parallel port.
    std::optional<std::filesystem::path> dispositivo;
};

class NombreDePuerto : public testing::TestWithParam<CasoPuerto>
{};

TEST_P(NombreDePuerto, DaElDispositivoParaleloONinguno)
{
    EXPECT_EQ(PuertoParalelo(GetParam().texto), GetParam().dispositivo);
}

// The cases trace the mapping. "LPT1:" gives /dev/lp0 and "LPT9:" gives /dev/lp8, the number minus
// one, and letter case is ignored. PRN is /dev/lp0. LPT0, LPT10, a name without the colon, COM
// ports, a path that only ends in LPT1: and the empty string give no device.
INSTANTIATE_TEST_SUITE_P(
    Nombres, NombreDePuerto,
    testing::Values(CasoPuerto{"Lpt1", "LPT1:", "/dev/lp0"}, CasoPuerto{"Lpt9", "LPT9:", "/dev/lp8"},
                    CasoPuerto{"MinusculasLpt2", "lpt2:", "/dev/lp1"}, CasoPuerto{"Prn", "PRN", "/dev/lp0"},
                    CasoPuerto{"MinusculasPrn", "prn", "/dev/lp0"}, CasoPuerto{"Lpt0", "LPT0:", std::nullopt},
                    CasoPuerto{"Lpt10", "LPT10:", std::nullopt},
                    CasoPuerto{"LptSinDosPuntos", "LPT1", std::nullopt},
                    CasoPuerto{"Com1", "COM1:", std::nullopt},
                    CasoPuerto{"Archivo", "/tmp/LPT1:", std::nullopt}, CasoPuerto{"Vacio", "", std::nullopt}),
    [](const testing::TestParamInfo<CasoPuerto>& info) { return std::string(info.param.nombre); });

// --- The sheet printed ---

// The page a 91 x 22 sheet shows with "Ficha: " + the ficha at column 5 of line 2 and
// "Puntos: " + the exam score at column 5 of line 4, each again 53 columns to the right.
std::string PaginaEsperada()
{
    std::vector<std::string> renglones(22, std::string(91, ' '));
    renglones[1].replace(4, 12, "Ficha: 12345");
    renglones[1].replace(57, 12, "Ficha: 12345");
    renglones[3].replace(4, 11, "Puntos: 600");
    renglones[3].replace(57, 11, "Puntos: 600");
    std::string pagina;
    for (const auto& renglon : renglones) {
        pagina += renglon + "\r\n";
    }
    return pagina;
}

class ImpresionResultados : public testing::Test
{
protected:
    ImpresionResultados()
    {
        // The fields after each label carry the column and line that PaginaEsperada expects (5,2
        // and 5,4). ImpDefault false sends the sheet to ArchImp, the file hoja.prn, and not to a
        // default printer.
        auto& configuracion = m_programa.datos.Configuracion;
        configuracion.Imprime = true;
        configuracion.ImpDefault = false;
        configuracion.GrabaResultRapido = true;
        configuracion.LineasImp[1] = "Ficha: ,5,2,1";
        configuracion.LineasImp[3] = "Puntos: ,5,4,10";
        configuracion.ArchImp = Hoja().string();
    }

    std::filesystem::path Hoja() const { return m_programa / "hoja.prn"; }
    TConfiguracion& Ajustes() { return m_programa.datos.Configuracion; }
    // A new TFResult replaces the previous one on each call, so a test can change the settings and
    // print again, as HojaSinRenglonesNoMandaTrabajoNiAvisa does.
    void Imprime()
    {
        m_pantalla = std::make_unique<TFResult>(m_programa.datos, m_programa.permuta);
        m_pantalla->MuestraResultados();
    }
    std::vector<std::string> Mensajes() const { return m_mensajes.textosUtf8(); }
    // A failed print is expected to give exactly one Error message naming the target.
    std::vector<CapturaMensajes::Mensaje> ErrorDeImpresion(const std::string& destino) const
    {
        return {{TipoMensaje::Error, "No se puede imprimir a: " + destino}};
    }

    ProgramaResultados m_programa;
    CapturaMensajes m_mensajes;
    std::unique_ptr<TFResult> m_pantalla;
};

TEST_F(ImpresionResultados, ArchivoRecibeLaPaginaYSeVaciaAntes)
{
    // The file starts with 5000 bytes, more than the 2046-byte page, so the equality below holds
    // only if the file is emptied before the page is written.
    std::ofstream(Hoja(), std::ios::binary) << std::string(5000, 'x');
    Imprime();
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(LeeTodo(Hoja()), PaginaEsperada());
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
}

std::string RenglonesVacios(int cuantos)
{
    std::string texto;
    for (int i = 0; i < cuantos; ++i) {
        texto += "\r\n";
    }
    return texto;
}

struct CasoTamano
{
    const char* nombre;
    int cols, rows;
    std::string esperado;
};

class TamanoDeHoja : public ImpresionResultados, public testing::WithParamInterface<CasoTamano>
{};

TEST_P(TamanoDeHoja, AbreYEscribeSoloLosRenglonesDeLaHoja)
{
    std::ofstream(Hoja(), std::ios::binary) << "contenido anterior";
    Ajustes().Cols = GetParam().cols;
    Ajustes().Rows = GetParam().rows;
    Imprime();
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    ASSERT_TRUE(std::filesystem::exists(Hoja()));
    EXPECT_EQ(LeeTodo(Hoja()), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tamanos, TamanoDeHoja,
    testing::Values(CasoTamano{"CeroRenglones", 91, 0, ""},
                    CasoTamano{"CeroColumnas", 0, 22, RenglonesVacios(22)},
                    CasoTamano{"UnRenglonCorto", 12, 2, "            \r\n    Ficha: 1\r\n"}),
    [](const testing::TestParamInfo<CasoTamano>& info) { return std::string(info.param.nombre); });

TEST_F(ImpresionResultados, PuertoQueNoSePuedeAbrirAvisaNoCreaNadaYGraba)
{
    // LPT9: maps to /dev/lp8. If that device exists, the print would reach real hardware and the
    // check that no plain file appears there would mean nothing.
    if (std::filesystem::exists("/dev/lp8")) {
        GTEST_SKIP() << "this machine has a parallel port /dev/lp8; the test would print on it";
    }
    Ajustes().ArchImp = "LPT9:";
    Imprime();
    EXPECT_EQ(m_mensajes.mensajes(), ErrorDeImpresion("LPT9:"));
    EXPECT_FALSE(std::filesystem::exists("/dev/lp8")) << "the port became a plain file";
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
}

TEST_F(ImpresionResultados, RenglonDeDisenoConLetraAvisaYNoImprime)
{
    // The column field "x" is not a number, so the whole layout is refused. The error names the
    // file target, the file is never created, and the results file is still saved.
    Ajustes().LineasImp[5] = "Nombre: ,x,6,2";
    Imprime();
    EXPECT_EQ(m_mensajes.mensajes(), ErrorDeImpresion(Hoja().string()));
    EXPECT_FALSE(std::filesystem::exists(Hoja()));
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
}

// CUPS is loaded with the first print. When the library cannot be loaded (missing, or not CUPS),
// the default printer cannot be found: the usual message names the target and adds the loader's
// reason; a file target still prints, for it needs no printer server.
class SinBibliotecaCups : public ImpresionResultados, public testing::WithParamInterface<const char*>
{
protected:
    // The variable is set before any Imprime, because the library is chosen when the first print
    // happens. The destructor removes it so it does not reach later tests.
    SinBibliotecaCups() { qputenv("TALVORI_BIBLIOTECA_CUPS", GetParam()); }
    ~SinBibliotecaCups() override { qunsetenv("TALVORI_BIBLIOTECA_CUPS"); }
};

TEST_P(SinBibliotecaCups, PredeterminadaAvisaConElMotivo)
{
    Ajustes().ImpDefault = true;
    Ajustes().ArchImp = "LPT1:";
    Imprime();
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    const std::string mensaje = Mensajes()[0];
    // The message must start with the target and the loader's reason and must contain the library
    // name given. It must also equal MotivoSinImpresoras() in parentheses, so both report the same
    // reason.
    EXPECT_EQ(mensaje.rfind("No se puede imprimir a: LPT1:\n(no se puede cargar ", 0), 0u) << mensaje;
    EXPECT_NE(mensaje.find(GetParam()), std::string::npos) << mensaje;
    EXPECT_EQ(m_mensajes.mensajes()[0].texto,
              "No se puede imprimir a: LPT1:\n(" + MotivoSinImpresoras() + ")");
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
}

TEST_P(SinBibliotecaCups, ArchivoSeImprimeIgual)
{
    Imprime();
    EXPECT_TRUE(m_mensajes.mensajes().empty()) << testing::PrintToString(Mensajes());
    EXPECT_EQ(LeeTodo(Hoja()), PaginaEsperada());
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, SinBibliotecaCups,
                         testing::Values("libcups-que-no-existe.so.2", "libc.so.6"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // libc.so.6 loads but has no CUPS functions. The two cases therefore
                             // cover a library that is absent and one that is present but not
                             // CUPS.
                             return std::string(info.index == 0 ? "Ausente" : "SinFuncionesDeCups");
                         });

// --- A real printer queue on a private CUPS server ---

class ImpresionCups : public ImpresionResultados
{
protected:
    static constexpr const char* Cola = "talvori";

    void SetUp() override
    {
        // An empty reason means the server is running; any other text skips the test.
        const std::string motivo = m_servidor.Arranca();
        if (!motivo.empty()) {
            GTEST_SKIP() << "no private CUPS server: " << motivo;
        }
    }

    ServidorCups m_servidor;
};

TEST_F(ImpresionCups, PredeterminadaRecibeLaPaginaTalCualYQuedaComoDestino)
{
    // AgregaCola gets true where a default queue is needed and false in the case that expects
    // none.
    ASSERT_TRUE(m_servidor.AgregaCola(Cola, true)) << m_servidor.FinDelRegistro();
    Ajustes().ImpDefault = true;
    Ajustes().ArchImp = "LPT1:";
    Imprime();
    EXPECT_TRUE(m_mensajes.mensajes().empty()) << testing::PrintToString(Mensajes());
    // The job can take up to 30 s to arrive and must match the page byte for byte. Afterwards the
    // screen's ArchImp reports the queue, so the default printer has become the target.
    const auto trabajo = m_servidor.EsperaTrabajo(Cola, 30s);
    ASSERT_TRUE(trabajo.has_value()) << "no job arrived\n" << m_servidor.FinDelRegistro();
    EXPECT_EQ(*trabajo, PaginaEsperada());
    EXPECT_EQ(m_pantalla->ArchImp(), Cola);
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
    // Kept for a person to look at.
    const std::string carpeta = TALVORI_CARPETA_MUESTRAS;
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta + "/trabajo_cups.prn", std::ios::binary) << *trabajo;
}

TEST_F(ImpresionCups, ColaNombradaEnArchImp)
{
    ASSERT_TRUE(m_servidor.AgregaCola(Cola, false)) << m_servidor.FinDelRegistro();
    Ajustes().ArchImp = Cola;
    Imprime();
    EXPECT_TRUE(m_mensajes.mensajes().empty()) << testing::PrintToString(Mensajes());
    const auto trabajo = m_servidor.EsperaTrabajo(Cola, 30s);
    ASSERT_TRUE(trabajo.has_value()) << m_servidor.FinDelRegistro();
    EXPECT_EQ(*trabajo, PaginaEsperada());
}

// A sheet of no lines has nothing to print: a queue is sent no job (CUPS would refuse an empty
// document), and that is no failure.
TEST_F(ImpresionCups, HojaSinRenglonesNoMandaTrabajoNiAvisa)
{
    ASSERT_TRUE(m_servidor.AgregaCola(Cola, false)) << m_servidor.FinDelRegistro();
    Ajustes().ArchImp = Cola;
    // With zero rows the sheet is empty, so the queue must get no job and the user must get no
    // warning.
    Ajustes().Rows = 0;
    Imprime();
    EXPECT_TRUE(m_mensajes.mensajes().empty()) << testing::PrintToString(Mensajes());
    EXPECT_EQ(m_servidor.CuentaTrabajos(Cola), 0);
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
    // The same queue still prints a real sheet.
    Ajustes().Rows = 22;
    Imprime();
    EXPECT_TRUE(m_servidor.EsperaTrabajo(Cola, 30s).has_value()) << m_servidor.FinDelRegistro();
    // A count of 1 shows that the earlier empty sheet added no job.
    EXPECT_EQ(m_servidor.CuentaTrabajos(Cola), 1);
}

TEST_F(ImpresionCups, ColaQueRechazaTrabajosAvisaYElProgramaSigue)
{
    ASSERT_TRUE(m_servidor.AgregaCola(Cola, true));
    ASSERT_TRUE(m_servidor.RechazaTrabajos(Cola));
    Ajustes().ImpDefault = true;
    Imprime();
    // ArchImp is still hoja.prn here, yet the error names the default queue, because ImpDefault
    // made that queue the target.
    EXPECT_EQ(m_mensajes.mensajes(), ErrorDeImpresion(Cola));
    // A short wait is enough, since no job should arrive.
    EXPECT_FALSE(m_servidor.EsperaTrabajo(Cola, 500ms).has_value());
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado()));
}

TEST_F(ImpresionCups, SinImpresoraPredeterminadaAvisaConElDestinoDeLosAjustes)
{
    ASSERT_TRUE(m_servidor.AgregaCola(Cola, false));
    Ajustes().ImpDefault = true;
    Ajustes().ArchImp = "LPT1:";
    Imprime();
    // With no default queue, the error falls back to the target from the settings, "LPT1:".
    EXPECT_EQ(m_mensajes.mensajes(), ErrorDeImpresion("LPT1:"));
    EXPECT_FALSE(m_servidor.EsperaTrabajo(Cola, 500ms).has_value());
}

// With a default queue ready, a CUPS library that cannot be loaded still prints nothing and says why.
TEST_F(ImpresionCups, SinBibliotecaCupsNoImprimeYAvisa)
{
    ASSERT_TRUE(m_servidor.AgregaCola(Cola, true)) << m_servidor.FinDelRegistro();
    qputenv("TALVORI_BIBLIOTECA_CUPS", "libcups-que-no-existe.so.2");
    Ajustes().ImpDefault = true;
    Ajustes().ArchImp = "LPT1:";
    Imprime();
    // The variable is cleared right after the print and before any ASSERT can end the test, so it
    // never stays set.
    qunsetenv("TALVORI_BIBLIOTECA_CUPS");
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(Mensajes()[0].rfind(
                  "No se puede imprimir a: LPT1:\n(no se puede cargar libcups-que-no-existe.so.2", 0),
              0u)
        << Mensajes()[0];
    EXPECT_FALSE(m_servidor.EsperaTrabajo(Cola, 500ms).has_value());
}

} // namespace
