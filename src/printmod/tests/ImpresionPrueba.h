#pragma once
// The fixture of the tests of the barcode record, the printed copies and
// the internet file: the driver run in this process with the printing and
// internet stages (after the test validation and computed values), the
// documents the "PDF" printer wrote in order, and what they hold read back
// with poppler's tools (pdfinfo, pdftotext, pdftoppm) and zxing-cpp.

#include "printmod/EtapasImpresion.h"
#include "printmod/clsMain.h"
#include "printmod/tests/CarpetaEjecucion.h"
#include "printmod/tests/EtapasCalculoPrueba.h"

#include "extlibs/clsCompresorPkware.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/platform/Printer.h"
#include "common/testing/Pdf417Reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <tuple>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace printmod::pruebas {

inline QString strEjecutarHerramienta(const QString& p_strPrograma, const QStringList& p_colArgumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_colArgumentos);
    if (!proceso.waitForFinished(120000) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        ADD_FAILURE() << p_strPrograma.toStdString() << " " << p_colArgumentos.join(u' ').toStdString()
                      << " failed: " << proceso.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// A document the "PDF" printer wrote: its file and the job's name as its
// file name carries it ("Mod.560_2005_1T_12345678Z_Ejemplar_para_la_Administración").
struct DocumentoPdf {
    QString ruta;
    QString trabajo;
};

inline int intPaginasPdf(const QString& p_strPdf) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(strEjecutarHerramienta(QStringLiteral("pdfinfo"), {p_strPdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text of one page (0: all), its runs of blanks made one.
inline QString strTextoPdf(const QString& p_strPdf, int p_intPagina = 0) {
    QStringList argumentos;
    if (p_intPagina > 0)
        argumentos << QStringLiteral("-f") << QString::number(p_intPagina) << QStringLiteral("-l")
                   << QString::number(p_intPagina);
    argumentos << p_strPdf << QStringLiteral("-");
    return strEjecutarHerramienta(QStringLiteral("pdftotext"), argumentos).simplified();
}

// One word of a page and its box, in points from the paper's corner.
struct PalabraPdf {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString strTexto;
};

inline std::vector<PalabraPdf> palabrasPdf(const QString& p_strPdf, int p_intPagina) {
    std::vector<PalabraPdf> palabras;
    const QString html =
        strEjecutarHerramienta(QStringLiteral("pdftotext"),
                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(p_intPagina),
                                QStringLiteral("-l"), QString::number(p_intPagina), p_strPdf, QStringLiteral("-")});
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
    auto it = palabra.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        palabras.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                            m.captured(4).toDouble(), texto});
    }
    return palabras;
}

// One page of the document as a picture at that resolution, also left in
// p_strCarpeta as "<p_strNombre>.png".
inline QImage imagenPagina(const QString& p_strPdf, int p_intPagina, int p_intPuntos, const QString& p_strCarpeta,
                           const QString& p_strNombre = QStringLiteral("pagina")) {
    const QString prefijo = QDir(p_strCarpeta).filePath(p_strNombre);
    strEjecutarHerramienta(QStringLiteral("pdftoppm"),
                           {QStringLiteral("-r"), QString::number(p_intPuntos), QStringLiteral("-f"),
                            QString::number(p_intPagina), QStringLiteral("-l"), QString::number(p_intPagina),
                            QStringLiteral("-png"), QStringLiteral("-singlefile"), p_strPdf, prefijo});
    return QImage(prefijo + QStringLiteral(".png"));
}

// Where the barcode field of the copies stands (DEF_IMP.TXT, pages 56001
// and 56101), in twips from the printable area, and the room it has.
inline constexpr double kCodigoX = 600, kCodigoY = 14260, kCodigoAncho = 9000, kCodigoAlto = 2100;

// The PDF417 symbol in the barcode's room of a page rendered at p_intPuntos.
inline Pdf417Reading leerCodigoBarras(const QImage& p_Pagina, int p_intPuntos, const QString& p_strCarpeta) {
    const QPointF origen = platform::Printer::instance().printableOrigin();
    auto px = [&](double twips) { return static_cast<int>(twips * p_intPuntos / 1440.0); };
    const QRect zona(px(origen.x() + kCodigoX - 200), px(origen.y() + kCodigoY - 200), px(kCodigoAncho + 400),
                     px(kCodigoAlto + 200));
    const QString recorte = QDir(p_strCarpeta).filePath(QStringLiteral("codigo.png"));
    if (!p_Pagina.copy(zona).save(recorte)) return {};
    return readPdf417(recorte);
}

// The barcode's bytes expanded again with the PKWARE stream.
inline QByteArray explotar(const QByteArray& p_Comprimido, const QString& p_strCarpeta) {
    const QString comprimido = QDir(p_strCarpeta).filePath(QStringLiteral("leido.imp"));
    const QString expandido = QDir(p_strCarpeta).filePath(QStringLiteral("leido.txt"));
    QFile f(comprimido);
    if (!f.open(QIODevice::WriteOnly) || f.write(p_Comprimido) != p_Comprimido.size()) return {};
    f.close();
    if (!clsCompresorPkware().bPKWExtract(comprimido, expandido)) return {};
    return bytes(expandido);
}

