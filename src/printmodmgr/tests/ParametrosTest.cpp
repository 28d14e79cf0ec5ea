// The parameter manager and its dialog, on real files: the shipped
// parameter table with parameter files of every kind, tables of the
// configuration's and the validation's edge cases, and the dialog driven
// offscreen.
#include "printmodmgr/clsGestorParametros.h"
#include "printmodmgr/frmCargarParametros.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"
#include "common/testing/RevisionVentanas.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using platform::ControlAdapter;
using platform::MessageKind;
using platform::ScopedMessageRecorder;
using printmodmgr::clsGestorParametros;
using printmodmgr::frmCargarParametros;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

// The table the program ships, so a change to its rows or defaults shows in these tests.
QString tablaEnviada() { return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/PAR_ENTRADA.TXT"); }

// Gives an empty array when the file cannot be opened, so a comparison with saved content fails
// instead of stopping the test.
QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test its own folder and directs the dialog's saved values there, so no test reads or
// changes values saved elsewhere.
class ParametrosTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The dialog builds the path of its "~FicPar.ini" from this folder, so it has to be set
        // before a dialog is created.
        frmCargarParametros::strCarpetaBiblioteca(dir_.path());
    }
    // The folder is static and outlives the fixture. It is reset here so that later tests are not
    // left with the path of a deleted temporary folder.
    void TearDown() override { frmCargarParametros::strCarpetaBiblioteca(QString()); }
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
    // Replaces a file of the same name. The test on "KVO" depends on that to change a file that is
    // already loaded.
    QString escribir(const QString& nombre, const QStringList& lineas) const {
        EXPECT_TRUE(platform::writeTextLines(ruta(nombre), lineas));
        return ruta(nombre);
    }

    QTemporaryDir dir_;
};

// The main program's parameter file for a print run.
QStringList ficheroCompleto() {
    return {q("[Parametros]"),
            q("FICHERODATOS=/tmp/KVO1234.TMP"),
            q("FICHEROERRORES=/tmp/KVO1235.TMP"),
            q("FICHEROINTERNET="),
            q("COPIASINTERESADO=2"),
            q("COPIASADMINISTRACION=1"),
            q("IMPRESORA=PDF"),
            q("KVO=S"),
            q("IDIOMA=E")};
}

// Works on its own copy of the lines and drops each one that starts with the prefix. The prefix
// has to be long enough to be unique: "FICHERO" alone would remove three lines.
QStringList sinLinea(QStringList lineas, const QString& prefijo) {
    lineas.erase(std::remove_if(lineas.begin(), lineas.end(), [&](const QString& l) { return l.startsWith(prefijo); }),
                 lineas.end());
    return lineas;
}

// Replaces each line that starts with the prefix and leaves the list as it is when none does, so a
// misspelt prefix would hand over the complete file unchanged.
QStringList conLinea(QStringList lineas, const QString& prefijo, const QString& nueva) {
    for (QString& l : lineas)
        if (l.startsWith(prefijo)) l = nueva;
    return lineas;
}

}  // namespace

