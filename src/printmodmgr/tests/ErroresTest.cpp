// The error collection and the error file: lines in the "ERROR" format of
// the shipped "F_LOG.TXT" read back with the record-format processor, the
// cutting of long descriptions, and entries that the file cannot take at
// once.
#include "printmodmgr/ClsGestorErrores.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using filemgr::clsProcesadorFicheros;
using platform::ScopedMessageRecorder;
using printmodmgr::ClsGestorErrores;
using printmodmgr::ColeccionErrores;
using printmodmgr::EntradaError;

namespace {

// Decodes the literal as UTF-8, which the accented texts below need: "válida; ñ €" has to reach
// the manager as characters, not as single bytes.
QString q(const char* t) { return QString::fromUtf8(t); }

// RD_PROGRAM_DIR must be a string literal given by the build, since it is joined to the path at
// compile time. The tests then follow the shipped format file itself and not a copy of it.
QString formatoEnviado() { return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/F_LOG.TXT"); }

// A file that cannot be opened and a file without content both give an empty array, so an
// emptiness check on the result does not tell the two apart.
QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One written line read back field by field, as the main program reads it.
struct Linea {
    QString correlativo, referencia, codigo, tipo, descripcion;
};

// Reads the file with its own processor, loaded from the given format file, so what is checked is
// the written bytes and no state of the error manager. An unreadable file gives an empty vector,
// and the callers' assertion on the size then fails. The checks here are EXPECT because ASSERT
// cannot be used in a function that returns a value.
std::vector<Linea> leer(const QString& fichero, const QString& formatos) {
    clsProcesadorFicheros p;
    EXPECT_TRUE(p.booFormatos_Cargar(formatos));
    std::vector<Linea> out;
    const auto lineas = platform::readTextLines(fichero);
    if (!lineas) return out;
    for (const QString& l : *lineas) {
        EXPECT_EQ(p.strFormato(l), q("ERROR")) << l.toStdString();
        // The fill of the fixed-width fields is trimmed off, so blanks at either end of a value
        // cannot be checked through this function.
        auto campo = [&](const char* n) { return p.strFTO_ExtraerCampo(l, q(n), QString(), 0).trimmed(); };
        out.push_back({campo("CORRELATIVO"), campo("REFERENCIA"), campo("CODIGO"), campo("TIPO_ERROR"),
                       campo("DESCRIPCION_ERROR")});
    }
    return out;
}

// Each test gets a fresh fixture and with it an empty temporary folder, so error files and made-up
// format files of one test never reach another. The folder and its files go away with the fixture.
class ErroresTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString ruta(const QString& n) const { return dir_.filePath(n); }
    // "F_LOG.TXT" with another width of the description field.
    QString formatoDeAncho(int ancho) const {
        // The width is part of the name, so formats of different widths can stand side by side in
        // the one folder.
        const QString r = ruta(q("F_LOG_%1.TXT").arg(ancho));
        QStringList lineas;
        // These eight fields take 5 + 1 + 13 + 1 + 3 + 1 + 5 + 1 = 30 characters. With a
        // description of 80 the line has the 110 characters that the shipped format gives.
        const char* campos[][3] = {{"CORRELATIVO", "NUM", "5"}, {"S1", "TXT", "1"},     {"REFERENCIA", "TXT", "13"},
                                   {"S2", "TXT", "1"},          {"CODIGO", "TXT", "3"}, {"S3", "TXT", "1"},
                                   {"TIPO_ERROR", "TXT", "5"},  {"S4", "TXT", "1"}};
        for (const auto& c : campos) lineas << q("ERROR|-|%1|%2|%3||||||||").arg(q(c[0]), q(c[1]), q(c[2]));
        lineas << q("ERROR|-|DESCRIPCION_ERROR|TXT|%1||||||||").arg(ancho);
        EXPECT_TRUE(platform::writeTextLines(r, lineas));
        return r;
    }
    QTemporaryDir dir_;
};

// Has the manager itself build the entry, in a collection that is then dropped, so the entry has
// the keys and the normalised values of a real one. Positions count from 1. The entry is returned
// by value because the collection ends with the function, and `n` must fit in 16 bits.
EntradaError entrada(int n, const char* codigo, const char* tipo, const QString& descripcion, const char* ref) {
    ClsGestorErrores g;
    ColeccionErrores c;
    EXPECT_TRUE(
        g.booActualizarColeccionErrores(static_cast<std::int16_t>(n), q(codigo), q(tipo), descripcion, q(ref), c));
    return *c.at(1);
}

}  // namespace

