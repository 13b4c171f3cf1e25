#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// Splits a line into its items at the delimiter. An item that begins with "#" is a remark and is
// dropped; a trailing delimiter adds no empty last item; an empty text gives no items.
std::vector<std::string> SeparaDatos(std::string_view texto, std::string_view delimitador);

} // namespace talvori
