#include "tools/CatalogoExamenes.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/TPermuta.h"
#include "core/startup/ReglasDeCaptura.h"
#include "tools/CaracteresDeControl.h"
#include "tools/EnParaleloEnOrden.h"

#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>

namespace talvori {

namespace {

// A file that could not be read, and whether it looked scrambled with another key.
struct Ilegible
{
    std::string ruta;
    std::string motivo; // UTF-8
    bool otraClave = false;
};

// What one readable file says about its candidate.
struct Lectura
{
    ExamenCatalogado examen;
};

// Paths in the form std::filesystem::weakly_canonical gives them, each folder resolved once: a day
// brings thousands of files from one folder, and resolving a path walks every part of it. Safe to
// use from several threads.
class RutasCanonicas final
{
public:
    // The canonical form of `ruta`, or `ruta` itself when it cannot be resolved.
    std::filesystem::path De(const std::string& ruta)
    {
        const std::filesystem::path camino(ruta);
        const std::filesystem::path nombre = camino.filename();
        std::error_code error;
        if (nombre.empty() || nombre == "." || nombre == ".." || std::filesystem::is_symlink(camino, error)) {
            auto completa = Completa(camino);
            return completa.empty() ? camino : completa;
        }
        const std::filesystem::path carpeta = camino.has_parent_path() ? camino.parent_path() : ".";
        const std::lock_guard<std::mutex> candado(m_cerrojo);
        auto [hallada, nueva] = m_carpetas.try_emplace(carpeta);
        if (nueva) {
            hallada->second = Completa(carpeta);
        }
        return hallada->second.empty() ? camino : hallada->second / nombre;
    }

private:
    // Empty for a folder that cannot be resolved.
    static std::filesystem::path Completa(const std::filesystem::path& camino)
    {
        std::error_code error;
        auto canonica = std::filesystem::weakly_canonical(camino, error);
        return error ? std::filesystem::path() : canonica;
    }

