#include "tools/ComandoRevisa.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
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
    for (const auto& hallazgo : hallazgos) {
        salida << Cp1252AUtf8(hallazgo.archivo);
        if (hallazgo.linea > 0) {
            salida << ':' << hallazgo.linea;
        }
        salida << ": " << Cp1252AUtf8(hallazgo.texto) << '\n';
    }
    if (hallazgos.empty()) {
        salida << "sin problemas\n";
    } else {
        salida << EnteroATexto(static_cast<long long>(hallazgos.size()))
               << (hallazgos.size() == 1 ? " problema encontrado\n" : " problemas encontrados\n");
    }
    salida.flush();
    return hallazgos.empty() ? 0 : 1;
}

} // namespace talvori
