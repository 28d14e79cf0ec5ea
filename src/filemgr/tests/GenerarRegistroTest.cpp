// Building records in the four modes, rewriting a field in place, and
// writing lines to a Windows-1252 file.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// The rows of a table: each row a collection of texts by field name.
Dato filas(std::initializer_list<std::initializer_list<std::pair<const char*, const char*>>> p_Filas) {
    // Each inner list becomes a collection keyed by field name, and each row joins the outer
    // collection without a key, so rows are told apart by their order alone. The result is one
    // Dato, which the tests add to the values under the table's name.
    ColeccionDatos out;
    for (const auto& fila : p_Filas) {
        ColeccionDatos f;
        for (const auto& [k, v] : fila) f.add(Dato(QString::fromUtf8(v)), QString::fromUtf8(k));
        out.add(Dato(std::move(f)));
    }
    return Dato(std::move(out));
}

// Fixture with a processor that already holds the formats of FORMATOS_PRUEBA.TXT. Tests that need
// a small format of their own load it into a local processor and take only the folder from here.
class GenerarRegistro : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs on a processor
    // without formats.
    void SetUp() override { ASSERT_TRUE(booCargar(proc_, carpeta_, strFormatosPrueba())); }

    // The records of the golden file, built from the values of one return.
    QStringList registrosDeLaDeclaracion() {
        // One merged value map, counters unique across the objects.
        const ColeccionTextos valores = mapa({{"K_1", "12345678Z"},
                                              {"K_2", "Muñoz Ibáñez, José Ángel"},
                                              {"K_3", "2024"},
                                              {"K_4", "1T"},
                                              {"K_10", "-42"},
                                              {"K_11", "12.5"},
                                              {"K_12", "3.25"},
                                              {"K_13", "7"},
                                              {"K_14", "12"},
                                              {"K_15", "5"},
                                              {"K_16", "-5"},
                                              {"K_17", "8"},
                                              {"K_18", "-1234.56"},
                                              {"K_19", "99.9"},
                                              {"K_20", "1.5"},
                                              {"K_21", "0.125"},
                                              {"K_30", "12345678Z"},
                                              {"K_31", "99.5"}});
        // The same values again as nested data, because the rows of a table are collections and
        // cannot stand in a map of plain texts. R03 takes its two single fields from K_30 and K_31
        // and its rows from the key CASILLAS.
        ColeccionDatos conTabla = colDatosDeTextos(valores);
        conTabla.add(filas({{{"CASILLA", "1"}, {"VALOR", "100"}}, {{"CASILLA", "2"}, {"VALOR", "-0.5"}}}),
                     QStringLiteral("CASILLAS"));
        // The records stand in the order of the golden file, since the caller compares the two
        // lists line by line. Asking for "r02" in lower case must still find R02. P00IM is filled
        // by position, so the text of its first field, "P00IM", has to be passed as the first
        // item.
        return {proc_.strGenerarRegistro(QStringLiteral("R01"), valores),
                proc_.strMAC_FTO(QStringLiteral("r02"), valores), proc_.strMAC_FTO(QStringLiteral("R03"), conTabla),
                proc_.strCOL_FTO(QStringLiteral("P00IM"), coleccion({"P00IM", "28", "-1500.75"}))};
    }

    CarpetaPrueba carpeta_;
    clsProcesadorFicheros proc_;
};

}  // namespace

