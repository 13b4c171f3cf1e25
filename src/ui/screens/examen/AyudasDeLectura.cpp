/*
 * Runs the reading aids of an exam panel: a passage viewer with four colour-and-size buttons, a
 * picture label between two frames, and a sound button with its player. Abre loads what the item
 * names, enabling each aid's button only when its file loads; Reinicia disables all three before
 * the next item. Showing the passage or a picture hides the grid, and hiding them shows it again.
 * The passage text, its letter size and its background survive from item to item, so a colour
 * choice holds for the whole exam. Each kind of hint balloon is programmed once per object.
 */
#include "ui/screens/examen/AyudasDeLectura.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/DescripcionImagen.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/TReactivo.h"
#include "core/startup/DatosDelPrograma.h"
#include "platform/AvisosAlLector.h"
#include "platform/CargaImagen.h"
#include "platform/ImagenEscalada.h"
#include "platform/Letras.h"
#include "platform/ReproductorWav.h"
#include "platform/TextoQt.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/BarraDePanel.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/examen/ControlesExamen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace talvori {

namespace {

const QColor ColorMarco(57, 90, 99);
const QColor ColorFranjaTexto(68, 81, 96);
const QColor GrisClaroBoton(225, 225, 225);
const QColor FondoTextoClaro(234, 234, 234);
// The reading text's inner margin, at the sides and above and below.
constexpr int MargenTexto = 6;

const char* const AvisoTexto = "Presiona este botón para ocultar o mostrar el texto.";
const char* const AvisoImagen = "Presiona este botón para ocultar o mostrar la imagen.";
// Shown as it stands, with the trailing blank and no file name added after it.
const char* const AvisoAudio = "No se localiza archivo de audio ";

} // namespace

// The widgets are made in stacking order: buttons, then frames, picture and passage, then colour
// buttons, so each group lies above the one made before it. Hints and the player belong to the
// panel's top-level window.
AyudasDeLectura::AyudasDeLectura(QWidget& panel, TNmalla& malla, const DatosDelPrograma& datos,
                                 const TReactivo& reactivo, const QImage& tira, bool fuentesGrandes)
    : m_malla(malla), m_datos(datos), m_reactivo(reactivo), m_fuentesGrandes(fuentesGrandes),
      m_avisos(*panel.window())
{
    CreaBotones(panel, tira);
    CreaMarcosYTexto(panel);
    CreaBotonesDeColor(panel);
    m_control = new ReproductorWav(panel.window());
}

void AyudasDeLectura::CreaBotones(QWidget& panel, const QImage& tira)
{
    // The three aid buttons share one row at y 429, 42 px apart, and act on mouse release rather
    // than on click.
    m_btnTexto = examen::BotonCircular(&panel, QStringLiteral("BtnTexto"), {364, 429}, tira,
                                       QStringLiteral("T"), Qt::yellow, 15);
    m_btnImg = examen::BotonCircular(&panel, QStringLiteral("BtnImg"), {406, 429}, tira, QStringLiteral("I"),
                                     Qt::yellow, 17);
    m_btnAudio = examen::BotonCircular(&panel, QStringLiteral("BtnAudio"), {448, 429}, tira,
                                       QStringLiteral("S"), Qt::yellow, 15);
    m_btnTexto->setAccessibleName(QStringLiteral("Texto"));
    m_btnImg->setAccessibleName(QStringLiteral("Imagen"));
    m_btnAudio->setAccessibleName(QStringLiteral("Sonido"));
    connect(m_btnTexto, &TBtnCool::MouseUp, this, &AyudasDeLectura::AlternaTexto);
    connect(m_btnImg, &TBtnCool::MouseUp, this, &AyudasDeLectura::AlternaImagen);
    connect(m_btnAudio, &TBtnCool::MouseUp, this, &AyudasDeLectura::TocaAudio);
}

std::vector<QWidget*> AyudasDeLectura::BotonesDeColor() const
{
    return {m_colorTexto.begin(), m_colorTexto.end()};
}

std::vector<QWidget*> AyudasDeLectura::BotonesDeAyuda() const
{
    return {m_btnTexto, m_btnImg, m_btnAudio};
}

