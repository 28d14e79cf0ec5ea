// A print run of the shipped print module program beside the bare drawing
// of its pages, in the same run, at three sizes a factor of five apart:
//   - the run: the shipped "printmod" started as the main program starts
//     it, in a process of its own, with its real stages (validation and
//     computed values) over a data file of valid returns of form 560 (tax
//     ids with their check letters, each return's own name and counter),
//     each return checked, computed, loaded, its barcode record built,
//     compressed and encoded into a PDF417 bitmap, and printed on the "PDF"
//     printer as one administration copy with the barcode and one
//     taxpayer's copy without it, and the error file; the run counts only
//     when every return was processed correctly. Its time is the whole
//     process's, its start included;
//   - the baseline: the same pages drawn with a bare QPainter into a
//     QPdfWriter each (same resolution and printable area, the form's SVG
//     loaded once and drawn on every page, the same captions and fields at
//     the same places in the same font, the barcode bitmaps made beforehand
//     and loaded once a document) by the bare program "impresion_desnuda",
//     linked with Qt's Gui and Svg alone, started and waited for as the
//     print module is: the print module is a program of its own by design,
//     and the least work that gives its result starts one too. Its pages'
//     texts are made beforehand and handed to it in a file; its time is the
//     whole process's, its start included. The run counts only when it
//     wrote every document.
// The ratio is the paired median of benchsupport::medirPares; each size's
// least, median and greatest paired ratio are printed.
// After the times it prints the print module's memory with both copies
// printed: the program's own peak resident size at 100, 1,000 and 3,000
// returns, each run in a process of its own, against the peak at 100
// returns (goal: at most 1.15), and the time a return takes at each size
// against that at 100.
#include "support/MedidaPares.h"
#include "support/ProcesoHijo.h"

#include "printmod/EtapasImpresion.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/testing/DatosPrueba.h"
#include "extlibs/clsPDF.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/ProcessStart.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFontPoints = 8;
const QString kFont = QStringLiteral("Courier New");

using printmod::ConjuntoObjetos;

struct Texto {
    double x, y;
    QString texto;
};

// The baseline's pages of one return: its two copies' texts and the
// barcode bitmap of the first.
struct PaginasBase {
    std::vector<Texto> administracion, interesado;
    QString codigo;
};

struct Setup {
    QTemporaryDir dir;
    QString modulo, svg;
    printmod::pruebas::DiccionarioPrn dic;
    filemgr::clsProcesadorFicheros pdf560;
    std::vector<PaginasBase> paginas;  // one a return, made for the largest size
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
        QFile::setPermissions(destino, QFileInfo(f).permissions());
    }
    return true;
}

// Return n: a valid return of its own tax id (with its check letter), name,
// address and counter, and amounts that add up.
ConjuntoObjetos declaracion(int n) {
    const int numero = 10000000 + n;
    const QString nif = QString::number(numero) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
    return printmod::pruebas::declaracion(
        setup().dic.objetos,
        {{QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), nif},
         {QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), QStringLiteral("Etxeberria Ibáñez, Miren %1").arg(n)},
         {QStringLiteral("DECLARANTE"), QStringLiteral("PORTAL"), QString::number(n % 300 + 1)},
         {QStringLiteral("DEC560"), QStringLiteral("CONTADOR"), std::int32_t{n}}});
}

// The baseline's texts of page 56001 for one return: each caption, each
// value aligned and cut as its field says, at the field's place.
std::vector<Texto> textos(const objmgr::MapaValores& mapa) {
    std::vector<Texto> t;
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
        QString valor = contador >= printmod::EtapasImpresion::kPrimerContadorLiteral
                            ? i[14].trimmed()
                            : mapa.value(QStringLiteral("K_%1").arg(contador));
        const int largo = i[13].trimmed().toInt();
        const QString alineacion = i[9].trimmed();
        if (alineacion == u"D")
            valor = valor.rightJustified(largo, u' ', true);
        else if (alineacion == u"I")
            valor = valor.leftJustified(largo, u' ', true);
        if (valor.trimmed().isEmpty()) continue;
        t.push_back({i[3].trimmed().toDouble(), i[2].trimmed().toDouble(), valor});
    }
    return t;
}

