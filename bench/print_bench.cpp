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
// After the runs it prints, for each, the time and the file size of the
// adapter's document over the baseline's.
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

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 25;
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

// Sizes of the last document of each benchmark, by its name.
std::map<std::string, qint64>& sizes() {
    static std::map<std::string, qint64> s;
    return s;
}

// RD_PRINT_BENCH_KEEP names a folder that receives the last document of
// each benchmark, to look at what was measured.
void keepSize(const std::string& benchmark, const QString& pdf) {
    sizes()[benchmark] = QFileInfo(pdf).size();
    const QString keep = qEnvironmentVariable("RD_PRINT_BENCH_KEEP");
    if (!keep.isEmpty()) {
        const QString copy = keep + u'/' + QString::fromStdString(benchmark) + QStringLiteral(".pdf");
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
    for (int i = 1; i <= kPages * kRowsPerPage; ++i) {
        printproc::MapaValores row;
        row.add(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("K_2"));
        row.add(QStringLiteral("Perceptor número %1, Núñez").arg(i), QStringLiteral("K_3"));
        row.add(amount(i), QStringLiteral("K_4"));
        row.add(amount(i * 3), QStringLiteral("K_5"));
        rows.add(row);
    }
    return rows;
}

void BM_Listing_Adapter(benchmark::State& state) {
    printproc::ClsProcesadorImpresion processor;
    if (!processor.booCargar(setup().layout)) return state.SkipWithError("layout");
    processor.strImpresora(QStringLiteral("PDF"));
    processor.booInicializarImpresora();
    printproc::MapaValores header;
    header.add(QStringLiteral("RELACIÓN DE PERCEPTORES"), QStringLiteral("K_1"));
    const printproc::ListaMapas all = listingRows();
    QString pdf;
    for (auto _ : state) {
        state.PauseTiming();
        printproc::ListaMapas rows = all;
        state.ResumeTiming();
        processor.MAC_ImprimirListado(header, rows, QStringLiteral("L"), kRowsPerPage, QStringLiteral("Listado"));
        processor.FinalizarDocumento();
        pdf = platform::Printer::instance().lastOutputFile();
        state.PauseTiming();
        keepSize(__func__, pdf);
        state.ResumeTiming();
    }
}

void BM_Listing_Baseline(benchmark::State& state) {
    const printproc::ListaMapas all = listingRows();
    const int columns[][3] = {{1000, 12, 0}, {3000, 30, 0}, {7000, 14, 1}, {9400, 14, 1}};
    const QString path = setup().dir.filePath(QStringLiteral("base-listado.pdf"));
    for (auto _ : state) {
        Baseline b(path);
        int row = 0;
        for (const auto& entry : all) {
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
        state.PauseTiming();
        keepSize(__func__, path);
        state.ResumeTiming();
    }
}

// --- form pages -------------------------------------------------------------

printproc::MapaValores formValues(int copy) {
    printproc::MapaValores values;
    for (int i = 1; i <= kFormFields; ++i) values.add(amount(i * copy), QStringLiteral("K_%1").arg(i));
    return values;
}

void formAdapter(benchmark::State& state, const QString& page, const std::string& name) {
    printproc::ClsProcesadorImpresion processor;
    if (!processor.booCargar(setup().layout)) return state.SkipWithError("layout");
    processor.strRutaArchivo(setup().dir.path());
    processor.strImpresora(QStringLiteral("PDF"));
    processor.booInicializarImpresora();
    std::vector<printproc::MapaValores> copies;
    for (int c = 1; c <= kPages; ++c) copies.push_back(formValues(c));
    for (auto _ : state) {
        for (const auto& values : copies) processor.ImprimirPagina(values, page, QStringLiteral("Formulario"));
        processor.FinalizarDocumento();
        state.PauseTiming();
        keepSize(name, platform::Printer::instance().lastOutputFile());
        state.ResumeTiming();
    }
}

// `load` loads the picture: once a document, as a print job does.
template <typename Load>
void formBaseline(benchmark::State& state, Load load, const QSizeF& twips, const std::string& name) {
    std::vector<std::vector<Field>> pages;
    for (int c = 1; c <= kPages; ++c) {
        const printproc::MapaValores values = formValues(c);
        std::vector<Field> fields;
        for (int i = 0; i < kFormFields; ++i)
            fields.push_back({300 + (i % 2) * 5550 + 3390, 1540 + (i / 2) * 570,
                              values.valueAt(i + 1).rightJustified(15, u' ', true)});
        pages.push_back(fields);
    }
    const QString path = setup().dir.filePath(QString::fromStdString(name) + QStringLiteral(".pdf"));
    for (auto _ : state) {
        Baseline b(path);
        auto picture = load();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p) b.newPage();
            b.picture(*picture, twips);
            for (const Field& f : pages[p]) b.text(f.x, fieldTop(f.y), f.text);
        }
        b.end();
        state.PauseTiming();
        keepSize(name, path);
        state.ResumeTiming();
    }
}