void AyudasDeLectura::CreaMarcosYTexto(QWidget& panel)
{
    // Stacking, bottom to top: the grid, the frames, the picture, the reading text.
    m_shape1 = examen::Rectangulo(&panel, "Shape1", {367, 13, 254, 395}, ColorMarco);
    m_shape2 = examen::Rectangulo(&panel, "Shape2", {325, 13, 300, 395}, ColorMarco);
    m_imagenR = new QLabel(&panel);
    m_imagenR->setObjectName(QStringLiteral("ImagenR"));
    m_imagenR->setAccessibleName(QStringLiteral("Imagen de la pregunta"));
    m_imagenR->move(367, 13);
    m_imagenR->hide();
    // The strip under the colour buttons, in the row just below the passage.
    m_shape3 = examen::Rectangulo(&panel, "Shape3", {368, 392, 257, 17}, ColorFranjaTexto);

    m_visorTexto = new VisorHtml(&panel);
    m_visorTexto->setObjectName(QStringLiteral("VisorTexto"));
    AplicaAjustesVisor(*m_visorTexto, PantallaVisor::Examen, "VisorTexto");
    m_visorTexto->setFocusPolicy(Qt::NoFocus);
    // A passage longer than its room shows a bar at any letter size, and keeps off the edges.
    m_visorTexto->setScrollBars(VisorHtml::Barras::Vertical);
    PonBarraDePanel(*m_visorTexto->verticalScrollBar());
    m_visorTexto->setMarginWidth(MargenTexto);
    m_visorTexto->setMarginHeight(MargenTexto);
    m_visorTexto->setGeometry(364, 9, 260, 383);
    m_visorTexto->setAccessibleName(QStringLiteral("Texto de lectura"));
    m_visorTexto->hide();
    // A click on the passage hides it, just as the T button does, but without emitting
    // TextoOculto.
    connect(m_visorTexto, &VisorHtml::MouseUp, this, &AyudasDeLectura::OcultaTexto);
}

void AyudasDeLectura::CreaBotonesDeColor(QWidget& panel)
{
    // Four buttons side by side from x 364 to 448. Large letters (17) alternate with small ones
    // (12); the first pair has the system button colour and the second pair is light grey.
    const std::array<QRect, 4> lugares = {QRect(364, 392, 20, 19), QRect(384, 392, 22, 19),
                                          QRect(406, 392, 20, 19), QRect(426, 392, 22, 19)};
    const std::array<int, 4> tamanos = {17, 12, 17, 12};
    const std::array<const char*, 4> nombres = {"Letra grande, fondo oscuro", "Letra chica, fondo oscuro",
                                                "Letra grande, fondo claro", "Letra chica, fondo claro"};
    for (std::size_t k = 0; k < 4; ++k) {
        auto* boton = new QPushButton(QStringLiteral("A"), &panel);
        boton->setObjectName(QStringLiteral("ColorTexto%1Btn").arg(k + 1));
        boton->setGeometry(lugares[k]);
        boton->setFont(LetraArial(tamanos[k], true));
        boton->setToolTip(Cp1252AQString(Utf8ACp1252("Cambiar el color y tamaño del texto")));
        boton->setAccessibleName(QString::fromLatin1(nombres[k]));
        const QColor cara = k >= 2 ? GrisClaroBoton : QApplication::palette().color(QPalette::Button);
        boton->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px outset "
                           "gray; padding: 0px; } QPushButton:focus { border: 1px dotted black; }")
                .arg(cara.name()));
        boton->hide();
        // Each lambda captures its own number, 1 to 4, by value, and that number is what
        // EstiloDeBotonColor receives.
        const int numero = static_cast<int>(k) + 1;
        connect(boton, &QPushButton::clicked, this, [this, numero] { ColorTextoLargoBtnClick(numero); });
        m_colorTexto[k] = boton;
    }
}

// Only per-question state is cleared here; the passage's size and colours stay. The buttons come
// back one by one as Abre succeeds.
void AyudasDeLectura::Reinicia()
{
    QuitaAviso();
    m_descripcionImagen.clear();
    m_imagenR->setAccessibleDescription({});
    m_btnTexto->setEnabled(false);
    m_btnImg->setEnabled(false);
    m_btnAudio->setEnabled(false);
}

