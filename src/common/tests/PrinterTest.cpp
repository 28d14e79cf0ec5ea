#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"
#include "common/testing/RaisedFailure.h"

#include <csignal>
#include <map>
#include <set>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()});
    }
    return out;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The images of a PDF as pdfimages -list lists them: one row per image
// drawn on a page, with the number of the object that holds its pixels.
struct PdfImage {
    int page;
    QString type;
    int object;
};
std::vector<PdfImage> pdfImages(const QString& pdf) {
    std::vector<PdfImage> images;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() < 12) continue;
        images.push_back({f[0].toInt(), f[2], f[10].toInt()});
    }
    return images;
}

// A picture of noise, which no compression makes small: a picture embedded
// again on every page shows in the file's size.
QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(random->bounded(256), random->bounded(256), 200));
    return image;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const auto m =
        QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(QString::fromUtf8(p.readAllStandardOutput()));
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
    struct Case {
        double x, y;
        const char* text;
    };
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
    // Twips from the printable area, which begins 12 points into the paper.
    const std::map<QString, std::pair<double, double>> expected = {
        {"UNO", {84, 84}}, {"DOS", {156, 262}}, {"TRES", {12, 12}}, {"CUATRO", {48, 48}}};
    for (const Word& w : words) {
        SCOPED_TRACE(w.text.toStdString());
        ASSERT_TRUE(expected.count(w.text));
        EXPECT_NEAR(w.xMin, expected.at(w.text).first, 1.0);
        // The top of the text cell is the drawing position.
        EXPECT_NEAR(w.yMin, expected.at(w.text).second, 2.0);
    }
}

// A document is named after its job: each run of characters a file name
// should not hold becomes one "_", an empty name "documento", at most 60
// characters; then the time it began and a counter. Nothing is left beside
// it once it is whole.
TEST_F(PrinterTest, DocumentsAreNamedAfterTheirJob) {
    Printer& p = Printer::instance();
    const struct {
        const char* job;
        const char* stem;
    } cases[] = {
        {"prueba", "prueba"},
        {"  Declaración 560 / 2005 (copia)  ", "Declaración_560_2005_copia_"},
        {"Mod.560 2005 1T 12345678Z Administrazioarentzako alea",
         "Mod.560_2005_1T_12345678Z_Administrazioarentzako_alea"},
        {"Ejemplar para el interesado: Ñ ü ç", "Ejemplar_para_el_interesado_Ñ_ü_ç"},
        {"a..b__c--d", "a..b__c--d"},
        {"¿?¡!", "_"},
        {"", "documento"},
        {"   ", "documento"},
        {"x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123",
         "x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123456789x123456789"},
    };
    for (const auto& c : cases) {
        p.setJobName(QString::fromUtf8(c.job));
        p.print(QStringLiteral("UNO"));
        p.endDoc();
        const QString name = QFileInfo(p.lastOutputFile()).fileName();
        const QString stem = QString::fromUtf8(c.stem);
        EXPECT_TRUE(name.startsWith(stem + u'-')) << c.job << " -> " << name.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^.*-\\d{8}-\\d{6}-\\d{3}-\\d+\\.pdf$")).match(name).hasMatch())
            << name.toStdString();
    }
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(f.endsWith(QLatin1String(".pdf"))) << f.toStdString() << " left beside the documents";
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
    f.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48"><rect width="96" height="48" fill="black"/></svg>)");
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