// Counts a page's dark pixels inside a rectangle given in twips from the
// printable area.
inline int intOscuros(const QImage& p_Pagina, int p_intPuntos, double x, double y, double w, double h) {
    const QPointF origen = platform::Printer::instance().printableOrigin();
    auto px = [&](double twips) { return static_cast<int>(twips * p_intPuntos / 1440.0); };
    int n = 0;
    for (int j = px(origen.y() + y); j < px(origen.y() + y + h); ++j)
        for (int i = px(origen.x() + x); i < px(origen.x() + x + w); ++i)
            if (p_Pagina.valid(i, j) && qGray(p_Pagina.pixel(i, j)) < 128) ++n;
    return n;
}

class CarpetaImpresion : public CarpetaEjecucion {
protected:
    // A whole run with the printing and internet stages; p_Preparar may
    // change the earlier stages or the driver before it starts.
    ResultadoEjecucion ejecutar(const QString& p_strLinea,
                                const std::function<void(EtapasCalculoPrueba&)>& p_Preparar = {},
                                const VersionPrograma& p_Version = versionPrograma()) {
        auto previas = std::make_unique<EtapasCalculoPrueba>();
        if (p_Preparar) p_Preparar(*previas);
        return ejecutarCon(p_strLinea, std::move(previas), p_Version);
    }
    // The same with earlier stages of the test's own.
    ResultadoEjecucion ejecutarCon(const QString& p_strLinea, std::unique_ptr<EtapasCalculoPrueba> p_Previas,
                                   const VersionPrograma& p_Version = versionPrograma()) {
        auto etapas = std::make_unique<EtapasImpresion>(modulo_, std::move(p_Previas));
        clsMain objMain(p_strLinea, modulo_, std::move(etapas), p_Version);
        progressmgr::clsGestorProgreso progreso;
        objMain.booRealizarDeclaraciones(progreso);
        return objMain.Resultado();
    }

    // The parameter file of a print run on the "PDF" printer (unless
    // p_colOtras names another).
    QString parametrosImpresion(int p_intAdministracion, int p_intInteresado,
                                std::vector<std::pair<QString, QString>> p_colOtras = {}) {
        // The keys given win: a test may name another printer.
        p_colOtras.insert(p_colOtras.begin(), {QStringLiteral("IMPRESORA"), platform::Printer::kPdfPrinterName});
        p_colOtras.emplace_back(QStringLiteral("COPIASADMINISTRACION"), QString::number(p_intAdministracion));
        p_colOtras.emplace_back(QStringLiteral("COPIASINTERESADO"), QString::number(p_intInteresado));
        return parametros(p_colOtras);
    }
    // The parameter file of an internet run into p_strFichero.
    QString parametrosInternet(const QString& p_strFichero) {
        return parametros({{QStringLiteral("IMPRESORA"), platform::Printer::kPdfPrinterName},
                           {QStringLiteral("FICHEROINTERNET"), p_strFichero}});
    }

    // The documents in the PDF folder in the order they were begun.
    std::vector<DocumentoPdf> documentos() const {
        static const QRegularExpression nombre(QStringLiteral("^(.*)-(\\d{8}-\\d{6}-\\d{3})-(\\d+)\\.pdf$"));
        struct Clave {
            QString sello;
            int n;
            DocumentoPdf documento;
        };
        std::vector<Clave> claves;
        for (const QFileInfo& f : QDir(folder_.pdfFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
            const auto m = nombre.match(f.fileName());
            if (!m.hasMatch()) continue;
            claves.push_back({m.captured(2), m.captured(3).toInt(), {f.absoluteFilePath(), m.captured(1)}});
        }
        std::sort(claves.begin(), claves.end(),
                  [](const Clave& a, const Clave& b) { return std::tie(a.sello, a.n) < std::tie(b.sello, b.n); });
        std::vector<DocumentoPdf> r;
        for (const Clave& c : claves) r.push_back(c.documento);
        return r;
    }
    QStringList trabajos() const {
        QStringList t;
        for (const DocumentoPdf& d : documentos()) t << d.trabajo;
        return t;
    }
    void borrarDocumentos() const {
        for (const DocumentoPdf& d : documentos()) QFile::remove(d.ruta);
    }
    // The work files a run left in the temporary folder.
    QStringList temporales() const {
        return QDir(folder_.tempFolder())
            .entryList(QDir::Files | QDir::Hidden)
            .filter(QRegularExpression(QStringLiteral("^(_\\$\\$|KVO).*"), QRegularExpression::CaseInsensitiveOption));
    }
};

}  // namespace printmod::pruebas
