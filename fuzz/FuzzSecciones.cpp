// The section table vardeks7.exf, scored with fixed exam types that list its first rows.
#include "FuzzTablasCalificacion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const auto tipos = GrabaCifrado("vardeks3.exf", "1,20,8,1,2,3,4\n2,0.5,0.25,4,3,2,1,5\n3,0,1");
    CalificaConTablas(tipos, GrabaCifrado("vardeks7.exf", ComoTexto(datos, tamano)));
    return 0;
}
