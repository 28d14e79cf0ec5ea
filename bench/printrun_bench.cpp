// A print run of the print module beside the bare drawing of its pages, in
// the same run:
//   - the run: the driver over a data file of 25 returns of form 560 (every
//     box of the first rows filled), each return checked, loaded, its
//     barcode record built, compressed and encoded into a PDF417 bitmap,
//     and printed on the "PDF" printer as one administration copy with the
//     barcode and one taxpayer's copy without it: 50 documents of one page,
//     and the error file;
//   - the baseline: the same 50 pages drawn with a bare QPainter into a
//     QPdfWriter each (same resolution and printable area, the form's SVG
//     loaded once a document, the same captions and values at the same
//     places in the same font, the barcode bitmaps made beforehand and
//     loaded once a document); once also with each document written as the
//     "PDF" printer writes it, beside its name and renamed onto it when
//     whole.
// The validation and the computed values are not this run's: a plain set
// stands in for them (every return valid, the printed literals set).
// After the runs it prints the run's time over the baseline's, and the part
// of it that printing takes (the run less the same run without copies).
#include "printmod/EtapasImpresion.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/clsMI560.h"
#include "printmod/clsMain.h"
#include "extlibs/clsPDF.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsInterfazAlmac.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/platform/Currency.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kReturns = 25;
constexpr double kFontPoints = 8;
const QString kFont = QStringLiteral("Courier New");

using printmod::ConjuntoObjetos;

// The validation and the computed values the pages print, in their
// plainest form.
class EtapasPrevias : public printmod::EtapasPendientes {
public:
    bool booValidar(printmod::clsMI560&, printmod::clsDeclaracion560&, ConjuntoObjetos&,
                    printmod::ColeccionErrores&) override {
        return true;
    }
    bool booObtenerValoresCalculados(printmod::clsMI560& p, ConjuntoObjetos& d, ConjuntoObjetos& internet, bool,
                                     bool) override {
        calcular(*p.clsGestorObjetos, d);
        objmgr::InstanciaObjeto& x = *internet.find(QStringLiteral("XMLIMP"));
        p.clsGestorObjetos->AsignarValor(QStringLiteral("XMLIMP"), QStringLiteral("XML_MODELO"), QStringLiteral("560"), x);
        return true;
    }
    static void calcular(const objmgr::clsgestorObjetos& o, ConjuntoObjetos& d) {
        objmgr::InstanciaObjeto& otros = *d.find(QStringLiteral("OTROS"));
        auto poner = [&](const char* propiedad, const QString& valor) {
            o.AsignarValor(QStringLiteral("OTROS"), QString::fromLatin1(propiedad), valor, otros);
        };
        poner("VERSION", QStringLiteral("V4.0 1-2002"));
        poner("PDF_TIPO_ENTRADA", QStringLiteral("F"));
        poner("PDF_TIPO_OPERACION", QStringLiteral("3"));
        poner("PDF_FEC_INGRESO_8", QStringLiteral("20050415"));
        poner("PERIODO_PDF", QStringLiteral("1"));
        poner("IMP_LIT_PERIODO", QStringLiteral("Primer trimestre"));
        poner("IMP_FECHA", QStringLiteral("15 ABRIL 2005"));
    }
};

struct Setup {
    QTemporaryDir dir;
    QString modulo, datos, parametros, parametrosSinCopias;
    printmodmgr::clsInterfazAlmac almacen;
    objmgr::clsgestorObjetos objetos;
    filemgr::clsProcesadorFicheros formatos;
    // The baseline's pages: per return its texts and its barcode bitmap.
    struct Texto {
        double x, y;
        QString texto;
    };
    std::vector<std::vector<Texto>> administracion, interesado;
    QStringList codigos;
    QString svg;
};

Setup& setup() {
    static Setup s;
    return s;
}

bool copiar(const QString& desde, const QString& hasta) {
    QDirIterator it(desde, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString destino = hasta + f.mid(desde.size());
        QDir().mkpath(QFileInfo(destino).path());
        if (!QFile::copy(f, destino)) return false;
    }
    return true;
}