// The shipped table with the parameter files a run can be given: what the
// load answers, what the validation answers and says, and the values read.
TEST_F(ParametrosTest, ShippedTableWithEveryKindOfParameterFile) {
    // `error` is compared for valid files as well, where it must be empty. `datos` is the value
    // read for F_DATOS, which is there even if the validation fails on another entry.
    struct Case {
        const char* nombre;
        std::optional<QStringList> contenido;  // nullopt: no file at that path
        bool carga;
        bool valida;
        QString error;
        QString datos;
    };
    // Both texts end at the opening quote; each case adds the entry, the closing quote and the
    // section.
    const QString noNum = q("Error en Fichero de Parámetros. No hay un dato numérico en la entrada '");
    const QString sinValor = q("Error en Fichero de Parámetros. Se espera un valor en la entrada '");
    // A missing key and a key without value give the same message. Only the first fault is told:
    // the empty file lacks FICHEROERRORES too, but the message names FICHERODATOS. An empty file
    // or one with another section still loads, and it is the validation that refuses it. "1,5,0"
    // fails as a number because it has two decimal commas.
    const Case cases[] = {
        {"completo", ficheroCompleto(), true, true, QString(), q("/tmp/KVO1234.TMP")},
        {"falta_clave", sinLinea(ficheroCompleto(), q("FICHERODATOS")), true, false,
         sinValor + q("FICHERODATOS' de la sección 'Parametros'"), QString()},
        {"clave_vacia", conLinea(ficheroCompleto(), q("FICHEROERRORES"), q("FICHEROERRORES=")), true, false,
         sinValor + q("FICHEROERRORES' de la sección 'Parametros'"), q("/tmp/KVO1234.TMP")},
        {"valor_malo", conLinea(ficheroCompleto(), q("COPIASINTERESADO"), q("COPIASINTERESADO=dos")), true, false,
         noNum + q("COPIASINTERESADO' de la sección 'Parametros'"), q("/tmp/KVO1234.TMP")},
        {"valor_malo_adm", conLinea(ficheroCompleto(), q("COPIASADMINISTRACION"), q("COPIASADMINISTRACION=1,5,0")),
         true, false, noNum + q("COPIASADMINISTRACION' de la sección 'Parametros'"), q("/tmp/KVO1234.TMP")},
        {"vacio", QStringList(), true, false, sinValor + q("FICHERODATOS' de la sección 'Parametros'"), QString()},
        {"otra_seccion", QStringList{q("[Otros]"), q("FICHERODATOS=x")}, true, false,
         sinValor + q("FICHERODATOS' de la sección 'Parametros'"), QString()},
        {"ruta_mala", std::nullopt, false, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        clsGestorParametros p;
        // The table has to be loaded first: its rows say which entries are looked up in the
        // parameter file, with which defaults and rules.
        ASSERT_TRUE(p.booCargar_FicConfiguracion(tablaEnviada()));
        // For the missing case the folder does not exist either, so no file can be found there by
        // chance.
        const QString fichero = c.contenido ? escribir(q(c.nombre) + q(".ini"), *c.contenido)
                                            : ruta(q("no_existe/") + q(c.nombre) + q(".ini"));
        bool aceptado = false;
        EXPECT_EQ(p.booCargar_FicParametros(fichero, aceptado), c.carga);
        if (!c.carga) {
            // A parameter file that is not there is a broken hand-over, not
            // a run on the defaults.
            ASSERT_EQ(cajas.requests().size(), 1u);
            EXPECT_EQ(cajas.titles().front(), q("Cargar Parámetros"));
            EXPECT_EQ(cajas.texts().front(), q("No se encontró el archivo '") + fichero + q("'."));
            continue;
        }
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(p.strFicheroParametros(), fichero);
        // A text that the validation has to overwrite: on success it must clear the argument and
        // not just leave it alone.
        QString error = q("sin tocar");
        EXPECT_EQ(p.booValidarParametros(error), c.valida);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(p.strParametro(q("F_DATOS")), c.datos);
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

TEST_F(ParametrosTest, ValuesOfACompleteFileAndTheDefaultsOfAnEmptyOne) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(tablaEnviada()));
    bool aceptado = false;
    ASSERT_TRUE(p.booCargar_FicParametros(escribir(q("p.ini"), ficheroCompleto()), aceptado));
    EXPECT_EQ(p.strParametro(q("f_errores")), q("/tmp/KVO1235.TMP"));  // names without regard to case
    EXPECT_EQ(p.strParametro(q("F_INTERNET")), QString());
    EXPECT_EQ(p.strParametro(q("IDIOMA")), q("E"));
    EXPECT_EQ(p.strParametro(q("IMPRESORA")), q("PDF"));
    EXPECT_EQ(p.lngParametro(q("COP_INT")), 2);
    EXPECT_EQ(p.lngParametro(q("COP_ADM")), 1);
    EXPECT_EQ(p.strParametro(q("TIPO_CARACTERES")), q("ANSI"));
    EXPECT_TRUE(p.BooKvo());
    // "KVO" can be read like a parameter although no table may define it; the request is passed to
    // the same value that `BooKvo` gives.
    EXPECT_EQ(p.strParametro(q(" kvo ")), q("S"));
    // Looks up by the order number in the table instead of the name: 1 is F_DATOS and 6 the first
    // number of copies. A number that no row has gives an empty text without a box, unlike an
    // unknown name.
    EXPECT_EQ(p.strParametroCont(1), q("/tmp/KVO1234.TMP"));
    EXPECT_EQ(p.strParametroCont(6), q("2"));
    EXPECT_EQ(p.strParametroCont(99), QString());
    EXPECT_TRUE(cajas.requests().empty());

    // A second manager, so that no value of the complete file can pass for a default.
    clsGestorParametros v;
    ASSERT_TRUE(v.booCargar_FicConfiguracion(tablaEnviada()));
    ASSERT_TRUE(v.booCargar_FicParametros(escribir(q("vacio.ini"), {}), aceptado));
    EXPECT_EQ(v.strParametro(q("IDIOMA")), q("C"));
    // The default printer is worked out while loading, so it is compared with what the platform
    // reports and not with a fixed name.
    EXPECT_EQ(v.strParametro(q("IMPRESORA")), platform::Printer::defaultDeviceName());
    EXPECT_FALSE(v.strParametro(q("IMPRESORA")).isEmpty());  // the built-in "PDF" printer at least
    EXPECT_EQ(v.strParametro(q("COP_INT")), q("0"));
    EXPECT_EQ(v.strParametro(q("TIPO_CARACTERES")), q("ANSI"));
    EXPECT_FALSE(v.BooKvo());
    EXPECT_EQ(v.strParametro(q("KVO")), q("N"));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(ParametrosTest, AFolderInPlaceOfTheParameterFileIsRefused) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(tablaEnviada()));
    // The path exists but is not a file, so the access error is told and not the "not found" text.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(q("carpeta.ini")));
    bool aceptado = false;
    EXPECT_FALSE(p.booCargar_FicParametros(ruta(q("carpeta.ini")), aceptado));
    ASSERT_EQ(cajas.titles(), QStringList{q("Cargar Parámetros")});
    EXPECT_TRUE(cajas.texts().front().startsWith(q("Error de acceso a la ruta o el archivo")));
}

