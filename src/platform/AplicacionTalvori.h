#pragma once

#include <QApplication>

#include <string>

namespace talvori {

// The program's application object. An error that escapes an event handler stops only the action
// under way: it is shown in an error box with its own text and the program goes on.
class AplicacionTalvori final : public QApplication
{
    Q_OBJECT

public:
    AplicacionTalvori(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Why the program has no window system to open its windows on, in a line for the user; empty
    // when one is at hand (a display, or a platform named in QT_QPA_PLATFORM that needs none).
    // Without one the toolkit would abort with a trace instead of a message.
    static std::string FaltaPantalla();
};

} // namespace talvori
