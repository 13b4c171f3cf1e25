/*
 * Checks a program folder's encrypted settings file and its data files, and collects each problem
 * as a finding made of a file name relative to the folder, a line (0 for the whole file) and
 * Windows-1252 text. Revisa runs RevisaConfiguracion first, and the other checks run only if it
 * succeeds, because it fills m_config, the data key and the data folder that they all use. Later
 * checks read state that earlier ones leave behind: versions for the banks, exam types found in
 * the carrera list, the loaded tables, and each exam's item total. Sets of already visited banks,
 * stimuli and images keep a file that many items name from being read or reported more than once.
 */
#include "tools/RevisionDatos.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/DescripcionImagen.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/SeparaDatos.h"
#include "core/datafiles/TLista.h"
#include "core/datafiles/TMyIniFile.h"
#include "core/settings/EscalaVentanas.h"
#include "core/settings/SoloLeeIni.h"
#include "tools/CaracteresDeControl.h"
#include "tools/CuentaDeLineas.h"
#include "tools/RevisionAjustes.h"
#include "tools/RevisionBanco.h"

#include <algorithm>
#include <array>

namespace talvori {

namespace {

// Literal texts are written in UTF-8 here; every finding is Windows-1252 like the data it quotes.
std::string T(std::string_view utf8)
{
    // Every finding text goes through here or through Comillas, so literals and quoted data end up
    // in the same encoding.
    return Utf8ACp1252(utf8);
}

std::string Comillas(const std::string& texto)
{
    // The guillemets are converted too, so a quote can sit next to raw Windows-1252 data without
    // mixing encodings.
    return T("«") + texto + T("»");
}

// Applied both to each group's count and to the exam's total in RevisaExamen.
constexpr int MaximoReactivos = 999; // the answer sheet refuses larger exams
// Quoted lines and values are cut to this many characters so a long line does not flood the
// finding.
constexpr std::size_t LargoCitaLinea = 60;

// The sections of the settings file that the program reads.
constexpr std::array<std::string_view, 9> SeccionesConocidas = {
    "CONFIGURACION", "PROTECCION", "AUTENTIFICA", "TRAYECTORIAS", "DATOS",
    "CONTROL",       "INTERFACE",  "PERMUTA",     "RESULTADOS",
};
// RevisaEstimulo reports a longer name and checks nothing else about it.
constexpr std::size_t LargoNombreEstimulo = 25;
// RevisaCalificacion reports a section name in vardeks7.exf longer than this.
constexpr std::size_t LargoNombreSeccion = 50;

// Only the bytes a to z change; accented Windows-1252 letters pass through as they are, so every
// comparison built on this ignores case only for ASCII letters.
std::string MayusculasAscii(std::string texto)
{
    for (char& c : texto) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return texto;
}

// The extension as the question bank sees it: from the first point to the end.
std::string ExtensionBanco(const std::string& nombre)
{
    // For "lee.a.txx" this gives ".A.TXX", not ".TXX"; a name without a point is returned whole in
    // capitals, e.g. "foto" gives "FOTO".
    const std::size_t punto = nombre.find('.');
    return MayusculasAscii(punto == std::string::npos ? nombre : nombre.substr(punto));
}

// The extension as the exam screen sees it: from the last point to the end, empty without one.
std::string ExtensionPantalla(const std::string& nombre)
{
    // For "foto.v2.jpg" this gives ".JPG"; for a resource name like "LOGO_JPG" it gives an empty
    // string.
    const std::size_t punto = nombre.rfind('.');
    return punto == std::string::npos ? std::string() : MayusculasAscii(nombre.substr(punto));
}

bool EmpiezaCon(const std::string& contenido, std::string_view prefijo)
{
    // The size test comes first so compare never reads past the end of a shorter content.
    return contenido.size() >= prefijo.size() && contenido.compare(0, prefijo.size(), prefijo) == 0;
}

// The comma list of versions, split as the answer sheet splits it (no remarks, empty items kept).
std::vector<std::string> PartesVersiones(const std::string& texto)
{
    // Example: "1,2" gives {"1","2"}, "1,,3" gives {"1","","3"}, and empty text gives one empty
    // part.
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t coma = texto.find(',', inicio);
        partes.push_back(texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio));
        // A trailing comma ends the loop without adding an empty part, so "1,2," gives only
        // {"1","2"}.
        if (coma == std::string::npos || coma + 1 >= texto.size()) {
            break;
        }
        inicio = coma + 1;
    }
    return partes;
}

} // namespace

// The resources are the names of the program's own images, matched exactly against stimuli named
// without an extension.
RevisionDatos::RevisionDatos(std::filesystem::path carpetaPrograma, std::set<std::string> recursos)
    : m_carpeta(std::move(carpetaPrograma)), m_recursos(std::move(recursos))
{}

std::vector<Hallazgo> RevisionDatos::Revisa()
{
    // Only the findings are cleared here; the result is a copy of them.
    m_hallazgos.clear();
    try {
        // A false result means there is no settings, data key or data folder to build on, so the
        // remaining checks would only repeat that failure.
        if (RevisaConfiguracion()) {
            // The order matters: versions are needed by RevisaGrupo, RevisaListas records the exam
            // types that RevisaTiposUsados checks, and RevisaTablaExamenes loads the tables and
            // item totals that the last two checks read.
            RevisaVersiones();
            RevisaAyudas();
            RevisaListas();
            RevisaTablaExamenes();
            RevisaTiposUsados();
            RevisaCalificacion();
        }
    } catch (const std::exception& error) {
        // Every check guards its own input; this only keeps an unforeseen fault from hiding the
        // findings gathered so far.
        AgregaCp(Nombre(m_carpeta), 0, T("la revisión se interrumpió: ") + error.what());
    }
    return m_hallazgos;
}

