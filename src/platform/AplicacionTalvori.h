#pragma once

#include <QApplication>

namespace talvori {

// The program's application object. An error that escapes an event handler stops only the action
// under way: it is shown in an error box with its own text and the program goes on.
class AplicacionTalvori final : public QApplication
{
    Q_OBJECT

public:
    AplicacionTalvori(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // True when a window system is at hand (a display, or a platform named in QT_QPA_PLATFORM);
    // without one the toolkit would abort with a trace instead of a message.
    static bool HayPantalla();
};

} // namespace talvori
