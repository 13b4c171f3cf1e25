#include "core/analysis/AnalisisReactivos.h"

#include "core/exam/Calificador.h"
#include "core/exam/TPermuta.h"

#include <algorithm>
#include <cmath>

namespace talvori {

namespace {

constexpr int CodigoOmitida = 0;
constexpr int CodigoAcierto = 1;
constexpr int CodigoNoSe = 5;
constexpr unsigned IncorrectasTodas = (1U << 2) | (1U << 3) | (1U << 4);

bool EsError(int codigo)
{
    return codigo >= 2 && codigo <= 4;
}

// Mean and population standard deviation from a count, a sum and a sum of squares.
void MediaYDesviacion(long double n, long double suma, long double suma2, double& media, double& desviacion)
{
    if (n <= 0) {
        media = 0;
        desviacion = 0;
        return;
    }
    const long double m = suma / n;
    media = static_cast<double>(m);
    desviacion = static_cast<double>(std::sqrt(std::max(suma2 / n - m * m, 0.0L)));
}

} // namespace

std::size_t AnalisisReactivos::EntradaDe(AcumuladoTipo& tipo, int reactivo)
{
    // Bank items are small numbers: most are found by position in a plain table, and a map keeps
    // the odd large number that a damaged exam file may hold.
    const bool denso = reactivo >= 0 && reactivo < ReactivosEnTabla;
    if (denso) {
        const auto indice = static_cast<std::size_t>(reactivo);
        if (indice < tipo.Denso.size() && tipo.Denso[indice] != 0) {
            return tipo.Denso[indice] - 1;
        }
    } else if (const auto hallado = tipo.Disperso.find(reactivo); hallado != tipo.Disperso.end()) {
        return hallado->second;
    }
    AcumuladoReactivo nuevo;
    nuevo.Reactivo = reactivo;
    // The first section holding the item, as scoring finds it; heading rows hold no items.
    for (std::size_t s = 0; s < tipo.Secciones.size(); ++s) {
        const TSeccionRec& seccion = tipo.Secciones[s];
        if (seccion.EsSeccion && seccion.Primero <= reactivo && reactivo <= seccion.Ultimo) {
            nuevo.Seccion = static_cast<int>(s);
            break;
        }
    }
    tipo.Reactivos.push_back(nuevo);
    const std::size_t entrada = tipo.Reactivos.size() - 1;
    if (denso) {
        const auto indice = static_cast<std::size_t>(reactivo);
        if (indice >= tipo.Denso.size()) {
            tipo.Denso.resize(indice + 1, 0);
        }
        tipo.Denso[indice] = entrada + 1;
    } else {
        tipo.Disperso.emplace(reactivo, entrada);
    }
    return entrada;
}

void AnalisisReactivos::Agrega(int tipo, const NormasExamen& normas, const TPermuta& hoja)
{
    AcumuladoTipo& acumulado = m_tipos[tipo];
    if (acumulado.Candidatos == 0 && acumulado.Reactivos.empty()) {
        acumulado.Secciones = normas.Secciones;
    }
    m_marcas.clear();
    int aciertos = 0;
    int errores = 0;
    for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
        const int codigo = hoja.OpcionEn(p, hoja.RespuestaDe(p)) + 1;
        if (codigo < CodigoOmitida || codigo > CodigoNoSe) {
            continue;
        }
        const std::size_t entrada = EntradaDe(acumulado, hoja.ReactivoEn(p));
        AcumuladoReactivo& reactivo = acumulado.Reactivos[entrada];
        if (reactivo.Seccion < 0) {
            continue;
        }
        // Once every wrong option has been seen shown, the options need not be looked at again.
        if ((reactivo.Ofrecidas & IncorrectasTodas) != IncorrectasTodas) {
            for (int k = 1; k <= hoja.CantOpciones(); ++k) {
                const int opcion = hoja.OpcionEn(p, k) + 1;
                if (opcion >= 1 && opcion <= 5) {
                    reactivo.Ofrecidas |= 1U << opcion;
                }
            }
        }
        m_marcas.push_back({entrada, codigo});
        aciertos += codigo == CodigoAcierto ? 1 : 0;
        errores += EsError(codigo) ? 1 : 0;
    }

