#include "ui/controls/TextoAccesible.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace talvori {

namespace {

// The piece of texto around posicion that limite marks, found as a text cursor finds words,
// sentences and lines in the shown document (else in one made of the text); [inicio, fin) in
// characters.
QString PiezaEn(const QString& texto, QTextDocument* mostrado, int posicion,
                QAccessible::TextBoundaryType limite, int* inicio, int* fin)
{
    const int largo = static_cast<int>(texto.size());
    if (limite == QAccessible::NoBoundary) {
        *inicio = 0;
        *fin = largo;
        return texto;
    }
    if (posicion < 0 || posicion > largo || largo == 0) {
        *inicio = -1;
        *fin = -1;
        return {};
    }
    QTextDocument propio;
    if (mostrado == nullptr) {
        propio.setPlainText(texto);
    }
    QTextCursor cursor(mostrado != nullptr ? mostrado : &propio);
    cursor.setPosition(std::min(posicion, largo));
    const auto [desde, hasta] = QAccessible::qAccessibleTextBoundaryHelper(cursor, limite);
    *inicio = desde;
    *fin = hasta;
    return texto.mid(desde, hasta - desde);
}

} // namespace

void TextoAccesible::selection(int, int* inicio, int* fin) const
{
    *inicio = 0;
    *fin = 0;
}

QString TextoAccesible::text(int inicio, int fin) const
{
    const QString texto = TextoPlano();
    const int largo = static_cast<int>(texto.size());
    if (fin < 0 || fin > largo) {
        fin = largo;
    }
    inicio = std::clamp(inicio, 0, fin);
    return texto.mid(inicio, fin - inicio);
}

QString TextoAccesible::textAtOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                                     int* fin) const
{
    return PiezaEn(TextoPlano(), DocumentoMostrado(), posicion, limite, inicio, fin);
}

// The piece before the one at posicion: the first piece, going back, that ends where that one begins.
QString TextoAccesible::textBeforeOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                                         int* fin) const
{
    const QString texto = TextoPlano();
    *inicio = -1;
    *fin = -1;
    int desde = -1;
    int hasta = -1;
    PiezaEn(texto, DocumentoMostrado(), posicion, limite, &desde, &hasta);
    if (limite == QAccessible::NoBoundary || desde <= 0) {
        return {};
    }
    for (int p = desde - 1; p >= 0; --p) {
        const QString pieza = PiezaEn(texto, DocumentoMostrado(), p, limite, inicio, fin);
        if (*fin <= desde && *fin > *inicio) {
            return pieza;
        }
    }
    *inicio = -1;
    *fin = -1;
    return {};
}

// The piece after the one at posicion: the first piece, going on, that begins where that one ends.
QString TextoAccesible::textAfterOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                                        int* fin) const
{
    const QString texto = TextoPlano();
    const int largo = static_cast<int>(texto.size());
    *inicio = -1;
    *fin = -1;
    int desde = -1;
    int hasta = -1;
    PiezaEn(texto, DocumentoMostrado(), posicion, limite, &desde, &hasta);
    if (limite == QAccessible::NoBoundary || hasta < 0) {
        return {};
    }
    for (int p = hasta; p < largo; ++p) {
        const QString pieza = PiezaEn(texto, DocumentoMostrado(), p, limite, inicio, fin);
        if (*inicio >= hasta && *fin > *inicio) {
            return pieza;
        }
    }
    *inicio = -1;
    *fin = -1;
    return {};
}

QString TextoAccesible::attributes(int posicion, int* inicio, int* fin) const
{
    const int largo = characterCount();
    if (posicion < 0 || posicion > largo) {
        *inicio = -1;
        *fin = -1;
        return {};
    }
    *inicio = 0;
    *fin = largo;
    return {};
}

} // namespace talvori
