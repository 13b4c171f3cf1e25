#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

class QLabel;

namespace talvori {

struct DatosDelPrograma;
struct DatosResultado;
class TPermuta;
class VisorHtml;
class BotonRapido;

// The results screen, the last of a run: it scores the candidate's answer sheet, shows the score
// report with the legend LETRERO3 under it, prints the result sheet and writes the results file as
// the settings ask, and ends the program when it is closed. Between questions it also serves the
// exam's help button, showing a help document with the legend LETRERO4; closing it then only
// returns to the exam. The caller fills it and then shows it modally with exec().
class TFResult final : public QDialog
{
    Q_OBJECT

public:
    TFResult(const DatosDelPrograma& datos, TPermuta& permuta, QWidget* parent = nullptr);

    // Scores the exam and fills the screen; prints and saves when the settings ask. A failure ends
    // the filling at its step without a message: the screen keeps what was loaded before.
    void MuestraResultados();
    // Shows a plain text document (a help file) as it is stored, instead of the report. A file that
    // cannot be read changes nothing.
    void MuestraArchivo(const std::filesystem::path& ruta);
    // Writes the results file of the candidate; a file that cannot be written is not reported.
    void GrabaResultado();
    // Prints the result sheet to ArchImp, or to the default printer when IMP_DEFAULT is on; a
    // failure shows "No se puede imprimir a: " + the target.
    void ImprimeResultados();

    // Where the sheet goes: ARCH_IMP, until the default printer takes its place for the rest of the run.
    std::string ArchImp() const;

    // With REVISION on, "Revisar" (or the key R) leaves the results for the review of the answers
    // instead of ending the program: exec() returns and this tells the caller so.
    bool PidioRevision() const { return m_pideRevision; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void PonFondo();
    enum class Contenido
    {
        Resultados,
        Archivo,
    };

    void CreaControles();
    void LlenaResultados();
    // Composes the sheet and sends it whole; false at the first step that fails, with motivo set
    // when the user should know more than the target (why no printer could be reached).
    bool EnviaHoja(std::string& motivo);
    DatosResultado DatosDelCandidato() const;
    void SalirExamenBtnClick();
    void RevisarBtnClick();
    void TeclaSuelta(int tecla);
    static bool CierraConLector(int tecla);
    void DescribeInforme();
    bool RevisionPosible() const;
    void Cierra();
    // True when the key event ends the screen: the release of a key that went down on it.
    bool TeclaCierra(const QKeyEvent& evento);

    const DatosDelPrograma& m_datos;
    TPermuta& m_permuta;
    QLabel* Image1 = nullptr;
    VisorHtml* VisorResult = nullptr;
    VisorHtml* VisorLeyenda = nullptr;
    BotonRapido* SalirExamenBtn = nullptr;
    BotonRapido* RevisarBtn = nullptr;

    Contenido m_contenido = Contenido::Resultados;
    std::optional<std::string> m_impresoraElegida;
    std::set<int> m_teclasAbajo;
    bool m_cerrando = false;
    bool m_pideRevision = false;
    bool m_fondoPuesto = false;
};

} // namespace talvori