void RevisionDatos::Agrega(const std::string& archivo, int linea, const std::string& textoUtf8)
{
    // Use this only for a fully UTF-8 text; a text that already quotes Windows-1252 data must go
    // through AgregaCp, or it would be converted twice.
    AgregaCp(archivo, linea, T(textoUtf8));
}

void RevisionDatos::AgregaCp(const std::string& archivo, int linea, const std::string& texto)
{
    // The fourth member keeps its default here; RevisaDescripcion is the only place that sets it
    // to true.
    m_hallazgos.push_back({archivo, linea, texto});
}

// A picture without its description works, but a candidate who cannot see it cannot answer.
void RevisionDatos::RevisaDescripcion(const std::string& archivo, int linea, const std::string& imagen)
{
    // The name goes into the set before the description is looked up, so each image is examined
    // once whatever its letter case; short-circuiting skips the lookup on a repeat.
    if (!m_imagenesDescritas.insert(MayusculasAscii(imagen)).second ||
        !LeeDescripcionImagen(m_datos, imagen).empty()) {
        return;
    }
    m_hallazgos.push_back({archivo, linea,
                           T("la imagen ") + Comillas(imagen) +
                               T(" no tiene descripción para quien no la ve (") + NombreDescripcion(imagen) +
                               T(" en ") + Nombre(m_datos) + T(")"),
                           true});
}

std::string RevisionDatos::Nombre(const std::filesystem::path& ruta) const
{
    // For a folder C:/P and a file C:/P/Datos/a.exf this gives "Datos/a.exf" with forward slashes;
    // an empty result or "." falls back to the full path.
    const std::filesystem::path relativa = ruta.lexically_relative(m_carpeta);
    if (relativa.empty() || relativa == ".") {
        return RutaATexto(ruta);
    }
    return RutaATexto(relativa.generic_string());
}

int RevisionDatos::LineaDeClave(const std::string& seccion, const std::string& clave) const
{
    // The header is compared without regard to ASCII case, but the key must match exactly up to
    // the "=", so "SELLO =" or "sello=" is not found and gives 0.
    const std::string encabezado = "[" + MayusculasAscii(seccion) + "]";
    bool enSeccion = false;
    for (std::size_t i = 0; i < m_lineasConfig.size(); ++i) {
        const std::string& linea = m_lineasConfig[i];
        if (MayusculasAscii(linea) == encabezado) {
            enSeccion = true;
            continue;
        }
        if (enSeccion) {
            const std::size_t igual = linea.find('=');
            // For "SELLO=x" the "=" is at 5 and the first five characters equal "SELLO", so the
            // 1-based line is returned.
            if (igual != std::string::npos && igual > 0 && linea.compare(0, igual, clave) == 0) {
                return static_cast<int>(i) + 1;
            }
            // A line with "]" and no key is taken as the next section's header; the search stops
            // there so a same-named key further on is not credited to this section.
            if ((igual == std::string::npos || igual == 0) && linea.find(']') != std::string::npos) {
                return 0;
            }
        }
    }
    return 0;
}

std::optional<std::filesystem::path> RevisionDatos::BuscaEnDatos(const std::string& nombre,
                                                                 const std::string& archivo, int linea,
                                                                 const std::string& que)
{
    // Each failure is reported at the caller's file and line with the "que" wording, and callers
    // simply skip the file on nullopt.
    if (nombre.empty()) {
        AgregaCp(archivo, linea, T("falta el nombre de ") + que);
        return std::nullopt;
    }
    // Names that NombreDeDatosSeguro rejects are reported and never resolved into a path.
    if (!NombreDeDatosSeguro(nombre)) {
        AgregaCp(
            archivo, linea,
            T("el nombre ") + Comillas(nombre) + T(" de ") + que +
                T(" no es válido: debe ser un nombre dentro de la carpeta Datos, sin «..» ni ruta absoluta"));
        return std::nullopt;
    }
    const std::filesystem::path ruta = ResuelveArchivo(m_datos, nombre);
    std::error_code error;
    // The error_code overload keeps a status failure from throwing; it counts as the file not
    // being found.
    if (!std::filesystem::is_regular_file(ruta, error)) {
        AgregaCp(archivo, linea,
                 T("no se encuentra ") + que + T(" ") + Comillas(nombre) + T(" en ") + Nombre(m_datos));
        return std::nullopt;
    }
    return ruta;
}

bool RevisionDatos::LeeDatos(const std::filesystem::path& ruta, Lineas& lineas)
{
    try {
        // Uses the data key that RevisaConfiguracion sets, so no data file can be read before that
        // check has succeeded.
        LeeEncriptado(ruta, m_clave, lineas);
    } catch (const ErrorTalvori& error) {
        AgregaCp(Nombre(ruta), 0, error.what());
        return false;
    }
    // A wrong key raises no error, it only yields control characters; the file is then left
    // unchecked instead of producing a cascade of meaningless findings.
    if (PrimeraLineaConControl(lineas) != 0) {
        Agrega(
            Nombre(ruta), 0,
            "al descifrarlo con la clave de datos (C_3) salen caracteres de control: parece cifrado con otra "
            "clave o dañado");
        return false;
    }
    // Data files get only the encoding check; the key check is for the settings file.
    RevisaTextoYClaves(Nombre(ruta), lineas, false);
    return true;
}

