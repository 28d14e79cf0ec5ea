// Formats edited in memory, one operation a row: what it answers, the boxes
// it shows and the formats it leaves.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// The third member of a line is the name and, for a plain field, the fifth is its length:
// A|1|X|TXT|2 loads as X(2). T is a table of two rows of one field, and Q on the line after is
// that field, so C has a single member of its own.
const QString kDefinicion = QStringLiteral(
    "A|1|X|TXT|2\n"
    "A|2|IMPORTE|NUM|5|||Importe\n"
    "A|3|Z|TXT|1\n"
    "B|1|Y|TXT|1\n"
    "C|TAB|T|2|1\n"
    "C|-|Q|NUM|1\n");

// A field described by keys, as a format-editing client gives it.
ColeccionTextos propiedades(std::initializer_list<std::pair<const char*, const char*>> p_Cambios,
                            const char* p_strSin = nullptr) {
    ColeccionTextos d;
    // Left as they are, these values describe a field NUEVO of length 4, which is why the rows
    // that pass an empty list of changes expect NUEVO(4).
    const std::pair<const char*, const char*> base[] = {{"CPO_CON", "9"},     {"CPO_NOM", "NUEVO"}, {"CPO_TIP", "TXT"},
                                                        {"CPO_LON", "4"},     {"CPO_CIE", ""},      {"CPO_DEF", ""},
                                                        {"CPO_DES", "Nuevo"}, {"CPO_OBL", ""},      {"CPO_OBJ", ""},
                                                        {"CPO_PRO", ""},      {"CPO_VIS", ""}};
    for (const auto& [k, v] : base) {
        // The key named in p_strSin is left out altogether, which is not the same as an empty
        // value: without CPO_NOM the change fails because an element is not found, while a blank
        // CPO_NOM is told as a field with no name.
        if (p_strSin && QLatin1String(k) == QLatin1String(p_strSin)) continue;
        QString valor = QString::fromUtf8(v);
        // A change counts only if its key is one of the base keys; another key is ignored without
        // notice, so a mistyped one leaves the default value in place. If a key is given twice the
        // last value wins.
        for (const auto& [ck, cv] : p_Cambios)
            if (QLatin1String(ck) == QLatin1String(k)) valor = QString::fromUtf8(cv);
        d.add(valor, QString::fromLatin1(k));
    }
    return d;
}

// "A: X(2) IMPORTE(5) Z(1)", one text per format in order.
QStringList estado(const clsProcesadorFicheros& p) {
    QStringList out;
    for (const auto& f : p.colFormatos()) {
        QStringList miembros;
        for (const auto& m : f.value->colCampos()) {
            // campo() gives null for a member that is a table. The table's own fields are not
            // listed, so a change inside one would not be seen in this text.
            if (const ClsCampo* c = m.value->campo())
                miembros << m.key + u'(' + QString::number(c->intLongCampo()) + u')';
            else
                miembros << m.key + QStringLiteral("[TAB]");
        }
        // A format with no members still gives its name, colon and blank, as in "R01: " and "C: ";
        // expected texts have to keep that final blank.
        out << f.value->strNombre() + QStringLiteral(": ") + miembros.join(u' ');
    }
    return out;
}

const QString kInexistente = QStringLiteral("No existe ningún elemento con esa clave en la colección.");
// What kDefinicion gives once loaded. Rows whose operation is refused expect exactly this, so a
// half-done edit shows up as a difference.
const QStringList kInicial{"A: X(2) IMPORTE(5) Z(1)", "B: Y(1)", "C: T[TAB]"};

}  // namespace

