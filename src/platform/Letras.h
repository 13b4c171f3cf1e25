#pragma once

#include <QFont>
#include <QStringList>

namespace talvori {

// The fonts of the controls. The screens were laid out to the pixel for Windows' Arial, Times New
// Roman and Courier New; Liberation Sans, Serif and Mono have the same metrics and are installed
// with the program, so text takes the same room on every machine whatever its default font is.

// The families to ask for in place of a font the screens name: the metric twin first, then the
// name itself (for a machine that has that font too). The name is compared without regard to
// case; any other name is asked for as it is.
QStringList FamiliasDeLetra(const QString& nombre);

// Arial's metric twin at a height in pixels, with every property its own, so that a widget given
// this font takes nothing from its parent's font or the application's.
QFont LetraArial(int pixeles, bool negrita = false);

} // namespace talvori
