// Records read back: which format a record belongs to, one field's text,
// the record taken apart in the five shapes, and typed field values.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// The accessors tie the names to positions in registros_: R01, R02, R03 and P00IM stand at 0 to 3.
// The case table of OneFieldByNameAsTheRecordHoldsIt takes addresses by those same indexes, so a
// change of order in the base fixture must be followed in both places.
class LeerRegistro : public RegistrosPrueba {
protected:
    const QString& r01() const { return registros_[0]; }
    const QString& r02() const { return registros_[1]; }
    const QString& r03() const { return registros_[2]; }
    const QString& p00() const { return registros_[3]; }
};

// Goes one level deep only: an element that holds a collection instead of a text becomes a marker.
// A comparison therefore shows where the table rows stand, and their contents have to be checked
// separately through coleccion().
QStringList textosDe(const ColeccionDatos& c) {
    QStringList out;
    for (const auto& e : c) out << (e.value.texto() ? *e.value.texto() : QStringLiteral("<coleccion>"));
    return out;
}

}  // namespace

TEST_F(LeerRegistro, EachRecordIsIdentifiedByItsConstants) {
    // The recorder lives through the whole test, so the last check covers the calls that find no
    // format as well: failing to identify a record gives an empty name and no message box.
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(proc_.strFormato(r01()), QStringLiteral("R01"));
    EXPECT_EQ(proc_.strFormato(r02()), QStringLiteral("R02"));
    EXPECT_EQ(proc_.strFormato(r03()), QStringLiteral("R03"));
    EXPECT_EQ(proc_.strFormato(p00()), QStringLiteral("P00IM"));
    // Case and blanks around the constant do not matter; the length is not
    // compared.
    EXPECT_EQ(proc_.strFormato(QStringLiteral("r03")), QStringLiteral("R03"));
    // Whatever follows the constant is ignored, as with the surplus text on the next line, so a
    // match says nothing about the record being complete.
    EXPECT_EQ(proc_.strFormato(QStringLiteral("p00im...")), QStringLiteral("P00IM"));
    EXPECT_EQ(proc_.strFormato(r01() + QStringLiteral("sobra")), QStringLiteral("R01"));
    EXPECT_EQ(proc_.strFormato(QStringLiteral("R04")), QString());
    EXPECT_EQ(proc_.strFormato(QString()), QString());
    EXPECT_TRUE(boxes.requests().empty());
}

// Each case loads its own small set of formats. In a line the first column names the format, the
// fifth is the field's length, the sixth its constant, and the S after it makes the field
// type-defining. Fields follow one another in the record, so a field's start is the sum of the
// lengths before it.
TEST(Identificacion, TheFirstFormatThatAcceptsWins) {
    CarpetaPrueba carpeta;
    // Two cases traced. For "AC", format A wants "A" in column 1 and "B" in column 2; it finds "C"
    // there and is passed over, and C, which asks only for the first letter, takes the record. For
    // "abc", the type-defining field starts in column 4, after the end, and reads as empty: that
    // differs from "X1" but equals an empty constant.
    struct Caso {
        const char* formatos;
        const char* registro;
        const char* formato;
    } casos[] = {
        // Both accept: the one loaded first.
        {"A|-|T|TXT|2|X1|S\nB|-|T|TXT|3|X1|S\n", "X1 ", "A"},
        {"B|-|T|TXT|3|X1|S\nA|-|T|TXT|2|X1|S\n", "X1 ", "B"},
        // Without type-defining fields a format takes every record.
        {"L|1|T|TXT|2\nA|-|T|TXT|2|X1|S\n", "X1", "L"},
        {"L|1|T|TXT|2\n", "", "L"},
        // A constant of 4 characters holding "r01 " matches "R01".
        {"A|-|T|TXT|4|R01|S\n", "r01 ZZ", "A"},
        // All type-defining fields must hold their constant.
        {"A|-|T|TXT|1|A|S\nA|-|U|TXT|1|B|S\nC|-|T|TXT|1|A|S\n", "AC", "C"},
        // A record that ends before the type-defining field, or within it.
        {"A|1|P|TXT|3\nA|-|T|TXT|2|X1|S\n", "abc", ""},
        {"A|-|T|TXT|3|X1|S\n", "x", ""},
        // ... unless the constant is empty: nothing matches nothing.
        {"A|1|P|TXT|3\nA|-|T|TXT|2||S\n", "abc", "A"},
        // Blanks around the text, not inside it.
        {"A|-|T|TXT|5|X1|S\n", "  x1 ", "A"},
        {"A|-|T|TXT|5|X1|S\n", " x 1 ", ""},
        // Capitals one character at a time, within the code page: "ñ" and
        // "ÿ" have theirs; the long s and "ß" keep their own letter, so
        // neither is "S" nor "SS".
        {"A|-|T|TXT|2|ÑA|S\n", "ña", "A"},
        {"A|-|T|TXT|2|ÿX|S\n", "Ÿx", "A"},
        {"A|-|T|TXT|2|SA|S\n", "ſa", ""},
        {"A|-|T|TXT|2|SS|S\n", "ß ", ""},
    };
    for (const Caso& c : casos) {
        // A new processor for each case, because formats loaded earlier would stand first in the
        // search and could take the record.
        clsProcesadorFicheros p;
        ASSERT_TRUE(booCargar(p, carpeta, QString::fromUtf8(c.formatos)));
        // The texts go through UTF-8 since the table holds letters such as ñ, Ÿ and the long s;
        // reading them as Latin-1 would split each into several characters.
        EXPECT_EQ(p.strFormato(QString::fromUtf8(c.registro)), QString::fromUtf8(c.formato)) << c.formatos;
    }
}