// The golden file is kept as UTF-8 with LF line ends; what the processor
// writes must be its lines in Windows-1252, each ended by CR LF.
TEST_F(GenerarRegistro, RecordsOfAReturnGoToTheFileByteForByte) {
    // The recorder is in place before the records are built, so that a box raised by one of them
    // fails the test even when its text comes out right.
    platform::ScopedMessageRecorder boxes;
    const QStringList registros = registrosDeLaDeclaracion();
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    const QStringList esperados = platform::splitLines(strTextoDatos(QStringLiteral("REGISTROS_ESPERADOS.TXT")));
    ASSERT_EQ(esperados.size(), 4);
    EXPECT_EQ(registros, esperados);
    // Widths are counted on the encoded text, where an accented letter is one byte. R03 shows how
    // one adds up: 3 for its name, 9 for the NIF, three table rows of 13 each and 12 for the total
    // give 63.
    const int longitudes[] = {45, 102, 63, 22};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(platform::encode(registros[i]).size(), longitudes[i]) << i;

    const QString fichero = carpeta_.ruta(QStringLiteral("KVODAT.TXT"));
    ASSERT_TRUE(proc_.booGenerarFichero(fichero, coleccion(registros)));
    const QByteArray escrito = carpeta_.bytes(QStringLiteral("KVODAT.TXT"));
    // The four records and their line ends come to 45 + 102 + 63 + 22 + 8 = 240 bytes. The literal
    // in the next check is broken after \xF1 because the "e" that follows is a hexadecimal digit
    // and would be read as part of the escape.
    EXPECT_EQ(escrito, bytesAnsi(esperados));
    // "ñ", "á", "é" and "Á" are one byte each.
    EXPECT_TRUE(
        escrito.startsWith(QByteArray("R0112345678Z  Mu\xF1oz Ib\xE1\xF1"
                                      "ez, Jos\xE9 \xC1ngel 20241T\r\n")));
    EXPECT_TRUE(boxes.requests().empty());
}

// The small format is 13 characters wide: 3 for the constant, 4 for N and 6 for C, which holds
// cents with a sign. So "12" gives 0012 and "-1.5" gives -00150, and the whole record is
// R010012-00150.
TEST_F(GenerarRegistro, TheFourModesOnASmallFormat) {
    clsProcesadorFicheros p;
    // T has "-" for its counter and R01 as its constant, so by counter or by object it needs no
    // value. C alone is tied to an object and a property, OBJ and PROP, which the cases by object
    // look up.
    ASSERT_TRUE(
        booCargar(p, carpeta_, QStringLiteral("R|-|T|TXT|3|R01|S\nR|7|N|NUM|4\nR|8|C|CENT+-|6|||||OBJ|PROP\n")));
    // The build is kept as a function so that it runs inside the loop, under the recorder of its
    // own case. Called while the table is being filled, it would raise its boxes before that
    // recorder exists.
    struct Caso {
        const char* nombre;
        std::function<QString()> construir;
        const char* registro;
        QStringList cajas;
    } casos[] = {
        {"by counter",
         [&] {
             // The name is given as "r " and still finds R: lower case and blanks around it do not
             // matter.
             return p.strMAC_FTO(QStringLiteral("r "), mapa({{"K_7", "12"}, {"K_8", "-1.5"}}));
         },
         "R010012-00150",
         {}},
        {"counter missing",
         [&] {
             // A counter that is not found raises a box but does not stop the record. C takes its
             // zero, +00000, and the width stays 13.
             return p.strMAC_FTO(QStringLiteral("R"), mapa({{"K_7", "12"}}));
         },
         "R010012+00000",
         {"Valor Fichero|No se encuentra el contador '8' en el objeto 'OBJ'."}},
        {"by position",
         [&] {
             // By position every member takes an item, constants included: the empty first item
             // leaves three blanks where R01 would stand. In the next case the list ends after
             // R01, and N and C take their zeros without a box, unlike a counter that is missing.
             return p.strCOL_FTO(QStringLiteral("R"), coleccion({"", "12", "-1.5"}));
         },
         "   0012-00150",
         {}},
        {"by position, fewer items",
         [&] { return p.strCOL_FTO(QStringLiteral("R"), coleccion({"R01"})); },
         "R010000+00000",
         {}},
        {"without values", [&] { return p.strMAVAC_FTO(QStringLiteral("R")); }, "R010000+00000", {}},
        {"without values, twin",
         [&] { return p.strGenerarRegistroValDefecto(QStringLiteral("R")); },
         "R010000+00000",
         {}},
        {"by object",
         [&] {
             // The outer key is the object and the inner key the property. N is tied to neither,
             // so it stays 0000 without a box, while C turns "2.5" into +00250.
             ListaEntradas objetos;
             objetos.add(mapa({{"PROP", "2.5"}}), QStringLiteral("OBJ"));
             return p.strMAO_FTO(QStringLiteral("R"), objetos);
         },
         "R010000+00250",
         {}},
        {"by object, property missing",
         [&] {
             // The object is there but not its property. The collection's own box comes first,
             // then the one that names property and object, and C falls back to its zero.
             ListaEntradas objetos;
             objetos.add(mapa({{"OTRA", "2.5"}}), QStringLiteral("OBJ"));
             return p.strMAO_FTO(QStringLiteral("R"), objetos);
         },
         "R010000+00000",
         {"Valor Fichero|No existe ningún elemento con esa clave en la colección.",
          "Valor Fichero|No se encuentra la propiedad 'PROP' en el objeto 'OBJ'."}},
        {"no values",
         [&] { return p.strCOL_FTO(QStringLiteral("R"), ColeccionTextos()); },
         "",
         {"Generar Registro|Intenta generar un registro del tipo 'R' sin datos."}},
        {"format not loaded",
         [&] { return p.strCOL_FTO(QStringLiteral(" x"), coleccion({"1"})); },
         "",
         {"strCOL_FTO|No existe ningún elemento con esa clave en la colección.",
          "Generar registro|No se encuentra el formato 'X'."}},
        {"format not loaded, by counter",
         [&] {
             // The second box gives the name in upper case, as it was looked up. The first box is
             // titled after the way in, MAC_FTO here and strCOL_FTO in the case before, and both
             // titles are part of what is compared.
             return p.strMAC_FTO(QStringLiteral("x"), mapa({{"K_7", "1"}}));
         },
         "",
         {"MAC_FTO|No existe ningún elemento con esa clave en la colección.",
          "Generar registro|No se encuentra el formato 'X'."}},
        {"refused value keeps the width",
         [&] {
             // Five digits do not fit the four of N. The value is refused whole and not cut to
             // 1234, so the field takes 0000 and C after it keeps its place.
             return p.strMAC_FTO(QStringLiteral("R"), mapa({{"K_7", "12345"}, {"K_8", "1"}}));
         },
         "R010000+00100",
         {"Formatear Valor Fichero|Intenta asignar un valor no numérico '12345' en un campo numérico 'N'"}},
        {"a nested collection where a text belongs",
         [&] {
             // An item of the wrong kind gives up the whole record, unlike a missing or refused
             // value. Even the constant is dropped, which is why the last box counts 0 characters
             // against 13.
             ColeccionDatos d;
             d.add(Dato(ColeccionDatos()), QStringLiteral("K_7"));
             d.add(Dato("1"), QStringLiteral("K_8"));
             return p.strMAC_FTO(QStringLiteral("R"), d);
         },
         "",
         {"Construir Registro|No coinciden los tipos",
          "Generar Registro|No se ha podido generar el registro del tipo 'R': tiene 0 caracteres y su formato 13."}},
    };
    // A new recorder for each case keeps the boxes of one case out of the next. The lists are
    // compared whole, so an extra box or a different order fails too.
    for (const Caso& c : casos) {
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(c.construir(), QString::fromUtf8(c.registro)) << c.nombre;
        EXPECT_EQ(cajas(boxes), c.cajas) << c.nombre;
    }
}

