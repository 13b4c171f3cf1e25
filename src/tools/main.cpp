/*
 * Entry point of the command-line tool. It reads the first argument as a command name, prints the
 * built-in help for --help, -h or ayuda, and otherwise passes the remaining arguments to the
 * matching command function. Commands live in a static table that pairs each name with a lambda
 * binding that command to the process's standard streams; the command functions themselves take
 * their streams as parameters. The exit status is whatever the command returns, 0 after the help,
 * and 2 when no command matches.
 */
#include "tools/ComandoAnaliza.h"
#include "tools/ComandoCalifica.h"
#include "tools/ComandoCandidatos.h"
#include "tools/ComandoRevisa.h"
#include "tools/ComandosArchivo.h"
#include "tools/ComandosFuentes.h"

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Argumentos = std::vector<std::string>;

// One entry of the dispatch table. The name views a string literal, so it stays valid for the
// whole run, and ejecuta returns the process exit status.
struct Comando
{
    std::string_view nombre;
    std::function<int(const Argumentos&)> ejecuta;
};

// The full help, printed unchanged for --help, -h or ayuda. It documents the options, outputs and
// exit codes that each command function implements, so it must change along with them. As a raw
// string literal it ends at the first right parenthesis directly followed by a double quote, so
// that pair must never appear inside the text.
const char* const Ayuda =
    R"(talvori-datos: prepara, revisa, califica y analiza los archivos de datos del examen.

