#include "platform/CarpetaDelPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvori {

std::filesystem::path CarpetaDelPrograma()
{
    // applicationDirPath already follows the link to the executable; canonical also resolves the
    // links among the folders above it.
    const QString carpeta = QCoreApplication::applicationDirPath();
    const QString real = QFileInfo(carpeta).canonicalFilePath();
    return std::filesystem::path(QFile::encodeName(real.isEmpty() ? carpeta : real).toStdString());
}

} // namespace talvori
