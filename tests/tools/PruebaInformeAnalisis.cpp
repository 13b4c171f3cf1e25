// The analysis report as a person sees it: a simulated exam day analysed by the real command, the
// HTML page laid out by Qt's rich-text engine with its inline charts drawn by Qt's SVG renderer,
// saved as pictures under <build>/capturas/ to look at (docs/capturas/ keeps the first screen).
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/exam/ArchivoExamen.h"
#include "core/exam/GeneradorReloj.h"
#include "core/exam/TPermuta.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

constexpr std::uint16_t Clave = 1234;
constexpr int Reactivos = 40;

// 300 candidates of type 1 and 40 of type 2 answer 40 items in two sections. Most items behave;
// item 7 has a wrong key (the weaker candidates get it "right"), item 12 is far too easy, item 33
// far too hard, item 18 tells nobody apart, nobody ever chooses option 4 of item 25, and item 27
// is miskeyed in version 2 only (there the able candidates choose bank option 2). Type 1 is named
// in the exam-type table.
void SimulaDia(const std::filesystem::path& programa, const std::filesystem::path& examenes)
{
    std::filesystem::create_directories(programa / "Datos");
    std::filesystem::create_directories(examenes);
    GrabaEncriptado(programa / "vardeks1.exf", ClaveConfiguracion,
                    {"[CONFIGURACION]", "INSTITUCION=UNIVERSIDAD DEMO", "[PROTECCION]", "C_3=1234",
                     "[AUTENTIFICA]", "SELLO=" + std::string(SelloVersion)});
    GrabaEncriptado(programa / "Datos" / "vardeks3.exf", Clave, {"CIENCIAS,17,7,1,2,3", "2,15,6,1,2,3"});
    GrabaEncriptado(
        programa / "Datos" / "vardeks7.exf", Clave,
        {Utf8ACp1252("l,20,COMPRENSIÓN LECTORA"), "p,0,SEGUNDA PARTE", Utf8ACp1252("m,20,MATEMÁTICAS")});
    std::mt19937 azar(20261215);
    std::normal_distribution<double> habilidad(0, 1);
    std::uniform_real_distribution<double> uniforme(0, 1);
    for (int c = 0; c < 340; ++c) {
        TPermuta hoja(std::make_unique<GeneradorReloj>(static_cast<std::uint64_t>(c) + 1));
        hoja.setReactivos(Reactivos);
        hoja.setPermutaOpciones(true);
        hoja.setVersiones("1,2");
        const bool version2 = c % 2 == 1;
        hoja.SeleccionaVersion(version2 ? "2" : "1");
        hoja.GeneraPermutaciones();
        const double theta = habilidad(azar);
        for (int p = 1; p <= Reactivos; ++p) {
            double dificultad = -2.2 + 3.2 * ((p * 7) % Reactivos) / Reactivos;
            double pendiente = 1.2;
            if (p == 7) {
                pendiente = -1.0;
            } else if (p == 12) {
                dificultad = -4.5;
            } else if (p == 33) {
                dificultad = 3.2;
            } else if (p == 18) {
                pendiente = 0;
            }
            const double acierto = 1 / (1 + std::exp(-1.7 * pendiente * (theta - dificultad)));
            int codigo = 1;
            if (p == 27 && version2) {
                // The able answer bank option 2; the rest spread over the others.
                codigo = uniforme(azar) < acierto ? 2 : 1 + 2 * static_cast<int>(uniforme(azar) * 1.5);
            } else if (uniforme(azar) >= acierto) {
                const double tirada = uniforme(azar);
                const double opcion = uniforme(azar) * (p == 25 ? 0.8 : 1.0);
                codigo =
                    tirada < 0.08 ? 0 : (tirada < 0.16 ? 5 : (opcion < 0.5 ? 2 : (opcion < 0.8 ? 3 : 4)));
            }
            for (int k = 1; k <= 5 && codigo > 0; ++k) {
                if (hoja.OpcionEn(p, k) + 1 == codigo) {
                    hoja.AsignaRespuesta(p, k);
                }
            }
        }
        const std::string ficha = std::to_string(2026000100 + c);
        const Lineas lineas =
            ArchivoExamen::Arma(hoja, {ficha, c < 300 ? "1" : "2", "95", ficha + ",CANDIDATO", true});
        std::ofstream(examenes / (ficha + ".dat"), std::ios::binary) << Encripta(UneLineas(lineas), Clave);
    }
}

// How many pixels are close to the colour.
long long PixelesDeColor(const QImage& imagen, QColor color)
{
    long long cuenta = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor pixel = imagen.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                24) {
                ++cuenta;
            }
        }
    }
    return cuenta;
}