TEST(EdicionFormatos, EachOperationItsRefusalsAndTheirMessages) {
    using P = clsProcesadorFicheros;
    const QString dup = QStringLiteral("Esta clave ya está asociada a un elemento de esta colección.");
    struct Caso {
        const char* nombre;
        // The operation gets a loaded processor and may make several calls; the value compared is
        // the one it returns at the end. Where the call tested is not checked for an answer, the
        // row returns true by itself.
        std::function<bool(P&)> operacion;
        bool resultado;
        // Boxes are written as title|text, in the order shown, so a text starting with | expects
        // an empty title.
        QStringList cajas;
        QStringList estado;
    } casos[] = {
        // Formats.
        {"add a format: trimmed and upper-cased",
         [](P& p) { return p.booAgregarFormato(QStringLiteral(" r01 ")); },
         true,
         {},
         kInicial + QStringList{"R01: "}},
        {"add a format that is there",
         [](P& p) { return p.booAgregarFormato(QStringLiteral("a")); },
         false,
         {"Error del Formato|Ya hay un formato con el mismo código"},
         kInicial},
        {"add a format without name", [](P& p) { return p.booAgregarFormato(QString()); }, false, {}, kInicial},
        {"delete a format",
         [](P& p) { return p.booBorrarFormato(QStringLiteral("b")); },
         true,
         {},
         {"A: X(2) IMPORTE(5) Z(1)", "C: T[TAB]"}},
        {"delete a format that is not there",
         [](P& p) { return p.booBorrarFormato(QStringLiteral("X9")); },
         false,
         {"Error del Formato|No existe X9' en la Colección de Formatos"},
         kInicial},
        {"rename a format: it keeps its place",
         [](P& p) { return p.booModificarFormato(QStringLiteral("B"), QStringLiteral("nuevo")); },
         true,
         {},
         {"A: X(2) IMPORTE(5) Z(1)", "NUEVO: Y(1)", "C: T[TAB]"}},
        {"rename to a name that is there",
         [](P& p) { return p.booModificarFormato(QStringLiteral("B"), QStringLiteral("c")); },
         false,
         {"Modificar Formato|" + dup, "Error del Formato|El Formato C definido existe"},
         kInicial},
        {"rename a format that is not there",
         [](P& p) { return p.booModificarFormato(QStringLiteral("X9"), QStringLiteral("W")); },
         false,
         {"Modificar Formato|" + kInexistente, "Error del Formato|El Formato W definido existe"},
         kInicial},
        {"rename to no name",
         [](P& p) { return p.booModificarFormato(QStringLiteral("B"), QStringLiteral("  ")); },
         false,
         {"Modificar Formato|Llamada a procedimiento o argumento no válidos",
          "Error del Formato|El Formato  definido existe"},
         kInicial},
        // Empty fields.
        {"insert an empty field",
         [](P& p) {
             // The empty field goes in before the member named, matched without regard to case,
             // under the name CPO_KKK and with length 0.
             p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("z"));
             return true;
         },
         true,
         {},
         {"A: X(2) IMPORTE(5) CPO_KKK(0) Z(1)", "B: Y(1)", "C: T[TAB]"}},
        {"two empty fields, then an empty name removes the one",
         [](P& p) {
             // The first call leaves CPO_KKK before Z, so the second is refused with the one box
             // expected. With the last argument true and an empty name, booABM_Campo then takes
             // CPO_KKK out, and the format is back to kInicial.
             p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("Z"));
             p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("X"));
             return p.booABM_Campo(QStringLiteral("A"), QString(), ColeccionTextos(), true);
         },
         true,
         {"Agregar Vacío|No puede insertar dos Campos vacíos a la vez"},
         kInicial},
        {"an empty field before a field that is not there, then an empty name",
         [](P& p) {
             // Nothing is inserted, yet the request counts: the empty name is still read as
             // CPO_KKK, which is not found. In the later row with no insertion at all, the name in
             // the box stays blank.
             p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("NADA"));
             return p.booABM_Campo(QStringLiteral("A"), QString(), ColeccionTextos(), true);
         },
         false,
         {"Agregar Vacío|No puede insertar dos Campos vacíos a la vez",
          "Error del Campo|No existe ' CPO_KKK' en la Colección de Formato"},
         kInicial},
        {"the empty field made a field by its new name",
         [](P& p) {
             // With the last argument false and a name given, booABM_Campo changes that member.
             // The description's field takes the position of CPO_KKK, so it ends up before Z and
             // not at the end.
             p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("Z"));
             return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("CPO_KKK"), propiedades({}), false);
         },
         true,
         {},
         {"A: X(2) IMPORTE(5) NUEVO(4) Z(1)", "B: Y(1)", "C: T[TAB]"}},
        {"an empty field in a format that is not there",
         [](P& p) {
             // One call shows two boxes: the first under the operation's title, the second with no
             // title. The second is the one expected without an icon by the check in the loop
             // below.
             p.InsertarCampoVacio(QStringLiteral("X9"), QStringLiteral("Z"));
             return true;
         },
         true,
         {"Insertar Campo Vacio|" + kInexistente, "|No se encuentra el formato 'X9'"},
         kInicial},
        // Fields.
        {"a field of a format that is not there",
         [](P& p) { return p.booABM_Campo(QStringLiteral("X9"), QStringLiteral("X"), propiedades({}), false); },
         false,
         {"|No se encuentra el formato 'X9'"},
         kInicial},
        {"change a field in place: names compared trimmed and upper-cased",
         [](P& p) {
             // Both " IMPORTE " in the description and "importe" as the field to change come down
             // to IMPORTE, so this is no rename and cannot clash with itself. The length goes from
             // 5 to 7 and the place is kept.
             return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("importe"),
                                   propiedades({{"CPO_NOM", " IMPORTE "}, {"CPO_TIP", "NUM"}, {"CPO_LON", "7"}}),
                                   false);
         },
         true,
         {},
         {"A: X(2) IMPORTE(7) Z(1)", "B: Y(1)", "C: T[TAB]"}},
        {"change a field's name: the new field takes its place",
         [](P& p) {
             // The description replaces the old field whole: keys not overridden take the base
             // values, so TOTAL has length 4 and not the 5 that IMPORTE had.
             return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("importe"), propiedades({{"CPO_NOM", "total"}}),
                                   false);
         },
         true,
         {},
         {"A: X(2) TOTAL(4) Z(1)", "B: Y(1)", "C: T[TAB]"}},
        {"change a field's name to one that is there",
         [](P& p) {
             // Z is another member of A, so the new name clashes. IMPORTE has to survive the
             // refusal with its length of 5.
             return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("IMPORTE"), propiedades({{"CPO_NOM", "Z"}}),
                                   false);
         },
         false,
         {"Modificar Campo|" + dup},
         kInicial},
        {"change a field that is not there",
         [](P& p) { return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("NADA"), propiedades({}), false); },
         false,
         {"Modificar Campo|" + kInexistente},
         kInicial},
        {"change a field with a description without a name",
         [](P& p) {
             // X is there, so the element not found is the CPO_NOM key of the description.
             return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("X"), propiedades({}, "CPO_NOM"), false);
         },
         false,
         {"Modificar Campo|" + kInexistente},
         kInicial},
        {"change a field's name to none",
         [](P& p) {
             return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("X"), propiedades({{"CPO_NOM", " "}}), false);
         },
         false,
         {"Modificar Campo|El campo no tiene nombre."},
         kInicial},
        {"add a field at the end",
         [](P& p) { return p.booABM_Campo(QStringLiteral("A"), QString(), propiedades({}), false); },
         true,
         {},
         {"A: X(2) IMPORTE(5) Z(1) NUEVO(4)", "B: Y(1)", "C: T[TAB]"}},
        {"add a field whose name is there",
         [](P& p) {
             // An empty name with the last argument false means a new field. "x" becomes X, which
             // A already has.
             return p.booABM_Campo(QStringLiteral("A"), QString(), propiedades({{"CPO_NOM", "x"}}), false);
         },
         false,
         {"Agregar Campo|" + dup},
         kInicial},
        {"add a field without name",
         [](P& p) {
             return p.booABM_Campo(QStringLiteral("A"), QString(), propiedades({{"CPO_NOM", ""}}), false);
         },
         false,
         {"Agregar Campo|El campo no tiene nombre."},
         kInicial},
        {"add a field before another",
         [](P& p) {
             // booABM_Campo puts a new field at the end; to place one before another the row goes
             // to the format itself. The double dereference needs the format to be there, which
             // kDefinicion guarantees for A.
             ClsFormato& a = **p.colFormatos().find(QStringLiteral("A"));
             return a.booAgregarCampo(propiedades({}), true, QStringLiteral("importe"));
         },
         true,
         {},
         {"A: X(2) NUEVO(4) IMPORTE(5) Z(1)", "B: Y(1)", "C: T[TAB]"}},
        {"add a field before one that is not there",
         [](P& p) {
             ClsFormato& a = **p.colFormatos().find(QStringLiteral("A"));
             return a.booAgregarCampo(propiedades({}), true, QStringLiteral("NADA"));
         },
         false,
         {"Agregar Campo|" + kInexistente},
         kInicial},
        {"delete a field",
         [](P& p) { return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("z"), {}, true); },
         true,
         {},
         {"A: X(2) IMPORTE(5)", "B: Y(1)", "C: T[TAB]"}},
        {"delete a table",
         [](P& p) { return p.booABM_Campo(QStringLiteral("C"), QStringLiteral("T"), {}, true); },
         true,
         {},
         {"A: X(2) IMPORTE(5) Z(1)", "B: Y(1)", "C: "}},
        {"delete a field that is not there",
         [](P& p) { return p.booABM_Campo(QStringLiteral("A"), QStringLiteral("NADA"), {}, true); },
         false,
         {"Error del Campo|No existe ' NADA' en la Colección de Formato"},
         kInicial},
        {"delete with no name, no empty field ever inserted",
         [](P& p) { return p.booABM_Campo(QStringLiteral("A"), QString(), {}, true); },
         false,
         {"Error del Campo|No existe ' ' en la Colección de Formato"},
         kInicial},
        // Files.
        {"load with no file name",
         [](P& p) { return p.booTratarFicheroFor(QStringLiteral("  ")); },
         false,
         {"Guardar Cambios|No se pueden abrir el fichero ' ' nombre Vacío"},
         kInicial},
        {"save with no file name",
         [](P& p) { return p.booFicheroFor_Guardar(QString()); },
         false,
         {"Guardar Cambios|No se pueden abrir el fichero ' ' nombre Vacío"},
         kInicial},
    };
    for (const Caso& c : casos) {
        // Folder and processor are new for every row, so an edit or a count of empty fields from
        // one row cannot reach the next.
        CarpetaPrueba carpeta;
        clsProcesadorFicheros p;
        // Loaded before the recorder exists, so a box from loading would not be counted among the
        // row's boxes. A failed load stops the whole test, not just this row.
        ASSERT_TRUE(booCargar(p, carpeta, kDefinicion));
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(c.operacion(p), c.resultado) << c.nombre;
        EXPECT_EQ(cajas(boxes), c.cajas) << c.nombre;
        // The format that is not there is told in a box without an icon.
        EXPECT_EQ(cajasSinIcono(boxes), c.cajas.filter(QStringLiteral("|No se encuentra el formato '"))) << c.nombre;
        EXPECT_EQ(estado(p), c.estado) << c.nombre;
    }
}

