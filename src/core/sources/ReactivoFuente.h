#pragma once

#include <string>
#include <vector>

namespace talvori {

// One multiple-choice question as an office writes it in an Aiken, GIFT or CSV file, before it
// becomes items of a bank file. Texts are UTF-8 HTML, ready to show (plain text already escaped).
struct ReactivoFuente
{
    int linea = 0; // where the question begins in its source, from 1
    std::string pregunta;
    std::string correcta;
    std::vector<std::string> incorrectas; // in the order written
    std::string estimulo;                 // a file of Datos/ or a picture of the program; may be empty
};

// A fault of a source file: its line (from 1) and what is wrong, in UTF-8.
struct FallaFuente
{
    int linea = 0;
    std::string texto;
};

// What a reader made of a source file: the questions it could read and the faults of the others.
struct LecturaReactivos
{
    std::vector<ReactivoFuente> reactivos;
    std::vector<FallaFuente> fallas;
};

} // namespace talvori
