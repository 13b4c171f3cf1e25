// The exam-type table vardeks3.exf, scored against a fixed section table.
#include "FuzzTablasCalificacion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const auto secciones = GrabaCifrado("vardeks7.exf", "s,10,A\nh,0,T\ns,20,B\ns,-3,C");
    CalificaConTablas(GrabaCifrado("vardeks3.exf", ComoTexto(datos, tamano)), secciones);
    return 0;
}