// The computed literals the pages print for a first quarter of 2005, for
// the baseline's texts (the run computes its own).
void literales(ConjuntoObjetos& d) {
    const objmgr::clsgestorObjetos& o = setup().dic.objetos;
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

PaginasBase paginasBase(int n) {
    Setup& s = setup();
    const objmgr::clsgestorObjetos& o = s.dic.objetos;
    ConjuntoObjetos d = declaracion(n);
    literales(d);
    PaginasBase p;
    objmgr::MapaValores mapa;
    objmgr::InstanciaObjeto& otros = *d.find(QStringLiteral("OTROS"));
    o.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("EJEMPLAR"),
                   QStringLiteral("Ejemplar para la Administración"), otros);
    printmod::clsDeclaracion560().booObtenerMAC_IMP(o, d, mapa);
    p.administracion = textos(mapa);
    o.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("EJEMPLAR"), QStringLiteral("Ejemplar para el interesado"),
                   otros);
    printmod::clsDeclaracion560().booObtenerMAC_IMP(o, d, mapa);
    p.interesado = textos(mapa);
    filemgr::ColeccionDatos fic;
    printmod::clsDeclaracion560().booObtenerMAC_FIC(o, d, fic);
    const QString fuente = s.dir.filePath(QStringLiteral("fuente%1.txt").arg(n));
    filemgr::ColeccionTextos registro;
    registro.add(s.pdf560.strMAC_FTO(QStringLiteral("PDF560"), fic));
    s.pdf560.booCOL_FTX(fuente, registro, false);
    clsPDF codigo;
    codigo.setIntFormato(38);
    codigo.setStrNF_Origen(fuente);
    if (!codigo.booGenerar()) std::abort();
    codigo.booBorrarBMPsCreados = false;
    p.codigo = s.dir.filePath(QStringLiteral("codigo%1.bmp").arg(n));
    QFile::rename(codigo.strNF_Bloque(1).toString(), p.codigo);
    return p;
}

// A data file of returns 1 to n and its parameter file (print run to the
// "PDF" printer, with the given copies of each kind); answers the latter.
QString escribirRun(int n, int copias) {
    Setup& s = setup();
    const QString nombre = QStringLiteral("run%1_%2").arg(n).arg(copias);
    const QString datos = s.dir.filePath(nombre + QStringLiteral(".txt"));
    {
        QStringList lineas;
        for (int i = 1; i <= n; ++i)
            lineas << printmod::pruebas::lineasDeclaracion(s.dic.objetos, s.dic.formatos, declaracion(i));
        if (!platform::writeTextLines(datos, lineas)) std::abort();
    }
    const QString c = QString::number(copias);
    const QString parametros = s.dir.filePath(nombre + QStringLiteral(".ini"));
    if (!printmod::pruebas::booEscribirParametros(
            parametros, {{QStringLiteral("FICHERODATOS"), datos},
                         {QStringLiteral("FICHEROERRORES"), s.dir.filePath(nombre + QStringLiteral(".err"))},
                         {QStringLiteral("IDIOMA"), QStringLiteral("C")},
                         {QStringLiteral("KVO"), QStringLiteral("S")},
                         {QStringLiteral("IMPRESORA"), QStringLiteral("PDF")},
                         {QStringLiteral("COPIASADMINISTRACION"), c},
                         {QStringLiteral("COPIASINTERESADO"), c}}))
        std::abort();
    return parametros;
}

// Whether the run of that parameter file processed each of its n returns
// correctly: one "processed" entry a return in its error file.
bool todasProcesadas(const QString& p_strParametros, int n) {
    QString errores = p_strParametros;
    errores.replace(QStringLiteral(".ini"), QStringLiteral(".err"));
    int bien = 0;
    for (const auto& e :
         printmod::pruebas::entradasFicheroErrores(errores, setup().modulo + QStringLiteral("/_PRN/F_LOG.TXT")))
        bien += e.codigo == u"098" ? 1 : 0;
    return bien == n;
}

