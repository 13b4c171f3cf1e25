/*
 * Maps the Windows font names the screens use to their Liberation twins, and builds a fixed-size
 * Arial font from that list.
 */
#include "platform/Letras.h"

namespace talvori {

QStringList FamiliasDeLetra(const QString& nombre)
{
    struct Gemela
    {
        const char* nombrada; // the font the screens name
        const char* liberation;
    };
    static constexpr Gemela Gemelas[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    // Surrounding spaces are dropped, so " arial " gives Liberation Sans, then Arial; an unknown
    // name comes back trimmed and alone.
    const QString limpio = nombre.trimmed();
    for (const Gemela& gemela : Gemelas) {
        if (limpio.compare(QLatin1String(gemela.nombrada), Qt::CaseInsensitive) == 0) {
            return {QLatin1String(gemela.liberation), QLatin1String(gemela.nombrada)};
        }
    }
    return {limpio};
}

QFont LetraArial(int pixeles, bool negrita)
{
    QFont letra;
    // The families are tried in order, and the sans-serif hint picks a face when neither is
    // installed.
    letra.setFamilies(FamiliasDeLetra(QStringLiteral("Arial")));
    letra.setStyleHint(QFont::SansSerif);
    letra.setPixelSize(pixeles);
    letra.setBold(negrita);
    letra.setResolveMask(QFont::AllPropertiesResolved);
    return letra;
}

} // namespace talvori