void AyudasDeLectura::Abre(int reactivo, int Numero)
{
    // The passage is opened first. When its file fails, the item's picture or sound is not opened
    // either. An item with no passage goes straight to its medium.
    if (!m_reactivo.ArchTexto(reactivo).empty() && !AbreTextoEstimulo(reactivo)) {
        return;
    }
    if (!m_reactivo.ArchMedio(reactivo).empty()) {
        AbreMedio(reactivo, Numero);
    }
}

AyudasDeLectura::Cerradas AyudasDeLectura::CierraTodo()
{
    Cerradas cerradas;
    // Records what was showing before everything is hidden, so the caller can restore it. The grid
    // is shown in every case.
    cerradas.Texto = !m_visorTexto->isHidden();
    m_visorTexto->hide();
    EscondeBotonesColorTexto();
    cerradas.Imagen = !m_imagenR->isHidden();
    m_imagenR->hide();
    m_malla.show();
    return cerradas;
}

bool AyudasDeLectura::DesplazaTexto(int tecla)
{
    // Only Up and Down are taken, and only while the passage is visible and has a bar, either
    // asked for by the colour style or shown by the viewer. Any other case returns false so the
    // key goes elsewhere.
    const bool arribaOAbajo = tecla == Qt::Key_Up || tecla == Qt::Key_Down;
    const bool conBarra = m_textoConBarra || m_visorTexto->verticalScrollBar()->isVisible();
    if (!arribaOAbajo || !m_visorTexto->isVisible() || !conBarra) {
        return false;
    }
    m_visorTexto->DesplazaLineas(tecla == Qt::Key_Up ? -1 : 1);
    return true;
}

bool AyudasDeLectura::AtiendeTecla(AccionTecla accion)
{
    // A key acts only when its button is enabled, that is, when the item loaded that aid; true
    // means the key was used.
    switch (accion) {
    case AccionTecla::Texto:
        if (m_btnTexto->isEnabled()) {
            AlternaTexto();
            return true;
        }
        return false;
    case AccionTecla::Imagen:
        if (m_btnImg->isEnabled()) {
            AlternaImagen();
            return true;
        }
        return false;
    case AccionTecla::Audio:
        if (m_btnAudio->isEnabled()) {
            TocaAudio();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool AyudasDeLectura::EsClicEnMedio(const QObject* objeto) const
{
    // Only the picture and its two frames count; the colour strip and the passage do not.
    return objeto == m_imagenR || objeto == m_shape1 || objeto == m_shape2;
}

DisposicionImagen AyudasDeLectura::AcomodaImagen()
{
    // The layout is in the windows' units: the picture's size before the scale enlarged it.
    const QSize medida = m_imagenR->pixmap().deviceIndependentSize().toSize();
    const DisposicionImagen d =
        talvori::AcomodaImagen(!m_imagenR->isHidden(), medida.width(), medida.height());
    m_shape1->setVisible(d.MarcoAngosto);
    m_shape2->setVisible(d.MarcoAncho);
    m_imagenR->move(d.Izquierda, d.Arriba);
    return d;
}

void AyudasDeLectura::NombraBotonSonido()
{
    if (!m_btnAudio->isEnabled()) {
        m_btnAudio->setAccessibleName(QStringLiteral("Sonido"));
        return;
    }
    // Example: MaxVisitas 3 with 1 visit gives "Sonido, quedan 2". Visits above the maximum clamp
    // the count to 0.
    const int quedan = std::max(0, m_datos.Configuracion.MaxVisitas - m_malla.Visitas(m_malla.CeldaActual()));
    m_btnAudio->setAccessibleName(quedan == 1 ? QStringLiteral("Sonido, queda 1")
                                              : QStringLiteral("Sonido, quedan %1").arg(quedan));
}

bool AyudasDeLectura::AbreTextoEstimulo(int reactivo)
{
    // The grid is hidden before the file is read, so after a failure an empty passage stands in
    // its place.
    m_malla.hide();
    m_visorTexto->show();
    MuestraBotonesColorTexto();
    Lineas lineas;
    try {
        LeeEncriptado(
            ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos, m_reactivo.ArchTexto(reactivo)),
            m_datos.Configuracion.Clave(), lineas);
    } catch (const ErrorTalvori& error) {
        // The previous item's passage must not stay under this question, nor come back with a
        // colour button.
        m_textoEstimulo.clear();
        m_visorTexto->LoadFromText("");
        MuestraMensaje(TipoMensaje::Error, error.what());
        return false;
    }
    // Lines are joined with CRLF ("a", "b" gives "a\r\nb") and kept so that a colour button can
    // reload the passage later.
    m_textoEstimulo.clear();
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        m_textoEstimulo += (k > 0 ? "\r\n" : "") + lineas[k];
    }
    // The size is chosen once, for the first passage, and afterwards changes only through a colour
    // button.
    if (m_tamanoTexto.empty()) {
        m_tamanoTexto = TamanoTextoInicial(m_fuentesGrandes);
    }
    m_visorTexto->LoadFromLines(EnvuelveTexto(lineas, m_tamanoTexto));
    // Enabled only here, after a successful load; HayTexto relies on that.
    m_btnTexto->setEnabled(true);
    return true;
}

void AyudasDeLectura::AbreMedio(int reactivo, int Numero)
{
    const std::string nombre = m_reactivo.ArchMedio(reactivo);
    const TipoMedio tipo = ClasificaMedio(nombre);
    // Both kinds of picture read their description before the picture loads, so the description is
    // set even when the load then fails.
    if (tipo == TipoMedio::ImagenArchivo || tipo == TipoMedio::ImagenRecurso) {
        m_descripcionImagen =
            Cp1252AQString(LeeDescripcionImagen(m_datos.Configuracion.Carpetas.CarpetaDatos, nombre));
        m_imagenR->setAccessibleDescription(m_descripcionImagen);
    }
    switch (tipo) {
    case TipoMedio::ImagenArchivo:
        AbreImagenArchivo(nombre);
        break;
    case TipoMedio::Sonido:
        AbreSonido(nombre, Numero);
        break;
    case TipoMedio::ImagenRecurso:
        AbreImagenRecurso(nombre);
        break;
    case TipoMedio::Ninguno:
        break;
    }
}

void AyudasDeLectura::AbreImagenArchivo(const std::string& nombre)
{
    // On failure the grid stays hidden, no picture is shown, and the button stays disabled.
    m_malla.hide();
    QImage imagen;
    try {
        CargaImagen(imagen, ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos,
                                            NombreImagenEnMinusculas(nombre)));
    } catch (const ErrorTalvori& error) {
        MuestraMensaje(TipoMensaje::Error, error.what());
        return;
    }
    m_btnImg->setEnabled(true);
    MuestraImagen(imagen);
}

