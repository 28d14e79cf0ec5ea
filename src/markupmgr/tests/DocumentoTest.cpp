// The internet filing document and its archive, written from the shipped
// layout: the digest recomputed from the body, the archive checked with
// unzip and taken apart again, and each refusal with its code.
#include "markupmgr/clsGestor_XML.h"

#include "extlibs/clsCompresorZip.h"
#include "extlibs/clsKvoMD5.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TempFileName.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

#include <csignal>
#include <sys/resource.h>

using markupmgr::clsGestor_XML;
using markupmgr::ColeccionTextos;
using markupmgr::MapaValores;
using platform::ScopedMessageRecorder;

namespace {

// Literals are decoded as UTF-8, so "PÉREZ" and "Nº" reach the writer as the characters typed
// here.
QString q(const char* t) { return QString::fromUtf8(t); }
QString layoutEnviado() { return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/F_XML_560.TXT"); }

// A file that cannot be opened gives the same empty array as an empty file, so a test comparing
// two results has to make sure first that one of them has content.
QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT macros return only from this helper: after a failed write the calling test is marked
// as failed but still runs on.
void escribirBytes(const QString& ruta, const QByteArray& b) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(b), b.size());
}

// Return n's value map: every counter of the shipped per-return sections.
MapaValores mapaDeclaracion(int n) {
    // Keys are "K_" plus the layout's counter, the form in which the writer looks values up.
    MapaValores m;
    auto pon = [&](int k, const QString& v) { m.add(v, q("K_%1").arg(k)); };
    // Padded to eight digits before the letter: return 7 gets "10000007Z".
    pon(101, q("%1").arg(10000000 + n, 8, 10, QLatin1Char('0')) + u'Z');
    // Carries four of the five characters the writer must escape; the street under K_104 brings
    // the fifth, the double quote.
    pon(102, q("PÉREZ & HIJOS <S.L.> 'Nº %1'").arg(n));
    pon(103, q("CL"));
    pon(104, q("KALEA \"NAGUSIA\""));
    pon(105, q("%1").arg(n));
    pon(401, q(" 2 D"));
    for (int k : {110, 111, 113, 114, 403, 307, 201, 327, 207, 310, 330, 402, 331, 119, 120, 121, 122, 305, 312})
        pon(k, q("v%1").arg(k));
    // Counters 221 to 259 feed the fields P01 to P39. The amount is field number times return
    // number, so P02 of return 3 is "6,00". Every fifth field is left blank to exercise the empty
    // element form, as K_225 does for P05.
    for (int b = 1; b <= 39; ++b) pon(220 + b, b % 5 == 0 ? QString() : q("%1,00").arg(b * n));
    return m;
}

// The values of the document's header section, shared by all the returns: K_405 becomes MODELO and
// K_406 becomes EJERCICIO.
MapaValores cabecera() {
    MapaValores m;
    m.add(q("560"), q("K_405"));
    m.add(q("2005"), q("K_406"));
    m.add(q("1"), q("K_410"));
    m.add(q("QDW56005"), q("K_411"));
    return m;
}

ColeccionTextos textosBarras(int n, int cuantos = 1) {
    ColeccionTextos c;
    // The return number is padded to seven digits and the text's own number stands between the
    // angle brackets: return 25, first text, gives "5600000025PDF&<1>". The markup characters are
    // there to be escaped.
    for (int j = 1; j <= cuantos; ++j) c.add(q("560%1PDF&<%2>").arg(n, 7, 10, QLatin1Char('0')).arg(j));
    return c;
}

