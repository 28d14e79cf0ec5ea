// The Windows families the layouts and windows name resolve to the twins
// the set-up installs, whatever other fonts the machine has (Ghostscript's
// Nimbus fonts answer for Courier, Helvetica and Times through fontconfig).
#include "common/platform/FontFamilies.h"
#include "common/platform/Printer.h"
#include "common/testing/QStringPrinter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* familia;
    const char* instalada;
};

const Caso kCasos[] = {
    {"Courier New", "Liberation Mono"}, {"COURIER NEW", "Liberation Mono"},      {"Courier", "Liberation Mono"},
    {"Arial", "Liberation Sans"},       {"Helvetica", "Liberation Sans"},        {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
};

TEST(FamiliasFijadas, EachWindowsFamilyResolvesToItsInstalledTwin) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.familia);
        const QString familia = QString::fromLatin1(c.familia);
        EXPECT_EQ(platform::pinnedFontFamily(familia), QString::fromLatin1(c.instalada));
        EXPECT_EQ(QFontInfo(QFont(familia)).family(), QString::fromLatin1(c.instalada));
    }
    EXPECT_EQ(platform::pinnedFontFamily(QStringLiteral("DejaVu Sans")), QString());
}

// A design's font asks for the installed twin by its own name, so the
// lookup never needs a family the machine lacks; a family that is not
// pinned is asked for as it is.
TEST(FamiliasFijadas, APinnedFontNamesTheInstalledTwin) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.familia);
        const QFont fuente = platform::pinnedFont(QString::fromLatin1(c.familia));
        EXPECT_EQ(fuente.family(), QString::fromLatin1(c.instalada));
        EXPECT_EQ(QFontInfo(fuente).family(), QString::fromLatin1(c.instalada));
    }
    EXPECT_EQ(platform::pinnedFont(QStringLiteral("DejaVu Sans")).family(), QStringLiteral("DejaVu Sans"));
}

// The printer answers the requested family for its twin, and a monospaced
// layout keeps Courier New's advance (0.6 em).
TEST(FamiliasFijadas, ThePrinterUsesTheTwinWithCourierNewsWidths) {
    platform::Printer& impresora = platform::Printer::instance();
    impresora.setFontName(QStringLiteral("Courier New"));
    impresora.setFontSize(10);
    EXPECT_EQ(impresora.fontName(), QStringLiteral("Courier New"));
    // Ten characters of 6 points each, in twips.
    EXPECT_NEAR(impresora.textWidth(QStringLiteral("MMMMMMMMMM")), 10 * 6 * 20, 10);
    // Pinning again changes nothing.
    platform::pinFontFamilies();
    const QStringList sustitutas = QFont::substitutes(QStringLiteral("Courier New"));
    ASSERT_FALSE(sustitutas.isEmpty());
    EXPECT_EQ(sustitutas.first().compare(QStringLiteral("Liberation Mono"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(
        sustitutas
            .filter(QRegularExpression(QStringLiteral("^liberation mono$"), QRegularExpression::CaseInsensitiveOption))
            .size(),
        1);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Courier New"))).family(), QStringLiteral("Liberation Mono"));
}

}  // namespace
