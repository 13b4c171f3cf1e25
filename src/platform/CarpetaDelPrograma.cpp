#include "platform/CarpetaDelPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace talvori {

namespace {

// Before the application object exists (the settings are read first, for the windows' scale), the
// system says where the executable is, links resolved as below.
std::filesystem::path CarpetaDelEjecutable()
{
    std::error_code error;
#if defined(_WIN32)
    std::wstring ruta(32768, L'\0');
    const DWORD largo = GetModuleFileNameW(nullptr, ruta.data(), static_cast<DWORD>(ruta.size()));
    ruta.resize(largo);
    const std::filesystem::path ejecutable = std::filesystem::canonical(ruta, error);
#else
    const std::filesystem::path ejecutable = std::filesystem::canonical("/proc/self/exe", error);
#endif
    return error ? std::filesystem::path() : ejecutable.parent_path();
}

} // namespace

std::filesystem::path CarpetaDelPrograma()
{
    if (QCoreApplication::instance() == nullptr) {
        return CarpetaDelEjecutable();
    }
    // applicationDirPath already follows the link to the executable; canonical also resolves the
    // links among the folders above it.
    const QString carpeta = QCoreApplication::applicationDirPath();
    const QString real = QFileInfo(carpeta).canonicalFilePath();
    return std::filesystem::path(QFile::encodeName(real.isEmpty() ? carpeta : real).toStdString());
}

} // namespace talvori