// Gives each test a folder of its own and points the program's temporary folder at "tmp" below it,
// so the work files a writer leaves can be counted apart from the files the test itself makes.
class DocumentoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Must be taken before setTempFolder changes the settings, which outlive the test;
        // TearDown puts this copy back so that later tests see the folders as they were.
        previas_ = platform::folderOverrides();
        ASSERT_TRUE(QDir(dir_.path()).mkdir(q("tmp")));
        platform::setTempFolder(dir_.filePath(q("tmp")));
    }
    void TearDown() override { platform::setFolderOverrides(previas_); }

    QString ruta(const QString& n) const { return dir_.filePath(n); }
    // Hidden files are not listed, as QDir leaves them out unless asked for them.
    QStringList temporales() const { return QDir(dir_.filePath(q("tmp"))).entryList(QDir::Files); }

    // A writer with a layout loaded, a limit of 25 returns and a size limit far above what these
    // tests produce. The evidence file lies outside "tmp", so it never counts as a work file. The
    // load is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::unique_ptr<clsGestor_XML> escritor(const QString& layout = layoutEnviado()) const {
        auto x = std::make_unique<clsGestor_XML>();
        x->strKVONET = ruta(q("KVONET.TXT"));
        x->lngMaxDeclaraciones = 25;
        x->lngMaxTamaño = 5000000;
        EXPECT_TRUE(x->booCargarFormato(layout));
        return x;
    }
    // A layout with no date or time element: the same returns give the same document whenever it
    // is built, which the exact size test relies on. In the RP line the three empty items are
    // default, object and property, and the two "S" are the processable and printable flags.
    QString layoutSinHora() const {
        const QString r = ruta(q("F_XML_FIJO.TXT"));
        EXPECT_TRUE(platform::writeTextLines(
            r, {q("RC|HASH|0"), q("R0|MODELO|405"), q("RI|NIF|101"), q("RI|NOMBRE|102"), q("RP|P01|221||||S|S")}));
        return r;
    }

    QTemporaryDir dir_;
    platform::FolderOverrides previas_;
};

// An empty cuerpo means the document did not have the expected frame; an empty hash means no
// digest of 32 uppercase hexadecimal digits was found in the head.
struct Partes {
    QByteArray cabeza, cuerpo, pie;
    QString hash;
};

// The document as envelope head, body (what the digest covers) and tail.
Partes partir(const QByteArray& doc) {
    Partes p;
    // A value cannot produce this text, since its "<" is written as an entity, so the first match
    // is the real end of the envelope section.
    const QByteArray finRC = "</RC>\r\n";
    // The line end before </ENVIO> belongs to the tail. Were it left in the body, the recomputed
    // digest would not match.
    const QByteArray cola = "\r\n</ENVIO>\r\n";
    const qsizetype i = doc.indexOf(finRC);
    if (i < 0 || !doc.endsWith(cola)) return p;
    p.cabeza = doc.left(i + finRC.size());
    // Head, body and tail put together give the document again byte for byte; nothing between them
    // is dropped.
    p.cuerpo = doc.mid(p.cabeza.size(), doc.size() - p.cabeza.size() - cola.size());
    p.pie = cola;
    const auto m = QRegularExpression(q("<HASH>([0-9A-F]{32})</HASH>")).match(QString::fromLatin1(p.cabeza));
    if (m.hasMatch()) p.hash = m.captured(1);
    return p;
}

// The digest of a whole file under the key clsKvoMD5 starts with, as none is set here. The
// temporary file is destroyed before returning, so it does not show up in the counts of work
// files.
QString resumenDe(const QString& fichero) {
    clsKvoMD5 k;
    k.booUtilizarTemporal = true;
    EXPECT_TRUE(k.booCodificarFichero(fichero));
    k.DestruirFicheroTemporal();
    return k.strMD5();
}

// Element texts of the document, read back by an XML reader.
std::optional<QStringList> leerXML(const QByteArray& doc, const QString& elemento) {
    // The bytes are decoded first because the document starts directly at <ENVIO>, with no XML
    // declaration to tell the reader its encoding.
    QXmlStreamReader r(platform::decode(doc));
    QStringList out;
    while (!r.atEnd()) {
        r.readNext();
        // readElementText raises an error on child elements, so this works only for elements that
        // hold nothing but text, such as NOMBRE or SUBREG.
        if (r.isStartElement() && r.name() == elemento) out << r.readElementText();
    }
    // Malformed text also ends the loop above. Returning nothing keeps that case apart from a
    // sound document without the element, which gives an empty list.
    if (r.hasError()) {
        ADD_FAILURE() << r.errorString().toStdString() << " at line " << r.lineNumber();
        return std::nullopt;
    }
    return out;
}

}  // namespace

