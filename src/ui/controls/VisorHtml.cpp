#include "ui/controls/VisorHtml.h"

#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/results/NormalizaHtml.h"
#include "platform/CargaImagen.h"
#include "platform/ImagenEscalada.h"
#include "platform/Letras.h"
#include "platform/TextoQt.h"
#include "ui/controls/InstalaAccesibles.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <cmath>

namespace talvori {

namespace {

// What a picture that may not or cannot be shown becomes, instead of Qt's broken-picture icon.
QImage ImagenVacia()
{
    QImage vacia(1, 1, QImage::Format_ARGB32);
    vacia.fill(Qt::transparent);
    return vacia;
}

} // namespace

VisorHtml::VisorHtml(QWidget* padre)
    : QTextBrowser(padre), m_fondo(QApplication::palette().color(QPalette::Button)),
      m_colorTexto(QApplication::palette().color(QPalette::ButtonText))
{
    InstalaAccesibles();
    setFrameShape(QFrame::NoFrame);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(true);
    // The screens see every key first (arrows, Page Up, Home): no viewer ever takes the focus.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    QFont letra;
    letra.setPointSize(12);
    setFont(letra);
    setDefFontName(m_nombreFuente);
    setSeleccionable(true);
    setScrollBars(Barras::Ambas);
    setDefPreFontName(m_fuentePre);
    AplicaColores();
    AplicaMargenes();
}

void VisorHtml::LoadFromLines(const Lineas& lineas)
{
    std::string texto;
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        if (k > 0) {
            texto += "\r\n";
        }
        texto += lineas[k];
    }
    Carga(texto);
}

void VisorHtml::LoadFromText(const std::string& texto)
{
    Carga(texto);
}

void VisorHtml::Carga(const std::string& texto)
{
    m_texto = texto;
    setHtml(Cp1252AQString(NormalizaHtml(texto)));
    if (m_textoLegible) {
        AplicaColores(); // the new document may bring a background of its own
    }
    clearHistory();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // A viewer without a name of its own is named by its text; a named one describes itself by it.
    QAccessibleEvent evento(this, accessibleName().isEmpty() ? QAccessible::NameChanged
                                                             : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

void VisorHtml::SetSharedPalette(const QImage&)
{}

void VisorHtml::setDefBackground(const QColor& color)
{
    m_fondo = color;
    AplicaColores();
}

void VisorHtml::setDefFontColor(const QColor& color)
{
    m_colorTexto = color;
    AplicaColores();
}

void VisorHtml::setDefFontName(const QString& nombre)
{
    m_nombreFuente = nombre;
    QFont letra = font();
    letra.setFamilies(FamiliasDeLetra(nombre));
    setFont(letra);
}

void VisorHtml::setDefFontSize(int puntos)
{
    if (puntos <= 0) {
        return;
    }
    QFont letra = font();
    letra.setPointSize(puntos);
    setFont(letra);
}

void VisorHtml::setDefPreFontName(const QString& nombre)
{
    m_fuentePre = nombre;
    QString hoja = QStringLiteral("pre { font-family: '");
    hoja += QString(nombre).remove(QLatin1Char('\''));
    hoja += QStringLiteral("'; }");
    document()->setDefaultStyleSheet(hoja);
}

void VisorHtml::setScrollBars(Barras barras)
{
    m_barras = barras;
    const bool vertical = barras == Barras::Vertical || barras == Barras::Ambas;
    const bool horizontal = barras == Barras::Horizontal || barras == Barras::Ambas;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void VisorHtml::setViewImages(bool ver)
{
    m_verImagenes = ver;
}

void VisorHtml::setMarginWidth(int pixeles)
{
    m_margenAncho = std::max(pixeles, 0);
    AplicaMargenes();
}

void VisorHtml::setMarginHeight(int pixeles)
{
    m_margenAlto = std::max(pixeles, 0);
    AplicaMargenes();
}

void VisorHtml::setSeleccionable(bool seleccionable)
{
    m_seleccionable = seleccionable;
    // By mouse only: selecting by keyboard would show a caret and need the focus.
    setTextInteractionFlags(seleccionable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void VisorHtml::DesplazaLineas(int lineas)
{
    QScrollBar* barra = verticalScrollBar();
    barra->setValue(barra->value() + lineas * barra->singleStep());
}

void VisorHtml::AplicaColores()
{
    // The same colours in every state: the option viewers of the exam are disabled and must not
    // turn grey.
    QPalette paleta = palette();
    for (const auto rol : {QPalette::Base, QPalette::Window}) {
        paleta.setColor(rol, m_fondo);
    }
    for (const auto rol : {QPalette::Text, QPalette::WindowText}) {
        paleta.setColor(rol, ColorTextoEfectivo());
    }
    setPalette(paleta);
}

void VisorHtml::setTextoLegible(bool legible)
{
    m_textoLegible = legible;
    AplicaColores();
}

QColor VisorHtml::ColorTextoEfectivo() const
{
    if (!m_textoLegible) {
        return m_colorTexto;
    }
    const QBrush propio = document()->rootFrame()->frameFormat().background();
    const QColor fondo = propio.style() != Qt::NoBrush ? propio.color() : m_fondo;
    // Perceived lightness from 0 to 1; text that differs from its background by less than half of
    // the scale is hard to read.
    const auto claridad = [](const QColor& c) {
        return (0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF());
    };
    if (std::abs(claridad(m_colorTexto) - claridad(fondo)) >= 0.5) {
        return m_colorTexto;
    }
    return claridad(fondo) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

void VisorHtml::AplicaMargenes()
{
    // The margins lie around the document, not in its root frame: a new document resets its root
    // frame, and setting the frame's margins after every load would lay the whole text out twice.
    document()->setDocumentMargin(0);
    setViewportMargins(m_margenAncho, m_margenAlto, m_margenAncho, m_margenAlto);
}

QVariant VisorHtml::loadResource(int tipo, const QUrl& nombre)
{
    // Nothing is ever fetched but pictures from the screen's folder.
    if (tipo != QTextDocument::ImageResource) {
        return {};
    }
    if (!m_verImagenes || m_carpetaImagenes.empty() || !nombre.scheme().isEmpty() || nombre.hasQuery()) {
        return ImagenVacia();
    }
    try {
        QImage imagen;
        CargaImagen(imagen, ResuelveArchivo(m_carpetaImagenes, QStringACp1252(nombre.path())));
        // Its own size in the text, the real pixels of a scaled window.
        return ImagenEscalada(imagen, devicePixelRatioF());
    } catch (const ErrorTalvori&) {
        return ImagenVacia();
    }
}

void VisorHtml::mouseReleaseEvent(QMouseEvent* evento)
{
    QTextBrowser::mouseReleaseEvent(evento);
    emit MouseUp(evento->button(), evento->position().toPoint());
}

} // namespace talvori