ConjuntoObjetos declaracion(int n) {
    Setup& s = setup();
    ConjuntoObjetos d;
    printmod::clsDeclaracion560().booNuevo(s.objetos, d);
    auto poner = [&](const char* objeto, const char* propiedad, const platform::Value& v) {
        s.objetos.AsignarValor(QString::fromLatin1(objeto), QString::fromLatin1(propiedad), v,
                               *d.find(QString::fromLatin1(objeto)));
    };
    poner("DECLARANTE", "NIF", QStringLiteral("%1").arg(10000000 + n, 8, 10, QLatin1Char('0')) + u'Z');
    poner("DECLARANTE", "NOMBRE", QStringLiteral("ETXEBERRIA IBAÑEZ, MIREN %1").arg(n));
    poner("DECLARANTE", "SIGLAS", QStringLiteral("CL"));
    poner("DECLARANTE", "CALLE", QStringLiteral("MAYOR"));
    poner("DECLARANTE", "PORTAL", QString::number(n));
    poner("DECLARANTE", "CP", QStringLiteral("48001"));
    poner("DECLARANTE", "MUNICIPIO", QStringLiteral("BILBAO"));
    poner("DECLARANTE", "PROVINCIA", QStringLiteral("BIZKAIA"));
    poner("DECLARANTE", "PRO_COD", std::int32_t{48});
    poner("DECLARANTE", "TELEFONO", QStringLiteral("944123456"));
    poner("DECLARANTE", "ACT_CLA", QStringLiteral("1"));
    poner("DECLARANTE", "ACT_EPI", QStringLiteral("6411"));
    poner("DEC560", "EJERCICIO", std::int32_t{2005});
    poner("DEC560", "PERIODO", QStringLiteral("1T"));
    poner("DEC560", "CONTADOR", std::int32_t{n});
    poner("DEC560", "MODELO", QStringLiteral("560"));
    poner("DEC560", "FEC_INI", QStringLiteral("20050101"));
    poner("DEC560", "FEC_FIN", QStringLiteral("20050331"));
    for (int casilla = 1; casilla <= 11; ++casilla) {
        const auto importe = platform::Currency::fromInteger(1000 * casilla + n);
        poner("DEC560", QStringLiteral("PARTIDA%1").arg(casilla, 2, 10, QLatin1Char('0')).toLatin1().constData(),
              std::int32_t{casilla + n});
        poner("DEC560", QStringLiteral("PARTIDA%1").arg(casilla + 11).toLatin1().constData(), importe);
        poner("DEC560", QStringLiteral("PARTIDA%1").arg(casilla + 22).toLatin1().constData(),
              importe.dividedBy(platform::Currency::fromInteger(7)));
    }
    poner("DEC560", "PARTIDA39", platform::Currency::fromInteger(1500 + n));
    poner("OTROS", "MODELO", QStringLiteral("560"));
    poner("OTROS", "LOCALIDAD", QStringLiteral("BILBAO"));
    poner("OTROS", "DIA", QStringLiteral("15"));
    poner("OTROS", "MES", QStringLiteral("ABRIL"));
    poner("OTROS", "ANYO", QStringLiteral("2005"));
    return d;
}

// The return's lines as the main program writes the data file.
QStringList lineas(const ConjuntoObjetos& d) {
    Setup& s = setup();
    objmgr::MapaValores mapa;
    for (const char* o : {"DEC560", "DECLARANTE", "OTROS"})
        s.objetos.booObtenerMAC_FIC(*d.find(QString::fromLatin1(o)), QString::fromLatin1(o), mapa);
    QStringList l;
    for (const char* tipo : {"R01", "R02", "R04", "R05", "R06"}) l << s.formatos.strGenerarRegistro(QString::fromLatin1(tipo), mapa);
    const objmgr::InstanciaObjeto& dec = *d.find(QStringLiteral("DEC560"));
    objmgr::ListaTextos propiedades;
    s.objetos.ObtenerListaPropiedades(QStringLiteral("DEC560"), propiedades);
    for (const auto& p : propiedades) {
        const std::int32_t casilla = s.objetos.lngPartida(QStringLiteral("DEC560"), p.value);
        if (casilla <= 0) continue;
        filemgr::ColeccionTextos valores;
        if (s.objetos.strTipoDato(QStringLiteral("DEC560"), p.value) == u"IMPORTE") {
            platform::Currency v;
            s.objetos.RecuperarValor(QStringLiteral("DEC560"), p.value, v, dec);
            if (v.isZero()) continue;
            for (const QString& t : {QStringLiteral("P00IM"), QString::number(casilla), QStringLiteral("+"),
                                     QString::number(v.units() / 100)})
                valores.add(t);
        } else {
            std::int32_t v = 0;
            s.objetos.RecuperarValor(QStringLiteral("DEC560"), p.value, v, dec);
            if (v == 0) continue;
            for (const QString& t : {QStringLiteral("P00N0"), QString::number(casilla), QStringLiteral("+"), QString::number(v)})
                valores.add(t);
        }
        l << s.formatos.strCOL_FTO(valores.valueAt(1), valores);
    }
    return l;
}

