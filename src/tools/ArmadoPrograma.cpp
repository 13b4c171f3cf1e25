/*
 * Builds a program folder from a sources folder. Arma reads the manifest and the settings source,
 * then builds every listed file into a temporary folder inside the destination, checks the result,
 * and swaps Datos/ and vardeks1.exf into place only when every finding is a warning. Each builder
 * records in m_origenes where its written lines come from, so RevisaResultado can point findings
 * of the data check back at source lines. Findings accumulate in m_hallazgos throughout, with
 * their texts in Windows-1252.
 */
#include "tools/ArmadoPrograma.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TMyIniFile.h"
#include "core/settings/SoloLeeIni.h"
#include "core/sources/BancoDeFuente.h"
#include "core/sources/LeeAiken.h"
#include "core/sources/LeeCsvReactivos.h"
#include "core/sources/LeeGift.h"
#include "core/sources/TextoFuente.h"
#include "tools/RevisionDatos.h"

#include <algorithm>
#include <unistd.h>

namespace talvori {

namespace {

// The UTF-8 byte order mark, removed from the help text so that it is not converted into the
// written file.
constexpr std::string_view MarcaDeOrdenUtf8 = "\xEF\xBB\xBF";

// Messages in this file are written in UTF-8; findings store Windows-1252, so every literal passes
// through here.
std::string T(std::string_view utf8)
{
    return Utf8ACp1252(utf8);
}

// An empty result sends the source to ArmaCifrado instead of ArmaBanco. For example, "banco.gift"
// gives ".gift", while "notas.txt" gives "".
std::string FormatoDePregunta(const std::string& fuente)
{
    const std::string extension = ExtensionEnMinusculas(fuente);
    return extension == ".aiken" || extension == ".gift" || extension == ".csv" ? extension : std::string();
}

// Four hex digits, most significant first. For example, U+03C0 with shifts 12, 8, 4 and 0 gives 0,
// 3, C, 0, which is "03C0".
std::string Hexadecimal(char32_t codigo)
{
    static constexpr char Digitos[] = "0123456789ABCDEF";
    std::string texto;
    for (int desplazamiento = 12; desplazamiento >= 0; desplazamiento -= 4) {
        texto.push_back(Digitos[(codigo >> desplazamiento) & 0xF]);
    }
    return texto;
}

// The program's settings with this version's stamp: SELLO is set, or added, so that the settings
// source carries no value that only one build knows. Returns where each line comes from.
std::vector<int> PoneSello(Lineas& lineas)
{
    // origen[k] is the 1-based source line of written line k+1; it starts as the identity, one
    // entry per line.
    std::vector<int> origen;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        origen.push_back(static_cast<int>(i) + 1);
    }
    const std::string sello = "SELLO=" + std::string(SelloVersion);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        // The header match ignores letter case only, so a header with spaces around it is not
        // found and a new section is appended.
        if (MayusculasAscii(lineas[i]) != "[AUTENTIFICA]") {
            continue;
        }
        for (std::size_t j = i + 1; j < lineas.size(); ++j) {
            if (lineas[j].starts_with("SELLO=")) {
                lineas[j] = sello;
                return origen;
            }
            // A line without '=' but with ']' is taken as the next section's header, so the search
            // for SELLO stops at the end of [AUTENTIFICA].
            if (lineas[j].find('=') == std::string::npos && lineas[j].find(']') != std::string::npos) {
                break;
            }
        }
        // Inserted right under the header. A finding on the inserted line maps to the header's own
        // line: with the header at index 2, the inserted line gets origin 3.
        lineas.insert(lineas.begin() + static_cast<long>(i) + 1, sello);
        origen.insert(origen.begin() + static_cast<long>(i) + 1, static_cast<int>(i) + 1);
        return origen;
    }
    // The appended lines have origin 0, which RevisaResultado passes on as "no line".
    lineas.push_back("[AUTENTIFICA]");
    lineas.push_back(sello);
    origen.push_back(0);
    origen.push_back(0);
    return origen;
}

} // namespace

ArmadoPrograma::ArmadoPrograma(std::filesystem::path fuentes, std::filesystem::path destino,
                               std::set<std::string> recursos)
    : m_fuentes(std::move(fuentes)), m_destino(std::move(destino)), m_recursos(std::move(recursos))
{}

void ArmadoPrograma::Agrega(const std::string& archivo, int linea, const std::string& textoUtf8)
{
    m_hallazgos.push_back({archivo, linea, T(textoUtf8)});
}

std::filesystem::path ArmadoPrograma::RutaFuente(const std::string& fuente) const
{
    return m_fuentes / TextoARuta(fuente);
}

