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
//
// A pinned family keeps its name in a QFont, and prints and lays out as its
// twin; but Qt looks the family asked for up before its substitutes, and
// for a family the machine does not have it first has fontconfig sort every
// installed font, once per family and style, which is most of the first
// paint of a window. A window that names a Windows family in its design
// asks for pinnedFont(family), which names the twin at once.

#include <QFont>
#include <QString>

namespace platform {

// Installs the substitutions (Qt's QFont::insertSubstitutions). Calling it
// again changes nothing.
void pinFontFamilies();

// The installed family a Windows family is pinned to; empty for a family
// that is not pinned.
QString pinnedFontFamily(const QString& family);

// A font of `family` as a design names it, asked for by the installed
// family it is pinned to (by `family` itself when it is not pinned).
QFont pinnedFont(const QString& family);

}  // namespace platform