TEST_F(PrinterTest, ThePdfPrinterHasThePrintableAreaOfALaserPrinter) {
    Printer& p = Printer::instance();
    struct Case {
        int orientation;
        double paperWidth, paperHeight;  // points
    };
    for (const Case& c : {Case{1, 595, 842}, Case{2, 842, 595}}) {
        SCOPED_TRACE(c.orientation);
        p.setOrientation(c.orientation);
        // 12 points (4.23 mm) on every side.
        EXPECT_EQ(p.printableOrigin(), QPointF(240, 240));
        EXPECT_NEAR(p.pageWidth(), (c.paperWidth - 24) * 20, 0.01);
        EXPECT_NEAR(p.pageHeight(), (c.paperHeight - 24) * 20, 0.01);
        // A text in the top-left corner of the printable area, one in its
        // bottom-right corner and a line across its full width.
        p.setCurrentX(0);
        p.setCurrentY(0);
        p.print(QStringLiteral("ARRIBA"));
        p.setCurrentY(p.pageHeight() - p.textHeight());
        p.setCurrentX(p.pageWidth() - p.textWidth(QStringLiteral("ABAJO")));
        p.print(QStringLiteral("ABAJO"));
        p.line(0, 3000, p.pageWidth(), 3000, 60);
        p.endDoc();
        const QString pdf = p.lastOutputFile();
        // The paper is still A4.
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Page size: +%1 x %2 pts").arg(c.paperWidth).arg(c.paperHeight))))
            << info.toStdString();
        std::map<QString, Word> words;
        for (const Word& w : pdfWords(pdf)) words[w.text] = w;
        ASSERT_EQ(words.size(), 2u);
        EXPECT_NEAR(words["ARRIBA"].xMin, 12, 0.5);
        EXPECT_NEAR(words["ARRIBA"].yMin, 12, 0.5);
        EXPECT_NEAR(words["ABAJO"].xMax, c.paperWidth - 12, 0.5);
        EXPECT_LE(words["ABAJO"].yMax, c.paperHeight - 12 + 0.5);
        EXPECT_GT(words["ABAJO"].yMax, c.paperHeight - 12 - 4);
        // The line stops 12 points short of either edge of the paper (72 dpi:
        // a pixel a point).
        const QString png = dir_.filePath(QStringLiteral("area"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
        const QImage page(png + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        const int y = 12 + 150;
        EXPECT_LT(qGray(page.pixel(13, y)), 160);
        EXPECT_LT(qGray(page.pixel(static_cast<int>(c.paperWidth) - 13, y)), 160);
        EXPECT_EQ(qGray(page.pixel(10, y)), 255);
        EXPECT_EQ(qGray(page.pixel(static_cast<int>(c.paperWidth) - 10, y)), 255);
    }
    p.setOrientation(1);
}

TEST_F(PrinterTest, APictureOnEveryPageIsEmbeddedOnce) {
    // A raster picture, an SVG page picture holding a raster one, and an
    // SVG overlay AND-combined with the page (the draft picture of test
    // builds), on each of five pages.
    const QString png = dir_.filePath(QStringLiteral("ruido.png"));
    ASSERT_TRUE(noise(200, 200).save(png));
    const QString svg = dir_.filePath(QStringLiteral("pagina.svg"));
    writeFile(
        svg,
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="400" height="300">)"
        R"(<rect x="10" y="10" width="380" height="280" fill="none" stroke="black"/>)"
        R"(<image x="100" y="50" width="200" height="200" xlink:href="data:image/png;base64,)" +
            pngBytes(noise(150, 150)).toBase64() + R"("/></svg>)");
    const QString overlay = dir_.filePath(QStringLiteral("borrador.svg"));
    writeFile(overlay, R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                       R"(<text x="10" y="60" font-size="40" fill="#808080">BORRADOR</text></svg>)");
    Printer& p = Printer::instance();
    auto document = [&](int pages) {
        for (int page = 1; page <= pages; ++page) {
            EXPECT_TRUE(p.paintPicture(png, 0, 0));
            EXPECT_TRUE(p.paintPicture(svg, 0, 4000));
            for (double y : {0, 5000, 10000}) EXPECT_TRUE(p.paintPicture(overlay, 6000, y, true));
            p.setCurrentY(12000);
            p.print(QStringLiteral("Página %1").arg(page));
            p.newPage();
        }
        p.endDoc();
        return p.lastOutputFile();
    };
    const QString one = document(1);
    const QString five = document(5);
    EXPECT_EQ(pdfPages(five), 5);
    const std::vector<PdfImage> images = pdfImages(five);
    std::set<int> objects;
    int drawn = 0;
    for (const PdfImage& i : images) {
        if (i.type != QLatin1String("image")) continue;
        ++drawn;
        objects.insert(i.object);
    }
    EXPECT_EQ(drawn, 5 * 5) << "every picture is on every page";
    EXPECT_EQ(objects.size(), 3u) << "each picture is embedded once";
    // Four more pages of the same pictures add little to the file.
    EXPECT_LT(QFileInfo(five).size(), QFileInfo(one).size() * 3 / 2)
        << QFileInfo(one).size() << " bytes for one page, " << QFileInfo(five).size() << " for five";
}

TEST_F(PrinterTest, ADocumentThatCannotBeWrittenIsAReportedFailureAndLeavesNoFile) {
    Printer& p = Printer::instance();
    const QString file = dir_.filePath(QStringLiteral("fichero.txt"));
    writeFile(file, "no es una carpeta");
    struct Case {
        const char* name;
        QString folder;
    };
    std::vector<Case> cases = {
        {"a folder inside a file", file + QStringLiteral("/pdf")},
        {"a file as the folder", file},
    };
    // The superuser writes into any folder whatever its permissions.
    const QString readOnly = dir_.filePath(QStringLiteral("solo-lectura"));
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(readOnly));
        ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back({"a read-only folder", readOnly});
    }
    const QString before = p.lastOutputFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setPdfOutputFolder(c.folder);
        const auto refused = testsupport::raisedBy([&] { p.checkCanPrint(); });
        if (!refused) {
            ADD_FAILURE() << "checkCanPrint() let a document begin";
        } else {
            EXPECT_TRUE(refused->text.contains(c.folder)) << refused->text.toStdString();
        }
        // The drawing goes on quietly; the end of the document says it failed.
        p.print(QStringLiteral("UNO"));
        p.newPage();
        p.print(QStringLiteral("DOS"));
        EXPECT_FALSE(p.documentOpen());
        const auto failed = testsupport::raisedBy([&] { p.endDoc(); });
        if (!failed) {
            ADD_FAILURE() << "endDoc() reported a document that was not written as printed";
        } else {
            EXPECT_TRUE(failed->text.contains(c.folder)) << failed->text.toStdString();
        }
        EXPECT_EQ(p.lastOutputFile(), before);
        // Reported once: the next end has nothing to send.
        EXPECT_NO_THROW(p.endDoc());
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(filesIn(dir_.path()), QStringList{QStringLiteral("fichero.txt")});
    // The printer takes the next document where it can be written.
    platform::setPdfOutputFolder(dir_.filePath(QStringLiteral("buena")));
    EXPECT_NO_THROW(p.checkCanPrint());
    p.print(QStringLiteral("TRES"));
    EXPECT_NO_THROW(p.endDoc());
    EXPECT_EQ(pdfWords(p.lastOutputFile()).size(), 1u);
}

