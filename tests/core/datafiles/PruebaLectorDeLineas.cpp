#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/LectorDeLineas.h"

#include <gtest/gtest.h>
#include <random>

using namespace talvori;

namespace {

bool DigitosCortos(std::string_view linea)
{
    return !linea.empty() && linea.size() <= 3 &&
           linea.find_first_not_of("0123456789") == std::string_view::npos;
}

// Every line the reader hands out, in order, taking each short number as one where it can: what
// is taken must be a line of one to three digits, and that number. (A line of digits with a stray
// CR inside is left to the general path.)
Lineas LeeTodas(std::string_view plano)
{
    LectorDeLineas lector(plano);
    Lineas lineas;
    while (lector.Quedan()) {
        int valor = -1;
        if (lector.SiguienteCorto(valor)) {
            lineas.emplace_back(lector.Ultima());
            EXPECT_TRUE(DigitosCortos(lineas.back())) << lineas.back();
            EXPECT_EQ(valor, std::stoi(lineas.back()));
        } else {
            lineas.emplace_back(lector.Siguiente());
        }
        EXPECT_EQ(lector.Ultima(), lineas.back());
    }
    int valor = -1;
    EXPECT_FALSE(lector.SiguienteCorto(valor)) << "no line is left";
    EXPECT_EQ(lector.Leidas(), lector.Cantidad());
    return lineas;
}

// The reader splits a text exactly as the line list of a scrambled file does: the same lines, the
// same count before any is read.
TEST(LectorDeLineas, DaLasMismasLineasQueLaListaDelArchivo)
{
    for (const char* plano : {"uno\r\ndos\r\n", "a\rb\nc", "\n\n", "", "x\n\r", "a\r\r\nb\r", "\r\n\r", "\r",
                              "sola", "a\r\rb\r\n", "\r\r\n\r\n", "12\r\n345\r\n7", "1\r2\r\n", "12\r",
                              "007\n1234\n5\r\r\n", "9\r\n", "42"}) {
        EXPECT_EQ(LeeTodas(plano), SeparaLineasDesencriptadas(plano)) << testing::PrintToString(plano);
        EXPECT_EQ(LectorDeLineas(plano).Cantidad(), SeparaLineasDesencriptadas(plano).size());
    }
    // Texts of every length around the eight bytes counted at a time, with bytes that are LF but
    // for one bit.
    std::mt19937 azar(7);
    const std::string bytes("ab\r\n\x8a\xff\x0b\x00"
                            "0123456789",
                            18);
    for (int vuelta = 0; vuelta < 4000; ++vuelta) {
        std::string plano(azar() % 40, ' ');
        for (char& c : plano) {
            c = bytes[azar() % bytes.size()];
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