void RevisionDatos::RevisaTextoYClaves(const std::string& nombre, const Lineas& lineas, bool sonAjustes)
{
    // Only the first badly encoded line is reported.
    if (const TextoMalCodificado texto = BuscaTextoMalCodificado(lineas); texto.linea != 0) {
        AgregaCp(nombre, texto.linea, DescribeTextoMalCodificado(texto));
    }
    if (sonAjustes) {
        // The settings findings are appended in the order RevisaClavesDeAjustes produced them.
        for (auto& hallazgo : RevisaClavesDeAjustes(lineas, nombre)) {
            m_hallazgos.push_back(std::move(hallazgo));
        }
    }
}

bool RevisionDatos::RevisaConfiguracion()
{
    std::error_code error;
    if (!std::filesystem::is_directory(m_carpeta, error)) {
        AgregaCp(RutaATexto(m_carpeta), 0, T("no existe la carpeta del programa"));
        return false;
    }
    const std::filesystem::path archivo = ResuelveArchivo(m_carpeta, "vardeks1.exf");
    const std::string nombre = Nombre(archivo);
    if (!std::filesystem::is_regular_file(archivo, error)) {
        Agrega(nombre, 0,
               "no existe el archivo de configuración: sin él el programa no tiene datos que mostrar");
        return false;
    }
    std::string mensaje;
    try {
        // The settings file uses the fixed settings key, not the data key; its lines are kept for
        // LineaDeClave and the later checks.
        LeeEncriptado(archivo, ClaveConfiguracion, m_lineasConfig);
        mensaje = LeeConfiguracion(TMyIniFile::DesdeLineas(m_lineasConfig), m_config);
    } catch (const ErrorTalvori& error) {
        AgregaCp(nombre, 0, error.what());
        return false;
    }
    // These two run before the start-up message is looked at, so their findings appear even when
    // the check stops there.
    RevisaLineasSinSeccion(nombre);
    RevisaTextoYClaves(nombre, m_lineasConfig, true);
    if (!mensaje.empty()) {
        // The finding points at the SELLO line, or 0 when that key cannot be located.
        const int linea = LineaDeClave("AUTENTIFICA", "SELLO");
        AgregaCp(nombre, linea,
                 T("el programa se detiene al iniciar con el mensaje ") + Comillas(mensaje) +
                     T(" (el archivo debe grabarse con la clave de configuración de esta versión y llevar "
                       "SELLO=") +
                     std::string(SelloVersion) + T(")"));
        return false;
    }
    // The data key is taken only after the settings have been accepted.
    m_clave = m_config.Clave();
    m_datos = ResuelveArchivo(m_carpeta, "Datos");
    if (!std::filesystem::is_directory(m_datos, error)) {
        AgregaCp(Nombre(m_datos), 0, T("no existe la carpeta de datos del programa"));
        return false;
    }
    // A value such as 7 is reported and then clamped to 5, so the bank checks and the
    // OPCIONES_RIGIDAS test below work with a usable count.
    if (m_config.CantOpciones < 1 || m_config.CantOpciones > 5) {
        Agrega(nombre, LineaDeClave("PERMUTA", "CANT_OPCIONES"),
               "CANT_OPCIONES debe ser de 1 a 5 (el examen muestra las opciones a a e); vale " +
                   EnteroATexto(m_config.CantOpciones));
        m_config.CantOpciones = std::clamp(m_config.CantOpciones, 1, 5);
    }
    // Compared with the count after clamping, so this is not reported again just because
    // CANT_OPCIONES was out of range.
    if (m_config.OpcionesRigidas < 0 || m_config.OpcionesRigidas > m_config.CantOpciones) {
        Agrega(nombre, LineaDeClave("PERMUTA", "OPCIONES_RIGIDAS"),
               "OPCIONES_RIGIDAS debe ser de 0 a CANT_OPCIONES; vale " +
                   EnteroATexto(m_config.OpcionesRigidas));
    }
    // LIMITE is checked only when TIENE_LIMITE is on.
    if (m_config.TieneLimite && m_config.Limite <= 0) {
        Agrega(nombre, LineaDeClave("CONTROL", "LIMITE"),
               "con TIENE_LIMITE el examen termina al cumplirse LIMITE minutos, y LIMITE vale " +
                   EnteroATexto(m_config.Limite) + ": el examen terminaría en cuanto empieza");
    }
    RevisaAjustesPropios(nombre);
    // A bad scale is reported but does not end the check, since the program still runs without
    // scaling.
    if (!EscalaPedida(m_config.Escala, 0, 0)) {
        AgregaCp(nombre, LineaDeClave("INTERFACE", "ESCALA"),
                 T("ESCALA debe ser 1, AUTO o un número de 1 a 4 con punto decimal (como 1.5); vale ") +
                     Comillas(m_config.Escala) + T(" y el programa muestra sus ventanas sin escala"));
    }
    return true;
}