TEST_F(ParametrosTest, ConfigurationLines) {
    struct Case {
        const char* nombre;
        QStringList lineas;
        bool resultado;
        int filas;
        QStringList titulos;
        QStringList textos;
    };
    const QString kvo = q("No se puede utilizar KVO como parametro");
    // The items of a line are the mandatory mark, type, section, key, parameter name and order
    // number, then up to three more. Lines of blanks or tabs are passed over, so four lines give
    // two rows. A bad line stops the load and the rows before it stay: in "sin_nombre" UNO is kept
    // and TRES is never added. Names are compared without regard to case, so "uno" repeats "UNO".
    const Case cases[] = {
        {"corta_y_en_blanco", {q("S|TXT|P|A|UNO"), q("   "), q("\t \t"), q("||||DOS|2")}, true, 2, {}, {}},
        {"sin_nombre",
         {q("S|TXT|P|A|UNO"), q("S|TXT|P|B|"), q("S|TXT|P|C|TRES")},
         false,
         1,
         {q("Cargar Configuración")},
         {q("La línea 2 de la tabla de parámetros no da nombre al parámetro.")}},
        {"kvo",
         {q("S|TXT|P|A|UNO"), q("N|TXT|Parametros|KVO|KVO|2"), q("N|TXT|P|B|TRES")},
         false,
         1,
         {QString()},
         {kvo}},
        {"kvo_minusculas", {q("N|TXT|P|A| kvo ")}, false, 0, {QString()}, {kvo}},
        {"kvo_mixto", {q("N|TXT|P|A|Kvo")}, false, 0, {QString()}, {kvo}},
        {"repetido",
         {q("S|TXT|P|A|UNO"), q("S|TXT|P|B|uno")},
         false,
         1,
         {q("Cargar Configuración")},
         {q("Esta clave ya está asociada a un elemento de esta colección.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        clsGestorParametros p;
        EXPECT_EQ(p.booCargar_FicConfiguracion(escribir(q(c.nombre) + q(".txt"), c.lineas)), c.resultado);
        // The rows are counted after a failure too, since the table then holds the lines before
        // the bad one.
        EXPECT_EQ(p.colConfiguracion().count(), c.filas);
        EXPECT_EQ(cajas.titles(), c.titulos);
        if (!c.textos.isEmpty()) {
            ASSERT_FALSE(cajas.texts().isEmpty());
            EXPECT_EQ(cajas.texts().front(), c.textos.front());
            // The refused name is told in a box without an icon.
            if (c.textos.front() == kvo) {
                EXPECT_EQ(cajas.requests().front().kind, platform::MessageKind::Plain);
            }
        }
    }
    // A short line is padded to nine items; an empty type is never tested.
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    // Five items are given and four empty ones added, so code that reads the later columns finds
    // them in any row.
    ASSERT_TRUE(p.booCargar_FicConfiguracion(escribir(q("corta.txt"), {q("||P|A|UNO")})));
    EXPECT_EQ(p.colConfiguracion().at(1)->count(), 9);
    bool aceptado = false;
    ASSERT_TRUE(p.booCargar_FicParametros(escribir(q("corta.ini"), {}), aceptado));
    QString error;
    // Passes although the file has no key for the row, because neither the mark nor the type asks
    // for a test.
    EXPECT_TRUE(p.booValidarParametros(error));

    EXPECT_FALSE(p.booCargar_FicConfiguracion(ruta(q("no_hay.txt"))));
    EXPECT_EQ(cajas.titles().back(), q("Cargar Configuración"));
}

// The validation's rules on one parameter of each kind.
TEST_F(ParametrosTest, ValidationOfNumbersAndTexts) {
    struct Case {
        const char* fila;
        const char* valor;  // nullptr: no key in the file
        const char* error;  // nullptr: passes
    };
    const char* mayor =
        "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada 'X' de la sección 'S'";
    const char* noNum = "Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'X' de la sección 'S'";
    const char* texto = "Error en Fichero de Parámetros. Se espera un valor en la entrada 'X' de la sección 'S'";
    // For a mandatory number the value must be numeric and above 0. A missing key is told as
    // "greater than 0" and not as "not a number". An optional number may be missing or 0, but text
    // in it is still refused. "0,5" is numeric with its decimal comma, yet reading it with Val
    // stops at the comma and gives 0, so it fails the second test.
    const Case cases[] = {
        {"S|NUM|S|X|P", "3", nullptr},     {"S|NUM|S|X|P", "1.000", nullptr},  // "." groups thousands
        {"S|NUM|S|X|P", "0", mayor},       {"S|NUM|S|X|P", "-1", mayor},      {"S|NUM|S|X|P", nullptr, mayor},
        {"S|NUM|S|X|P", "0,5", mayor},  // numeric, but its Val is 0
        {"S|NUM|S|X|P", "abc", noNum},     {"N|NUM|S|X|P", "12abc", noNum},   {"N|NUM|S|X|P", nullptr, nullptr},
        {"N|NUM|S|X|P", "0", nullptr},     {"s|NUM|S|X|P", "0", nullptr},  // only a capital "S" makes it mandatory
        {"S| num |S|X|P", "0", mayor},                                     // the type compares trimmed, in capitals
        {"S|TXT|S|X|P", "algo", nullptr},  {"S|TXT|S|X|P", nullptr, texto},   {"N|TXT|S|X|P", nullptr, nullptr},
        {"S|FEC|S|X|P", nullptr, nullptr},  // another type: never tested
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fila) + " = " + (c.valor ? c.valor : "(none)"));
        ScopedMessageRecorder cajas;
        clsGestorParametros p;
        ASSERT_TRUE(p.booCargar_FicConfiguracion(escribir(q("v.txt"), {q(c.fila)})));
        // The section is always there and the key only when the case has a value, so nullptr tests
        // an absent key and not an empty one.
        QStringList ini{q("[S]")};
        if (c.valor) ini << q("X=") + q(c.valor);
        bool aceptado = false;
        ASSERT_TRUE(p.booCargar_FicParametros(escribir(q("v.ini"), ini), aceptado));
        QString error;
        EXPECT_EQ(p.booValidarParametros(error), c.error == nullptr);
        EXPECT_EQ(error, c.error ? q(c.error) : QString());
        EXPECT_TRUE(cajas.requests().empty());
    }
}

TEST_F(ParametrosTest, SettingReadingAndConvertingOneValue) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    // DOS and TRES share the order number 2 on purpose; the lookup by order has to settle on one
    // of them.
    ASSERT_TRUE(p.booCargar_FicConfiguracion(
        escribir(q("c.txt"), {q("N|TXT|S|A|UNO|1"), q("N|TXT|S|B|DOS|2"), q("N|TXT|S|C|TRES|2")})));
    bool aceptado = false;
    ASSERT_TRUE(p.booCargar_FicParametros(escribir(q("c.ini"), {q("[S]"), q("A=12"), q("B=x"), q("C=y")}), aceptado));
    EXPECT_EQ(p.strParametroCont(2), q("x"));  // the first of two rows with one order number
    EXPECT_EQ(p.lngParametro(q("UNO")), 12);
    EXPECT_TRUE(cajas.requests().empty());

    // A value that is not a number gives 0, and only the box tells it from a real 0.
    EXPECT_EQ(p.lngParametro(q("DOS")), 0);
    EXPECT_EQ(cajas.titles(), QStringList{q("lngParametro")});
    cajas.clear();

    // With two arguments the call sets the value. "uno" reaches the row UNO, so the number read
    // next is the new 7 and not the 12 of the file.
    p.strParametro(q("uno"), q("7"));
    EXPECT_EQ(p.lngParametro(q("UNO")), 7);
    EXPECT_TRUE(cajas.requests().empty());
    // Setting a name that the table lacks is reported, yet the value is kept and can be read
    // afterwards.
    p.strParametro(q("NUEVO"), q("n"));
    EXPECT_EQ(cajas.titles(), QStringList{q("Establecer valor Parámetro")});
    EXPECT_EQ(p.strParametro(q("NUEVO")), q("n"));
    cajas.clear();

    // Reading an unknown name gives an empty text and a box, and does not create the parameter.
    EXPECT_EQ(p.strParametro(q("NO_ESTA")), QString());
    EXPECT_EQ(cajas.titles(), QStringList{q("strParametro")});
}

