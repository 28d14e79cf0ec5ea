// The format report, printed on the "PDF" printer (read back with
// pdftotext) and written to a text file, against a golden file; and the
// format data as typed values.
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

// The golden report's lines of one format: from its first rule to the
// line with its record length.
QStringList lineasDe(const QStringList& p_Informe, const QString& p_strFormato) {
    const int i = p_Informe.indexOf(QStringLiteral("    Formato: ") + p_strFormato) - 1;
    if (i < 0) return {};
    for (int j = i; j < p_Informe.size(); ++j)
        if (p_Informe[j].startsWith(QStringLiteral("    Formato: ") + p_strFormato +
                                    QStringLiteral("  tiene longitud")))
            return p_Informe.mid(i, j - i + 1);
    return {};
}

// The PDF's lines as pdftotext -layout gives them, blank lines dropped and
// runs of blanks taken as one.
QStringList textoPdf(const QString& p_strPdf, int* p_intPaginas = nullptr) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strPdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    if (p_intPaginas) *p_intPaginas = static_cast<int>(texto.count(u'\f'));
    QStringList out;
    for (const QString& l : texto.split(u'\n'))
        if (!l.simplified().isEmpty()) out << l.simplified();
    return out;
}

QStringList simplificadas(const QStringList& p_Lineas) {
    QStringList out;
    for (const QString& l : p_Lineas)
        if (!l.simplified().isEmpty()) out << l.simplified();
    return out;
}

class InformeFormatos : public RegistrosPrueba {
protected:
    void SetUp() override {
        RegistrosPrueba::SetUp();
        informe_ = platform::splitLines(strTextoDatos(QStringLiteral("INFORME_FORMATOS.TXT")));
        ASSERT_TRUE(pdf_.isValid());
        platform::setPdfOutputFolder(pdf_.path());
        Printer& p = Printer::instance();
        p.killDoc();
        ASSERT_TRUE(p.select(Printer::kPdfPrinterName));
        p.setOrientation(1);
    }
    void TearDown() override {
        Printer::instance().killDoc();
        platform::setPdfOutputFolder(QString());
    }
    // In the order they were printed: the printer names each document by
    // the millisecond it began and a counter, so their names sort that way;
    // the files' times cannot tell apart two documents of one clock tick.
    QStringList pdfs() const { return QDir(pdf_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }

    QStringList informe_;
    QTemporaryDir pdf_;
};

}  // namespace

TEST_F(InformeFormatos, TheReportOfEveryFormatInATextFile) {
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(proc_.booFormato_A_Fichero(QString(), carpeta_.ruta(QStringLiteral("INFORME.TXT"))));
    EXPECT_EQ(carpeta_.bytes(QStringLiteral("INFORME.TXT")), bytesAnsi(informe_));
    // One format, named in lower case.
    ASSERT_TRUE(proc_.booFormato_A_Fichero(QStringLiteral(" r03"), carpeta_.ruta(QStringLiteral("R03.TXT"))));
    const QStringList r03 = lineasDe(informe_, QStringLiteral("R03"));
    ASSERT_FALSE(r03.isEmpty());
    EXPECT_EQ(carpeta_.bytes(QStringLiteral("R03.TXT")), bytesAnsi(r03));
    // A name of no format: an empty file.
    ASSERT_TRUE(proc_.booFormato_A_Fichero(QStringLiteral("R09"), carpeta_.ruta(QStringLiteral("R09.TXT"))));
    EXPECT_EQ(carpeta_.bytes(QStringLiteral("R09.TXT")), QByteArray());
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
    // A folder that is not there: the writer's box.
    EXPECT_FALSE(proc_.booFormato_A_Fichero(QString(), carpeta_.ruta(QStringLiteral("no/hay.TXT"))));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("COL_FXT")});
}

