/*
 * Checks TLista, which loads a scrambled list of code,name lines into parallel lists of codes and
 * names plus the raw lines. A line with no comma gives an empty code and the whole line as its
 * name, and fields after the second are dropped. Lookups by index start at 0, and an index out of
 * range throws ErrorTalvori.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/TLista.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

class TListaPrueba : public testing::Test
{
protected:
    TListaPrueba()
    {
        m_lista.setClave(55);
        GrabaEncriptado(m_carpeta / "carreras.exf", 55,
                        {"07,MEDICINA,1,extra", "08,DERECHO", "sin comas",
                         "md,Odontolog\xED"
                         "a,2"});
        // Loading in the constructor means every test starts from the same four-entry list.
        m_lista.Carga(m_carpeta / "carreras.exf");
    }

    pruebas::CarpetaTemporal m_carpeta;
    TLista m_lista;
};

TEST_F(TListaPrueba, CargaCodigosYNombres)
{
    EXPECT_EQ(m_lista.Codigos(), (Lineas{"07", "08", "", "md"}));
    EXPECT_EQ(m_lista.Nombres(), (Lineas{"MEDICINA", "DERECHO", "sin comas",
                                         "Odontolog\xED"
                                         "a"}));
    EXPECT_EQ(m_lista.NombreDe(1), "DERECHO");
    EXPECT_THROW(m_lista.CodigoDe(4), ErrorTalvori);
    EXPECT_THROW(m_lista.NombreDe(-1), ErrorTalvori);
}

TEST_F(TListaPrueba, DejaSoloConservaElCodigoComoSeDio)
{
    // DejaSolo matches the code in any case and keeps only that entry. Both the code list and the
    // raw line then carry the code in the case it was given, MD.
    ASSERT_TRUE(m_lista.DejaSolo("MD"));
    EXPECT_EQ(m_lista.Codigos(), Lineas{"MD"});
    EXPECT_EQ(m_lista.Nombres(), Lineas{"Odontolog\xED"
                                        "a"});
    EXPECT_EQ(m_lista.LineasLeidas(), Lineas{"MD,Odontolog\xED"
                                             "a"});
}

TEST_F(TListaPrueba, DejaSoloSinCodigoConocidoNoCambiaNada)
{
    EXPECT_FALSE(m_lista.DejaSolo(""));
    EXPECT_FALSE(m_lista.DejaSolo("99"));
    EXPECT_EQ(m_lista.Cantidad(), 4);
}

TEST_F(TListaPrueba, CargaFallidaVaciaLasTresListas)
{
    // A failed load throws, and all three lists are left empty rather than keeping the fixture's
    // four entries.
    EXPECT_THROW(m_lista.Carga(m_carpeta / "no.exf"), ErrorTalvori);
    EXPECT_EQ(m_lista.Cantidad(), 0);
    EXPECT_TRUE(m_lista.LineasLeidas().empty());
    EXPECT_TRUE(m_lista.Codigos().empty());
    EXPECT_TRUE(m_lista.Nombres().empty());
}

TEST(TLista, ArchivoFaltanteLanza)
{
    const pruebas::CarpetaTemporal carpeta;
    TLista lista;
    EXPECT_THROW(lista.Carga(carpeta / "no.exf"), ErrorTalvori);
}

} // namespace
