// The binding engine on a real window: the set-up of the bound controls
// from formats and the dictionary, typed values taken into the object
// instance (booPAN_MEM) and shown again (booMEM_PAN) for every memory type
// and display format, grid lines and printed rows, and the failures of
// single bindings.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"

#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace prueba {
namespace {

using platform::ControlAdapter;
using platform::Currency;
using platform::ScopedMessageRecorder;
using platform::Value;

// Drives the binding engine through real widgets: values are typed or set in a VentanaPrueba,
// booPAN_MEM takes them into an object set, and booMEM_PAN shows them again. The fixture's
// pantallas_ holds the screen interfaces, and objetos_ creates objects and assigns their values.
// InicializarInterfaz has to run before any typing whose result depends on a format, because it
// gives the boxes their lengths and accepted characters. Both transfers carry on past a failing
// binding and return false, with a message for it. The grid tests use a second interface,
// LST_PERSONA, which produces texts and needs no window.
const QString kPantalla = QStringLiteral("F_PRUEBA");

// Adds two short accessors to the shared fixture, so that the tests can name a screen or a
// property and nothing else.
class EnlaceTest : public PantallasTest {
protected:
    // The result of find is dereferenced at once, so the name must be one that is present in
    // Interfaces, such as F_PRUEBA or LST_PERSONA.
    screenmgr::clsInterfazPantalla& interfaz(const QString& p_strPantalla = kPantalla) {
        return **pantallas_.Interfaces.find(p_strPantalla);
    }
    // Reads one property from an object of the set. The object must be in the set, because the
    // lookup result is used without a check.
    Value valor(const objmgr::ConjuntoObjetos& p_Conjunto, const char* p_szPropiedad,
                const char* p_szObjeto = "PERSONA") const {
        return p_Conjunto.find(QString::fromLatin1(p_szObjeto))->value(QString::fromLatin1(p_szPropiedad));
    }
};

// Each row is the merged outcome for one box. The amount in box 2 may take 21 characters but only
// 12 digits, since its points, comma and sign also need room. Box 0 is the one numeric box that
// refuses a sign. Text, date and hour boxes have no digit limit and show 0 there.
TEST_F(EnlaceTest, InicializarInterfazConfiguresTheFormattedTextBoxesFromFormatsAndDictionary) {
    VentanaPrueba ventana;
    ScopedMessageRecorder cajas;
    // Language E selects the Basque tooltips expected below; the value tests further down use C.
    pantallas_.InicializarInterfaz(&ventana, objetos_, kPantalla, QStringLiteral("E"));
    EXPECT_TRUE(cajas.requests().empty())
        << cajas.titles().join(u',').toStdString() << " " << cajas.texts().join(u',').toStdString();
    // The set-up also hands the language to a control that takes one.
    EXPECT_EQ(ventana.lblIdioma->strIdioma, QStringLiteral("E"));

    const struct {
        int indice;  // -1: txtNIF
        std::int32_t longitud;
        const char* formato;
        bool signo;
        std::int32_t decimales, maximoDigitos;
        int alineacion;
        const char* tooltip;
    } casos[] = {
        {-1, 9, "TEXTO", true, 0, 0, 0, "Pertsonaren IFZ"}, {0, 3, "NUMERO", false, 0, 3, 1, "Adina"},
        {1, 9, "NUMERO", true, 0, 9, 1, "Biztanleak"},      {2, 21, "IMPORTE", true, 2, 12, 1, "Saldoa"},
        {3, 6, "NUMERO", true, 2, 5, 2, "Ehunekoa"},  // dictionary length 5, one more for the comma
        {4, 10, "FECHA", true, 0, 0, 0, "Alta data"},       {5, 8, "HORA", true, 0, 0, 0, "Alta ordua"},
        {6, 5, "CODIGO", true, 0, 0, 0, "Kodea"},           {7, 6, "NUMERO", true, 0, 6, 1, "Erreferentzia"},
    };
    for (const auto& c : casos) {
        // txtNIF stands outside the txt array, hence the index -1 for it.
        ctlTextBox* caja = c.indice < 0 ? ventana.txtNIF : ventana.txt[c.indice];
        EXPECT_EQ(caja->lngMaxLength(), c.longitud) << c.indice;
        EXPECT_EQ(caja->strFormato(), QString::fromLatin1(c.formato)) << c.indice;
        EXPECT_EQ(caja->booSigno(), c.signo) << c.indice;
        EXPECT_EQ(caja->lngDecimales, c.decimales) << c.indice;
        EXPECT_EQ(caja->lngNumeroMaximoDigitos, c.maximoDigitos) << c.indice;
        EXPECT_EQ(caja->intAlineacion(), c.alineacion) << c.indice;
        EXPECT_EQ(caja->strToolTipText(), QString::fromUtf8(c.tooltip)) << c.indice;
    }
    // The NIF format: upper case, letters and digits only.
    EXPECT_TRUE(ventana.txtNIF->booMayusculas());
    EXPECT_FALSE(ventana.txtNIF->booCualquierCaracter);
    EXPECT_TRUE(ventana.txtNIF->booAlfabeticos && ventana.txtNIF->booDigitos);
    // Plain text boxes: length from the dictionary, alignment from the row.
    EXPECT_EQ(ventana.txtNombre->maxLength(), 40);
    EXPECT_EQ(ventana.txtNota->maxLength(), 20);
    EXPECT_EQ(ControlAdapter::alignment(ventana.txtNota), 2);
    EXPECT_EQ(ventana.txtNombre->toolTip(), QStringLiteral("Izena"));
    EXPECT_EQ(ventana.txtSiglas->strToolTipText(), QStringLiteral("Siglak"));
    EXPECT_EQ(ventana.chkActivo->toolTip(), QStringLiteral("Aktiboa"));

    // A second set-up gives the same settings.
    pantallas_.InicializarInterfaz(&ventana, objetos_, kPantalla, QStringLiteral("E"));
    // Box 3 would reveal a set-up that builds on its own result: its 6 is the dictionary's 5 plus
    // one for the comma, and adding one to the current 6 would give 7.
    EXPECT_EQ(ventana.txt[3]->lngMaxLength(), 6);
    EXPECT_EQ(ventana.txt[3]->lngNumeroMaximoDigitos, 5);
    EXPECT_TRUE(cajas.requests().empty());
}

// One case: what the user does on one control, what booPAN_MEM stores,
// what booMEM_PAN shows again on a fresh window, and what reading that
// shown text back stores.
struct CasoValor {
    // Also the suffix of the generated test's name, so it must be unique and made of letters,
    // digits and underscores only.
    const char* nombre;
    const char* propiedad;
    // Takes the window as an argument because the table is built before any window exists.
    std::function<void(VentanaPrueba&)> introducir;
    // What the first reading stores. It differs from releido where showing a value changes its
    // text: the code "42" is shown padded, so the second reading stores "00042".
    Value almacenado;
    // Gives the visible state as text, also for controls without one: a check box answers its
    // check state, where "2" is Qt::Checked, and a combo may answer its index.
    std::function<QString(VentanaPrueba&)> mostrado;
    const char* textoMostrado;
    Value releido;
};

// GoogleTest finds this overload through the namespace of CasoValor, so the two must stay
// together. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoValor& c, std::ostream* os) { *os << c.nombre; }

// Builds the typing step for later use. The closure copies the pointer to the keys, not the
// characters, so pass a string literal or other text that lives as long as the table. Sending real
// key events brings the box's own filtering into the test: from "1234-5678zxx" the NIF box keeps
// "12345678Z".
std::function<void(VentanaPrueba&)> Teclear(std::function<QWidget*(VentanaPrueba&)> p_Control, const char* p_szTeclas) {
    // One key click per character with its text (QTest's keyClicks knows
    // ASCII only); Qt's key code of a character is its upper-case code point.
    return [=](VentanaPrueba& v) {
        // Looked up when the step runs, so that one entry works on whichever window the test hands
        // over.
        QWidget* control = p_Control(v);
        for (const QChar c : QString::fromUtf8(p_szTeclas))
            QTest::sendKeyEvent(QTest::Click, control, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    };
}
QWidget* Caja(VentanaPrueba& v, int i) { return v.txt[i]; }
// The "?" marks a control that offers no text, which keeps that case apart from one whose text is
// empty.
std::function<QString(VentanaPrueba&)> TextoDe(std::function<QWidget*(VentanaPrueba&)> p_Control) {
    return [=](VentanaPrueba& v) { return ControlAdapter::text(p_Control(v)).value_or(QStringLiteral("?")); };
}
// The index is pasted into a lambda that captures nothing, so it has to be a literal or another
// constant.
#define CAJA(i) [](VentanaPrueba& v) -> QWidget* { return Caja(v, i); }
// A macro because the member's name itself is pasted in; the stated return type turns each widget
// class into a plain QWidget pointer.
#define CONTROL(m) [](VentanaPrueba& v) -> QWidget* { return v.m; }

// Takes ten-thousandths: -12345000 is -1234.5.
Currency Cur(std::int64_t u) { return Currency::fromUnits(u); }

// Uses WithParamInterface because EnlaceTest already brings the GoogleTest base class;
// TestWithParam would add a second one.
class ValoresTest : public EnlaceTest, public ::testing::WithParamInterface<CasoValor> {};

// Runs a value through the whole circle: typed into one window, stored, shown on a second window,
// and read from there into a second object set. Using new windows and sets means no step can pass
// on what an earlier one left behind.
TEST_P(ValoresTest, TypedValueGoesToTheObjectAndComesBack) {
    const CasoValor& caso = GetParam();
    // Lives for the whole circle, so that a message from either set-up or any transfer fails the
    // case.
    ScopedMessageRecorder cajas;

    VentanaPrueba origen;
    pantallas_.InicializarInterfaz(&origen, objetos_, kPantalla, QStringLiteral("C"));
    caso.introducir(origen);
    objmgr::ConjuntoObjetos datos = conjuntoPersona();
    // The later steps work on what this stores, so a failure ends the case here.
    ASSERT_TRUE(interfaz().booPAN_MEM(&origen, datos, objetos_, QStringLiteral("C")));
    EXPECT_EQ(TextoValor(valor(datos, caso.propiedad)), TextoValor(caso.almacenado));

    VentanaPrueba destino;
    pantallas_.InicializarInterfaz(&destino, objetos_, kPantalla, QStringLiteral("C"));
    ASSERT_TRUE(interfaz().booMEM_PAN(&destino, datos, objetos_, QStringLiteral("C")));
    EXPECT_EQ(caso.mostrado(destino), QString::fromUtf8(caso.textoMostrado));

    // An empty person again: the value compared below can only have come from the text that
    // destino shows.
    objmgr::ConjuntoObjetos releidos = conjuntoPersona();
    ASSERT_TRUE(interfaz().booPAN_MEM(&destino, releidos, objetos_, QStringLiteral("C")));
    EXPECT_EQ(TextoValor(valor(releidos, caso.propiedad)), TextoValor(caso.releido));
    EXPECT_TRUE(cajas.requests().empty())
        << cajas.titles().join(u',').toStdString() << " " << cajas.texts().join(u',').toStdString();
}

// The rows cover each memory type with the controls that can hold it. Some pairs are not
// symmetric: a typed 0 is shown as an empty box, which reads as 0 again, and a combo without a
// choice stores 0, which then selects nothing. "una nota que pasa de" is exactly the 20 characters
// its box accepts. In opcion_texto the other button is selected, so the one bound to TURNO stores
// "N".
INSTANTIATE_TEST_SUITE_P(
    Tipos, ValoresTest,
    ::testing::Values(
        // STR, TEXTO: upper-cased by the box, only letters and digits, 9 at most.
        CasoValor{"texto_mayusculas", "NIF", Teclear(CONTROL(txtNIF), "1234-5678zxx"), QStringLiteral("12345678Z"),
                  TextoDe(CONTROL(txtNIF)), "12345678Z", QStringLiteral("12345678Z")},
        // STR without format: trimmed, any character.
        CasoValor{"texto_sin_formato", "NOMBRE", Teclear(CONTROL(txtNombre), "  O'Connor Ñúñez & <Hijos> "),
                  QStringLiteral("O'Connor Ñúñez & <Hijos>"), TextoDe(CONTROL(txtNombre)), "O'Connor Ñúñez & <Hijos>",
                  QStringLiteral("O'Connor Ñúñez & <Hijos>")},
        // LNG, NUMERO without sign: the box refuses the minus.
        CasoValor{"entero_sin_signo", "EDAD", Teclear(CAJA(0), "-42"), std::int32_t{42}, TextoDe(CAJA(0)), "42",
                  std::int32_t{42}},
        // LNG, NUMERO with thousands separators: shown grouped, read back the same.
        CasoValor{"entero_con_miles", "HABITANTES", Teclear(CAJA(1), "1234567"), std::int32_t{1234567},
                  TextoDe(CAJA(1)), "1.234.567", std::int32_t{1234567}},
        CasoValor{"entero_tecleado_agrupado", "HABITANTES", Teclear(CAJA(1), "-1.234"), std::int32_t{-1234},
                  TextoDe(CAJA(1)), "-1.234", std::int32_t{-1234}},
        CasoValor{"entero_cero", "HABITANTES", Teclear(CAJA(1), "0"), std::int32_t{0}, TextoDe(CAJA(1)), "",
                  std::int32_t{0}},
        // LNG, NUMERO with separators and point as comma.
        CasoValor{"entero_miles_punto_coma", "REFERENCIA", Teclear(CAJA(7), "123456"), std::int32_t{123456},
                  TextoDe(CAJA(7)), "123.456", std::int32_t{123456}},
        // CUR, IMPORTE: comma decimals, grouping, sign.
        CasoValor{"importe", "SALDO", Teclear(CAJA(2), "-1234,5"), Cur(-12345000), TextoDe(CAJA(2)), "-1.234,50",
                  Cur(-12345000)},
        CasoValor{"importe_punto_como_coma", "SALDO", Teclear(CAJA(2), "12.5"), Cur(125000), TextoDe(CAJA(2)), "12,50",
                  Cur(125000)},
        CasoValor{"importe_redondeado", "SALDO", Teclear(CAJA(2), "0,125"), Cur(1300), TextoDe(CAJA(2)), "0,13",
                  Cur(1300)},
        CasoValor{"importe_vacio", "SALDO", Teclear(CAJA(2), ""), Cur(0), TextoDe(CAJA(2)), "", Cur(0)},
        // CUR, NUMERO with two decimals that shows zeros.
        CasoValor{"decimal", "PORCENTAJE", Teclear(CAJA(3), "7.25"), Cur(72500), TextoDe(CAJA(3)), "7,25", Cur(72500)},
        CasoValor{"decimal_cero_visible", "PORCENTAJE", Teclear(CAJA(3), ""), Cur(0), TextoDe(CAJA(3)), "0,00", Cur(0)},
        // STR, FECHA and HORA: normalised both ways.
        CasoValor{"fecha", "ALTA", Teclear(CAJA(4), "1/2/04"), QStringLiteral("01-02-2004"), TextoDe(CAJA(4)),
                  "01-02-2004", QStringLiteral("01-02-2004")},
        CasoValor{"fecha_imposible", "ALTA", Teclear(CAJA(4), "30/02/2004"), QString(), TextoDe(CAJA(4)), "",
                  QString()},
        CasoValor{"hora", "HORA", Teclear(CAJA(5), "9:5"), QStringLiteral("09:05:00"), TextoDe(CAJA(5)), "09:05:00",
                  QStringLiteral("09:05:00")},
        // STR, CODIGO with zeros on the left: padded when shown.
        CasoValor{"codigo", "CODIGO", Teclear(CAJA(6), "42"), QStringLiteral("42"), TextoDe(CAJA(6)), "00042",
                  QStringLiteral("00042")},
        // STR, TEXTO in a plain text box of 20 characters.
        CasoValor{"texto_cortado", "NOTA", Teclear(CONTROL(txtNota), "una nota que pasa de veinte"),
                  QStringLiteral("una nota que pasa de"), TextoDe(CONTROL(txtNota)), "una nota que pasa de",
                  QStringLiteral("una nota que pasa de")},
        // STR in a custom control answering Text.
        CasoValor{"sino", "SIGLAS", [](VentanaPrueba& v) { v.txtSiglas->Text(QStringLiteral("C/")); },
                  QStringLiteral("C/"), TextoDe(CONTROL(txtSiglas)), "C/", QStringLiteral("C/")},
        // LNG in a combo of codes.
        CasoValor{"combo", "PROVINCIA", [](VentanaPrueba& v) { v.cboProvincia->setCurrentIndex(2); }, std::int32_t{48},
                  [](VentanaPrueba& v) { return v.cboProvincia->currentText(); }, "Bizkaia", std::int32_t{48}},
        CasoValor{"combo_sin_eleccion", "PROVINCIA", [](VentanaPrueba& v) { v.cboProvincia->setCurrentIndex(-1); },
                  std::int32_t{0}, [](VentanaPrueba& v) { return QString::number(v.cboProvincia->currentIndex()); },
                  "-1", std::int32_t{0}},
        // BOO in a check box and an option button.
        CasoValor{"casilla", "ACTIVO", [](VentanaPrueba& v) { v.chkActivo->click(); }, true,
                  [](VentanaPrueba& v) { return QString::number(v.chkActivo->checkState()); }, "2", true},
        CasoValor{"opcion", "SOCIO", [](VentanaPrueba& v) { v.opt[0]->setChecked(true); }, true,
                  [](VentanaPrueba& v) { return QString::number(v.opt[0]->isChecked()); }, "1", true},
        // STR in an option button that is not selected.
        CasoValor{"opcion_texto", "TURNO", [](VentanaPrueba& v) { v.opt[0]->setChecked(true); }, QStringLiteral("N"),
                  [](VentanaPrueba& v) { return QString::number(v.opt[1]->isChecked()); }, "0", QStringLiteral("N")},
        // STR in a label.
        CasoValor{"etiqueta", "ESTADO", [](VentanaPrueba& v) { v.lblEstado->setText(QStringLiteral("  baja ")); },
                  QStringLiteral("baja"), [](VentanaPrueba& v) { return v.lblEstado->text(); }, "baja",
                  QStringLiteral("baja")}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Guards the step that runs when a box loses the focus, which the circle above does not exercise
// with Tab. The rows mix values whose text has a point, such as 1234 and 100000, with 999, which
// has none, and with zeros, which may be shown as empty boxes.
TEST_F(EnlaceTest, TabbingThroughEveryFieldWithoutTypingChangesNoValue) {
    // What the window shows, read back after the user merely passed through
    // every field with Tab, is what it was given: grouped whole numbers
    // ("1.234", "5.000") are not cut at their point when a box is left.
    const struct {
        std::int32_t habitantes, referencia, edad;
        std::int64_t saldo, porcentaje;
    } casos[] = {
        {1234, 123456, 42, 12345000, 72500},
        {5000, 1000, 7, -50000000, 0},
        {-1234567, 999, 100, 10000, 990000},
        {999, 100000, 0, 0, 10000},
    };
    const char* propiedades[] = {"HABITANTES", "REFERENCIA", "EDAD", "SALDO", "PORCENTAJE"};
    for (const auto& c : casos) {
        // Names the row in a failure by its HABITANTES value, which is different in each row.
        SCOPED_TRACE(c.habitantes);
        ScopedMessageRecorder cajas;
        objmgr::ConjuntoObjetos datos = conjuntoPersona();
        objmgr::InstanciaObjeto& persona = *datos.find(QStringLiteral("PERSONA"));
        const QString P = QStringLiteral("PERSONA");
        // ASSERT on each assignment: a value that was not stored would stay blank on both sides,
        // and the comparison at the end would prove nothing.
        ASSERT_TRUE(objetos_.AsignarValor(P, QStringLiteral("HABITANTES"), c.habitantes, persona));
        ASSERT_TRUE(objetos_.AsignarValor(P, QStringLiteral("REFERENCIA"), c.referencia, persona));
        ASSERT_TRUE(objetos_.AsignarValor(P, QStringLiteral("EDAD"), c.edad, persona));
        ASSERT_TRUE(objetos_.AsignarValor(P, QStringLiteral("SALDO"), Cur(c.saldo), persona));
        ASSERT_TRUE(objetos_.AsignarValor(P, QStringLiteral("PORCENTAJE"), Cur(c.porcentaje), persona));

        VentanaPrueba ventana;
        pantallas_.InicializarInterfaz(&ventana, objetos_, kPantalla, QStringLiteral("C"));
        ASSERT_TRUE(interfaz().booMEM_PAN(&ventana, datos, objetos_, QStringLiteral("C")));
        // Qt reports a focus widget only for an active window, so the window is shown and
        // activated first; otherwise the loop below would stop at its null check.
        ASSERT_TRUE(testsupport::showAndWait(&ventana));
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        // A fixed starting point, so that the walk does not depend on which control gets the focus
        // when the window opens.
        ventana.txtNIF->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        int visitadas = 0;
        // A fixed number of steps, since Tab wraps around within the window and has no natural
        // end.
        for (int i = 0; i < 40; ++i) {
            // Asked again at each step, because the Tab sent below moves the focus to another
            // widget.
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            // Counts stops on formatted boxes, repeated visits included; other controls are passed
            // without counting.
            if (qobject_cast<ctlTextBox*>(foco)) ++visitadas;
            QTest::keyClick(foco, Qt::Key_Tab);
        }
        // Keeps the test from passing when the focus never moved through the boxes.
        EXPECT_GE(visitadas, 9);  // every formatted box, at least once

        objmgr::ConjuntoObjetos releidos = conjuntoPersona();
        ASSERT_TRUE(interfaz().booPAN_MEM(&ventana, releidos, objetos_, QStringLiteral("C")));
        // Compared with the object the window was filled from and not with the text shown, since
        // it is the stored value that must survive.
        for (const char* propiedad : propiedades)
            EXPECT_EQ(TextoValor(valor(releidos, propiedad)), TextoValor(valor(datos, propiedad)))
                << propiedad << " shown as '"
                << ControlAdapter::text(ventana.txt[std::string(propiedad) == "HABITANTES" ? 1 : 7])
                       .value_or(QString())
                       .toStdString()
                << "'";
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    }
}

// The cut has to come from the transfers themselves. The window is not passed through
// InicializarInterfaz, which would set the box's own maximum to 40, as the first test checks, and
// so hide a missing cut.
TEST_F(EnlaceTest, AnUnformattedTextIsShownAndReadBackCutToItsDictionaryLength) {
    objmgr::ConjuntoObjetos datos = conjuntoPersona();
    // The blanks fix the order of the steps: they go before the cut. Cutting first would keep two
    // blanks and 38 letters instead of the 40 expected.
    const QString largo = QStringLiteral("  ") + QString(45, u'x') + QStringLiteral("  ");
    objetos_.AsignarValor(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), largo,
                          *datos.find(QStringLiteral("PERSONA")));
    VentanaPrueba ventana;
    ASSERT_TRUE(interfaz().booMEM_PAN(&ventana, datos, objetos_, QStringLiteral("C")));
    EXPECT_EQ(ventana.txtNombre->text(), QString(40, u'x'));
    // 45 characters again, this time put in on the screen side, so that booPAN_MEM has something
    // to cut.
    ventana.txtNombre->setText(QString(45, u'y'));
    ASSERT_TRUE(interfaz().booPAN_MEM(&ventana, datos, objetos_, QStringLiteral("C")));
    EXPECT_EQ(TextoValor(valor(datos, "NOMBRE")), TextoValor(QString(40, u'y')));
}

// A false result means that some binding failed, not that nothing was shown: EDAD still reaches
// its box, and there is one message for the one failure.
TEST_F(EnlaceTest, AMissingObjectIsReportedPerBindingAndTheOthersAreShown) {
    VentanaPrueba ventana;
    // A marker text that tells a control left alone from one that was emptied.
    ventana.txtCalle->setText(QStringLiteral("antes"));
    // The false leaves out the object that the binding of txtCalle needs, while PERSONA stays in
    // the set.
    objmgr::ConjuntoObjetos datos = conjuntoPersona(false);
    objetos_.AsignarValor(QStringLiteral("PERSONA"), QStringLiteral("EDAD"), std::int32_t{33},
                          *datos.find(QStringLiteral("PERSONA")));
    // Starts after the set is prepared, so that it counts messages from the transfer alone.
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(interfaz().booMEM_PAN(&ventana, datos, objetos_, QStringLiteral("C")));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Transferencia"));
    EXPECT_EQ(ventana.txtCalle->text(), QStringLiteral("antes"));
    EXPECT_EQ(ventana.txt[0]->Text(), QStringLiteral("33"));
}

// The mirror of the test above for the way into memory: the lost control costs its own property
// and one message, and EDAD is stored all the same.
TEST_F(EnlaceTest, AMissingControlIsReportedAndTheOtherPropertiesAreStored) {
    VentanaPrueba ventana;
    // Deleting a child widget takes it out of its Qt parent, so the binding finds no control. The
    // member pointer is not valid from here on.
    delete ventana.txtCalle;
    ventana.txt[0]->Text(QStringLiteral("61"));
    objmgr::ConjuntoObjetos datos = conjuntoPersona();
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(interfaz().booPAN_MEM(&ventana, datos, objetos_, QStringLiteral("C")));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Asignar control"));
    EXPECT_EQ(TextoValor(valor(datos, "EDAD")), TextoValor(std::int32_t{61}));
}

// Five bindings always give five fields and so four tabs, even where a value is empty; dropping
// one would shift the later columns. In the first row the empty NIF leaves a leading tab, 12345000
// units become "1.234,50" and province 1 is padded to "00001". A zero gives an empty field, also
// for the padded province: "A" followed by four tabs.
TEST_F(EnlaceTest, GridLinesKeepOneFieldPerBinding) {
    const struct {
        const char* nif;
        const char* nombre;
        std::int32_t edad;
        std::int64_t saldo;
        std::int32_t provincia;
        const char* linea;
    } casos[] = {
        {"", "Ana", 30, 12345000, 1, "\tAna\t30\t1.234,50\t00001"},
        {"A", "", 0, 0, 0, "A\t\t\t\t"},
        {"A", "", 7, 0, 0, "A\t\t7\t\t"},
    };
    for (const auto& c : casos) {
        objmgr::InstanciaObjeto item;
        // A new object for each row, so no value is carried over from the row before.
        ASSERT_TRUE(objetos_.booCrearObjeto(QStringLiteral("LST_PERSONA"), item));
        objetos_.AsignarValor(QStringLiteral("LST_PERSONA"), QStringLiteral("NIF"), QString::fromLatin1(c.nif), item);
        objetos_.AsignarValor(QStringLiteral("LST_PERSONA"), QStringLiteral("NOMBRE"), QString::fromLatin1(c.nombre),
                              item);
        objetos_.AsignarValor(QStringLiteral("LST_PERSONA"), QStringLiteral("EDAD"), c.edad, item);
        objetos_.AsignarValor(QStringLiteral("LST_PERSONA"), QStringLiteral("SALDO"), Cur(c.saldo), item);
        objetos_.AsignarValor(QStringLiteral("LST_PERSONA"), QStringLiteral("PROVINCIA"), c.provincia, item);
        objmgr::ConjuntoObjetos conjunto;
        // The key is the object name under which the bindings of LST_PERSONA look for their
        // values.
        conjunto.add(item, QStringLiteral("LST_PERSONA"));
        auto& lista = interfaz(QStringLiteral("LST_PERSONA"));
        // Gives the whole line as one text with the tabs already in it.
        EXPECT_EQ(lista.strMEM_GRID(conjunto, objetos_, &pantallas_, QStringLiteral("C")),
                  QString::fromLatin1(c.linea));
        platform::Collection<QString> textos;
        // Gives the same fields one by one, appended to the caller's collection. Joining them with
        // tabs must rebuild the same line, which also shows that empty fields are appended and not
        // skipped.
        lista.MEM_LIST(conjunto, objetos_, &pantallas_, QStringLiteral("C"), &textos);
        QStringList campos;
        for (const auto& e : textos) campos << e.value;
        EXPECT_EQ(campos.join(u'\t'), QString::fromLatin1(c.linea));

        // Without a list nothing is appended and nothing is reported.
        ScopedMessageRecorder cajas;
        // A null list is a valid argument: the call returns without raising a message.
        lista.MEM_LIST(conjunto, objetos_, &pantallas_, QStringLiteral("C"), nullptr);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

}  // namespace
}  // namespace prueba
