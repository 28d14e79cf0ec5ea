// Printing to the built-in "PDF" printer through the printer adapter and the
// page-layout print processor, beside a bare QPainter drawing the same
// pages into a QPdfWriter (same resolution, same printable area, the
// picture loaded once a document and drawn on every page, the same texts at
// the same places) in the same run:
//   - a listing of 25 pages (MAC_ImprimirListado, 60 rows a page, four
//     columns and a header);
//   - 25 form pages (ImprimirPagina) with a full-page background picture
//     and 40 fields, once with an SVG page picture and once with a raster
//     one (a scanned form at 150 dpi);
//   - a text listing of 25 pages printed line by line (ImprimirCadena, as
//     the grid listing and the text reports print).
// Each at 5, 25 and 125 pages; it prints, for each, the time (median of
// paired runs) and the file size of the adapter's document over the
// baseline's.
#include "common/platform/ProcessStart.h"
#include "common/BFG_IMP.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"
#include "printproc/ClsProcesadorImpresion.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "support/MedidaPares.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pages a document: each measure runs at three sizes, a factor of five
// apart, since its cost grows with the pages.
int g_pages = 25;
constexpr int kRowsPerPage = 60;
constexpr int kFormFields = 40;
constexpr double kFontPoints = 8;
const QString kFont = QStringLiteral("Courier New");

struct Field {
    int x, y;  // twips from the printable area
    QString text;
};

// What a run leaves: the folder, the pictures, the layout.
struct Setup {
    QTemporaryDir dir;
    QString svg, png, layout;
};

Setup& setup() {
    static Setup s;
    return s;
}

