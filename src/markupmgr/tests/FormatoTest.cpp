// The internet document's layout: reading "F_XML_560.TXT"-style files and
// turning sections and value maps into lines.
#include "markupmgr/FuncConversionXML.h"
#include "markupmgr/clsGestor_XML.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

using markupmgr::clsGestor_XML;
using markupmgr::MapaValores;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

// Each test gets its own fixture object, and so its own temporary folder, which QTemporaryDir
// deletes when the fixture goes.
class FormatoTest : public ::testing::Test {
protected:
    // Writes the lines to one fixed name in the test's folder and hands back the path, ready for
    // booCargarFormato. The write is checked with EXPECT because the ASSERT macros return without
    // a value and cannot stand in a function that returns one.
    QString escribir(const QStringList& lineas) {
        const QString r = dir_.filePath(q("F_XML.TXT"));
        EXPECT_TRUE(platform::writeTextLines(r, lineas));
        return r;
    }
    QTemporaryDir dir_;
};

// Builds the value map under the keys that booBuscarValor looks for: {12, "doce"} is stored under
// "K_12", and a search for number 12 finds it. The number in a format line is therefore what ties
// an element to its value.
MapaValores mapa(std::initializer_list<std::pair<int, const char*>> valores) {
    MapaValores m;
    for (const auto& [k, v] : valores) m.add(q(v), q("K_%1").arg(k));
    return m;
}

}  // namespace

// The items of a line are, in order, section, name, number, default, object, property, treatable
// flag, printable flag, format and length. Line E fills them all and carries one item more,
// "sobra", which changes nothing. Shorter lines leave the rest at empty, zero or false.
TEST_F(FormatoTest, ElementsReadFromTheirItems) {
    ScopedMessageRecorder cajas;
    clsGestor_XML x;
    ASSERT_TRUE(x.booCargarFormato(escribir({
        q("R0|FCREAC|0"),
        q("R0|MOD\tELO|3"),
        q("R0|A| 12 |||||"),
        q("R0|B|12A"),
        q("R0|C|"),
        q("R0|D|12.5"),
        q("R0|E|13.5|def|OBJ|PROP|S|s|FTO|8|sobra"),
        q("R0|F|1|| | | S |SI|"),
        q("R0|G|1||||N|"),
    })));
    ASSERT_EQ(x.colSecciones().count(), 1);
    const auto& r0 = *x.colSecciones().find(q("r0"));  // sections by name without regard to case
    ASSERT_EQ(r0.size(), 9u);
    EXPECT_EQ(r0[0].strNombre, q("FCREAC"));
    EXPECT_EQ(r0[0].lngContador, 0);
    EXPECT_EQ(r0[0].strVDefecto, QString());
    EXPECT_FALSE(r0[0].booTratable);
    EXPECT_FALSE(r0[0].booImprimible);
    EXPECT_EQ(r0[1].strNombre, q("MODELO"));  // a TAB inside an item disappears
    EXPECT_EQ(r0[1].lngContador, 3);
    // Blanks around the number are dropped, and in the next line the digits of "12A" count up to
    // the first letter.
    EXPECT_EQ(r0[2].lngContador, 12);
    EXPECT_EQ(r0[3].lngContador, 12);
    EXPECT_EQ(r0[4].lngContador, 0);
    EXPECT_EQ(r0[5].lngContador, 12);  // halves to even
    EXPECT_EQ(r0[6].lngContador, 14);
    EXPECT_EQ(r0[6].strVDefecto, q("def"));
    EXPECT_EQ(r0[6].strObjeto, q("OBJ"));
    EXPECT_EQ(r0[6].strPropiedad, q("PROP"));
    EXPECT_TRUE(r0[6].booTratable);
    EXPECT_TRUE(r0[6].booImprimible);
    EXPECT_EQ(r0[6].strFTO_XML, q("FTO"));
    EXPECT_EQ(r0[6].lngLongitud, 8);
    // The flag item of F is " S ", so blanks around it do not matter.
    EXPECT_TRUE(r0[7].booTratable);
    EXPECT_FALSE(r0[7].booImprimible);  // "SI" is not "S"
    EXPECT_FALSE(r0[8].booTratable);
    EXPECT_TRUE(cajas.requests().empty());
}

