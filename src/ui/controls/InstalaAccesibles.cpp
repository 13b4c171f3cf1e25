#include "ui/controls/InstalaAccesibles.h"

#include "ui/controls/AccesibleEtiquetaAPedido.h"
#include "ui/controls/AccesibleTBtnCool.h"
#include "ui/controls/AccesibleTNmalla.h"
#include "ui/controls/AccesibleVisorHtml.h"
#include "ui/controls/AnimacionBusqueda.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace talvori {

namespace {

constexpr const char* PropiedadAPedido = "talvoriLeeAPedido";
constexpr const char* PropiedadEtiqueta = "talvoriEtiqueta";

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
    if (clase == QLatin1String(AnimacionBusqueda::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Animation);
    }
    if (clase == QLatin1String("QLabel") && objeto->property(PropiedadAPedido).toBool()) {
        return new AccesibleEtiquetaAPedido(static_cast<QLabel*>(objeto));
    }
    return nullptr;
}

} // namespace

void InstalaAccesibles()
{
    static bool instalada = false;
    if (!instalada) {
        QAccessible::installFactory(Fabrica);
        instalada = true;
    }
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
    InstalaAccesibles();
    etiqueta.setAccessibleName(nombre);
    etiqueta.setProperty(PropiedadAPedido, true);
    // With a reader listening, Qt made the label's plain interface as soon as its text was set;
    // dropped, the next question makes the one that reads on demand.
    if (QAccessible::isActive()) {
        QAccessibleInterface* hecha = QAccessible::queryAccessibleInterface(&etiqueta);
        if (hecha != nullptr && dynamic_cast<AccesibleEtiquetaAPedido*>(hecha) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hecha));
        }
    }
}

} // namespace talvori