    // The rest score of an item is the candidate's right answers on the other items, so the
    // exam's own total must be known before any item is counted.
    const long long total = aciertos;
    for (const Marca& marca : m_marcas) {
        AcumuladoReactivo& reactivo = acumulado.Reactivos[marca.Reactivo];
        const int acierto = marca.Codigo == CodigoAcierto ? 1 : 0;
        const int resto = aciertos - acierto;
        if (reactivo.Codigos[0] + reactivo.Codigos[1] + reactivo.Codigos[2] + reactivo.Codigos[3] +
                reactivo.Codigos[4] + reactivo.Codigos[5] ==
            0) {
            reactivo.RestoMinimo = resto;
            reactivo.RestoMaximo = resto;
        } else {
            reactivo.RestoMinimo = std::min(reactivo.RestoMinimo, resto);
            reactivo.RestoMaximo = std::max(reactivo.RestoMaximo, resto);
        }
        ++reactivo.Codigos[static_cast<std::size_t>(marca.Codigo)];
        reactivo.SumaTotal += total;
        reactivo.SumaTotal2 += total * total;
        reactivo.SumaAciertoTotal += acierto * total;
    }

    const double puntaje = std::max(aciertos - 0.25 * errores, 0.0);
    const double puntuacion = Calificador::PuntuacionEstandar(puntaje, normas.Media, normas.Desviacion);
    ++acumulado.Candidatos;
    acumulado.SumaAciertos += total;
    acumulado.SumaAciertos2 += total * total;
    acumulado.SumaPuntaje += puntaje;
    acumulado.SumaPuntaje2 += puntaje * puntaje;
    acumulado.SumaPuntuacion += puntuacion;
    acumulado.SumaPuntuacion2 += puntuacion * puntuacion;
    const int clase = static_cast<int>(puntuacion - ResumenTipo::InicioHistograma) / ResumenTipo::AnchoClase;
    ++acumulado.Histograma[static_cast<std::size_t>(std::clamp(clase, 0, ResumenTipo::Clases - 1))];
}

