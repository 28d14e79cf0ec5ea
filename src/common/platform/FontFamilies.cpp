#include "common/platform/FontFamilies.h"

#include "common/platform/TextTrim.h"

#include <QFont>
#include <QStringList>

namespace platform {
namespace {

struct Pin {
    const char* windows;
    const char* installed;
};

// The sans serif designs ("MS Sans Serif", "Small Fonts") were laid out in
// Arial's widths, which Liberation Sans keeps.
constexpr Pin kPins[] = {
    {"Courier New", "Liberation Mono"},      {"Courier", "Liberation Mono"},       {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},        {"MS Sans Serif", "Liberation Sans"}, {"Small Fonts", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},        {"MS Serif", "Liberation Serif"},
};

}  // namespace

void pinFontFamilies() {
    for (const Pin& p : kPins) {
        const QString family = QString::fromLatin1(p.windows);
        const QString installed = QString::fromLatin1(p.installed);
        // Put first, so that it is the one Qt tries before any other the
        // list may hold.
        QStringList substitutes = QFont::substitutes(family);
        substitutes.removeAll(installed);
        substitutes.prepend(installed);
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, substitutes);
    }
}

QString pinnedFontFamily(const QString& family) {
    const QString wanted = trimBlanks(family);
    for (const Pin& p : kPins)
        if (wanted.compare(QLatin1String(p.windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(p.installed);
    return QString();
}

QFont pinnedFont(const QString& family) {
    const QString installed = pinnedFontFamily(family);
    return QFont(installed.isEmpty() ? family : installed);
}

}  // namespace platform