TEST(InformeAnalisis, SeVeConSusGraficasYLosReactivosPorRevisar)
{
    const CarpetaTemporal carpeta;
    SimulaDia(carpeta / "programa", carpeta / "examenes");
    const auto informe = carpeta / "informe.html";
    const auto r = EjecutaComando(carpeta.ruta(), TALVORI_DATOS_EXE,
                                  "analiza " + Citado((carpeta / "programa").string()) + " " +
                                      Citado((carpeta / "examenes").string()) + "/*.dat --html " +
                                      Citado(informe.string()));
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // The planted faults are what the table flags.
    for (const char* linea :
         {"\r\n1,7,,", "\r\n1,12,,", "\r\n1,18,,", "\r\n1,25,,", "\r\n1,33,,", "\r\n1,27,,"}) {
        const auto inicio = r.salida.find(linea);
        ASSERT_NE(inicio, std::string::npos) << linea;
        const std::string fila = r.salida.substr(inicio + 2, r.salida.find("\r\n", inicio + 2) - inicio - 2);
        EXPECT_NE(fila.find(",si,"), std::string::npos) << fila;
    }
    // Item 27 is caught by its versions, and its version 2 by its own figures.
    EXPECT_NE(r.salida.find("sus versiones difieren mucho"), std::string::npos);
    const auto version2 = r.salida.find("\r\n1,27,2,");
    ASSERT_NE(version2, std::string::npos);
    EXPECT_NE(
        r.salida.substr(version2, r.salida.find("\r\n", version2 + 2) - version2).find("clave equivocada?"),
        std::string::npos);

    // Kept beside the pictures, to open or print in a browser.
    std::filesystem::create_directories(TALVORI_CAPTURAS);
    std::filesystem::copy_file(informe, std::filesystem::path(TALVORI_CAPTURAS) / "informe-analisis.html",
                               std::filesystem::copy_options::overwrite_existing);
    QString html = QString::fromUtf8(QByteArray::fromStdString(LeeTodo(informe)));
    QTextDocument documento;
    // Qt's rich text has no SVG of its own: every chart is drawn by the SVG renderer and put in its
    // place as a picture of the same size.
    static const QRegularExpression grafica(QStringLiteral("<svg[\\s\\S]*?</svg>"));
    int graficas = 0;
    for (auto hallada = grafica.match(html); hallada.hasMatch(); hallada = grafica.match(html)) {
        QSvgRenderer svg(hallada.captured(0).toUtf8());
        ASSERT_TRUE(svg.isValid()) << "la gráfica " << graficas + 1 << " no es SVG válido";
        const QSize tamano = svg.defaultSize();
        QImage dibujo(tamano, QImage::Format_RGB32);
        dibujo.fill(Qt::white);
        QPainter pintor(&dibujo);
        svg.render(&pintor);
        pintor.end();
        const QString nombre = QStringLiteral("grafica%1.png").arg(++graficas);
        documento.addResource(QTextDocument::ImageResource, QUrl(nombre), dibujo);
        html.replace(hallada.capturedStart(), hallada.capturedLength(),
                     QStringLiteral("<p><img src=\"%1\"></p>").arg(nombre));
    }
    // Per type: the right answers, the scatter, the Rasch map and the information curve.
    EXPECT_EQ(graficas, 8);
    documento.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    documento.setDocumentMargin(24);
    documento.setHtml(html);
    documento.setTextWidth(760); // A4 at 96 dots per inch, less its margins
    const QSize pagina = documento.size().toSize();
    QImage imagen(pagina, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    documento.drawContents(&pintor);
    pintor.end();

    const std::filesystem::path capturas = TALVORI_CAPTURAS;
    std::filesystem::create_directories(capturas);
    const QString archivo = QString::fromStdString((capturas / "informe-analisis.png").string());
    ASSERT_TRUE(imagen.save(archivo));
    // The first screen of it (summary, sections, both charts, the first items) for the README.
    const QString inicio = QString::fromStdString((capturas / "informe-analisis-inicio.png").string());
    ASSERT_TRUE(imagen.copy(0, 0, imagen.width(), std::min(imagen.height(), 1240)).save(inicio));
    // And printed on A4, as an office would print it.
    QPdfWriter pdf(QString::fromStdString((capturas / "informe-analisis.pdf").string()));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(12, 14, 12, 14), QPageLayout::Millimeter);
    documento.print(&pdf);
    // The histogram's bars, the flagged items' dots and numbers, and the highlighted rows are there.
    EXPECT_GT(PixelesDeColor(imagen, QColor(0x4a, 0x78, 0xb5)), 5000);
    EXPECT_GT(PixelesDeColor(imagen, QColor(0xd9, 0x48, 0x0f)), 100);
    EXPECT_GT(PixelesDeColor(imagen, QColor(0xfd, 0xe4, 0xd8)), 5000);
}

} // namespace
