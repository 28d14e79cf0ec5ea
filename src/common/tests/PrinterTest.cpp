#include "common/platform/Paths.h"
#include "common/platform/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using platform::Printer;

namespace {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Words of a PDF with their boxes in points, through pdftotext -bbox.
std::vector<Word> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()});
    }
    return out;
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform::setPdfOutputFolder(dir_.path());
        Printer& p = Printer::instance();
        ASSERT_TRUE(p.select(Printer::kPdfPrinterName));
        p.setOrientation(1);
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(10);
        p.setFontBold(false);
        p.setJobName(QStringLiteral("prueba"));
    }
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(PrinterTest, PdfPrinterIsAlwaysThere) {
    EXPECT_TRUE(Printer::deviceNames().contains(Printer::kPdfPrinterName));
    EXPECT_FALSE(Printer::instance().select(QStringLiteral("no such printer")));
    EXPECT_EQ(Printer::instance().deviceName(), Printer::kPdfPrinterName);
}

TEST_F(PrinterTest, CourierNewIsReportedThroughItsMetricTwin) {
    Printer& p = Printer::instance();
    p.setFontName(QStringLiteral("Courier New"));
    EXPECT_TRUE(p.fontName().toUpper().startsWith(QStringLiteral("COURIER NEW"))) << p.fontName().toStdString();
    p.setFontName(QStringLiteral("NoSuchFontFamilyAtAll"));
    EXPECT_FALSE(p.fontName().toUpper().startsWith(QStringLiteral("NOSUCHFONT")));
}

TEST_F(PrinterTest, TextLandsAtItsTwipsAndEmptyLastPageIsDropped) {
    Printer& p = Printer::instance();
    struct Case { double x, y; const char* text; };
    const Case first[] = {{1440, 1440, "UNO"}, {2880, 5000, "DOS"}, {0, 0, "TRES"}};
    for (const Case& c : first) {
        p.setCurrentX(c.x);
        p.setCurrentY(c.y);
        p.print(QString::fromLatin1(c.text));
    }
    EXPECT_DOUBLE_EQ(p.currentX(), 0);
    p.newPage();
    p.setCurrentX(720);
    p.setCurrentY(720);
    p.print(QStringLiteral("CUATRO"));
    p.newPage();  // nothing drawn after this: no third page
    p.endDoc();
    const QString pdf = p.lastOutputFile();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), 2);
    const auto words = pdfWords(pdf);
    ASSERT_EQ(words.size(), 4u);
    const std::map<QString, std::pair<double, double>> expected = {
        {"UNO", {72, 72}}, {"DOS", {144, 250}}, {"TRES", {0, 0}}, {"CUATRO", {36, 36}}};
    for (const Word& w : words) {
        SCOPED_TRACE(w.text.toStdString());
        ASSERT_TRUE(expected.count(w.text));
        EXPECT_NEAR(w.xMin, expected.at(w.text).first, 1.0);
        // The top of the text cell is the drawing position.
        EXPECT_NEAR(w.yMin, expected.at(w.text).second, 2.0);
    }
}

TEST_F(PrinterTest, NothingDrawnWritesNoFile) {
    Printer& p = Printer::instance();
    const QString before = p.lastOutputFile();
    p.newPage();
    p.endDoc();
    EXPECT_EQ(p.lastOutputFile(), before);
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrinterTest, PicturesHaveTheirOwnSize) {
    const QString svg = dir_.filePath(QStringLiteral("fondo.svg"));
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48"><rect width="96" height="48" fill="black"/></svg>)");
    f.close();
    const QSizeF s = Printer::pictureSize(svg);
    EXPECT_NEAR(s.width(), 1440, 0.5);
    EXPECT_NEAR(s.height(), 720, 0.5);
    Printer& p = Printer::instance();
    EXPECT_TRUE(p.paintPicture(svg.toUpper().replace(dir_.path().toUpper(), dir_.path()), 0, 0));
    EXPECT_TRUE(p.paintPicture(svg, 2000, 2000, true));
    EXPECT_FALSE(p.paintPicture(dir_.filePath(QStringLiteral("missing.svg")), 0, 0));
    p.endDoc();
    EXPECT_EQ(pdfPages(p.lastOutputFile()), 1);
}
