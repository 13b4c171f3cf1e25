/*
 * Names a candidate's exam file and judges a finished save from its per-file write results.
 */
#include "core/exam/GrabaRespuestas.h"

#include "core/datafiles/ResuelveArchivo.h"

namespace talvori {

std::filesystem::path ArchivoDeExamen(const std::filesystem::path& carpeta, const std::string& ficha)
{
    // A ficha holding a slash or backslash is refused even when NombreDeDatosSeguro accepts it.
    if (!NombreDeDatosSeguro(ficha) || ficha.find_first_of("/\\") != std::string::npos) {
        return {};
    }
    return carpeta / TextoARuta(ficha + ".dat");
}

ResultadoGrabacion ResultadoDe(const GrabacionArmada& grabacion, const std::vector<bool>& grabados)
{
    const auto grabado = [&](int indice) {
        return indice >= 0 && static_cast<std::size_t>(indice) < grabados.size() &&
               grabados[static_cast<std::size_t>(indice)];
    };
    ResultadoGrabacion resultado;
    resultado.Principal = grabado(grabacion.Principal);
    // A Respaldo of -1 reports no backup failure; an index with no result entry counts as not
    // written.
    resultado.RespaldoFallido = grabacion.Respaldo >= 0 && !grabado(grabacion.Respaldo);
    return resultado;
}

} // namespace talvori
