#include "tools/EtiquetasGrafica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace talvori {

namespace {

constexpr double Margen = 1.5;       // free space kept around a label
constexpr double DistanciaGuia = 13; // a label further than this from its dot gets a leader line
constexpr double Pi = 3.14159265358979323846;
constexpr double Gentio = 30; // marked dots closer than this to one another crowd it
constexpr int VecinosDeGentio = 3;

bool Solapan(const Caja& a, const Caja& b)
{
    return a.x0 < b.x1 + Margen && b.x0 < a.x1 + Margen && a.y0 < b.y1 + Margen && b.y0 < a.y1 + Margen;
}

double Distancia(const Caja& caja, double x, double y)
{
    const double dx = std::max({caja.x0 - x, 0.0, x - caja.x1});
    const double dy = std::max({caja.y0 - y, 0.0, y - caja.y1});
    return std::hypot(dx, dy);
}

// The distance from (x, y) to the box's farthest corner.
double Lejania(const Caja& caja, double x, double y)
{
    return std::hypot(std::max(x - caja.x0, caja.x1 - x), std::max(y - caja.y0, caja.y1 - y));
}

// Distancia(caja, x, y) < limite, or <= with `incluido`. The distance is at least each of its two
// parts, which settles most far points without a square root, and exactly as computing it would.
bool Dentro(const Caja& caja, double x, double y, double limite, bool incluido)
{
    const double dx = std::max({caja.x0 - x, 0.0, x - caja.x1});
    const double dy = std::max({caja.y0 - y, 0.0, y - caja.y1});
    if (dx > limite || dy > limite || (!incluido && (dx == limite || dy == limite))) {
        return false;
    }
    const double distancia = std::hypot(dx, dy);
    return incluido ? distancia <= limite : distancia < limite;
}

bool DentroDelArea(const Caja& caja, const Caja& area)
{
    return caja.x0 >= area.x0 && caja.x1 <= area.x1 && caja.y0 >= area.y0 && caja.y1 <= area.y1;
}

// The point of the box nearest to (x, y): where a leader line ends.
void MasCercano(const Caja& caja, double x, double y, double& cx, double& cy)
{
    cx = std::clamp(x, caja.x0, caja.x1);
    cy = std::clamp(y, caja.y0, caja.y1);
}

} // namespace

bool Toca(const Caja& caja, const Segmento& s, double margen)
{
    // Liang-Barsky: clip the segment to the grown box.
    const double x0 = caja.x0 - margen;
    const double x1 = caja.x1 + margen;
    const double y0 = caja.y0 - margen;
    const double y1 = caja.y1 + margen;
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double desde = 0;
    double hasta = 1;
    const std::array<double, 4> p = {-dx, dx, -dy, dy};
    const std::array<double, 4> q = {s.x1 - x0, x1 - s.x1, s.y1 - y0, y1 - s.y1};
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            desde = std::max(desde, t);
        } else {
            hasta = std::min(hasta, t);
        }
        if (desde > hasta) {
            return false;
        }
    }
    return true;
}

bool Toca(const Caja& caja, const Punto& punto, double margen)
{
    return Dentro(caja, punto.x, punto.y, punto.radio + margen, false);
}

