#pragma once

#include "core/datafiles/Lineas.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvori {

// Reads settings in sections and keys from a scrambled settings file. The whole file is
// unscrambled once, at creation; every lookup is answered from memory and never writes.
class TMyIniFile final
{
public:
    // Holds no lines when the file does not exist; raises an ErrorTalvori when it cannot be read.
    TMyIniFile(std::filesystem::path archivo, std::uint16_t clave);

    // A reader over lines already unscrambled.
    static TMyIniFile DesdeLineas(Lineas lineas);

    std::string ReadString(std::string_view seccion, std::string_view nombre,
                           const std::string& omision) const;
    // The value as written, empty included; nothing when the key is not in its section. For the
    // settings where an empty value means something (an empty year label hides it).
    std::optional<std::string> ValorEscrito(std::string_view seccion, std::string_view nombre) const;
    int ReadInteger(std::string_view seccion, std::string_view nombre, int omision) const;
    bool ReadBool(std::string_view seccion, std::string_view nombre, bool omision) const;

private:
    TMyIniFile() = default;

    std::filesystem::path m_archivo;
    std::uint16_t m_clave = 0;
    Lineas m_lineas;
};

} // namespace talvori
