// A bank file: items read for two versions, with the stored texts fetched back.
#include "ArchivoCifradoDeFuzz.h"
#include "datafiles/ErrorTalvori.h"
#include "examcontent/TReactivo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const auto archivo = Carpeta().Graba("banco.exf", ComoTexto(datos, tamano));
    talvori::Lineas versiones;
    for (int n = 0; n < 40; ++n) {
        versiones.emplace_back(n % 3 == 0 ? "2" : "1");
    }
    for (const int opciones : {5, 3}) {
        talvori::TReactivo banco;
        banco.setPathDeDatos(Carpeta().ruta());
        banco.setClave(ClaveFuzz);
        banco.setCantOpciones(opciones);
        banco.PreparaReactivos(40);
        for (const char* version : {"1", "2"}) {
            try {
                banco.CargaArchivo(archivo.filename().string(), versiones, version, 1, 1, 40);
            } catch (const talvori::ErrorTalvori&) {
            }
        }
        talvori::Lineas lista;
        for (int n = 0; n <= 41; ++n) {
            banco.Pregunta(n, lista);
            banco.Opcion(n, 1 + n % 6, lista);
            banco.ArchTexto(n);
            banco.ArchMedio(n);
        }
    }
    return 0;
}
