#pragma once

namespace talvori {

// Only for measuring start-up: when the environment variable TALVORI_PASOS_ARRANQUE names a file,
// each call appends one line to it, the step's name and the time of the system's monotonic clock
// in nanoseconds ("configuracion 123456789"), so that the benchmark that started the program can
// time each step from the moment it started it. Without the variable it does nothing.
void MarcaPasoDeArranque(const char* paso);

} // namespace talvori