    std::mutex m_cerrojo;
    std::map<std::filesystem::path, std::filesystem::path> m_carpetas;
};

// A file of plain text lines: nothing scrambled it.
bool TextoPlano(std::string_view bytes)
{
    bytes = bytes.substr(0, 512);
    Lineas lineas(1);
    for (const char c : bytes) {
        if (c == '\n') {
            lineas.emplace_back();
        } else if (c != '\r') {
            lineas.back() += c;
        }
    }
    return !bytes.empty() && PrimeraLineaConControl(lineas) == 0;
}

// Line 1 unscrambled with the settings' key is full of control characters: another key wrote it.
// Only a regular file is looked at: opening a pipe would wait for a writer.
bool CifradoConOtraClave(const std::filesystem::path& ruta, std::uint16_t clave)
{
    try {
        const std::optional<std::string> bytes = LeeArchivoRegular(ruta);
        if (!bytes || TextoPlano(*bytes)) {
            return false;
        }
        const Lineas lineas = SeparaLineasDesencriptadas(Desencripta(*bytes, clave));
        return !lineas.empty() && PrimeraLineaConControl(Lineas{lineas.front()}) == 1;
    } catch (const ErrorTalvori&) {
        return false;
    }
}

EstadoExamen EstadoDe(const TPermuta& hoja, const std::filesystem::path& ruta)
{
    if (const auto terminado = hoja.Terminado()) {
        return *terminado ? EstadoExamen::Terminado : EstadoExamen::Inconcluso;
    }
    std::error_code error;
    const bool conResultado =
        !hoja.Ficha().empty() && FichaSegura(hoja.Ficha()) &&
        std::filesystem::is_regular_file(ResuelveArchivo(ruta.parent_path(), hoja.Ficha() + ".rra"), error);
    return conResultado ? EstadoExamen::Terminado : EstadoExamen::Desconocido;
}

// What a sheet read as the commands read it says about its candidate; raises an ErrorTalvori when
// its exam type is no number.
Lectura LeeUno(const std::string& ruta, const TPermuta& hoja)
{
    TipoExamenDe(hoja);
    Lectura lectura;
    lectura.examen.ruta = ruta;
    lectura.examen.ficha = hoja.Ficha();
    lectura.examen.estado = EstadoDe(hoja, ruta);
    lectura.examen.minutos = ConvierteEntero(hoja.Tiempo()).value_or(-1);
    return lectura;
}

// What reading one file of a run gave: the file's canonical path, and its sheet or why it cannot
// be read.
struct HojaLeida
{
    std::filesystem::path canonica;
    std::optional<TPermuta> hoja;
    std::optional<Lectura> lectura;
    std::optional<Ilegible> ilegible;
};

// The copy of a ficha to keep: the most minutes, then the one saved last, then the first given.
// When each file was saved is asked only here: few candidates have two copies.
bool Prefiere(const Lectura& nueva, const Lectura& vieja)
{
    if (nueva.examen.minutos != vieja.examen.minutos) {
        return nueva.examen.minutos > vieja.examen.minutos;
    }
    std::error_code error;
    const auto grabadaNueva = std::filesystem::last_write_time(nueva.examen.ruta, error);
    const auto grabadaVieja = std::filesystem::last_write_time(vieja.examen.ruta, error);
    return grabadaNueva > grabadaVieja;
}

void InformaIlegibles(const std::vector<Ilegible>& ilegibles, long long total, const std::string& verbo,
                      const TConfiguracion& configuracion, std::ostream& errores)
{
    long long deOtraClave = 0;
    for (const Ilegible& ilegible : ilegibles) {
        deOtraClave += ilegible.otraClave ? 1 : 0;
    }
    const bool resumeClave = deOtraClave * 2 > total;
    for (const Ilegible& ilegible : ilegibles) {
        if (!(resumeClave && ilegible.otraClave)) {
            errores << "talvori-datos: no se puede " << verbo << ' ' << ParaMostrar(ilegible.ruta) << ": "
                    << ilegible.motivo
                    << (ilegible.otraClave ? " (parece cifrado con otra clave de datos)" : "") << '\n';
        }
    }
    if (resumeClave) {
        errores << "talvori-datos: " << deOtraClave << " de " << total
                << " archivos de examen parecen cifrados con otra clave de datos que la de "
                << ParaMostrar(ResuelveArchivo(configuracion.Carpetas.CarpetaPrograma, "vardeks1.exf"))
                << ": revise que la carpeta del programa sea la del examen\n";
    }
}

} // namespace

const char* NombreEstado(EstadoExamen estado)
{
    switch (estado) {
    case EstadoExamen::Terminado:
        return "terminado";
    case EstadoExamen::Inconcluso:
        return "inconcluso";
    case EstadoExamen::Desconocido:
        break;
    }
    return "desconocido";
}

int TipoExamenDe(const TPermuta& hoja)
{
    if (const auto tipo = ConvierteEntero(hoja.TipoExamen())) {
        return *tipo;
    }
    const long long linea =
        4LL + static_cast<long long>(hoja.Total_Reactivos()) * (4LL + hoja.CantOpciones()) + 2;
    throw ErrorTalvori(Utf8ACp1252("el tipo de examen \"") + hoja.TipoExamen() + Utf8ACp1252("\" (línea ") +
                       EnteroATexto(linea) + Utf8ACp1252(") no es un número entero"));
}

bool TablasLegibles(const TConfiguracion& configuracion, std::ostream& errores)
{
    for (const char* tabla : {"vardeks3.exf", "vardeks7.exf"}) {
        const auto ruta = ResuelveArchivo(configuracion.Carpetas.CarpetaDatos, tabla);
        try {
            Lineas lineas;
            LeeEncriptado(ruta, configuracion.Clave(), lineas);
            if (const int linea = PrimeraLineaConControl(lineas); linea > 0) {
                throw ErrorTalvori(Utf8ACp1252("la línea ") + EnteroATexto(linea) +
                                   Utf8ACp1252(" no se descifra con la clave de datos de la configuración"));
            }
        } catch (const ErrorTalvori& error) {
            errores << "talvori-datos: la carpeta del programa no sirve para calificar: " << ParaMostrar(ruta)
                    << ": " << Cp1252AUtf8(error.what()) << "; no se escribió nada\n";
            return false;
        }
    }
    return true;
}

CatalogoExamenes CatalogaExamenes(const LecturaExamenes& lectura, const std::string& verbo,
                                  std::ostream& errores, const AlLeerExamen& alLeer)
{
    CatalogoExamenes catalogo;
    RutasCanonicas canonicas;
    std::set<std::filesystem::path> nombrados;
    std::vector<Lectura> leidas;
    leidas.reserve(lectura.examenes.size()); // one move each, not a copy at every growth
    std::vector<Ilegible> ilegibles;
    std::map<std::string, std::size_t> porFicha; // index in leidas
    // The files are read on worker threads, and each is taken here in the order given, so that
    // the catalogue and the messages are those of reading one file after another.
    const auto lee = [&](std::size_t i) {
        HojaLeida leida;
        const std::string& ruta = lectura.examenes[i];
        leida.canonica = canonicas.De(ruta);
        try {
            leida.hoja = LeeHojaExamen(ruta, lectura.configuracion);
            leida.lectura = LeeUno(ruta, *leida.hoja);
        } catch (const ErrorTalvori& falla) {
            leida.hoja.reset();
            leida.ilegible = Ilegible{ruta, Cp1252AUtf8(falla.what()),
                                      CifradoConOtraClave(ruta, lectura.configuracion.Clave())};
        }
        return leida;
    };
    const auto toma = [&](std::size_t i, HojaLeida& hojaLeida) {
        // A file named twice counts once; what reading it again gave is left.
        if (!nombrados.insert(std::move(hojaLeida.canonica)).second) {
            errores << "talvori-datos: " << ParaMostrar(lectura.examenes[i])
                    << " se nombró más de una vez; se usa una vez\n";
            ++catalogo.duplicados;
            return;
        }
        if (hojaLeida.ilegible) {
            ilegibles.push_back(std::move(*hojaLeida.ilegible));
            return;
        }
        Lectura& leida = *hojaLeida.lectura;
        const auto [hallada, nueva] = porFicha.emplace(leida.examen.ficha, leidas.size());
        if (nueva || leida.examen.ficha.empty()) {
            if (alLeer) {
                alLeer(leida.examen, *hojaLeida.hoja);
            }
            leidas.push_back(std::move(leida));
            return;
        }
        Lectura& guardada = leidas[hallada->second];
        const bool cambia = Prefiere(leida, guardada);
        const std::string& dejada = cambia ? guardada.examen.ruta : leida.examen.ruta;
        const std::string& usada = cambia ? leida.examen.ruta : guardada.examen.ruta;
        errores << "talvori-datos: la ficha " << Cp1252AUtf8(leida.examen.ficha) << " está también en "
                << ParaMostrar(dejada) << ", que no se cuenta: se usa " << ParaMostrar(usada)
                << " (más minutos o, con los mismos, grabado después)\n";
        if (cambia) {
            guardada = std::move(leida);
            ++catalogo.reemplazados;
        }
        ++catalogo.duplicados;
    };
    EnParaleloEnOrden<HojaLeida>(lectura.examenes.size(), lee, toma);
    InformaIlegibles(ilegibles, static_cast<long long>(lectura.examenes.size()), verbo, lectura.configuracion,
                     errores);
    catalogo.ilegibles = static_cast<long long>(ilegibles.size());
    catalogo.usados.reserve(leidas.size());
    for (Lectura& leida : leidas) {
        catalogo.usados.push_back(std::move(leida.examen));
    }
    return catalogo;
}

} // namespace talvori