// "KVO" is read from the file once for each file loaded or named: a change
// to the file during the run is not seen, a new load or another file is.
TEST_F(ParametrosTest, KvoIsReadOnceForEachFile) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(tablaEnviada()));
    bool aceptado = false;
    const QString si = escribir(q("si.ini"), {q("[Parametros]"), q("KVO=S")});
    ASSERT_TRUE(p.booCargar_FicParametros(si, aceptado));
    EXPECT_TRUE(p.BooKvo());
    // Only the file on disk changes here. The manager still answers with the "S" it read at the
    // first request, both through `BooKvo` and by name.
    escribir(q("si.ini"), {q("[Parametros]"), q("KVO=N")});
    EXPECT_TRUE(p.BooKvo());
    EXPECT_EQ(p.strParametro(q("KVO")), q("S"));

    // Loading the same path again drops the kept value, so the "N" now on disk is seen.
    ASSERT_TRUE(p.booCargar_FicParametros(si, aceptado));
    EXPECT_FALSE(p.BooKvo());
    // Naming another file is enough to drop the kept value, without a load. The entry counts as
    // yes in small letters and between blanks.
    p.strFicheroParametros(escribir(q("otro.ini"), {q("[Parametros]"), q("KVO= s ")}));
    EXPECT_TRUE(p.BooKvo());
    // A file that is not there counts as "KVO" not set and shows no box, whereas loading it would
    // fail.
    p.strFicheroParametros(ruta(q("no_hay.ini")));
    EXPECT_FALSE(p.BooKvo());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// With no file named there is nowhere to read "KVO" from. The answer is false with a box, and it
