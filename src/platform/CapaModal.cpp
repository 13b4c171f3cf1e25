#include "platform/CapaModal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace talvori {

namespace {

// What a user does to a control; everything else (painting, timers, the screen reader's questions)
// goes on under an open dialog.
bool EsDeEntrada(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool TomaTab(const QWidget& control)
{
    return control.isVisible() && control.isEnabled() && (control.focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

void CapaModal::Aloja(QDialog& dialogo, QWidget& ventana)
{
    new CapaModal(dialogo, ventana);
}

CapaModal::CapaModal(QDialog& dialogo, QWidget& ventana) : QWidget(&ventana), m_dialogo(&dialogo)
{
    setObjectName(QStringLiteral("CapaModal"));
    hide();
    dialogo.setParent(this, Qt::Widget);
    dialogo.hide(); // shown by its owner only, never along with the layer
    dialogo.installEventFilter(this);
    connect(&dialogo, &QObject::destroyed, this, &CapaModal::Cierra);
    // The layer lives as long as its dialog: a message box made for one message takes its layer with it.
    connect(&dialogo, &QObject::destroyed, this, &QObject::deleteLater);
}

CapaModal::~CapaModal()
{
    if (m_dialogo) {
        m_dialogo->removeEventFilter(this);
        m_dialogo->setParent(nullptr);
    }
}

// Both walk up by the widgets' classes as Qt knows them, never through a cast to a dialog: a key
// may come while a dialog is being destroyed.
bool CapaModal::EsDeUnDialogoInterno(const QObject* objeto)
{
    for (const QObject* o = objeto; o != nullptr && o->isWidgetType(); o = o->parent()) {
        if (qobject_cast<const CapaModal*>(o) != nullptr) {
            return true;
        }
        if (static_cast<const QWidget*>(o)->isWindow()) {
            break;
        }
    }
    return false;
}

QWidget* CapaModal::DialogoDe(QWidget& control)
{
    for (QWidget* w = &control; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const CapaModal*>(w->parentWidget()) != nullptr) {
            return w;
        }
    }
    return nullptr;
}

void CapaModal::Abre()
{
    if (m_abierta || !m_dialogo) {
        return;
    }
    m_abierta = true;
    m_focoPrevio = window()->focusWidget();
    // Named as its window would be: a screen reader says a dialog's name when it appears.
    if (m_dialogo->accessibleName().isEmpty()) {
        m_dialogo->setAccessibleName(m_dialogo->windowTitle());
    }
    setGeometry(parentWidget()->rect());
    show();
    raise();
    // Where the dialog's own showing placed it: the centre of the window, which covers the screen.
    m_dialogo->move(rect().center() - m_dialogo->rect().center());
    const QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr || !m_dialogo->isAncestorOf(foco)) {
        m_dialogo->setFocus(Qt::OtherFocusReason);
    }
    // Installed last, it sees every event first: the window's own key handlers included.
    qApp->installEventFilter(this);
}

void CapaModal::Cierra()
{
    if (!m_abierta) {
        return;
    }
    m_abierta = false;
    qApp->removeEventFilter(this);
    if (m_focoPrevio && m_focoPrevio->isVisible()) {
        m_focoPrevio->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* foco = QApplication::focusWidget(); foco != nullptr && isAncestorOf(foco)) {
        foco->clearFocus();
    }
    hide();
}

bool CapaModal::EsDeOtroControl(const QObject* objeto) const
{
    if (!objeto->isWidgetType()) {
        return false;
    }
    const auto* control = static_cast<const QWidget*>(objeto);
    return control->window() == window() && control != this && !isAncestorOf(control);
}

bool CapaModal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_dialogo) {
        if (evento->type() == QEvent::ShowToParent) {
            Abre();
        } else if (evento->type() == QEvent::HideToParent) {
            Cierra();
        }
        return false;
    }
    return m_abierta && EsDeEntrada(evento->type()) && EsDeOtroControl(objeto);
}

// Keys and clicks that the dialog leaves go no further: the window under the layer is not there.
bool CapaModal::event(QEvent* evento)
{
    if (EsDeEntrada(evento->type())) {
        evento->accept();
        return true;
    }
    return QWidget::event(evento);
}

// Tab and Shift+Tab go round the dialog's own controls. A dialog that is hiding hands the focus back.
bool CapaModal::focusNextPrevChild(bool siguiente)
{
    if (!m_dialogo || !m_dialogo->isVisible()) {
        Cierra();
        return true;
    }
    QWidget* desde = QApplication::focusWidget();
    if (desde == nullptr || !m_dialogo->isAncestorOf(desde)) {
        desde = m_dialogo;
    }
    for (QWidget* w = desde;;) {
        w = siguiente ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == desde) {
            return false;
        }
        if (m_dialogo->isAncestorOf(w) && TomaTab(*w)) {
            w->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

} // namespace talvori
