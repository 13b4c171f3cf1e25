#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace talvori {

struct DatosDelPrograma;
class ExamenEnPantalla;

// Prepares the exam of the candidate shown on the entry screen when he continues: looks his exam up
// in the exam table, restores his interrupted exam or generates a new answer sheet and writes it at
// once, loads the question bank and opens the exam screen. Every message goes through
// MuestraMensaje; an error the steps do not handle (a malformed table, bank file or grade) raises
// an ErrorTalvori and the exam screen is not opened.
class PreparacionExamen final
{
public:
    using Reloj = std::function<std::chrono::system_clock::time_point()>;

    PreparacionExamen(DatosDelPrograma& datos, ExamenEnPantalla& examen);

    void IniciaExamen();
    void NuevoExamen();

    // The moment that names a damaged exam file put aside; the system clock unless replaced.
    void setReloj(Reloj reloj) { m_reloj = std::move(reloj); }

    // The exam file of a ficha inside a folder: ficha + ".dat".
    static std::filesystem::path ArchivoExamen(const std::filesystem::path& carpeta,
                                               const std::string& ficha);

    // Renames an exam file that cannot be restored to its name + "." + yyyymmdd-hhmmss (and "-n" when
    // that name is taken) in the same folder, so that a new exam never writes over the candidate's
    // answers. Returns the new name, empty when it could not be renamed.
    static std::filesystem::path ApartaArchivo(const std::filesystem::path& archivo,
                                               std::chrono::system_clock::time_point momento);

private:
    bool RecuperaExamen(); // the exam screen reads the file named by the ficha
    std::string GrabaExamenNuevo();
    std::string CargaBanco();
    void Termina(const std::string& mensaje);

    DatosDelPrograma& m_datos;
    ExamenEnPantalla& m_examen;
    Reloj m_reloj;
};

} // namespace talvori
