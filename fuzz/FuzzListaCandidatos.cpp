// A candidate list as an office writes it, read and checked against fixed carrera lists.
#include "core/datafiles/TLista.h"
#include "core/startup/CargaCandidatos.h"
#include "core/startup/ListaCandidatos.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    const talvori::ListaCandidatos lista = talvori::LeeListaCandidatos(bytes);
    const talvori::TLista vacia;
    talvori::ReglasDeLista reglas;
    reglas.tituloFicha = "Ficha";
    reglas.tituloNombre = "Nombre";
    reglas.tituloCarrera = "Carrera";
    reglas.lista1 = &vacia;
    reglas.lista2 = &vacia;
    talvori::CargaCandidatos(lista, reglas, {"1", "2"}, "01/01/2026");
    return 0;
}