void RevisionDatos::RevisaAjustesPropios(const std::string& nombre)
{
    // These settings are judged on their raw text because m_config keeps only the parsed value,
    // which cannot show a "true" or "Yes" that was read as FALSE.
    struct Booleano
    {
        const char* seccion;
        const char* clave;
    };
    static constexpr std::array<Booleano, 3> Propios = {{
        {"CONTROL", "GRABA_AL_RESPONDER"},
        {"CONTROL", "MARCAS"},
        {"RESULTADOS", "REVISION"},
    }};
    // A fresh reader built from the kept lines supplies that raw text.
    const TMyIniFile ini = TMyIniFile::DesdeLineas(m_lineasConfig);
    for (const Booleano& ajuste : Propios) {
        const std::string valor = ini.ReadString(ajuste.seccion, ajuste.clave, "");
        // An absent or blank value is not reported; only exact "TRUE" and "FALSE" are accepted.
        if (valor.empty() || valor == "TRUE" || valor == "FALSE") {
            continue;
        }
        AgregaCp(nombre, LineaDeClave(ajuste.seccion, ajuste.clave),
                 std::string(ajuste.clave) + T(" vale ") + Comillas(valor.substr(0, LargoCitaLinea)) +
                     T(": solo TRUE, en mayúsculas, lo activa; el programa lo toma como FALSE"));
    }
    // Saving each answer rides on the periodic save: without it the setting does nothing.
    if (ini.ReadString("CONTROL", "GRABA_AL_RESPONDER", "") == "TRUE" &&
        (m_config.NoGrabaNada || m_config.Grabar <= 0)) {
        // The message names whichever of the two conditions made the setting useless, NOGRABANADA
        // first.
        Agrega(nombre, LineaDeClave("CONTROL", "GRABA_AL_RESPONDER"),
               m_config.NoGrabaNada
                   ? "GRABA_AL_RESPONDER=TRUE no tiene efecto: con NOGRABANADA=TRUE no se graba nada"
                   : "GRABA_AL_RESPONDER=TRUE no tiene efecto: GRABAR vale " + EnteroATexto(m_config.Grabar) +
                         " y sin grabación periódica tampoco se graba cada respuesta");
    }
    // The review is offered by the results screen, which MUESTRA shows.
    if (m_config.Revision && !m_config.VerResultados) {
        // Both values come from the parsed settings, so this holds whatever spelling of TRUE was
        // accepted.
        Agrega(nombre, LineaDeClave("RESULTADOS", "REVISION"),
               "REVISION=TRUE no tiene efecto: sin MUESTRA=TRUE no hay pantalla de resultados desde la cual "
               "revisar");
    }
}

// A line counts as a header only if the whole line equals it in capitals, so trailing spaces or a
// mark in front make the header itself one of the reported lines.
void RevisionDatos::RevisaLineasSinSeccion(const std::string& nombre)
{
    // The reader finds a key only after its section's header, so whatever stands before the first
    // header it knows is never read: a header behind a byte-order mark silently loses its section,
    // and with [PROTECCION] first the data key becomes 0. Remarks (";") are meant to be unread.
    for (std::size_t i = 0; i < m_lineasConfig.size(); ++i) {
        const std::string& linea = m_lineasConfig[i];
        const bool esConocida =
            std::any_of(SeccionesConocidas.begin(), SeccionesConocidas.end(), [&](std::string_view seccion) {
                return MayusculasAscii(linea) == "[" + std::string(seccion) + "]";
            });
        // Reporting stops at the first known header; later lines belong to some section.
        if (esConocida) {
            return;
        }
        const std::size_t inicio = linea.find_first_not_of(" \t");
        // Blank, whitespace-only and remark lines are skipped, since leaving them unread is
        // expected.
        if (inicio == std::string::npos || linea[inicio] == ';') {
            continue;
        }
        AgregaCp(
            nombre, static_cast<int>(i) + 1,
            T("la línea ") + Comillas(linea.substr(0, LargoCitaLinea)) +
                T(" está antes de toda sección conocida ([CONFIGURACION], [PROTECCION], [AUTENTIFICA]...) "
                  "y el programa no la lee; si es un encabezado, revise que nada lo preceda en la línea "
                  "(como la marca de orden de bytes que escriben algunos editores)"));
    }
}

// Each bad part is reported separately, all at the VERSIONES line.
void RevisionDatos::RevisaVersiones()
{
    const std::string nombre = Nombre(ResuelveArchivo(m_carpeta, "vardeks1.exf"));
    for (const std::string& parte : PartesVersiones(m_config.Versiones)) {
        const auto numero = ConvierteEntero(parte);
        if (!numero || *numero < 0) {
            AgregaCp(nombre, LineaDeClave("PERMUTA", "VERSIONES"),
                     T("VERSIONES debe ser una lista de números separados por comas; ") + Comillas(parte) +
                         T(" no es un número de versión"));
            continue;
        }
        // Versions are kept as the text of the parsed number, once each and in order of first
        // appearance, which is the order RevisaGrupo checks banks in.
        const std::string version = EnteroATexto(*numero);
        if (std::find(m_versiones.begin(), m_versiones.end(), version) == m_versiones.end()) {
            m_versiones.push_back(version);
        }
    }
}

void RevisionDatos::RevisaAyudas()
{
    const std::string nombre = Nombre(ResuelveArchivo(m_carpeta, "vardeks1.exf"));
    if (m_config.Tutor) {
        BuscaEnDatos("tutor.txt", nombre, LineaDeClave("CONTROL", "TUTOR"),
                     T("la ayuda de la pantalla de entrada (TUTOR=TRUE)"));
    }
    BuscaEnDatos("ayuda.txt", Nombre(m_datos), 0, T("la ayuda de la pantalla del examen"));
}

