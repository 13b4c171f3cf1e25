#include "apoyo/CarpetaTemporal.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/RevisionRespuestas.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// A sheet of four positions read from its exam file, so that each position shows the bank's
// options in an order of its own: position p shows bank option (k + p - 1) mod 5 as option k.
TPermuta HojaRotada(const std::array<int, 4>& respuestas)
{
    pruebas::CarpetaTemporal carpeta;
    Lineas lineas = {"Ver 1.0 Permutaciones", "4", "false", "true"};
    for (int p = 1; p <= 4; ++p) {
        lineas.push_back(std::to_string(p));
        lineas.push_back(std::to_string(p));
        for (int k = 1; k <= 5; ++k) {
            lineas.push_back(std::to_string((k + p - 2) % 5 + 1));
        }
        lineas.push_back(std::to_string(respuestas[static_cast<std::size_t>(p - 1)]));
        lineas.emplace_back("1");
    }
    lineas.insert(lineas.end(), {"42", "1", "0", "42,ANA"});
    pruebas::GrabaTabla(carpeta / "42.dat", lineas);
    TPermuta hoja = pruebas::HojaEnOrden(1);
    hoja.setClave(pruebas::ClavePrueba);
    EXPECT_TRUE(hoja.LeeExamen(carpeta / "42.dat"));
    return hoja;
}

TEST(RevisionRespuestas, ClasificaComoLaCalificacion)
{
    // Position 1 shows the bank in order; position 2 shows bank option 2 as a, so the right
    // answer is e; position 3 shows the right answer as d; position 4 as c.
    const TPermuta hoja = HojaRotada({1, 5, 2, 0});
    EXPECT_EQ(OpcionCorrectaMostrada(hoja, 1), 1);
    EXPECT_EQ(OpcionCorrectaMostrada(hoja, 2), 5);
    EXPECT_EQ(OpcionCorrectaMostrada(hoja, 3), 4);
    EXPECT_EQ(OpcionCorrectaMostrada(hoja, 4), 3);
    EXPECT_EQ(ClasificaHoja(hoja),
              (std::vector<ClaseRevision>{ClaseRevision::Correcta, ClaseRevision::Correcta,
                                          ClaseRevision::Incorrecta, ClaseRevision::Omitida}));
    EXPECT_EQ(SinContestar(hoja), 1);
}

TEST(RevisionRespuestas, CadaRespuestaDeUnaHojaEnOrden)
{
    struct Caso
    {
        int respuesta;
        ClaseRevision clase;
    };
    const Caso casos[] = {
        {0, ClaseRevision::Omitida},    {1, ClaseRevision::Correcta},   {2, ClaseRevision::Incorrecta},
        {3, ClaseRevision::Incorrecta}, {4, ClaseRevision::Incorrecta}, {5, ClaseRevision::NoSe},
    };
    for (const Caso& caso : casos) {
        TPermuta hoja = pruebas::HojaEnOrden(1);
        hoja.AsignaRespuesta(1, caso.respuesta);
        EXPECT_EQ(ClasificaRespuesta(hoja, 1), caso.clase) << caso.respuesta;
    }
}

TEST(RevisionRespuestas, FueraDeLaHojaEsOmitidaYSinOpcionCorrecta)
{
    const TPermuta hoja = pruebas::HojaEnOrden(3);
    for (const int p : {0, 4, -1}) {
        EXPECT_EQ(ClasificaRespuesta(hoja, p), ClaseRevision::Omitida);
        EXPECT_EQ(OpcionCorrectaMostrada(hoja, p), 0);
    }
    EXPECT_EQ(SinContestar(hoja), 3);
    EXPECT_TRUE(ClasificaHoja(TPermuta()).empty());
}

} // namespace
