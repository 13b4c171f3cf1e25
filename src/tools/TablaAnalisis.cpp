/*
 * Writes the item analysis of each exam type as three CSV tables (items, options, and a summary
 * per type and section) plus a one-line summary per type. Each table starts with its title
 * constant and ends every row in CR LF. Text fields that need it go through CampoCsv, and figures
 * go through Cifra, which leaves absent values empty. Item and option rows follow PorFila's order,
 * with each item's all-versions row before its per-version rows. Windows-1252 names are converted
 * to UTF-8 only with utf8, while the generated reason and mark words start in UTF-8.
 */
#include "tools/TablaAnalisis.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"
#include "tools/InformeAnalisis.h"

#include <cmath>
#include <ostream>

namespace talvori {

// The item table has 24 columns. Its five option columns line up with the count loop in
// EscribeFila only while each item's Opcion holds five counts, so a change here must be mirrored
// there.
const char* const TitulosTablaAnalisis =
    "tipo,reactivo,version,seccion,presentados,aciertos,errores,no_se,omitidas,facilidad,discriminacion,"
    "indice_d,kr20_sin_reactivo,opcion1,opcion2,opcion3,opcion4,opcion5,rasch_dificultad,rasch_ee,infit,"
    "outfit,revisar,motivos";

const char* const TitulosTablaOpciones = "tipo,reactivo,version,opcion,clave,veces,proporcion,superior_27,"
                                         "inferior_27,media_aciertos,correlacion_resto,marcas";

const char* const TitulosResumenAnalisis =
    "tipo,nombre_tipo,seccion,candidatos,reactivos,kr20,error_medida,error_medida_escala,media_aciertos,"
    "desviacion_aciertos,minimo,cuartil1,mediana,cuartil3,maximo,frecuencias,pocos_candidatos";

// Only a comma, a double quote, CR or LF forces quoting, so a semicolon passes bare. Example: He
// said "hi" becomes "He said ""hi""", and a,b becomes "a,b".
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

// Keeps "-0.5" as it is but turns "-0.000" (from -0.0004 at three decimals) into "0.000", because
// after the dash only zeros and the point remain.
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

namespace {

std::string Version(const EstadisticaReactivo& r)
{
    return r.Version == 0 ? std::string() : std::to_string(r.Version);
}

// The section name is stored in Windows-1252 and is converted up when utf8 is set. The reasons
// come from MotivosEnPalabras in UTF-8 and are converted down when it is not.
void EscribeFila(std::ostream& salida, int tipo, const EstadisticaReactivo& r, bool utf8)
{
    const std::string motivos = MotivosEnPalabras(r);
    salida << tipo << ',' << r.Reactivo << ',' << Version(r) << ','
           << CampoCsv(utf8 ? Cp1252AUtf8(r.Seccion) : r.Seccion) << ',' << r.Presentados << ',' << r.Aciertos
           << ',' << r.Errores << ',' << r.NoSe << ',' << r.Omitidas << ',' << Cifra(r.Facilidad, 3) << ','
           << Cifra(r.Discriminacion, 3) << ',' << Cifra(r.IndiceD, 3) << ',' << Cifra(r.KR20SinReactivo, 3);
    for (const long long veces : r.Opcion) {
        salida << ',' << veces;
    }
    salida << ',' << Cifra(r.RaschDificultad, 3) << ',' << Cifra(r.RaschError, 3) << ',' << Cifra(r.Infit, 2)
           << ',' << Cifra(r.Outfit, 2) << ',' << (r.Revisar() ? "si" : "no") << ','
           << CampoCsv(utf8 ? motivos : Utf8ACp1252(motivos)) << "\r\n";
}

// Index r is a number of right answers. The counts are joined by spaces, so {4, 0, 7} becomes "4 0
// 7" and the field never needs CSV quoting.
std::string Frecuencias(const DistribucionAciertos& d)
{
    std::string texto;
    for (std::size_t r = 0; r < d.Frecuencias.size(); ++r) {
        texto += (r == 0 ? "" : " ") + std::to_string(d.Frecuencias[r]);
    }
    return texto;
}

void EscribeResumen(std::ostream& salida, const ResumenTipo& tipo, const std::string& nombreTipo,
                    const std::string& seccion, long long reactivos, const std::optional<double>& kr20,
                    const std::optional<double>& error, const std::optional<double>& errorEscala,
                    const DistribucionAciertos& d)
{
    // Rebuilds the mean and the population deviation from the frequency table, summing in long
    // double. Example: candidates with 0 and 2 right answers give n 2, sum 2 and sum of squares 4,
    // so the mean is 1 and the deviation is sqrt(4/2 - 1) = 1. The max with 0 keeps rounding from
    // handing sqrt a negative variance.
    long double n = 0;
    long double suma = 0;
    long double suma2 = 0;
    for (std::size_t r = 0; r < d.Frecuencias.size(); ++r) {
        const auto f = static_cast<long double>(d.Frecuencias[r]);
        n += f;
        suma += f * static_cast<long double>(r);
        suma2 += f * static_cast<long double>(r * r);
    }
    // With no candidates, the mean and the deviation are written as 0.000 rather than left empty.
    const double media = n > 0 ? static_cast<double>(suma / n) : 0;
    const double desviacion =
        n > 0 ? std::sqrt(std::max(static_cast<double>(suma2 / n) - media * media, 0.0)) : 0;
    salida << tipo.Tipo << ',' << CampoCsv(nombreTipo) << ',' << CampoCsv(seccion) << ',' << tipo.Candidatos
           << ',' << reactivos << ',' << Cifra(kr20, 3) << ',' << Cifra(error, 3) << ','
           << Cifra(errorEscala, 1) << ',' << Cifra(media, 3) << ',' << Cifra(desviacion, 3) << ','
           << d.Minimo << ',' << Cifra(d.Cuartil1, 2) << ',' << Cifra(d.Mediana, 2) << ','
           << Cifra(d.Cuartil3, 2) << ',' << d.Maximo << ',' << Frecuencias(d) << ','
           << (tipo.PocosCandidatos ? "si" : "no") << "\r\n";
}

} // namespace

// Each flag adds its phrase, and the two are joined by "; " when both are set; no flag gives an
// empty field. Neither phrase holds a comma, so the options table writes this text without
// CampoCsv.
std::string MarcasOpcion(const EstadisticaOpcion& opcion)
{
    std::string texto;
    if ((opcion.Marcas & MarcaDistractorAtractivo) != 0) {
        texto = "atrae a los mejores";
    }
    if ((opcion.Marcas & MarcaPocoElegida) != 0) {
        texto += (texto.empty() ? "" : "; ") + std::string("elegida por menos del 5 %");
    }
    return texto;
}

void EscribeTablaAnalisis(std::ostream& salida, const std::vector<ResumenTipo>& tipos, bool utf8)
{
    salida << TitulosTablaAnalisis << "\r\n";
    for (const ResumenTipo& tipo : tipos) {
        PorFila(tipo, [&](const EstadisticaReactivo& r) { EscribeFila(salida, tipo.Tipo, r, utf8); });
    }
}

void EscribeTablaOpciones(std::ostream& salida, const std::vector<ResumenTipo>& tipos)
{
    salida << TitulosTablaOpciones << "\r\n";
    for (const ResumenTipo& tipo : tipos) {
        PorFila(tipo, [&](const EstadisticaReactivo& r) {
            // Index 0 holds the omitted answers and is labelled "omitida". Index 1 is the bank's
            // first option, the key, so only it gets "si" in the clave column.
            for (std::size_t c = 0; c < r.Opciones.size(); ++c) {
                const EstadisticaOpcion& o = r.Opciones[c];
                // This table takes no utf8 flag: its only text field is the marks, which always go
                // out in UTF-8.
                salida << tipo.Tipo << ',' << r.Reactivo << ',' << Version(r) << ','
                       << (c == 0 ? std::string("omitida") : std::to_string(c)) << ','
                       << (c == 1 ? "si" : "no") << ',' << o.Veces << ',' << Cifra(o.Proporcion, 3) << ','
                       << Cifra(o.Superior, 1) << ',' << Cifra(o.Inferior, 1) << ','
                       << Cifra(o.MediaAciertos, 2) << ',' << Cifra(o.Correlacion, 3) << ','
                       << MarcasOpcion(o) << "\r\n";
            }
        });
    }
}

void EscribeResumenAnalisis(std::ostream& salida, const std::vector<ResumenTipo>& tipos, bool utf8)
{
    const auto texto = [utf8](const std::string& cp1252) {
        return utf8 ? Cp1252AUtf8(cp1252) : cp1252;
    };
    salida << TitulosResumenAnalisis << "\r\n";
    for (const ResumenTipo& tipo : tipos) {
        const std::string nombre = texto(tipo.Nombre);
        // The whole-type row has an empty section and counts the items listed for the type. Each
        // section row then uses that section's own item count, reliability and distribution.
        EscribeResumen(salida, tipo, nombre, "", static_cast<long long>(tipo.Reactivos.size()), tipo.KR20,
                       tipo.ErrorMedida, tipo.ErrorMedidaEscala, tipo.Distribucion);
        for (const ResumenSeccion& s : tipo.Secciones) {
            EscribeResumen(salida, tipo, nombre, texto(s.Nombre), s.Reactivos, s.KR20, s.ErrorMedida,
                           s.ErrorMedidaEscala, s.Distribucion);
        }
    }
}

std::string LineaResumenTipo(const ResumenTipo& tipo)
{
    // A missing KR-20 or measurement error reads "sin dato", while a missing mean or deviation
    // goes straight through Cifra and leaves an empty gap after its label.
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