TEST_F(InformeFormatos, TheReportPrintedIsTheSameReport) {
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(proc_.booFormato_A_Impresora(QStringLiteral("R03")));
    ASSERT_EQ(pdfs().size(), 1);
    int paginas = 0;
    EXPECT_EQ(textoPdf(Printer::instance().lastOutputFile(), &paginas),
              simplificadas(lineasDe(informe_, QStringLiteral("R03"))));
    EXPECT_EQ(paginas, 1);

    // Every format, each a print job of its own.
    ASSERT_TRUE(proc_.booFormato_A_Impresora(QString()));
    const QStringList trabajos = pdfs();
    ASSERT_EQ(trabajos.size(), 1 + 4);
    QStringList impreso;
    for (const QString& t : trabajos.mid(1)) impreso += textoPdf(QDir(pdf_.path()).filePath(t));
    EXPECT_EQ(impreso, simplificadas(informe_));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// Numbers run through a table row after row, each row with its own
// positions; a missing counter is blanks, a missing constant the type's
// default, a long name cut to 40, a counter of six digits cut to five so
// that every field line is 85 characters and its columns stay in place.
TEST_F(InformeFormatos, NumbersPositionsAndColumns) {
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta_,
                          QStringLiteral("T|-|A|TXT|2|T|S\n"
                                         "T|7|B|NE+-|3\n"
                                         "T|123456|UN_NOMBRE_DE_CAMPO_DE_MAS_DE_CUARENTA_CARACTERES|DEC3+-|7\n"
                                         "T|TAB|FILAS|2|2\n"
                                         "T|-|F1|NUM|2|5\n"
                                         "T|8|F2|CENT|3\n")));
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(p.booFormato_A_Fichero(QStringLiteral("T"), carpeta_.ruta(QStringLiteral("T.TXT"))));
    const auto lineas = platform::readTextLines(carpeta_.ruta(QStringLiteral("T.TXT")));
    ASSERT_TRUE(lineas);
    const QString regla(100, u'-');
    EXPECT_EQ(*lineas,
              (QStringList{regla, "    Formato: T", regla,
                           "    1     1     2     2       TXT  T         A                                       ",
                           "    2     3     8     3     7 NE+- +0        B                                       ",
                           "    3     9    15     7 12345 DEC3++0.000    UN_NOMBRE_DE_CAMPO_DE_MAS_DE_CUARENTA_CA",
                           "    4    16    17     2       NUM  5         F1                                      ",
                           "    5    18    20     3     8 CENT           F2                                      ",
                           "    6    21    22     2       NUM  5         F1                                      ",
                           "    7    23    25     3     8 CENT           F2                                      ", "",
                           "    Formato: T  tiene longitud de Registro 25"}));
    for (int i = 3; i < 10; ++i) EXPECT_EQ((*lineas)[i].size(), 85) << (*lineas)[i].toStdString();
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    // The same as data: thirteen typed values a field.
    ListaDatosCampos datos;
    datos.add(DatosCampo());  // appended to
    p.ObtenerDatosFormato(QStringLiteral("T"), datos);
    ASSERT_EQ(datos.count(), 1 + 7);
    auto texto = [](const DatosCampo& d) {
        QStringList out;
        for (const auto& e : d) {
            if (const auto* n = std::get_if<std::int32_t>(&e.value))
                out << QString::number(*n);
            else if (const auto* b = std::get_if<bool>(&e.value))
                out << (*b ? QStringLiteral("true") : QStringLiteral("false"));
            else if (const auto* s = std::get_if<QString>(&e.value))
                out << *s;
            else
                out << QStringLiteral("?");
        }
        return out.join(u'/');
    };
    EXPECT_EQ(texto(*datos.at(2)), QStringLiteral("T/1/1/2/2/TXT/T/A//false/true/2/"));
    EXPECT_EQ(texto(*datos.at(3)), QStringLiteral("T/2/3/8/3/NE+-/+0/B//false/false/3/"));
    EXPECT_EQ(texto(*datos.at(7)), QStringLiteral("T/6/21/22/2/NUM/5/F1//false/false/2/"));
    EXPECT_EQ(texto(*datos.at(8)), QStringLiteral("T/7/23/25/3/CENT//F2//false/false/3/"));

    p.ObtenerDatosFormato(QStringLiteral("X"), datos);
    EXPECT_EQ(datos.count(), 8);
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Obtener Datos Formato")});
}