std::vector<Etiqueta> ColocaEtiquetas(const std::vector<Punto>& puntos,
                                      const std::vector<PedidoEtiqueta>& pedidos,
                                      const std::vector<Segmento>& lineas, const Caja& area)
{
    std::vector<Etiqueta> colocadas;
    std::vector<Segmento> guias;
    // Rings of growing distance around the dot, the right and upper sides first; far rings have
    // more directions, as their places lie further apart.
    static constexpr std::array<double, 18> Radios = {3,  6,  10,  15,  21,  28,  36,  46,  58,
                                                      72, 90, 110, 135, 165, 200, 240, 290, 350};
    double radioMayor = 0;
    for (const Punto& punto : puntos) {
        radioMayor = std::max(radioMayor, punto.radio);
    }
    for (const PedidoEtiqueta& pedido : pedidos) {
        const Punto& propio = puntos[pedido.punto];
        // The dots by their distance from this one. A dot within `holgura` of a box lies between
        // the distances of the box's nearest and farthest points, widened by `holgura`: only those
        // need a look, which decides the same as looking at them all.
        std::vector<std::pair<double, std::size_t>> porDistancia;
        porDistancia.reserve(puntos.size());
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            porDistancia.emplace_back(std::hypot(puntos[i].x - propio.x, puntos[i].y - propio.y), i);
        }
        std::sort(porDistancia.begin(), porDistancia.end());
        const auto algunoCerca = [&](const Caja& caja, double holgura, const auto& prueba) {
            const double desde = Distancia(caja, propio.x, propio.y) - holgura - 1;
            const double hasta = Lejania(caja, propio.x, propio.y) + holgura + 1;
            auto j = std::partition_point(porDistancia.begin(), porDistancia.end(),
                                          [desde](const auto& par) { return par.first < desde; });
            for (; j != porDistancia.end() && j->first <= hasta; ++j) {
                if (prueba(j->second)) {
                    return true;
                }
            }
            return false;
        };
        const auto libre = [&](const Caja& caja, const Segmento* guia) {
            if (!DentroDelArea(caja, area)) {
                return false;
            }
            if (algunoCerca(caja, radioMayor + Margen,
                            [&](std::size_t i) { return Toca(caja, puntos[i], Margen); })) {
                return false;
            }
            for (const Etiqueta& otra : colocadas) {
                if (Solapan(caja, otra.caja) || (guia != nullptr && Toca(otra.caja, *guia, Margen))) {
                    return false;
                }
            }
            const auto cruza = [&](const Segmento& s) {
                return Toca(caja, s, Margen);
            };
            return std::none_of(lineas.begin(), lineas.end(), cruza) &&
                   std::none_of(guias.begin(), guias.end(), cruza);
        };
        // The nearest other dot must not be nearer to the label than its own, unless a leader
        // line shows whose it is.
        const auto ajena = [&](const Caja& caja) {
            const double propia = Distancia(caja, propio.x, propio.y);
            return algunoCerca(caja, propia, [&](std::size_t i) {
                return i != pedido.punto && Dentro(caja, puntos[i].x, puntos[i].y, propia, true);
            });
        };

        bool hallada = false;
        Etiqueta mejor;
        double menorSolape = std::numeric_limits<double>::max();
        // In a crowd of marked dots, numbers right beside their dots would wall in the later
        // ones' leader lines: the whole crowd is labelled further out.
        int vecinos = 0;
        for (const PedidoEtiqueta& otro : pedidos) {
            const Punto& p = puntos[otro.punto];
            vecinos +=
                otro.punto != pedido.punto && std::hypot(p.x - propio.x, p.y - propio.y) < Gentio ? 1 : 0;
        }
        for (const double radio : Radios) {
            if (vecinos >= VecinosDeGentio && radio < DistanciaGuia * 2) {
                continue;
            }
            const int direcciones = radio < 30 ? 16 : 48;
            for (int paso = 0; paso < direcciones && !hallada; ++paso) {
                // 0 is right, then alternately above and below, towards the left.
                const int orden = (paso + 1) / 2 * (paso % 2 == 0 ? 1 : -1);
                const double angulo = -2 * Pi / direcciones * orden;
                const double ux = std::cos(angulo);
                const double uy = std::sin(angulo);
                // The box's side facing the dot at `radio` beyond the dot's edge.
                const double distancia = propio.radio + radio;
                const double cx = propio.x + ux * (distancia + pedido.ancho / 2);
                const double cy = propio.y + uy * (distancia + pedido.alto / 2);
                Etiqueta etiqueta;
                etiqueta.caja = {cx - pedido.ancho / 2, cy - pedido.alto / 2, cx + pedido.ancho / 2,
                                 cy + pedido.alto / 2};
                etiqueta.guia =
                    Distancia(etiqueta.caja, propio.x, propio.y) > DistanciaGuia || ajena(etiqueta.caja);
                Segmento guia{};
                if (etiqueta.guia) {
                    double gx = 0;
                    double gy = 0;
                    MasCercano(etiqueta.caja, propio.x, propio.y, gx, gy);
                    guia = {propio.x, propio.y, gx, gy};
                }
                if (libre(etiqueta.caja, etiqueta.guia ? &guia : nullptr)) {
                    mejor = etiqueta;
                    hallada = true;
                    if (etiqueta.guia) {
                        guias.push_back(guia);
                    }
                } else if (paso == 0 && menorSolape == std::numeric_limits<double>::max()) {
                    // Kept in case nothing is free: the place next to the dot.
                    const double solape = static_cast<double>(paso);
                    if (solape < menorSolape) {
                        menorSolape = solape;
                        mejor = etiqueta;
                    }
                }
            }
            if (hallada) {
                break;
            }
        }
        colocadas.push_back(mejor);
    }
    return colocadas;
}

} // namespace talvori