void RevisionDatos::RevisaListas()
{
    const std::string nombre = Nombre(ResuelveArchivo(m_carpeta, "vardeks1.exf"));
    const int enlaces = static_cast<int>(m_config.Enlaces.size());
    // Maps a 1-based field to its link; a field past the end of the list is treated as "-",
    // meaning unlinked.
    const auto enlaceDe = [this, enlaces](int n) {
        return n >= 1 && n <= enlaces ? m_config.Enlaces[static_cast<std::size_t>(n - 1)] : std::string("-");
    };
    std::map<int, std::optional<Lista>> listas;
    // Only visible, linked fields are checked, each once, with the result kept by field number for
    // the comparison below.
    for (int n = 1; n <= m_config.Visibles && n <= enlaces; ++n) {
        if (enlaceDe(n) != "-") {
            listas[n] = RevisaLista(n, enlaceDe(n));
        }
    }
    // Without a linked carrera list nothing can be compared, so the check ends after this finding.
    const bool enlazado = enlaceDe(m_config.PosEnlace) != "-";
    if (!enlazado) {
        Agrega(nombre, LineaDeClave("DATOS", "POS_ENLACE"),
               "el campo POS_ENLACE=" + EnteroATexto(m_config.PosEnlace) +
                   " no está ligado a una lista de carreras (DATOn con «título,archivo»): ningún candidato "
                   "tendría tipo de examen");
        return;
    }
    // Registration takes the companion list's line at the index of the chosen carrera: a shorter
    // companion list leaves the last carreras unable to register.
    const int companera = m_config.PosEnlace + 1;
    // With no linked companion field there is nothing to compare with.
    if (enlaceDe(companera) == "-") {
        return;
    }
    // The companion may lie beyond the visible fields and so may not have been checked in the loop
    // above.
    if (!listas.contains(companera)) {
        listas[companera] = RevisaLista(companera, enlaceDe(companera));
    }
    // For a field that was not checked, operator[] yields an empty optional and the comparison
    // below is skipped.
    const auto& carreras = listas[m_config.PosEnlace];
    const auto& otra = listas[companera];
    // With SOLO_UNA_CARRERA the chosen carrera is always the list's first entry.
    const long long necesarias = m_config.SoloUnaCarrera ? std::min(carreras ? carreras->lineas : 0, 1LL)
                                                         : (carreras ? carreras->lineas : 0);
    if (carreras && otra && otra->lineas < necesarias) {
        // The file name is converted back to UTF-8 because Agrega converts the whole text.
        Agrega(otra->archivo, 0,
               "la lista del campo " + EnteroATexto(companera) + " tiene " + CuentaDeLineas(otra->lineas) +
                   " y la lista de carreras " + Cp1252AUtf8(carreras->archivo) + " tiene " +
                   EnteroATexto(carreras->lineas) + ": las carreras de las líneas " +
                   EnteroATexto(otra->lineas + 1) + " a " + EnteroATexto(necesarias) +
                   " no se podrían registrar");
    }
}

// Returns the list's file and line count, or nullopt when the list cannot be found or read, in
// which case the reason has already been reported.
std::optional<RevisionDatos::Lista> RevisionDatos::RevisaLista(int campo, const std::string& enlace)
{
    const std::string configuracion = Nombre(ResuelveArchivo(m_carpeta, "vardeks1.exf"));
    const int lineaDato = LineaDeClave("DATOS", "DATO" + EnteroATexto(campo));
    const auto ruta = BuscaEnDatos(enlace, configuracion, lineaDato,
                                   T("la lista del campo ") + EnteroATexto(campo) + T(" (DATO") +
                                       EnteroATexto(campo) + ")");
    Lineas lineas;
    if (!ruta || !LeeDatos(*ruta, lineas)) {
        return std::nullopt;
    }
    const std::string archivo = Nombre(*ruta);
    // An empty list is still returned, with 0 lines, so the companion comparison can run.
    if (lineas.empty()) {
        Agrega(archivo, 0, "la lista está vacía: el registro no ofrecería ninguna carrera");
        return Lista{archivo, 0};
    }
    std::set<std::string> codigos;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const int linea = static_cast<int>(i) + 1;
        const auto [codigo, nombre] = TLista::CodigoYNombre(lineas[i]);
        // A line without a comma or without a code is reported and is not checked for duplicates
        // or types.
        if (lineas[i].find(',') == std::string::npos || codigo.empty()) {
            Agrega(archivo, linea, "la línea no tiene la forma «código,nombre[,tipo de examen]»");
            continue;
        }
        // The first line holding a code wins; each later duplicate is reported.
        if (!codigos.insert(codigo).second) {
            AgregaCp(archivo, linea,
                     T("el código ") + Comillas(codigo) +
                         T(" ya está en una línea anterior: esta nunca se encontraría"));
        }
        // Only the carrera list, the field at POS_ENLACE, carries exam types.
        if (campo != m_config.PosEnlace) {
            continue;
        }
        // For "01,Medicina,3" the third field gives type 3, recorded with file and line for
        // RevisaTiposUsados.
        const auto campos = SeparaDatos(lineas[i], ",");
        const std::string tipo = campos.size() >= 3 ? campos[2] : std::string();
        const auto numero = ConvierteEntero(tipo);
        if (tipo.empty()) {
            AgregaCp(archivo, linea,
                     T("la carrera ") + Comillas(nombre) + T(" no tiene tipo de examen (campo 3)"));
        } else if (!numero || *numero < 1) {
            AgregaCp(archivo, linea,
                     T("el tipo de examen ") + Comillas(tipo) + T(" de la carrera ") + Comillas(nombre) +
                         T(" debe ser un número de línea de vardeks5.exf (1, 2, ...)"));
        } else {
            m_tiposUsados.push_back({*numero, UsoTipo{archivo, linea}});
        }
    }
    // The count includes malformed lines, since every line occupies an index.
    return Lista{archivo, static_cast<long long>(lineas.size())};
}

