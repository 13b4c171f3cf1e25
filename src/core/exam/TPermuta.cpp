/*
 * Builds and holds an exam's answer sheet: one record per position with its item number, option
 * order, version and answer. GeneraPermutaciones makes the records, either from the block file
 * with items shuffled inside each block or in plain order, and can then shuffle the options.
 * LeeExamen and ImportaRango load records from an encrypted exam file instead. Califica counts
 * results through Calificador, and ReporteHTML formats them. m_listo gates every position reader,
 * and item count and item shuffling are frozen while it is set. Every draw goes through a
 * replaceable generator, restarted with Reinicia before each drawing stage.
 */
#include "core/exam/TPermuta.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/Numeros.h"
#include "core/exam/ArchivoExamen.h"
#include "core/exam/Calificador.h"
#include "core/exam/GeneradorReloj.h"
#include "core/exam/ReporteCalificacion.h"

#include <algorithm>

namespace talvori {

// The default sheet draws with GeneradorReloj.
TPermuta::TPermuta() : TPermuta(std::make_unique<GeneradorReloj>())
{}

TPermuta::TPermuta(std::unique_ptr<GeneradorAzar> generador) : m_azar(std::move(generador))
{}

TPermuta::~TPermuta() = default;
TPermuta::TPermuta(TPermuta&&) noexcept = default;
TPermuta& TPermuta::operator=(TPermuta&&) noexcept = default;

// --- Published properties ---

void TPermuta::setArchPerm(const std::filesystem::path& archivo)
{
    std::error_code error;
    // A missing, non-regular or unreachable file leaves an empty path; the error_code overload
    // keeps filesystem failures from throwing.
    m_archPerm = !archivo.empty() && std::filesystem::is_regular_file(archivo, error)
                     ? archivo
                     : std::filesystem::path();
}

void TPermuta::setReactivos(int reactivos)
{
    // A count outside 1..MaximoReactivos, or any change while the sheet is ready, is silently
    // ignored.
    if (reactivos >= 1 && reactivos <= MaximoReactivos && !m_listo) {
        m_totalReactivos = reactivos;
    }
}

void TPermuta::setPermutaReactivos(bool permuta)
{
    if (!m_listo) {
        m_permutaReactivos = permuta;
    }
}

void TPermuta::setPermutaVersiones(bool permuta)
{
    m_permutaVersiones = permuta;
    ActualizaCantVersiones();
}

void TPermuta::ActualizaCantVersiones()
{
    // Permuting versions uses the list's size, which can be 0; otherwise there is one version.
    m_cantVersiones = m_permutaVersiones ? static_cast<int>(m_listaVersiones.size()) : 1;
}

std::string TPermuta::Versiones() const
{
    std::string texto;
    for (std::size_t i = 0; i < m_listaVersiones.size(); ++i) {
        // Empty entries are kept, so {"1", "", "3"} gives "1,,3".
        texto += (i > 0 ? "," : "") + m_listaVersiones[i];
    }
    return texto;
}

void TPermuta::setVersiones(const std::string& versiones)
{
    // An empty string keeps the current list rather than clearing it.
    if (versiones.empty()) {
        return;
    }
    // Items are cut at every ","; a final "," adds nothing, two in a row give an empty entry.
    m_listaVersiones.clear();
    std::string_view resto = versiones;
    while (true) {
        const std::size_t coma = resto.find(',');
        m_listaVersiones.emplace_back(resto.substr(0, coma));
        if (coma == std::string_view::npos) {
            break;
        }
        resto.remove_prefix(coma + 1);
        if (resto.empty()) {
            break;
        }
    }
    ActualizaCantVersiones();
}

// --- Generating ---

bool TPermuta::SeleccionaVersion(const std::string& nombre)
{
    // There is no break, so with duplicate names the last match wins; with no match
    // m_versionActual stays as it was.
    bool encontrada = false;
    for (std::size_t i = 0; i < m_listaVersiones.size(); ++i) {
        if (m_listaVersiones[i] == nombre) {
            m_versionActual = static_cast<int>(i);
            encontrada = true;
        }
    }
    return encontrada;
}

void TPermuta::Libera()
{
    m_posiciones.clear();
    m_bloques.clear();
    m_secciones.clear();
}

bool TPermuta::GeneraPermutaciones()
{
    // The flags drop first, so readers see a sheet that is not ready for as long as generation
    // runs or fails.
    m_listo = false;
    m_calificado = false;
    m_terminado = false;
    Libera();
    try {
        if (m_permutaReactivos) {
            if (!LeeBloques()) {
                MuestraMensaje(TipoMensaje::Simple, "No se puede leer el archivo de permutaciones  ");
                return false;
            }
            m_azar->Reinicia();
            int inicio = 1;
            // Blocks lie end to end: sizes {3, 2} shuffle items 1 to 3 over positions 1 to 3, and
            // items 4 and 5 over positions 4 and 5.
            for (const int tamano : m_bloques) {
                PermutaBloque(inicio, tamano);
                inicio += tamano;
            }
        } else {
            if (m_totalReactivos < 1) {
                MuestraMensaje(TipoMensaje::Simple, "Necesita especificar cuantos reactivos son");
                return false;
            }
            CreaRegistros();
        }
        // Without option shuffling, the order CreaRegistros wrote stands.
        m_listo = m_permutaOpciones ? PermutaOpcionesTodas() : true;
    } catch (const ErrorTalvori&) {
        // ErrorTalvori raised by LeeBloques, CreaRegistros or their helpers ends here as false.
        m_listo = false;
    }
    if (!m_listo) {
        // A failed sheet keeps no positions, so that nothing reads a half-built one.
        m_posiciones.clear();
    }
    return m_listo;
}

bool TPermuta::LeeBloques()
{
    std::error_code error;
    // A missing block file is not an error here: the caller shows its message and fails.
    if (m_archPerm.empty() || !std::filesystem::is_regular_file(m_archPerm, error)) {
        return false;
    }
    m_calificado = false;
    m_totalReactivos = 0;
    Lineas lineas;
    // LeeEncriptado is outside the try below, so its failure keeps m_archPerm and the blocks and
    // goes straight up to the caller.
    LeeEncriptado(m_archPerm, m_clave, lineas);
    try {
        // The sum is kept in long long so that large block sizes cannot overflow before the limit
        // check.
        long long total = 0;
        for (const auto& linea : lineas) {
            // Blank lines are skipped rather than read as blocks.
            if (linea.empty()) {
                continue;
            }
            const int tamano = EnteroObligatorio(linea);
            total += tamano;
            // A block cannot be negative, and the exam cannot outgrow the largest one the sheet holds.
            if (tamano < 0 || total > MaximoReactivos) {
                throw ErrorTalvori(Utf8ACp1252("El archivo de permutaciones tiene un bloque no válido: ") +
                                   linea);
            }
            m_bloques.push_back(tamano);
        }
        m_totalReactivos = static_cast<int>(total);
    } catch (const ErrorTalvori&) {
        // Clearing the path means the block file must be set again before the next attempt.
        m_archPerm.clear();
        m_bloques.clear();
        throw;
    }
    // With item shuffling on, CreaRegistros leaves every NumReactivo at 0 for PermutaBloque to
    // fill.
    CreaRegistros();
    return true;
}

void TPermuta::CompruebaOpciones() const
{
    // The answer keys know five options, and the fixed ones must lie within them.
    if (m_cantOpciones < 1 || m_cantOpciones > 5 || m_opcionesRigidas < 0 ||
        m_opcionesRigidas > m_cantOpciones) {
        throw ErrorTalvori(Utf8ACp1252("La cantidad de opciones no es válida."));
    }
}

int TPermuta::VersionEnLista(std::size_t indice) const
{
    if (indice >= m_listaVersiones.size()) {
        throw ErrorTalvori(Utf8ACp1252("No hay versión seleccionada."));
    }
    // A version entry must read as a whole number.
    return EnteroObligatorio(m_listaVersiones[indice]);
}

void TPermuta::CreaRegistros()
{
    CompruebaOpciones();
    m_azar->Reinicia();
    const auto cantidadVersiones = m_listaVersiones.size();
    // Unlike ActualizaCantVersiones, this never gives 0 versions.
    m_cantVersiones = m_permutaVersiones ? static_cast<int>(std::max<std::size_t>(cantidadVersiones, 1)) : 1;
    m_posiciones.reserve(static_cast<std::size_t>(m_totalReactivos));
    for (int p = 1; p <= m_totalReactivos; ++p) {
        TPermutaRec registro;
        // 0 marks a position whose item PermutaBloque has not yet placed.
        registro.NumReactivo = m_permutaReactivos ? 0 : p;
        registro.Opciones.resize(static_cast<std::size_t>(m_cantOpciones));
        for (int k = 0; k < m_cantOpciones; ++k) {
            // With option shuffling every entry starts at 0, which is free to
            // PermutaOpcionesTodas; otherwise the order is 0, 1, ...
            registro.Opciones[static_cast<std::size_t>(k)] = m_permutaOpciones ? 0 : k;
        }
        for (int j = 1; j <= m_opcionesRigidas; ++j) {
            // The last m_opcionesRigidas entries keep their own index: with 5 options and 1 fixed,
            // entry 4 holds 4.
            registro.Opciones[static_cast<std::size_t>(m_cantOpciones - j)] = m_cantOpciones - j;
        }
        // With two or more versions, each position draws one from the list. Otherwise it takes the
        // first entry when permuting, or the selected one when not, and an empty list raises
        // ErrorTalvori.
        if (m_permutaVersiones && cantidadVersiones >= 2) {
            registro.Version =
                VersionEnLista(static_cast<std::size_t>(Sorteo(static_cast<int>(cantidadVersiones))));
        } else {
            registro.Version =
                VersionEnLista(m_permutaVersiones ? 0 : static_cast<std::size_t>(m_versionActual));
        }
        m_posiciones.push_back(std::move(registro));
    }
}

void TPermuta::PermutaBloque(int inicio, int tamano)
{
    for (int v = inicio; v < inicio + tamano; ++v) {
        // Draw again until the drawn position of the block is still free.
        while (true) {
            // Rejection sampling: each of the block's items goes to a drawn position of the block
            // still holding 0. This ends because there are always as many free positions as items
            // left.
            const int p = inicio + Sorteo(tamano);
            auto& registro = m_posiciones[static_cast<std::size_t>(p - 1)];
            if (registro.NumReactivo == 0) {
                registro.NumReactivo = v;
                break;
            }
        }
    }
}

bool TPermuta::PermutaOpcionesTodas()
{
    try {
        CompruebaOpciones();
        m_azar->Reinicia();
        const int libres = m_cantOpciones - m_opcionesRigidas;
        for (auto& registro : m_posiciones) {
            // Free entries start at 0 and fixed ones hold their non-zero index, so only free
            // entries are drawn; the one still 0 at the end is the one that holds 0.
            for (int valor = 0; valor < libres; ++valor) {
                while (true) {
                    auto& entrada = registro.Opciones[static_cast<std::size_t>(Sorteo(m_cantOpciones))];
                    if (entrada == 0) {
                        entrada = valor;
                        break;
                    }
                }
            }
            for (int j = 1; j <= m_opcionesRigidas; ++j) {
                registro.Opciones[static_cast<std::size_t>(m_cantOpciones - j)] = m_cantOpciones - j;
            }
        }
        return true;
    } catch (const ErrorTalvori&) {
        return false;
    }
}

int TPermuta::Sorteo(int n)
{
    // The generator is replaceable: a draw outside [0, n) must still land inside the sheet.
    const int r = m_azar->Entero(n) % n;
    // C++ remainders keep the dividend's sign, so a draw of -7 with n = 5 gives -2, then 3.
    return r < 0 ? r + n : r;
}

// --- Accessors ---

bool TPermuta::PosicionValida(int p) const
{
    // A position must be within the count and within the stored records, and the sheet must be
    // ready.
    return m_listo && p >= 1 && p <= m_totalReactivos && static_cast<std::size_t>(p) <= m_posiciones.size();
}

int TPermuta::NumeroVersion(int i) const
{
    // When permuting, i counts list entries from 1; otherwise i is ignored and the selected
    // version is used. Out of range or non-numeric entries give 0.
    const long long indice = m_permutaVersiones ? static_cast<long long>(i) - 1 : m_versionActual;
    if (indice < 0 || indice >= static_cast<long long>(m_listaVersiones.size())) {
        return 0;
    }
    return ConvierteEntero(m_listaVersiones[static_cast<std::size_t>(indice)]).value_or(0);
}

int TPermuta::ReactivoEn(int p) const
{
    return PosicionValida(p) ? m_posiciones[static_cast<std::size_t>(p - 1)].NumReactivo : 0;
}

int TPermuta::OpcionEn(int p, int k) const
{
    if (!PosicionValida(p)) {
        return -1;
    }
    // The static overload checks k against both the option count and the record's stored size.
    return OpcionEn(m_posiciones[static_cast<std::size_t>(p - 1)], k, m_cantOpciones);
}

int TPermuta::OpcionEn(const TPermutaRec& posicion, int k, int cantOpciones)
{
    const auto& opciones = posicion.Opciones;
    if (k < 1 || k > cantOpciones || static_cast<std::size_t>(k) > opciones.size()) {
        return -1;
    }
    return opciones[static_cast<std::size_t>(k - 1)];
}

int TPermuta::VersionDe(int p) const
{
    return PosicionValida(p) ? m_posiciones[static_cast<std::size_t>(p - 1)].Version : 0;
}

int TPermuta::RespuestaDe(int p) const
{
    return PosicionValida(p) ? m_posiciones[static_cast<std::size_t>(p - 1)].Respuesta : 0;
}

void TPermuta::AsignaRespuesta(int p, int k)
{
    // Unlike the readers, this does not need a ready sheet. k is checked against 1..5, not against
    // the option count.
    if (p >= 1 && p <= m_totalReactivos && static_cast<std::size_t>(p) <= m_posiciones.size() && k >= 1 &&
        k <= 5) {
        m_posiciones[static_cast<std::size_t>(p - 1)].Respuesta = k;
    }
}

// --- The exam file ---

bool TPermuta::GrabaExamen(const std::filesystem::path& Archivo, const std::string& Ficha,
                           const std::string& TipoExamen, const std::string& Tiempo,
                           const std::string& RegistroFicha)
{
    try {
        // Any ErrorTalvori while building or writing the lines becomes false.
        GrabaEncriptado(Archivo, m_clave, LineasExamen(Ficha, TipoExamen, Tiempo, RegistroFicha));
        return true;
    } catch (const ErrorTalvori&) {
        return false;
    }
}

Lineas TPermuta::LineasExamen(const std::string& Ficha, const std::string& TipoExamen,
                              const std::string& Tiempo, const std::string& RegistroFicha)
{
    // The sheet belongs to one candidate: once known, its ficha is the one written.
    if (m_ficha.empty() || m_ficha == Ficha) {
        m_ficha = Ficha;
    }
    m_tipoExamen = TipoExamen;
    m_tiempo = Tiempo;
    m_registroFicha = RegistroFicha;
    // The finished flag read from the file, or cleared by LeeExamen, is written back unchanged.
    return ArchivoExamen::Arma(*this, {m_ficha, m_tipoExamen, m_tiempo, m_registroFicha, m_terminado});
}

void TPermuta::AsignaFicha(const std::string& Ficha, const std::string& TipoExamen)
{
    m_ficha = Ficha;
    m_tipoExamen = TipoExamen;
}

bool TPermuta::LeeExamen(const std::filesystem::path& Archivo)
{
    m_registroFicha.clear();
    m_terminado.reset();
    m_motivoLectura.clear();
    Libera();
    m_listo = false;
    m_calificado = false;
    // Kept so that an impossible count from the file can be undone below.
    const int totalPrevio = m_totalReactivos;
    try {
        std::optional<std::string> plano = LeeArchivoRegular(Archivo);
        // A missing file returns here, before the version settings at the end are reset.
        if (!plano) {
            m_motivoLectura = Utf8ACp1252("el archivo no existe");
            return false;
        }
        DesencriptaEnSitio(*plano, m_clave);
        ArchivoExamen archivo(*plano, m_cantOpciones);
        // An empty file or a bad header only sets the reason; the sheet stays not ready and the
        // version settings are still reset below.
        if (archivo.CantidadDeLineas() == 0) {
            m_motivoLectura = Utf8ACp1252("el archivo está vacío");
        } else if (!archivo.EncabezadoValido()) {
            m_motivoLectura = Utf8ACp1252("la línea 1 no es \"") + ArchivoExamen::Encabezado + "\"";
        } else {
            archivo.LeeCabecera();
            // These header values are taken before the position count is checked against the file.
            m_totalReactivos = archivo.Total();
            m_permutaReactivos = archivo.PermutaReactivos();
            m_permutaOpciones = archivo.PermutaOpciones();
            // The count comes from the file: believe it only as far as the file has the lines.
            if (!archivo.CabenPosiciones()) {
                throw ErrorTalvori(Utf8ACp1252("El archivo de examen termina antes de tiempo (línea ") +
                                   EnteroATexto(static_cast<long long>(archivo.CantidadDeLineas())) +
                                   Utf8ACp1252("): su línea 2 promete ") + EnteroATexto(m_totalReactivos) +
                                   " posiciones.");
            }
            m_posiciones.reserve(static_cast<std::size_t>(std::max(m_totalReactivos, 0)));
            std::string textoVersion;
            // Positions mostly repeat the version before them: it is listed already.
            std::string versionAnterior;
            for (int p = 1; p <= m_totalReactivos; ++p) {
                m_posiciones.push_back(archivo.LeePosicion(textoVersion));
                // The first position's version is always checked. The list is not cleared
                // beforehand, so new names are appended after any already listed.
                if (p > 1 && textoVersion == versionAnterior) {
                    continue;
                }
                if (std::find(m_listaVersiones.begin(), m_listaVersiones.end(), textoVersion) ==
                    m_listaVersiones.end()) {
                    m_listaVersiones.push_back(textoVersion);
                }
                versionAnterior = textoVersion;
            }
            const ColaExamen cola = archivo.LeeCola();
            m_ficha = cola.Ficha;
            m_tipoExamen = cola.TipoExamen;
            m_tiempo = cola.Tiempo;
            m_registroFicha = cola.RegistroFicha;
            m_terminado = cola.Terminado;
            // A sheet with no positions is not ready.
            m_listo = m_totalReactivos > 0;
            if (!m_listo) {
                m_motivoLectura = Utf8ACp1252("no tiene posiciones (línea 2)");
            }
        }
    } catch (const ErrorTalvori& falla) {
        m_motivoLectura = falla.what();
        // A sheet that could not be read whole keeps none of its positions, but keeps the item
        // count of line 2: preparation then makes a new exam of that size. A count the sheet could
        // never hold is not taken, so that the new exam reserves nothing huge.
        m_listo = false;
        m_posiciones.clear();
        if (m_totalReactivos < 0 || m_totalReactivos > MaximoReactivos) {
            m_totalReactivos = totalPrevio;
        }
    }
    // Exactly one version read means no version permutation; none or several means permuting, with
    // the count set to the list's size.
    m_versionActual = 0;
    m_permutaVersiones = m_listaVersiones.size() != 1;
    m_cantVersiones = static_cast<int>(m_listaVersiones.size());
    return m_listo;
}

bool TPermuta::ImportaRango(int Primero, int Ultimo, const std::filesystem::path& Archivo)
{
    try {
        std::optional<std::string> plano = LeeArchivoRegular(Archivo);
        if (!plano) {
            return false;
        }
        DesencriptaEnSitio(*plano, m_clave);
        ArchivoExamen archivo(*plano, m_cantOpciones);
        if (!archivo.EncabezadoValido()) {
            return false;
        }
        archivo.LeeCabecera();
        m_permutaReactivos = archivo.PermutaReactivos();
        std::string textoVersion;
        for (int i = 1; i <= archivo.Total(); ++i) {
            // Positions are read in sequence, so every one is read, even those outside the range.
            TPermutaRec registro = archivo.LeePosicion(textoVersion);
            if (i < Primero || i > Ultimo) {
                continue;
            }
            if (i > m_totalReactivos || static_cast<std::size_t>(i) > m_posiciones.size()) {
                return false;
            }
            m_posiciones[static_cast<std::size_t>(i - 1)] = std::move(registro);
        }
        // The tail is read and its values are discarded.
        archivo.LeeCola();
        return true;
    } catch (const ErrorTalvori&) {
        return false;
    }
}

// --- Scoring ---

void TPermuta::ReiniciaPuntuaciones()
{
    m_totOmitidas = m_totAciertos = m_totErrores = m_totNoSe = 0;
    m_puntajeTotal = m_puntuacionExamen = m_puntuacionPromedio = m_puntuacionFinal = 0;
}

bool TPermuta::Califica(const std::filesystem::path& ArchTipos, const std::filesystem::path& ArchSecciones,
                        double Promedio, double MediaPromedio, double DesvPromedio, double PesoExamen,
                        double PesoPromedio)
{
    // With no positions, the previous scores are left untouched.
    if (m_totalReactivos == 0) {
        return false;
    }
    m_promedio = Promedio;
    m_secciones.clear();
    m_calificado = false;
    ReiniciaPuntuaciones();
    Lineas tipos;
    Lineas secciones;
    // File errors here and the deviation check below raise ErrorTalvori to the caller, leaving
    // m_calificado false.
    LeeEncriptado(ArchTipos, m_clave, tipos);
    LeeEncriptado(ArchSecciones, m_clave, secciones);
    NormasExamen normas = Calificador::LeeNormas(tipos, secciones, m_tipoExamen);
    // An average from 0 to 10, exclusive at both ends, needs a nonzero deviation; 10 or more
    // scores a fixed 800 and needs none.
    if (Promedio > 0 && Promedio < 10 && DesvPromedio == 0) {
        throw ErrorTalvori(Utf8ACp1252("La desviación estándar del promedio es 0."));
    }
    Calificador::Clasifica(*this, normas.Secciones);
    for (const auto& s : normas.Secciones) {
        m_totOmitidas += s.Omitidas;
        m_totAciertos += s.Aciertos;
        m_totErrores += s.Errores;
        m_totNoSe += s.NoSe;
    }
    m_secciones = std::move(normas.Secciones);
    // Each wrong answer costs a quarter point, floored at 0: 40 right and 12 wrong give 37, while
    // 5 right and 30 wrong give 0.
    m_puntajeTotal = std::max(m_totAciertos - 0.25 * m_totErrores, 0.0);
    m_puntuacionExamen = Calificador::PuntuacionEstandar(m_puntajeTotal, normas.Media, normas.Desviacion);
    // With no average, m_puntuacionPromedio stays at the 0 set by ReiniciaPuntuaciones.
    if (Promedio <= 0) {
        m_puntuacionFinal = m_puntuacionExamen;
    } else {
        m_puntuacionPromedio =
            Promedio >= 10 ? 800 : Calificador::PuntuacionEstandar(Promedio, MediaPromedio, DesvPromedio);
        m_puntuacionFinal = Calificador::PuntuacionCombinada(PesoExamen, m_puntuacionExamen, PesoPromedio,
                                                             m_puntuacionPromedio);
    }
    m_calificado = true;
    return true;
}

void TPermuta::ReporteHTML(Lineas& Reporte, bool TOTAL, bool SECCIONES, bool NOMSECC, bool PARCIAL,
                           const std::string& Encabezado, const std::string& Pie) const
{
    // An unscored sheet leaves Reporte as the caller passed it.
    if (!m_calificado) {
        return;
    }
    Reporte = ReporteCalificacion::Arma(*this, {TOTAL, SECCIONES, NOMSECC, PARCIAL}, Encabezado, Pie);
}

} // namespace talvori
