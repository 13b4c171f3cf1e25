#include "ui/screens/examen/TeclasDelExamen.h"

#include "platform/TextoQt.h"
#include "ui/controls/TBtnCool.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace talvori {

namespace {

bool EsFlecha(int tecla)
{
    return tecla == Qt::Key_Left || tecla == Qt::Key_Up || tecla == Qt::Key_Right || tecla == Qt::Key_Down;
}

bool EsEnter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// Only a character typed as such answers or opens an aid: Alt, Ctrl, Super or Meta with a letter is
// a shortcut, not that letter. Shift (capitals) and AltGr (a layout's third level) still type.
bool EsCaracterTecleado(Qt::KeyboardModifiers modificadores)
{
    return !(modificadores & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace

TeclasDelExamen::TeclasDelExamen(QWidget& ventana, Acciones& acciones)
    : m_ventana(ventana), m_acciones(acciones)
{}

bool TeclasDelExamen::Atiende(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) {
        return false;
    }
    auto* control = qobject_cast<QWidget*>(objeto);
    if (!control || control->window() != &m_ventana || !m_ventana.isVisible()) {
        return false;
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (!EsCaracterTecleado(tecla->modifiers()) && (EsFlecha(tecla->key()) || EsEnter(tecla->key()))) {
        // A desktop's shortcut that reached the window (Ctrl+Alt+Right where no workspace switch is
        // bound) neither moves nor answers, here or in the focused control.
        return true;
    }
    if (QWidget* boton = BotonConFoco(); boton != nullptr && EsEnter(tecla->key())) {
        return PulsaConEnter(*boton, *tecla);
    }
    if (tipo == QEvent::KeyRelease) {
        return !tecla->isAutoRepeat() && TeclaArriba(tecla->key());
    }
    // F1 opens no help on this screen.
    if (tecla->key() == Qt::Key_F1) {
        return true;
    }
    return TeclaAbajo(tecla->key()) || (EsCaracterTecleado(tecla->modifiers()) && Caracter(tecla->text()));
}

QWidget* TeclasDelExamen::BotonConFoco() const
{
    QWidget* foco = m_ventana.focusWidget();
    if (foco == nullptr || !foco->hasFocus()) {
        return nullptr;
    }
    return qobject_cast<QAbstractButton*>(foco) != nullptr || qobject_cast<TBtnCool*>(foco) != nullptr
               ? foco
               : nullptr;
}

// The picture button takes Enter itself; the others are pressed when the key comes up, as
// Space presses them.
bool TeclasDelExamen::PulsaConEnter(QWidget& boton, const QKeyEvent& tecla)
{
    auto* pulsable = qobject_cast<QAbstractButton*>(&boton);
    if (pulsable == nullptr) {
        return false;
    }
    if (tecla.type() == QEvent::KeyRelease && !tecla.isAutoRepeat()) {
        pulsable->click();
    }
    return true;
}

// The window itself holds the keyboard for the question: a button left without focus would be
// given it again the next time the window is activated.
void TeclasDelExamen::DevuelveTeclado()
{
    if (BotonConFoco() != nullptr) {
        m_ventana.setFocus(Qt::OtherFocusReason);
    }
}

bool TeclasDelExamen::TeclaAbajo(int tecla)
{
    if (!EsEnter(tecla) && !EsFlecha(tecla)) {
        return false;
    }
    DevuelveTeclado();
    if (!m_acciones.DesplazaTexto(tecla)) {
        m_acciones.Navega(tecla);
    }
    return true;
}

bool TeclasDelExamen::Caracter(const QString& texto)
{
    if (texto.size() != 1 || !m_acciones.AceptaCaracteres()) {
        return false;
    }
    const TeclaExamen tecla = InterpretaTecla(QStringACp1252(texto).front());
    if (tecla.Accion != AccionTecla::Ninguna) {
        DevuelveTeclado();
    }
    switch (tecla.Accion) {
    case AccionTecla::Respuesta:
        return m_acciones.RespondeConTecla(tecla.Opcion);
    case AccionTecla::Marca:
        return m_acciones.MarcaConTecla();
    case AccionTecla::Texto:
    case AccionTecla::Imagen:
    case AccionTecla::Audio:
        return m_acciones.AyudaConTecla(tecla.Accion);
    case AccionTecla::Ninguna:
        break;
    }
    return false;
}

bool TeclasDelExamen::TeclaArriba(int tecla)
{
    if (tecla == Qt::Key_Escape) {
        m_acciones.Sale();
        return true;
    }
    return tecla == Qt::Key_F1;
}

} // namespace talvori