// The baseline's texts of page 56001 for one return: each caption, each
// value aligned and cut as its field says, at the field's place.
std::vector<Setup::Texto> textos(const objmgr::MapaValores& mapa) {
    std::vector<Setup::Texto> t;
    const auto filas = platform::readTextLines(setup().modulo + QStringLiteral("/_PRN/DEF_IMP.TXT"));
    bool pagina = false;
    for (const QString& fila : *filas) {
        const QStringList i = fila.split(u'@');
        if (i.size() < 15) {
            if (i.value(0).trimmed() == u"P") pagina = i.value(1).trimmed() == u"56001";
            continue;
        }
        if (i[0].trimmed() != u"C" || !pagina) continue;
        const int contador = i[5].trimmed().toInt();
        if (i[8].trimmed() == u"B") continue;
        QString valor = contador >= printmod::EtapasImpresion::kPrimerContadorLiteral ? i[14].trimmed()
                                                                                      : mapa.value(QStringLiteral("K_%1").arg(contador));
        const int largo = i[13].trimmed().toInt();
        const QString alineacion = i[9].trimmed();
        if (alineacion == u"D") valor = valor.rightJustified(largo, u' ', true);
        else if (alineacion == u"I") valor = valor.leftJustified(largo, u' ', true);
        if (valor.trimmed().isEmpty()) continue;
        t.push_back({i[3].trimmed().toDouble(), i[2].trimmed().toDouble(), valor});
    }
    return t;
}

void prepare() {
    Setup& s = setup();
    if (!s.dir.isValid()) std::abort();
    s.modulo = s.dir.filePath(QStringLiteral("ModImp"));
    if (!copiar(QStringLiteral(RD_PROGRAM_DIR "/ModImp"), s.modulo)) std::abort();
    platform::setPdfOutputFolder(s.dir.filePath(QStringLiteral("pdf")));
    QDir().mkpath(s.dir.filePath(QStringLiteral("tmp")));
    QDir().mkpath(s.dir.filePath(QStringLiteral("base")));
    platform::setTempFolder(s.dir.filePath(QStringLiteral("tmp")));
    s.almacen.strFicheroObjetos(s.modulo + QStringLiteral("/_PRN/OBJ_OBJ.TXT"));
    s.almacen.strFicheroPropiedades(s.modulo + QStringLiteral("/_PRN/OBJ_PRO.TXT"));
    if (!s.objetos.booCargarGestorObjetos(s.almacen) ||
        !s.formatos.booFormatos_Cargar(s.modulo + QStringLiteral("/_PRN/F_ENT.TXT")))
        std::abort();
    filemgr::clsProcesadorFicheros pdf560;
    if (!pdf560.booFormatos_Cargar(s.modulo + QStringLiteral("/_PRN/F_PDF.TXT"))) std::abort();

    QStringList datos;
    for (int n = 1; n <= kReturns; ++n) {
        ConjuntoObjetos d = declaracion(n);
        datos << lineas(d);
        // What the pages of this return print, and its barcode, made now.
        EtapasPrevias::calcular(s.objetos, d);
        objmgr::MapaValores mapa;
        printmod::clsDeclaracion560().booObtenerMAC_IMP(s.objetos, d, mapa);
        objmgr::InstanciaObjeto& otros = *d.find(QStringLiteral("OTROS"));
        s.objetos.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("EJEMPLAR"),
                               QStringLiteral("Ejemplar para la Administración"), otros);
        printmod::clsDeclaracion560().booObtenerMAC_IMP(s.objetos, d, mapa);
        s.administracion.push_back(textos(mapa));
        s.objetos.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("EJEMPLAR"),
                               QStringLiteral("Ejemplar para el interesado"), otros);
        printmod::clsDeclaracion560().booObtenerMAC_IMP(s.objetos, d, mapa);
        s.interesado.push_back(textos(mapa));
        filemgr::ColeccionDatos fic;
        printmod::clsDeclaracion560().booObtenerMAC_FIC(s.objetos, d, fic);
        const QString fuente = s.dir.filePath(QStringLiteral("fuente%1.txt").arg(n));
        filemgr::ColeccionTextos registro;
        registro.add(pdf560.strMAC_FTO(QStringLiteral("PDF560"), fic));
        pdf560.booCOL_FTX(fuente, registro, false);
        clsPDF codigo;
        codigo.setIntFormato(38);
        codigo.setStrNF_Origen(fuente);
        if (!codigo.booGenerar()) std::abort();
        codigo.booBorrarBMPsCreados = false;
        const QString bmp = s.dir.filePath(QStringLiteral("codigo%1.bmp").arg(n));
        QFile::rename(codigo.strNF_Bloque(1).toString(), bmp);
        s.codigos << bmp;
    }
    s.datos = s.dir.filePath(QStringLiteral("datos.txt"));
    if (!platform::writeTextLines(s.datos, datos)) std::abort();
    auto escribirParametros = [&](const QString& fichero, int copias) {
        const QString n = QString::number(copias);
        if (!platform::writeTextLines(fichero, {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + s.datos,
                                                QStringLiteral("FICHEROERRORES=") + s.dir.filePath(QStringLiteral("errores.txt")),
                                                QStringLiteral("IDIOMA=C"), QStringLiteral("KVO=S"),
                                                QStringLiteral("IMPRESORA=PDF"), QStringLiteral("COPIASADMINISTRACION=") + n,
                                                QStringLiteral("COPIASINTERESADO=") + n}))
            std::abort();
    };
    s.parametros = s.dir.filePath(QStringLiteral("parametros.ini"));
    escribirParametros(s.parametros, 1);
    s.parametrosSinCopias = s.dir.filePath(QStringLiteral("sin_copias.ini"));
    escribirParametros(s.parametrosSinCopias, 0);
    s.svg = s.modulo + QStringLiteral("/_WMF/MOD560.svg");
}