TEST_F(GenerarRegistro, MandatoryFieldsWithoutValueAreNamedAndStillBuilt) {
    clsProcesadorFicheros p;
    // The ninth item, S, makes NIF and N mandatory. The record is 1 + 3 + 2 = 6 characters, so an
    // empty NIF still shows as three blanks between "M" and the number.
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("M|-|T|TXT|1|M|S\nM|1|NIF|TXT|3|||NIF|S\nM|2|N|NUM|2|||N|S\n")));
    platform::ScopedMessageRecorder boxes;
    // Found empty: only the mandatory box.
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("M"), mapa({{"K_1", ""}, {"K_2", "1"}})), QStringLiteral("M   01"));
    EXPECT_EQ(cajas(boxes), QStringList{"Carga Maestro|El campo NIF es obligatorio. No tiene valor"});
    // Missing with an empty starting value: the mandatory box, then the
    // not-found box. A number's starting value "0" is not empty.
    boxes.clear();
    // K_9 belongs to no field, so both counters are missing while the map itself is not empty. An
    // empty collection would be refused before a field is looked at.
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("M"), mapa({{"K_9", "x"}})), QStringLiteral("M   00"));
    // Neither field names an object in its definition, which is why the not-found boxes end in
    // empty quotes.
    EXPECT_EQ(cajas(boxes), (QStringList{"Carga Maestro|El campo NIF es obligatorio. No tiene valor",
                                         "Valor Fichero|No se encuentra el contador '1' en el objeto ''.",
                                         "Valor Fichero|No se encuentra el contador '2' en el objeto ''."}));
    // A blank is a value.
    boxes.clear();
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("M"), mapa({{"K_1", " "}, {"K_2", "3"}})), QStringLiteral("M   03"));
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(GenerarRegistro, TableRowsComeUnderTheTableName) {
    platform::ScopedMessageRecorder boxes;
    ColeccionDatos valores = colDatosDeTextos(mapa({{"K_30", "B12345678"}, {"K_31", "1"}}));
    // Two rows of three: the third takes the zeros of its fields.
    valores.add(filas({{{"CASILLA", "7"}, {"VALOR", "1"}}, {{"CASILLA", "8"}}}), QStringLiteral("casillas"));
    // The key "casillas" finds the table in spite of its lower case. Each row is a CASILLA of 3
    // and a VALOR of 10 in cents, so the first reads 007+000000100. The row that was not given at
    // all is filled with zeros and no box.
    EXPECT_EQ(proc_.strMAC_FTO(QStringLiteral("R03"), valores),
              QStringLiteral("R03B12345678007+000000100008+000000000000+000000000+00000000100"));
    // The second row lacks VALOR: its box and the zero.
    EXPECT_EQ(cajas(boxes), (QStringList{"Valor Fichero|No existe ningún elemento con esa clave en la colección.",
                                         "Valor Fichero|No se encuentra el Campo 'VALOR' en el objeto 'CASILLA'."}));

    // The same rows by object, and by position at the table's place.
    boxes.clear();
    // By object, the single fields sit one level down, under DECLARANTE and DEC560, while the rows
    // stay at the top level under the table's name. One row is given, and the other two come out
    // as zeros in silence.
    ColeccionDatos porObjeto;
    porObjeto.add(Dato(colDatosDeTextos(mapa({{"NIF", "B12345678"}}))), QStringLiteral("DECLARANTE"));
    porObjeto.add(Dato(colDatosDeTextos(mapa({{"TOTAL", "1"}}))), QStringLiteral("DEC560"));
    porObjeto.add(filas({{{"CASILLA", "7"}, {"VALOR", "1"}}}), QStringLiteral("CASILLAS"));
    EXPECT_EQ(proc_.strMAO_FTO(QStringLiteral("R03"), porObjeto),
              QStringLiteral("R03B12345678007+000000100000+000000000000+000000000+00000000100"));
    // The rows together count as one item, at the table's place in the format. That makes the
    // total the fourth item, however many rows the table has.
    ColeccionDatos porPosicion;
    porPosicion.add(Dato("R03"));
    porPosicion.add(Dato("B12345678"));
    porPosicion.add(filas({{{"CASILLA", "7"}, {"VALOR", "1"}}}), QStringLiteral("CASILLAS"));
    porPosicion.add(Dato("1"));
    EXPECT_EQ(proc_.strCOL_FTO(QStringLiteral("R03"), porPosicion),
              QStringLiteral("R03B12345678007+000000100000+000000000000+000000000+00000000100"));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// A record that cannot be built is named in a box: the callers write what
// they are given, and an empty answer must not go by as an empty line.
TEST_F(GenerarRegistro, ARecordThatCannotBeBuiltIsReported) {
    // There is no expected record in this table, because each of its cases must answer with the
    // empty text. What tells them apart is the boxes.
    struct Caso {
        const char* nombre;
        std::function<QString()> construir;
        QStringList cajas;
    } casos[] = {
        {"rows of the table missing",
         [&] {
             // Without its rows the record is 3 + 9 + 12 = 24 characters. The missing 39 are the
             // three rows of 13, and the difference from 63 is what has it refused.
             return proc_.strMAC_FTO(QStringLiteral("R03"), mapa({{"K_30", "B12345678"}, {"K_31", "1"}}));
         },
         {"Fichero Datos|No existe ningún elemento con esa clave en la colección.",
          "Valor Fichero|No se encuentra la Tabla 'CASILLAS' en el objeto 'CASILLAS'.",
          "Generar Registro|No se ha podido generar el registro del tipo 'R03': tiene 24 caracteres y su formato 63."}},
        {"a format with a table has no record without values",
         [&] { return proc_.strMAVAC_FTO(QStringLiteral("R03")); },
         {"Fichero Datos|No existe ningún elemento con esa clave en la colección.",
          "Valor Fichero|No se encuentra la Tabla 'CASILLAS' en el objeto 'CASILLAS'.",
          "Generar Registro|No se ha podido generar el registro del tipo 'R03': tiene 24 caracteres y su formato 63."}},
    };
    for (const Caso& c : casos) {
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(c.construir(), QString()) << c.nombre;
        EXPECT_EQ(cajas(boxes), c.cajas) << c.nombre;
    }

    // A three-decimal field too short for its own zero: its refusal, and
    // the record, shorter than its format, is not built.
    clsProcesadorFicheros p;
    // The definition loads although V is too narrow. The trouble shows only when a value is
    // formatted, as the zero "+0.000" needs six characters and the field has four.
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("D|-|T|TXT|1|D|S\nD|1|V|DEC3+-|4\n")));
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(p.strMAVAC_FTO(QStringLiteral("D")), QString());
    const QStringList vistas = cajas(boxes);
    // Stops the test here when there are fewer than two boxes, since the checks below read the
    // list by index.
    ASSERT_GE(vistas.size(), 2);
    EXPECT_EQ(vistas.at(0), QStringLiteral("Formatear Valor Decimal|Llamada a procedimiento o argumento no válidos"));
    EXPECT_EQ(vistas.at(1),
              QStringLiteral("Formatear Valor Fichero|Intenta asignar un valor no numérico con 3 decimales "
                             "'+0.000' en un campo numérico 'V'"));
    EXPECT_TRUE(vistas.last().startsWith(QStringLiteral("Generar Registro|"))) << vistas.last().toStdString();
}

