/*
 * Asks Qt for the user's writable generic data folder, creates it if asked, and returns it as a
 * path in the local file-name encoding.
 */
#include "platform/CarpetaEspecial.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace talvori {

std::filesystem::path CarpetaEspecial(bool crear)
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (carpeta.isEmpty()) {
        return {};
    }
    // A failed creation gives the same empty path as an unnamed folder.
    if (crear && !QDir().mkpath(carpeta)) {
        return {};
    }
    return std::filesystem::path(QFile::encodeName(carpeta).toStdString());
}

} // namespace talvori
