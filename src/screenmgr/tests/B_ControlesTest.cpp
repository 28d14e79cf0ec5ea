// Control access by type code on real widgets: finding, captions, reading
// and writing values, and the set-up of the formatted text box.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "screenmgr/B_Controles.h"

namespace prueba {
namespace {

using platform::ControlAdapter;
using platform::ScopedMessageRecorder;
namespace bc = screenmgr::B_Controles;

// Drives the B_Controles functions directly against the widgets of a VentanaPrueba, with no screen
// manager or binding table involved. A type code passed as text decides how a control is found,
// captioned, written, read and set up, so the same widget can be given a right, odd or unknown
// code. Leer is the reading half of the write-then-read checks. Problems surface as message boxes,
// which a ScopedMessageRecorder collects; it has to be alive before the calls whose boxes are
// counted, and an empty record means the call raised no complaint.
QString Leer(QObject* p_Control, const char* p_szTipo) {
    // A marker no control holds: if the read left its output untouched, the comparison would fail
    // on this text instead of passing on an empty one.
    QString valor = QStringLiteral("sin leer");
    bc::RecuperarValorControl(p_Control, QString::fromLatin1(p_szTipo), valor);
    return valor;
}

TEST(B_Controles, FindsAControlByNameAndIndexAndTheWindowByType) {
    VentanaPrueba ventana;
    QObject* control = nullptr;
    // Index -1 stands for a control that is not an element of an array; elements are asked for by
    // name plus index, as with "opt" and 0 below.
    EXPECT_TRUE(
        bc::booAsignarControl(&ventana, QStringLiteral("TXTNIF"), -1, QStringLiteral("CUSTOM_TEXTBOX"), control));
    EXPECT_EQ(control, ventana.txtNIF);  // inside a frame, found without regard to case
    EXPECT_TRUE(bc::booAsignarControl(&ventana, QStringLiteral("opt"), 0, QStringLiteral("OPTION"), control));
    EXPECT_EQ(control, ventana.opt[0]);
    // For the type "FORM" the window itself is the answer, so the empty name does not matter.
    EXPECT_TRUE(bc::booAsignarControl(&ventana, QString(), -1, QStringLiteral("FORM"), control));
    EXPECT_EQ(control, &ventana);

    ScopedMessageRecorder cajas;
    // "form" is not "FORM": the name is looked up, and there is none.
    EXPECT_FALSE(bc::booAsignarControl(&ventana, QString(), -1, QStringLiteral("form"), control));
    // The output still held the window from the last successful call, so null here shows that a
    // failed search clears it.
    EXPECT_EQ(control, nullptr);
    // An array element asked for without its index, and an element that is not there.
    EXPECT_FALSE(bc::booAsignarControl(&ventana, QStringLiteral("opt"), -1, QStringLiteral("OPTION"), control));
    EXPECT_FALSE(bc::booAsignarControl(&ventana, QStringLiteral("opt"), 5, QStringLiteral("OPTION"), control));
    // Stops the test if a box is absent, because the texts are then read by position: 0 for
    // "form", 1 for the missing index, 2 for element 5.
    ASSERT_EQ(cajas.requests().size(), 3u);
    EXPECT_EQ(cajas.titles(), QStringList(3, QStringLiteral("Asignar control")));
    EXPECT_EQ(cajas.texts().at(2), QStringLiteral("No se encuentra el elemento 5 del control 'opt' en la ventana."));
}

TEST(B_Controles, CaptionsOnlyForTheCaptionTypes) {
    VentanaPrueba ventana;
    ventana.txtNombre->setText(QStringLiteral("valor"));
    ScopedMessageRecorder cajas;
    // Text boxes and combos ignore a caption without a box, since their text is the user's value;
    // a check box and the window take it. The codes " combo" and "check " show that here blanks
    // around the code and its case do not matter, unlike the exact "FORM" of the search.
    bc::AsignarDescripcionControl(ventana.txtNombre, QStringLiteral("TEXTBOX"), QStringLiteral("título"));
    bc::AsignarDescripcionControl(ventana.cboProvincia, QStringLiteral(" combo"), QStringLiteral("título"));
    bc::AsignarDescripcionControl(ventana.chkActivo, QStringLiteral("check "), QStringLiteral("Activo"));
    bc::AsignarDescripcionControl(&ventana, QStringLiteral("FORM"), QStringLiteral("Ventana"));
    EXPECT_EQ(ventana.txtNombre->text(), QStringLiteral("valor"));
    EXPECT_EQ(ventana.chkActivo->text(), QStringLiteral("Activo"));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Ventana"));
    EXPECT_TRUE(cajas.requests().empty());

    // An unknown code is reported, with both the code and the control's name in the text, while a
    // known code that has no caption stays silent.
    bc::AsignarDescripcionControl(ventana.lblNIF, QStringLiteral("ETIQUETA"), QStringLiteral("x"));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Asignar Descripcion"));
    EXPECT_EQ(cajas.texts().at(0),
              QStringLiteral("No se encuentra el tipo de control 'ETIQUETA' del control 'lblNIF'"));
}

// Mended: writing an empty or unknown code used to leave the combo on the
// entry it showed, so a new or different record showed the previous
// record's province and booPAN_MEM stored it back into the new record.
TEST(B_Controles, ComboSelectsByCodeAndShowsNothingForAnEmptyOrUnknownCode) {
    VentanaPrueba ventana;
    QComboBox* combo = ventana.cboProvincia;  // codes 1, 20, 48
    // Each row gives the code written, the entry expected and the code read back. The codes 1, 20
    // and 48 sit at entries 0, 1 and 2, and the match is by number: "048" finds 48 at entry 2 and
    // "1.4" finds 1 at entry 0. The order matters: "", "7" and "abc" each follow a row that
    // selected an entry, so -1 cannot be left over from the row before.
    const struct {
        const char* escrito;
        int indice;
        const char* leido;
    } casos[] = {{"20", 1, "20"}, {"048", 2, "48"}, {"", -1, ""},      {"48", 2, "48"}, {"7", -1, ""},
                 {"1", 0, "1"},   {"abc", -1, ""},  {" 20 ", 1, "20"}, {"1.4", 0, "1"}};
    ScopedMessageRecorder cajas;
    for (const auto& c : casos) {
        bc::AsignarValorControl(combo, QStringLiteral("COMBO"), QString::fromLatin1(c.escrito));
        EXPECT_EQ(combo->currentIndex(), c.indice) << c.escrito;
        EXPECT_EQ(Leer(combo, "COMBO"), QString::fromLatin1(c.leido)) << c.escrito;
    }
    // An empty, unknown or non-numeric code is an ordinary way to show no entry and raises no box.
    EXPECT_TRUE(cajas.requests().empty());

    // A code beyond a 16-bit integer is reported and shows no entry either.
    bc::AsignarValorControl(combo, QStringLiteral("COMBO"), QStringLiteral("20"));
    // 70000 is above 32767, the largest 16-bit value. Entry 1 was selected just before, so -1
    // afterwards means the selection was cleared and not merely left alone.
    bc::AsignarValorControl(combo, QStringLiteral("COMBO"), QStringLiteral("70000"));
    EXPECT_EQ(combo->currentIndex(), -1);
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Control: Asignar Valor"));
}

TEST(B_Controles, CheckBoxesAndOptionButtons) {
    VentanaPrueba ventana;
    QCheckBox* check = ventana.chkActivo;
    // The flag is written in either case but reads back as a capital "S" or "N".
    bc::AsignarValorControl(check, QStringLiteral("CHECK"), QStringLiteral("s"));
    EXPECT_EQ(check->checkState(), Qt::Checked);
    EXPECT_EQ(Leer(check, "CHECK"), QStringLiteral("S"));
    // An empty flag unchecks a check box; the option button below takes the same empty text as
    // checked.
    bc::AsignarValorControl(check, QStringLiteral("CHECK"), QString());
    EXPECT_EQ(check->checkState(), Qt::Unchecked);
    EXPECT_EQ(Leer(check, "CHECK"), QStringLiteral("N"));
    check->setTristate(true);
    check->setCheckState(Qt::PartiallyChecked);
    // Only the fully checked state reads as "S", so a third state is stored as "N".
    EXPECT_EQ(Leer(check, "CHECK"), QStringLiteral("N"));  // greyed

    QRadioButton* opcion = ventana.opt[0];
    // For an option button the empty text selects it, and it takes an "n", here with blanks and in
    // lower case, to clear it.
    bc::AsignarValorControl(opcion, QStringLiteral("OPTION"), QString());
    EXPECT_TRUE(opcion->isChecked());
    EXPECT_EQ(Leer(opcion, "OPTION"), QStringLiteral("S"));
    bc::AsignarValorControl(opcion, QStringLiteral("OPTION"), QStringLiteral(" n "));
    EXPECT_FALSE(opcion->isChecked());
    EXPECT_EQ(Leer(opcion, "OPTION"), QStringLiteral("N"));
}

TEST(B_Controles, TextsAndLabelsAreReadTrimmed) {
    VentanaPrueba ventana;
    // Writing keeps the blanks in the widget and reading drops them, so a value can come back
    // different from what was written: "  Íñigo  " is shown as it is and returns as "Íñigo".
    bc::AsignarValorControl(ventana.txtNombre, QStringLiteral("TEXTBOX"), QStringLiteral("  Íñigo  "));
    EXPECT_EQ(ventana.txtNombre->text(), QStringLiteral("  Íñigo  "));
    EXPECT_EQ(Leer(ventana.txtNombre, "TEXTBOX"), QStringLiteral("Íñigo"));
    bc::AsignarValorControl(ventana.lblEstado, QStringLiteral("LABEL"), QStringLiteral(" alta "));
    EXPECT_EQ(ventana.lblEstado->text(), QStringLiteral(" alta "));
    EXPECT_EQ(Leer(ventana.lblEstado, "LABEL"), QStringLiteral("alta"));
    bc::AsignarValorControl(ventana.txtNIF, QStringLiteral("CUSTOM_TEXTBOX"), QStringLiteral("x1 "));
    EXPECT_EQ(Leer(ventana.txtNIF, "CUSTOM_TEXTBOX"), QStringLiteral("x1"));
}

TEST(B_Controles, TypesWithoutAValueAreRefusedWithTheirMessage) {
    VentanaPrueba ventana;
    ScopedMessageRecorder cajas;
    // The refused read returns empty text, not the marker that Leer started with, so the output is
    // overwritten even when the type has no value.
    EXPECT_EQ(Leer(ventana.cmd[0], "BOTON"), QString());
    bc::AsignarValorControl(ventana.cmd[0], QStringLiteral("Boton"), QStringLiteral("x"));
    ASSERT_EQ(cajas.requests().size(), 2u);
    EXPECT_EQ(cajas.titles(), (QStringList{QStringLiteral("Recuperar Valor"), QStringLiteral("Asignar Valor")}));
    EXPECT_EQ(cajas.texts().at(0), QStringLiteral("Tipo de control no tratable: 'BOTON'"));
    // The message quotes the code as the caller spelled it, not a capitalised form.
    EXPECT_EQ(cajas.texts().at(1), QStringLiteral("Tipo de control no tratable: 'Boton'"));
    // The refused write must not end up in the button's caption.
    EXPECT_EQ(ventana.cmd[0]->text(), QString());
}

TEST(B_Controles, TheFormattedTextBoxReceivesEveryMemberOfItsFormat) {
    VentanaPrueba ventana;
    ctlTextBox* caja = ventana.txt[2];
    ScopedMessageRecorder cajas;
    // The arguments go by position: control, type, alignment, format name, sign, capitals, length,
    // tooltip, decimals, digits, then the four character switches (any, letters, digits, blanks),
    // the other allowed characters and the forbidden ones. Several neighbours share a type, so the
    // compiler would not notice two of them swapped; the checks below follow each value to its
    // member.
    bc::InicializarControl(caja, QStringLiteral("CUSTOM_TEXTBOX"), QStringLiteral(" der "), QStringLiteral("IMPORTE"),
                           false, true, 21, QStringLiteral("Saldo"), 2, 12, false, true, true, false,
                           QStringLiteral("-"), QStringLiteral("|"));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    EXPECT_EQ(caja->lngMaxLength(), 21);
    EXPECT_EQ(caja->strFormato(), QStringLiteral("IMPORTE"));
    EXPECT_FALSE(caja->booSigno());
    EXPECT_TRUE(caja->booMayusculas());
    EXPECT_EQ(caja->lngDecimales, 2);
    EXPECT_EQ(caja->lngNumeroMaximoDigitos, 12);
    EXPECT_EQ(caja->strToolTipText(), QStringLiteral("Saldo"));
    // " der " gives alignment 1, again with blanks and case ignored; "CEN" gives 2 in the plain
    // text box.
    EXPECT_EQ(caja->intAlineacion(), 1);
    EXPECT_FALSE(caja->booCualquierCaracter);
    EXPECT_TRUE(caja->booAlfabeticos);
    EXPECT_TRUE(caja->booDigitos);
    EXPECT_FALSE(caja->booEspacios);
    EXPECT_EQ(caja->strOtrosCaracteres, QStringLiteral("-"));
    EXPECT_EQ(caja->strProhibidos, QStringLiteral("|"));
}

TEST(B_Controles, ThePlainTextBoxGetsLengthTooltipAndAlignment) {
    VentanaPrueba ventana;
    ScopedMessageRecorder cajas;
    // A plain text box has no members for sign, decimals or allowed characters, so those arguments
    // are passed but only length, tooltip and alignment are checked.
    bc::InicializarControl(ventana.txtNota, QStringLiteral("TEXTBOX"), QStringLiteral("CEN"), QStringLiteral("TEXTO"),
                           true, false, 20, QStringLiteral("Nota"), 0, 0, true, false, false, false, QString(),
                           QString());
    EXPECT_EQ(ventana.txtNota->maxLength(), 20);
    EXPECT_EQ(ventana.txtNota->toolTip(), QStringLiteral("Nota"));
    EXPECT_EQ(ControlAdapter::alignment(ventana.txtNota), 2);
    // A check box gets its tooltip only; the window has none to take.
    bc::InicializarControl(ventana.chkActivo, QStringLiteral("CHECK"), QString(), QString(), true, false, 1,
                           QStringLiteral("Activo"), 0, 0, true, false, false, false, QString(), QString());
    EXPECT_EQ(ventana.chkActivo->toolTip(), QStringLiteral("Activo"));
    EXPECT_TRUE(cajas.requests().empty());
    // The silence of the earlier calls is checked first, so the one box counted afterwards belongs
    // to the window.
    bc::InicializarControl(&ventana, QStringLiteral("FORM"), QString(), QString(), true, false, 1, QStringLiteral("x"),
                           0, 0, true, false, false, false, QString(), QString());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Inicializar Control"));
}

}  // namespace
}  // namespace prueba
