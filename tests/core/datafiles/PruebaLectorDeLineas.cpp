#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/LectorDeLineas.h"

#include <gtest/gtest.h>
#include <random>

using namespace talvori;

namespace {

// Every line the reader hands out, in order.
Lineas LeeTodas(std::string_view plano)
{
    LectorDeLineas lector(plano);
    Lineas lineas;
    while (lector.Quedan()) {
        lineas.emplace_back(lector.Siguiente());
        EXPECT_EQ(lector.Ultima(), lineas.back());
    }
    EXPECT_EQ(lector.Leidas(), lector.Cantidad());
    return lineas;
}

// The reader splits a text exactly as the line list of a scrambled file does: the same lines, the
// same count before any is read.
TEST(LectorDeLineas, DaLasMismasLineasQueLaListaDelArchivo)
{
    for (const char* plano : {"uno\r\ndos\r\n", "a\rb\nc", "\n\n", "", "x\n\r", "a\r\r\nb\r", "\r\n\r", "\r",
                              "sola", "a\r\rb\r\n", "\r\r\n\r\n"}) {
        EXPECT_EQ(LeeTodas(plano), SeparaLineasDesencriptadas(plano)) << testing::PrintToString(plano);
        EXPECT_EQ(LectorDeLineas(plano).Cantidad(), SeparaLineasDesencriptadas(plano).size());
    }
    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        std::string plano(azar() % 12, ' ');
        for (char& c : plano) {
            c = "ab\r\n"[azar() % 4];
        }
        EXPECT_EQ(LeeTodas(plano), SeparaLineasDesencriptadas(plano)) << testing::PrintToString(plano);
    }
}

// A line with a stray CR is handed out without it, and the next line is read from the text again.
TEST(LectorDeLineas, LineaConRetornoSueltoNoAlteraLaSiguiente)
{
    const std::string plano = "1\r2\r\n345\r\n";
    LectorDeLineas lector(plano);
    EXPECT_EQ(lector.Siguiente(), "12");
    EXPECT_EQ(lector.Siguiente(), "345");
    EXPECT_FALSE(lector.Quedan());
    EXPECT_EQ(plano, "1\r2\r\n345\r\n");
}

} // namespace
