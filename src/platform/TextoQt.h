#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace talvori {

// The one place where the program's Windows-1252 text meets Qt's Unicode strings. Every byte
// survives the round trip; a character that Windows-1252 lacks becomes "?" on the way back.
QString Cp1252AQString(std::string_view texto);
std::string QStringACp1252(const QString& texto);

} // namespace talvori
