#pragma once

#include "core/datafiles/Lineas.h"
#include "core/settings/TCarpetas.h"

#include <array>
#include <cstdint>
#include <string>

namespace talvori {

// Every setting of vardeks1.exf, loaded once at start-up and then only read. Without a settings
// file every field keeps the zero value written here; the defaults of the file's keys are applied
// by the loader.
struct TConfiguracion
{
    TCarpetas Carpetas;
    bool ConfiguracionLeida = false; // a settings file was found and read

    std::string Institucion;
    int ClaveDatos = 0;
    bool Respaldo = false;

    int Visibles = 0;
    int PosEnlace = 0;
    int PosicionCalif = 0;
    Lineas Titulos; // title of shown field n at n - 1
    Lineas Enlaces; // list file of shown field n at n - 1, or "-"

    int Limite = 0;
    int Grabar = 0;
    int MaxVisitas = 0;
    bool TieneLimite = false;
    bool UnaFicha = false;
    bool PuedeCapturar = false;
    bool NoGrabaNada = false;
    bool Tutor = false;
    bool SoloUnaCarrera = false;
    std::string CarreraFija;
    bool EncriptaFichas = false;
    // Settings that turn on additions to the exam (each off unless written TRUE), in CONTROL.
    bool GrabaAlResponder = false; // GRABA_AL_RESPONDER: a changed answer is saved within 2 s
    bool Marcas = false;           // MARCAS: marks for review, kept in <ficha>.mrc

    std::string Leyenda;
    std::string EtiquetaNombre;           // LEYENDA1, caption of lblNombre
    std::string EtiquetaCarrera;          // LEYENDA3, caption of lblCarrera
    std::string EtiquetaContinuar;        // BOTON1, caption of lblContinuar
    std::string EtiquetaTutor;            // BOTON2, caption of LblTutor
    std::string EtiquetaSalir;            // BOTON3, caption of lblSalir
    std::array<std::string, 10> Letreros; // LETRERO1 to LETRERO9 at 1 to 9; 0 unused
    std::string Escala;                   // ESCALA: "1", "AUTO" or a factor (EscalaVentanas.h)

    int CantReactivos = 0;
    bool PermReactivos = false;
    bool PermOpciones = false;
    bool PermVersiones = false;
    std::string Versiones;
    int CantOpciones = 0;
    int OpcionesRigidas = 0;

    bool VerResultados = false;
    bool VerSecciones = false;
    bool VerTotal = false;
    bool VerParcial = false;
    bool VerNomSecc = false;
    bool Imprime = false;
    std::string ArchImp;
    bool ImpDefault = false;
    bool GrabaResultRapido = false;
    double MedPrepa = 0;
    double DesvPrepa = 0;
    int Cols = 0;
    int Rows = 0;
    int IncX = 0;
    int IncY = 0;
    std::array<std::string, 31> LineasImp; // L1 to L30 at 1 to 30; 0 unused
    bool Revision = false; // REVISION: the results screen offers a read-only review of the answers

    // The data key as the 16-bit value that scrambles the data files.
    std::uint16_t Clave() const { return static_cast<std::uint16_t>(ClaveDatos & 0xFFFF); }
};

} // namespace talvori
