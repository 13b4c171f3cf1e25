#include "tools/EnParaleloEnOrden.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace talvori;

namespace {

struct Reparto
{
    unsigned hilos;
    std::size_t ventana;
    std::size_t bloque;
    std::size_t cantidad;
};

class EnParaleloEnOrdenPrueba : public testing::TestWithParam<Reparto>
{};

// Whatever the threads, the window and the blocks, consume sees every result once, in order, and
// the workers never run further ahead than the window, or a block per worker if that is more.
TEST_P(EnParaleloEnOrdenPrueba, EntregaEnOrdenSinPasarLaVentana)
{
    const Reparto reparto = GetParam();
    const std::size_t porHilos = reparto.hilos * reparto.bloque;
    const std::size_t adelantoPermitido = std::max(reparto.ventana, porHilos) + porHilos;
    std::atomic<std::size_t> producidos = 0;
    std::atomic<std::size_t> mayorAdelanto = 0;
    std::atomic<std::size_t> consumidos = 0;
    std::vector<std::size_t> vistos;
    EnParaleloEnOrden<std::string>(
        reparto.cantidad,
        [&](std::size_t i) {
            const std::size_t adelanto = ++producidos - consumidos;
            std::size_t mayor = mayorAdelanto;
            while (adelanto > mayor && !mayorAdelanto.compare_exchange_weak(mayor, adelanto)) {
            }
            return std::to_string(i * i);
        },
        [&](std::size_t i, std::string& valor) {
            EXPECT_EQ(valor, std::to_string(i * i));
            vistos.push_back(i);
            ++consumidos;
        },
        reparto.hilos, reparto.ventana, reparto.bloque);
    ASSERT_EQ(vistos.size(), reparto.cantidad);
    for (std::size_t i = 0; i < vistos.size(); ++i) {
        EXPECT_EQ(vistos[i], i);
    }
    EXPECT_LE(mayorAdelanto.load(), adelantoPermitido);
}

INSTANTIATE_TEST_SUITE_P(Repartos, EnParaleloEnOrdenPrueba,
                         testing::Values(Reparto{1, 1, 1, 50}, Reparto{2, 3, 1, 500}, Reparto{4, 8, 2, 1000},
                                         Reparto{2, 64, 16, 1001}, Reparto{3, 64, 16, 7},
                                         Reparto{2, 64, 16, 0}));

// A failure of one item, in the middle of a block, reaches the caller after every item before it
// was consumed, and none after it is.
TEST(EnParaleloEnOrden, FallaDeUnoLlegaEnSuTurno)
{
    std::vector<std::size_t> vistos;
    EXPECT_THROW(EnParaleloEnOrden<int>(
                     200,
                     [](std::size_t i) {
                         if (i == 57) {
                             throw std::runtime_error("ilegible");
                         }
                         return static_cast<int>(i);
                     },
                     [&](std::size_t i, int&) { vistos.push_back(i); }, 2, 4),
                 std::runtime_error);
    ASSERT_EQ(vistos.size(), 57U);
    EXPECT_EQ(vistos.back(), 56U);
}

// consume may give up: the workers stop and the call leaves with its exception.
TEST(EnParaleloEnOrden, ConsumoQueFallaDetieneALosTrabajadores)
{
    std::atomic<std::size_t> producidos = 0;
    EXPECT_THROW(EnParaleloEnOrden<int>(
                     100000, [&](std::size_t) { return static_cast<int>(++producidos); },
                     [](std::size_t i, int&) {
                         if (i == 10) {
                             throw std::logic_error("basta");
                         }
                     },
                     2, 8),
                 std::logic_error);
    EXPECT_LT(producidos.load(), 100U);
}

} // namespace
