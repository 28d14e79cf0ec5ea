#pragma once
// Printing procedures: one line of text on the process's printer.

#include <QString>

#include <cstdint>

namespace BFG_IMP {

// Prints p_strCadena as one line in "Courier new" (or "Courier" when the
// printer has no Courier New) at p_lngTama points, bold as asked, with a
// transparent background; the drawing position moves to the start of the
// next line, and an empty text prints an empty line. A line that would not
// fit on what is left of the page goes on a new one, as the printer of the
// original ran lines on by itself. Failures are passed over silently; a
// document that could not be written is reported by whoever ends it
// (platform::Printer::endDoc).
void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, std::int32_t p_lngTama);

}  // namespace BFG_IMP