void RevisionDatos::RevisaTablaExamenes()
{
    // A missing or unreadable table leaves its optional empty, and the later checks skip any table
    // left empty.
    const auto lee = [this](const char* nombre, std::optional<Lineas>& destino) {
        const auto ruta = BuscaEnDatos(nombre, Nombre(m_datos), 0, T("la tabla"));
        Lineas lineas;
        if (ruta && LeeDatos(*ruta, lineas)) {
            destino = std::move(lineas);
        }
    };
    lee("vardeks5.exf", m_tablaExamenes);
    lee("vardeks3.exf", m_tiposExamen);
    lee("vardeks7.exf", m_secciones);
    if (!m_tablaExamenes) {
        return;
    }
    // The exam type is the 1-based line number; empty lines are not types.
    for (std::size_t t = 0; t < m_tablaExamenes->size(); ++t) {
        if (!(*m_tablaExamenes)[t].empty()) {
            RevisaExamen(static_cast<int>(t) + 1, (*m_tablaExamenes)[t]);
        }
    }
}

void RevisionDatos::RevisaExamen(int tipo, const std::string& linea)
{
    const std::string tabla = Nombre(ResuelveArchivo(m_datos, "vardeks5.exf"));
    // Example: "bloques.exf,20,ma?.exf,15,es?.exf" has five fields, which make two groups of 20
    // and 15 items, 35 in all.
    const auto campos = SeparaDatos(linea, ",");
    if (campos.size() < 3) {
        Agrega(tabla, tipo,
               "la línea debe tener el archivo de bloques y al menos un grupo «cantidad,banco?.exf»");
        return;
    }
    // With an even field count the last count has no bank; the loop condition below skips it.
    if (campos.size() % 2 == 0) {
        Agrega(tabla, tipo,
               "al último grupo le falta el nombre de su banco: cada grupo es «cantidad,banco?.exf»");
    }
    long long reactivos = 0;
    bool cuentaValida = true;
    int grupo = 0;
    for (std::size_t i = 1; i + 1 < campos.size(); i += 2) {
        ++grupo;
        const auto cantidad = ConvierteEntero(campos[i]);
        if (!cantidad || *cantidad < 1 || *cantidad > MaximoReactivos) {
            AgregaCp(tabla, tipo,
                     T("la cantidad ") + Comillas(campos[i]) + T(" del grupo ") + EnteroATexto(grupo) +
                         T(" debe ser un número de reactivos de 1 a 999"));
            cuentaValida = false;
            continue;
        }
        reactivos += *cantidad;
        RevisaGrupo(tipo, grupo, *cantidad, campos[i + 1]);
    }
    // With any bad count the total is not known, so neither the total nor the blocks are checked.
    if (!cuentaValida) {
        return;
    }
    if (reactivos > MaximoReactivos) {
        Agrega(tabla, tipo, "el examen suma " + EnteroATexto(reactivos) + " reactivos; el máximo es 999");
    }
    // Recorded only for valid counts, even above 999, for RevisaTipoCalificacion to compare
    // against.
    m_reactivosPorTipo[tipo] = reactivos;
    RevisaBloques(tipo, campos[0], reactivos);
}

void RevisionDatos::RevisaBloques(int tipo, const std::string& nombre, long long reactivos)
{
    const std::string tabla = Nombre(ResuelveArchivo(m_datos, "vardeks5.exf"));
    const auto ruta = BuscaEnDatos(nombre, tabla, tipo, T("el archivo de bloques"));
    Lineas lineas;
    if (!ruta || !LeeDatos(*ruta, lineas)) {
        return;
    }
    const std::string archivo = Nombre(*ruta);
    long long suma = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (lineas[i].empty()) {
            continue;
        }
        const auto tamano = ConvierteEntero(lineas[i]);
        // The first bad size ends the check, since the sum would not mean anything after it.
        if (!tamano || *tamano < 1) {
            AgregaCp(archivo, static_cast<int>(i) + 1,
                     T("el tamaño de bloque ") + Comillas(lineas[i]) + T(" debe ser un número mayor que 0"));
            return;
        }
        suma += *tamano;
    }
    if (suma != reactivos) {
        Agrega(archivo, 0,
               "los bloques suman " + EnteroATexto(suma) + " reactivos, pero el examen " +
                   EnteroATexto(tipo) + " (línea " + EnteroATexto(tipo) + " de vardeks5.exf) tiene " +
                   EnteroATexto(reactivos));
    }
}