std::vector<Hallazgo> ArmadoPrograma::Arma()
{
    // Clearing lets the same object run Arma again.
    m_hallazgos.clear();
    m_entradas = LeeManifiesto(m_fuentes, m_hallazgos);
    // Manifest errors stop the build before the settings are read, because LeeConfiguracionFuente
    // searches m_entradas.
    if (!m_hallazgos.empty() || !LeeConfiguracionFuente()) {
        return m_hallazgos;
    }
    std::error_code error;
    if (std::filesystem::exists(m_destino, error) && !std::filesystem::is_directory(m_destino, error)) {
        Agrega(RutaATexto(m_destino), 0, "el destino existe y no es una carpeta");
        return m_hallazgos;
    }
    // The error is not checked here; a destination that cannot be created fails the
    // create_directories call below.
    std::filesystem::create_directories(m_destino, error);
    // The temporary folder sits inside the destination, so Reemplaza swaps by renames within one
    // folder; the process id keeps concurrent builds apart.
    const std::filesystem::path carpeta = m_destino / (".armando-" + std::to_string(::getpid()));
    // Removes a leftover with the same name. Without this, create_directories below would return
    // false for an existing folder.
    std::filesystem::remove_all(carpeta, error);
    if (!std::filesystem::create_directories(carpeta / "Datos", error)) {
        Agrega(RutaATexto(m_destino), 0, "no se puede escribir en la carpeta destino: " + error.message());
        return m_hallazgos;
    }
    try {
        // Every entry is built even after a finding, so that one run reports every source error.
        for (const auto& entrada : m_entradas) {
            ArmaArchivo(entrada, carpeta);
        }
        // The data check runs only on a complete build; missing files would otherwise add findings
        // of their own.
        if (m_hallazgos.empty()) {
            RevisaResultado(carpeta);
        }
        // A warning (a picture without its description) does not stop the exam, so it does not
        // stop the build either.
        if (std::none_of(m_hallazgos.begin(), m_hallazgos.end(),
                         [](const Hallazgo& h) { return !h.aviso; })) {
            Reemplaza(carpeta);
        }
    } catch (const ErrorTalvori& falla) {
        m_hallazgos.push_back({RutaATexto(m_destino), 0, falla.what()});
    }
    // The temporary folder is removed after success as well as after failure.
    std::filesystem::remove_all(carpeta, error);
    return m_hallazgos;
}

std::optional<std::string> ArmadoPrograma::LeeFuente(const EntradaManifiesto& entrada)
{
    try {
        // Any read failure is reported as a missing source on the manifest line.
        return LeeArchivoCompleto(RutaFuente(entrada.fuente));
    } catch (const ErrorTalvori&) {
        m_hallazgos.push_back(
            {ArchivoManifiesto, entrada.linea, T("no se encuentra la fuente «") + entrada.fuente + T("»")});
        return std::nullopt;
    }
}

bool ArmadoPrograma::LineasUtf8(const EntradaManifiesto& entrada, Lineas& lineas)
{
    const auto texto = LeeFuente(entrada);
    return texto && LineasUtf8(entrada, *texto, lineas);
}

bool ArmadoPrograma::LineasUtf8(const EntradaManifiesto& entrada, const std::string& texto, Lineas& lineas)
{
    lineas = SeparaLineasDesencriptadas(SinMarcaDeOrden(texto));
    bool bien = true;
    // The loop goes on after a bad line, so each bad line is reported with its 1-based number and
    // column.
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        ConversionUtf8 conversion = Utf8ACp1252Exacto(lineas[i]);
        // A line is replaced only when it converts exactly and holds no NUL; otherwise it is
        // reported.
        if (conversion.falla == FallaUtf8::Ninguna && conversion.texto.find('\0') == std::string::npos) {
            lineas[i] = std::move(conversion.texto);
            continue;
        }
        const std::string causa =
            conversion.falla == FallaUtf8::FueraDeCp1252
                ? "el carácter U+" + Hexadecimal(conversion.codigo) +
                      " no existe en Windows-1252; escríbalo como entidad HTML (&#960; para π)"
                : "no es texto UTF-8 (guarde el archivo como UTF-8)";
        m_hallazgos.push_back(
            {entrada.fuente, static_cast<int>(i) + 1,
             T("columna " + EnteroATexto(static_cast<long long>(conversion.columna)) + ": " + causa)});
        bien = false;
    }
    return bien;
}