TEST_F(ErroresTest, EntriesBecomeErrorLinesThatReadBack) {
    ScopedMessageRecorder cajas;
    ClsGestorErrores g;
    ASSERT_TRUE(g.booInicializar(formatoEnviado()));
    g.strFicheroErrores(ruta(q("errores.txt")));
    ColeccionErrores c;
    ASSERT_TRUE(g.booActualizarColeccionErrores(0, q("094"), q("MEN"), q("Inicio del proceso 26/12/2025 /tmp/d.txt"),
                                                q("----------"), c));
    ASSERT_TRUE(g.booActualizarColeccionErrores(
        1, q("095"), q(" grv "), q("Falta un dato obligatorio: NIF del declarante"), q("REF0000001"), c));
    ASSERT_TRUE(g.booActualizarColeccionErrores(1, q("028"), q("AVI"), q("La fecha de la firma no es válida; ñ €"),
                                                q("REF0000001"), c));
    ASSERT_TRUE(
        g.booActualizarColeccionErrores(0, q("210"), q("MEN"), q("Proceso finalizado con errores"), QString(), c));
    EXPECT_FALSE(QFile::exists(g.strFicheroErrores()));  // collecting writes nothing
    ASSERT_EQ(c.count(), 4);
    // The keys keep the order in which the manager adds them, with REFERENCIA last, while in the
    // line the reference comes second. Fields therefore have to be matched by name and not by
    // position.
    EXPECT_EQ(c.at(2)->keys(),
              (QStringList{q("CORRELATIVO"), q("CODIGO"), q("TIPO"), q("DESCRIPCION"), q("REFERENCIA")}));
    // Entries are written in collection order, which is what lets the checks below use `lineas[0]`
    // to `lineas[3]` for the first to the fourth entry.
    for (const auto& e : c) EXPECT_TRUE(g.booGrabarError(e.value));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    const auto lineas = leer(g.strFicheroErrores(), formatoEnviado());
    // A fatal check, because the lines are indexed right after it.
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0].codigo, q("094"));
    EXPECT_EQ(lineas[0].referencia, q("----------"));
    EXPECT_EQ(lineas[1].tipo, q("GRV"));  // the type as a code: trimmed, in capitals
    EXPECT_EQ(lineas[1].correlativo.toInt(), 1);
    EXPECT_EQ(lineas[1].descripcion, q("Falta un dato obligatorio: NIF del declarante"));
    EXPECT_EQ(lineas[2].descripcion, q("La fecha de la firma no es válida; ñ €"));
    EXPECT_EQ(lineas[3].codigo, q("210"));
    EXPECT_EQ(lineas[3].referencia, QString());

    // Fixed width, Windows-1252, every line ended by CR LF.
    const QByteArray crudo = bytes(g.strFicheroErrores());
    EXPECT_TRUE(crudo.endsWith("\r\n"));
    EXPECT_EQ(crudo.count("\r\n"), 4);
    // Splitting four ended lines at LF gives five pieces, the last one empty, so `mid` takes the
    // first four. The equal size in bytes also shows that "ñ" and "€" take one byte each; in UTF-8
    // they would take two and three and make that line longer.
    for (const QByteArray& l : crudo.split('\n').mid(0, 4)) EXPECT_EQ(l.size(), 111) << l.constData();  // 110 + CR
    EXPECT_TRUE(crudo.contains("\xF1 \x80"));  // "ñ €" in Windows-1252
}