void BM_FormSvg_Adapter(benchmark::State& state) { formAdapter(state, QStringLiteral("FS"), __func__); }

void BM_FormSvg_Baseline(benchmark::State& state) {
    formBaseline(
        state, [] { return std::make_unique<QSvgRenderer>(setup().svg); }, platform::Printer::pictureSize(setup().svg),
        __func__);
}

void BM_FormRaster_Adapter(benchmark::State& state) { formAdapter(state, QStringLiteral("FR"), __func__); }

void BM_FormRaster_Baseline(benchmark::State& state) {
    formBaseline(
        state, [] { return std::make_unique<QImage>(setup().png); }, platform::Printer::pictureSize(setup().png),
        __func__);
}

// --- text listing, line by line ------------------------------------------------

QStringList textLines() {
    QStringList lines;
    for (int i = 1; i <= 5000; ++i)
        lines << QStringLiteral("%1. %2 %3 %4")
                     .arg(i, 4)
                     .arg(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')))
                     .arg(QStringLiteral("Perceptor número %1").arg(i).leftJustified(40))
                     .arg(amount(i).rightJustified(12));
    return lines;
}

// As many lines as fill kPages pages of the printable area.
int textLineCount() {
    platform::Printer& p = platform::Printer::instance();
    p.setFontName(kFont);
    p.setFontSize(kFontPoints);
    const int perPage = static_cast<int>(p.pageHeight() / p.textHeight());
    return perPage * kPages;
}

void BM_TextListing_Adapter(benchmark::State& state) {
    const QStringList lines = textLines().mid(0, textLineCount());
    platform::Printer& printer = platform::Printer::instance();
    for (auto _ : state) {
        for (const QString& line : lines) BFG_IMP::ImprimirCadena(false, line, static_cast<std::int32_t>(kFontPoints));
        printer.endDoc();
        state.PauseTiming();
        keepSize(__func__, printer.lastOutputFile());
        state.ResumeTiming();
    }
}

void BM_TextListing_Baseline(benchmark::State& state) {
    const QStringList lines = textLines().mid(0, textLineCount());
    const double pageHeight = platform::Printer::instance().pageHeight();
    const QString path = setup().dir.filePath(QStringLiteral("base-texto.pdf"));
    for (auto _ : state) {
        Baseline b(path);
        const double h = b.lineHeight();
        double y = 0;
        for (const QString& line : lines) {
            if (y > 0 && y + h > pageHeight) {
                b.newPage();
                y = 0;
            }
            b.text(0, y, line);
            y += h;
        }
        b.end();
        state.PauseTiming();
        keepSize(__func__, path);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Listing_Adapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listing_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormSvg_Adapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormSvg_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormRaster_Adapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormRaster_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextListing_Adapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextListing_Baseline)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per document, for the ratios: the median of
// the repetitions when there are several (the default: a shared machine
// makes single runs noisy), else the one run's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration)
                single[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        if (const auto it = medians.find(name); it != medians.end()) return it->second;
        const auto it = single.find(name);
        return it == single.end() ? -1 : it->second;
    }
    std::map<std::string, double> medians, single;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char*> args(argv, argv + argc);
    bool repetitions = false;
    for (char* a : args) repetitions = repetitions || std::string(a).rfind("--benchmark_repetitions", 0) == 0;
    static char fiveRuns[] = "--benchmark_repetitions=5";
    static char onlyAggregates[] = "--benchmark_report_aggregates_only=true";
    if (!repetitions) {
        args.push_back(fiveRuns);
        args.push_back(onlyAggregates);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nadapter / bare QPainter into QPdfWriter (goal: time <= 1.3, size <= 1.5)\n");
    for (const char* name : {"Listing", "FormSvg", "FormRaster", "TextListing"}) {
        const std::string ours = std::string("BM_") + name + "_Adapter";
        const std::string base = std::string("BM_") + name + "_Baseline";
        if (reporter.time(ours) <= 0 || reporter.time(base) <= 0) continue;
        std::printf("  %-12s time %.2fx  size %.2fx  (%lld vs %lld bytes)\n", name,
                    reporter.time(ours) / reporter.time(base),
                    static_cast<double>(sizes()[ours]) / static_cast<double>(sizes()[base]),
                    static_cast<long long>(sizes()[ours]), static_cast<long long>(sizes()[base]));
    }
    benchmark::Shutdown();
    return 0;
}
