#include "platform/SalidaImpresora.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "platform/FuncionesCups.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace talvori {

namespace {

constexpr const char* TituloTrabajo = "Resultados";

struct LiberaDestino
{
    const FuncionesCups* cups;
    void operator()(cups_dest_t* destino) const { cups->FreeDests(1, destino); }
};
using Destino = std::unique_ptr<cups_dest_t, LiberaDestino>;

// The named destination, or the default one when nombre is null.
Destino BuscaDestino(const FuncionesCups& cups, const char* nombre)
{
    return Destino(cups.GetNamedDest(CUPS_HTTP_DEFAULT, nombre, nullptr), LiberaDestino{&cups});
}

// The CUPS functions, or nullptr when the library cannot be loaded.
const FuncionesCups* Cups()
{
    std::string motivo;
    return FuncionesCups::Carga(motivo);
}

// A queue name of CUPS has no folder separators; a name with one is always a path.
bool PuedeSerCola(const std::string& nombre)
{
    return !nombre.empty() && nombre.find_first_of("/\\") == std::string::npos;
}

bool EsColaDeImpresion(const FuncionesCups& cups, const std::string& nombre)
{
    return BuscaDestino(cups, nombre.c_str()) != nullptr;
}

bool EscribeTodo(int descriptor, std::string_view texto)
{
    while (!texto.empty()) {
        const ssize_t escritos = ::write(descriptor, texto.data(), texto.size());
        if (escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        texto.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return true;
}

// banderas: how the target is opened; a port is opened without O_CREAT so that a missing device
// never turns into a plain file.
bool EscribeEnArchivo(const std::filesystem::path& ruta, int banderas, std::string_view texto)
{
    const int descriptor = ::open(ruta.c_str(), banderas | O_WRONLY | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return false;
    }
    const bool escrito = EscribeTodo(descriptor, texto);
    const bool cerrado = ::close(descriptor) == 0;
    return escrito && cerrado;
}

bool TrabajoCrudo(const FuncionesCups& cups, const std::string& cola, std::string_view texto)
{
    http_t* const servidor = CUPS_HTTP_DEFAULT;
    const int trabajo = cups.CreateJob(servidor, cola.c_str(), TituloTrabajo, 0, nullptr);
    if (trabajo == 0) {
        return false;
    }
    bool enviado = cups.StartDocument(servidor, cola.c_str(), trabajo, TituloTrabajo, CUPS_FORMAT_RAW, 1) ==
                   HTTP_STATUS_CONTINUE;
    if (enviado && !texto.empty()) {
        enviado = cups.WriteRequestData(servidor, texto.data(), texto.size()) == HTTP_STATUS_CONTINUE;
    }
    // The document is closed in every case, so the connection is ready for the cancel below.
    const bool terminado = cups.FinishDocument(servidor, cola.c_str()) == IPP_STATUS_OK;
    if (!enviado || !terminado) {
        cups.CancelJob2(servidor, cola.c_str(), trabajo, 0);
        return false;
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> PuertoParalelo(std::string_view nombre)
{
    const std::string mayusculas = MayusculasCp1252(std::string(nombre));
    if (mayusculas == "PRN") {
        return std::filesystem::path("/dev/lp0");
    }
    if (mayusculas.size() == 5 && mayusculas.starts_with("LPT") && mayusculas[3] >= '1' &&
        mayusculas[3] <= '9' && mayusculas[4] == ':') {
        return std::filesystem::path("/dev/lp" + std::to_string(mayusculas[3] - '1'));
    }
    return std::nullopt;
}

std::optional<std::string> ImpresoraPredeterminada()
{
    const FuncionesCups* const cups = Cups();
    if (cups == nullptr) {
        return std::nullopt;
    }
    const Destino destino = BuscaDestino(*cups, nullptr);
    if (!destino || destino->name == nullptr || destino->name[0] == '\0') {
        return std::nullopt;
    }
    return std::string(destino->name);
}

bool EnviaTexto(const std::string& destino, std::string_view texto)
{
    if (const auto puerto = PuertoParalelo(destino)) {
        return EscribeEnArchivo(*puerto, 0, texto);
    }
    // Without the CUPS library no name is a queue, as when no printer server answers; a path is
    // written without loading it.
    if (PuedeSerCola(destino)) {
        const FuncionesCups* const cups = Cups();
        if (cups != nullptr && EsColaDeImpresion(*cups, destino)) {
            // A queue takes whole jobs: with nothing to print there is no job to send, and nothing
            // failed.
            return texto.empty() || TrabajoCrudo(*cups, destino, texto);
        }
    }
    return EscribeEnArchivo(TextoARuta(destino), O_CREAT | O_TRUNC, texto);
}

std::string MotivoSinImpresoras()
{
    std::string motivo;
    FuncionesCups::Carga(motivo);
    return motivo;
}

} // namespace talvori