Uso:
  talvori-datos lee ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) [--utf8]
      Escribe en la salida estándar las líneas descifradas del archivo, cada una
      seguida de un salto de línea. Si al descifrar salen caracteres de control
      (salvo el tabulador), la clave no es la del archivo: no escribe nada y sale
      con 1.
  talvori-datos graba ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) [--utf8]
      Lee líneas de la entrada estándar y las graba cifradas en ARCHIVO. Un salto
      de línea termina cada línea y los retornos de carro se descartan. El archivo
      se reemplaza completo o no se toca.
  talvori-datos califica CARPETA_PROGRAMA [EXAMEN.dat ...] [--fecha DD/MM/AAAA] [--xlsx LIBRO.xlsx] [--utf8]
      Califica los archivos de examen como la pantalla de resultados, con la
      configuración CARPETA_PROGRAMA/vardeks1.exf y las tablas de su carpeta Datos.
      Escribe un renglón de títulos y, por cada examen, los 13 campos del archivo
      de resultados. Sin archivos califica todos los .dat de la carpeta de
      resultados de la institución. Sale con 1 si algún examen no se pudo calificar.
      Cada candidato cuenta una vez: un archivo nombrado dos veces se usa una vez
      y, si la misma ficha está en varios archivos, se usa el de más minutos y,
      con los mismos, el grabado después; cada archivo que no se cuenta se nombra
      en la salida de errores. Ahí se nombra también cada examen inconcluso (se
      dejó sin terminar) o de estado desconocido (grabado por una versión que no
      registraba el fin y sin su archivo de resultados .rra al lado), con un
      resumen de los estados al final.
      Si un examen no guarda el registro del candidato, lo toma del archivo de
      fichas de la institución (vardeks2.exf) o, si no está ahí, pone la ficha
      del examen.
      La fecha de resultados (campo 9) es el día en que se grabó por última vez
      cada archivo de examen (hora local), o la que se da con --fecha. Copia los
      exámenes de las PC conservando sus fechas: cp -p, rsync -t (o -a).
  talvori-datos analiza CARPETA_PROGRAMA [EXAMEN.dat ...] [--html INFORME.html] [--opciones OPCIONES.csv] [--resumen RESUMEN.csv] [--xlsx LIBRO.xlsx] [--con-inconclusos] [--utf8]
      Analiza los reactivos de los archivos de examen que califica leería, leídos
      de la misma manera (sin archivos, todos los .dat de la carpeta de resultados
      de la institución), cada candidato una vez. Deja fuera los exámenes
      inconclusos salvo con --con-inconclusos; los de estado desconocido se
      analizan y se cuentan aparte. Escribe un renglón de títulos y, por cada tipo
      de examen y cada reactivo de sus secciones que algún examen tuvo, en el orden
      del banco, un renglón con todas sus versiones juntas (version vacía) y, si se
      mostró en varias versiones, uno por versión:
      tipo,reactivo,version,seccion,presentados,aciertos,errores,no_se,omitidas,
      facilidad,discriminacion,indice_d,kr20_sin_reactivo,opcion1,...,opcion5,
      rasch_dificultad,rasch_ee,infit,outfit,revisar,motivos
      (renglones terminados en CR LF). Las opciones se cuentan por su número en el
      banco: 1 es la correcta y 5 es "no sé". La facilidad es aciertos/presentados;
      la discriminación, la correlación entre acertar el reactivo y los aciertos en
      los demás reactivos del examen (vacía si alguno de los dos no varía); D, la
      facilidad en el 27 % con más aciertos menos la del 27 % con menos. Las
      dificultades de Rasch (logits, máxima verosimilitud condicional, promedio 0
      por tipo) faltan si un candidato no tuvo todos los reactivos o si todos o
      nadie acertó el reactivo. Un reactivo se marca revisar=si con: facilidad
      menor que 0.20 o mayor que 0.95; discriminación vacía, menor que 0.10
      ("baja") o de -0.10 o menos ("¿clave equivocada?"); más del 20 % de
      omisiones; una opción incorrecta mostrada que nadie eligió, o que atrae a
      los mejores (correlación positiva con el resto, o más elegida que la clave
      por el 27 % superior); versiones muy distintas (facilidad en 0.20 o más o
      discriminación en 0.30 o más, y cuatro errores estándar) o una versión en
      la que el 27 % superior prefiere una opción incorrecta. Con menos de 30
      candidatos en un tipo no se marca ninguno. En la salida de errores escribe,
      por tipo, los candidatos, la media y la desviación del puntaje y de la
      puntuación, el KR-20 y el error estándar de medida. Con --html graba además
      un informe completo en un solo archivo (gráficas incluidas, se abre sin red
      y se imprime en A4). Sale con 1 si algún examen no se pudo leer.
  talvori-datos candidatos LISTA.csv --programa CARPETA_PROGRAMA [--destino CARPETA] [--omite-errores]
      Agrega los candidatos de una lista (CSV con un renglón de títulos que nombra
      los campos de la configuración, p. ej. Ficha,Nombre,Carrera; en UTF-8 o
      Windows-1252, separada por comas o por punto y coma) al archivo de fichas
      vardeks2.exf que lee el programa de CARPETA_PROGRAMA: el de la carpeta de
      trabajo de la institución o el de CARPETA, cifrado si la configuración lo
      pide. Revisa cada renglón como el registro en la pantalla de entrada (ficha
      de 1 a 10 caracteres sin los rechazados, nombre de 1 a 30 sin comas ni "#"
      al inicio, código de carrera de su lista, ficha repetida o ya registrada) y
      escribe cada problema como "LISTA.csv:RENGLÓN:CAMPO: descripción". Con algún
      problema no escribe nada y sale con 1; con --omite-errores agrega los
      renglones correctos, deja fuera los demás y sale con 0.
  talvori-datos revisa CARPETA_PROGRAMA
      Revisa el juego de datos completo antes del día del examen: vardeks1.exf,
      las listas de carreras, vardeks5.exf con sus bloques y bancos de todas las
      versiones, los textos, imágenes y sonidos que nombran los bancos, y las
      tablas de calificación vardeks3.exf y vardeks7.exf. Escribe cada problema
      como "archivo:línea: descripción" y sale con 1, o escribe "sin problemas"
      y sale con 0.
  talvori-datos arma FUENTES DESTINO
      Arma la carpeta del programa (vardeks1.exf y Datos) desde una carpeta de
      fuentes de texto UTF-8, imágenes y sonidos. FUENTES/fuentes.csv tiene el
      renglón de títulos "fuente,destino" y un renglón por archivo (destino
      vardeks1.exf o Datos/NOMBRE). La configuración es el INI que lee el
      programa; arma le pone el SELLO de esta versión. Un banco puede escribirse
      en Aiken (.aiken), GIFT de opción múltiple (.gift) o CSV (.csv, columnas
      pregunta, correcta, incorrecta1, incorrecta2, incorrecta3 y estimulo). Un
      comentario "// estimulo: NOMBRE" antes de una pregunta Aiken o GIFT le da
      su lectura, imagen o sonido. Revisa el resultado como revisa y escribe
      cada problema como "fuente:línea: descripción"; si hay alguno sale con 1 y
      no toca DESTINO; si no, reemplaza vardeks1.exf y Datos completos.
  talvori-datos extrae PROGRAMA FUENTES
      Escribe en la carpeta nueva FUENTES las fuentes de la carpeta del programa
      PROGRAMA y su fuentes.csv, de modo que arma devuelva los mismos archivos.