TEST_F(DocumentoTest, TwentyFiveReturnsMakeAVerifiableArchive) {
    ScopedMessageRecorder cajas;
    auto x = escritor();
    // Exactly the limit set by escritor(), so this also shows that the limit itself is still
    // accepted.
    for (int n = 1; n <= 25; ++n) x->AddDeclaracion(mapaDeclaracion(n), textosBarras(n));
    const QString archivo = ruta(q("QDW560.560"));
    ASSERT_TRUE(x->booGenerarFichero(archivo, cabecera()));
    EXPECT_EQ(x->strCodigoError, QString());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    const QByteArray doc = bytes(ruta(q("KVONET.TXT")));
    // Written to the build folder because the test's own folder is deleted when it ends.
    escribirBytes(QStringLiteral(RD_TEST_BINARY_DIR "/KVONET_25.TXT"), doc);  // to look at
    ASSERT_TRUE(doc.startsWith("<ENVIO>\r\n<RC>\r\n"));
    const Partes p = partir(doc);
    ASSERT_FALSE(p.cuerpo.isEmpty());
    EXPECT_TRUE(p.cuerpo.startsWith("<R0>\r\n<MODELO>560</MODELO>\r\n<EJERCICIO>2005</EJERCICIO>\r\n"));
    EXPECT_TRUE(p.cuerpo.endsWith("</DATOS>"));  // the digest ends at the ">" of </DATOS>
    EXPECT_TRUE(p.cuerpo.contains("<RD NUMERO='25'>\r\n<DECLAR NAME='1'>\r\n<RI>\r\n"));
    for (int n = 1; n <= 25; ++n) {
        // The closing quote is part of the search, so number 2 is not found by way of 25.
        EXPECT_TRUE(p.cuerpo.contains("<DECLAR NAME='" + QByteArray::number(n) + "'>\r\n")) << n;
        EXPECT_TRUE(p.cuerpo.contains("<REG NAME='" + QByteArray::number(n) + "'>\r\n<SUBREG ORDEN='1'>")) << n;
    }
    EXPECT_FALSE(p.cuerpo.contains("NAME='26'"));
    // Field 1 of return 1, hence 1 x 1. The next two lines check a blank value and a field whose
    // processable flag is "N" in the layout.
    EXPECT_TRUE(p.cuerpo.contains("<CMP ID='P01' IMP='S' PRC='S'>1,00</CMP>"));
    EXPECT_TRUE(p.cuerpo.contains("<CMP ID='P05' IMP='S' PRC='S' />"));
    EXPECT_TRUE(p.cuerpo.contains("<CMP ID='P39' IMP='S' PRC='N'>"));

    // The hash element recomputes from the body with the keyed digest...
    ASSERT_EQ(p.hash.size(), 32);
    escribirBytes(ruta(q("cuerpo.txt")), p.cuerpo);
    // Computed from the bytes as they stand in the document, with the entities in place, not from
    // the values before escaping.
    EXPECT_EQ(resumenDe(ruta(q("cuerpo.txt"))), p.hash);
    // ...and checks as a file mark over the body.
    escribirBytes(ruta(q("marcado.txt")), p.cuerpo + "Z" + p.hash.toLatin1() + "\r\n");
    clsKvoMD5 comprobacion;
    EXPECT_TRUE(comprobacion.booDeCodificarFichero(ruta(q("marcado.txt"))));
    // A body with a trailing line end digests differently.
    escribirBytes(ruta(q("cuerpo_crlf.txt")), p.cuerpo + "\r\n");
    EXPECT_NE(resumenDe(ruta(q("cuerpo_crlf.txt"))), p.hash);
    // The key is never written into the document, and the digest depends
    // on it.
    EXPECT_FALSE(doc.contains("Ret560Kvo-MarcaFichero"));
    {
        clsKvoMD5 sinClave;
        sinClave.setStrClave(QString());
        ASSERT_TRUE(sinClave.booCodificarFichero(ruta(q("cuerpo.txt"))));
        sinClave.DestruirFicheroTemporal();
        EXPECT_NE(sinClave.strMD5(), p.hash);
    }

    // Well formed, and the markup characters of the values come back.
    const auto nombres = leerXML(doc, q("NOMBRE"));
    ASSERT_TRUE(nombres);
    ASSERT_EQ(nombres->size(), 25);
    // Returns are numbered from 1 and the list from 0, so index 6 is return 7.
    EXPECT_EQ(nombres->at(6), q("PÉREZ & HIJOS <S.L.> 'Nº 7'"));
    const auto calles = leerXML(doc, q("CALLE"));
    ASSERT_TRUE(calles);
    EXPECT_EQ(calles->at(0), q("KALEA \"NAGUSIA\""));
    const auto barras = leerXML(doc, q("SUBREG"));
    ASSERT_TRUE(barras);
    // With one barcode text for each return, index 24 is the text of return 25.
    EXPECT_EQ(barras->at(24), q("5600000025PDF&<1>"));

    // The archive holds exactly the evidence copy and passes unzip -t.
    QProcess unzip;
    // The system's unzip program must be installed; it judges the archive independently of the
    // program's own zip class.
    unzip.start(q("unzip"), {q("-t"), archivo});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    EXPECT_LE(QFileInfo(archivo).size(), 5000000);
    clsCompresorZip zip;
    const QString fuera = ruta(q("fuera"));
    ASSERT_TRUE(QDir().mkpath(fuera));
    ASSERT_TRUE(zip.booDescomprimir(archivo, fuera));
    ASSERT_EQ(zip.colFiles()->count(), 1);
    // The files of the extracted archive are numbered from 1.
    EXPECT_EQ(bytes(zip.strArchivo(1)), doc);
    EXPECT_EQ(QDir(fuera).entryList(QDir::Files).size(), 1);

    // Evidence copy for the owner only; no work file left but the writer's own.
    EXPECT_EQ(QFileInfo(ruta(q("KVONET.TXT"))).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // The remaining file holds the accumulated returns. It lives as long as the writer, which is
    // why the writer is destroyed before the folder is expected to be empty.
    EXPECT_EQ(temporales().size(), 1);
    x.reset();
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
}

TEST_F(DocumentoTest, TwentySixReturnsAreRefusedWithE1) {
    ScopedMessageRecorder cajas;
    {
        // This earlier run leaves a real evidence file to compare against. Its writer is destroyed
        // at the end of the block, so its work file cannot disturb the count made below.
        auto previo = escritor();
        previo->AddDeclaracion(mapaDeclaracion(1), textosBarras(1));
        ASSERT_TRUE(previo->booGenerarFichero(ruta(q("previo.560")), cabecera()));
    }
    const QByteArray evidencia = bytes(ruta(q("KVONET.TXT")));
    // Without this check, a missing evidence file would read as empty both times and the later
    // comparison would pass for nothing.
    ASSERT_FALSE(evidencia.isEmpty());
    const QString archivo = ruta(q("QDW560.560"));
    escribirBytes(archivo, "un fichero de otra vez");

    auto x = escritor();
    for (int n = 1; n <= 26; ++n) x->AddDeclaracion(mapaDeclaracion(n), textosBarras(n));
    EXPECT_FALSE(x->booGenerarFichero(archivo, cabecera()));
    EXPECT_EQ(x->strCodigoError, q("E1"));
    EXPECT_EQ(bytes(archivo), QByteArray("un fichero de otra vez"));  // the last run's file stays
    EXPECT_EQ(bytes(ruta(q("KVONET.TXT"))), evidencia);
    // The writer is still alive here, so it is the refusal that removes the work file, not the
    // destructor.
    EXPECT_TRUE(temporales().isEmpty());  // the accumulated returns are gone
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(DocumentoTest, NoReturnsTwoBarcodeTextsAndTheFilersOwnReturn) {
    ScopedMessageRecorder cajas;
    {
        auto x = escritor();
        // With no returns the document is still built: the count is 0, and <RD> and <DATOS> are
        // written with nothing inside.
        ASSERT_TRUE(x->booGenerarFichero(ruta(q("vacio.560")), cabecera()));
        const Partes p = partir(bytes(ruta(q("KVONET.TXT"))));
        EXPECT_TRUE(p.cuerpo.startsWith("<R0>\r\n"));
        EXPECT_TRUE(p.cuerpo.endsWith("</R0>\r\n<RD NUMERO='0'>\r\n</RD>\r\n<DATOS>\r\n</DATOS>"))
            << p.cuerpo.constData();
    }
    {
        auto x = escritor();
        // Both texts go under one REG, told apart by ORDEN, which starts again from 1 in each
        // return.
        x->AddDeclaracion(mapaDeclaracion(1), textosBarras(1, 2));
        ASSERT_TRUE(x->booGenerarFichero(ruta(q("dos.560")), cabecera()));
        const Partes p = partir(bytes(ruta(q("KVONET.TXT"))));
        EXPECT_TRUE(
            p.cuerpo.endsWith("<DATOS>\r\n<REG NAME='1'>\r\n"
                              "<SUBREG ORDEN='1'>5600000001PDF&amp;&lt;1&gt;</SUBREG>\r\n"
                              "<SUBREG ORDEN='2'>5600000001PDF&amp;&lt;2&gt;</SUBREG>\r\n"
                              "</REG>\r\n</DATOS>"))
            << p.cuerpo.right(200).constData();
    }
    {
        auto x = escritor();
        // The filer's flag must be given both here and to booGenerarFichero. Three returns are
        // then numbered 0, 1 and 2, and NUMERO is 2, because the filer's own return is not
        // counted.
        for (int n = 1; n <= 3; ++n) x->AddDeclaracion(mapaDeclaracion(n), textosBarras(n), true);
        ASSERT_TRUE(x->booGenerarFichero(ruta(q("presentador.560")), cabecera(), true));
        const QByteArray doc = bytes(ruta(q("KVONET.TXT")));
        EXPECT_TRUE(doc.contains("<RD NUMERO='2'>"));
        for (int k = 0; k <= 2; ++k) {
            EXPECT_TRUE(doc.contains("<DECLAR NAME='" + QByteArray::number(k) + "'>")) << k;
            EXPECT_TRUE(doc.contains("<REG NAME='" + QByteArray::number(k) + "'>")) << k;
        }
        EXPECT_FALSE(doc.contains("NAME='3'"));
    }
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(DocumentoTest, TheSizeLimitIsExactAndATooLargeArchiveIsDeleted) {
    ScopedMessageRecorder cajas;
    // Each call uses a fresh writer with the same three returns, so the archives differ in nothing
    // but the limit applied. The code is returned with the result because the writer is gone
    // afterwards.
    auto generar = [&](std::int32_t limite, const QString& archivo) {
        auto x = escritor(layoutSinHora());
        x->lngMaxTamaño = limite;
        for (int n = 1; n <= 3; ++n) x->AddDeclaracion(mapaDeclaracion(n), textosBarras(n));
        const bool ok = x->booGenerarFichero(archivo, cabecera());
        return std::make_pair(ok, x->strCodigoError);
    };
    // This first run only measures: its size becomes the limit for the next two.
    ASSERT_TRUE(generar(5000000, ruta(q("medida.560"))).first);
    const qint64 tamano = QFileInfo(ruta(q("medida.560"))).size();
    // A missing file would report size 0, which would make the limits below meaningless.
    ASSERT_GT(tamano, 100);

    // An archive of exactly the limit is accepted; with a limit one byte lower, the same archive
    // is refused.
    const auto exacto = generar(static_cast<std::int32_t>(tamano), ruta(q("exacto.560")));
    EXPECT_TRUE(exacto.first);
    EXPECT_EQ(exacto.second, QString());
    EXPECT_EQ(QFileInfo(ruta(q("exacto.560"))).size(), tamano);

    const auto grande = generar(static_cast<std::int32_t>(tamano - 1), ruta(q("grande.560")));
    EXPECT_FALSE(grande.first);
    EXPECT_EQ(grande.second, q("E2"));
    EXPECT_FALSE(QFileInfo::exists(ruta(q("grande.560"))));
    EXPECT_TRUE(cajas.requests().empty());
}

// An archive that was never made is not "too large".
TEST_F(DocumentoTest, AnArchiveThatCouldNotBeMadeIsE3) {
    ScopedMessageRecorder cajas;
    auto x = escritor();
    x->AddDeclaracion(mapaDeclaracion(1), textosBarras(1));
    // The folder does not exist, so the archive cannot be created there while everything before
    // that step succeeds.
    EXPECT_FALSE(x->booGenerarFichero(ruta(q("no_existe/QDW560.560")), cabecera()));
    EXPECT_EQ(x->strCodigoError, q("E3"));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().front(), q("Crear Fichero"));
    EXPECT_EQ(cajas.texts().front(), q("Error al comprimir fichero"));
    // The evidence copy is written before the compression.
    EXPECT_TRUE(partir(bytes(ruta(q("KVONET.TXT")))).cuerpo.endsWith("</DATOS>"));
    EXPECT_EQ(temporales().size(), 1);  // only the writer's own work file
}

TEST_F(DocumentoTest, AnEvidencePathThatCannotBeWrittenStopsNothing) {
    ScopedMessageRecorder cajas;
    auto x = escritor();
    // Only the evidence copy is lost: the archive is still made, the result is true and no box is
    // shown.
    x->strKVONET = ruta(q("no_existe/KVONET.TXT"));
    x->AddDeclaracion(mapaDeclaracion(1), textosBarras(1));
    EXPECT_TRUE(x->booGenerarFichero(ruta(q("QDW560.560")), cabecera()));
    EXPECT_TRUE(QFileInfo::exists(ruta(q("QDW560.560"))));
    EXPECT_TRUE(cajas.requests().empty());
}

// A return whose block could not be written whole would be filed under a
// valid digest of a damaged document: the file is refused.
TEST_F(DocumentoTest, AnIncompleteReturnBlockIsNeverFiled) {
    ScopedMessageRecorder cajas;
    const QString layout = ruta(q("F_XML_SIN_RI.TXT"));
    // The layout has no RI section, which each return's block needs, so AddDeclaracion cannot
    // write the block whole.
    ASSERT_TRUE(platform::writeTextLines(layout, {q("RC|HASH|0"), q("R0|MODELO|405"), q("RP|P01|221||||S|S")}));
    auto x = escritor(layout);
    x->AddDeclaracion(mapaDeclaracion(1), textosBarras(1));
    // The box appears while the return is being added. booGenerarFichero later refuses from what
    // the writer remembered.
    EXPECT_EQ(cajas.titles(), QStringList{q("Generar sección")});
    const QString archivo = ruta(q("QDW560.560"));
    escribirBytes(archivo, "viejo");
    EXPECT_FALSE(x->booGenerarFichero(archivo, cabecera()));
    // This refusal has no code of its own; a caller must go by the result, not by the code alone.
    EXPECT_EQ(x->strCodigoError, QString());
    EXPECT_EQ(bytes(archivo), QByteArray("viejo"));
    // The refusal comes before the evidence copy, so no damaged document is kept there either.
    EXPECT_FALSE(QFileInfo::exists(ruta(q("KVONET.TXT"))));
}

// Whatever stops a generation (too many returns, an archive too large, a
// disk that fills up half-way: here a file-size limit of the process), the
// last run's file stays whole where it was, and nothing is left beside it.
// A generation that succeeds replaces it.
TEST_F(DocumentoTest, TheLastFileStaysWholeUntilANewOneIsComplete) {
    const QString archivo = ruta(q("QDW560.560"));
    const struct {
        const char* nombre;
        int declaraciones;
        std::int32_t limite;
        rlim_t tamanoMaximo;  // 0: none
        // A null pointer means the run must fail but its code is not checked; an empty text means
        // it must succeed and leave no code.
        const char* codigo;
    } casos[] = {
        {"demasiadas", 26, 5000000, 0, "E1"},
        {"grande", 3, 200, 0, "E2"},
        {"disco_lleno", 25, 5000000, 4096, nullptr},
        {"bien", 3, 5000000, 0, ""},
    };
    // Going over the file-size limit raises SIGXFSZ, which would end the test process. Ignored, it
    // lets the write fail with an error the writer can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        escribirBytes(archivo, "el fichero de la vez anterior");
        auto x = escritor();
        x->lngMaxDeclaraciones = 25;
        x->lngMaxTamaño = c.limite;
        for (int n = 1; n <= c.declaraciones; ++n) x->AddDeclaracion(mapaDeclaracion(n), textosBarras(n));
        // Read after the returns have been added, so their work file is written without a limit
        // and the failure falls inside the generation.
        rlimit viejo{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &viejo), 0);
        if (c.tamanoMaximo) {
            rlimit corto = viejo;
            // Only the soft limit is lowered; the hard one stays, so the process may raise its
            // limit again.
            corto.rlim_cur = c.tamanoMaximo;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
        }
        const bool hecho = x->booGenerarFichero(archivo, cabecera());
        // Restored before any check, so that neither the test's own output nor the next case is
        // cut short at 4096 bytes.
        setrlimit(RLIMIT_FSIZE, &viejo);
        // True only for the empty text: the pointer is tested first, so the null case counts as a
        // failure.
        const bool debeHacerse = c.codigo && !*c.codigo;
        EXPECT_EQ(hecho, debeHacerse);
        if (c.codigo) {
            EXPECT_EQ(x->strCodigoError, q(c.codigo));
        }
        if (debeHacerse) {
            // "PK" are the first bytes of a zip archive, which the old text does not have.
            EXPECT_TRUE(bytes(archivo).startsWith("PK")) << "the new archive replaced the old file";
            // Only the owner may read or write the new archive. Qt reports the rights of the
            // current user as well as the owner's, hence the doubled flags.
            EXPECT_EQ(QFile::permissions(archivo), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadUser | QFileDevice::WriteUser);
        } else {
            EXPECT_EQ(bytes(archivo), QByteArray("el fichero de la vez anterior"));
        }
        // The leading "*" and the Hidden filter also catch a file named like ".QDW560.560.aB3dE9",
        // which a plain listing would miss.
        EXPECT_EQ(QDir(dir_.path()).entryList({q("*QDW560.560*")}, QDir::Files | QDir::Hidden),
                  QStringList{q("QDW560.560")});
    }
}

