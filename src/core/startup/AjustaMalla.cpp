/*
 * Rounds the item count up to whole rows: 23 items on 5 columns need 5 rows, so 25 cells with 23
 * in use.
 */
#include "core/startup/AjustaMalla.h"

#include <algorithm>
#include <climits>

namespace talvori {

CeldasMalla AjustaMalla(int n, int columnas)
{
    const int reactivos = std::max(n, 0);
    if (columnas < 1) {
        return {reactivos, reactivos};
    }
    const long long filas = reactivos / columnas + (reactivos % columnas != 0 ? 1 : 0);
    return {static_cast<int>(std::min<long long>(columnas * filas, INT_MAX)), reactivos};
}

} // namespace talvori
