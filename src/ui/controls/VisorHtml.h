#pragma once

#include "core/datafiles/Lineas.h"

#include <QColor>
#include <QTextBrowser>

#include <filesystem>
#include <string>

class QImage;

namespace talvori {

// The read-only HTML viewer of every screen. It shows one whole document at a time, written in
// Windows-1252, with default colours, font and margins that the screen sets. It has no frame and
// no history, it follows no link, and it never takes the keyboard focus. Pictures named in the HTML are read
// only from the folder the screen gives, and only while ViewImages is on.
class VisorHtml final : public QTextBrowser
{
    Q_OBJECT

public:
    enum class Barras
    {
        Ninguna,
        Horizontal,
        Vertical,
        Ambas,
    };

    explicit VisorHtml(QWidget* padre = nullptr);

    // Replace the document by the lines (joined by CR LF) or by the text, and show its top.
    void LoadFromLines(const Lineas& lineas);
    void LoadFromText(const std::string& texto);
    // The document last loaded, as given.
    const std::string& Texto() const { return m_texto; }

    // Only a 256-colour display shares a palette among viewers; Qt maps colours to such a
    // display itself, so on every display there is nothing to do.
    void SetSharedPalette(const QImage& imagen);

    QColor DefBackground() const { return m_fondo; }
    void setDefBackground(const QColor& color);
    QColor DefFontColor() const { return m_colorTexto; }
    void setDefFontColor(const QColor& color);
    // The name the screen gives ("Arial"); the text is drawn in its Liberation twin when there is one.
    QString DefFontName() const { return m_nombreFuente; }
    void setDefFontName(const QString& nombre);
    // In points.
    int DefFontSize() const { return font().pointSize(); }
    void setDefFontSize(int puntos);
    QString DefPreFontName() const { return m_fuentePre; }
    void setDefPreFontName(const QString& nombre);
    Barras ScrollBars() const { return m_barras; }
    void setScrollBars(Barras barras);
    bool ViewImages() const { return m_verImagenes; }
    void setViewImages(bool ver);
    int MarginWidth() const { return m_margenAncho; }
    void setMarginWidth(int pixeles);
    int MarginHeight() const { return m_margenAlto; }
    void setMarginHeight(int pixeles);
    // A selectable viewer selects with the mouse only. No viewer takes the keyboard focus.
    bool Seleccionable() const { return m_seleccionable; }
    void setSeleccionable(bool seleccionable);

    // A viewer with readable text draws a document that sets no text colour in DefFontColor only
    // when it stands out from the document's background (its BODY BGCOLOR, else DefBackground);
    // otherwise in white on a dark background and in black on a light one.
    bool TextoLegible() const { return m_textoLegible; }
    void setTextoLegible(bool legible);
    // The colour a document that sets none is drawn in now.
    QColor ColorTextoEfectivo() const;

    // The folder where the pictures of the HTML are looked up (names that leave it are refused).
    void PonCarpetaImagenes(const std::filesystem::path& carpeta) { m_carpetaImagenes = carpeta; }

    // Scrolls by whole lines: positive down, negative up.
    void DesplazaLineas(int lineas);

signals:
    void MouseUp(Qt::MouseButton boton, QPoint punto);

protected:
    QVariant loadResource(int tipo, const QUrl& nombre) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void Carga(const std::string& texto);
    void AplicaColores();
    void AplicaMargenes();

    std::string m_texto;
    QColor m_fondo;
    QColor m_colorTexto;
    QString m_nombreFuente = QStringLiteral("Arial");
    QString m_fuentePre = QStringLiteral("Courier New");
    Barras m_barras = Barras::Ambas;
    bool m_verImagenes = true;
    int m_margenAncho = 10;
    int m_margenAlto = 5;
    bool m_seleccionable = true;
    bool m_textoLegible = false;
    std::filesystem::path m_carpetaImagenes;
};

} // namespace talvori
