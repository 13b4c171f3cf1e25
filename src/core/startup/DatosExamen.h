#pragma once

#include "core/datafiles/Lineas.h"

#include <filesystem>
#include <string>

namespace talvori {

struct TConfiguracion;
struct TCandidato;
class TPermuta;
class TReactivo;

// The steps of preparing an exam that need no screen: reading the exam's line of the exam table
// vardeks5.exf (block file, then pairs of item count and bank file pattern with "?" for the
// version), handing the settings to the answer sheet and the bank, and loading the bank files of
// the versions in use. The entry screen calls them in this order and shows the messages they return.

// The item count (Configuracion.CantReactivos) and the block file (Candidato.ArchivoBloques) of
// exam type tipoExamen. Returns "No se encuentra el archivo :" + the data folder + "(5)" when the
// table is missing, empty text otherwise. Raises an ErrorTalvori for a type that is not a number,
// a missing line or a count that is not a number.
std::string LeeDatosExamen(const std::string& tipoExamen, TConfiguracion& configuracion,
                           TCandidato& candidato);

// The block file of the exam inside the data folder; the folder itself when the name is empty, which
// the answer sheet stores as no block file. Raises an ErrorTalvori for a name that leaves the folder.
std::filesystem::path RutaArchivoBloques(const std::filesystem::path& carpetaDatos,
                                         const std::string& archivoBloques);

// Hands the exam settings to the answer sheet and the bank, in the order the components expect:
// the data key, the item count, the shuffle flags, the option counts, the versions and the block
// file. The sheet ignores an item count outside 1..999.
void EntregaAjustes(const TConfiguracion& configuracion, int reactivos, const std::filesystem::path& archPerm,
                    TPermuta& permuta, TReactivo& reactivo);

// The version of every bank item: line n - 1 holds the version that the sheet gave bank item n.
// Raises an ErrorTalvori when a position holds an item outside the exam.
void ArmaVersiones(const TPermuta& permuta, Lineas& versionesPorReactivo);

// Loads the bank files of every group of exam type tipoExamen for every version in use into the
// bank, which must be prepared and have its data folder. Fills versionesPorReactivo first. Returns
// the missing-table message, or empty text; a malformed line or bank file raises an ErrorTalvori.
std::string CargaReactivos(const std::string& tipoExamen, const TConfiguracion& configuracion,
                           const TPermuta& permuta, TReactivo& reactivo, Lineas& versionesPorReactivo);

// The candidate's grade average: field posicionCalif of his record read as a number with a decimal
// point, 0 when posicionCalif is 0 or less or the field is empty. Raises an ErrorTalvori for a
// field that is not a number.
double CalificacionDeRegistro(const std::string& registro, int posicionCalif);

} // namespace talvori
