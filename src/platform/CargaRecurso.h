#pragma once

#include <QImage>
#include <QPixmap>

#include <string>

namespace talvori {

// Loads a picture stored inside the program under its name ("IM19_JPG", "BOTONES_CIRCULARES").
// A name that contains "_JPG" is a JPEG; any other name is a BMP. Names are looked up without
// regard to letter case, so that a name in a data file finds its picture whatever case it is
// written in. When there is no such resource the
// picture is left as it was and the result is false; a damaged resource raises an ErrorTalvori.
bool CargaRecurso(QImage& imagen, const std::string& nombre);
bool CargaRecurso(QPixmap& imagen, const std::string& nombre);

// Loads a window's mask picture, a BMP stored under its name ("FONDO_ENTRADA_MASCARA"): one of one
// bit a pixel stays at one bit, with its two colours (see DecodificaMascaraBmp). Otherwise as
// CargaRecurso.
bool CargaMascara(QImage& mascara, const std::string& nombre);

// True when the program carries a picture of that name.
bool ExisteRecurso(const std::string& nombre);

} // namespace talvori
