// The exam file under the faults a candidate's machine meets: the program killed in the middle of a
// save, and a disk with no room left. The file must always read back as one whole save.
#include "ApoyoExamen.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ProcesoHijo.h"
#include "core/datafiles/ArchivoAtomico.h"

#include <gtest/gtest.h>
#include <random>

using namespace talvori;
using namespace talvori::pruebas;
using namespace std::chrono_literals;

namespace {

constexpr int Posiciones = 60;
const std::string FichaPrueba = "A123";
const std::string RegistroPrueba = "A123,ANA,07,15/12/2026,0";

// The answers of the n-th save: every save changes every answer, so no two saves look alike.
int RespuestaDeGrabacion(int n, int p)
{
    return 1 + (n + p) % 5;
}

class ExamenBajoFallas : public testing::Test
{
protected:
    ExamenBajoFallas()
    {
        m_hoja.setClave(ClavePrueba);
        // Shuffled options, so that the file's option lines differ from position to position.
        m_hoja.setPermutaOpciones(true);
        m_hoja.setReactivos(Posiciones);
        m_hoja.GeneraPermutaciones();
    }

    // Save number n: its answers, and n as the minutes used, which tells the saves apart.
    bool Graba(TPermuta& hoja, int n) const
    {
        for (int p = 1; p <= Posiciones; ++p) {
            hoja.AsignaRespuesta(p, RespuestaDeGrabacion(n, p));
        }
        return hoja.GrabaExamen(m_archivo, FichaPrueba, "2", std::to_string(n), RegistroPrueba);
    }

    // Reads the exam file back and checks that it is save number n in full, for an n from `desde`
    // to `hasta`. Returns n, or -1 after reporting what is wrong.
    int GrabacionLeida(int desde, int hasta) const
    {
        TPermuta leida = PermutaConSemilla(2);
        leida.setClave(ClavePrueba);
        if (!leida.LeeExamen(m_archivo)) {
            ADD_FAILURE() << "el archivo de examen no se lee entero";
            return -1;
        }
        const int n = std::stoi(leida.Tiempo());
        EXPECT_GE(n, desde) << "volvió a una grabación anterior";
        EXPECT_LE(n, hasta);
        EXPECT_EQ(leida.Ficha(), FichaPrueba);
        EXPECT_EQ(leida.TipoExamen(), "2");
        EXPECT_EQ(leida.RegistroFicha(), RegistroPrueba);
        EXPECT_EQ(leida.Total_Reactivos(), Posiciones);
        for (int p = 1; p <= Posiciones; ++p) {
            EXPECT_EQ(leida.ReactivoEn(p), m_hoja.ReactivoEn(p)) << "posición " << p;
            for (int k = 1; k <= 5; ++k) {
                EXPECT_EQ(leida.OpcionEn(p, k), m_hoja.OpcionEn(p, k)) << "posición " << p;
            }
            EXPECT_EQ(leida.RespuestaDe(p), RespuestaDeGrabacion(n, p)) << "posición " << p;
        }
        return testing::Test::HasFailure() ? -1 : n;
    }

    CarpetaTemporal m_carpeta;
    std::filesystem::path m_archivo = m_carpeta / (FichaPrueba + ".dat");
    TPermuta m_hoja = PermutaConSemilla(7);
};

// A child saves the sheet over and over, marking each save done, and is killed a hundred and fifty
// times at a random moment after 0, 1 or 2 saves: in the middle of writing, syncing or renaming, or
// between saves. A save reported done is never lost, and the file is always one whole save.
TEST_F(ExamenBajoFallas, GrabaExamen_MatarElProcesoDejaUnaGrabacionEntera)
{
    constexpr int Rondas = 150;
    constexpr int GrabacionesPorRonda = 40;
    ASSERT_TRUE(Graba(m_hoja, 0));
    const unsigned semilla = std::random_device{}();
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> hechas(0, 2);
    std::uniform_int_distribution<int> espera(0, 3000);
    int ultima = 0;
    int rondasConGrabacionNueva = 0;
    for (int ronda = 0; ronda < Rondas; ++ronda) {
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        ProcesoHijo hijo([&](int salida) {
            ProcesoHijo::Senala(salida);
            for (int n = ultima + 1; n <= ultima + GrabacionesPorRonda; ++n) {
                if (Graba(m_hoja, n)) {
                    ProcesoHijo::Senala(salida);
                }
            }
        });
        const int grabacionesHechas = hechas(azar);
        ASSERT_TRUE(hijo.EsperaSalida(1 + static_cast<std::size_t>(grabacionesHechas), 10s));
        std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
        hijo.Mata();
        const int n = GrabacionLeida(ultima + grabacionesHechas, ultima + GrabacionesPorRonda);
        ASSERT_GE(n, 0);
        rondasConGrabacionNueva += n > ultima ? 1 : 0;
        ultima = n;
    }
    RecordProperty("rondas_con_grabacion_nueva", rondasConGrabacionNueva);
}

// How many bytes a file may reach on the full disk, as a share of the new exam file's size.
struct CasoSinEspacio
{
    const char* nombre;
    double parte; // of the new file
    int menos;    // bytes taken off
};

class ExamenSinEspacio : public ExamenBajoFallas, public testing::WithParamInterface<CasoSinEspacio>
{};

TEST_P(ExamenSinEspacio, GrabaExamen_DevuelveFalsoYConservaElArchivo)
{
    ASSERT_TRUE(Graba(m_hoja, 1));
    const std::string anterior = LeeArchivoCompleto(m_archivo);
    const auto limite = static_cast<rlim_t>(static_cast<double>(anterior.size()) * GetParam().parte) -
                        static_cast<rlim_t>(GetParam().menos);
    ProcesoHijo hijo([&](int salida) {
        ProcesoHijo::LimitaTamanoDeArchivos(limite);
        ProcesoHijo::Escribe(salida, Graba(m_hoja, 2) ? "grabado" : "falso");
    });
    ASSERT_EQ(hijo.Espera(10s), 0);
    EXPECT_EQ(hijo.Salida(), "falso");
    EXPECT_EQ(LeeArchivoCompleto(m_archivo), anterior);
    EXPECT_EQ(GrabacionLeida(1, 1), 1);
    // The failed save leaves nothing behind in the results folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_carpeta.ruta()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(ArchivoDeExamen, ExamenSinEspacio,
                         testing::Values(CasoSinEspacio{"sinUnByte", 0.0, 0}, CasoSinEspacio{"mitad", 0.5, 0},
                                         CasoSinEspacio{"faltaUnByte", 1.0, 1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