// The hidden file a killed run was writing beside the archive holds
// taxpayers' data: the next run removes it once it has been left for long,
// and leaves alone one that may still be another run's.
TEST_F(DocumentoTest, AKilledRunsHiddenFileBesideTheArchiveGoesOnceAbandoned) {
    const QString archivo = ruta(q("QDW560.560"));
    // The name has the pattern the writer looks for: a dot, the archive's name, another dot and
    // six characters.
    const QString viejo = ruta(q(".QDW560.560.aB3dE9"));
    const QString reciente = ruta(q(".QDW560.560.Zx81Qp"));
    escribirBytes(viejo, "media copia de una ejecucion muerta");
    escribirBytes(reciente, "una ejecucion que sigue");
    QFile f(viejo);
    // The time can only be set on an open file; ReadWrite opens it without emptying it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Twice the age limit, so the file is clearly abandoned. The other one keeps the time it was
    // just written and must survive.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * platform::kAbandonedAfterSeconds),
                              QFileDevice::FileModificationTime));
    f.close();
    ScopedMessageRecorder cajas;
    auto x = escritor();
    for (int n = 1; n <= 2; ++n) x->AddDeclaracion(mapaDeclaracion(n), textosBarras(n));
    ASSERT_TRUE(x->booGenerarFichero(archivo, cabecera())) << cajas.texts().join(u'\n').toStdString();
    // Sorted by name, so the order of the expected list is fixed.
    EXPECT_EQ(QDir(dir_.path()).entryList({q("*QDW560.560*")}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{q(".QDW560.560.Zx81Qp"), q("QDW560.560")}));
}