TEST_F(LeerRegistro, OneFieldByNameAsTheRecordHoldsIt) {
    // An empty formato means that the record is identified first. A row is counted from 1 and is 0
    // for a field outside tables, so asking for a table field with row 0 is refused with a box. An
    // empty titulos asserts that no box is shown, which is how an empty result by refusal is told
    // from an empty value.
    struct Caso {
        const QString* registro;
        const char* campo;
        const char* tabla;
        int fila;
        const char* formato;
        QString texto;
        QStringList titulos;
    } casos[] = {
        {&registros_[0], "NOMBRE", "", 0, "", QStringLiteral("Muñoz Ibáñez, José Ángel "), {}},
        {&registros_[0], "nombre", "", 0, "", QStringLiteral("Muñoz Ibáñez, José Ángel "), {}},
        {&registros_[0], "RELLENO", "", 0, "", QStringLiteral("  "), {}},
        {&registros_[1], "NEMAS", "", 0, "", QStringLiteral("*@+0012#"), {}},
        {&registros_[1], "TIPO_A", "", 0, "", QStringLiteral("+0012.500"), {}},
        {&registros_[2], "VALOR", "CASILLAS", 2, "", QStringLiteral("-000000050"), {}},
        {&registros_[2], "CASILLA", "casillas", 3, "", QStringLiteral("000"), {}},
        {&registros_[2], "TOTAL", "", 0, "", QStringLiteral("+00000009950"), {}},
        // Named format: used without identifying.
        {&registros_[0], "NIF", "", 0, "R03", QStringLiteral("12345678Z"), {}},
        {&registros_[0], "NIF", "", 0, "R09", QString(), {"FTO_ExtraerCampo"}},
        {&registros_[0], "NADA", "", 0, "", QString(), {"Identificar Campo"}},
        {&registros_[0], "", "", 0, "", QString(), {"Extraer Campo"}},
        {&registros_[2], "VALOR", "CASILLAS", 0, "", QString(), {"Posición Inicial"}},
        {&registros_[2], "VALOR", "OTRA", 1, "", QString(), {"Identificar Campo"}},
    };
    for (const Caso& c : casos) {
        // Declared inside the loop so that the titles compared belong to this case alone.
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(proc_.strFTO_ExtraerCampo(*c.registro, QString::fromUtf8(c.campo), QString::fromUtf8(c.tabla), c.fila,
                                            QString::fromUtf8(c.formato)),
                  c.texto)
            << c.campo;
        EXPECT_EQ(boxes.titles(), c.titulos) << c.campo;
    }
    platform::ScopedMessageRecorder boxes;
    // This local hides the fixture's r01() for the rest of the test. The double dereference goes
    // through the pointer that find returns and then through the pointer held in the collection; a
    // name that is not loaded must not be used here.
    const ClsFormato& r01 = **proc_.colFormatos().find(QStringLiteral("R01"));
    EXPECT_TRUE(r01.booIdentificarCampo(QStringLiteral("NIF"), QString()));
    EXPECT_FALSE(r01.booIdentificarCampo(QStringLiteral("XX"), QString()));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("El Nombre del Campo XX no existe en el Formato R01")});
    // A table's own reading goes through every row and keeps the last.
    boxes.clear();
    const ClsFormato& formato03 = **proc_.colFormatos().find(QStringLiteral("R03"));
    const clsTabla& casillas = *(*formato03.colCampos().find(QStringLiteral("CASILLAS")))->tabla();
    // CASILLAS has three rows in this record, with the values +000010000, -000000050 and
    // +000000000; the result is the third, not the first or a joined text.
    EXPECT_EQ(casillas.strExtraerCampo(r03(), QStringLiteral("VALOR")), QStringLiteral("+000000000"));
    EXPECT_EQ(casillas.strExtraerCampo(r03(), QStringLiteral("NADA")), QString());
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Extraer Campo")});
    // No format accepts the record: empty, no box.
    boxes.clear();
    // Different from the unknown format name R09 above: a name the caller gives and that does not
    // exist is reported, a record that nobody recognises is not.
    EXPECT_EQ(proc_.strFTO_ExtraerCampo(QStringLiteral("Q01xx"), QStringLiteral("NIF"), QString(), 0), QString());
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(LeerRegistro, AShortRecordGivesNothingOutsideTablesAndWhatIsThereInThem) {
    platform::ScopedMessageRecorder boxes;
    // TIPO_REG and NIF fill the first 12 columns (3 + 9), so NIF is still whole in a record of 20
    // while NOMBRE is cut. Outside tables a cut field reads as empty rather than as the part that
    // is there.
    const QString corto = r01().left(20);  // ends inside NOMBRE
    EXPECT_EQ(proc_.strFTO_ExtraerCampo(corto, QStringLiteral("NOMBRE"), QString(), 0), QString());
    EXPECT_EQ(proc_.strFTO_ExtraerCampo(corto, QStringLiteral("NIF"), QString(), 0), QStringLiteral("12345678Z"));
    // Columns 1 to 12 come before the table and CASILLA of row 1 takes 13 to 15, which leaves
    // three characters, "+00", of the ten of VALOR. Inside a table that part is returned.
    const QString corto3 = r03().left(18);  // ends inside row 1's VALOR
    EXPECT_EQ(proc_.strFTO_ExtraerCampo(corto3, QStringLiteral("VALOR"), QStringLiteral("CASILLAS"), 1),
              QStringLiteral("+00"));
    // A row takes 13 characters (3 + 10), so row 2 would start in column 26. It lies wholly beyond
    // the end and reads as empty, without the box that row 0 gets.
    EXPECT_EQ(proc_.strFTO_ExtraerCampo(corto3, QStringLiteral("VALOR"), QStringLiteral("CASILLAS"), 2), QString());
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(LeerRegistro, ByPositionWithTablesAsRows) {
    platform::ScopedMessageRecorder boxes;
    ColeccionDatos d;
    // An element put in beforehand shows that the call empties the collection: the count below is
    // 6, not 7.
    d.add(Dato("left over"));
    ASSERT_TRUE(proc_.booFTO_COL(r03(), d));
    // Stops the test on a wrong count, since the positions read below would then mean other fields
    // or not exist.
    ASSERT_EQ(d.count(), 6);
    EXPECT_EQ(textosDe(d),
              (QStringList{"R03", "12345678Z", "<coleccion>", "<coleccion>", "<coleccion>", "+00000009950"}));
    // Positions start at 1: the type and NIF are 1 and 2 and the rows 3 to 5, so 4 is the second
    // row. A row is itself a collection of its fields' texts.
    EXPECT_EQ(textosDe(*d.at(4)->coleccion()), (QStringList{"002", "-000000050"}));
    ColeccionDatos p;
    ASSERT_TRUE(proc_.booDescomponerRegistroDatos(p00(), p));
    // This second way in gives the same shape, one text per field in record order. The sign and
    // the leading zeros stay, because nothing is converted to a number here.
    EXPECT_EQ(textosDe(p), (QStringList{"P00IM", "028", "-0000000150075"}));
    EXPECT_TRUE(boxes.requests().empty());

    // No format accepts it: empty and false, no box.
    EXPECT_FALSE(proc_.booFTO_COL(QStringLiteral("Q01"), d));
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(boxes.requests().empty());

    // A mandatory field beyond the end: its box, left out, false.
    EXPECT_FALSE(proc_.booFTO_COL(r01().left(12), d));
    EXPECT_EQ(cajas(boxes), QStringList{"Carga Maestro|El campo EJERCICIO es obligatorio. No tiene valor"});
    EXPECT_EQ(textosDe(d), (QStringList{"R01", "12345678Z", "", "", ""}));
}

TEST_F(LeerRegistro, ByNameAndValue) {
    platform::ScopedMessageRecorder boxes;
    ListaEntradas d;
    // Rows are flattened here: the row number is added to the field name, so CASILLA and VALOR of
    // row 2 become CASILLA2 and VALOR2. Each entry is a small map with the keys CAMPO and VALOR.
    ASSERT_TRUE(proc_.booFTO_CamposValoresCOL(r03(), d));
    QStringList pares;
    for (const auto& e : d)
        pares << e.value.value(QStringLiteral("CAMPO")) + u'=' + e.value.value(QStringLiteral("VALOR"));
    EXPECT_EQ(pares, (QStringList{"TIPO_REG=R03", "NIF=12345678Z", "CASILLA1=001", "VALOR1=+000010000", "CASILLA2=002",
                                  "VALOR2=-000000050", "CASILLA3=000", "VALOR3=+000000000", "TOTAL=+00000009950"}));
    // A second call adds to what is there; a named format is used as it is.
    ASSERT_TRUE(proc_.booFTO_CamposValoresCOL(p00(), d, QStringLiteral("P00IM")));
    // The 9 entries of R03 plus the 3 fields of P00IM. This shape appends, unlike the collection
    // by position, so a caller who wants one record alone must start with an empty list.
    EXPECT_EQ(d.count(), 12);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_FALSE(proc_.booFTO_CamposValoresCOL(p00(), d, QStringLiteral("NADA")));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("FTO_Campos ValoresCOL")});
}