void AyudasDeLectura::AbreImagenRecurso(const std::string& nombre)
{
    m_malla.hide();
    // A resource picture has no failure branch here, and only this kind of picture programs the
    // picture hint.
    const QImage imagen = examen::Recurso(nombre.c_str());
    m_btnImg->setEnabled(true);
    if (!m_avisoImagenDado) {
        m_avisos.Programa(QString::fromUtf8(AvisoImagen), m_btnImg);
        m_avisoImagenDado = true;
    }
    MuestraImagen(imagen);
}

void AyudasDeLectura::MuestraImagen(const QImage& imagen)
{
    // The pixmap is scaled for the screen's pixel ratio, but the label takes the image's own size,
    // which is the size AcomodaImagen reads back.
    m_imagenR->setPixmap(QPixmap::fromImage(ImagenEscalada(imagen, m_imagenR->devicePixelRatioF())));
    m_imagenR->resize(imagen.size());
    m_imagenR->show();
    // The reading text lies above the picture; the flag stays above both.
    m_visorTexto->raise();
    for (QPushButton* boton : m_colorTexto) {
        boton->raise();
    }
    if (m_encima) {
        m_encima->raise();
    }
    emit ImagenCambia();
}

void AyudasDeLectura::AbreSonido(const std::string& nombre, int Numero)
{
    // Outside review, an item with no plays left does not open the sound, and its button stays
    // disabled.
    if (!m_enRevision && !QuedanReproducciones(m_malla.Visitas(Numero), m_datos.Configuracion.MaxVisitas)) {
        return;
    }
    m_control->PonRebobinaSolo(false);
    try {
        const std::filesystem::path archivo =
            ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos, nombre);
        // The file is handed to the player only when it differs from the one the player already
        // holds.
        if (m_control->Archivo() != archivo) {
            m_control->PonArchivo(archivo);
        }
        m_btnAudio->setEnabled(true);
        m_control->Abre();
    } catch (const ErrorTalvori& error) {
        // The button is enabled in both branches, so a sound that failed to open can still be
        // pressed.
        m_btnAudio->setEnabled(true);
        MuestraMensaje(TipoMensaje::Error, error.what());
    }
}

