/*
 * Reads a line of the exam table and turns it into the settings and bank contents an exam needs.
 * LineaDelExamen is shared by LeeDatosExamen and CargaReactivos, so each of them reopens and
 * decrypts the table. A table line holds the block file, then pairs of item count and file
 * pattern. CargaReactivos needs the sheet already set up by EntregaAjustes, since it builds the
 * item versions from it before loading the bank files.
 */
#include "core/startup/DatosExamen.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TMyStringData.h"
#include "core/datafiles/TStringData.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/TCandidato.h"

#include <algorithm>
#include <climits>

namespace talvori {

namespace {

constexpr const char* TablaExamenes = "vardeks5.exf";

std::string MensajeSinTabla(const std::filesystem::path& carpetaDatos)
{
    // The folder, not the file, stands between the colon and "(5)".
    return "No se encuentra el archivo :" + RutaATexto(carpetaDatos) + "(5)";
}

// The items of line tipoExamen of the exam table, or nothing when the table is missing.
bool LineaDelExamen(const std::string& tipoExamen, const TConfiguracion& configuracion, TStringData& datos)
{
    // is_regular_file with an error_code reports an unreadable path as a missing table instead of
    // throwing.
    const std::filesystem::path tabla = ResuelveArchivo(configuracion.Carpetas.CarpetaDatos, TablaExamenes);
    std::error_code error;
    if (!std::filesystem::is_regular_file(tabla, error)) {
        return false;
    }
    Lineas lineas;
    LeeEncriptado(tabla, configuracion.Clave(), lineas);
    // tipo counts from 1: type 3 reads the third line.
    const int tipo = EnteroObligatorio(tipoExamen);
    if (tipo < 1 || static_cast<std::size_t>(tipo) > lineas.size()) {
        throw ErrorTalvori(Utf8ACp1252("La tabla de exámenes no tiene la línea ") + tipoExamen + ".");
    }
    datos.Separa(lineas[static_cast<std::size_t>(tipo - 1)]);
    return true;
}

// Clamps instead of overflowing: 2000000000 + 500000000 gives 2147483647.
int SumaAcotada(long long a, long long b)
{
    return static_cast<int>(
        std::clamp(a + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

} // namespace

std::string LeeDatosExamen(const std::string& tipoExamen, TConfiguracion& configuracion,
                           TCandidato& candidato)
{
    // Reset first, so a missing table leaves a count of 0.
    configuracion.CantReactivos = 0;
    TStringData datos;
    if (!LineaDelExamen(tipoExamen, configuracion, datos)) {
        return MensajeSinTabla(configuracion.Carpetas.CarpetaDatos);
    }
    // Dato counts from 1, and each BorraDato(1) shifts the rest down, so position 1 always holds
    // the next unread item.
    candidato.ArchivoBloques = datos.Dato(1);
    datos.BorraDato(1);
    // Each pass adds one group's count and drops the count and its pattern: groups of 10 and 15
    // items give 25.
    while (datos.Count() > 0) {
        configuracion.CantReactivos =
            SumaAcotada(configuracion.CantReactivos, EnteroObligatorio(datos.Dato(1)));
        datos.BorraDato(1);
        datos.BorraDato(1);
    }
    return {};
}

std::filesystem::path RutaArchivoBloques(const std::filesystem::path& carpetaDatos,
                                         const std::string& archivoBloques)
{
    // An empty name keeps the folder itself, which the sheet treats as no block file.
    return archivoBloques.empty() ? carpetaDatos : ResuelveArchivo(carpetaDatos, archivoBloques);
}

void EntregaAjustes(const TConfiguracion& configuracion, int reactivos, const std::filesystem::path& archPerm,
                    TPermuta& permuta, TReactivo& reactivo)
{
    // The same key goes to the sheet and to the bank.
    permuta.setClave(configuracion.Clave());
    reactivo.setClave(configuracion.Clave());
    permuta.setReactivos(reactivos);
    permuta.setPermutaReactivos(configuracion.PermReactivos);
    permuta.setCantOpciones(configuracion.CantOpciones);
    permuta.setOpcionesRigidas(configuracion.OpcionesRigidas);
    reactivo.setCantOpciones(configuracion.CantOpciones);
    permuta.setPermutaOpciones(configuracion.PermOpciones);
    permuta.setPermutaVersiones(configuracion.PermVersiones);
    permuta.setVersiones(configuracion.Versiones);
    permuta.setArchPerm(archPerm);
}

void ArmaVersiones(const TPermuta& permuta, Lineas& versionesPorReactivo)
{
    const int total = std::max(permuta.Total_Reactivos(), 0);
    // Items that are at no position keep version "1".
    versionesPorReactivo.assign(static_cast<std::size_t>(total), "1");
    for (int j = 1; j <= total; ++j) {
        const int reactivo = permuta.ReactivoEn(j);
        if (reactivo < 1 || reactivo > total) {
            throw ErrorTalvori(Utf8ACp1252("La posición ") + EnteroATexto(j) +
                               Utf8ACp1252(" tiene el reactivo ") + EnteroATexto(reactivo) +
                               Utf8ACp1252(", que no está en el examen."));
        }
        versionesPorReactivo[static_cast<std::size_t>(reactivo - 1)] = EnteroATexto(permuta.VersionDe(j));
    }
}

std::string CargaReactivos(const std::string& tipoExamen, const TConfiguracion& configuracion,
                           const TPermuta& permuta, TReactivo& reactivo, Lineas& versionesPorReactivo)
{
    // Built first because each CargaArchivo call below receives it.
    ArmaVersiones(permuta, versionesPorReactivo);
    TStringData datos;
    if (!LineaDelExamen(tipoExamen, configuracion, datos)) {
        return MensajeSinTabla(configuracion.Carpetas.CarpetaDatos);
    }
    // Drops the block file, so only count and pattern pairs remain.
    datos.BorraDato(1);
    // Bank item number of the group's first item: groups of 10 and 15 start at 1 and 11.
    int base = 1;
    while (datos.Count() > 0) {
        const int cantidad = EnteroObligatorio(datos.Dato(1));
        const std::string patron = datos.Dato(2);
        // The first "?" stands for the version; a pattern without one is all suffix.
        const std::size_t signo = patron.find('?');
        const std::string prefijo = signo == std::string::npos ? std::string() : patron.substr(0, signo);
        // Example: pattern x?.r with version 2 gives x2.r; a pattern without "?" gives the same
        // name for every version.
        const std::string sufijo = signo == std::string::npos ? patron : patron.substr(signo + 1);
        // Versions in use are numbered 1..CantVersiones; NumeroVersion gives the version number
        // behind each, and every group loads one file per version.
        for (int i = 1; i <= permuta.CantVersiones(); ++i) {
            const std::string version = EnteroATexto(permuta.NumeroVersion(i));
            reactivo.CargaArchivo(prefijo + version + sufijo, versionesPorReactivo, version, base, 1,
                                  cantidad);
        }
        datos.BorraDato(1);
        datos.BorraDato(1);
        base = SumaAcotada(base, cantidad);
    }
    return {};
}

double CalificacionDeRegistro(const std::string& registro, int posicionCalif)
{
    if (posicionCalif <= 0) {
        return 0;
    }
    TMyStringData campos;
    // Fields are split on commas and counted from 1.
    campos.Separa(registro, ",");
    const std::string campo = campos.Dato(posicionCalif);
    return campo.empty() ? 0 : RealObligatorio(campo);
}

} // namespace talvori