// The child that prints ten pages (tests/helpers/pdf_writer.cpp), started
// with at most `limit` bytes a file (0: no limit), SIGXFSZ ignored so that
// a write beyond it fails as on a full disk.
struct Child {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString output;
};
Child runWriter(const QString& folder, const QString& picture, const char* mode, rlim_t limit) {
    QProcess child;
    child.setChildProcessModifier([limit] {
        if (limit > 0) {
            const rlimit r{limit, limit};
            setrlimit(RLIMIT_FSIZE, &r);
            std::signal(SIGXFSZ, SIG_IGN);
        }
    });
    child.start(QStringLiteral(RD_COMMON_HELPERS_DIR "/pdf_writer"), {folder, picture, QString::fromLatin1(mode)});
    child.waitForFinished(60000);
    return {child.exitCode(), child.exitStatus(), QString::fromUtf8(child.readAllStandardOutput()).trimmed()};
}

TEST_F(PrinterTest, AFullDiskOrAKilledPrintNeverLeavesADocumentUnderItsName) {
    const QString picture = dir_.filePath(QStringLiteral("ruido.png"));
    ASSERT_TRUE(noise(400, 400).save(picture));
    const QString folder = dir_.filePath(QStringLiteral("salida"));
    ASSERT_TRUE(QDir().mkpath(folder));

    const Child whole = runWriter(folder, picture, "end", 0);
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    ASSERT_TRUE(whole.output.startsWith(QLatin1String("written "))) << whole.output.toStdString();
    const qint64 size = QFileInfo(whole.output.mid(8)).size();
    ASSERT_GT(size, 100000);
    QFile::remove(whole.output.mid(8));

    // Room for a third of the document.
    const Child full = runWriter(folder, picture, "end", static_cast<rlim_t>(size / 3));
    EXPECT_EQ(full.status, QProcess::NormalExit);
    EXPECT_EQ(full.exitCode, 1) << full.output.toStdString();
    EXPECT_TRUE(full.output.startsWith(QLatin1String("failed No se ha podido escribir el documento PDF '") + folder))
        << full.output.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList()) << "neither the document nor its temporary file";

    const Child killed = runWriter(folder, picture, "kill", 0);
    EXPECT_EQ(killed.output, QStringLiteral("drawn"));
    EXPECT_EQ(killed.status, QProcess::CrashExit);
    for (const QString& name : filesIn(folder))
        EXPECT_FALSE(name.endsWith(QLatin1String(".pdf"))) << name.toStdString() << " left by a killed print";

    // The next print removes the partial file the killed one left, which
    // holds a taxpayer's data; one a live writer holds, and one just
    // created, stay.
    const QStringList left = filesIn(folder);
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    ASSERT_TRUE(left[0].endsWith(QLatin1String(".part")));
    const QString abandoned = QDir(folder).filePath(left[0]);
    const QString held = QDir(folder).filePath(QStringLiteral("otro.pdf.part"));
    const QString young = QDir(folder).filePath(QStringLiteral("nuevo.pdf.part"));
    for (const QString& f : {held, young}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
    }
    const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const QString& f : {abandoned, held})
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f).constData(), hourAgo, 0), 0);
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDWR);
    ASSERT_GE(holder, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);
    const Child next = runWriter(folder, picture, "end", 0);
    ::close(holder);
    ASSERT_EQ(next.exitCode, 0) << next.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(abandoned));
    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo::exists(young));
    EXPECT_TRUE(QFileInfo::exists(next.output.mid(8)));
}