TEST_F(GenerarRegistro, RewritingOneFieldInPlace) {
    clsProcesadorFicheros p;
    // The fields stand at 1-3 for T, 4-7 for N and 8-13 for C, and the table has two rows of one
    // field of two, at 14-15 and 16-17. In the sample record row 1 is "ab" and row 2 is "cd".
    ASSERT_TRUE(booCargar(
        p, carpeta_, QStringLiteral("R|-|T|TXT|3|R01|S\nR|7|N|NUM|4\nR|8|C|CENT+-|6\nR|TAB|F|2|1\nR|-|X|TXT|2\n")));
    // Rows count from 1. Row 0 goes with a field outside a table, and asking for row 0 of F is
    // refused with two boxes.
    struct Caso {
        const char* registro;
        const char* valor;
        const char* campo;
        const char* tabla;
        int fila;
        bool ok;
        const char* resultado;
        const char* leido;  // the field read back
        QStringList titulos;
    } casos[] = {
        {"R010012-00150abcd", "3", "N", "", 0, true, "R010003-00150abcd", "0003", {}},
        {"R010012-00150abcd", "zz", "X", "F", 2, true, "R010012-00150abzz", "zz", {}},
        {"R010012-00150abcd", "-2", "C", "", 0, true, "R010012-00200abcd", "-00200", {}},
        {"R010012-00150abcd", "zz", "X", "F", 0, false, "R010012-00150abcd", "", {"Posición Inicial", "Asignar Valor"}},
        {"R010012-00150abcd", "1", "NADA", "", 0, false, "R010012-00150abcd", "", {"Identificar Campo"}},
        {"R010012-00150abcd", "1", "", "", 0, false, "R010012-00150abcd", "", {"Asignar Valor"}},
        // A record shorter than the field's start: blanks up to it, so the
        // value stands at the field's own position.
        {"R01", "9.99", "C", "", 0, true, "R01    +00999", "+00999", {}},
        {"R0100", "3", "N", "", 0, true, "R010003", "0003", {}},
    };
    // C starts at 8, so "R01" gets four blanks before +00999 and ends 13 long. "R0100" already
    // reaches into N: its last two characters are overwritten and the record grows to 7.
    for (const Caso& c : casos) {
        platform::ScopedMessageRecorder boxes;
        QString registro = QString::fromUtf8(c.registro);
        EXPECT_EQ(p.booFTO_AsignarValor(registro, QString::fromUtf8(c.valor), QString::fromUtf8(c.campo),
                                        QString::fromUtf8(c.tabla), c.fila),
                  c.ok)
            << c.registro << " " << c.campo;
        // Checked for the refused cases as well: a call that returns false must leave the record
        // as it was.
        EXPECT_EQ(registro, QString::fromUtf8(c.resultado)) << c.campo;
        EXPECT_EQ(boxes.titles(), c.titulos) << c.campo;
        // The boxes are compared before this read, so the list covers the writing alone. Reading
        // back shows that both calls place the field at the same positions.
        if (c.ok) {
            EXPECT_EQ(p.strFTO_ExtraerCampo(registro, QString::fromUtf8(c.campo), QString::fromUtf8(c.tabla), c.fila),
                      QString::fromUtf8(c.leido));
        }
    }

    platform::ScopedMessageRecorder boxes;
    // No loaded format has Q01 as its constant, so the record is not recognised by its text.
    // Naming R in the last argument skips that recognition: N is rewritten at 4-7 and the "Q01" in
    // front is left alone.
    QString otro = QStringLiteral("Q010012");
    EXPECT_FALSE(p.booFTO_AsignarValor(otro, QStringLiteral("1"), QStringLiteral("N"), QString(), 0));
    EXPECT_TRUE(boxes.requests().empty());  // no format accepts it: no box
    EXPECT_TRUE(
        p.booFTO_AsignarValor(otro, QStringLiteral("1"), QStringLiteral("N"), QString(), 0, QStringLiteral("R")));
    EXPECT_EQ(otro, QStringLiteral("Q010001"));
    EXPECT_FALSE(
        p.booFTO_AsignarValor(otro, QStringLiteral("1"), QStringLiteral("N"), QString(), 0, QStringLiteral("Z")));
    // Of the three calls only the last, with a format that is not loaded, raises a box.
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("FTO_AsignarValor")});
}

