// The print module's text-file storage and its line splitter, on real files.
#include "filemgr/clsProcesadorFicheros.h"
#include "printmodmgr/clsInterfazAlmac.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using filemgr::clsProcesadorFicheros;
using platform::ScopedMessageRecorder;
using printmodmgr::clsInterfazAlmac;

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// Flattens a collection into a list, in order, so that a whole row is compared, and printed on
// failure, at once.
QStringList items(const platform::Collection<QString>& c) {
    QStringList out;
    for (const auto& e : c) out << e.value;
    return out;
}

// `posicion` counts from 1. The row is dereferenced without a check, so a test has to assert the
// number of rows first.
QStringList filaComoLista(const ColeccionFilas& filas, int posicion) { return items(*filas.at(posicion)); }

// Writes the bytes as they are, with no text mode that could change the line ends. The file is
// closed when the function ends, before the storage opens it. A failed ASSERT leaves only this
// helper, and the test goes on.
void escribirBytes(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The number of fields decides which file is read: one field reads the objects file, 22 read the
// properties file. The names C1, C2 and so on only make the items distinct.
platform::Collection<QString> campos(int n) {
    platform::Collection<QString> c;
    for (int i = 1; i <= n; ++i) c.add(QStringLiteral("C%1").arg(i));
    return c;
}

}  // namespace

// The storage cuts its lines with the record-format splitter.
TEST(DescomponerLinea, CutsTrimsAndPads) {
    struct Case {
        const char* linea;
        int esperados;
        QStringList items;
    };
    // The number asked is a minimum: "a|b|" is padded to four items, while "a|b|c|d|e" keeps its
    // five when one is asked. A separator at the end opens no further item, but a blank after it
    // does: "a|b| " gives three, the last trimmed to empty. Tabs, CR and LF are taken out and not
    // replaced, so "x\ty" becomes "xy".
    const Case cases[] = {
        {"a|b|", 2, {q("a"), q("b")}},
        {"a|b|", 4, {q("a"), q("b"), q(""), q("")}},
        {"a||b", 0, {q("a"), q(""), q("b")}},
        {"|a", 0, {q(""), q("a")}},
        {" a | b ", 0, {q("a"), q("b")}},
        {"x\ty", 0, {q("xy")}},
        {"x\r\ny|z\r", 0, {q("xy"), q("z")}},
        {"\t|\t", 0, {q("")}},
        {"", 0, {}},
        {"a|b|c|d|e", 1, {q("a"), q("b"), q("c"), q("d"), q("e")}},
        {"a|b| ", 0, {q("a"), q("b"), q("")}},
        {"Descripción ñ|Ç", 0, {q("Descripción ñ"), q("Ç")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linea);
        platform::Collection<QString> resultado;
        // The splitter must empty the collection it is given: with this item left in, no case
        // would match. The storage, by contrast, adds to its result.
        resultado.add(q("left over"));
        EXPECT_TRUE(
            clsProcesadorFicheros::booFSP_COL(q(c.linea), resultado, q("|"), static_cast<std::int16_t>(c.esperados)));
        EXPECT_EQ(items(resultado), c.items);
    }
    platform::Collection<QString> vacia;
    clsProcesadorFicheros::booFSP_COL(QString(), vacia, q("|"), 22);
    EXPECT_EQ(vacia.count(), 22);
    for (const auto& e : vacia) EXPECT_TRUE(e.value.isEmpty());
}

class InterfazAlmacTest : public ::testing::Test {
protected:
    // Only the paths are set. No file is made, so each test creates just the files it needs, and
    // the failure cases rely on finding none.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        objetos_ = dir_.filePath(q("OBJ_OBJ.TXT"));
        propiedades_ = dir_.filePath(q("OBJ_PRO.TXT"));
        almacen_.strFicheroObjetos(objetos_);
        almacen_.strFicheroPropiedades(propiedades_);
    }

    QTemporaryDir dir_;
    QString objetos_, propiedades_;
    clsInterfazAlmac almacen_;
    const platform::Collection<QString> nada_;
    const platform::Collection<OpcionFiltro> sinOpciones_;
};