// is not kept, so the second request shows a second box.
TEST_F(ParametrosTest, KvoBeforeAnyParameterFile) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    EXPECT_FALSE(p.BooKvo());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests().front().title, QString());
    EXPECT_EQ(cajas.requests().front().kind, platform::MessageKind::Plain);
    EXPECT_EQ(cajas.texts().front(), q("No se puede recupera Kvo antes de cargar el fichero de parámetros"));
    EXPECT_FALSE(p.BooKvo());  // asked again, told again
    EXPECT_EQ(cajas.requests().size(), 2u);
}

// --- The dialog

namespace {

// Nine items a row; the eighth is the default and the ninth the kind of control: TXT a text box,
// SFC a box with a "..." button, PRI the list of printers. XXX is a kind the dialog does not know.
// The default "/x" serves to tell a default from a saved value.
QStringList filasDialogo() {
    return {q("S|TXT|Parametros|FICHERODATOS|F_DATOS|1||/x|TXT"),
            q("S|TXT|Parametros|FICHEROERRORES|F_ERRORES|2|||SFC"),
            q("N|TXT|Parametros|IMPRESORA|IMPRESORA|3||$(PRINTER)|PRI"), q("N|TXT|Parametros|OCULTO|OCULTO|4||o|XXX"),
            q("N|NUM|Copias|COPIAS|COP_INT|5||0|TXT")};
}

// Finds a control by name and index, with -1 for one that has no index. A missing control and one
// of another class both give nullptr, which the tests also use to check that a control was not
// created.
template <typename W>
W* control(const QWidget* ventana, const char* nombre, int indice) {
    return qobject_cast<W*>(ControlAdapter::find(ventana, q(nombre), indice));
}

// Expected positions go through the dialog's own conversion, so rounding to pixels cannot make
// them differ.
int px(int twips) { return ControlAdapter::pixelsFromTwips(twips); }

}  // namespace

