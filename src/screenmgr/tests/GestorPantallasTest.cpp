// Screen definitions: the load of formats, binding sets and caption sets
// from the reference tables, the binding key, the format lookups, and the
// captions of a real window in both languages.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/testing/WidgetTest.h"

#include <QGuiApplication>
#include <QScreen>

namespace prueba {
namespace {

using platform::ControlAdapter;
using platform::ScopedMessageRecorder;
using screenmgr::clsGestorPantallas;

// The fixture has already loaded pantallas_ from its reference tables, so this test just reads the
// result. The counts mirror the rows of those tables and change with them.
TEST_F(PantallasTest, LoadsEveryFormatBindingSetAndCaptionSet) {
    EXPECT_EQ(pantallas_.Formatos.count(), 10);
    ASSERT_EQ(pantallas_.Interfaces.count(), 2);
    // Positions in these collections start at 1, not 0.
    EXPECT_EQ(pantallas_.Interfaces.keyAt(1), QStringLiteral("F_PRUEBA"));
    EXPECT_EQ(pantallas_.Interfaces.keyAt(2), QStringLiteral("LST_PERSONA"));
    // find gives a pointer to the stored element, which is itself a pointer, hence the two
    // dereferences. The key is asked for in lower case to show that the lookup ignores case.
    const auto& prueba = **pantallas_.Interfaces.find(QStringLiteral("f_prueba"));
    EXPECT_EQ(prueba.strKey(), QStringLiteral("F_PRUEBA"));
    // Each binding set points back to the manager that loaded it, so the manager has to outlive
    // the sets.
    EXPECT_EQ(prueba.GestorPantallas, &pantallas_);
    EXPECT_EQ(prueba.Controles.count(), 18);
    // Rows in table order (by control name, then index), keyed by binding key.
    EXPECT_EQ(prueba.Controles.keyAt(1), QStringLiteral("PERSONA_PROVINCIA"));
    // The key joins table and field as strClaveCampoInterfaz does: DOMICILIO and CALLE give
    // DOMICILIO_CALLE.
    const FilaDatos* calle = prueba.Controles.find(QStringLiteral("DOMICILIO_CALLE"));
    ASSERT_NE(calle, nullptr);
    // The fourth column of a binding row is the control's name. Reordering the fields of that
    // query would break this position.
    EXPECT_EQ(calle->valueAt(4), QStringLiteral("txtCalle"));
    ASSERT_EQ(pantallas_.Definiciones.count(), 1);
    EXPECT_EQ((*pantallas_.Definiciones.find(QStringLiteral("F_PRUEBA")))->Controles.count(), 11);
    // Descriptors of the three queries.
    EXPECT_EQ(pantallas_.Interfaces_Campos.count(), 8);
    // Each count is the number of columns its query reads. The 17 of the formats are the same
    // number that a full format row has.
    EXPECT_EQ(pantallas_.Definiciones_Campos.count(), 6);
    EXPECT_EQ(pantallas_.Formatos_Campos.count(), 17);
    EXPECT_EQ(pantallas_.Formatos_Tablas.valueAt(1), QStringLiteral("INTERFACES_PAN_FORMATOS"));
}

// Loads a second time into a manager that is already full. Unless the old contents are dropped
// first, the same keys would come again, and a repeated format makes the load fail with a box. The
// counts must equal those of the first load.
TEST_F(PantallasTest, ReloadingGivesTheSameCollectionsNotDoubledOnes) {
    ScopedMessageRecorder cajas;
    ASSERT_TRUE(pantallas_.booCargarGestorPantallas(&referencia_));
    EXPECT_EQ(pantallas_.Formatos.count(), 10);
    EXPECT_EQ(pantallas_.Interfaces.count(), 2);
    EXPECT_EQ((*pantallas_.Interfaces.find(QStringLiteral("F_PRUEBA")))->Controles.count(), 18);
    EXPECT_EQ(pantallas_.Definiciones.count(), 1);
    EXPECT_TRUE(cajas.requests().empty());
}

// Each case points one of the three queries at a table of unusual rows.
struct CasoCarga {
    const char* nombre;
    const char* formatos;
    const char* interfaces;
    const char* definiciones;
    // Result and box are separate expectations: a binding with an undefined format shows a box and
    // the load still returns true.
    bool resultado;
    const char* tituloCaja;  // "" when no box is expected
};

// Must stay in this namespace for GoogleTest to find it when it prints a failed case.
void PrintTo(const CasoCarga& c, std::ostream* os) { *os << c.nombre; }

// PantallasTest already brings GoogleTest's Test base, so the parameter is added through
// WithParamInterface. TestWithParam would bring that base in a second time.
class CargaTest : public PantallasTest, public ::testing::WithParamInterface<CasoCarga> {};

// Uses its own manager because the table names must be changed before the load, and the fixture's
// manager is loaded already. Just the storage is shared.
TEST_P(CargaTest, LoadsOrFailsWithItsBox) {
    const CasoCarga& caso = GetParam();
    clsGestorPantallas gestor;
    *gestor.Formatos_Tablas.at(1) = QString::fromLatin1(caso.formatos);
    *gestor.Interfaces_Tablas.at(1) = QString::fromLatin1(caso.interfaces);
    *gestor.Definiciones_Tablas.at(1) = QString::fromLatin1(caso.definiciones);
    ScopedMessageRecorder cajas;
    EXPECT_EQ(gestor.booCargarGestorPantallas(&referencia_), caso.resultado);
    if (*caso.tituloCaja) {
        // Exactly one box is required, so an error reported by a lower layer and again by the
        // manager would fail here.
        ASSERT_EQ(cajas.requests().size(), 1u) << cajas.titles().join(u',').toStdString();
        EXPECT_TRUE(cajas.titles().contains(QString::fromUtf8(caso.tituloCaja)))
            << cajas.titles().join(u',').toStdString();
    } else {
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    }
}

// Tables without rows load normally. A repeated format or binding key fails the whole load, while
// an undefined format is only reported. The missing table is given to the formats query alone, and
// the other two names are valid, so the single box belongs to that query.
INSTANTIATE_TEST_SUITE_P(
    Tablas, CargaTest,
    ::testing::Values(CasoCarga{"vacias", "FORMATOS_VACIA", "INTERFACES_VACIA", "DEFINICIONES_VACIA", true, ""},
                      CasoCarga{"formato_repetido", "FORMATOS_DUPLICADO", "INTERFACES_VACIA", "DEFINICIONES_VACIA",
                                false, "Cargar Formatos"},
                      CasoCarga{"clave_doble", "INTERFACES_PAN_FORMATOS", "INTERFACES_CLAVE_DOBLE",
                                "DEFINICIONES_VACIA", false, "Cargar Interfaces"},
                      CasoCarga{"pantalla_en_dos_casos", "INTERFACES_PAN_FORMATOS", "INTERFACES_CASO",
                                "DEFINICIONES_VACIA", false, "Agregar elemento"},
                      CasoCarga{"formato_no_definido", "INTERFACES_PAN_FORMATOS", "INTERFACES_SIN_FORMATO",
                                "DEFINICIONES_VACIA", true, "Cargar Interfaces"},
                      // The storage reports the cause; the manager adds no box of its own.
                      CasoCarga{"tabla_que_no_existe", "NO_EXISTE", "INTERFACES_PAN", "DEFINICIONES_PAN", false,
                                "Consulta SQL"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A manager over tables without rows is valid: the load returns true and leaves three empty
// collections, so callers cannot read emptiness as a failure.
TEST_F(PantallasTest, EmptyTablesLeaveEveryResultEmpty) {
    clsGestorPantallas gestor;
    *gestor.Formatos_Tablas.at(1) = QStringLiteral("FORMATOS_VACIA");
    *gestor.Interfaces_Tablas.at(1) = QStringLiteral("INTERFACES_VACIA");
    *gestor.Definiciones_Tablas.at(1) = QStringLiteral("DEFINICIONES_VACIA");
    ASSERT_TRUE(gestor.booCargarGestorPantallas(&referencia_));
    EXPECT_TRUE(gestor.Formatos.isEmpty());
    EXPECT_TRUE(gestor.Interfaces.isEmpty());
    EXPECT_TRUE(gestor.Definiciones.isEmpty());
}

// Just the bindings table is changed, and the formats come from the default table. The bindings
// are checked against the formats, which therefore have to be loaded first.
TEST_F(PantallasTest, BindingWithAnUndefinedFormatIsReportedAndStillBound) {
    clsGestorPantallas gestor;
    *gestor.Interfaces_Tablas.at(1) = QStringLiteral("INTERFACES_SIN_FORMATO");
    ScopedMessageRecorder cajas;
    ASSERT_TRUE(gestor.booCargarGestorPantallas(&referencia_));
    ASSERT_EQ(cajas.requests().size(), 1u);  // the empty format passes silently
    // The box identifies the binding by control name, index and screen, then gives the missing
    // format and the table where it was looked for.
    EXPECT_EQ(cajas.texts().at(0),
              QStringLiteral("Error en el control 'txtNIF(-1) de la pantalla 'F_UNO: Su formato 'NO_EXISTE' no está "
                             "definido en la tabla INTERFACES_PAN_FORMATOS."));
    // Both bindings are kept, including the one whose format was reported, so code that uses a
    // binding cannot assume that its format exists.
    EXPECT_EQ((*gestor.Interfaces.find(QStringLiteral("F_UNO")))->Controles.count(), 2);
}

// A null storage is reported and not dereferenced. The single box comes from the formats, so the
// load ends there and the bindings and captions add none. No fixture is needed, as nothing is
// read.
TEST(GestorPantallasSinAlmacen, AMissingStorageFailsTheFormatsLoad) {
    clsGestorPantallas gestor;
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(gestor.booCargarGestorPantallas(nullptr));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Cargar Formatos"));
}

TEST(ClaveCampoInterfaz, UpperCasesAndTrimsBothNames) {
    clsGestorPantallas gestor;
    // Each name is trimmed before the two are joined, so no blank is left beside the underscore.
    EXPECT_EQ(gestor.strClaveCampoInterfaz(QStringLiteral(" declarante "), QStringLiteral("  NIF")),
              QStringLiteral("DECLARANTE_NIF"));
    // The key does not say where the table ends and the field begins. A_B with C and A with B_C
    // both give A_B_C, so it cannot be split back into its names, and two such bindings in one
    // screen would share a key.
    EXPECT_EQ(gestor.strClaveCampoInterfaz(QStringLiteral("A_B"), QStringLiteral("C")),
              gestor.strClaveCampoInterfaz(QStringLiteral("A"), QStringLiteral("B_C")));
}

// A blank name counts as an existing format, meaning that no format was asked for. This is what
// lets a binding without a format load with no box.
TEST_F(PantallasTest, FormatTestAnswersBlankNamesAndIgnoresCase) {
    EXPECT_TRUE(pantallas_.booExisteFormato(QStringLiteral("   ")));
    EXPECT_TRUE(pantallas_.booExisteFormato(QStringLiteral("importe")));
    EXPECT_TRUE(pantallas_.booExisteFormato(QStringLiteral(" Fecha ")));
    EXPECT_FALSE(pantallas_.booExisteFormato(QStringLiteral("NO_EXISTE")));
}

// The copy goes into an object the caller owns. The name is given in lower case, and the copy
// receives the stored one, IMPORTE.
TEST_F(PantallasTest, CopyingAFormatCopiesAllButTheMaximumDigits) {
    screenmgr::clsFormato copia;
    // 77 is a marker that no format sets: if it survives, the field was left alone.
    copia.lngNumeroMaximoDigitos = 77;
    pantallas_.CopiarFormato(QStringLiteral("importe"), copia);
    EXPECT_EQ(copia.strFormato, QStringLiteral("IMPORTE"));
    EXPECT_EQ(copia.strFormatoGenerico, QStringLiteral("IMPORTE"));
    EXPECT_EQ(copia.lngLongitud, 21);
    EXPECT_EQ(copia.lngDecimales, 2);
    EXPECT_TRUE(copia.booSeparadoresMiles);
    EXPECT_TRUE(copia.booPuntoComa);
    EXPECT_EQ(copia.lngNumeroMaximoDigitos, 77);

    // Recording starts here, so the box counted below comes from the unknown name and not from the
    // copy above.
    ScopedMessageRecorder cajas;
    screenmgr::clsFormato intacto;
    intacto.strFormato = QStringLiteral("MIO");
    pantallas_.CopiarFormato(QStringLiteral("NO_EXISTE"), intacto);
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QString());
    // After an unknown name the target keeps its earlier contents. CopiarFormato gives no result
    // that this test reads, so the box is the sign of failure.
    EXPECT_EQ(intacto.strFormato, QStringLiteral("MIO"));
}

// Captions in both languages on a real window.
struct CasoIdioma {
    // The code passed to booInicializarPantalla. The other members are the texts expected for it,
    // filled by position and all of one type, so their order must follow the table below.
    const char* idioma;
    const char* formulario;
    const char* activo;
    const char* aceptar;
    const char* marco;
    const char* etiqueta;
    const char* menu;
    const char* opcion1;
};

void PrintTo(const CasoIdioma& c, std::ostream* os) { *os << c.idioma; }

class CaptionsTest : public PantallasTest, public ::testing::WithParamInterface<CasoIdioma> {};

// Applies the caption set of F_PRUEBA to a real window and checks one control of each kind: the
// window itself, a check box, a button, a frame, a label, a menu and an option button.
TEST_P(CaptionsTest, SetsTheCaptionsOfTheLanguage) {
    const CasoIdioma& caso = GetParam();
    VentanaPrueba ventana;
    // The value is set before the captions so that a caption written into the text box by mistake
    // would replace it and show up below.
    ventana.txtNIF->Text(QStringLiteral("12345678Z"));
    ScopedMessageRecorder cajas;
    const auto& definicion = **pantallas_.Definiciones.find(QStringLiteral("F_PRUEBA"));
    // The last argument asks for centring. It is false because the window is never shown here.
    EXPECT_TRUE(definicion.booInicializarPantalla(&ventana, QString::fromLatin1(caso.idioma), false));
    EXPECT_EQ(ventana.windowTitle(), QString::fromUtf8(caso.formulario));
    EXPECT_EQ(ventana.chkActivo->text(), QString::fromUtf8(caso.activo));
    // The ampersand that marks the shortcut key is part of the text Qt returns, so it appears in
    // the expected captions.
    EXPECT_EQ(ventana.cmd[0]->text(), QString::fromUtf8(caso.aceptar));
    EXPECT_EQ(ventana.fraDatos->title(), QString::fromUtf8(caso.marco));
    EXPECT_EQ(ventana.lblNIF->text(), QString::fromUtf8(caso.etiqueta));
    EXPECT_EQ(ventana.mnuArchivo->text(), QString::fromUtf8(caso.menu));
    EXPECT_EQ(ventana.opt[1]->text(), QString::fromUtf8(caso.opcion1));
    // Value controls take no caption.
    EXPECT_EQ(ventana.txtNIF->Text(), QStringLiteral("12345678Z"));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
}

// The code is compared with its case: "e" gets the same captions as "C" and raises no error. Its
// test is named "minuscula" so that it does not differ from the "E" test by case alone.
INSTANTIATE_TEST_SUITE_P(
    Idiomas, CaptionsTest,
    ::testing::Values(
        CasoIdioma{"C", "Datos de la persona", "Activo", "&Aceptar", "Datos", "NIF:", "&Archivo", "No socio"},
        CasoIdioma{"E", "Pertsonaren datuak", "Aktiboa", "&Onartu", "Datuak", "IFZ:", "&Fitxategia", "Ez bazkidea"},
        // Only "E" selects Euskera.
        CasoIdioma{"e", "Datos de la persona", "Activo", "&Aceptar", "Datos", "NIF:", "&Archivo", "No socio"}),
    [](const auto& info) { return std::string(info.param.idioma) == "e" ? "minuscula" : info.param.idioma; });

TEST_F(PantallasTest, CentringPutsTheWindowInTheMiddleOfTheScreen) {
    VentanaPrueba ventana;
    ventana.resize(300, 200);
    // The window must be on screen before it is centred, because its frame size is not reliable
    // until the window system has placed it.
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    const auto& definicion = **pantallas_.Definiciones.find(QStringLiteral("F_PRUEBA"));
    definicion.booInicializarPantalla(&ventana, QStringLiteral("C"), true);
    // This is the whole screen, including space taken by task bars, and the frame measured below
    // includes the title bar and borders.
    const QRect pantalla = ventana.screen()->geometry();
    const QRect marco = ventana.frameGeometry();
    // Two pixels of tolerance absorb the rounding of halves: the centre of a rectangle is a whole
    // pixel, and an odd difference in size cannot be split evenly.
    EXPECT_NEAR(marco.center().x(), pantalla.center().x(), 2);
    EXPECT_NEAR(marco.center().y(), pantalla.center().y(), 2);
}

// A bare widget with the screen's name and a single label stands for a window that lacks most of
// the controls in its caption set. The label has nothing but its object name, so that is how
// controls are found.
TEST_F(PantallasTest, ACaptionOfAMissingControlIsReportedAndTheOthersAreSet) {
    QWidget vacia;
    vacia.setObjectName(QStringLiteral("F_PRUEBA"));
    auto* etiqueta = new QLabel(&vacia);
    etiqueta->setObjectName(QStringLiteral("lblNIF"));
    ScopedMessageRecorder cajas;
    const auto& definicion = **pantallas_.Definiciones.find(QStringLiteral("F_PRUEBA"));
    // The missing controls make the result false, but the remaining captions are still applied:
    // the label and the title below are both in Euskera.
    EXPECT_FALSE(definicion.booInicializarPantalla(&vacia, QStringLiteral("E"), false));
    EXPECT_EQ(etiqueta->text(), QStringLiteral("IFZ:"));
    EXPECT_EQ(vacia.windowTitle(), QStringLiteral("Pertsonaren datuak"));
    // Looks for the title among the boxes without counting them, since several controls are
    // missing.
    EXPECT_TRUE(cajas.titles().contains(QStringLiteral("Asignar control")));
}

}  // namespace
}  // namespace prueba