TEST_F(LeerRegistro, ByObjectAndPropertyAndAsEntries) {
    platform::ScopedMessageRecorder boxes;
    ColeccionDatos d;
    // The text put in beforehand is no format name, yet the call succeeds: booFTO_MAO only writes
    // this argument. booFTO_MAC reads the same argument as a name when it is not empty, so the two
    // cannot be exchanged without care.
    QString formato = QStringLiteral("left over");
    ASSERT_TRUE(proc_.booFTO_MAO(r01(), d, formato));
    EXPECT_EQ(formato, QStringLiteral("R01"));
    // One element per object, not per field: NIF and NOMBRE share DECLARANTE, and EJERCICIO is in
    // DEC560.
    ASSERT_EQ(d.count(), 2);
    const ColeccionDatos& declarante = *d.find(QStringLiteral("DECLARANTE"))->coleccion();
    EXPECT_EQ(*declarante.find(QStringLiteral("NIF"))->texto(), QStringLiteral("12345678Z"));
    EXPECT_EQ(*declarante.find(QStringLiteral("NOMBRE"))->texto(), QStringLiteral("Muñoz Ibáñez, José Ángel "));
    EXPECT_EQ(*d.find(QStringLiteral("DEC560"))->coleccion()->find(QStringLiteral("EJERCICIO"))->texto(),
              QStringLiteral("2024"));

    // Tables: one row collection without key per row, in order, where the
    // table stands.
    ASSERT_TRUE(proc_.booFTO_MAO(r03(), d, formato));
    ASSERT_EQ(d.count(), 5);
    EXPECT_EQ(d.keyAt(1), QStringLiteral("DECLARANTE"));
    // Row r is at position r + 1 because DECLARANTE, from the NIF before the table, takes the
    // first place. The rows have no key, so position is the only way to reach them; inside a row
    // the path is again object, then property.
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(d.at(r + 1)->coleccion()) << r;
        const ColeccionDatos& casilla = *d.at(r + 1)->coleccion()->find(QStringLiteral("CASILLA"))->coleccion();
        // The third row of the record is an unused one and holds 000, hence the 0 in place of 3.
        EXPECT_EQ(*casilla.find(QStringLiteral("NUMERO"))->texto(), QStringLiteral("00%1").arg(r == 3 ? 0 : r));
    }
    EXPECT_EQ(d.keyAt(5), QStringLiteral("DEC560"));

    ListaEntradas e;
    // The same bindings as a flat list: each entry carries OBJETO, PROPIEDAD and VALOR, in the
    // order of the fields.
    ASSERT_TRUE(proc_.booFTO_MAP(r02(), e));
    ASSERT_EQ(e.count(), 12);  // TIPO_REG is bound to nothing
    EXPECT_EQ(e.at(4)->value(QStringLiteral("OBJETO")), QStringLiteral("DEC560"));
    EXPECT_EQ(e.at(4)->value(QStringLiteral("PROPIEDAD")), QStringLiteral("INEMAS"));
    // The doubled backslash is C++ escaping; the field holds seven characters, a single backslash
    // among them, and they come back unchanged.
    EXPECT_EQ(e.at(4)->value(QStringLiteral("VALOR")), QStringLiteral("*\\+007#"));
    ASSERT_TRUE(proc_.booFTO_MAP(r03(), e));
    // The count drops from 12 to 2, so the list is emptied at each call, which
    // booFTO_CamposValoresCOL does not do with its own.
    EXPECT_EQ(e.count(), 2);  // tables are left out
    EXPECT_TRUE(boxes.requests().empty());

    // Nothing accepts it.
    EXPECT_FALSE(proc_.booFTO_MAO(QStringLiteral("Q"), d, formato));
    EXPECT_TRUE(formato.isEmpty());
    EXPECT_TRUE(d.isEmpty());
    EXPECT_FALSE(proc_.booFTO_MAP(QStringLiteral("Q"), e));
    EXPECT_TRUE(e.isEmpty());
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(LeerRegistro, ByCounterBackIntoAValueMap) {
    platform::ScopedMessageRecorder boxes;
    ColeccionTextos d;
    QString formato;
    // An empty formato asks for identification and receives the name found. The keys of the result
    // are "K_" followed by the field's counter.
    ASSERT_TRUE(proc_.booFTO_MAC(r02(), d, formato));
    EXPECT_EQ(formato, QStringLiteral("R02"));
    EXPECT_EQ(d.count(), 12);
    EXPECT_EQ(d.value(QStringLiteral("K_18")), QStringLiteral("-00000123456"));
    EXPECT_EQ(d.value(QStringLiteral("K_13")), QStringLiteral("*\\+007#"));

    // A record of texts read by counter builds the same record again.
    ColeccionTextos r01mac;
    QString f01;
    ASSERT_TRUE(proc_.booFTO_MAC(r01(), r01mac, f01));
    // Four values are all that goes back in, fewer than R01 has fields, so strMAC_FTO has to
    // supply the remaining columns itself for the two records to be equal.
    EXPECT_EQ(r01mac.keys(), (QStringList{"K_1", "K_2", "K_3", "K_4"}));
    EXPECT_EQ(proc_.strMAC_FTO(f01, r01mac), r01());

    // The assignment inside the call yields formato itself, so it is emptied and still passed as
    // the argument to fill. Without it the R02 left by the first call would count as a named
    // format and R03 would be read with the wrong layout.
    ASSERT_TRUE(proc_.booFTO_MAC(r03(), d, formato = QString()));
    EXPECT_EQ(d.keys(), (QStringList{"K_30", "K_31"}));  // no table fields
    // A named format is used without identifying.
    formato = QStringLiteral("R03");
    // A record of type R01 is read with the layout of R03. It works for K_30 because both formats
    // hold the NIF in columns 4 to 12; the type in the first three columns is not checked.
    ASSERT_TRUE(proc_.booFTO_MAC(r01(), d, formato));
    EXPECT_EQ(d.value(QStringLiteral("K_30")), QStringLiteral("12345678Z"));
    EXPECT_TRUE(boxes.requests().empty());
    formato = QStringLiteral("NADA");
    EXPECT_FALSE(proc_.booFTO_MAC(r01(), d, formato));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("FTO_MAC")});
}