TEST_F(ParametrosTest, DialogRowsPositionsAndTabOrder) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(escribir(q("d.txt"), filasDialogo())));
    frmCargarParametros f;
    // The rows must be in the dialog before `booCrearControles`, which makes one set of controls
    // for each. The manager does this itself when it opens the dialog; here the test stands in for
    // it.
    for (const auto& e : p.colConfiguracion()) f.colPlantillaForm.add(e.value, e.key);
    ASSERT_TRUE(f.booCrearControles());
    // Visibility can be checked only once the window is shown, because a child of a hidden window
    // does not count as visible.
    ASSERT_TRUE(testsupport::showAndWait(&f));
    EXPECT_EQ(f.windowTitle(), q("Cargar Parámetros"));
    EXPECT_EQ(f.strFicheroINI, ruta(q("~FicPar.ini")));

    // Four rows at 200, 700, 1200, 1700; labels 50 lower; "..." on the
    // second; printers on the third; the unknown kind takes no place.
    const int tops[] = {200, 700, 1200, 1700};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        auto* lbl = control<QLabel>(&f, "lblEntradaTexto", i);
        ASSERT_TRUE(lbl);
        EXPECT_EQ(lbl->y(), px(tops[i - 1] + 50));
        EXPECT_TRUE(lbl->isVisible());
    }
    // The caption is the entry's key in the parameter file and not the parameter's name: the last
    // row shows COPIAS, not COP_INT.
    EXPECT_EQ(control<QLabel>(&f, "lblEntradaTexto", 1)->text(), q("FICHERODATOS:"));
    // COPIAS is the fifth row of the table but has index 4, since the row of unknown kind uses up
    // no index. Indexes follow the rows shown.
    EXPECT_EQ(control<QLabel>(&f, "lblEntradaTexto", 4)->text(), q("COPIAS:"));
    EXPECT_EQ(control<QLabel>(&f, "lblEntradaTexto", 5), nullptr);
    EXPECT_EQ(control<QLineEdit>(&f, "txtEntradaParametro", 1)->y(), px(200));
    EXPECT_EQ(control<QLineEdit>(&f, "txtEntradaParametro", 2)->y(), px(700));
    // One index serves all the kinds: row 3 has a list, so there is no text box 3, and the next
    // box is number 4.
    EXPECT_EQ(control<QLineEdit>(&f, "txtEntradaParametro", 3), nullptr);
    EXPECT_EQ(control<QLineEdit>(&f, "txtEntradaParametro", 4)->y(), px(1700));
    auto* elegir = control<QPushButton>(&f, "cmdEscogerFichero", 2);
    ASSERT_TRUE(elegir);
    EXPECT_EQ(elegir->y(), px(700));
    EXPECT_EQ(control<QPushButton>(&f, "cmdEscogerFichero", 1), nullptr);
    auto* impresoras = control<QComboBox>(&f, "cboLista", 3);
    ASSERT_TRUE(impresoras);
    EXPECT_EQ(impresoras->y(), px(1200));
    EXPECT_GE(impresoras->findText(q("PDF")), 0);
    // "$(PRINTER)" is not shown: a first display shows what was saved, here
    // nothing.
    EXPECT_EQ(impresoras->currentText(), QString());
    // The controls with index 0 are the patterns for the others: they must exist but stay hidden.
    for (const char* n : {"lblEntradaTexto", "txtEntradaParametro", "cmdEscogerFichero", "cboLista"})
        EXPECT_FALSE(qobject_cast<QWidget*>(ControlAdapter::find(&f, q(n), 0))->isVisible()) << n;

    EXPECT_EQ(f.height(), px(2700));
    EXPECT_EQ(f.width(), px(10035));
    EXPECT_EQ(control<QPushButton>(&f, "cmdAceptar", -1)->y(), px(1250));
    // The commands hang from the bottom of the rows: cancel is level with the fourth row.
    EXPECT_EQ(control<QPushButton>(&f, "cmdCancelar", -1)->y(), px(1700));

    // Tab runs box, box and "...", printers, box, then the commands.
    QList<QWidget*> cadena;
    QWidget* w = control<QLineEdit>(&f, "txtEntradaParametro", 1);
    // Each turn notes the current control and then moves on to the next one that Tab would stop
    // at, passing over hidden or disabled ones and those that take no focus by Tab. Seven turns
    // cover the five row controls and the two commands. The focus chain is a ring, so the inner
    // loop always comes back to a control that fits.
    for (int i = 0; i < 7; ++i) {
        cadena << w;
        do w = w->nextInFocusChain();
        while (!(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) ||
               qobject_cast<QComboBox*>(w->parentWidget()));  // an editable combo's own line edit
    }
    const QList<QWidget*> esperada{control<QLineEdit>(&f, "txtEntradaParametro", 1),
                                   control<QLineEdit>(&f, "txtEntradaParametro", 2),
                                   elegir,
                                   impresoras,
                                   control<QLineEdit>(&f, "txtEntradaParametro", 4),
                                   control<QPushButton>(&f, "cmdAceptar", -1),
                                   control<QPushButton>(&f, "cmdCancelar", -1)};
    EXPECT_EQ(cadena, esperada);

    // The dialog has one language: its own captions are Castellano, the rows'
    // come from the parameter file.
    testsupport::revisarVentana(f, QStringLiteral("capturas"), QStringLiteral("frmCargarParametros"));
    EXPECT_TRUE(cajas.requests().empty());
}

