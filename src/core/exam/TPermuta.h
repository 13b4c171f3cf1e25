#pragma once

#include "core/datafiles/Lineas.h"
#include "core/exam/TPermutaRec.h"
#include "core/exam/TSeccionRec.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

class GeneradorAzar;

// The answer sheet of one exam: for every position the bank item shown, the order of its options,
// the version of its texts and the candidate's answer. It generates a fresh sheet (items shuffled
// within blocks, options shuffled except the last fixed ones, a version for the exam or per item),
// keeps it in the candidate's exam file, and scores it by section.
class TPermuta final
{
public:
    // Largest exam the sheet accepts through Reactivos and the block file.
    static constexpr int MaximoReactivos = 999;

    TPermuta();
    // Draws from the given generator instead of the clock-seeded one.
    explicit TPermuta(std::unique_ptr<GeneradorAzar> generador);
    ~TPermuta();
    TPermuta(TPermuta&&) noexcept;
    TPermuta& operator=(TPermuta&&) noexcept;

    // --- Published properties ---

    // The block file; a path that is not an existing file is stored as empty.
    const std::filesystem::path& ArchPerm() const { return m_archPerm; }
    void setArchPerm(const std::filesystem::path& archivo);
    int Total_Reactivos() const { return m_totalReactivos; }
    // Accepted only from 1 to 999 and while the sheet is not Listo.
    int Reactivos() const { return m_totalReactivos; }
    void setReactivos(int reactivos);
    bool PermutaReactivos() const { return m_permutaReactivos; }
    void setPermutaReactivos(bool permuta); // ignored while Listo
    bool PermutaOpciones() const { return m_permutaOpciones; }
    void setPermutaOpciones(bool permuta) { m_permutaOpciones = permuta; }
    bool PermutaVersiones() const { return m_permutaVersiones; }
    void setPermutaVersiones(bool permuta);
    // The version list joined by ","; writing a comma list rebuilds it, writing "" changes nothing.
    std::string Versiones() const;
    void setVersiones(const std::string& versiones);
    int CantVersiones() const { return m_cantVersiones; }

    // --- Other members ---

    int CantOpciones() const { return m_cantOpciones; }
    void setCantOpciones(int cantidad) { m_cantOpciones = cantidad; }
    int OpcionesRigidas() const { return m_opcionesRigidas; }
    void setOpcionesRigidas(int cantidad) { m_opcionesRigidas = cantidad; }
    std::uint16_t Clave() const { return m_clave; }
    void setClave(std::uint16_t clave) { m_clave = clave; }
    bool Listo() const { return m_listo; }
    bool Calificado() const { return m_calificado; }
    const Lineas& ListaVersiones() const { return m_listaVersiones; }
    int VersionActual() const { return m_versionActual; }
    const std::vector<int>& Bloques() const { return m_bloques; }
    const std::vector<TPermutaRec>& Posiciones() const { return m_posiciones; }
    const std::string& Ficha() const { return m_ficha; }
    const std::string& TipoExamen() const { return m_tipoExamen; }
    const std::string& Tiempo() const { return m_tiempo; }
    const std::string& RegistroFicha() const { return m_registroFicha; }
    // Whether the exam ended: true once MarcaTerminado was called or the exam file says so, false
    // for one in progress, nullopt for a sheet read from a file that does not say.
    std::optional<bool> Terminado() const { return m_terminado; }
    // The exam ended by its confirmation or its time limit: the saves from now on say so.
    void MarcaTerminado() { m_terminado = true; }
    // Why the last LeeExamen returned false, in words (Windows-1252); empty after a good read.
    const std::string& MotivoLectura() const { return m_motivoLectura; }

    // --- Generating and reading the sheet ---

    // Makes the version named so the current one; false, with nothing changed, when it is not listed.
    bool SeleccionaVersion(const std::string& nombre);
    // A fresh sheet; returns Listo. Shows a message when the block file cannot be read or the
    // item count is missing.
    bool GeneraPermutaciones();
    // The i-th version to load: entry i of the list when versions are drawn per item, the current
    // version otherwise. 0 when there is no such version.
    int NumeroVersion(int i) const;
    // Bank item, bank option (from 0) shown as option k, version and answer of position p; 0, -1,
    // 0 and 0 outside the sheet or before it is Listo.
    int ReactivoEn(int p) const;
    int OpcionEn(int p, int k) const;
    // OpcionEn for a position record of a sheet of `cantOpciones` options: for a reader that walks
    // the records of Posiciones() itself.
    static int OpcionEn(const TPermutaRec& posicion, int k, int cantOpciones);
    int VersionDe(int p) const;
    int RespuestaDe(int p) const;
    // Sets the answer of position p to shown option k (1 to 5); anything else is ignored.
    void AsignaRespuesta(int p, int k);