void RevisionDatos::RevisaGrupo(int tipo, int grupo, int cantidad, const std::string& patron)
{
    const std::string tabla = Nombre(ResuelveArchivo(m_datos, "vardeks5.exf"));
    const std::size_t interrogacion = patron.find('?');
    // Versions 1 and 2 turn "ma?.exf" into "ma1.exf" and "ma2.exf"; a pattern without "?" gets the
    // version in front, e.g. "1ma.exf".
    const std::string prefijo =
        interrogacion == std::string::npos ? std::string() : patron.substr(0, interrogacion);
    const std::string sufijo = interrogacion == std::string::npos ? patron : patron.substr(interrogacion + 1);
    for (const std::string& version : m_versiones) {
        const std::string nombre = prefijo + version + sufijo;
        const auto ruta =
            BuscaEnDatos(nombre, tabla, tipo,
                         T("el banco de la versión ") + version + T(" del grupo ") + EnteroATexto(grupo));
        // The set is keyed by path and count, so a bank is read again only when a group expects a
        // different count of it; the pair is recorded before reading, so an unreadable bank is not
        // retried either.
        if (!ruta || !m_bancosRevisados.insert({*ruta, cantidad}).second) {
            continue;
        }
        Lineas lineas;
        if (!LeeDatos(*ruta, lineas)) {
            continue;
        }
        const std::string archivo = Nombre(*ruta);
        // The callbacks capture the file name by reference, which is valid because the reviser
        // does not outlive this iteration.
        RevisionBanco banco(
            m_config.CantOpciones,
            [&](int linea, const std::string& texto) { AgregaCp(archivo, linea, texto); },
            [&](int linea, const std::string& estimulo) { RevisaEstimulo(archivo, linea, estimulo); });
        const auto revisados = banco.Revisa(lineas);
        // The block mismatch has already been reported by the reviser, and the count is
        // meaningless, so no count finding follows.
        if (!revisados) {
            continue;
        }
        const int encontrados = *revisados;
        if (encontrados != cantidad) {
            Agrega(archivo, 0,
                   "tiene " + EnteroATexto(encontrados) + " reactivos y el grupo " + EnteroATexto(grupo) +
                       " del examen " + EnteroATexto(tipo) + " (línea " + EnteroATexto(tipo) +
                       " de vardeks5.exf) cuenta " + EnteroATexto(cantidad) +
                       (encontrados < cantidad ? ": los que faltan se mostrarían vacíos"
                                               : ": los sobrantes no se usan"));
        }
    }
}

void RevisionDatos::RevisaEstimulo(const std::string& archivo, int linea, const std::string& estimulo)
{
    const std::string deReactivo = T("el reactivo nombra ");
    // No file is looked up for a name over the limit.
    if (estimulo.size() > LargoNombreEstimulo) {
        AgregaCp(archivo, linea,
                 deReactivo + Comillas(estimulo) +
                     T(", de más de 25 caracteres: el programa lo corta y no lo encontraría"));
        return;
    }
    // The reading text is recognised the way the bank sees the extension, from the first point.
    if (ExtensionBanco(estimulo) == ".TXX") {
        const auto texto = BuscaEnDatos(estimulo, archivo, linea, T("el texto de lectura"));
        Lineas contenido;
        // Each text file is read once; the path is recorded before reading, so an unreadable text
        // is not retried either.
        if (texto && m_estimulosRevisados.insert(*texto).second && LeeDatos(*texto, contenido) &&
            contenido.empty()) {
            Agrega(Nombre(*texto), 0, "el texto de lectura está vacío");
        }
        return;
    }
    // Other stimuli are judged the way the exam screen sees the extension, from the last point.
    const std::string extension = ExtensionPantalla(estimulo);
    if (extension.empty()) {
        // Without an extension only the program's own images can be shown, which need "_JPG" in
        // their name and an exact match among the resources.
        if (estimulo.find("_JPG") == std::string::npos) {
            AgregaCp(archivo, linea,
                     deReactivo + Comillas(estimulo) +
                         T(": sin extensión solo se muestran las imágenes del programa, cuyo nombre lleva "
                           "«_JPG»"));
        } else if (m_recursos.count(estimulo) == 0) {
            AgregaCp(archivo, linea,
                     deReactivo + Comillas(estimulo) + T(", que no está entre las imágenes del programa"));
        } else {
            RevisaDescripcion(archivo, linea, estimulo);
        }
        return;
    }
    const bool imagen = extension == ".JPG" || extension == ".BMP";
    if (!imagen && extension != ".WAV") {
        AgregaCp(
            archivo, linea,
            deReactivo + Comillas(estimulo) + T(": la extensión ") + extension +
                T(" no es de texto (.TXX), imagen (.JPG, .BMP) ni sonido (.WAV) y el programa la ignora"));
        return;
    }
    // A missing file is reported at every item that names it; the description check dedups on its
    // own.
    const auto medio = BuscaEnDatos(estimulo, archivo, linea, imagen ? T("la imagen") : T("el sonido"));
    if (medio && imagen) {
        RevisaDescripcion(archivo, linea, estimulo);
    }
    // Content is checked once per resolved path.
    if (!medio || !m_estimulosRevisados.insert(*medio).second) {
        return;
    }
    std::string cabecera;
    try {
        // A file shorter than 12 bytes gives its whole content.
        cabecera = LeeArchivoCompleto(*medio).substr(0, 12);
    } catch (const ErrorTalvori& error) {
        AgregaCp(Nombre(*medio), 0, error.what());
        return;
    }
    // JPEG files start with FF D8 FF, BMP with "BM", and WAV needs "RIFF" at 0 and "WAVE" at 8,
    // hence the 12-byte requirement.
    const bool reconocido = extension == ".JPG"   ? EmpiezaCon(cabecera, "\xFF\xD8\xFF")
                            : extension == ".BMP" ? EmpiezaCon(cabecera, "BM")
                                                  : cabecera.size() == 12 && EmpiezaCon(cabecera, "RIFF") &&
                                                        cabecera.compare(8, 4, "WAVE") == 0;
    if (!reconocido) {
        Agrega(Nombre(*medio), 0,
               extension == ".WAV" ? "no es un archivo de sonido WAV"
                                   : "su contenido no corresponde a su extensión " + Cp1252AUtf8(extension));
    }
}