void prepare(int p_intMayor) {
    Setup& s = setup();
    if (!s.dir.isValid()) std::abort();
    s.modulo = s.dir.filePath(QStringLiteral("ModImp"));
    if (!copiar(QStringLiteral(RD_PROGRAM_DIR "/ModImp"), s.modulo)) std::abort();
    platform::setPdfOutputFolder(s.dir.filePath(QStringLiteral("pdf")));
    // The program's documents go there too.
    qputenv("RETDESK_PDF_DIR", QFile::encodeName(s.dir.filePath(QStringLiteral("pdf"))));
    QDir().mkpath(s.dir.filePath(QStringLiteral("tmp")));
    QDir().mkpath(s.dir.filePath(QStringLiteral("base")));
    platform::setTempFolder(s.dir.filePath(QStringLiteral("tmp")));
    if (!s.dic.booCargar(s.modulo + QStringLiteral("/_PRN")) ||
        !s.pdf560.booFormatos_Cargar(s.modulo + QStringLiteral("/_PRN/F_PDF.TXT")))
        std::abort();
    for (int n = 1; n <= p_intMayor; ++n) s.paginas.push_back(paginasBase(n));
    s.svg = s.modulo + QStringLiteral("/_WMF/MOD560.svg");
}

void borrarDocumentos() {
    QDir pdf(platform::pdfOutputFolder());
    for (const QString& f : pdf.entryList(QDir::Files)) pdf.remove(f);
}

// One whole print run of the shipped program over that parameter file, in a
// process of its own; its exit status.
int ejecutar(const QString& p_strParametros) {
    return benchsupport::correrHijo({QFile::encodeName(setup().modulo + QStringLiteral("/printmod")).toStdString(),
                                     QFile::encodeName(p_strParametros).toStdString()})
        .salida;
}

// The baseline's pages of the first n returns, each copy its own document,
// in the file the bare print program reads; answers its name.
QString escribirPaginas(int n) {
    Setup& s = setup();
    const QString fichero = s.dir.filePath(QStringLiteral("paginas%1.txt").arg(n));
    QFile f(fichero);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    auto documento = [&](const std::vector<Texto>& textos, const QString& codigo) {
        QString d = codigo.isEmpty() ? QStringLiteral("documento\n") : QStringLiteral("documento\t%1\n").arg(codigo);
        for (const Texto& t : textos)
            d += QStringLiteral("texto\t%1\t%2\t%3\n").arg(t.x, 0, 'g', 17).arg(t.y, 0, 'g', 17).arg(t.texto);
        if (f.write(d.toUtf8()) < 0) std::abort();
    };
    for (int i = 0; i < n; ++i) {
        documento(s.paginas[i].administracion, s.paginas[i].codigo);
        documento(s.paginas[i].interesado, QString());
    }
    if (!f.flush()) std::abort();
    return fichero;
}

// The same pages drawn by the bare print program, in a process of its own,
// each document a new file as the printer's are; the documents it wrote,
// or -1 when it failed.
int dibujar(const QString& p_strPaginas) {
    Setup& s = setup();
    // The font as the system has it installed: the bare program asks for it
    // by that name, as the programs ask for their pinned fonts.
    static const QString familia = [] {
        QFont letra(kFont);
        letra.setPointSizeF(kFontPoints);
        return QFontInfo(letra).family();
    }();
    const QString base = s.dir.filePath(QStringLiteral("base"));
    const int salida = benchsupport::correrHijo(
                           {RD_IMPRESION_DESNUDA, QFile::encodeName(p_strPaginas).toStdString(),
                            QFile::encodeName(s.svg).toStdString(), familia.toStdString(), std::to_string(kFontPoints),
                            std::to_string(platform::Printer::kPdfMarginPoints), QFile::encodeName(base).toStdString()})
                           .salida;
    QDir carpeta(base);
    const QStringList escritos = carpeta.entryList(QDir::Files);
    for (const QString& f : escritos) carpeta.remove(f);
    return salida == 0 ? static_cast<int>(escritos.size()) : -1;
}