// Saving the changes goes to the file of the last successful load; after
// a failed load there is none.
TEST(EdicionFormatos, TheChangesGoToTheFileLoaded) {
    CarpetaPrueba carpeta;
    clsProcesadorFicheros p;
    const QString fichero = carpeta.escribirAnsi(QStringLiteral("F_PRUEBA.TXT"), kDefinicion);
    platform::ScopedMessageRecorder boxes;
    // A successful load is what gives booFicheroFor_GuardarCambios its target; the edits below
    // stay in memory until it is called.
    ASSERT_TRUE(p.booTratarFicheroFor(fichero));
    ASSERT_TRUE(p.booABM_Campo(QStringLiteral("B"), QStringLiteral("Y"),
                               propiedades({{"CPO_NOM", "Y"}, {"CPO_LON", "6"}}), false));
    ASSERT_TRUE(p.booABM_Campo(QStringLiteral("B"), QString(), propiedades({}), false));
    ASSERT_TRUE(p.booFicheroFor_GuardarCambios());
    // A second processor reads the file back, so what is compared comes from disk and not from the
    // edits still held in p.
    clsProcesadorFicheros leido;
    ASSERT_TRUE(leido.booTratarFicheroFor(fichero));
    EXPECT_EQ(estado(leido), (QStringList{"A: X(2) IMPORTE(5) Z(1)", "B: Y(6) NUEVO(4)", "C: T[TAB]"}));
    // Saved elsewhere, and loaded from there, the same formats.
    ASSERT_TRUE(leido.booFicheroFor_Guardar(carpeta.ruta(QStringLiteral("OTRO.TXT"))));
    ASSERT_TRUE(p.booTratarFicheroFor(carpeta.ruta(QStringLiteral("OTRO.TXT"))));
    EXPECT_EQ(descripcion(p), descripcion(leido));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    // A failed load leaves no file to save into.
    EXPECT_FALSE(p.booTratarFicheroFor(carpeta.ruta(QStringLiteral("NO_HAY.TXT"))));
    // The failed load may have shown a box of its own; it is dropped so that the list below holds
    // just the refusal to save.
    boxes.clear();
    EXPECT_FALSE(p.booFicheroFor_GuardarCambios());
    EXPECT_EQ(cajas(boxes), QStringList{"Guardar Cambios|No se pueden guardar los cambios si no se ha cargado "
                                        "previamente el formato"});
    // The refused save must not have emptied the file loaded earlier.
    EXPECT_EQ(carpeta.bytes(QStringLiteral("F_PRUEBA.TXT")).isEmpty(), false);
}

