/*
 * Widget-free rules of the exam screen, each a function with no shared state. InterpretaTecla maps
 * a typed character to an action. ClasificaMedio sorts a stimulus name by its extension.
 * ArmaPosicion fetches a position's item and its five option slots through the permutation and the
 * item bank, and at large fonts wraps them in HTML FONT tags sized by the length of their first
 * lines. EstiloDeBotonColor and AcomodaImagen return plain structs of sizes and pixel positions
 * for the screen to apply.
 */
#include "core/exam/ReglasExamen.h"

#include "core/datafiles/Cp1252.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"

#include <algorithm>
#include <cctype>

namespace talvori {

namespace {

// Thresholds on the first line's length, in characters, at or above which the smaller font size
// "2" is used.
constexpr std::size_t LargoPreguntaChica = 200;
constexpr std::size_t LargoOpcionChica = 70;

std::string Font(const std::string& tamano)
{
    return "<FONT SIZE=\"" + tamano + "\">";
}

void Envuelve(Lineas& lineas, const std::string& tamano)
{
    // The opening tag becomes the first line and the closing tag the last, so an empty text still
    // gets both.
    lineas.insert(lineas.begin(), Font(tamano));
    lineas.emplace_back("</FONT>");
}

std::size_t LargoPrimeraLinea(const Lineas& lineas)
{
    // An empty text counts as short, so it takes the larger size.
    return lineas.empty() ? 0 : lineas.front().size();
}

} // namespace

TeclaExamen InterpretaTecla(char caracter)
{
    // The byte goes through unsigned char before tolower, because passing a negative char, as
    // Windows-1252 letters above 127 are, is undefined.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(caracter)));
    if (c >= 'a' && c <= 'e') {
        // For example 'C' or 'c' gives Respuesta with Opcion 3.
        return {AccionTecla::Respuesta, c - 'a' + 1};
    }
    switch (c) {
    case 't':
        return {AccionTecla::Texto, 0};
    case 'i':
        return {AccionTecla::Imagen, 0};
    case 's':
        return {AccionTecla::Audio, 0};
    case 'm':
        return {AccionTecla::Marca, 0};
    default:
        // Any other character gives the default: Ninguna with Opcion 0.
        return {};
    }
}

TipoMedio ClasificaMedio(const std::string& archMedio)
{
    if (archMedio.empty()) {
        return TipoMedio::Ninguno;
    }
    // The last dot decides, so "foto.v2.jpg" reads as ".JPG" once upper-cased, and is a picture
    // file.
    const std::size_t punto = archMedio.rfind('.');
    if (punto == std::string::npos) {
        // The "_JPG" test is case-sensitive: "LOGO_JPG" is a carried picture, "logo_jpg" is
        // nothing.
        return archMedio.find("_JPG") != std::string::npos ? TipoMedio::ImagenRecurso : TipoMedio::Ninguno;
    }
    const std::string extension = MayusculasCp1252(archMedio.substr(punto));
    if (extension == ".BMP" || extension == ".JPG") {
        return TipoMedio::ImagenArchivo;
    }
    if (extension == ".WAV") {
        return TipoMedio::Sonido;
    }
    return TipoMedio::Ninguno;
}

std::string NombreImagenEnMinusculas(const std::string& archMedio)
{
    std::string nombre = archMedio;
    std::transform(nombre.begin(), nombre.end(), nombre.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return nombre;
}

ContenidoPosicion ArmaPosicion(const TReactivo& reactivo, const TPermuta& permuta, int numero,
                               bool fuentesGrandes)
{
    ContenidoPosicion contenido;
    // An invalid position gives item 0, and the bank is then asked for item 0.
    contenido.Reactivo = permuta.ReactivoEn(numero);
    reactivo.Pregunta(contenido.Reactivo, contenido.Pregunta);
    if (fuentesGrandes) {
        // For example, a question whose first line has 250 characters is wrapped in SIZE "2".
        Envuelve(contenido.Pregunta, LargoPrimeraLinea(contenido.Pregunta) >= LargoPreguntaChica ? "2" : "3");
    }
    bool algunaLarga = false;
    // All five slots are always visited. OpcionEn answers -1 past the exam's option count or for
    // an invalid position, so that slot stays empty and flagged missing.
    for (int k = 1; k <= 5; ++k) {
        const int opcion = permuta.OpcionEn(numero, k);
        Lineas& lineas = contenido.Opciones[static_cast<std::size_t>(k - 1)];
        contenido.OpcionExiste[static_cast<std::size_t>(k - 1)] = opcion >= 0;
        if (opcion >= 0) {
            // Permutation entries count bank options from 0; the bank counts them from 1.
            reactivo.Opcion(contenido.Reactivo, opcion + 1, lineas);
            // One long option sets the size for every existing option, so that all five share a
            // font.
            algunaLarga = algunaLarga || LargoPrimeraLinea(lineas) >= LargoOpcionChica;
        }
    }
    if (fuentesGrandes) {
        for (std::size_t k = 0; k < contenido.Opciones.size(); ++k) {
            if (contenido.OpcionExiste[k]) {
                Envuelve(contenido.Opciones[k], algunaLarga ? "2" : "3");
            }
        }
    }
    return contenido;
}

EstiloTexto EstiloDeBotonColor(int boton, bool fuentesGrandes)
{
    EstiloTexto estilo;
    // Buttons 3 and 4 are light, and 1 and 3 are large with the bar. Button 3 at large fonts gives
    // light, bar, "3"; button 2 gives dark, no bar, "2". Any number outside 1..4 behaves like 2.
    estilo.FondoClaro = boton == 3 || boton == 4;
    const bool grande = boton == 1 || boton == 3;
    estilo.BarraVertical = grande;
    estilo.Tamano = grande ? (fuentesGrandes ? "3" : "4") : "2";
    return estilo;
}

std::string TamanoTextoInicial(bool fuentesGrandes)
{
    return fuentesGrandes ? "2" : "3";
}

Lineas EnvuelveTexto(Lineas lineas, const std::string& tamano)
{
    Envuelve(lineas, tamano);
    return lineas;
}

DisposicionImagen AcomodaImagen(bool visible, int ancho, int alto)
{
    DisposicionImagen d;
    // Centred in a 400-pixel band below a 10-pixel margin: alto 300 gives 10 + 50 = 60, and
    // anything 400 or taller gives 10.
    d.Arriba = alto < 400 ? 10 + (400 - alto) / 2 : 10;
    // Centred on a 254-pixel column from 367: ancho 200 gives 394. A wider picture moves left;
    // ancho 300 gives 367 - 23 = 344.
    d.Izquierda = 367 + (254 - ancho) / 2;
    if (!visible) {
        d.Fondo = DisposicionImagen::TipoFondo::Clasico;
        d.AnchoVisor = 310;
        d.AnchoOpciones = 274;
    } else if (ancho <= 200) {
        d.MarcoAngosto = true;
    } else {
        d.Fondo = DisposicionImagen::TipoFondo::Ancho;
        d.AnchoVisor = 274;
        d.AnchoOpciones = 238;
        d.MarcoAncho = true;
        // Centred in a 300-pixel column from 325: ancho 260 gives 345, and 300 or wider gives 325.
        d.Izquierda = ancho < 300 ? 325 + (300 - ancho) / 2 : 325;
    }
    return d;
}

} // namespace talvori