// The shipped print module program's own peak resident size, in KiB, and
// its time, over that parameter file; a peak of -1 when it failed.
struct Pico {
    long kib = -1;
    double ms = 0;
};
Pico picoResidente(const QString& p_strParametros) {
    const auto t0 = std::chrono::steady_clock::now();
    const benchsupport::ResultadoHijo hijo = benchsupport::correrHijoConPicoPropio(
        {QFile::encodeName(setup().modulo + QStringLiteral("/printmod")).toStdString(),
         QFile::encodeName(p_strParametros).toStdString()});
    Pico p;
    p.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    p.kib = hijo.salida == 0 ? hijo.picoKiB : -1;
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScopedMessageRecorder cajas;  // nothing may wait for a person
    // "--memory" measures the memory only (the times take minutes).
    const bool soloMemoria = app.arguments().contains(QStringLiteral("--memory"));
    const int tamanos[] = {5, 25, 125};
    prepare(soloMemoria ? 0 : tamanos[2]);
    bool bien = true;
    benchsupport::TablaMedidas tabla(
        "Print run of the shipped print module program against a bare QPainter drawing the same pages");
    for (const int n : tamanos) {
        if (soloMemoria) break;
        const QString parametros = escribirRun(n, 1);
        const QString paginas = escribirPaginas(n);
        int documentos = 0;
        int salida = 0;
        int documentosBase = 0;
        const auto m = benchsupport::medirPares(
            n >= 125 ? 3 : (n >= 25 ? 7 : 15),
            [&] {
                salida = ejecutar(parametros);
                documentos = static_cast<int>(QDir(platform::pdfOutputFolder()).entryList(QDir::Files).size());
                borrarDocumentos();
            },
            [&] { documentosBase = dibujar(paginas); });
        if (salida != 0 || documentos != 2 * n || !todasProcesadas(parametros, n)) {
            std::printf("%d returns: the run ended %d, printed %d documents, or not every return was processed\n", n,
                        salida, documentos);
            bien = false;
        }
        if (documentosBase != 2 * n) {
            std::printf("%d returns: the bare print program wrote %d documents\n", n, documentosBase);
            bien = false;
        }
        tabla.agregar("print run (process)", n, m, 1.3);
    }
    if (!soloMemoria) tabla.imprimir();

    // Memory with both copies printed: the peak at each size against the
    // peak at 100 returns, and the time a return takes against that at 100.
    benchsupport::TablaMedidas memoria("Print module program, both copies printed: peak memory and time a return");
    Pico primero;
    int primeroN = 0;
    for (const int n : {100, 1000, 3000}) {
        const QString parametros = escribirRun(n, 1);
        const Pico p = picoResidente(parametros);
        const bool procesadas = todasProcesadas(parametros, n);
        borrarDocumentos();
        if (p.kib < 0 || !procesadas) {
            std::printf("%d returns: the run failed or did not process every return\n", n);
            bien = false;
            continue;
        }
        std::printf("%5d returns: peak %ld KiB, %.1f ms a return\n", n, p.kib, p.ms / n);
        if (primero.kib < 0) {
            primero = p;
            primeroN = n;
            continue;
        }
        memoria.agregarCifra("peak KiB against 100 returns", n, static_cast<double>(p.kib),
                             static_cast<double>(primero.kib), "KiB", 1.15);
        memoria.agregarCifra("ms a return against 100 returns", n, p.ms / n, primero.ms / primeroN, "ms", 0);
    }
    memoria.imprimir();
    if (!cajas.requests().empty())
        std::printf("message boxes: %s\n", cajas.texts().join(u'|').toLocal8Bit().constData());
    return bien ? 0 : 1;
}