// The three one-letter fields are made to collide in two ways: X and Y share counter 1, and X and
// Z share property P of object O.
TEST(Desmontar, TwoFieldsUnderOneKeyStopTheFill) {
    CarpetaPrueba carpeta;
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta, QStringLiteral("A|1|X|TXT|1|A|S|||O|P\nA|1|Y|TXT|1\nA|2|Z|TXT|1|||||O|P\n")));
    platform::ScopedMessageRecorder boxes;
    ColeccionTextos mac;
    QString f;
    EXPECT_FALSE(p.booFTO_MAC(QStringLiteral("Abc"), mac, f));
    // X gives K_1, Y asks for K_1 again and the walk ends there, so Z never gets its K_2. What was
    // read before the collision stays in the collection, and only the false result tells that it
    // is partial.
    EXPECT_EQ(mac.keys(), QStringList{"K_1"});
    ColeccionDatos mao;
    // Here Y does no harm, as it is bound to no object; the failure comes from Z, the second one
    // to claim property P.
    EXPECT_FALSE(p.booFTO_MAO(QStringLiteral("Abc"), mao, f));
    EXPECT_EQ(boxes.titles(), (QStringList{"Carga Maestro", "Carga Maestro"}));
}

TEST_F(LeerRegistro, TypedValuesOfFields) {
    clsProcesadorFicheros p;
    // TIPO takes column 1, A columns 2 to 6 and B columns 7 to 15.
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("T|-|TIPO|TXT|1|T|S\nT|1|A|TXT|5\nT|2|B|TXT|9\n")));
    // Pads each text to its field's length. leftJustified does not cut by default, so a text for A
    // longer than 5 characters would push B out of its columns.
    auto registro = [](const char* a, const char* b) {
        return QStringLiteral("T") + QString::fromUtf8(a).leftJustified(5) + QString::fromUtf8(b).leftJustified(9);
    };
    // Amounts are compared in units of one ten-thousandth: "+0012" is 12, so 120000 units. The
    // yes/no reader accepts any text and is true for "S" and "x" only among these cases; "N" and
    // "12a" are false.
    struct Caso {
        const char* a;
        std::int32_t entero;
        bool verdad;
        std::int64_t unidades;  // curFTO_ExtraerCampo without cents
        bool caja;
    } casos[] = {
        {"-0005", -5, false, -50000, false},
        {"     ", 0, false, 0, false},
        {" x ", 0, true, 0, true},
        {"S", 0, true, 0, true},
        {"N", 0, false, 0, true},
        {"+0012", 12, false, 120000, false},
        {"12a", 0, false, 0, true},
    };
    for (const Caso& c : casos) {
        platform::ScopedMessageRecorder boxes;
        const QString r = registro(c.a, "");
        EXPECT_EQ(p.lngFTO_ExtraerCampo(r, QStringLiteral("A"), QString(), 0), c.entero) << c.a;
        EXPECT_EQ(p.booFTO_ExtraerCampo(r, QStringLiteral("A"), QString(), 0), c.verdad) << c.a;
        EXPECT_EQ(p.curFTO_ExtraerCampo(r, QStringLiteral("A"), QString(), 0, platform::Currency()).units(), c.unidades)
            << c.a;
        // Two readers that could not read the text showed their box.
        EXPECT_EQ(boxes.requests().size(), c.caja ? 2u : 0u) << c.a;
        for (const QString& t : boxes.titles()) EXPECT_EQ(t, QStringLiteral("FTO_ExtraerCampo"));
    }
    platform::ScopedMessageRecorder boxes;
    const platform::Currency conCentimos = platform::Currency::fromInteger(1);
    // A last argument other than zero makes the final two digits cents: 1234 becomes 12.34, which
    // is 123400 units. With a zero amount, as in the loop above, the same digits would be 1234
    // whole.
    EXPECT_EQ(p.curFTO_ExtraerCampo(registro("", "+00001234"), QStringLiteral("B"), QString(), 0, conCentimos).units(),
              123400);
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro("", "+0012.500"), QStringLiteral("B"), QString(), 0).units(),
              125000);
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro("", "0003.250"), QStringLiteral("B"), QString(), 0).units(), 32500);
    // Only three decimals count and the rest is cut, not rounded: -1.23456 is read as -1.234, or
    // -12340 units.
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro("", "-1.23456"), QStringLiteral("B"), QString(), 0).units(),
              -12340);
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro("", "12"), QStringLiteral("B"), QString(), 0).units(), 120000);
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro("", ""), QStringLiteral("B"), QString(), 0).units(), 0);
    EXPECT_TRUE(boxes.requests().empty());
    // The decimal reader knows the point only. A comma makes the text unreadable, which gives 0
    // and a box, whereas the blank field above gives 0 in silence.
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro("", "1,5"), QStringLiteral("B"), QString(), 0).units(), 0);
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("FTO_ExtraerCampo")});

    // A record that no format identifies reads as nothing, without a box.
    boxes.clear();
    // A result of 0 or false therefore does not tell a field holding zero from a record of no
    // known type; a caller who must know has to ask strFormato.
    EXPECT_EQ(p.lngFTO_ExtraerCampo(QStringLiteral("Z12"), QStringLiteral("A"), QString(), 0), 0);
    EXPECT_FALSE(p.booFTO_ExtraerCampo(QStringLiteral("Z12"), QStringLiteral("A"), QString(), 0));
    EXPECT_TRUE(p.curFTO_ExtraerCampoDecimal(QStringLiteral("Z12"), QStringLiteral("A"), QString(), 0).isZero());
    EXPECT_TRUE(boxes.requests().empty());
}

