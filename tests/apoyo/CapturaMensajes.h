#pragma once

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Mensajes.h"

#include <string>
#include <utility>
#include <vector>

namespace talvori::pruebas {

// Records every message the code under test shows, instead of showing it, for as long as it lives.
class CapturaMensajes final
{
public:
    struct Mensaje
    {
        TipoMensaje tipo;
        std::string texto; // Windows-1252, as shown
        bool operator==(const Mensaje&) const = default;
    };

    CapturaMensajes()
        : m_anterior(CambiaMostradorMensajes([this](TipoMensaje tipo, const std::string& texto) {
              m_mensajes.push_back({tipo, texto});
          }))
    {}
    ~CapturaMensajes() { CambiaMostradorMensajes(std::move(m_anterior)); }
    CapturaMensajes(const CapturaMensajes&) = delete;
    CapturaMensajes& operator=(const CapturaMensajes&) = delete;

    const std::vector<Mensaje>& mensajes() const { return m_mensajes; }

    // The texts shown, as UTF-8, to compare with literals of the test's source.
    std::vector<std::string> textosUtf8() const
    {
        std::vector<std::string> textos;
        for (const auto& m : m_mensajes) {
            textos.push_back(Cp1252AUtf8(m.texto));
        }
        return textos;
    }

private:
    MostradorMensajes m_anterior;
    std::vector<Mensaje> m_mensajes;
};

} // namespace talvori::pruebas