// The lists of formats: names in order; which hold a table, a format
// without members left out and answering false.
TEST(EdicionFormatos, ListsOfTheFormats) {
    CarpetaPrueba carpeta;
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta, kDefinicion));
    ASSERT_TRUE(p.booAgregarFormato(QStringLiteral("VACIO")));
    ASSERT_TRUE(p.booModificarFormato(QStringLiteral("B"), QStringLiteral("SEGUNDO")));
    platform::ScopedMessageRecorder boxes;
    ColeccionTextos nombres;
    // Entries from before the call must be gone from the answer; the same is tried with the other
    // list further down.
    nombres.add(QStringLiteral("de antes"));
    p.ColeccionFormato(nombres);
    EXPECT_EQ(textos(nombres), (QStringList{"A", "SEGUNDO", "C", "VACIO"}));
    ListaEntradas tablas;
    tablas.add(ColeccionTextos());
    EXPECT_FALSE(p.booFormat_Con_Sin_Tabla(tablas));
    EXPECT_EQ(tablas.keys(), (QStringList{"A", "SEGUNDO", "C"}));
    // The entry of C holds its own name under the key C and, as the format has a table, TAB under
    // the key TAB. For A, which has none, asking for TAB gives an empty text.
    EXPECT_EQ(tablas.find(QStringLiteral("C"))->value(QStringLiteral("TAB")), QStringLiteral("TAB"));
    EXPECT_EQ(tablas.find(QStringLiteral("C"))->value(QStringLiteral("C")), QStringLiteral("C"));
    EXPECT_EQ(tablas.find(QStringLiteral("A"))->value(QStringLiteral("TAB")), QString());
    // Checked before the insertions that follow, because the second of them is refused with a box.
    EXPECT_TRUE(boxes.requests().empty());
    // Every request for an empty field counts, and only goes up.
    const ClsFormato& a = **p.colFormatos().find(QStringLiteral("A"));
    EXPECT_EQ(a.intCamposVacios(), 0);
    p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("X"));
    // Refused, as CPO_KKK is already there, but counted all the same; the deletion after it does
    // not bring the count down, hence 2.
    p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("X"));
    ASSERT_TRUE(p.booABM_Campo(QStringLiteral("A"), QString(), ColeccionTextos(), true));
    EXPECT_EQ(a.intCamposVacios(), 2);
}
