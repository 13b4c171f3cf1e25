// The candidate file and the atomic writer under the faults a candidate's machine meets: the
// program killed in the middle of a save, and a disk with no room left. No record may be lost.
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ProcesoHijo.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TFichas.h"

#include <gtest/gtest.h>
#include <random>

using namespace talvori;
using namespace talvori::pruebas;
using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t ClaveFichas = 4321;

// Record number i as registration writes it.
std::string Registro(int i)
{
    return std::to_string(100000 + i) + ",NOMBRE " + std::to_string(i) + ",07,15/12/2026,0";
}

std::string MensajeSinEspacio(const std::filesystem::path& archivo)
{
    return "No se puede grabar el archivo " + Cp1252AUtf8(RutaATexto(archivo)) +
           ": no hay espacio suficiente en el disco.";
}

std::size_t CuentaArchivos(const std::filesystem::path& carpeta)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(carpeta), {}));
}

struct CasoFichas
{
    const char* nombre;
    bool encriptado;
};

class FichasBajoFallas : public testing::TestWithParam<CasoFichas>
{
protected:
    TFichas Fichas() const
    {
        TFichas fichas;
        fichas.setClave(ClaveFichas);
        fichas.setEncriptado(GetParam().encriptado);
        return fichas;
    }

    Lineas LineasDelArchivo() const
    {
        if (!GetParam().encriptado) {
            return LeeLineasPlanas(m_archivo);
        }
        Lineas lineas;
        LeeEncriptado(m_archivo, ClaveFichas, lineas);
        return lineas;
    }

    // Registration writes records 1 to `hasta` in order, starting from an empty file.
    void Registra(int hasta)
    {
        GrabaArchivoAtomico(m_archivo, "");
        TFichas fichas = Fichas();
        for (int i = 1; i <= hasta; ++i) {
            ASSERT_TRUE(fichas.Agrega(Registro(i), m_archivo));
        }
    }

    // Checks that the file holds records 1 to n, whole and in order, for an n from `desde` to
    // `hasta`. Returns n, or -1 after reporting what is wrong.
    int RegistrosLeidos(int desde, int hasta) const
    {
        const Lineas lineas = LineasDelArchivo();
        const int n = static_cast<int>(lineas.size());
        EXPECT_GE(n, desde) << "se perdieron registros";
        EXPECT_LE(n, hasta);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(lineas[static_cast<std::size_t>(i - 1)], Registro(i));
        }
        TFichas fichas = Fichas();
        EXPECT_EQ(n > 0, fichas.Busca(std::to_string(100000 + n), m_archivo));
        return testing::Test::HasFailure() ? -1 : n;
    }

    CarpetaTemporal m_carpeta;
    std::filesystem::path m_archivo = m_carpeta / "vardeks2.exf";
    CapturaMensajes m_mensajes;
};

// A child registers candidate after candidate, marking each record added, and is killed
// seventy-five times for each kind of candidate file at a random moment after 0, 1 or 2 records.
// A record reported added is never lost, and no record is ever cut.
TEST_P(FichasBajoFallas, Agrega_MatarElProcesoNoPierdeNiCortaRegistros)
{
    constexpr int Rondas = 75;
    constexpr int AltasPorRonda = 30;
    Registra(1);
    const unsigned semilla = std::random_device{}();
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> hechas(0, 2);
    std::uniform_int_distribution<int> espera(0, 3000);
    int ultimo = 1;
    int rondasConAltas = 0;
    for (int ronda = 0; ronda < Rondas; ++ronda) {
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        ProcesoHijo hijo([&](int salida) {
            TFichas fichas = Fichas();
            ProcesoHijo::Senala(salida);
            for (int i = ultimo + 1; i <= ultimo + AltasPorRonda; ++i) {
                if (fichas.Agrega(Registro(i), m_archivo)) {
                    ProcesoHijo::Senala(salida);
                }
            }
        });
        const int altasHechas = hechas(azar);
        ASSERT_TRUE(hijo.EsperaSalida(1 + static_cast<std::size_t>(altasHechas), 10s));
        std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
        hijo.Mata();
        const int n = RegistrosLeidos(ultimo + altasHechas, ultimo + AltasPorRonda);
        ASSERT_GE(n, 0);
        rondasConAltas += n > ultimo ? 1 : 0;
        ultimo = n;
    }
    RecordProperty("rondas_con_altas", rondasConAltas);
}

TEST_P(FichasBajoFallas, Agrega_SinEspacioAvisaYConservaElArchivo)
{
    Registra(3);
    const std::string anterior = LeeArchivoCompleto(m_archivo);
    ProcesoHijo hijo([&](int salida) {
        CapturaMensajes mensajes;
        ProcesoHijo::LimitaTamanoDeArchivos(anterior.size());
        TFichas fichas = Fichas();
        const bool agregado = fichas.Agrega(Registro(4), m_archivo);
        ProcesoHijo::Escribe(salida,
                             std::string(agregado ? "agregado" : "falso") + "\n" + fichas.Registro() + "\n");
        for (const auto& mensaje : mensajes.mensajes()) {
            ProcesoHijo::Escribe(salida, std::to_string(static_cast<int>(mensaje.tipo)) + " " +
                                             Cp1252AUtf8(mensaje.texto) + "\n");
        }
    });
    ASSERT_EQ(hijo.Espera(10s), 0);
    // The error box holds the reason, and the record stays loaded as the new one.
    EXPECT_EQ(hijo.Salida(), "falso\n" + Registro(4) + "\n" +
                                 std::to_string(static_cast<int>(TipoMensaje::Error)) + " " +
                                 MensajeSinEspacio(m_archivo) + "\n");
    EXPECT_EQ(LeeArchivoCompleto(m_archivo), anterior);
    EXPECT_EQ(RegistrosLeidos(3, 3), 3);
    EXPECT_EQ(CuentaArchivos(m_carpeta.ruta()), 1u);
}

INSTANTIATE_TEST_SUITE_P(ArchivoDeFichas, FichasBajoFallas,
                         testing::Values(CasoFichas{"encriptado", true}, CasoFichas{"plano", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Every whole-file save of the program goes through this writer: on a full disk it raises with the
// reason and leaves the old file as it was, with no temporary file beside it.
TEST(ArchivoAtomicoSinEspacio, FallaConMotivoYConservaElAnterior)
{
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta / "A123.rra";
    GrabaArchivoAtomico(archivo, "contenido anterior");
    for (const rlim_t limite : {rlim_t{0}, rlim_t{4096}, rlim_t{8191}}) {
        SCOPED_TRACE("límite " + std::to_string(limite));
        ProcesoHijo hijo([&](int salida) {
            ProcesoHijo::LimitaTamanoDeArchivos(limite);
            try {
                GrabaArchivoAtomico(archivo, std::string(8192, 'x'));
                ProcesoHijo::Escribe(salida, "grabado");
            } catch (const ErrorTalvori& e) {
                ProcesoHijo::Escribe(salida, Cp1252AUtf8(e.what()));
            }
        });
        ASSERT_EQ(hijo.Espera(10s), 0);
        EXPECT_EQ(hijo.Salida(), MensajeSinEspacio(archivo));
        EXPECT_EQ(LeeArchivoCompleto(archivo), "contenido anterior");
        EXPECT_EQ(CuentaArchivos(carpeta.ruta()), 1u);
    }
}

} // namespace