bool ArmadoPrograma::LeeConfiguracionFuente()
{
    // Only the first settings entry of the manifest is used.
    const auto configuracion =
        std::find_if(m_entradas.begin(), m_entradas.end(),
                     [](const EntradaManifiesto& e) { return e.clase == ClaseDestino::Configuracion; });
    if (configuracion == m_entradas.end()) {
        Agrega(ArchivoManifiesto, 0, "falta el renglón de la configuración: FUENTE.ini,vardeks1.exf");
        return false;
    }
    // m_configuracion keeps the converted lines, which are later written as vardeks1.exf.
    if (!LineasUtf8(*configuracion, m_configuracion)) {
        return false;
    }
    // The stamp is set before parsing, so the parsed settings and the written file agree. The key
    // is in capitals, as RevisaResultado looks it up.
    m_origenes["VARDEKS1.EXF"] = {configuracion->fuente, PoneSello(m_configuracion)};
    const TMyIniFile lector = TMyIniFile::DesdeLineas(m_configuracion);
    try {
        LeeConfiguracion(lector, m_config);
    } catch (const ErrorTalvori& falla) {
        m_hallazgos.push_back({configuracion->fuente, 0, falla.what()});
        return false;
    }
    const std::optional<int> clave = ConvierteEntero(lector.ReadString("PROTECCION", "C_3", ""));
    // For example, a missing C_3, or C_3=0 or C_3=70000, stops the build.
    if (!clave || *clave < 1 || *clave > 65535) {
        Agrega(configuracion->fuente, 0,
               "la sección [PROTECCION] debe tener C_3, la clave de los archivos de datos: un número de 1 a "
               "65535");
        return false;
    }
    // The data files' key comes from the parsed settings, not from the C_3 value checked above.
    m_clave = m_config.Clave();
    return true;
}

void ArmadoPrograma::ArmaArchivo(const EntradaManifiesto& entrada, const std::filesystem::path& carpeta)
{
    // Destination names from the manifest are relative to the temporary folder.
    const std::filesystem::path ruta = carpeta / TextoARuta(entrada.destino);
    switch (entrada.clase) {
    case ClaseDestino::Configuracion:
        // The settings file is scrambled with the fixed ClaveConfiguracion, not the data key.
        GrabaEncriptado(ruta, ClaveConfiguracion, m_configuracion);
        return;
    case ClaseDestino::Ayuda:
        ArmaAyuda(entrada, ruta);
        return;
    case ClaseDestino::Medio: {
        // Media are copied byte for byte, with no text conversion.
        std::string bytes;
        try {
            bytes = LeeArchivoCompleto(RutaFuente(entrada.fuente));
        } catch (const ErrorTalvori&) {
            m_hallazgos.push_back({ArchivoManifiesto, entrada.linea,
                                   T("no se encuentra la fuente «") + entrada.fuente + T("»")});
            return;
        }
        GrabaArchivoAtomico(ruta, bytes);
        return;
    }
    case ClaseDestino::Cifrado:
        if (const std::string formato = FormatoDePregunta(entrada.fuente); !formato.empty()) {
            ArmaBanco(entrada, ruta, formato);
        } else {
            ArmaCifrado(entrada, ruta);
        }
        return;
    }
}

void ArmadoPrograma::ArmaCifrado(const EntradaManifiesto& entrada, const std::filesystem::path& ruta)
{
    Lineas lineas;
    // Nothing is written unless every line converted. No line map is stored, so written line n is
    // source line n.
    if (LineasUtf8(entrada, lineas)) {
        GrabaEncriptado(ruta, m_clave, lineas);
        m_origenes[MayusculasCp1252(entrada.destino)] = {entrada.fuente, {}};
    }
}

void ArmadoPrograma::ArmaAyuda(const EntradaManifiesto& entrada, const std::filesystem::path& ruta)
{
    // The help is plain text: its line ends are kept as written, only the characters change.
    const auto texto = LeeFuente(entrada);
    Lineas lineas;
    // The lines are only a check. The bytes written come from the whole text, so line ends stay as
    // written.
    if (!texto || !LineasUtf8(entrada, *texto, lineas)) {
        return;
    }
    const std::string_view sinMarca = texto->starts_with(MarcaDeOrdenUtf8)
                                          ? std::string_view(*texto).substr(MarcaDeOrdenUtf8.size())
                                          : *texto;
    GrabaArchivoAtomico(ruta, Utf8ACp1252(sinMarca));
    m_origenes[MayusculasCp1252(entrada.destino)] = {entrada.fuente, {}};
}

