// One line printed on the process's printer, to the built-in "PDF" printer.
#include "common/BFG_IMP.h"

#include "common/platform/Paths.h"
#include "common/platform/Printer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::Printer;

// Waits at most 30 seconds and hands back what the tool wrote to its standard output. A tool that
// cannot start gives an empty text and no error, so it is the comparison in the calling test that
// fails.
QString Ejecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_Argumentos);
    proceso.waitForFinished(30000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The printer is one object for the whole process, and so is the PDF output folder. Each test
// therefore selects printer, folder and orientation anew, and TearDown drops a document left open
// and puts the former folder back.
class ImprimirCadenaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // pdftotext stands for pdffonts and pdfinfo too, which come in the same package.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils missing";
        ASSERT_TRUE(carpeta_.isValid());
        anterior_ = platform::pdfOutputFolder();
        platform::setPdfOutputFolder(carpeta_.path());
        ASSERT_TRUE(Printer::instance().select(Printer::kPdfPrinterName));
        Printer::instance().setOrientation(1);
    }
    void TearDown() override {
        Printer::instance().killDoc();
        platform::setPdfOutputFolder(anterior_);
    }
    QTemporaryDir carpeta_;
    QString anterior_;
};

TEST_F(ImprimirCadenaTest, PrintsOneLineInCourierNewAndMovesToTheNext) {
    Printer& p = Printer::instance();
    BFG_IMP::ImprimirCadena(true, QStringLiteral("Línea uno"), 10);
    EXPECT_EQ(p.fontName(), QStringLiteral("Courier new"));  // the metric twin counts as Courier New
    EXPECT_TRUE(p.fontBold());
    EXPECT_TRUE(p.fontTransparent());
    EXPECT_EQ(p.fontSize(), 10);
    // Asked for after the first line, because the height depends on the font that ImprimirCadena
    // has just set.
    const double linea = p.textHeight();
    EXPECT_DOUBLE_EQ(p.currentY(), linea);
    EXPECT_EQ(p.currentX(), 0);
    BFG_IMP::ImprimirCadena(false, QString(), 10);  // an empty line still advances
    EXPECT_DOUBLE_EQ(p.currentY(), 2 * linea);
    // Bold is set by each call and not carried over from the line before.
    EXPECT_FALSE(p.fontBold());
    BFG_IMP::ImprimirCadena(false, QStringLiteral("   tres"), 10);
    p.endDoc();
    const QString texto =
        Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p.lastOutputFile(), QStringLiteral("-")});
    // The -layout option keeps the blanks in front of "tres", and the empty line must still take
    // its place between the other two.
    EXPECT_EQ(texto.split(u'\n').mid(0, 3), (QStringList{"Línea uno", "", "   tres"}));
    const QString fuentes = Ejecutar(QStringLiteral("pdffonts"), {p.lastOutputFile()});
    EXPECT_TRUE(fuentes.contains(QLatin1String("Mono"))) << fuentes.toStdString();
}

TEST_F(ImprimirCadenaTest, ALineThatDoesNotFitGoesOnANewPage) {
    Printer& p = Printer::instance();
    BFG_IMP::ImprimirCadena(false, QStringLiteral("primera"), 12);
    const double linea = p.textHeight();
    // Leaves room for half a line at the foot of the page, so the next line has to start a new
    // page before it is printed.
    p.setCurrentY(p.pageHeight() - linea / 2);
    BFG_IMP::ImprimirCadena(false, QStringLiteral("segunda"), 12);
    EXPECT_DOUBLE_EQ(p.currentY(), linea);  // the top line of the new page
    p.endDoc();
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {p.lastOutputFile()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
    const QString texto = Ejecutar(QStringLiteral("pdftotext"), {p.lastOutputFile(), QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QLatin1String("segunda")));
}

}  // namespace