void AyudasDeLectura::MuestraTexto()
{
    m_malla.hide();
    m_visorTexto->show();
    MuestraBotonesColorTexto();
}

void AyudasDeLectura::OcultaTexto()
{
    QuitaAviso();
    m_visorTexto->hide();
    EscondeBotonesColorTexto();
    m_malla.show();
}

bool AyudasDeLectura::HayTexto() const
{
    return m_btnTexto->isEnabled();
}

// A screen reader follows the passage: shown, it goes there and reads it once (its review keys
// then read it line by line); hidden, it goes back to the question.
void AyudasDeLectura::AlternaTexto()
{
    // isHidden is used rather than isVisible because it checks the viewer's own flag, whatever the
    // state of its parent panel.
    if (m_visorTexto->isHidden()) {
        MuestraTexto();
        AnunciaFoco(*m_visorTexto);
        AvisaDescripcionAlLector(*m_visorTexto, m_visorTexto->document()->toPlainText().simplified());
    } else {
        OcultaTexto();
        emit TextoOculto();
    }
}

void AyudasDeLectura::AlternaImagen()
{
    QuitaAviso();
    // Picture and grid each flip on their own: a shown picture over a hidden grid becomes a hidden
    // picture and a shown grid.
    m_imagenR->setVisible(m_imagenR->isHidden());
    m_malla.setVisible(m_malla.isHidden());
    emit ImagenCambia();
}

void AyudasDeLectura::TocaAudio()
{
    // Plays are counted for the current cell, while AbreSonido checks the item number it was
    // given.
    const int celda = m_malla.CeldaActual();
    if (!m_enRevision && !QuedanReproducciones(m_malla.Visitas(celda), m_datos.Configuracion.MaxVisitas)) {
        m_btnAudio->setEnabled(false);
        return;
    }
    try {
        m_control->Toca();
        // A visit is added only after Toca succeeds. With MaxVisitas 2, the third press disables
        // the button instead of playing.
        m_malla.SumaVisita(celda);
        NombraBotonSonido();
    } catch (const ErrorTalvori&) {
        MuestraMensaje(TipoMensaje::Simple, AvisoAudio);
    }
}

void AyudasDeLectura::MuestraBotonesColorTexto()
{
    if (!m_avisoTextoDado) {
        m_avisos.Programa(QString::fromUtf8(AvisoTexto), m_btnTexto);
        m_avisoTextoDado = true;
    }
    for (QPushButton* boton : m_colorTexto) {
        boton->show();
    }
    m_shape3->show();
    // The strip goes under the first colour button so that all four buttons draw on top of it.
    m_shape3->stackUnder(m_colorTexto[0]);
}

void AyudasDeLectura::EscondeBotonesColorTexto()
{
    for (QPushButton* boton : m_colorTexto) {
        boton->hide();
    }
    m_shape3->hide();
}

void AyudasDeLectura::ColorTextoLargoBtnClick(int boton)
{
    const EstiloTexto estilo = EstiloDeBotonColor(boton, m_fuentesGrandes);
    m_textoFondoClaro = estilo.FondoClaro;
    m_textoConBarra = estilo.BarraVertical;
    m_tamanoTexto = estilo.Tamano;
    m_visorTexto->setDefBackground(m_textoFondoClaro ? FondoTextoClaro : examen::ColorFondo);
    m_visorTexto->setDefFontColor(m_textoFondoClaro ? Qt::black : Qt::white);
    // Reloads from the stored raw text inside a FONT SIZE tag instead of using EnvuelveTexto; for
    // example, size 4 gives "<FONT SIZE=4>" followed by the passage.
    m_visorTexto->LoadFromText("<FONT SIZE=" + m_tamanoTexto + ">" + m_textoEstimulo + "</FONT>");
}

} // namespace talvori
