// Lines on the printer, checked on the built-in "PDF" printer by reading
// the PDF's text back.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;
using platform::Printer;

namespace {

// The PDF's text as pdftotext -layout lays it out: its pages (each ends in
// a form feed) and its lines, blank lines dropped and runs of blanks taken
// as one (the layout's spacing is an estimate of pdftotext's).
struct TextoPdf {
    int paginas = 0;
    QStringList lineas;
};

TextoPdf textoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    TextoPdf out;
    out.paginas = static_cast<int>(texto.count(u'\f'));
    for (const QString& l : texto.split(u'\n')) {
        const QString limpia = l.simplified();
        if (!limpia.isEmpty()) out.lineas << limpia;
    }
    return out;
}

class Impresion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform::setPdfOutputFolder(dir_.path());
        Printer& p = Printer::instance();
        p.killDoc();
        ASSERT_TRUE(p.select(Printer::kPdfPrinterName));
        p.setOrientation(1);
    }
    void TearDown() override {
        Printer::instance().killDoc();
        platform::setPdfOutputFolder(QString());
    }
    QStringList pdfs() const { return QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

    QTemporaryDir dir_;
    clsProcesadorFicheros proc_;
};

}  // namespace

TEST_F(Impresion, LinesArePrintedInCourierOneALine) {
    platform::ScopedMessageRecorder boxes;
    const QStringList lineas{"R0112345678Z  Muñoz Ibáñez, José Ángel 20241T", "P00IM028-0000000150075", "",
                             "   sangrado"};
    ASSERT_TRUE(proc_.booCOL_IMP(coleccion(lineas), true));
    EXPECT_TRUE(boxes.requests().empty());
    ASSERT_EQ(pdfs().size(), 1);
    const QString pdf = Printer::instance().lastOutputFile();
    const TextoPdf texto = textoPdf(pdf);
    EXPECT_EQ(texto.paginas, 1);
    EXPECT_EQ(texto.lineas, (QStringList{lineas[0].simplified(), lineas[1], lineas[3].simplified()}));
    EXPECT_TRUE(Printer::instance().fontName().startsWith(QStringLiteral("Courier New")));
    EXPECT_DOUBLE_EQ(Printer::instance().fontSize(), 8);
}

TEST_F(Impresion, CallsWithoutEndingGoOnInOneDocument) {
    ASSERT_TRUE(proc_.booGenerarImpreso(coleccion({"primera"}), false));
    EXPECT_TRUE(Printer::instance().documentOpen());
    ASSERT_TRUE(proc_.booCOL_IMP(coleccion({"segunda"}), false));
    // An empty call that ends the document prints nothing more.
    ASSERT_TRUE(proc_.booCOL_IMP(ColeccionTextos(), true));
    EXPECT_FALSE(Printer::instance().documentOpen());
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_EQ(textoPdf(Printer::instance().lastOutputFile()).lineas, (QStringList{"primera", "segunda"}));
}

TEST_F(Impresion, AFullPageGoesOnToTheNext) {
    QStringList lineas;
    for (int i = 1; i <= 150; ++i) lineas << QStringLiteral("LINEA %1").arg(i, 3, 10, QLatin1Char('0'));
    ASSERT_TRUE(proc_.booCOL_IMP(coleccion(lineas), true));
    const TextoPdf texto = textoPdf(Printer::instance().lastOutputFile());
    EXPECT_GE(texto.paginas, 2);
    EXPECT_EQ(texto.lineas, lineas);  // nothing drawn past the foot of a page
}

TEST_F(Impresion, APrinterThatCannotPrintIsReportedLineByLine) {
    // The PDF folder is a file: the document cannot be opened.
    const QString noCarpeta = dir_.filePath(QStringLiteral("fichero"));
    QFile f(noCarpeta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    platform::setPdfOutputFolder(noCarpeta + QStringLiteral("/dentro"));
    platform::ScopedMessageRecorder boxes;
    EXPECT_FALSE(proc_.booCOL_IMP(coleccion({"a", "b"}), true));
    // One box a line, and the end of the document says why it failed.
    EXPECT_EQ(boxes.titles(), (QStringList{"COL_IMP", "COL_IMP", "COL_IMP"}));
    ASSERT_EQ(boxes.texts().size(), 3);
    EXPECT_TRUE(boxes.texts().at(2).contains(noCarpeta)) << boxes.texts().at(2).toStdString();
}
