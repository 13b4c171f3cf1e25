/*
 * Sets up each HTML viewer according to its screen and its control name. AplicaAjustesVisor always
 * applies the common settings first, then one screen function, which overwrites some of them, so
 * that order must be kept. Every screen function sets its background whatever the name. Other
 * changes happen only for the names it tests, and any other name keeps the common values for them.
 */
#include "ui/controls/AjustesVisor.h"

#include "ui/controls/VisorHtml.h"

#include <QApplication>

namespace talvori {

namespace {

// The dark base of the entry screen, and the one the exam and exit screens share.
const QColor FondoEntrada(33, 33, 41);
const QColor FondoExamen(81, 96, 115);

void AjustesComunes(VisorHtml& visor)
{
    visor.setDefFontName(QStringLiteral("Arial"));
    visor.setDefPreFontName(QStringLiteral("Courier New"));
    visor.setDefFontSize(12);
    // The colour is read from the application palette at the moment of the call; a later palette
    // change does not reach viewers already set up.
    visor.setDefFontColor(QApplication::palette().color(QPalette::ButtonText));
    visor.setMarginWidth(10);
    visor.setMarginHeight(5);
    visor.setScrollBars(VisorHtml::Barras::Ambas);
    visor.setViewImages(true);
    visor.setSeleccionable(true);
}

void AjustesEntrada(VisorHtml& visor, std::string_view nombre)
{
    visor.setDefBackground(FondoEntrada);
    visor.setDefFontSize(10);
    // "Visor" and "VisorInst" share white text and no pictures; only "Visor" also loses its scroll
    // bars.
    if (nombre == "Visor" || nombre == "VisorInst") {
        visor.setDefFontColor(Qt::white);
        visor.setViewImages(false);
        if (nombre == "Visor") {
            visor.setScrollBars(VisorHtml::Barras::Ninguna);
        }
    } else if (nombre == "Visor1") {
        visor.setSeleccionable(false);
    } else if (nombre == "Visor2") {
        visor.setDefFontColor(Qt::black);
        // The help text is the institution's: one that sets no background of its own would be
        // black on the dark base, so it is drawn light there.
        visor.setTextoLegible(true);
        visor.setDefPreFontName(QStringLiteral("Arial"));
        visor.setScrollBars(VisorHtml::Barras::Vertical);
        visor.setSeleccionable(false);
    }
}

void AjustesExamen(VisorHtml& visor, std::string_view nombre)
{
    visor.setDefBackground(FondoExamen);
    visor.setDefFontSize(10);
    visor.setDefFontColor(Qt::white);
    visor.setSeleccionable(false);
    visor.setScrollBars(VisorHtml::Barras::Ninguna);
    visor.setMarginWidth(0);
    if (nombre == "Visor" || nombre == "VisorTexto") {
        visor.setMarginHeight(0);
        visor.setViewImages(nombre == "Visor");
    } else if (nombre.size() == 5 && nombre.substr(0, 4) == "VOpc" && nombre[4] >= '1' && nombre[4] <= '5') {
        visor.setMarginHeight(nombre[4] == '5' ? 8 : 0);
        visor.setViewImages(false);
        visor.setEnabled(false);
    }
}

void AjustesResultados(VisorHtml& visor, std::string_view nombre)
{
    visor.setDefBackground(Qt::white);
    if (nombre == "VisorResult" || nombre == "VisorLeyenda") {
        visor.setDefFontColor(Qt::black);
        visor.setViewImages(false);
        visor.viewport()->setCursor(Qt::IBeamCursor);
        const bool esResultado = nombre == "VisorResult";
        visor.setScrollBars(esResultado ? VisorHtml::Barras::Vertical : VisorHtml::Barras::Ninguna);
        // The results viewer cannot be selected; the legend viewer keeps the selection it got from
        // the common settings.
        visor.setSeleccionable(!esResultado);
        if (!esResultado) {
            // The legend's box is 39 pixels high: two lines at size 2 need 30 of them, which the
            // usual 5-pixel margins above and below would cut at the descenders.
            visor.setMarginHeight(2);
        }
    }
}

void AjustesSalir(VisorHtml& visor, std::string_view nombre)
{
    visor.setDefBackground(FondoExamen);
    // Only the lower-case "visor" gets the Times New Roman font.
    if (nombre == "visor") {
        visor.setDefFontName(QStringLiteral("Times New Roman"));
    }
}

} // namespace

void AplicaAjustesVisor(VisorHtml& visor, PantallaVisor pantalla, std::string_view nombre)
{
    AjustesComunes(visor);
    switch (pantalla) {
    case PantallaVisor::Entrada:
        AjustesEntrada(visor, nombre);
        break;
    case PantallaVisor::Examen:
        AjustesExamen(visor, nombre);
        break;
    case PantallaVisor::Resultados:
        AjustesResultados(visor, nombre);
        break;
    case PantallaVisor::Salir:
        AjustesSalir(visor, nombre);
        break;
    }
}

} // namespace talvori
