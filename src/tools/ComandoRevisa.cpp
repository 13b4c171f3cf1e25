#include "tools/ComandoRevisa.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "tools/EscribeHallazgos.h"
#include "tools/RecursosPrograma.h"
#include "tools/RevisionDatos.h"

#include <iostream>
#include <set>

namespace talvori {

int ComandoRevisa(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    if (argumentos.size() != 1 || argumentos.front().empty() || argumentos.front().front() == '-') {
        errores << "uso: talvori-datos revisa CARPETA_PROGRAMA\n";
        return 2;
    }
    const std::set<std::string> recursos(RecursosPrograma.begin(), RecursosPrograma.end());
    // The folder is typed by a person in the terminal's UTF-8.
    RevisionDatos revision(TextoARuta(Utf8ACp1252(argumentos.front())), recursos);
    const auto hallazgos = revision.Revisa();
    const std::size_t problemas = EscribeHallazgos(salida, hallazgos);
    if (problemas == 0) {
        salida << "sin problemas";
    } else {
        salida << EnteroATexto(static_cast<long long>(problemas))
               << (problemas == 1 ? " problema encontrado" : " problemas encontrados");
    }
    // Warnings are told but do not fail the check: the data set works as it is.
    salida << CuentaDeAvisos(hallazgos.size() - problemas);
    salida << '\n';
    salida.flush();
    return problemas == 0 ? 0 : 1;
}

} // namespace talvori
