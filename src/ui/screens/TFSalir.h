#pragma once

#include <QDialog>

#include <string>

class QLabel;

namespace talvori {

class FondoConForma;
class TBtnCool;
class TFExamen;
class VisorHtml;

// The exit confirmation: a small borderless window that asks whether the candidate really wants to
// leave the exam. The caller sets the tag to 0 and shows it modally; a tag of 1 afterwards means
// leave. Its two round buttons borrow the exam's option-button pictures. The answer is taken when a
// key is released: Enter or S leave, Esc or N stay, any other key leaves the window waiting; Tab
// and Shift+Tab reach the two buttons, which then take Enter or Space. The picture drags the window.
class TFSalir final : public QDialog
{
    Q_OBJECT

public:
    explicit TFSalir(const TFExamen& examen, QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // A second line under the question (Windows-1252 text), such as the count of marked and
    // unanswered questions; the window grows to fit it. Empty: the window as it always was.
    void PonResumen(const std::string& resumen);

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    void BtnTextoClick();
    void BtnImgClick();

    FondoConForma* m_co = nullptr;
    TBtnCool* m_btnTexto = nullptr;
    TBtnCool* m_btnImg = nullptr;
    VisorHtml* m_visor = nullptr;
    QLabel* m_lblResumen = nullptr;
    int m_tag = 0;
};

} // namespace talvori