void RevisionDatos::RevisaTiposUsados()
{
    // Each recorded use is checked and reported separately, so a bad type shared by several
    // carreras is reported once per line.
    for (const auto& [tipo, uso] : m_tiposUsados) {
        const auto revisa = [&](const std::optional<Lineas>& tabla, const char* nombre) {
            if (!tabla) {
                return;
            }
            // Types below 1 were never recorded, so the index tipo - 1 is always in range once
            // this test fails.
            if (tipo > static_cast<int>(tabla->size())) {
                AgregaCp(uso.archivo, uso.linea,
                         T("el tipo de examen ") + EnteroATexto(tipo) + T(" no tiene línea en ") + nombre +
                             T(" (tiene " + CuentaDeLineas(static_cast<long long>(tabla->size())) + ")"));
            } else if ((*tabla)[static_cast<std::size_t>(tipo - 1)].empty()) {
                AgregaCp(uso.archivo, uso.linea,
                         T("el tipo de examen ") + EnteroATexto(tipo) +
                             T(" corresponde a una línea vacía de ") + nombre);
            }
        };
        revisa(m_tablaExamenes, "vardeks5.exf");
        revisa(m_tiposExamen, "vardeks3.exf");
    }
}

void RevisionDatos::RevisaCalificacion()
{
    // vardeks7.exf is needed both for its own rows and to resolve the rows named in vardeks3.exf.
    if (!m_secciones) {
        return;
    }
    const std::string secciones = Nombre(ResuelveArchivo(m_datos, "vardeks7.exf"));
    for (std::size_t i = 0; i < m_secciones->size(); ++i) {
        const std::string& linea = (*m_secciones)[i];
        if (linea.empty()) {
            continue;
        }
        const auto campos = SeparaDatos(linea, ",");
        // A row needs a number in field 2; a row with a name over 50 characters is reported only
        // when field 2 is valid.
        if (campos.size() < 2 || !ConvierteEntero(campos[1])) {
            Agrega(secciones, static_cast<int>(i) + 1,
                   "la fila debe ser «número,cantidad de reactivos,nombre»; el campo 2 no es un número");
        } else if (campos.size() >= 3 && campos[2].size() > LargoNombreSeccion) {
            Agrega(secciones, static_cast<int>(i) + 1,
                   "el nombre tiene más de 50 caracteres y el reporte lo corta");
        }
    }
    if (!m_tiposExamen) {
        return;
    }
    // As in vardeks5.exf, the exam type is the 1-based line number and empty lines are skipped.
    for (std::size_t t = 0; t < m_tiposExamen->size(); ++t) {
        if (!(*m_tiposExamen)[t].empty()) {
            RevisaTipoCalificacion(static_cast<int>(t) + 1, (*m_tiposExamen)[t]);
        }
    }
}

void RevisionDatos::RevisaTipoCalificacion(int tipo, const std::string& linea)
{
    const std::string tipos = Nombre(ResuelveArchivo(m_datos, "vardeks3.exf"));
    const auto campos = SeparaDatos(linea, ",");
    // A missing field and an unparsable field give the same finding.
    const auto media = campos.size() >= 2 ? ConvierteReal(campos[1]) : std::nullopt;
    const auto desviacion = campos.size() >= 3 ? ConvierteReal(campos[2]) : std::nullopt;
    if (!media) {
        Agrega(tipos, tipo, "el campo 2 (la media del puntaje) debe ser un número con punto decimal");
    }
    if (!desviacion || *desviacion == 0) {
        Agrega(tipos, tipo,
               "el campo 3 (la desviación estándar del puntaje) debe ser un número distinto de 0");
    }
    // Without row numbers there is nothing to sum, so the check ends here.
    if (campos.size() < 4) {
        Agrega(tipos, tipo, "la línea no nombra ninguna fila de vardeks7.exf (campos 4 en adelante)");
        return;
    }
    long long cubiertos = 0;
    bool filasValidas = true;
    // Example: type 1 with 35 items and "x,50.0,10.0,1,2", where rows 1 and 2 hold 20 and 15,
    // covers all 35; a row named twice is counted twice.
    for (std::size_t f = 3; f < campos.size(); ++f) {
        const auto fila = ConvierteEntero(campos[f]);
        const int filas = static_cast<int>(m_secciones->size());
        if (!fila || *fila < 1 || *fila > filas) {
            AgregaCp(tipos, tipo,
                     T("la fila ") + Comillas(campos[f]) +
                         T(" no existe en vardeks7.exf (tiene " + CuentaDeLineas(filas) + ")"));
            filasValidas = false;
            continue;
        }
        const auto datos = SeparaDatos((*m_secciones)[static_cast<std::size_t>(*fila - 1)], ",");
        const auto cantidad = datos.size() >= 2 ? ConvierteEntero(datos[1]) : std::nullopt;
        // A row whose count is not a number is left out of the sum, and the total comparison is
        // skipped.
        if (!cantidad) {
            filasValidas = false; // reported with vardeks7.exf
        } else if (*cantidad >= 1) {
            cubiertos += *cantidad;
        }
    }
    const auto examen = m_reactivosPorTipo.find(tipo);
    // The totals are compared only when every row was valid and vardeks5.exf gave this type a
    // valid total.
    if (filasValidas && examen != m_reactivosPorTipo.end() && cubiertos != examen->second) {
        Agrega(tipos, tipo,
               "las secciones suman " + EnteroATexto(cubiertos) + " reactivos, pero el examen " +
                   EnteroATexto(tipo) + " (línea " + EnteroATexto(tipo) + " de vardeks5.exf) tiene " +
                   EnteroATexto(examen->second) +
                   (cubiertos < examen->second ? ": los reactivos sin sección no se califican"
                                               : ": hay secciones sin reactivos"));
    }
}

} // namespace talvori
