#pragma once

#include <QImage>

#include <filesystem>

namespace talvori {

// Loads a picture file; its extension (".BMP", ".JPG" or ".JPEG", any case) decides the format.
// A file that is missing, unreadable, damaged or of another kind raises an ErrorTalvori naming it;
// the picture is then left as it was.
void CargaImagen(QImage& imagen, const std::filesystem::path& archivo);

} // namespace talvori
