/*
 * Shared by the two score-table fuzzers. One sheet of 30 answered positions is built once per
 * process and reused. For each exam type 1 to 3, the sheet gets a ficha and type, is scored
 * against the two table files, and is reported twice. It is then counted in a fresh item analysis
 * whose norms are read from the same files. An ErrorTalvori at either stage ends only that stage
 * for that type.
 */
#pragma once

#include "ArchivoCifradoDeFuzz.h"
#include "core/analysis/AnalisisReactivos.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/Calificador.h"
#include "core/exam/TPermuta.h"

// Scores a fixed answered sheet of 30 positions with the two score tables, for exam types 1 to 3,
// renders the report with every flag on, and counts the sheet in an item analysis.
inline void CalificaConTablas(const std::filesystem::path& tipos, const std::filesystem::path& secciones)
{
    // Static, so the sheet is generated and answered once and reused for every input; each call
    // only changes its ficha and type.
    static talvori::TPermuta hoja = [] {
        talvori::TPermuta h;
        h.setReactivos(30);
        h.GeneraPermutaciones();
        for (int p = 1; p <= 30; ++p) {
            // The answers cycle through 1, 2, 3, 4, 5, 0 along the positions.
            h.AsignaRespuesta(p, p % 6);
        }
        h.setClave(ClaveFuzz);
        return h;
    }();
    for (const char* tipo : {"1", "2", "3"}) {
        hoja.AsignaFicha("1", tipo);
        try {
            hoja.Califica(tipos, secciones, 9.5, 8, 1, 50, 50);
            talvori::Lineas reporte;
            hoja.ReporteHTML(reporte, true, true, true, true, "E", "P");
            // A second report with the third flag off, so both branches of that flag run.
            hoja.ReporteHTML(reporte, true, true, false, true, "E", "P");
        } catch (const talvori::ErrorTalvori&) {
        }
        try {
            talvori::Lineas lineasTipos;
            talvori::Lineas lineasSecciones;
            talvori::LeeEncriptado(tipos, ClaveFuzz, lineasTipos);
            talvori::LeeEncriptado(secciones, ClaveFuzz, lineasSecciones);
            const auto normas = talvori::Calificador::LeeNormas(lineasTipos, lineasSecciones, tipo);
            talvori::AnalisisReactivos analisis;
            analisis.Agrega(1, normas, hoja);
            const auto resultados = analisis.Resultados();
            static_cast<void>(resultados);
        } catch (const talvori::ErrorTalvori&) {
        }
    }
}
