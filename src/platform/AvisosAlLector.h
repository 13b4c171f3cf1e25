#pragma once

#include <QString>

class QWidget;

namespace talvori {

// What a screen reader on Linux must hear and Qt's bridge to the accessibility bus does not tell
// it right. Each function sends the same D-Bus signal Qt's bridge sends, on Qt's own connection,
// so that the reader takes it as coming from the program and from that control. Elsewhere, or
// with accessibility off, they do nothing.

// Qt tells only that a control started "showing" when it appears; a reader (through libatspi's
// cache) that read the control while it was hidden keeps it "not visible" for ever, and its review
// skips it. Once installed, every control that shows also says so for "visible".
void InstalaVisibilidadAccesible();

// A control's new name or description, with the text itself: Qt's bridge sends the control in
// place of the text, which a reader (Orca) cannot speak. A reader says it when the control has
// the focus.
void AvisaNombreAlLector(QWidget& control, const QString& nombre);
void AvisaDescripcionAlLector(QWidget& control, const QString& descripcion);

} // namespace talvori