// Started by hand: the dialog asks, accept saves, the next start shows the
// saved values, cancel saves nothing and the values read are the saved ones.
TEST_F(ParametrosTest, DialogAcceptSavesAndCancelKeepsTheSavedValues) {
    ScopedMessageRecorder cajas;
    const QString tabla = escribir(q("d.txt"), filasDialogo());
    const QString ini = ruta(q("~FicPar.ini"));

    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(tabla));
    bool vistoVacio = false;
    // Takes the place of showing the dialog to a user. It runs inside `booCargar_FicParametros`,
    // which reads the saved values once it returns. A failed ASSERT in here leaves only the
    // lambda.
    p.MostrarDialogo = [&](frmCargarParametros& f) {
        ASSERT_TRUE(testsupport::showAndWait(&f));
        auto* datos = control<QLineEdit>(&f, "txtEntradaParametro", 1);
        // Empty although the table gives "/x" for this row: the dialog shows saved values and not
        // defaults, and nothing has been saved yet.
        vistoVacio = datos->text().isEmpty();
        datos->setText(q("/datos/KVO0001.TMP"));
        // Replaces the file chooser, which would otherwise wait for a user. What it returns goes
        // into the text box of the same row as the button.
        f.SeleccionarFichero = [](QWidget*, const QString& titulo, const QString& filtro) {
            EXPECT_EQ(titulo, q("Seleccione un Archivo"));
            EXPECT_EQ(filtro, q("*.*"));
            return q("/errores/elegido.txt");
        };
        control<QPushButton>(&f, "cmdEscogerFichero", 2)->click();
        control<QComboBox>(&f, "cboLista", 3)->setCurrentText(q("PDF"));
        control<QLineEdit>(&f, "txtEntradaParametro", 4)->setText(q("3"));
        control<QPushButton>(&f, "cmdAceptar", -1)->click();
        EXPECT_FALSE(f.isVisible());
    };
    bool aceptado = false;
    // An empty file name is what makes the manager ask through the dialog. The call then goes on
    // with the file the dialog saved, as `strFicheroParametros` shows.
    ASSERT_TRUE(p.booCargar_FicParametros(QString(), aceptado));
    EXPECT_TRUE(vistoVacio);
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(p.strFicheroParametros(), ini);
    EXPECT_EQ(p.strParametro(q("F_DATOS")), q("/datos/KVO0001.TMP"));
    EXPECT_EQ(p.strParametro(q("F_ERRORES")), q("/errores/elegido.txt"));
    EXPECT_EQ(p.strParametro(q("IMPRESORA")), q("PDF"));
    EXPECT_EQ(p.lngParametro(q("COP_INT")), 3);
    // A row without a control cannot be filled in, so its parameter still gets the table's default
    // when the saved file is read.
    EXPECT_EQ(p.strParametro(q("OCULTO")), q("o"));  // no row, its default
    const QByteArray guardado = bytes(ini);
    // The search is for adjoining bytes, so it checks the section, the key straight below it and
    // the CR LF line ends together.
    EXPECT_TRUE(guardado.contains("[Copias]\r\nCOPIAS=3\r\n")) << guardado.constData();

    // A new manager with a new dialog: what it shows can only come from the saved file.
    clsGestorParametros s;
    ASSERT_TRUE(s.booCargar_FicConfiguracion(tabla));
    QStringList vistos;
    s.MostrarDialogo = [&](frmCargarParametros& f) {
        ASSERT_TRUE(testsupport::showAndWait(&f));
        for (int i : {1, 2, 4}) vistos << control<QLineEdit>(&f, "txtEntradaParametro", i)->text();
        vistos << control<QComboBox>(&f, "cboLista", 3)->currentText();
        control<QLineEdit>(&f, "txtEntradaParametro", 1)->setText(q("otro"));
        // An empty name stands for a chooser closed without a choice.
        f.SeleccionarFichero = [](QWidget*, const QString&, const QString&) { return QString(); };
        control<QPushButton>(&f, "cmdEscogerFichero", 2)->click();  // cancelled: nothing changes
        EXPECT_EQ(control<QLineEdit>(&f, "txtEntradaParametro", 2)->text(), q("/errores/elegido.txt"));
        control<QPushButton>(&f, "cmdCancelar", -1)->click();
    };
    // Cancelling is no failure: the call still answers true and loads the saved values, and only
    // `aceptado` tells that the user did not accept. A caller has to look at both.
    ASSERT_TRUE(s.booCargar_FicParametros(QString(), aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(vistos, (QStringList{q("/datos/KVO0001.TMP"), q("/errores/elegido.txt"), q("3"), q("PDF")}));
    // The same bytes as before, so the typed "otro" reached neither the file nor, as the next
    // check shows, the values.
    EXPECT_EQ(bytes(ini), guardado);
    EXPECT_EQ(s.strParametro(q("F_DATOS")), q("/datos/KVO0001.TMP"));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(ParametrosTest, DialogClosedOrNeverSavedCountsAsCancelled) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(escribir(q("d.txt"), filasDialogo())));
    p.MostrarDialogo = [&](frmCargarParametros& f) {
        ASSERT_TRUE(testsupport::showAndWait(&f));
        control<QLineEdit>(&f, "txtEntradaParametro", 1)->setText(q("tecleado"));
        // Closes the window without either command, which has to count as cancel.
        f.close();
    };
    // Starts as true, so the false below must have been set by the call.
    bool aceptado = true;
    ASSERT_TRUE(p.booCargar_FicParametros(QString(), aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_FALSE(QFile::exists(ruta(q("~FicPar.ini"))));
    EXPECT_EQ(p.strParametro(q("F_DATOS")), q("/x"));  // nothing saved: the default
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(ParametrosTest, DialogThatCannotSaveStaysOpenAndIsNotAccepted) {
    ScopedMessageRecorder cajas;
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(escribir(q("d.txt"), filasDialogo())));
    frmCargarParametros f;
    for (const auto& e : p.colConfiguracion()) f.colPlantillaForm.add(e.value, e.key);
    // A file where the INI file's folder should be: nothing can be saved.
    f.strFicheroINI = escribir(q("fichero"), {q("x")}) + q("/~FicPar.ini");
    ASSERT_TRUE(f.booCrearControles());
    ASSERT_TRUE(testsupport::showAndWait(&f));
    control<QPushButton>(&f, "cmdAceptar", -1)->click();
    // Accepting depends on the save: if it fails the mark stays false and the window open, so what
    // was typed is not lost.
    EXPECT_FALSE(f.booAceptar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(ParametrosTest, DialogRowsBeyondTheSixteenBitRangeFailTheBuild) {
    ScopedMessageRecorder cajas;
    QStringList filas;
    // `arg` fills every "%1", so row 5 has key K5, name P5 and order 5. The names must differ, or
    // the table would be refused before the dialog is built.
    for (int i = 1; i <= 70; ++i) filas << q("N|TXT|S|K%1|P%1|%1|||TXT").arg(i);
    clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(escribir(q("d.txt"), filas)));
    bool mostrado = false;
    // Only notes the call: building the controls comes first, and if that fails the dialog must
    // never be shown.
    p.MostrarDialogo = [&](frmCargarParametros&) { mostrado = true; };
    bool aceptado = true;
    // Rows start at 200 and are 500 apart, so row 66 stands at 32700 and row 67 would stand at
    // 33200, beyond the 16-bit limit of 32767. Seventy rows are sure to pass it, and the build
    // stops with an overflow box instead of placing controls at wrapped positions.
    EXPECT_FALSE(p.booCargar_FicParametros(QString(), aceptado));
    EXPECT_FALSE(mostrado);
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests().front().title, q("booCrearControles"));
    EXPECT_EQ(cajas.requests().front().buttons, platform::MessageButtons::OkCancel);
    EXPECT_EQ(cajas.texts().front(), q("Desbordamiento"));
}
