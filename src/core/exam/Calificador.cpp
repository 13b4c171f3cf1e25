/*
 * Scores an exam from two comma-separated tables and an answer sheet. LeeNormas reads the exam
 * type's mean, deviation and section-table line numbers, giving item ranges numbered on across the
 * rows that count items. Clasifica then tallies each position into the row holding its bank item.
 * Both score functions pass their results through a 32-bit float.
 */
#include "core/exam/Calificador.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/TMyStringData.h"
#include "core/exam/TPermuta.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace talvori {

namespace {

constexpr std::size_t LargoNombreSeccion = 50;

// Table lines count from 1; a number outside 1..size raises with the table's name and the number
// as written.
const std::string& LineaNumero(const Lineas& lineas, const std::string& numeroTexto, const char* tabla)
{
    const int numero = EnteroObligatorio(numeroTexto);
    if (numero < 1 || static_cast<std::size_t>(numero) > lineas.size()) {
        throw ErrorTalvori(Utf8ACp1252("La tabla ") + tabla + Utf8ACp1252(" no tiene la línea ") +
                           numeroTexto + ".");
    }
    return lineas[static_cast<std::size_t>(numero - 1)];
}

// A value that a float cannot hold would make the conversion undefined; such values are far outside
// 200..800 anyway.
float ComoFloat(double valor)
{
    if (std::isnan(valor)) {
        return 0.0F;
    }
    // Clamping to the float range keeps the narrowing defined; NaN becomes 0 first because clamp
    // cannot order it.
    return static_cast<float>(std::clamp(valor, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

} // namespace

NormasExamen Calificador::LeeNormas(const Lineas& tipos, const Lineas& secciones,
                                    const std::string& tipoExamen)
{
    TMyStringData tipo;
    tipo.Separa(LineaNumero(tipos, tipoExamen, "vardeks3.exf"), ",");
    NormasExamen normas;
    // Field 1 is not read here; fields 2 and 3 are mean and deviation, fields 4 on are
    // section-table line numbers.
    normas.Media = RealObligatorio(tipo.Dato(2));
    normas.Desviacion = RealObligatorio(tipo.Dato(3));
    if (normas.Desviacion == 0) {
        throw ErrorTalvori(Utf8ACp1252("La desviación estándar del tipo de examen ") + tipoExamen +
                           Utf8ACp1252(" es 0."));
    }
    int usados = 0;
    TMyStringData fila;
    for (int f = 4; f <= tipo.Count(); ++f) {
        fila.Separa(LineaNumero(secciones, tipo.Dato(f), "vardeks7.exf"), ",");
        TSeccionRec seccion;
        // Field 2 is the row's item count; below 1 the row is a heading with no range.
        const int m = EnteroObligatorio(fila.Dato(2));
        seccion.Nombre = fila.Dato(3).substr(0, LargoNombreSeccion);
        if (m >= 1) {
            seccion.EsSeccion = true;
            // Ranges follow on: counts 10 and 15 give rows 1..10 and 11..25.
            seccion.Primero = usados + 1;
            // Held below INT_MAX so that a huge count cannot overflow the next section's range.
            usados = static_cast<int>(std::min<long long>(static_cast<long long>(usados) + m, INT_MAX - 1));
            seccion.Ultimo = usados;
        }
        normas.Secciones.push_back(std::move(seccion));
    }
    return normas;
}

void Calificador::Clasifica(const TPermuta& hoja, std::vector<TSeccionRec>& secciones)
{
    for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
        const int reactivo = hoja.ReactivoEn(p);
        // Codes map to counts: 0 omitted, 1 right, 2 to 4 wrong, 5 NoSe; any other code counts
        // nowhere.
        const int codigo = hoja.OpcionEn(p, hoja.RespuestaDe(p)) + 1;
        // Heading rows hold no items, so they never take a count.
        const auto seccion = std::find_if(secciones.begin(), secciones.end(), [&](const TSeccionRec& s) {
            return s.EsSeccion && s.Primero <= reactivo && reactivo <= s.Ultimo;
        });
        if (seccion == secciones.end()) {
            continue;
        }
        switch (codigo) {
        case 0:
            ++seccion->Omitidas;
            break;
        case 1:
            ++seccion->Aciertos;
            break;
        case 2:
        case 3:
        case 4:
            ++seccion->Errores;
            break;
        case 5:
            ++seccion->NoSe;
            break;
        default:
            break;
        }
    }
    for (auto& seccion : secciones) {
        // Each wrong answer takes back a quarter point: 20 right and 8 wrong give 18.
        seccion.Puntaje = seccion.Aciertos - 0.25 * seccion.Errores;
    }
}

double Calificador::PuntuacionEstandar(double x, double media, double desviacion)
{
    const double puntuacion = (x - media) / desviacion * 100 + 500;
    const double truncada = std::trunc(static_cast<double>(ComoFloat(puntuacion)));
    // With media 50 and desviacion 10, x = 63 gives 630; 199.9 truncates to 199 and rises to 200.
    if (!(truncada >= 200)) {
        return 200;
    }
    return std::min(truncada, 800.0);
}

double Calificador::PuntuacionCombinada(double pesoExamen, double puntuacionExamen, double pesoPromedio,
                                        double puntuacionPromedio)
{
    // Weights are percentages: 60 and 40 over 620 and 550 give 372 + 220 = 592.
    const double combinada = pesoExamen / 100 * puntuacionExamen + pesoPromedio / 100 * puntuacionPromedio;
    // nearbyint follows the default rounding mode, round to nearest with halves to even.
    return std::nearbyint(static_cast<double>(ComoFloat(combinada)));
}

} // namespace talvori