// A picture whose file is replaced between two documents (a form changed
// under the same name, a work file's name used again) is drawn on the
// second as the file now is, even with the same size: a form's picture is
// kept from one document to the next only while its file stays as it was.
TEST_F(PrinterTest, APictureReplacedBetweenDocumentsIsDrawnAsItNowIs) {
    // 100 x 100 pixels at 96 an inch, 75 points: a black square on its
    // left half or on its right half.
    const auto svg = [](const char* x) {
        return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                          R"(<rect x=")") +
               x + R"(" y="0" width="50" height="100" fill="black"/></svg>)";
    };
    const auto png = [](int x) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(x, 0, 50, 100, Qt::black);
        return pngBytes(image);
    };
    const struct {
        const char* name;
        QByteArray left, right;
    } cases[] = {{"forma.svg", svg("00"), svg("50")}, {"codigo.png", png(0), png(50)}};
    Printer& p = Printer::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString picture = dir_.filePath(QString::fromLatin1(c.name));
        // The picture on a document, read back at 72 dpi (a pixel a point).
        const auto document = [&](const char* stem) {
            EXPECT_TRUE(p.paintPicture(picture, 0, 0));
            p.endDoc();
            const QString page = dir_.filePath(QString::fromLatin1(stem));
            run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), p.lastOutputFile(), page});
            return QImage(page + QStringLiteral(".png"));
        };
        writeFile(picture, c.left);
        const QImage first = document("primero");
        ASSERT_FALSE(first.isNull());
        // The form's two versions have the same size: only its time tells
        // them apart.
        if (picture.endsWith(QLatin1String(".svg"))) {
            ASSERT_EQ(c.left.size(), c.right.size());
        }
        QFile replaced(picture);
        ASSERT_TRUE(replaced.open(QIODevice::ReadWrite | QIODevice::Truncate));
        const QDateTime before = replaced.fileTime(QFileDevice::FileModificationTime);
        ASSERT_EQ(replaced.write(c.right), c.right.size());
        ASSERT_TRUE(replaced.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
        replaced.close();
        const QImage second = document("segundo");
        ASSERT_FALSE(second.isNull());
        // The printable area begins 12 points in: the left half is at 12 to
        // 49, the right half at 50 to 87.
        EXPECT_LT(qGray(first.pixel(30, 50)), 100);
        EXPECT_EQ(qGray(first.pixel(70, 50)), 255);
        EXPECT_EQ(qGray(second.pixel(30, 50)), 255);
        EXPECT_LT(qGray(second.pixel(70, 50)), 100);
    }
}
