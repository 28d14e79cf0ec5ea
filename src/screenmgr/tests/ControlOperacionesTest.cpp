// Control operations: the control that a screen binds to an object
// property, focused, enabled, disabled, emptied or given a value.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace prueba {
namespace {

using platform::ControlAdapter;
using platform::ScopedMessageRecorder;

// Exercises the screen manager's operations on one control, which the caller names by object type,
// property and screen instead of by widget. Each call first resolves that pair through the
// screen's bindings to a control of the given window and then acts on it, so the tests check the
// widget afterwards and the boxes recorded on the way. The PantallasTest fixture supplies the
// manager and the bindings of F_PRUEBA; each test makes its own window, so no widget state passes
// from one to the next.
const QString kPantalla = QStringLiteral("F_PRUEBA");
const QString kPersona = QStringLiteral("PERSONA");

TEST_F(PantallasTest, DisablingThenEnablingAFormattedTextBoxLeavesItWhiteAndInTheTabOrder) {
    VentanaPrueba ventana;
    ScopedMessageRecorder cajas;
    // Disabling a formatted box does three things that enabling has to undo: it refuses input,
    // turns yellow and leaves the tab order.
    pantallas_.DesHabilitar(kPersona, QStringLiteral("NIF"), &ventana, kPantalla);
    EXPECT_FALSE(ventana.txtNIF->Enabled());
    // The colour number holds blue in its high byte and red in its low one: 0xC0FFFF is red FF,
    // green FF, blue C0, the same light yellow that the next test expects as QColor(0xFF, 0xFF,
    // 0xC0).
    EXPECT_EQ(ventana.txtNIF->lngBackColor(), 0xC0FFFF);
    EXPECT_EQ(ControlAdapter::tabStop(ventana.txtNIF), false);
    // The object and property are matched without regard to case or surrounding blanks, so this
    // reaches the same control as the call above.
    pantallas_.Habilitar(QStringLiteral(" persona "), QStringLiteral("nif "), &ventana, kPantalla);
    EXPECT_TRUE(ventana.txtNIF->Enabled());
    EXPECT_EQ(ventana.txtNIF->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(ControlAdapter::tabStop(ventana.txtNIF), true);
    EXPECT_TRUE(cajas.requests().empty());
}

// Contrast of two colours by the WCAG formula (relative luminance of
// linearised sRGB).
double Contraste(const QColor& a, const QColor& b) {
    auto luminancia = [](const QColor& c) {
        // Undoes the sRGB gamma of one channel, given from 0 to 1: a straight line near black and
        // a power curve above it.
        auto lineal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(PantallasTest, AComputedBoxKeepsItsYellowAndItsTextReads) {
    VentanaPrueba ventana;
    ventana.txtNIF->Text(QStringLiteral("12345678Z"));
    ventana.resize(400, 600);
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    pantallas_.DesHabilitar(kPersona, QStringLiteral("NIF"), &ventana, kPantalla);
    ASSERT_FALSE(ventana.txtNIF->isEnabled());
    const QPalette& paleta = ventana.txtNIF->palette();
    // The Disabled group is the one Qt paints with while the widget is disabled; the Active
    // colours would say nothing about this state. The colours are copied out here because the
    // palette changes when the box is enabled again.
    const QColor fondo = paleta.color(QPalette::Disabled, QPalette::Base);
    const QColor texto = paleta.color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(fondo, QColor(0xFF, 0xFF, 0xC0));  // the light yellow of a computed box
    // 4.5 is the WCAG minimum for text of normal size.
    EXPECT_GE(Contraste(texto, fondo), 4.5) << texto.name().toStdString() << " on " << fondo.name().toStdString();

    // What is drawn: the darkest pixel of the text against the yellow.
    const QImage imagen = ventana.txtNIF->grab().toImage();
    // The search starts from the background itself: if nothing darker were drawn, the contrast
    // would stay at 1 and the last check would fail.
    QColor masOscuro = fondo;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qGray(imagen.pixel(x, y)) < qGray(masOscuro.rgb())) masOscuro = QColor(imagen.pixel(x, y));
    // A point near the right edge at mid-height, clear of the short text, shows that the yellow is
    // really painted and not only set in the palette.
    EXPECT_EQ(QColor(imagen.pixel(imagen.width() - 2, imagen.height() / 2)), fondo);
    EXPECT_GE(Contraste(masOscuro, fondo), 4.5) << masOscuro.name().toStdString();

    // Enabled again: typed values are black on white.
    pantallas_.Habilitar(kPersona, QStringLiteral("NIF"), &ventana, kPantalla);
    EXPECT_EQ(ventana.txtNIF->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
}

TEST_F(PantallasTest, DisablingAPlainTextBoxKeepsItsColour) {
    VentanaPrueba ventana;
    // Taken before disabling, as the reference: a plain box loses input and its tab stop like a
    // formatted one, but not its colour.
    const auto antes = ControlAdapter::backColor(ventana.txtNombre);
    pantallas_.DesHabilitar(kPersona, QStringLiteral("NOMBRE"), &ventana, kPantalla);
    EXPECT_FALSE(ventana.txtNombre->isEnabled());
    EXPECT_EQ(ControlAdapter::tabStop(ventana.txtNombre), false);
    EXPECT_EQ(ControlAdapter::backColor(ventana.txtNombre), antes);
}

TEST_F(PantallasTest, FocusGoesOnlyToAControlThatCanTakeIt) {
    VentanaPrueba ventana;
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    // QApplication::focusWidget() is null while no window of the program is active, so the window
    // has to be active before focus can be observed.
    ventana.activateWindow();
    ScopedMessageRecorder cajas;
    pantallas_.Enfocar(kPersona, QStringLiteral("NOTA"), &ventana, kPantalla);
    EXPECT_EQ(QApplication::focusWidget(), ventana.txtNota);
    // From here the focus must stay on the note box: one target is disabled, the other hidden, and
    // both are passed over without a box. A single check after the two calls covers them both.
    ventana.txtNombre->setEnabled(false);
    pantallas_.Enfocar(kPersona, QStringLiteral("NOMBRE"), &ventana, kPantalla);
    ventana.txtCalle->hide();
    pantallas_.Enfocar(QStringLiteral("DOMICILIO"), QStringLiteral("CALLE"), &ventana, kPantalla);
    EXPECT_EQ(QApplication::focusWidget(), ventana.txtNota);
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(PantallasTest, EmptyingAndSendingAValue) {
    VentanaPrueba ventana;
    ventana.chkActivo->setText(QStringLiteral("Activo"));
    ventana.chkActivo->setChecked(true);
    ventana.cboProvincia->setCurrentIndex(1);
    ventana.txtNIF->Text(QStringLiteral("X"));
    ScopedMessageRecorder cajas;
    pantallas_.Vaciar(kPersona, QStringLiteral("ACTIVO"), &ventana, kPantalla);  // a check box has no Text
    // Emptying leaves both the mark and the caption alone, so it cannot be used to uncheck a box.
    EXPECT_TRUE(ventana.chkActivo->isChecked());
    EXPECT_EQ(ventana.chkActivo->text(), QStringLiteral("Activo"));
    // Entry 1 was selected above; emptying leaves the combo showing no text.
    pantallas_.Vaciar(kPersona, QStringLiteral("PROVINCIA"), &ventana, kPantalla);
    EXPECT_EQ(ventana.cboProvincia->currentText(), QString());
    pantallas_.Vaciar(kPersona, QStringLiteral("NIF"), &ventana, kPantalla);
    EXPECT_EQ(ventana.txtNIF->Text(), QString());
    // The value goes to the control as given: "1234,5" gets no thousands separator, and the blanks
    // around " sin formato " stay.
    pantallas_.EnviarValor(kPersona, QStringLiteral("ESTADO"), QStringLiteral("1234,5"), &ventana, kPantalla);
    EXPECT_EQ(ventana.lblEstado->text(), QStringLiteral("1234,5"));
    pantallas_.EnviarValor(kPersona, QStringLiteral("NOMBRE"), QStringLiteral(" sin formato "), &ventana, kPantalla);
    EXPECT_EQ(ventana.txtNombre->text(), QStringLiteral(" sin formato "));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(PantallasTest, AScreenThatIsNotLoadedOrAPairItDoesNotBindShowsOneBoxAndDoesNothing) {
    VentanaPrueba ventana;
    ScopedMessageRecorder cajas;
    // The two failures stop at different steps, which the titles tell apart: an unloaded screen is
    // noticed before any binding is searched, an unbound pair during that search. Each shows one
    // box, not one per level of calls.
    pantallas_.DesHabilitar(kPersona, QStringLiteral("NIF"), &ventana, QStringLiteral("F_OTRA"));
    EXPECT_TRUE(ventana.txtNIF->Enabled());
    pantallas_.DesHabilitar(kPersona, QStringLiteral("APELLIDO"), &ventana, kPantalla);
    ASSERT_EQ(cajas.requests().size(), 2u);
    EXPECT_EQ(cajas.titles(),
              (QStringList{QStringLiteral("Obtener Referencia de Control"), QStringLiteral("Obtener Control")}));
    // Starts as a valid pointer so that the null afterwards proves the failed search cleared it.
    QObject* control = &ventana;
    EXPECT_FALSE(
        pantallas_.booObtenerReferenciaControl(&ventana, kPantalla, kPersona, QStringLiteral("APELLIDO"), control));
    EXPECT_EQ(control, nullptr);
    // The screen name is also found in lower case, and the pair leads to an element of a control
    // array.
    EXPECT_TRUE(pantallas_.booObtenerReferenciaControl(&ventana, QStringLiteral("f_prueba"), kPersona,
                                                       QStringLiteral("SOCIO"), control));
    EXPECT_EQ(control, ventana.opt[0]);
}

TEST_F(PantallasTest, AWindowWithoutBindingsStillGetsItsLanguage) {
    VentanaPrueba ventana;
    ScopedMessageRecorder cajas;
    // The missing bindings are reported once, yet the language still reaches the label that
    // carries it.
    pantallas_.InicializarInterfaz(&ventana, objetos_, QStringLiteral("F_SIN_ENLACES"), QStringLiteral("E"));
    EXPECT_EQ(ventana.lblIdioma->strIdioma, QStringLiteral("E"));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Inicializar Interfaz"));
}

}  // namespace
}  // namespace prueba