// A tax form the size of the printable area: a frame, a title band, two
// columns of numbered boxes with their labels, a notes area of ruled lines.
QByteArray formSvg() {
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="761" height="1090" viewBox="0 0 761 1090">)"
                     R"(<rect x="4" y="4" width="753" height="1082" fill="none" stroke="#000" stroke-width="2"/>)"
                     R"(<rect x="4" y="4" width="753" height="60" fill="#d8d8d8"/>)"
                     R"(<text x="20" y="44" font-family="Liberation Sans" font-size="26" font-weight="bold">)"
                     R"(MODELO 560 - RETENCIONES E INGRESOS A CUENTA</text>)";
    for (int i = 0; i < kFormFields; ++i) {
        const int col = i % 2, row = i / 2;
        const int x = 20 + col * 370, y = 90 + row * 38;
        // The labels' lines of text stand as grey bars: Qt draws the text of
        // an SVG into a PDF as glyph outlines, slowly, whoever paints it.
        svg += QStringLiteral(R"(<rect x="%1" y="%2" width="350" height="32" fill="none" stroke="#000"/>)"
                              R"(<rect x="%3" y="%4" width="%5" height="4" fill="#b0b0b0"/>)"
                              R"(<rect x="%3" y="%6" width="150" height="4" fill="#b0b0b0"/>)"
                              R"(<rect x="%7" y="%8" width="120" height="18" fill="#eeeeee" stroke="#000"/>)")
                   .arg(x)
                   .arg(y)
                   .arg(x + 4)
                   .arg(y + 6)
                   .arg(180 + (i * 13) % 30)
                   .arg(y + 14)
                   .arg(x + 226)
                   .arg(y + 10)
                   .toUtf8();
    }
    for (int y = 880; y < 1070; y += 16)
        svg += QStringLiteral(R"(<line x1="20" y1="%1" x2="741" y2="%1" stroke="#888" stroke-width="0.5"/>)")
                   .arg(y)
                   .toUtf8();
    svg += "</svg>";
    return svg;
}

void prepare() {
    Setup& s = setup();
    if (!s.dir.isValid()) std::abort();
    platform::setPdfOutputFolder(s.dir.filePath(QStringLiteral("pdf")));
    s.svg = s.dir.filePath(QStringLiteral("formulario.svg"));
    {
        QFile f(s.svg);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(formSvg());
    }
    // The same form scanned at 150 dpi, in grey.
    QSvgRenderer renderer(s.svg);
    QImage scan(QSize(761, 1090) * 150 / 96, QImage::Format_Grayscale8);
    scan.fill(Qt::white);
    {
        QPainter p(&scan);
        renderer.render(&p);
    }
    scan.setDotsPerMeterX(5906);
    scan.setDotsPerMeterY(5906);
    s.png = s.dir.filePath(QStringLiteral("formulario.png"));
    if (!scan.save(s.png)) std::abort();
    QStringList layout;
    for (const char* page : {"FS", "FR"}) {
        layout << (QLatin1String(page) == QLatin1String("FS")
                       ? QStringLiteral("P@FS@Formulario SVG@formulario.svg@S@")
                       : QStringLiteral("P@FR@Formulario escaneado@formulario.png@S@"));
        for (int i = 0; i < kFormFields; ++i)
            layout << QStringLiteral("C@%1@%2@%3@@%4@@@N@D@N@@@15@Casilla@N")
                          .arg(QLatin1String(page))
                          .arg(1540 + (i / 2) * 570)
                          .arg(300 + (i % 2) * 5550 + 3390)
                          .arg(i + 1);
    }
    layout << QStringLiteral("P@L@Listado@@S@") << QStringLiteral("C@L@800@1000@@1@@@T@I@N@@@40@Cabecera@N");
    const int columns[][2] = {{1000, 12}, {3000, 30}, {7000, 14}, {9400, 14}};
    for (int c = 0; c < 4; ++c)
        layout << QStringLiteral("C@L@2000@%1@@%2@@@T@%3@N@@@%4@Columna@S")
                      .arg(columns[c][0])
                      .arg(c + 2)
                      .arg(c >= 2 ? QStringLiteral("D") : QStringLiteral("I"))
                      .arg(columns[c][1]);
    s.layout = s.dir.filePath(QStringLiteral("DEF_IMP.TXT"));
    if (!platform::writeTextLines(s.layout, layout)) std::abort();
}

QString amount(int i) { return QStringLiteral("%1,%2").arg(i * 37 % 100000).arg(i % 100, 2, 10, QLatin1Char('0')); }

// Sizes of the last document of each run, by its name.
std::map<std::string, qint64>& sizes() {
    static std::map<std::string, qint64> s;
    return s;
}

// RD_PRINT_BENCH_KEEP names a folder that receives the last document of
// each run, to look at what was measured.
void keepSize(const std::string& run, const QString& pdf) {
    sizes()[run] = QFileInfo(pdf).size();
    const QString keep = qEnvironmentVariable("RD_PRINT_BENCH_KEEP");
    if (!keep.isEmpty()) {
        const QString copy = keep + u'/' + QString::fromStdString(run) + QStringLiteral(".pdf");
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    QFile::remove(pdf);
}

// --- the baseline: a bare QPainter into a QPdfWriter -------------------

class Baseline {
public:
    explicit Baseline(const QString& path) : writer_(path) {
        writer_.setResolution(1200);
        writer_.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(platform::Printer::kPdfMarginPoints, platform::Printer::kPdfMarginPoints,
                                  platform::Printer::kPdfMarginPoints, platform::Printer::kPdfMarginPoints),
                        QPageLayout::Point));
        painter_.begin(&writer_);
        font_.setPointSizeF(kFontPoints);
        painter_.setFont(font_);
        metrics_ = std::make_unique<QFontMetricsF>(font_, &writer_);
    }
    void newPage() { writer_.newPage(); }
    // A text whose line top stands at (x, y) twips.
    void text(double x, double y, const QString& t) {
        painter_.drawText(QPointF(x * kScale, y * kScale + metrics_->ascent()), t);
    }
    void picture(QSvgRenderer& r, const QSizeF& twips) { r.render(&painter_, QRectF(QPointF(0, 0), twips * kScale)); }
    void picture(const QImage& i, const QSizeF& twips) { painter_.drawImage(QRectF(QPointF(0, 0), twips * kScale), i); }
    double lineHeight() const { return metrics_->height() / kScale; }
    void end() { painter_.end(); }

private:
    static constexpr double kScale = 1200.0 / 1440.0;  // device dots a twip
    QPdfWriter writer_;
    QPainter painter_;
    QFont font_{kFont};
    std::unique_ptr<QFontMetricsF> metrics_;
};