Opciones:
  --clave N   la clave de 16 bits: un número decimal de 0 a 65535, o "$" seguido
              de dígitos hexadecimales ($1F40). Es la clave de datos (C_3) de la
              institución para los archivos de Datos y el de fichas.
  --datos CARPETA_PROGRAMA
              la clave de datos (C_3) del archivo vardeks1.exf de esa carpeta del
              programa; es lo más seguro para los archivos de Datos.
  --config    la clave del archivo de configuración vardeks1.exf de esta versión.
  --fecha DD/MM/AAAA
              (califica) la fecha de resultados de todos los exámenes, en lugar
              del día en que se grabó cada archivo.
  --html INFORME.html
              (analiza) graba el informe en ese archivo, en UTF-8; lo reemplaza
              completo o no lo toca.
  --opciones OPCIONES.csv
              (analiza) graba la tabla de opciones: por reactivo, versión y
              opción (omitida, 1 a 5) las veces, la proporción, las del 27 %
              superior e inferior, los aciertos medios de quienes la eligieron,
              la correlación con el resto y sus marcas.
  --resumen RESUMEN.csv
              (analiza) graba un renglón por tipo de examen y uno por sección:
              KR-20, error de medida en aciertos y en la escala de 200 a 800,
              media, desviación, mínimo, cuartiles, mediana, máximo y las
              frecuencias de cada número de aciertos.
  --xlsx LIBRO.xlsx
              (califica, analiza) graba además un libro de cálculo; lo reemplaza
              completo o no lo toca. El de califica tiene la hoja "Resultados"
              (los 13 campos con números y fechas como tales, por sección
              aciertos, errores, no sé, omitidas y puntos, el estado, los minutos
              y el archivo) y la hoja "Respuestas" (por reactivo del banco la
              opción elegida: 1 es la correcta, 5 es "no sé", vacía si se omitió).
              El de analiza tiene las hojas "Reactivos", "Opciones", "Resumen" y
              "Exámenes".
  --con-inconclusos
              (analiza) incluye los exámenes que se dejaron sin terminar.
  --utf8      convierte de Windows-1252 a UTF-8 al leer y de UTF-8 a Windows-1252
              al grabar; sin ella los bytes pasan tal cual. Al grabar descarta la
              marca de orden de bytes del principio y rechaza, nombrando la línea y
              la columna, un texto que no es UTF-8 o que tiene un carácter que
              Windows-1252 no tiene; el archivo queda como estaba.

