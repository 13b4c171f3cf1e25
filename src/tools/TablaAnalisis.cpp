#include "tools/TablaAnalisis.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"

#include <ostream>

namespace talvori {

const char* const TitulosTablaAnalisis = "tipo,reactivo,seccion,presentados,aciertos,errores,no_se,omitidas,"
                                         "facilidad,discriminacion,opcion1,opcion2,opcion3,opcion4,opcion5,"
                                         "revisar";

std::string CampoCsv(const std::string& texto)
{
    if (texto.find_first_of(",\"\r\n") == std::string::npos) {
        return texto;
    }
    std::string campo = "\"";
    for (const char c : texto) {
        campo += c;
        if (c == '"') {
            campo += '"';
        }
    }
    return campo + '"';
}

std::string Cifra(const std::optional<double>& valor, int decimales)
{
    if (!valor) {
        return {};
    }
    std::string texto = RealFijo(*valor, decimales);
    // A tiny negative value rounds to zero: it is written without its sign.
    if (texto.starts_with('-') && texto.find_first_not_of("-0.") == std::string::npos) {
        texto.erase(0, 1);
    }
    return texto;
}

void EscribeTablaAnalisis(std::ostream& salida, const std::vector<ResumenTipo>& tipos, bool utf8)
{
    salida << TitulosTablaAnalisis << "\r\n";
    for (const ResumenTipo& tipo : tipos) {
        for (const EstadisticaReactivo& r : tipo.Reactivos) {
            salida << tipo.Tipo << ',' << r.Reactivo << ','
                   << CampoCsv(utf8 ? Cp1252AUtf8(r.Seccion) : r.Seccion) << ',' << r.Presentados << ','
                   << r.Aciertos << ',' << r.Errores << ',' << r.NoSe << ',' << r.Omitidas << ','
                   << Cifra(r.Facilidad, 3) << ',' << Cifra(r.Discriminacion, 3);
            for (const long long veces : r.Opcion) {
                salida << ',' << veces;
            }
            salida << ',' << (r.Revisar() ? "si" : "no") << "\r\n";
        }
    }
}

std::string LineaResumenTipo(const ResumenTipo& tipo)
{
    const auto cifra = [](const std::optional<double>& valor) {
        return valor ? Cifra(valor, 3) : std::string("sin dato");
    };
    return "tipo " + std::to_string(tipo.Tipo) + ": " + std::to_string(tipo.Candidatos) +
           " candidatos; puntaje: media " + Cifra(tipo.MediaPuntaje, 3) + ", desviación " +
           Cifra(tipo.DesvPuntaje, 3) + "; puntuación: media " + Cifra(tipo.MediaPuntuacion, 3) +
           ", desviación " + Cifra(tipo.DesvPuntuacion, 3) + "; KR-20: " + cifra(tipo.KR20) +
           "; error estándar de medida: " + cifra(tipo.ErrorMedida);
}

} // namespace talvori