TEST(ValoresTipados, ValuesToFieldTexts) {
    clsProcesadorFicheros p;
    // The result of parse is dereferenced unchecked, so the texts used below must be readable
    // amounts.
    const auto cur = [](const char* t) { return *platform::Currency::parse(QString::fromLatin1(t)); };
    EXPECT_EQ(p.strCUR_FIC(cur("1234.5"), 2, QStringLiteral(","), false), QStringLiteral("1234,50"));
    EXPECT_EQ(p.strCUR_FIC(cur("-3.456"), 2, QStringLiteral("."), true), QStringLiteral("-3.46"));
    // The sign survives although the amount rounds to zero. A reader of the written field gets
    // "-0,00", not "0,00".
    EXPECT_EQ(p.strCUR_FIC(cur("-0.001"), 2, QStringLiteral(","), false), QStringLiteral("-0,00"));
    // The separator is written even with no decimals after it.
    EXPECT_EQ(p.strCUR_FIC(cur("7"), 0, QStringLiteral(","), false), QStringLiteral("7,"));
    // Half a cent goes up to 0,01, and of a longer separator only the first character is used.
    EXPECT_EQ(p.strCUR_FIC(cur("0.005"), 2, QStringLiteral(",;"), false), QStringLiteral("0,01"));
    // Decimals beyond the four that the amount can hold are filled with zeros.
    EXPECT_EQ(p.strCUR_FIC(cur("1.5"), 6, QStringLiteral(","), false), QStringLiteral("1,500000"));
    // An empty separator falls back to the point.
    EXPECT_EQ(p.strCUR_FIC(cur("1.5"), 1, QString(), false), QStringLiteral("1.5"));
    EXPECT_EQ(p.strCUR_FIC(cur("12"), 2, QStringLiteral(","), true), QStringLiteral("12,00"));
    platform::ScopedMessageRecorder boxes;
    // A negative number of decimals is refused: empty text and a box, no exception.
    EXPECT_EQ(p.strCUR_FIC(cur("1"), -1, QStringLiteral(","), false), QString());
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("strCUR_FIC")});

    EXPECT_EQ(p.strLNG_FIC(0), QStringLiteral("0"));
    EXPECT_EQ(p.strLNG_FIC(-42), QStringLiteral("-42"));
    EXPECT_EQ(p.strBOO_FIC_SN(true), QStringLiteral("S"));
    EXPECT_EQ(p.strBOO_FIC_SN(false), QStringLiteral("N"));
    EXPECT_EQ(p.strBOO_FIC_X(true), QStringLiteral("X"));
    // False is written as one blank, not as an empty text, so it still takes a column.
    EXPECT_EQ(p.strBOO_FIC_X(false), QStringLiteral(" "));
}
