// The settings reader and loader over arbitrary unscrambled settings text.
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/TMyIniFile.h"
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    // The bytes are split into lines as already unscrambled text, so the settings reader sees the
    // fuzzer's input directly and no key is involved.
    const auto lector = talvori::TMyIniFile::DesdeLineas(talvori::SeparaLineasDesencriptadas(texto));
    talvori::TConfiguracion configuracion;
    talvori::LeeConfiguracion(lector, configuracion);
    // Direct reads with defaults, of keys the input may lack, hold malformed or hold as expected.
    lector.ReadInteger("CONTROL", "LIMITE", 180);
    lector.ReadBool("CONTROL", "TUTOR", true);
    return 0;
}
