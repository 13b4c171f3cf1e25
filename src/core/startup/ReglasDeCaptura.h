#pragma once

#include <string_view>

namespace talvori {

// What the entry screen's boxes accept. A ficha becomes the name of the candidate's exam file, so
// the characters that could change a path, and the other punctuation a ficha never needs, are
// never part of one, however they arrive. A name is one field of a comma-separated record, so it never
// holds the comma that would split it, nor begins with the "#" that would make it a remark.

constexpr int LargoMaximoFicha = 10;
constexpr int LargoMaximoNombre = 30;

// The 29 punctuation characters a ficha refuses: . , ! @ # $ % ^ & * ( ) " blank ? > < : ; ~ ` / \ [ ] + = -
// _
bool CaracterRechazadoEnFicha(char caracter);

// A ficha that may name a file: 1 to 10 characters, none refused, no control character.
bool FichaSegura(std::string_view ficha);

bool CaracterRechazadoEnNombre(char caracter);

// A field that begins with "#" is a remark, dropped when the record is split: a name never begins
// with one.
bool CaracterRechazadoAlInicioDeNombre(char caracter);

} // namespace talvori
