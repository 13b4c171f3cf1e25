#pragma once

#include <string>

namespace talvori {

// The candidate on the entry screen and in the exam. The whole record stays in the candidate store.
struct TCandidato
{
    std::string Ficha;
    std::string TipoExamen; // line of vardeks5.exf and vardeks3.exf for his carrera
    std::string NombreCarrera;
    double Calificacion = 0; // grade average; 0 when the record has none
    int MinutosTranscurridos = 0;
    std::string ArchivoBloques;
};

} // namespace talvori