// A section must be one unbroken run of lines. Coming back to R0 after RI fails the load, though
// both sections are kept. Lines without a section name are passed over wherever they stand, and
// the load still succeeds.
TEST_F(FormatoTest, LoadFailures) {
    struct Case {
        const char* nombre;
        QStringList lineas;
        bool resultado;
        int secciones;
    };
    // In "minusculas", r0 straight after R0 clashes with it, since sections are found without
    // regard to case: the load fails and one section remains.
    const Case cases[] = {
        {"vuelve_r0", {q("R0|A|1"), q("RI|B|2"), q("R0|C|3")}, false, 2},
        {"minusculas", {q("R0|A|1"), q("r0|B|2")}, false, 1},
        {"sin_nombre_al_inicio_y_entre", {q("|X|1"), q("R0|A|1"), q("|Y|2"), q("RI|B|2")}, true, 2},
        {"sin_nombre_al_final", {q("R0|A|1"), q("|Y|2")}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        // A new recorder and a new manager for each case, so that boxes and sections of one case
        // do not count in the next.
        ScopedMessageRecorder cajas;
        clsGestor_XML x;
        EXPECT_EQ(x.booCargarFormato(escribir(c.lineas)), c.resultado);
        EXPECT_EQ(x.colSecciones().count(), c.secciones);
        EXPECT_EQ(cajas.titles(), c.resultado ? QStringList() : QStringList{q("Cargar formatos")});
    }
    ScopedMessageRecorder cajas;
    clsGestor_XML x;
    // A file that does not exist fails with the same box title as a badly ordered one.
    EXPECT_FALSE(x.booCargarFormato(dir_.filePath(q("NO_HAY.TXT"))));
    EXPECT_EQ(cajas.titles(), QStringList{q("Cargar formatos")});
}

// One format serves the whole test: RC for the hash, R0 for the plain tags, RP and RP2 for the CMP
// form. The fourth argument of booGenerarSeccion chooses between the two forms, true giving plain
// tags.
TEST_F(FormatoTest, ValuesAndLineForms) {
    ScopedMessageRecorder cajas;
    clsGestor_XML x;
    ASSERT_TRUE(x.booCargarFormato(escribir({
        q("RC|HASH|0"),
        q("RC|Hash|5"),
        q("R0|FCREAC|0"),
        q("R0|HCREAC|0"),
        q("R0|SIEMPRE_VACIO|1|V"),
        q("R0|MINUSCULA|1|v"),
        q("R0|VALOR|1"),
        q("R0|BLANCOS|2"),
        q("R0|MARCAS|3"),
        q("R0|FALTA|4"),
        q("RP|P01|1|||| S|S"),
        q("RP|P02|4||||N|S"),
        q("RP2|P03|3||||S|N"),
    })));
    // Number 4 is absent, so FALTA and P02 find no value, while number 2 is present but blank.
    const MapaValores m = mapa({{1, " uno "}, {2, "   "}, {3, "a&b<c>'d\"e"}, {5, "del mapa"}});

    QStringList rc;
    ASSERT_TRUE(x.booGenerarSeccion(q("RC"), &m, rc, true, q("0123456789ABCDEF0123456789ABCDEF")));
    // Names compare exactly: "Hash" is looked up in the map.
    EXPECT_EQ(rc, (QStringList{q("<HASH>0123456789ABCDEF0123456789ABCDEF</HASH>"), q("<Hash>del mapa</Hash>")}));

    QStringList r0;
    // The day is read before the section is generated, and the check below also accepts the
    // following day, so a run that crosses midnight still passes.
    const QDate hoy = QDate::currentDate();
    ASSERT_TRUE(x.booGenerarSeccion(q("R0"), &m, r0, true));
    ASSERT_EQ(r0.size(), 8);
    // The opening tag "<FCREAC>" is 8 characters long, so the 8 digits of the date start at
    // position 8.
    const QString fecha = r0[0].mid(8, 8);
    EXPECT_TRUE(fecha == hoy.toString(q("yyyyMMdd")) || fecha == hoy.addDays(1).toString(q("yyyyMMdd")));
    EXPECT_EQ(r0[0], q("<FCREAC>") + fecha + q("</FCREAC>"));
    EXPECT_TRUE(
        QRegularExpression(q("^<HCREAC>([01][0-9]|2[0-3])[0-5][0-9][0-5][0-9]</HCREAC>$")).match(r0[1]).hasMatch())
        << r0[1].toStdString();
    EXPECT_EQ(r0[2], q("<SIEMPRE_VACIO />"));  // "V" even with a value in the map
    // Only the capital "V" forces an empty element. The small "v" is an ordinary default, and it
    // wins over " uno ", the map's value for number 1.
    EXPECT_EQ(r0[3], q("<MINUSCULA>v</MINUSCULA>"));
    EXPECT_EQ(r0[4], q("<VALOR> uno </VALOR>"));  // not trimmed
    // A blank value is written as an empty element but counts as found: the single box checked
    // below belongs to FALTA.
    EXPECT_EQ(r0[5], q("<BLANCOS />"));
    // Markup characters of a value cannot break the document.
    EXPECT_EQ(r0[6], q("<MARCAS>a&amp;b&lt;c&gt;&apos;d&quot;e</MARCAS>"));
    EXPECT_EQ(r0[7], q("<FALTA />"));
    ASSERT_EQ(cajas.requests().size(), 1u);  // one box per element without a value
    EXPECT_EQ(cajas.titles().front(), q("Generar Sección"));
    EXPECT_EQ(cajas.texts().front(), q("Elemento no tratado:FALTA"));
    cajas.clear();

    QStringList rp;
    ASSERT_TRUE(x.booGenerarSeccion(q("RP"), &m, rp, false));
    // PRC comes from the treatable flag and IMP from the printable one: P02 has N and S, which
    // gives IMP='S' PRC='N'.
    EXPECT_EQ(rp, (QStringList{q("<CMP ID='P01' IMP='S' PRC='S'> uno </CMP>"), q("<CMP ID='P02' IMP='S' PRC='N' />")}));
    EXPECT_EQ(cajas.texts(), QStringList{q("Elemento no tratado:P02")});
    cajas.clear();

    x.booDesarrollo = true;
    rp.clear();
    ASSERT_TRUE(x.booGenerarSeccion(q("RP2"), nullptr, rp, false));
    EXPECT_EQ(rp, QStringList{q("<CMP ID='P03' IMP='N' PRC='S' />")});
    EXPECT_TRUE(cajas.requests().empty());  // no map and no box in development

    QStringList nada;
    // An unknown section returns false and leaves the list untouched. Its title has a small "s",
    // unlike the "Generar Sección" of an element without a value.
    EXPECT_FALSE(x.booGenerarSeccion(q("RX"), &m, nada, true));
    EXPECT_TRUE(nada.isEmpty());
    EXPECT_EQ(cajas.titles(), QStringList{q("Generar sección")});
}

TEST(FormatoLineas, TagsAndLineForms) {
    EXPECT_EQ(clsGestor_XML::strEtiquetaApertura(q("ENVIO")), q("<ENVIO>"));
    EXPECT_EQ(clsGestor_XML::strEtiquetaCierre(q("ENVIO")), q("</ENVIO>"));
    EXPECT_EQ(clsGestor_XML::strFormarLineaXML(q("N"), q("v")), q("<N>v</N>"));
    EXPECT_EQ(clsGestor_XML::strFormarLineaXML(q("N"), QString()), q("<N />"));
    // The third argument becomes IMP and the fourth PRC; without them the line is a plain tag.
    EXPECT_EQ(clsGestor_XML::strFormarLineaXML(q("N"), q("v"), true, false), q("<CMP ID='N' IMP='S' PRC='N'>v</CMP>"));
    EXPECT_EQ(clsGestor_XML::strFormarLineaXML(q("N"), q(" "), false, true), q("<CMP ID='N' IMP='N' PRC='S' />"));
    QString v;
    EXPECT_FALSE(clsGestor_XML::booBuscarValor(nullptr, 1, v));
    const MapaValores m = mapa({{12, "doce"}});
    EXPECT_TRUE(clsGestor_XML::booBuscarValor(&m, 12, v));
    EXPECT_EQ(v, q("doce"));
    // A failed search also clears the output, so "doce" from the search before does not linger in
    // v.
    EXPECT_FALSE(clsGestor_XML::booBuscarValor(&m, 0, v));
    EXPECT_EQ(v, QString());
}

// Text turns into a number by its leading digits, so "A12" gives 0, and halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. None of these shows a box.
TEST(FormatoConversiones, NumbersAndFlags) {
    ScopedMessageRecorder cajas;
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("12")), 12);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q(" 12 ")), 12);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("12A")), 12);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("")), 0);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("A12")), 0);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("2.5")), 2);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("3.5")), 4);
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("-7")), -7);
    EXPECT_TRUE(cajas.requests().empty());
    // A number too large for 32 bits gives 0 as well, but this time with a box, which tells it
    // apart from text without digits.
    EXPECT_EQ(markupmgr::lngPAN_MEM_Long(q("99999999999")), 0);
    EXPECT_EQ(cajas.titles(), QStringList{q("PAN->MEM (long)")});
    // The flag is true only for a lone S in either case, once blanks are trimmed; "SI" stays
    // false.
    for (const char* t : {"S", "s", " S ", " s"}) EXPECT_TRUE(markupmgr::booPAN_MEM_Boolean(q(t))) << t;
    for (const char* t : {"SI", "N", "", "X"}) EXPECT_FALSE(markupmgr::booPAN_MEM_Boolean(q(t))) << t;
}