TEST(SalidaFichero, LinesGoOutInWindows1252WithCrLf) {
    CarpetaPrueba carpeta;
    clsProcesadorFicheros p;
    // sinSalto leaves out the line end after the last line and no other. No lines at all give an
    // empty file, not a lone CR LF. Windows-1252 has the euro sign at 0x80 but neither "Ł" nor
    // "ź", which become "?", while "ó" keeps its byte.
    struct Caso {
        QStringList lineas;
        bool sinSalto;
        QByteArray bytes;
    } casos[] = {
        {{"A", "B"}, false, QByteArray("A\r\nB\r\n")},
        {{"A", "B"}, true, QByteArray("A\r\nB")},
        {{}, false, QByteArray()},
        {{""}, true, QByteArray()},
        {{"", "x"}, false, QByteArray("\r\nx\r\n")},
        {{QStringLiteral("Año €"), QStringLiteral("Łódź")},
         false,
         QByteArray("A\xF1o \x80\r\n?\xF3"
                    "d?\r\n")},
    };
    platform::ScopedMessageRecorder boxes;
    for (const Caso& c : casos) {
        const QString f = carpeta.ruta(QStringLiteral("SALIDA.TXT"));
        // The old content takes 20 bytes with its line end, more than the longest output here, 13.
        // A write that did not replace the file would leave a tail.
        carpeta.escribirAnsi(QStringLiteral("SALIDA.TXT"), QStringLiteral("lo que habia antes\n"));
        EXPECT_TRUE(p.booCOL_FTX(f, coleccion(c.lineas), c.sinSalto));
        EXPECT_EQ(carpeta.bytes(QStringLiteral("SALIDA.TXT")), c.bytes) << c.lineas.join(u',').toStdString();
    }
    EXPECT_TRUE(boxes.requests().empty());

    // The writer does not make the missing folder: it returns false and raises one box.
    EXPECT_FALSE(p.booCOL_FTX(carpeta.ruta(QStringLiteral("no/existe/SALIDA.TXT")), coleccion({"A"})));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("COL_FXT")});
}
