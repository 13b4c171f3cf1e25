#pragma once

#include "core/datafiles/Lineas.h"

#include <array>
#include <string>

namespace talvori {

class TPermuta;
class TReactivo;

// The exam screen's decisions that need no widget: what a typed character does, which kind of
// stimulus an item names, how many times a sound may still play, the HTML font sizes of the
// question, the options and the reading text, and where a picture goes on the right-hand side.

// What a character typed on the exam screen asks for.
enum class AccionTecla
{
    Ninguna,
    Respuesta, // "a" to "e", either case: the option in Opcion
    Texto,     // "t": the reading text
    Imagen,    // "i": the picture
    Audio,     // "s": the sound
    Marca,     // "m": mark the question for review (when marks are kept)
};

struct TeclaExamen
{
    AccionTecla Accion = AccionTecla::Ninguna;
    int Opcion = 0; // 1 to 5 for a Respuesta
};

TeclaExamen InterpretaTecla(char caracter);

// What an item's stimulus name stands for.
enum class TipoMedio
{
    Ninguno,       // empty, another extension, or no extension without "_JPG"
    ImagenArchivo, // ".BMP" or ".JPG" in any case: a picture file of the data folder
    Sonido,        // ".WAV" in any case
    ImagenRecurso, // no extension and "_JPG" in the name: a picture carried by the program
};

TipoMedio ClasificaMedio(const std::string& archMedio);

// The name a picture file is opened under: the item's name in lower case.
std::string NombreImagenEnMinusculas(const std::string& archMedio);

// A question's sound plays while its plays so far are below the exam's maximum.
inline bool QuedanReproducciones(int visitas, int maxVisitas)
{
    return visitas < maxVisitas;
}

// The question and the five options of a position as its viewers show them. At 120 dots per inch
// the question is wrapped in FONT SIZE 2 when its first line has 200 characters or more (else 3),
// and all five options in SIZE 2 when any one's first line reaches 70 characters (else 3); at
// every other resolution the bank's HTML reaches the viewers unchanged. An option beyond the
// exam's option count is left empty and marked as missing.
struct ContenidoPosicion
{
    int Reactivo = 0;
    Lineas Pregunta;
    std::array<Lineas, 5> Opciones;
    std::array<bool, 5> OpcionExiste{};
};

ContenidoPosicion ArmaPosicion(const TReactivo& reactivo, const TPermuta& permuta, int numero,
                               bool fuentesGrandes);

// The reading text's look, chosen by one of the four colour buttons (1 to 4).
struct EstiloTexto
{
    bool FondoClaro = false; // light grey background and black text, else the screen's and white
    bool BarraVertical = false;
    std::string Tamano; // HTML font size
};

EstiloTexto EstiloDeBotonColor(int boton, bool fuentesGrandes);
// The size of the first reading text of the run.
std::string TamanoTextoInicial(bool fuentesGrandes);
// The reading text's lines wrapped in <FONT SIZE="n"> ... </FONT>.
Lineas EnvuelveTexto(Lineas lineas, const std::string& tamano);

// Where the right-hand side puts a picture of ancho by alto, shown or hidden. A shown picture up to
// 200 pixels wide sits centred in the narrow frame and leaves the backdrop and the viewers as they
// are; a wider one takes the wide backdrop and narrows the viewers; with no picture the plain
// backdrop and the full widths come back.
struct DisposicionImagen
{
    enum class TipoFondo
    {
        SinCambio,
        Clasico,
        Ancho,
    };
    TipoFondo Fondo = TipoFondo::SinCambio;
    int AnchoVisor = 0;        // 0: as it is
    int AnchoOpciones = 0;     // 0: as they are
    bool MarcoAngosto = false; // Shape1
    bool MarcoAncho = false;   // Shape2
    int Izquierda = 0;
    int Arriba = 0;
};

DisposicionImagen AcomodaImagen(bool visible, int ancho, int alto);

} // namespace talvori
