#pragma once
// The Windows font families the page layouts and the window designs name
// ("Courier New", "Arial", "Times New Roman", "MS Sans Serif", "Small
// Fonts", …), each pinned to the metric twin the set-up installs
// (fonts-liberation2): a return prints, and a window lays out, the same on
// every machine, whatever other fonts fontconfig would choose there
// (Ghostscript's Nimbus fonts, for one), and a family no Linux desktop has
// is found at once instead of after fontconfig has sorted every font.
//
// initializeProcess() pins them, so every program and test program of ours
// does it once, before its first font.

#include <QString>

namespace platform {

// Installs the substitutions (Qt's QFont::insertSubstitutions). Calling it
// again changes nothing.
void pinFontFamilies();

// The installed family a Windows family is pinned to; empty for a family
// that is not pinned.
QString pinnedFontFamily(const QString& family);

}  // namespace platform