// Where the adapter puts the top of a field's line: y + 10 + (161 - the
// height of "[") rounded to even.
double fieldTop(double y) {
    static const double height = [] {
        platform::Printer& p = platform::Printer::instance();
        p.setFontName(kFont);
        p.setFontSize(kFontPoints);
        return p.textHeight(QStringLiteral("["));
    }();
    return y + 10 + std::nearbyint(161 - height);
}

// --- listing --------------------------------------------------------------

printproc::ListaMapas listingRows() {
    printproc::ListaMapas rows;
    for (int i = 1; i <= g_pages * kRowsPerPage; ++i) {
        printproc::MapaValores row;
        row.add(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("K_2"));
        row.add(QStringLiteral("Perceptor número %1, Núñez").arg(i), QStringLiteral("K_3"));
        row.add(amount(i), QStringLiteral("K_4"));
        row.add(amount(i * 3), QStringLiteral("K_5"));
        rows.add(row);
    }
    return rows;
}

// One document a call of each side; whatever the side needs before its
// first document is made once, outside the measured runs.
struct Pair {
    std::function<void()> adapter, baseline;
};

Pair listing() {
    auto processor = std::make_shared<printproc::ClsProcesadorImpresion>();
    if (!processor->booCargar(setup().layout)) std::abort();
    processor->strImpresora(QStringLiteral("PDF"));
    processor->booInicializarImpresora();
    auto all = std::make_shared<const printproc::ListaMapas>(listingRows());
    Pair pair;
    pair.adapter = [processor, all] {
        printproc::MapaValores header;
        header.add(QStringLiteral("RELACIÓN DE PERCEPTORES"), QStringLiteral("K_1"));
        printproc::ListaMapas rows = *all;
        processor->MAC_ImprimirListado(header, rows, QStringLiteral("L"), kRowsPerPage, QStringLiteral("Listado"));
        processor->FinalizarDocumento();
        keepSize("Listing_Adapter", platform::Printer::instance().lastOutputFile());
    };
    pair.baseline = [all] {
        const int columns[][3] = {{1000, 12, 0}, {3000, 30, 0}, {7000, 14, 1}, {9400, 14, 1}};
        const QString path = setup().dir.filePath(QStringLiteral("base-listado.pdf"));
        {
            Baseline b(path);
            int row = 0;
            for (const auto& entry : *all) {
                const int onPage = row % kRowsPerPage;
                if (onPage == 0) {
                    if (row) b.newPage();
                    b.text(1000, fieldTop(800), QStringLiteral("RELACIÓN DE PERCEPTORES").leftJustified(40));
                }
                for (int c = 0; c < 4; ++c) {
                    const QString value = entry.value.valueAt(c + 1);
                    const QString cell = columns[c][2] ? value.rightJustified(columns[c][1], u' ', true)
                                                       : value.leftJustified(columns[c][1], u' ', true);
                    b.text(columns[c][0], fieldTop(2000 + 200.0 * onPage), cell);
                }
                ++row;
            }
            b.end();
        }
        keepSize("Listing_Baseline", path);
    };
    return pair;
}

// --- form pages -------------------------------------------------------------

printproc::MapaValores formValues(int copy) {
    printproc::MapaValores values;
    for (int i = 1; i <= kFormFields; ++i) values.add(amount(i * copy), QStringLiteral("K_%1").arg(i));
    return values;
}