TEST_F(InterfazAlmacTest, OneFieldReadsTheObjectsFileInFileOrder) {
    // The names are out of alphabetical order, to show that nothing sorts them. "ALFA|sobra" shows
    // that surplus pieces are kept although one field was asked.
    escribirBytes(objetos_, "ZETA\r\nALFA|sobra\r\nDEC560\r\n");
    // Were the properties file read by mistake, this line would turn up among the rows.
    escribirBytes(propiedades_, "no se lee\r\n");
    auto c = campos(1);
    ColeccionFilas filas;
    ScopedMessageRecorder boxes;
    ASSERT_TRUE(almacen_.booRecuperarDatos(c, nada_, sinOpciones_, c, filas));
    ASSERT_EQ(filas.count(), 3);
    EXPECT_EQ(filaComoLista(filas, 1), QStringList{q("ZETA")});
    EXPECT_EQ(filaComoLista(filas, 2), (QStringList{q("ALFA"), q("sobra")}));
    EXPECT_EQ(filaComoLista(filas, 3), QStringList{q("DEC560")});
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(InterfazAlmacTest, PropertiesLinesArePaddedToTheFieldsAsked) {
    // Fewer pieces than fields, tabs inside the line, CR LF and a bare LF
    // as line ends, and accented text in Windows-1252.
    QByteArray bytes = "DEC560|1|IMPORTE|Importe\t total\r\n";
    // Encoded apart because the accented letter must be one byte on disk, as in the shipped files;
    // a plain literal would carry the bytes of the source's encoding.
    bytes += platform::encode(q("DEC560|2|NOMBRE|Descripción|Izena|STR\n"));
    bytes += "OTROS|1|X|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u\r\n";
    escribirBytes(propiedades_, bytes);
    auto c = campos(22);
    ColeccionFilas filas;
    ASSERT_TRUE(almacen_.booRecuperarDatos(c, nada_, sinOpciones_, nada_, filas));
    ASSERT_EQ(filas.count(), 3);
    // Four pieces are written and 18 empty ones are added to reach the 22 fields. The tab
    // vanishes, and the blank in "Importe total" is the one that followed it.
    QStringList primera = {q("DEC560"), q("1"), q("IMPORTE"), q("Importe total")};
    while (primera.size() < 22) primera << QString();
    EXPECT_EQ(filaComoLista(filas, 1), primera);
    EXPECT_EQ(filas.at(2)->count(), 22);
    EXPECT_EQ(filas.at(2)->valueAt(4), q("Descripción"));
    EXPECT_EQ(filas.at(3)->count(), 24);  // more pieces than fields are all kept
}

TEST_F(InterfazAlmacTest, EveryLineIsARowBlankOnesToo) {
    // Blank lines, a line of blanks and one of a tab each give a row of one
    // empty item; the final line end gives no line of its own.
    escribirBytes(objetos_, "\r\nDECLARANTE\r\n   \r\n\t\r\nDEC560\r\n\r\n");
    auto c = campos(1);
    ColeccionFilas filas;
    ScopedMessageRecorder boxes;
    ASSERT_TRUE(almacen_.booRecuperarDatos(c, nada_, sinOpciones_, c, filas));
    ASSERT_EQ(filas.count(), 6);
    // A list holding one empty text, which is not the same as an empty list: a blank line still
    // gives its one field.
    const QStringList vacia{QString()};
    EXPECT_EQ(filaComoLista(filas, 1), vacia);
    EXPECT_EQ(filaComoLista(filas, 2), QStringList{q("DECLARANTE")});
    EXPECT_EQ(filaComoLista(filas, 3), vacia);
    EXPECT_EQ(filaComoLista(filas, 4), vacia);
    EXPECT_EQ(filaComoLista(filas, 5), QStringList{q("DEC560")});
    EXPECT_EQ(filaComoLista(filas, 6), vacia);
    // In the properties file a blank line is a row of 22 empty items.
    escribirBytes(propiedades_, "\r\n||\r\n");
    auto c22 = campos(22);
    ColeccionFilas propiedades;
    ASSERT_TRUE(almacen_.booRecuperarDatos(c22, nada_, sinOpciones_, nada_, propiedades));
    ASSERT_EQ(propiedades.count(), 2);
    EXPECT_EQ(propiedades.at(1)->count(), 22);
    EXPECT_EQ(propiedades.at(2)->count(), 22);
    for (const auto& e : *propiedades.at(1)) EXPECT_TRUE(e.value.isEmpty());
    EXPECT_TRUE(boxes.requests().empty());
}

// The row already there stays first and the new one follows it. A caller that wants only fresh
// rows has to pass an empty collection.
TEST_F(InterfazAlmacTest, RowsAreAppendedToWhatTheResultHolds) {
    escribirBytes(objetos_, "UNO\r\n");
    auto c = campos(1);
    ColeccionFilas filas;
    FilaDatos previa;
    previa.add(q("PREVIA"));
    filas.add(previa);
    ASSERT_TRUE(almacen_.booRecuperarDatos(c, nada_, sinOpciones_, c, filas));
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas.at(1)->valueAt(1), q("PREVIA"));
    EXPECT_EQ(filas.at(2)->valueAt(1), q("UNO"));
}

TEST_F(InterfazAlmacTest, FilesAreFoundWithoutRegardToCase) {
    // The storage was given the name in capitals. On a file system that tells case apart it must
    // therefore search the folder for the name.
    escribirBytes(dir_.filePath(q("obj_obj.txt")), "MINUSCULAS\r\n");
    auto c = campos(1);
    ColeccionFilas filas;
    ASSERT_TRUE(almacen_.booRecuperarDatos(c, nada_, sinOpciones_, c, filas));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas.at(1)->valueAt(1), q("MINUSCULAS"));
}

TEST_F(InterfazAlmacTest, FailuresAreShownUnderRecuperarDatos) {
    struct Case {
        const char* nombre;
        int campos;
    };
    // `SetUp` makes neither file, so asking for 1 or for 22 fields is enough to reach the missing
    // one. With no field at all there is no file to choose.
    const Case cases[] = {{"no field asked", 0}, {"objects file missing", 1}, {"properties file missing", 22}};
    for (const Case& caso : cases) {
        SCOPED_TRACE(caso.nombre);
        auto c = campos(caso.campos);
        ColeccionFilas filas;
        ScopedMessageRecorder boxes;
        EXPECT_FALSE(almacen_.booRecuperarDatos(c, nada_, sinOpciones_, nada_, filas));
        EXPECT_EQ(boxes.titles(), QStringList{q("Recuperar Datos")});
        // A failed read adds no row, not even an empty one.
        EXPECT_EQ(filas.count(), 0);
    }
}
