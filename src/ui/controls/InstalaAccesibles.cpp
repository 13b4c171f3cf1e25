#include "ui/controls/InstalaAccesibles.h"

#include "platform/AvisosAlLector.h"
#include "ui/controls/AccesibleEtiquetaAPedido.h"
#include "ui/controls/AccesibleLineaDeTexto.h"
#include "ui/controls/AccesibleTBtnCool.h"
#include "ui/controls/AccesibleTNmalla.h"
#include "ui/controls/AccesibleVisorHtml.h"
#include "ui/controls/AnimacionBusqueda.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

namespace talvori {

namespace {

constexpr const char* PropiedadEtiqueta = "talvoriEtiqueta";
constexpr const char* PropiedadTecladoPropio = "talvoriTecladoPropio";

QPointer<QWidget>& FocoAccesible()
{
    static QPointer<QWidget> foco;
    return foco;
}

// Qt asks with the class names of the object, the most derived first.
QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String(TBtnCool::staticMetaObject.className())) {
        return new AccesibleTBtnCool(static_cast<TBtnCool*>(objeto));
    }
    if (clase == QLatin1String(TNmalla::staticMetaObject.className())) {
        return new AccesibleTNmalla(static_cast<TNmalla*>(objeto));
    }
    if (clase == QLatin1String(VisorHtml::staticMetaObject.className())) {
        return new AccesibleVisorHtml(static_cast<VisorHtml*>(objeto));
    }
    if (clase == QLatin1String(QLineEdit::staticMetaObject.className())) {
        return new AccesibleLineaDeTexto(static_cast<QLineEdit*>(objeto));
    }
    if (clase == QLatin1String(AnimacionBusqueda::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Animation);
    }
    return nullptr;
}

QAccessible::UpdateHandler& ManejadorPrevio()
{
    static QAccessible::UpdateHandler previo = nullptr;
    return previo;
}

bool EsEventoDeTexto(QAccessible::Event tipo)
{
    return tipo == QAccessible::TextCaretMoved || tipo == QAccessible::TextInserted ||
           tipo == QAccessible::TextRemoved || tipo == QAccessible::TextUpdated ||
           tipo == QAccessible::TextSelectionChanged;
}

// The focus of a window that keeps the keyboard for keys of its own is no control to read: a
// reader would leave the question it was just moved to for the bare window.
bool EsFocoDeTecladoPropio(const QAccessibleEvent& evento)
{
    const QObject* objeto = evento.object();
    return evento.type() == QAccessible::Focus && objeto != nullptr &&
           objeto->property(PropiedadTecladoPropio).toBool();
}

// The viewers are read-only documents loaded whole: Qt's news of their caret and of text put in
// and taken out would lead a screen reader to a viewer silently, before the screen moves the
// reader there and says why, so it is not passed on; nor is such a window's focus. Every other
// event goes on as Qt sends it.
void FiltraNovedades(QAccessibleEvent* evento)
{
    if (EsEventoDeTexto(evento->type()) && qobject_cast<VisorHtml*>(evento->object()) != nullptr) {
        return;
    }
    if (EsFocoDeTecladoPropio(*evento)) {
        return;
    }
    if (ManejadorPrevio() != nullptr) {
        ManejadorPrevio()(evento);
        return;
    }
    // Without a handler of its own Qt hands the event to the platform: stepped aside for it.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(evento);
    QAccessible::installUpdateHandler(FiltraNovedades);
}

} // namespace

void InstalaAccesibles()
{
    static bool instalada = false;
    if (!instalada) {
        QAccessible::installFactory(Fabrica);
        ManejadorPrevio() = QAccessible::installUpdateHandler(FiltraNovedades);
        InstalaVisibilidadAccesible();
        // A control or a window that takes the keyboard (a button reached with Tab, a dialog, the
        // screen again after it) takes the reader with it: the control it was moved to must be
        // announced anew, not as news of the control the reader is on. A window that takes the
        // keyboard back from its own control does not: the reader does not follow it there.
        if (auto* aplicacion = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QObject::connect(aplicacion, &QGuiApplication::focusWindowChanged, aplicacion,
                             [] { FocoAccesible() = nullptr; });
            QObject::connect(aplicacion, &QApplication::focusChanged, aplicacion,
                             [](QWidget*, QWidget* ahora) {
                                 if (ahora != nullptr && !ahora->isWindow()) {
                                     FocoAccesible() = nullptr;
                                 }
                             });
        }
        instalada = true;
    }
}

void AnunciaFoco(QWidget& control)
{
    FocoAccesible() = &control;
    QAccessibleEvent evento(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&evento);
}

bool TieneFocoAccesible(const QWidget& control)
{
    return FocoAccesible() == &control && control.isVisible();
}

void AvisaEnElFoco(const QString& texto, QWidget& siNoHay)
{
    QWidget* control = FocoAccesible();
    if (control == nullptr || !control->isVisible()) {
        control = QApplication::focusWidget();
    }
    if (control == nullptr || control->isWindow()) {
        AnunciaFoco(siNoHay);
        control = &siNoHay;
    }
    AvisaDescripcionAlLector(*control, texto);
}

void GuardaTecladoPropio(QWidget& ventana)
{
    InstalaAccesibles();
    ventana.setProperty(PropiedadTecladoPropio, true);
}

void NombraConEtiqueta(QWidget& control, QLabel& etiqueta)
{
    InstalaAccesibles();
    control.setProperty(PropiedadEtiqueta, QVariant::fromValue(static_cast<QObject*>(&etiqueta)));
}

QString NombreDeEtiqueta(const QWidget& control)
{
    const auto* etiqueta = qobject_cast<const QLabel*>(control.property(PropiedadEtiqueta).value<QObject*>());
    return etiqueta ? etiqueta->text() : QString();
}

void LeeAPedido(QLabel& etiqueta, const QString& nombre)
{
    etiqueta.setAccessibleName(nombre);
    // Qt's own factory answers for every QLabel before ours is asked, so the label's interface is
    // put in Qt's cache by hand, in place of the plain one Qt may have made already.
    QAccessibleInterface* hecha = QAccessible::queryAccessibleInterface(&etiqueta);
    if (dynamic_cast<AccesibleEtiquetaAPedido*>(hecha) != nullptr) {
        return;
    }
    if (hecha != nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hecha));
    }
    QAccessible::registerAccessibleInterface(new AccesibleEtiquetaAPedido(&etiqueta));
}

} // namespace talvori
