#include "ui/screens/examen/TeclasDelExamen.h"

#include "platform/TextoQt.h"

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

TeclasDelExamen::TeclasDelExamen(const QWidget& ventana, Acciones& acciones)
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
    if (tipo == QEvent::KeyRelease) {
        return !tecla->isAutoRepeat() && TeclaArriba(tecla->key());
    }
    // F1 opens no help on this screen.
    if (tecla->key() == Qt::Key_F1) {
        return true;
    }
    return TeclaAbajo(tecla->key()) || (EsCaracterTecleado(tecla->modifiers()) && Caracter(tecla->text()));
}

bool TeclasDelExamen::TeclaAbajo(int tecla)
{
    if (m_acciones.DesplazaTexto(tecla)) {
        return true;
    }
    if (!EsEnter(tecla) && !EsFlecha(tecla)) {
        return false;
    }
    m_acciones.Navega(tecla);
    return true;
}

bool TeclasDelExamen::Caracter(const QString& texto)
{
    if (texto.size() != 1 || !m_acciones.AceptaCaracteres()) {
        return false;
    }
    const TeclaExamen tecla = InterpretaTecla(QStringACp1252(texto).front());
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
