/*
 * Finds and appends key-first records in a file that is plain or scrambled with a key, as the
 * object's settings say. The record found or appended is split with the same delimiter into the
 * held record, whose fields the accessors read. Appending reads the whole file, adds the line and
 * rewrites it all.
 */
#include "core/datafiles/TFichas.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/Mensajes.h"

#include <algorithm>

namespace talvori {

bool TFichas::Busca(const std::string& ficha, const std::filesystem::path& archivo)
{
    std::error_code error;
    if (!std::filesystem::exists(archivo, error)) {
        return false;
    }
    // With an empty delimiter every line has an empty key, so an empty ficha matches the first
    // line.
    const auto esLaFicha = [&](std::string_view linea) {
        const std::size_t delimitador =
            m_delimitador.empty() ? std::string_view::npos : linea.find(m_delimitador);
        // A line without the delimiter has an empty key.
        return (delimitador == std::string_view::npos ? std::string_view() : linea.substr(0, delimitador)) ==
               ficha;
    };
    if (!m_encriptado) {
        // Plain files also break lines at a lone CR, through SeparaLineasPlanas; the scrambled
        // scan below does not.
        for (const auto& linea : LeeLineasPlanas(archivo)) {
            if (esLaFicha(linea)) {
                return m_registro.Separa(linea, m_delimitador);
            }
        }
        return false;
    }
    // Candidate files hold thousands of records: scan the unscrambled text in place. Lines written by
    // this program end in CR LF; a CR anywhere else is dropped too, as reading the file line by line does.
    const std::string texto = Desencripta(LeeArchivoCompleto(archivo), m_clave);
    const std::string_view todo(texto);
    std::size_t inicio = 0;
    while (inicio < todo.size()) {
        // A last line without LF ends at the text's end. Afterwards inicio passes the size and the
        // loop stops.
        const std::size_t fin = std::min(todo.find('\n', inicio), todo.size());
        std::string_view linea = todo.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') {
            linea.remove_suffix(1);
        }
        std::string limpia;
        // A copy is made only for a line that still holds a CR, so most lines stay views into the
        // text.
        if (linea.find('\r') != std::string_view::npos) {
            limpia.assign(linea);
            limpia.erase(std::remove(limpia.begin(), limpia.end(), '\r'), limpia.end());
            linea = limpia;
        }
        if (esLaFicha(linea)) {
            return m_registro.Separa(linea, m_delimitador);
        }
        inicio = fin + 1;
    }
    return false;
}

bool TFichas::Agrega(const std::string& registro, const std::filesystem::path& archivo)
{
    // The record is split before the file is touched. A record that Separa rejects leaves the file
    // alone, but a later write failure still leaves this record loaded.
    if (!m_registro.Separa(registro, m_delimitador)) {
        return false;
    }
    try {
        Lineas lineas;
        std::error_code error;
        // Existence is checked only for plain files; a missing plain file starts with no lines.
        if (m_encriptado) {
            LeeEncriptado(archivo, m_clave, lineas);
        } else if (std::filesystem::exists(archivo, error)) {
            lineas = LeeLineasPlanas(archivo);
        }
        lineas.push_back(registro);
        if (m_encriptado) {
            GrabaEncriptado(archivo, m_clave, lineas);
        } else {
            GrabaLineasPlanas(archivo, lineas);
        }
        return true;
    } catch (const ErrorTalvori& e) {
        MuestraMensaje(TipoMensaje::Error, e.what());
        return false;
    }
}

} // namespace talvori
