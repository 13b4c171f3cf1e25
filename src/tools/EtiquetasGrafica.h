#pragma once

#include <cstddef>
#include <vector>

namespace talvori {

// Where the numbers of the marked dots of a chart go: each beside its own dot, nearest first, on
// no other number, dot or line and inside the plot; when the dots crowd, further out with a leader
// line back to the dot.

struct Caja
{
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

struct Punto
{
    double x = 0;
    double y = 0;
    double radio = 0;
};

struct Segmento
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct PedidoEtiqueta
{
    std::size_t punto = 0; // the dot it names, an index of the dots
    double ancho = 0;
    double alto = 0;
};

struct Etiqueta
{
    Caja caja;
    bool guia = false; // drawn with a leader line from the dot to the box
};

// One placement per request, in the order of the requests. A label that finds no free place in
// the plot (only with more labels than the plot can hold) goes where it overlaps least.
std::vector<Etiqueta> ColocaEtiquetas(const std::vector<Punto>& puntos,
                                      const std::vector<PedidoEtiqueta>& pedidos,
                                      const std::vector<Segmento>& lineas, const Caja& area);

// Whether a box and a segment, or a box and a dot, touch (with a margin around the box).
bool Toca(const Caja& caja, const Segmento& segmento, double margen = 0);
bool Toca(const Caja& caja, const Punto& punto, double margen = 0);

} // namespace talvori