    // --- The exam file ---

    // Writes the whole sheet to the exam file; false on any error. A Ficha set earlier is kept.
    bool GrabaExamen(const std::filesystem::path& Archivo, const std::string& Ficha,
                     const std::string& TipoExamen, const std::string& Tiempo,
                     const std::string& RegistroFicha);
    // The lines GrabaExamen writes, with the same update of the identification, for a writer that
    // puts them on disk elsewhere (the save after each answer).
    Lineas LineasExamen(const std::string& Ficha, const std::string& TipoExamen, const std::string& Tiempo,
                        const std::string& RegistroFicha);
    void AsignaFicha(const std::string& Ficha, const std::string& TipoExamen);
    // Replaces the sheet with the one of the exam file; returns Listo.
    bool LeeExamen(const std::filesystem::path& Archivo);
    // Replaces positions Primero..Ultimo with those of another exam file; true when it was read whole.
    bool ImportaRango(int Primero, int Ultimo, const std::filesystem::path& Archivo);

    // --- Scoring ---

    // Scores the sheet with the exam-type table (vardeks3.exf) and the section table
    // (vardeks7.exf). False when the sheet has no positions; raises an ErrorTalvori for a missing
    // or malformed table or a deviation of 0, leaving Calificado false.
    bool Califica(const std::filesystem::path& ArchTipos, const std::filesystem::path& ArchSecciones,
                  double Promedio, double MediaPromedio, double DesvPromedio, double PesoExamen,
                  double PesoPromedio);
    // The score report as HTML lines; Reporte is left untouched until the sheet is Calificado.
    void ReporteHTML(Lineas& Reporte, bool TOTAL, bool SECCIONES, bool NOMSECC, bool PARCIAL,
                     const std::string& Encabezado, const std::string& Pie) const;
    int TotalAciertos() const { return m_totAciertos; }
    int TotalErrores() const { return m_totErrores; }

    const std::vector<TSeccionRec>& Secciones() const { return m_secciones; }
    int TotOmitidas() const { return m_totOmitidas; }
    int TotAciertos() const { return m_totAciertos; }
    int TotErrores() const { return m_totErrores; }
    int TotNoSe() const { return m_totNoSe; }
    double PuntajeTotal() const { return m_puntajeTotal; }
    double PuntuacionExamen() const { return m_puntuacionExamen; }
    double Promedio() const { return m_promedio; }
    double PuntuacionPromedio() const { return m_puntuacionPromedio; }
    double PuntuacionFinal() const { return m_puntuacionFinal; }

private:
    void Libera();
    bool LeeBloques();
    void CreaRegistros();
    void PermutaBloque(int inicio, int tamano);
    bool PermutaOpcionesTodas();
    void CompruebaOpciones() const;
    int VersionEnLista(std::size_t indice) const;
    int Sorteo(int n);
    void ActualizaCantVersiones();
    bool PosicionValida(int p) const;
    void ReiniciaPuntuaciones();

    std::unique_ptr<GeneradorAzar> m_azar;

    std::filesystem::path m_archPerm;
    int m_totalReactivos = 0;
    bool m_permutaReactivos = false;
    bool m_permutaOpciones = false;
    bool m_permutaVersiones = false;
    int m_cantVersiones = 1;

    std::vector<TPermutaRec> m_posiciones; // position p at p - 1
    std::vector<int> m_bloques;
    Lineas m_listaVersiones{"1"};
    int m_versionActual = 0;
    int m_cantOpciones = 5;
    int m_opcionesRigidas = 1;
    std::uint16_t m_clave = 0;
    bool m_listo = false;
    bool m_calificado = false;
    std::string m_ficha;
    std::string m_tipoExamen;
    std::string m_tiempo = "0";
    std::string m_registroFicha;
    std::optional<bool> m_terminado;
    std::string m_motivoLectura;

    std::vector<TSeccionRec> m_secciones;
    int m_totOmitidas = 0;
    int m_totAciertos = 0;
    int m_totErrores = 0;
    int m_totNoSe = 0;
    double m_puntajeTotal = 0;
    double m_puntuacionExamen = 0;
    double m_promedio = 0;
    double m_puntuacionPromedio = 0;
    double m_puntuacionFinal = 0;
};

} // namespace talvori
