/*
 * Prints one line on the printer shared by the process, choosing the font first so that the
 * page-end test measures the height of the font really used.
 */
#include "common/BFG_IMP.h"

#include "common/platform/Printer.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace BFG_IMP {

void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, std::int32_t p_lngTama) {
    platform::Printer& impresora = platform::Printer::instance();
    // The printer works in twips throughout; the scale needs no setting.
    impresora.setFontTransparent(true);
    impresora.setFontName(QStringLiteral("Courier new"));
    impresora.setFontSize(p_lngTama);
    impresora.setFontBold(p_booNegrita);
    // The name is read back to learn whether the printer took the font.
    if (!platform::upperCase(platform::trimBlanks(impresora.fontName())).startsWith(QLatin1String("COURIER NEW"))) {
        impresora.setFontSize(p_lngTama);
        impresora.setFontName(QStringLiteral("Courier"));
        impresora.setFontBold(p_booNegrita);
    }
    // At the top of a page no new one starts, so a line taller than the page leaves no blank page
    // before it.
    if (impresora.currentY() > 0 && impresora.currentY() + impresora.textHeight() > impresora.pageHeight())
        impresora.newPage();
    impresora.print(p_strCadena);
}

}  // namespace BFG_IMP