// Bytes of one administration copy of each side, for the report.
std::map<std::string, qint64>& tamaños() {
    static std::map<std::string, qint64> t;
    return t;
}

void borrarDocumentos() {
    QDir pdf(platform::pdfOutputFolder());
    for (const QString& f : pdf.entryList(QDir::Files)) pdf.remove(f);
}

// One whole print run of the program.
void ejecutar(const QString& parametros) {
    Setup& s = setup();
    printmod::clsMain objMain(parametros, s.modulo,
                              std::make_unique<printmod::EtapasImpresion>(s.modulo, std::make_unique<EtapasPrevias>()));
    progressmgr::clsGestorProgreso progreso;
    objMain.booRealizarDeclaraciones(progreso);
}

void BM_PrintRun_Program(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        ejecutar(s.parametros);
        state.PauseTiming();
        const QFileInfoList hechos = QDir(platform::pdfOutputFolder()).entryInfoList(QDir::Files, QDir::Name);
        if (hechos.size() != 2 * kReturns) state.SkipWithError("the run did not print 50 documents");
        else tamaños()["program"] = hechos.first().size();
        borrarDocumentos();
        state.ResumeTiming();
    }
}

// The same run with no copy asked for: everything but the printing.
void BM_PrintRun_WithoutCopies(benchmark::State& state) {
    for (auto _ : state) ejecutar(setup().parametrosSinCopias);
}

// The 50 pages, each its own document, drawn by a bare QPainter; with
// p_booDuradero each document is written as the "PDF" printer writes it,
// into a file of its own that takes the document's name only when whole.
void dibujar(bool p_booMedirTamaño, bool p_booDuradero = false) {
    Setup& s = setup();
    constexpr double kEscala = 1200.0 / 1440.0;  // device dots a twip
    static const double alto = [] {
        platform::Printer& p = platform::Printer::instance();
        p.setFontName(kFont);
        p.setFontSize(kFontPoints);
        return p.textHeight(QStringLiteral("["));
    }();
    auto arriba = [&](double y) { return y + 10 + std::nearbyint(161 - alto); };
    // Each document a new file, as the printer's are: writing over one file
    // again and again would empty it each time, which costs ext4 a write
    // to the disk at every close that the printer never pays.
    QString ruta;
    int documento = 0;
    auto pagina = [&](const std::vector<Setup::Texto>& textos, const QString* codigo) {
        ruta = s.dir.filePath(QStringLiteral("base/%1.pdf").arg(++documento));
        QFile fichero(ruta + QStringLiteral(".part"));
        std::unique_ptr<QPdfWriter> writer;
        if (p_booDuradero) {
            if (!fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly)) std::abort();
            writer = std::make_unique<QPdfWriter>(&fichero);
        } else {
            writer = std::make_unique<QPdfWriter>(ruta);
        }
        writer->setResolution(1200);
        const double m = platform::Printer::kPdfMarginPoints;
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                                          QPageLayout::Point));
        QPainter painter(writer.get());
        QSvgRenderer forma(s.svg);
        forma.render(&painter, QRectF(QPointF(0, 0), platform::Printer::pictureSize(s.svg) * kEscala));
        QFont letra(kFont);
        letra.setPointSizeF(kFontPoints);
        painter.setFont(letra);
        const QFontMetricsF metrica(letra, writer.get());
        for (const Setup::Texto& t : textos)
            painter.drawText(QPointF(t.x * kEscala, arriba(t.y) * kEscala + metrica.ascent()), t.texto);
        if (codigo) {
            const QImage imagen(*codigo);
            painter.drawImage(QRectF(QPointF(600 * kEscala, arriba(14260) * kEscala),
                                     platform::Printer::pictureSize(*codigo) * kEscala),
                              imagen);
        }
        painter.end();
        if (p_booDuradero) {
            writer.reset();
            fichero.close();
            if (fichero.error() != QFileDevice::NoError || !fichero.rename(ruta)) std::abort();
        }
    };
    for (int n = 0; n < kReturns; ++n) {
        pagina(s.administracion[n], &s.codigos[n]);
        if (n == 0 && p_booMedirTamaño) tamaños()["baseline"] = QFileInfo(ruta).size();
        pagina(s.interesado[n], nullptr);
    }
}

