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
    std::size_t problemas = 0;
    for (const auto& hallazgo : hallazgos) {
        salida << Cp1252AUtf8(hallazgo.archivo);
        if (hallazgo.linea > 0) {
            salida << ':' << hallazgo.linea;
        }
        salida << (hallazgo.aviso ? ": aviso: " : ": ") << Cp1252AUtf8(hallazgo.texto) << '\n';
        problemas += hallazgo.aviso ? 0 : 1;
    }
    const std::size_t avisos = hallazgos.size() - problemas;
    if (problemas == 0) {
        salida << "sin problemas";
    } else {
        salida << EnteroATexto(static_cast<long long>(problemas))
               << (problemas == 1 ? " problema encontrado" : " problemas encontrados");
    }
    // Warnings are told but do not fail the check: the data set works as it is.
    if (avisos > 0) {
        salida << " (" << EnteroATexto(static_cast<long long>(avisos))
               << (avisos == 1 ? " aviso)" : " avisos)");
    }
    salida << '\n';
    salida.flush();
    return problemas == 0 ? 0 : 1;
}

} // namespace talvori
