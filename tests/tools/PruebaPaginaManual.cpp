#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using talvori::pruebas::Citado;
using talvori::pruebas::EjecutaComando;

namespace {

namespace fs = std::filesystem;

const fs::path PaginaDatos = fs::path(TALVORI_PAGINAS_MANUAL) / "talvori-datos.1";
const fs::path PaginaDemo = fs::path(TALVORI_PAGINAS_MANUAL) / "talvori-demo.1";

// What a text says about the command: the commands of its usage lines, the options each usage line
// shows, and every option named anywhere in it.
struct Descripcion
{
    std::set<std::string> ordenes;
    std::map<std::string, std::set<std::string>> opcionesDeOrden;
    std::set<std::string> opciones;
};

std::set<std::string> OpcionesEn(const std::string& texto)
{
    static const std::regex opcion(R"((^|[^A-Za-z0-9_-])(--[a-z0-9][a-z0-9-]*))");
    std::set<std::string> opciones;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), opcion); it != std::sregex_iterator();
         ++it) {
        opciones.insert((*it)[2].str());
    }
    return opciones;
}

// The usage lines are those that start with "talvori-datos" in the block under the heading
// ("Uso:" in --help, "SINOPSIS" in the page), which ends at the next line that starts at the margin.
Descripcion Describe(const std::string& texto, const std::string& encabezado)
{
    Descripcion descripcion;
    descripcion.opciones = OpcionesEn(texto);
    std::istringstream lineas(texto);
    bool enUso = false;
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea == encabezado) {
            enUso = true;
            continue;
        }
        if (!enUso || linea.empty()) {
            continue;
        }
        if (linea.front() != ' ') {
            break;
        }
        std::istringstream palabras(linea);
        std::string comando;
        std::string orden;
        palabras >> comando >> orden;
        if (comando == "talvori-datos" && !orden.empty() && orden.front() != '-') {
            descripcion.ordenes.insert(orden);
            const auto opciones = OpcionesEn(linea);
            descripcion.opcionesDeOrden[orden].insert(opciones.begin(), opciones.end());
        }
    }
    return descripcion;
}

std::string Lista(const std::set<std::string>& elementos)
{
    std::string lista;
    for (const auto& elemento : elementos) {
        lista += (lista.empty() ? "" : ", ") + elemento;
    }
    return lista.empty() ? "(nada)" : lista;
}

std::set<std::string> Menos(const std::set<std::string>& a, const std::set<std::string>& b)
{
    std::set<std::string> resto;
    for (const auto& elemento : a) {
        if (!b.contains(elemento)) {
            resto.insert(elemento);
        }
    }
    return resto;
}

// "en --help y no en la página: ...; en la página y no en --help: ..." or empty when both agree.
std::string Diferencias(const std::set<std::string>& ayuda, const std::set<std::string>& pagina)
{
    const auto soloAyuda = Menos(ayuda, pagina);
    const auto soloPagina = Menos(pagina, ayuda);
    if (soloAyuda.empty() && soloPagina.empty()) {
        return {};
    }
    return "en --help y no en la página: " + Lista(soloAyuda) +
           "; en la página y no en --help: " + Lista(soloPagina);
}

class PaginaManual : public testing::Test
{
protected:
    // The page as man shows it, as plain text on lines wide enough that no usage line wraps. Some
    // groff set-ups draw \- as a Unicode minus or hyphen: they become "-" as the reader types them.
    std::string Muestra(const fs::path& pagina)
    {
        const auto r = EjecutaComando(m_carpeta.ruta(), "groff",
                                      "-k -man -Tutf8 -P-cbou -rLL=300n -ww " + Citado(pagina.string()));
        EXPECT_EQ(r.codigo, 0) << r.errores;
        EXPECT_EQ(r.errores, "") << "groff avisa de problemas en " << pagina;
        std::string texto = r.salida;
        for (const std::string guion : {"\u2212", "\u2010", "\u2011"}) {
            for (auto i = texto.find(guion); i != std::string::npos; i = texto.find(guion, i + 1)) {
                texto.replace(i, guion.size(), "-");
            }
        }
        return texto;
    }

