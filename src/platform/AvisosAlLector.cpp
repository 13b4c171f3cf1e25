/*
 * Sends AT-SPI events over Qt's own accessibility-bus connection when built with TALVORI_CON_DBUS.
 * EnviaEvento builds the signal on the object path of the control's accessible id; the name and
 * description notices send a property change that carries the text, and an application-wide event
 * filter sends a "visible" state change for each non-window widget that is shown.
 */
#include "platform/AvisosAlLector.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#if defined(TALVORI_CON_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

namespace talvori {

namespace {

#if defined(TALVORI_CON_DBUS)

// One event of AT-SPI's Object interface from control: (kind, detail1, detail2, any data, properties).
void EnviaEvento(QWidget& control, const QString& senal, const QString& clase, int dato,
                 const QVariant& datos)
{
    // Nothing is sent while no assistive client has turned accessibility on, nor when the bus or
    // the control's interface is missing.
    if (!QAccessible::isActive()) {
        return;
    }
    // Qt's bridge keeps its connection to the accessibility bus under this name.
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(&control);
    if (!bus.isConnected() || interfaz == nullptr) {
        return;
    }
    const QString ruta = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(interfaz));
    QDBusMessage mensaje =
        QDBusMessage::createSignal(ruta, QStringLiteral("org.a11y.atspi.Event.Object"), senal);
    mensaje << clase << dato << 0 << QVariant::fromValue(QDBusVariant(datos)) << QVariantMap();
    bus.send(mensaje);
}

class FiltroDeVisibilidad final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Hiding needs no word: "showing" off is enough for a reader to pass a control by.
        if (evento->type() == QEvent::Show && objeto->isWidgetType() && QAccessible::isActive()) {
            auto* control = static_cast<QWidget*>(objeto);
            if (!control->isWindow()) {
                // detail1 of 1 says the state is now set.
                EnviaEvento(*control, QStringLiteral("StateChanged"), QStringLiteral("visible"), 1, 0);
            }
        }
        // Returning false lets every event reach its widget as before.
        return false;
    }
};

#endif

} // namespace

void InstalaVisibilidadAccesible()
{
#if defined(TALVORI_CON_DBUS)
    // The static pointer keeps the filter from being installed twice; it is parented to qApp,
    // which deletes it, and nothing is installed before the QApplication exists.
    static FiltroDeVisibilidad* filtro = nullptr;
    if (filtro == nullptr && qApp != nullptr) {
        filtro = new FiltroDeVisibilidad(qApp);
        qApp->installEventFilter(filtro);
    }
#endif
}

void AvisaNombreAlLector([[maybe_unused]] QWidget& control, [[maybe_unused]] const QString& nombre)
{
#if defined(TALVORI_CON_DBUS)
    EnviaEvento(control, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0, nombre);
#endif
}

void AvisaDescripcionAlLector([[maybe_unused]] QWidget& control, [[maybe_unused]] const QString& descripcion)
{
#if defined(TALVORI_CON_DBUS)
    EnviaEvento(control, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0,
                descripcion);
#endif
}

} // namespace talvori