// The baseline's documents go between runs, as the program's do.
void borrarBase() {
    QDir base(setup().dir.filePath(QStringLiteral("base")));
    for (const QString& f : base.entryList(QDir::Files)) base.remove(f);
}

void BM_PrintRun_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        dibujar(true);
        state.PauseTiming();
        borrarBase();
        state.ResumeTiming();
    }
}


// The run and the baseline one after the other, several times: the median
// of the ratios of each pair, which the drift of a shared machine touches
// far less than two runs minutes apart.
double razonAlternada(int p_intVeces, bool p_booDuradero) {
    std::vector<double> razones;
    for (int i = 0; i < p_intVeces; ++i) {
        QElapsedTimer t;
        t.start();
        ejecutar(setup().parametros);
        const double programa = t.nsecsElapsed();
        borrarDocumentos();
        t.restart();
        dibujar(false, p_booDuradero);
        razones.push_back(programa / t.nsecsElapsed());
        borrarBase();
    }
    std::sort(razones.begin(), razones.end());
    return razones[razones.size() / 2];
}

// The fastest repetition beside the median: on a shared machine the other
// processes only ever add time.
double menor(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_PrintRun_Program)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", menor);
BENCHMARK(BM_PrintRun_WithoutCopies)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", menor);
BENCHMARK(BM_PrintRun_Baseline)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", menor);

// Keeps each benchmark's time, the median of the repetitions when there are
// several (the default: a shared machine makes single runs noisy).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") medians[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") minimums[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration) single[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        if (const auto it = medians.find(name); it != medians.end()) return it->second;
        const auto it = single.find(name);
        return it == single.end() ? -1 : it->second;
    }
    double fastest(const std::string& name) const {
        const auto it = minimums.find(name);
        return it == minimums.end() ? time(name) : it->second;
    }
    std::map<std::string, double> medians, minimums, single;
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
    platform::ScopedMessageRecorder cajas;  // nothing may wait for a person
    prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double programa = reporter.time("BM_PrintRun_Program"), base = reporter.time("BM_PrintRun_Baseline");
    const double sinCopias = reporter.time("BM_PrintRun_WithoutCopies");
    if (programa > 0 && base > 0) {
        std::printf("\nprint run of %d returns / bare QPainter drawing the same %d pages (goal <= 1.3): %.2fx\n", kReturns,
                    2 * kReturns, programa / base);
        if (sinCopias > 0)
            std::printf("  of which printing the copies: %.2fx; the rest of the run (no copies asked for): %.0f ms\n",
                        (programa - sinCopias) / base, sinCopias);
        const double p = reporter.fastest("BM_PrintRun_Program"), b = reporter.fastest("BM_PrintRun_Baseline");
        const double r = reporter.fastest("BM_PrintRun_WithoutCopies");
        std::printf("  fastest repetitions: %.2fx (%.0f ms / %.0f ms), printing %.2fx, the rest %.0f ms\n", p / b, p, b,
                    (p - r) / b, r);
        std::printf("  run and baseline alternated, median of 9 pairs: %.2fx (%.2fx when the baseline writes its "
                    "documents beside and renames them as the printer does)\n",
                    razonAlternada(9, false), razonAlternada(5, true));
    }
    std::printf("one administration copy: %lld bytes (bare QPainter: %lld)\n", static_cast<long long>(tamaños()["program"]),
                static_cast<long long>(tamaños()["baseline"]));
    if (!cajas.requests().empty()) std::printf("message boxes: %s\n", cajas.texts().join(u'|').toLocal8Bit().constData());
    benchmark::Shutdown();
    return 0;
}