ResumenTipo AnalisisReactivos::Resume(int numero, const AcumuladoTipo& tipo)
{
    ResumenTipo resumen;
    resumen.Tipo = numero;
    resumen.Candidatos = tipo.Candidatos;
    resumen.Histograma = tipo.Histograma;
    const auto candidatos = static_cast<long double>(tipo.Candidatos);
    MediaYDesviacion(candidatos, tipo.SumaPuntaje, tipo.SumaPuntaje2, resumen.MediaPuntaje,
                     resumen.DesvPuntaje);
    MediaYDesviacion(candidatos, tipo.SumaPuntuacion, tipo.SumaPuntuacion2, resumen.MediaPuntuacion,
                     resumen.DesvPuntuacion);
    MediaYDesviacion(candidatos, static_cast<long double>(tipo.SumaAciertos),
                     static_cast<long double>(tipo.SumaAciertos2), resumen.MediaAciertos,
                     resumen.DesvAciertos);

    std::vector<const AcumuladoReactivo*> enOrden;
    for (const auto& reactivo : tipo.Reactivos) {
        if (reactivo.Seccion >= 0) {
            enOrden.push_back(&reactivo);
        }
    }
    std::sort(enOrden.begin(), enOrden.end(), [](const AcumuladoReactivo* a, const AcumuladoReactivo* b) {
        return a->Reactivo < b->Reactivo;
    });

    long double sumaPQ = 0;
    for (const AcumuladoReactivo* acumulado : enOrden) {
        EstadisticaReactivo r;
        r.Reactivo = acumulado->Reactivo;
        r.Seccion = tipo.Secciones[static_cast<std::size_t>(acumulado->Seccion)].Nombre;
        const auto& c = acumulado->Codigos;
        r.Omitidas = c[0];
        r.Aciertos = c[1];
        r.Errores = c[2] + c[3] + c[4];
        r.NoSe = c[5];
        r.Presentados = r.Omitidas + r.Aciertos + r.Errores + r.NoSe;
        for (std::size_t k = 0; k < r.Opcion.size(); ++k) {
            r.Opcion[k] = c[k + 1];
        }
        // Every item here was counted at least once, so Presentados is never 0.
        const auto n = static_cast<long double>(r.Presentados);
        const auto aciertosItem = static_cast<long double>(r.Aciertos);
        r.Facilidad = static_cast<double>(aciertosItem / n);
        sumaPQ += aciertosItem / n * (1 - aciertosItem / n);

        // Pearson's r between x (right or not) and y = total - x, from sums alone: with x in {0, 1},
        // sum x^2 = sum x, sum xy = sum xT - sum x, sum y^2 = sum T^2 - 2 sum xT + sum x.
        const bool varia =
            r.Aciertos > 0 && r.Aciertos < r.Presentados && acumulado->RestoMinimo < acumulado->RestoMaximo;
        if (varia) {
            const auto sumaX = aciertosItem;
            const auto sumaXT = static_cast<long double>(acumulado->SumaAciertoTotal);
            const auto sumaY = static_cast<long double>(acumulado->SumaTotal) - sumaX;
            const auto sumaY2 = static_cast<long double>(acumulado->SumaTotal2) - 2 * sumaXT + sumaX;
            const long double sumaXY = sumaXT - sumaX;
            const long double covarianza = n * sumaXY - sumaX * sumaY;
            const long double varianzaX = n * sumaX - sumaX * sumaX;
            const long double varianzaY = n * sumaY2 - sumaY * sumaY;
            if (varianzaX > 0 && varianzaY > 0) {
                r.Discriminacion = static_cast<double>(
                    std::clamp(covarianza / std::sqrt(varianzaX * varianzaY), -1.0L, 1.0L));
            }
        }

        if (r.Facilidad < FacilidadMinima) {
            r.Motivos |= MotivoMuyDificil;
        }
        if (r.Facilidad > FacilidadMaxima) {
            r.Motivos |= MotivoMuyFacil;
        }
        if (!r.Discriminacion) {
            r.Motivos |= MotivoSinDiscriminacion;
        } else if (*r.Discriminacion < DiscriminacionMinima) {
            r.Motivos |= MotivoDiscriminacionBaja;
        }
        if (r.Presentados >= PresentadosParaOpciones) {
            for (int opcion = 2; opcion <= 4; ++opcion) {
                // An option the sheet never showed cannot be chosen: it is no sign of a weak distractor.
                if ((acumulado->Ofrecidas & (1U << opcion)) != 0 &&
                    c[static_cast<std::size_t>(opcion)] == 0) {
                    r.OpcionesNoElegidas |= 1U << opcion;
                }
            }
            if (r.OpcionesNoElegidas != 0) {
                r.Motivos |= MotivoOpcionNoElegida;
            }
        }
        resumen.Reactivos.push_back(std::move(r));
    }

    const auto k = static_cast<long double>(resumen.Reactivos.size());
    const auto sumaAciertos = static_cast<long double>(tipo.SumaAciertos);
    const long double varianza =
        candidatos > 0
            ? (candidatos * static_cast<long double>(tipo.SumaAciertos2) - sumaAciertos * sumaAciertos) /
                  (candidatos * candidatos)
            : 0;
    if (k >= 2 && varianza > 0) {
        const long double kr20 = k / (k - 1) * (1 - sumaPQ / varianza);
        resumen.KR20 = static_cast<double>(kr20);
        if (kr20 <= 1) {
            resumen.ErrorMedida = static_cast<double>(std::sqrt(varianza) * std::sqrt(1 - kr20));
        }
    }

    for (std::size_t indice = 0; indice < tipo.Secciones.size(); ++indice) {
        const TSeccionRec& seccion = tipo.Secciones[indice];
        if (!seccion.EsSeccion) {
            continue;
        }
        ResumenSeccion s;
        s.Nombre = seccion.Nombre;
        s.Primero = seccion.Primero;
        s.Ultimo = seccion.Ultimo;
        long long aciertos = 0;
        double sumaFacilidad = 0;
        double sumaDiscriminacion = 0;
        int conDiscriminacion = 0;
        for (std::size_t i = 0; i < resumen.Reactivos.size(); ++i) {
            const EstadisticaReactivo& r = resumen.Reactivos[i];
            if (enOrden[i]->Seccion != static_cast<int>(indice)) {
                continue;
            }
            ++s.Reactivos;
            aciertos += r.Aciertos;
            sumaFacilidad += r.Facilidad;
            if (r.Discriminacion) {
                sumaDiscriminacion += *r.Discriminacion;
                ++conDiscriminacion;
            }
            s.PorRevisar += r.Revisar() ? 1 : 0;
        }
        if (s.Reactivos > 0) {
            s.FacilidadMedia = sumaFacilidad / s.Reactivos;
        }
        if (conDiscriminacion > 0) {
            s.DiscriminacionMedia = sumaDiscriminacion / conDiscriminacion;
        }
        s.AciertosMedios =
            tipo.Candidatos > 0 ? static_cast<double>(aciertos) / static_cast<double>(tipo.Candidatos) : 0;
        resumen.Secciones.push_back(std::move(s));
    }
    return resumen;
}

std::vector<ResumenTipo> AnalisisReactivos::Resultados() const
{
    std::vector<ResumenTipo> resultados;
    resultados.reserve(m_tipos.size());
    for (const auto& [numero, tipo] : m_tipos) {
        resultados.push_back(Resume(numero, tipo));
    }
    return resultados;
}

} // namespace talvori
