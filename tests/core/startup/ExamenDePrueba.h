#pragma once

#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/startup/AjustaMalla.h"
#include "core/startup/ExamenEnPantalla.h"

#include <filesystem>
#include <string>
#include <vector>

namespace talvori::pruebas {

// The exam screen as preparation sees it, without widgets: a real answer sheet and bank, a grid of
// ten columns, and a record of what the screen was asked to do.
class ExamenDePrueba final : public ExamenEnPantalla
{
public:
    ExamenDePrueba(TPermuta permuta, std::filesystem::path archivoExamen)
        : m_permuta(std::move(permuta)), m_archivoExamen(std::move(archivoExamen))
    {}

    TPermuta& Permuta1() override { return m_permuta; }
    TReactivo& Reactivo1() override { return m_reactivo; }
    void AjustaMalla(int n) override { celdas = talvori::AjustaMalla(n, 10); }
    void MuestraFicha(const std::string& ficha) override { fichaMostrada = ficha; }
    void PonReloj(int minutos) override { reloj = minutos; }
    void setMinutosSinGrabar(int minutos) override { minutosSinGrabar = minutos; }
    bool RecuperaRespuestas() override
    {
        ++recuperaciones;
        if (!m_permuta.LeeExamen(m_archivoExamen)) {
            return false;
        }
        AjustaMalla(m_permuta.Total_Reactivos());
        return true;
    }
    void AbreExamen() override { ++aperturas; }

    CeldasMalla celdas;
    std::string fichaMostrada;
    int reloj = -1;
    int minutosSinGrabar = -1;
    int recuperaciones = 0;
    int aperturas = 0;

private:
    TPermuta m_permuta;
    TReactivo m_reactivo;
    std::filesystem::path m_archivoExamen;
};

} // namespace talvori::pruebas
