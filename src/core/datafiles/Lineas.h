#pragma once

#include <string>
#include <vector>

namespace talvori {

// An ordered list of 8-bit text lines: every data file is read into one and written from one.
using Lineas = std::vector<std::string>;

} // namespace talvori