// `load` loads the picture: once a document, as a print job does.
template <typename Load>
Pair form(const QString& page, Load load, const QSizeF& twips, const std::string& name) {
    auto processor = std::make_shared<printproc::ClsProcesadorImpresion>();
    if (!processor->booCargar(setup().layout)) std::abort();
    processor->strRutaArchivo(setup().dir.path());
    processor->strImpresora(QStringLiteral("PDF"));
    processor->booInicializarImpresora();
    auto copies = std::make_shared<std::vector<printproc::MapaValores>>();
    auto pages = std::make_shared<std::vector<std::vector<Field>>>();
    for (int c = 1; c <= g_pages; ++c) {
        copies->push_back(formValues(c));
        std::vector<Field> fields;
        for (int i = 0; i < kFormFields; ++i)
            fields.push_back({300 + (i % 2) * 5550 + 3390, 1540 + (i / 2) * 570,
                              copies->back().valueAt(i + 1).rightJustified(15, u' ', true)});
        pages->push_back(fields);
    }
    Pair pair;
    pair.adapter = [processor, copies, page, name] {
        for (const auto& values : *copies) processor->ImprimirPagina(values, page, QStringLiteral("Formulario"));
        processor->FinalizarDocumento();
        keepSize(name + "_Adapter", platform::Printer::instance().lastOutputFile());
    };
    pair.baseline = [pages, load, twips, name] {
        const QString path = setup().dir.filePath(QString::fromStdString(name) + QStringLiteral(".pdf"));
        {
            Baseline b(path);
            auto picture = load();
            for (std::size_t p = 0; p < pages->size(); ++p) {
                if (p) b.newPage();
                b.picture(*picture, twips);
                for (const Field& f : (*pages)[p]) b.text(f.x, fieldTop(f.y), f.text);
            }
            b.end();
        }
        keepSize(name + "_Baseline", path);
    };
    return pair;
}

// --- text listing, line by line ------------------------------------------------

// As many lines as fill the pages of the printable area.
QStringList textLines() {
    platform::Printer& p = platform::Printer::instance();
    p.setFontName(kFont);
    p.setFontSize(kFontPoints);
    const int count = static_cast<int>(p.pageHeight() / p.textHeight()) * g_pages;
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1. %2 %3 %4")
                     .arg(i, 4)
                     .arg(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')))
                     .arg(QStringLiteral("Perceptor número %1").arg(i).leftJustified(40))
                     .arg(amount(i).rightJustified(12));
    return lines;
}

Pair textListing() {
    auto lines = std::make_shared<const QStringList>(textLines());
    Pair pair;
    pair.adapter = [lines] {
        platform::Printer& printer = platform::Printer::instance();
        for (const QString& line : *lines) BFG_IMP::ImprimirCadena(false, line, static_cast<std::int32_t>(kFontPoints));
        printer.endDoc();
        keepSize("TextListing_Adapter", printer.lastOutputFile());
    };
    pair.baseline = [lines] {
        const double pageHeight = platform::Printer::instance().pageHeight();
        const QString path = setup().dir.filePath(QStringLiteral("base-texto.pdf"));
        {
            Baseline b(path);
            const double h = b.lineHeight();
            double y = 0;
            for (const QString& line : *lines) {
                if (y > 0 && y + h > pageHeight) {
                    b.newPage();
                    y = 0;
                }
                b.text(0, y, line);
                y += h;
            }
            b.end();
        }
        keepSize("TextListing_Baseline", path);
    };
    return pair;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepare();
    benchsupport::TablaMedidas table("Printing: the printer adapter against a bare QPainter into QPdfWriter");
    // The size rows after the time rows, each measure's sizes together.
    std::vector<std::function<void()>> sizeRows;
    for (const char* name : {"Listing", "FormSvg", "FormRaster", "TextListing"}) {
        for (const int pages : {5, 25, 125}) {
            g_pages = pages;
            const std::string measure = name;
            Pair pair = measure == "Listing" ? listing()
                        : measure == "FormSvg"
                            ? form(
                                  QStringLiteral("FS"), [] { return std::make_unique<QSvgRenderer>(setup().svg); },
                                  platform::Printer::pictureSize(setup().svg), measure)
                        : measure == "FormRaster"
                            ? form(
                                  QStringLiteral("FR"), [] { return std::make_unique<QImage>(setup().png); },
                                  platform::Printer::pictureSize(setup().png), measure)
                            : textListing();
            const auto m = benchsupport::medirPares(pages >= 125 ? 3 : 5, pair.adapter, pair.baseline);
            table.agregar(measure + " time", pages, m, 1.3);
            const double ours = static_cast<double>(sizes()[measure + "_Adapter"]);
            const double base = static_cast<double>(sizes()[measure + "_Baseline"]);
            sizeRows.push_back([&table, measure, pages, ours, base] {
                table.agregarCifra(measure + " file size", pages, ours, base, "B", 1.5);
            });
        }
    }
    for (const auto& row : sizeRows) row();
    table.imprimir();
    return 0;
}