    std::string Ayuda()
    {
        const auto r = EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, "--help");
        EXPECT_EQ(r.codigo, 0) << r.errores;
        return r.salida;
    }

    talvori::pruebas::CarpetaTemporal m_carpeta;
};

TEST_F(PaginaManual, DatosNombraLasMismasOrdenesYOpcionesQueSuAyuda)
{
    const Descripcion ayuda = Describe(Ayuda(), "Uso:");
    Descripcion pagina = Describe(Muestra(PaginaDatos), "SINOPSIS");
    // Both must have been read: a heading renamed in either would otherwise compare two empty lists.
    for (const Descripcion* descripcion : {&ayuda, static_cast<const Descripcion*>(&pagina)}) {
        ASSERT_TRUE(descripcion->ordenes.contains("lee") && descripcion->ordenes.contains("revisa"))
            << Lista(descripcion->ordenes);
        ASSERT_TRUE(descripcion->opciones.contains("--clave")) << Lista(descripcion->opciones);
    }
    // The page also tells how to ask for the help itself, which the help does not repeat.
    EXPECT_TRUE(pagina.opciones.erase("--help")) << "la página no dice cómo pedir la ayuda";

    EXPECT_EQ(Diferencias(ayuda.ordenes, pagina.ordenes), "") << "órdenes";
    EXPECT_EQ(Diferencias(ayuda.opciones, pagina.opciones), "") << "opciones";
    for (const auto& [orden, opciones] : ayuda.opcionesDeOrden) {
        if (pagina.opcionesDeOrden.contains(orden)) {
            EXPECT_EQ(Diferencias(opciones, pagina.opcionesDeOrden.at(orden)), "")
                << "opciones de la línea de uso de " << orden;
        }
    }
}

// The comparison itself: a command or an option that only one side names is reported by name.
TEST(PaginaManualComparacion, NombraLoQueFaltaDeCadaLado)
{
    const Descripcion ayuda = Describe("Uso:\n"
                                       "  talvori-datos lee ARCHIVO [--utf8]\n"
                                       "      Lee; con --clave N.\n"
                                       "  talvori-datos analiza ARCHIVO [--html] [--utf8]\n"
                                       "\n"
                                       "Ejemplo:\n"
                                       "  talvori-datos califica bin --fecha\n",
                                       "Uso:");
    const Descripcion pagina = Describe("SINOPSIS\n"
                                        "       talvori-datos lee ARCHIVO\n"
                                        "\n"
                                        "       talvori-datos --help\n"
                                        "DESCRIPCIÓN\n"
                                        "       Con --utf8 y --clave --fecha.\n",
                                        "SINOPSIS");
    EXPECT_EQ(ayuda.ordenes, (std::set<std::string>{"lee", "analiza"}))
        << "el ejemplo no es una línea de uso";
    EXPECT_EQ(Diferencias(ayuda.ordenes, pagina.ordenes), "en --help y no en la página: analiza; "
                                                          "en la página y no en --help: (nada)");
    EXPECT_EQ(Diferencias(ayuda.opciones, pagina.opciones),
              "en --help y no en la página: --html; en la página y no en --help: --help");
    EXPECT_EQ(Diferencias(ayuda.opcionesDeOrden.at("lee"), pagina.opcionesDeOrden.at("lee")),
              "en --help y no en la página: --utf8; en la página y no en --help: (nada)");
}

// The program's page: what man shows, without a groff warning, with the sections a reader looks for.
TEST_F(PaginaManual, DemoSeMuestraConSusSecciones)
{
    const std::string texto = Muestra(PaginaDemo);
    for (const char* seccion :
         {"NOMBRE", "SINOPSIS", "DESCRIPCIÓN", "ESTADO DE SALIDA", "ARCHIVOS", "EJEMPLOS"}) {
        EXPECT_NE(texto.find("\n" + std::string(seccion) + "\n"), std::string::npos) << seccion;
    }
    EXPECT_NE(texto.find("talvori-demo - "), std::string::npos) << "el nombre y su descripción";
}

} // namespace
