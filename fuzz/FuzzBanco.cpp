// A bank file: items read for two versions, with the stored texts fetched back.
#include "ArchivoCifradoDeFuzz.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/TReactivo.h"

namespace {

// The file may hold more items than the bank has room for: those past it raise once their version
// is taken. A small bank keeps the fixed work of each input small.
constexpr int ReactivosDelBanco = 12;
constexpr int ReactivosDelArchivo = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const auto archivo = GrabaCifrado("banco.exf", ComoTexto(datos, tamano));
    static const talvori::Lineas versiones = [] {
        talvori::Lineas lista;
        for (int n = 0; n < ReactivosDelArchivo; ++n) {
            lista.emplace_back(n % 3 == 0 ? "2" : "1");
        }
        return lista;
    }();
    for (const int opciones : {5, 3}) {
        talvori::TReactivo banco;
        banco.setPathDeDatos(Carpeta().ruta());
        banco.setClave(ClaveFuzz);
        banco.setCantOpciones(opciones);
        banco.PreparaReactivos(ReactivosDelBanco);
        for (const char* version : {"1", "2"}) {
            try {
                banco.CargaArchivo(archivo.filename().string(), versiones, version, 1, 1,
                                   ReactivosDelArchivo);
            } catch (const talvori::ErrorTalvori&) {
            }
        }
        talvori::Lineas lista;
        for (int n = 0; n <= ReactivosDelBanco + 1; ++n) {
            banco.Pregunta(n, lista);
            banco.Opcion(n, 1 + n % 6, lista);
            banco.ArchTexto(n);
            banco.ArchMedio(n);
        }
    }
    return 0;
}