void ArmadoPrograma::ArmaBanco(const EntradaManifiesto& entrada, const std::filesystem::path& ruta,
                               const std::string& formato)
{
    const auto texto = LeeFuente(entrada);
    if (!texto) {
        return;
    }
    // Any format other than ".aiken" or ".gift" is read as CSV; FormatoDePregunta allows only
    // ".csv" there.
    const LecturaReactivos lectura = formato == ".aiken"  ? LeeAiken(*texto)
                                     : formato == ".gift" ? LeeGift(*texto)
                                                          : LeeCsvReactivos(*texto);
    for (const auto& falla : lectura.fallas) {
        Agrega(entrada.fuente, falla.linea, falla.texto);
    }
    for (const auto& reactivo : lectura.reactivos) {
        // The stimulus is compared in Windows-1252, the encoding of the names it is checked
        // against.
        if (!reactivo.estimulo.empty() && !EstimuloConocido(Utf8ACp1252(reactivo.estimulo))) {
            Agrega(entrada.fuente, reactivo.linea,
                   "el estímulo «" + reactivo.estimulo + "» no es un archivo de Datos/ en " +
                       ArchivoManifiesto + " ni una imagen del programa (IM1_JPG…)");
        }
    }
    const BancoDeFuente banco = EscribeBancoDeFuente(lectura.reactivos, m_config.CantOpciones);
    for (const auto& falla : banco.fallas) {
        Agrega(entrada.fuente, falla.linea, falla.texto);
    }
    // An empty file that has no parse failures would otherwise pass silently.
    if (lectura.reactivos.empty() && lectura.fallas.empty()) {
        Agrega(entrada.fuente, 0, "el archivo no tiene preguntas");
    }
    // The bank is written even with findings; Arma then leaves the destination alone.
    GrabaEncriptado(ruta, m_clave, banco.lineas);
    m_origenes[MayusculasCp1252(entrada.destino)] = {entrada.fuente, banco.origen};
}

bool ArmadoPrograma::EstimuloConocido(const std::string& nombre) const
{
    // Built-in pictures must match exactly; manifest destinations are compared in capitals.
    if (m_recursos.contains(nombre)) {
        return true;
    }
    // For example, "foto.jpg" matches a manifest destination "datos/FOTO.JPG".
    const std::string buscado = MayusculasCp1252("DATOS/" + nombre);
    return std::any_of(m_entradas.begin(), m_entradas.end(), [&](const EntradaManifiesto& entrada) {
        return entrada.clase != ClaseDestino::Configuracion && MayusculasCp1252(entrada.destino) == buscado;
    });
}

void ArmadoPrograma::RevisaResultado(const std::filesystem::path& carpeta)
{
    RevisionDatos revision(carpeta, m_recursos);
    for (Hallazgo hallazgo : revision.Revisa()) {
        // Findings name files by their path inside the temporary folder, matched here in capitals
        // against the destinations.
        const auto origen = m_origenes.find(MayusculasCp1252(hallazgo.archivo));
        if (origen == m_origenes.end()) {
            // A file the data name but the manifest does not make, or the folder as a whole.
            if (hallazgo.archivo == RutaATexto(carpeta)) {
                hallazgo.archivo = RutaATexto(m_destino);
            }
            m_hallazgos.push_back(std::move(hallazgo));
            continue;
        }
        hallazgo.archivo = origen->second.fuente;
        const auto& lineas = origen->second.lineas;
        if (!lineas.empty() && hallazgo.linea > 0) {
            hallazgo.linea = static_cast<std::size_t>(hallazgo.linea) <= lineas.size()
                                 ? lineas[static_cast<std::size_t>(hallazgo.linea) - 1]
                                 : 0;
        }
        m_hallazgos.push_back(std::move(hallazgo));
    }
}

void ArmadoPrograma::Reemplaza(const std::filesystem::path& carpeta)
{
    // Datos/ is swapped by two renames inside the same folder, then the settings file by one
    // atomic rename: the program folder never holds half of a data set.
    const std::filesystem::path datos = ResuelveArchivo(m_destino, "Datos");
    const std::filesystem::path viejo = m_destino / (".anterior-" + std::to_string(::getpid()));
    std::error_code error;
    // Without an earlier Datos/, only one rename is needed and there is nothing to restore.
    const bool habiaDatos = std::filesystem::exists(datos, error);
    if (habiaDatos) {
        std::filesystem::rename(datos, viejo, error);
        if (error) {
            throw ErrorTalvori(T("no se puede reemplazar ") + RutaATexto(datos) + ": " + error.message());
        }
    }
    std::filesystem::rename(carpeta / "Datos", m_destino / "Datos", error);
    if (error) {
        if (habiaDatos) {
            std::error_code ignorado;
            // Puts the old Datos/ back when the new one cannot take its place.
            std::filesystem::rename(viejo, datos, ignorado);
        }
        throw ErrorTalvori(T("no se puede escribir ") + RutaATexto(m_destino / "Datos") + ": " +
                           error.message());
    }
    std::filesystem::rename(carpeta / "vardeks1.exf", ResuelveArchivo(m_destino, "vardeks1.exf"), error);
    if (error) {
        throw ErrorTalvori(T("no se puede escribir vardeks1.exf en ") + RutaATexto(m_destino) + ": " +
                           error.message());
    }
    // The old data are deleted only after both renames have succeeded.
    std::filesystem::remove_all(viejo, error);
}

} // namespace talvori
