// The one place where the entry screen meets the real exam screen: preparation sees it through
// ExamenEnPantalla, so that its decisions are tested without widgets.
#include "core/startup/AjustaMalla.h"
#include "core/startup/ExamenEnPantalla.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/TFEntrada.h"
#include "ui/screens/TFExamen.h"

namespace talvori {

namespace {

class EnlaceTFExamen final : public ExamenEnPantalla
{
public:
    explicit EnlaceTFExamen(TFExamen& examen) : m_examen(examen) {}

    TPermuta& Permuta1() override { return m_examen.Permuta1(); }
    TReactivo& Reactivo1() override { return m_examen.Reactivo1(); }
    void AjustaMalla(int n) override
    {
        TNmalla& malla = m_examen.Nmalla1();
        const CeldasMalla celdas = talvori::AjustaMalla(n, malla.Columnas());
        malla.setNoBotones(celdas.NoBotones);
        malla.setHabilitados(celdas.Habilitados);
    }
    void MuestraFicha(const std::string& ficha) override { m_examen.MuestraFicha(ficha); }
    void PonReloj(int minutos) override { m_examen.PonReloj(minutos); }
    void setMinutosSinGrabar(int minutos) override { m_examen.setMinutosSinGrabar(minutos); }
    bool RecuperaRespuestas() override { return m_examen.RecuperaRespuestas(); }
    void AbreExamen() override { m_examen.AbreExamen(); }

private:
    TFExamen& m_examen;
};

} // namespace

void TFEntrada::setPantallaExamen(TFExamen* examen)
{
    if (examen) {
        examen->setPantallaEntrada(this);
    }
    setExamenEnPantalla(examen ? std::make_unique<EnlaceTFExamen>(*examen) : nullptr);
}

} // namespace talvori
