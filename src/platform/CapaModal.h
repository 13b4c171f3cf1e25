#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;

namespace talvori {

// A dialog drawn inside the window it belongs to instead of over it as a window of its own. The
// layer covers the whole window, shows nothing itself, and is there only while its dialog is shown:
// it centres the dialog in the window, gives it the keyboard focus and keeps Tab inside it, and
// while it is up no other control of the window hears a key or a click, as with a modal window. The
// dialog keeps its role and takes its window title as its name, so a screen reader still meets a
// dialog. When it is hidden the focus goes back where it was. exec() works as on a window.
class CapaModal final : public QWidget
{
    Q_OBJECT

public:
    // Puts dialogo on a new layer over the whole of ventana, which owns the layer until the dialog is
    // destroyed; the dialog stays the caller's, who destroys it before ventana (a dialog still there
    // then is let go, not destroyed with the layer).
    static void Aloja(QDialog& dialogo, QWidget& ventana);
    // Whether objeto is a dialog drawn inside a window, one of its controls, or the layer under it.
    static bool EsDeUnDialogoInterno(const QObject* objeto);
    // The dialog drawn inside a window that control is or lies in; null when none.
    static QWidget* DialogoDe(QWidget& control);
    ~CapaModal() override;

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    CapaModal(QDialog& dialogo, QWidget& ventana);
    void Abre();
    void Cierra();
    bool EsDeOtroControl(const QObject* objeto) const;

    QPointer<QWidget> m_dialogo;    // as a widget: it may be compared while it is being destroyed
    QPointer<QWidget> m_focoPrevio; // the window's focus when the dialog opened
    bool m_abierta = false;
};

} // namespace talvori