// Descriptions cut at blanks into further lines, with a description field
// ten characters wide.
TEST_F(ErroresTest, LongDescriptionsWrapAtBlanks) {
    struct Case {
        const char* nombre;
        QString descripcion;
        int ancho;
        QStringList trozos;
    };
    // "uno dos tres cuatro" shows the cut: its first ten characters, "uno dos tr", go back to the
    // last blank and leave "uno dos". The rest, "tres cuatro", has eleven and is cut again to
    // "tres" and "cuatro". Without a blank in the first ten the cut falls at the width, as with
    // "abcdefghij" and "klmn op". An empty description gives no line at all, while ten blanks give
    // one line with an empty description.
    const Case cases[] = {
        {"cabe", q("abcdefghij"), 10, {q("abcdefghij")}},
        {"corta", q("abc"), 10, {q("abc")}},
        {"vacia", QString(), 10, {}},
        {"blancos", q("          "), 10, {QString()}},
        {"una_mas", q("abcdefghij k"), 10, {q("abcdefghij"), q("k")}},
        {"palabras", q("uno dos tres cuatro"), 10, {q("uno dos"), q("tres"), q("cuatro")}},
        {"palabra_larga", q("abcdefghijklmn op"), 10, {q("abcdefghij"), q("klmn op")}},
        // Every character a piece of its own, which a field of no width cannot show.
        {"ancho_cero", q("abc"), 0, {QString(), QString(), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        ClsGestorErrores g;
        const QString formato = formatoDeAncho(c.ancho);
        ASSERT_TRUE(g.booInicializar(formato));
        // A file for each case, because entries are added to the end of the error file and a
        // shared one would still hold the lines of the cases before.
        g.strFicheroErrores(ruta(q(c.nombre) + q(".txt")));
        EXPECT_TRUE(g.booGrabarError(entrada(7, "125", "GRV", c.descripcion, "REF0000007")));
        const auto lineas = leer(g.strFicheroErrores(), formato);
        // Fatal, since the loop below indexes `lineas` by the positions of `trozos`.
        ASSERT_EQ(lineas.size(), static_cast<size_t>(c.trozos.size()));
        if (c.trozos.isEmpty()) {
            EXPECT_TRUE(bytes(g.strFicheroErrores()).isEmpty());
        }
        for (int i = 0; i < c.trozos.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lineas[i].descripcion, c.trozos[i]);
            EXPECT_EQ(lineas[i].correlativo.toInt(), 7);
            EXPECT_EQ(lineas[i].referencia, q("REF0000007"));
            // Only the first line carries the entry's code and type: a
            // continuation never counts as grave.
            EXPECT_EQ(lineas[i].codigo, i == 0 ? q("125") : q("000"));
            EXPECT_EQ(lineas[i].tipo, i == 0 ? q("GRV") : q("-----"));
        }
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// With the shipped width no character of a long text is lost.
TEST_F(ErroresTest, AShippedWidthDescriptionKeepsEveryWord) {
    ScopedMessageRecorder cajas;
    ClsGestorErrores g;
    ASSERT_TRUE(g.booInicializar(formatoEnviado()));
    g.strFicheroErrores(ruta(q("largo.txt")));
    QString texto;
    // The forty words with their blanks make 9 × 9 + 31 × 10 = 391 characters, well beyond three
    // lines of 80.
    for (int i = 1; i <= 40; ++i) texto += q("palabra%1 ").arg(i);
    texto += q("unapalabramuchomaslargaqueelanchodelcampodedescripcionquenocabeenningunalinea fin");
    ASSERT_TRUE(g.booGrabarError(entrada(3, "125", "GRV", texto, "R")));
    const auto lineas = leer(g.strFicheroErrores(), formatoEnviado());
    ASSERT_GT(lineas.size(), 3u);
    QString junto;
    for (const Linea& l : lineas) {
        EXPECT_LE(l.descripcion.size(), 80);
        junto += l.descripcion;
    }
    // A blank at a cut is not written and `leer` trims the pieces, so the joined text can differ
    // from the original in its blanks. Without them both must match character by character, which
    // also proves the order of the lines.
    QString sinBlancos = texto;
    sinBlancos.remove(u' ');
    junto.remove(u' ');
    EXPECT_EQ(junto, sinBlancos);
}

TEST_F(ErroresTest, AGraveExecutionErrorCountsAsGrave) {
    ScopedMessageRecorder cajas;
    ClsGestorErrores g;
    ASSERT_TRUE(g.booInicializar(formatoEnviado()));
    g.strFicheroErrores(ruta(q("grave.txt")));
    // The code has to be set before the grave error is written: that call takes only a description
    // and a reference, and its line gets this code, the type "GRV" and the number 0.
    g.strCodigoErroresEjecucion(q("999"));
    EXPECT_TRUE(g.booGrabarErrorEjGrave(q("Fallo inesperado"), q("----------")));
    const auto lineas = leer(g.strFicheroErrores(), formatoEnviado());
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].tipo, q("GRV"));
    EXPECT_EQ(lineas[0].codigo, q("999"));
    EXPECT_EQ(lineas[0].correlativo.toInt(), 0);
    EXPECT_TRUE(cajas.requests().empty());
}

// An entry the file cannot take waits and goes in, in its place, with the
// next one; an entry with a value missing is reported and the others of a
// list still reach the file.
TEST_F(ErroresTest, NoEntryIsLost) {
    ScopedMessageRecorder cajas;
    ClsGestorErrores g;
    ASSERT_TRUE(g.booInicializar(formatoEnviado()));
    const QString fichero = ruta(q("errores.txt"));
    g.strFicheroErrores(fichero);
    // A folder with the error file's name makes every attempt to open the file fail until it is
    // removed.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(q("errores.txt")));  // the file cannot be opened
    EXPECT_FALSE(g.booGrabarError(entrada(1, "051", "GRV", q("Primer registro"), "REF0000001")));
    EXPECT_EQ(cajas.titles(), QStringList{q("Grabar Error")});
    EXPECT_EQ(g.intPendientes(), 1);
    // `rmdir` removes only an empty folder, so this also shows that the failed write left nothing
    // in it.
    ASSERT_TRUE(QDir(dir_.path()).rmdir(q("errores.txt")));
    cajas.clear();

    // One call writes two lines here: first the waiting "051", then the new "210". It answers true
    // only for the whole, and the count of waiting entries goes back to 0.
    EXPECT_TRUE(g.booGrabarError(entrada(0, "210", "MEN", q("Proceso finalizado con errores"), "")));
    EXPECT_EQ(g.intPendientes(), 0);
    auto lineas = leer(fichero, formatoEnviado());
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].codigo, q("051"));
    EXPECT_EQ(lineas[0].tipo, q("GRV"));
    EXPECT_EQ(lineas[1].codigo, q("210"));

    ColeccionErrores lista;
    lista.add(entrada(2, "098", "MEN", q("Bien"), "R2"));
    EntradaError rota = entrada(3, "099", "MEN", q("Sin referencia"), "R3");
    // Taking the key out makes the entry unusable, unlike an empty reference, which is a valid
    // value and was accepted above.
    rota.remove(q("REFERENCIA"));
    lista.add(rota);
    lista.add(entrada(4, "098", "MEN", q("Bien"), "R4"));
    // False tells that some entry failed, not that nothing was written: R2 and R4, before and
    // after the broken one, join the two earlier lines and make four.
    EXPECT_FALSE(g.booGrabarListaErrores(lista));
    EXPECT_EQ(cajas.titles(), QStringList{q("Escribir Fichero Errores")});
    lineas = leer(fichero, formatoEnviado());
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[2].referencia, q("R2"));
    EXPECT_EQ(lineas[3].referencia, q("R4"));
}

// The format file is read at initialisation, so a wrong path shows itself there, with a box, and
// not at the first error written.
TEST_F(ErroresTest, AFormatFileThatIsNotThereFailsTheStart) {
    ScopedMessageRecorder cajas;
    ClsGestorErrores g;
    EXPECT_FALSE(g.booInicializar(ruta(q("NO_HAY.TXT"))));
    EXPECT_FALSE(cajas.requests().empty());
}
