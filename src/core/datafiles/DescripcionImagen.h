#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace talvori {

// A picture's text alternative, for a candidate who cannot see it: an optional plain Windows-1252
// text file beside the picture in the data folder, named as the bank names the picture with
// ".txt" added ("IM3_JPG.txt", "plano.jpg.txt"). A data set without these files stays valid.

constexpr std::size_t LargoMaximoDescripcion = 2000; // bytes kept of a description

// The companion file's name for a picture named by the bank.
std::string NombreDescripcion(std::string_view imagen);

// The description as one line: line ends and tabs become spaces, other control characters go,
// runs of spaces become one, no space at either end; cut at LargoMaximoDescripcion bytes.
std::string LimpiaDescripcion(std::string_view contenido);

// The picture's description, or "" when it has none, it cannot be read or the name would leave
// the folder: a missing description never stops the exam.
std::string LeeDescripcionImagen(const std::filesystem::path& carpetaDatos, std::string_view imagen);

} // namespace talvori