Ejemplo (el programa en la carpeta bin, como lo deja la compilación):
  talvori-datos lee bin/Datos/vardeks5.exf --datos bin --utf8 > tabla.txt
  talvori-datos graba bin/Datos/vardeks5.exf --datos bin --utf8 < tabla.txt
  talvori-datos lee bin/vardeks1.exf --config --utf8
  talvori-datos analiza bin examenes/*.dat --html informe.html --utf8 > reactivos.csv
  talvori-datos analiza bin --opciones opciones.csv --resumen resumen.csv > reactivos.csv
  talvori-datos extrae /usr/lib/talvori-demo mi-examen
  talvori-datos arma mi-examen examen
)";

const std::vector<Comando>& Comandos()
{
    // Built once, on the first call, as a function-local static, and returned by reference. main
    // looks commands up by linear scan, so the names must stay distinct; otherwise the first entry
    // wins.
    static const std::vector<Comando> comandos = {
        {"lee",
         [](const Argumentos& a) {
             // Writes the decrypted lines to standard output and its errors to standard error, so
             // the text can be redirected to a file as in the help's example.
             return talvori::ComandoLee(a, std::cout, std::cerr);
         }},
        {"graba",
         [](const Argumentos& a) {
             // Reads the lines to encrypt from standard input. It gets no output stream because
             // the result goes to the file named in its arguments.
             return talvori::ComandoGraba(a, std::cin, std::cerr);
         }},
        {"califica",
         [](const Argumentos& a) {
             // Writes the results table to standard output. Standard error receives unreadable
             // exams, the files not counted and the summary of states, so the two can be
             // redirected apart.
             return talvori::ComandoCalifica(a, std::cout, std::cerr);
         }},
        {"analiza",
         [](const Argumentos& a) {
             // The item table goes to standard output and the per-type summary lines to standard
             // error, as the help describes; the other tables and reports go to the files named by
             // their options.
             return talvori::ComandoAnaliza(a, std::cout, std::cerr);
         }},
        {"revisa",
         [](const Argumentos& a) {
             // Writes each finding as "archivo:línea: descripción" and exits 1, or writes "sin
             // problemas" and exits 0.
             return talvori::ComandoRevisa(a, std::cout, std::cerr);
         }},
        {"candidatos",
         [](const Argumentos& a) {
             // Checks every row of the candidate list. If any row has a problem and
             // --omite-errores is absent, it writes nothing and exits 1.
             return talvori::ComandoCandidatos(a, std::cout, std::cerr);
         }},
        {"arma",
         [](const Argumentos& a) {
             // Builds the program folder from text sources and leaves the destination untouched
             // when any problem is found.
             return talvori::ComandoArma(a, std::cout, std::cerr);
         }},
        {"extrae",
         [](const Argumentos& a) {
             // Writes a program folder's sources into a new folder, so that arma given that folder
             // builds the same files again.
             return talvori::ComandoExtrae(a, std::cout, std::cerr);
         }},
    };
    return comandos;
}

} // namespace

int main(int argc, char* argv[])
{
    // Unties the C++ streams from C stdio, which speeds up large CSV output. From here on, writes
    // to the same stream through printf and through std::cout would not be kept in order.
    std::ios::sync_with_stdio(false);
    // Holds the arguments after the command name: for "lee f --config", argc is 4 and the vector
    // holds "f" and "--config". With no command (argc 1, or 0), both ends are argv + argc, so the
    // vector is empty instead of starting past the end.
    const Argumentos argumentos(argv + (argc > 1 ? 2 : argc), argv + argc);
    // A missing command becomes the empty name, which matches no entry and falls through to the
    // usage message.
    const std::string_view pedido = argc > 1 ? argv[1] : "";
    // Help is tested before the table, so these three words can never act as command names.
    if (pedido == "--help" || pedido == "-h" || pedido == "ayuda") {
        std::cout << Ayuda;
        return 0;
    }
    for (const auto& comando : Comandos()) {
        // The first entry whose name equals the request runs, and its return value becomes the
        // exit status.
        if (comando.nombre == pedido) {
            return comando.ejecuta(argumentos);
        }
    }
    // An unknown or missing command prints a short usage line to standard error and exits 2, apart
    // from the 1 that commands use for failed data.
    std::cerr << "uso: talvori-datos (lee | graba) ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) "
                 "[--utf8]\n"
                 "     talvori-datos --help\n";
    return 2;
}
