/*
 * Tests RelojExamen, the exam's once-per-second clock. Each Tic advances an hh:mm:ss text and a
 * caller-owned minute counter held by reference. Tic returns flags asking for a periodic save
 * (Grabar) or ending the exam (FinDeTiempo). PonReloj seeds the clock from minutes, while
 * PonGrabar, PonMinutosSinGrabar and PonLimite configure the flags before ticking.
 */
#include "core/exam/RelojExamen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace talvori;

namespace {

// Runs the clock for the given seconds, tick by tick, and returns the clock texts at which a
// periodic save was asked for.
std::vector<std::string> Grabaciones(RelojExamen& reloj, int segundos)
{
    std::vector<std::string> momentos;
    for (int s = 0; s < segundos; ++s) {
        if (reloj.Tic().Grabar) {
            momentos.push_back(reloj.Texto());
        }
    }
    return momentos;
}

// The external counter moves only when a full minute completes, on the 60th tic.
TEST(RelojExamen, CuentaSegundosMinutosYMinutosTranscurridos)
{
    int minutos = 0;
    RelojExamen reloj(minutos);
    EXPECT_EQ(reloj.Texto(), "00:00:00");
    for (int s = 0; s < 59; ++s) {
        reloj.Tic();
    }
    EXPECT_EQ(reloj.Texto(), "00:00:59");
    EXPECT_EQ(minutos, 0);
    reloj.Tic();
    EXPECT_EQ(reloj.Texto(), "00:01:00");
    EXPECT_EQ(minutos, 1);
}

// The text wraps to 00:00:00 after 23:59:59, but the minute counter keeps counting.
TEST(RelojExamen, DespuesDe235959VuelveACero)
{
    int minutos = 0;
    RelojExamen reloj(minutos);
    reloj.PonReloj(23 * 60 + 59);
    for (int s = 0; s < 59; ++s) {
        reloj.Tic();
    }
    EXPECT_EQ(reloj.Texto(), "23:59:59");
    reloj.Tic();
    EXPECT_EQ(reloj.Texto(), "00:00:00");
    EXPECT_EQ(minutos, 1);
}

// Seeding with 125 minutes shows 02:05:00.
TEST(RelojExamen, ElRelojDeUnExamenReanudadoPartedeSusMinutos)
{
    int minutos = 125;
    RelojExamen reloj(minutos);
    reloj.PonReloj(minutos);
    EXPECT_EQ(reloj.Texto(), "02:05:00");
    EXPECT_EQ(reloj.Horas(), 2);
    EXPECT_EQ(reloj.Minutos(), 5);
}

// With a 5-minute period, saves come every five counted minutes. The minute that completes the
// hour is skipped, so after 00:55 the next save is at 01:01, then 01:06, while the counter still
// reaches 70.
TEST(RelojExamen, ElMinutoQueCompletaLaHoraNoCuentaParaGrabar)
{
    int minutos = 0;
    RelojExamen reloj(minutos);
    reloj.PonGrabar(5);
    const std::vector<std::string> momentos = Grabaciones(reloj, 70 * 60);
    const std::vector<std::string> esperados = {"00:05:00", "00:10:00", "00:15:00", "00:20:00", "00:25:00",
                                                "00:30:00", "00:35:00", "00:40:00", "00:45:00", "00:50:00",
                                                "00:55:00", "01:01:00", "01:06:00"};
    EXPECT_EQ(momentos, esperados);
    EXPECT_EQ(minutos, 70);
}

// Three minutes already unsaved bring the first save forward to minute 5 − 3 = 2, after which
// saves come every 5 minutes.
TEST(RelojExamen, LosMinutosSinGrabarPrevistosAdelantanLaPrimeraGrabacion)
{
    int minutos = 0;
    RelojExamen reloj(minutos);
    reloj.PonGrabar(5);
    reloj.PonMinutosSinGrabar(3);
    const std::vector<std::string> esperados = {"00:02:00", "00:07:00"};
    EXPECT_EQ(Grabaciones(reloj, 8 * 60), esperados);
}

class RelojSinGrabacion : public testing::TestWithParam<int>
{};

TEST_P(RelojSinGrabacion, NuncaPideGrabar)
{
    int minutos = 0;
    RelojExamen reloj(minutos);
    reloj.PonGrabar(GetParam());
    EXPECT_TRUE(Grabaciones(reloj, 3 * 3600).empty());
    EXPECT_EQ(minutos, 180);
}

// A period of 0 or -1 disables saving, yet the counter still reaches 180 after three hours.
INSTANTIATE_TEST_SUITE_P(GrabarCeroONegativo, RelojSinGrabacion, testing::Values(0, -1));

// A 2-minute limit ends on the 120th tic. The loop counts only the tics before the ending one,
// hence the +1.
TEST(RelojExamen, ElLimiteTerminaElExamenAlCompletarseSusMinutos)
{
    int minutos = 0;
    RelojExamen reloj(minutos);
    reloj.PonLimite(2, true);
    int tics = 0;
    while (!reloj.Tic().FinDeTiempo && tics < 1000) {
        ++tics;
    }
    EXPECT_EQ(tics + 1, 120);
    EXPECT_EQ(reloj.Texto(), "00:02:00");
}

// A resumed exam already past its limit (200 > 180 minutes) ends on the very first tic.
TEST(RelojExamen, UnExamenReanudadoPasadoElLimiteTerminaAlPrimerTic)
{
    int minutos = 200;
    RelojExamen reloj(minutos);
    reloj.PonReloj(minutos);
    reloj.PonLimite(180, true);
    EXPECT_TRUE(reloj.Tic().FinDeTiempo);
}

// With the limit flag off, the time never runs out even though 500 minutes exceeds 180.
TEST(RelojExamen, SinLimiteNuncaTermina)
{
    int minutos = 500;
    RelojExamen reloj(minutos);
    reloj.PonLimite(180, false);
    for (int s = 0; s < 120; ++s) {
        EXPECT_FALSE(reloj.Tic().FinDeTiempo);
    }
}

// Pads to two digits but never truncates, so 125 stays three digits.
TEST(RelojExamen, DosDigitos)
{
    EXPECT_EQ(RelojExamen::DosDigitos(0), "00");
    EXPECT_EQ(RelojExamen::DosDigitos(7), "07");
    EXPECT_EQ(RelojExamen::DosDigitos(42), "42");
    EXPECT_EQ(RelojExamen::DosDigitos(125), "125");
}

} // namespace
