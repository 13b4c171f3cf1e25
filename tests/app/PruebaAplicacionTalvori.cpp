// An error escaping an event handler is shown with its own text and the program goes on.
#include "apoyo/CapturaMensajes.h"
#include "core/datafiles/ErrorTalvori.h"
#include "platform/AplicacionTalvori.h"

#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

class Fallador final : public QObject
{
public:
    int eventos = 0;

protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() == QEvent::User) {
            ++eventos;
            throw ErrorTalvori("La tabla de exámenes no tiene la línea 9.");
        }
        return QObject::event(evento);
    }
};

TEST(AplicacionTalvori, UnErrorEnUnManejadorSeMuestraYElProgramaSigue)
{
    CapturaMensajes mensajes;
    Fallador fallador;
    QEvent evento(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&fallador, &evento));
    EXPECT_EQ(mensajes.mensajes(), (std::vector<CapturaMensajes::Mensaje>{
                                       {TipoMensaje::Error, "La tabla de exámenes no tiene la línea 9."}}));

    // The loop keeps running: a posted event that throws is shown and the next timer still fires.
    QCoreApplication::postEvent(&fallador, new QEvent(QEvent::User));
    bool siguio = false;
    QTimer::singleShot(50, [&] {
        siguio = true;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // never hang
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(siguio);
    EXPECT_EQ(fallador.eventos, 2);
    EXPECT_EQ(mensajes.mensajes().size(), 2u);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicacionTalvori aplicacion(argc, argv);
    return RUN_ALL_TESTS();
}