// The shipped layout: its sections, names the document can carry, and
// counters of the object dictionary the print module fills its maps from.
TEST_F(DocumentoTest, ShippedLayout) {
    ScopedMessageRecorder cajas;
    auto x = escritor();
    for (const char* s : {"RC", "R0", "RI", "RP"}) EXPECT_TRUE(x->colSecciones().contains(q(s))) << s;
    const auto lineas = platform::readTextLines(QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/OBJ_PRO.TXT"));
    ASSERT_TRUE(lineas);
    QSet<int> contadores;
    // The counter is the eleventh item of a line. A shorter line gives 0 here instead of reading
    // past the end.
    for (const QString& l : *lineas) contadores.insert(l.split(u'|').value(10).trimmed().toInt());
    // Names go into the tags as they are, so a space or a leading digit would spoil the document.
    const QRegularExpression nombreXML(q("^[A-Z_][A-Z0-9_]*$"));
    int hash = 0;
    for (const auto& s : x->colSecciones()) {
        for (const auto& c : s.value) {
            SCOPED_TRACE((s.key + u'/' + c.strNombre).toStdString());
            EXPECT_TRUE(nombreXML.match(c.strNombre).hasMatch());
            if (c.strNombre == u"HASH") ++hash;
            // Such an element gets its text only through its counter, so a counter missing from
            // the dictionary would leave it empty in every document. Elements with a default, and
            // the three filled by name, do not need one.
            if (c.strVDefecto.isEmpty() && c.strNombre != u"FCREAC" && c.strNombre != u"HCREAC" &&
                c.strNombre != u"HASH") {
                EXPECT_TRUE(contadores.contains(c.lngContador)) << c.lngContador;
            }
        }
    }
    // Counted over all the sections: a document carries a single digest.
    EXPECT_EQ(hash, 1);
    // P01 to P39, the same range that mapaDeclaracion fills.
    EXPECT_EQ(x->colSecciones().find(q("RP"))->size(), 39u);
    EXPECT_TRUE(cajas.requests().empty());
}
