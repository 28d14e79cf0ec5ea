// The print and internet options dialog, driven through the facade as the
// filing host shows it: captions in both languages, the answers read back
// by key, the checks on Accept, the remembered options in KVO.INI.
#include "common/BFG_FINI.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "filingmgr/F_IMPRESORA.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using filingmgr::F_IMPRESORA;
using platform::MessageAnswer;
using prueba_servicios::Control;

// Each test runs on a fresh instance of this fixture, so options set on the form and values
// written to the INI file don't come from an earlier test through these members. Within one test
// they do carry over from one showing to the next, and several tests depend on that.
class Impresora : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so dlg() and Mostrar() can dereference
    // ges_ without a check of their own.
    void SetUp() override {
        ges_ = entorno_.Facade();
        ASSERT_TRUE(ges_);
        ini_ = entorno_.carpeta().windowsFolder() + QStringLiteral("/KVO.INI");
    }
    // Reaches the form that the facade holds. Tests use it before a showing to set mode, language
    // and parameters, and after it to read the answers, so the form has to outlive the dialog run.
    F_IMPRESORA& dlg() { return *ges_->frmImpresora; }
    // The default is a text no test writes, so a missing key shows up in a failure as itself and
    // can't be mistaken for an empty remembered value.
    QString Ini(const char* p_strClave) {
        return BFG_FINI::strLeerValorINI(ini_, QStringLiteral("OPCIONES IMPRESION"), QLatin1String(p_strClave),
                                         QStringLiteral("<no está>"));
    }
    // Call it before Mostrar(): it plants a value as if an earlier run had remembered it, and the
    // next opening picks it up.
    void EscribirIni(const char* p_strClave, const QString& p_strValor) {
        BFG_FINI::EscribirValorINI(ini_, QStringLiteral("OPCIONES IMPRESION"), QLatin1String(p_strClave), p_strValor);
    }
    // Shows the dialog through the facade and runs p_Accion inside it; the
    // action ends it (or the test fails after the dialog is closed for it).
    void Mostrar(std::function<void(QDialog*)> p_Accion) {
        bool abierto = false;
        // The action has to be registered before the dialog is shown, because
        // MostrarFormularioImpresion() returns after the dialog has ended. The flag is checked
        // last, so a dialog that didn't open fails the test instead of silently skipping the
        // expectations inside the action.
        prueba_servicios::AlAbrirModal([&](QDialog* d) {
            abierto = true;
            // hasFocus() is true just for a widget in the active window, and the actions check
            // focus and rely on boxes losing it, so the window must be active before they start.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            p_Accion(d);
            // ADD_FAILURE doesn't stop the run, so the reject() after it is still reached and a
            // forgotten dialog can't block the modal call.
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                d->reject();
            }
        });
        ges_->MostrarFormularioImpresion();
        EXPECT_TRUE(abierto);
    }
    // Index 0 is the place, 1 the copies for the interested party, 2 the copies for the
    // administration and 3 the date.
    static QLineEdit* Caja(QDialog* d, int i) { return Control<QLineEdit>(d, QStringLiteral("txt"), i); }
    // Sends real key events because setText() would bypass the validator and the reactions to
    // typing. Moving the focus here also makes the box left behind tidy its content. An empty text
    // just clears the box, since the selection is deleted first.
    static void Escribir(QDialog* d, int i, const QString& p_strTexto) {
        QLineEdit* caja = Caja(d, i);
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, p_strTexto);
    }
    static void Aceptar(QDialog* d) {
        QTest::mouseClick(Control<QPushButton>(d, QStringLiteral("Cmd"), 0), Qt::LeftButton);
    }

    // Declared before ges_ so that it is destroyed after it: the facade goes away while its
    // environment still exists.
    prueba_servicios::Entorno entorno_;
    std::unique_ptr<filingmgr::clsGesPresentacion> ges_;
    QString ini_;
};

TEST_F(Impresora, PrintModeAnswersAreReadBackByKeyAndTheOptionsRemembered) {
    platform::ScopedMessageRecorder cajas;
    dlg().booHabilDeudaAplaza = true;
    // Set in print mode to show that accepting leaves the file path alone; it is read back further
    // down.
    dlg().strValorParametro(QStringLiteral("FIN"), QStringLiteral("/tmp/no/importa.560"));
    Mostrar([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Opciones de Impresión"));
        EXPECT_EQ(Caja(d, 3)->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(Caja(d, 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(Caja(d, 2)->text(), QStringLiteral("1"));
        EXPECT_TRUE(Control<QFrame>(d, QStringLiteral("Fra"), 2)->isVisible());
        EXPECT_FALSE(Control<QFrame>(d, QStringLiteral("Fra"), 3)->isVisible());
        EXPECT_FALSE(Control<QFrame>(d, QStringLiteral("Fra"), 1)->isVisible());
        // Typing changes the case but keeps the blanks; they are trimmed once the box loses the
        // focus, which happens when the date box is filled next.
        Escribir(d, 0, QStringLiteral("  bilbao "));
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("  BILBAO "));  // upper-cased as typed
        // A short date is accepted and completed: 1/2/04 comes back as 01/02/2004, day first and
        // with a four-digit year.
        Escribir(d, 3, QStringLiteral("1/2/04"));
        Escribir(d, 1, QStringLiteral("2a-"));  // only the digit gets in
        EXPECT_EQ(Caja(d, 1)->text(), QStringLiteral("2"));
        Escribir(d, 2, QString());
        Caja(d, 0)->setFocus();  // leaving the empty box shows 0 in it
        EXPECT_EQ(Caja(d, 2)->text(), QStringLiteral("0"));
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("BILBAO"));
        // After both clicks box 1 alone may be ticked, which is read back below as APL "N" and DEU
        // "S".
        Control<QCheckBox>(d, QStringLiteral("Chk"), 0)->click();
        Control<QCheckBox>(d, QStringLiteral("Chk"), 1)->click();
        EXPECT_FALSE(Control<QCheckBox>(d, QStringLiteral("Chk"), 0)->isChecked());
        prueba_servicios::Capturar(d, QStringLiteral("F_IMPRESORA_impresion_C"));
        Aceptar(d);
    });
    EXPECT_TRUE(dlg().booAceptarPulsado);
    EXPECT_TRUE(dlg().booImpresion);
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("LOC")), QStringLiteral("BILBAO"));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("FEC")), QStringLiteral("01/02/2004"));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("INT")), QStringLiteral("2"));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("ADM")), QStringLiteral("0"));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("APL")), QStringLiteral("N"));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("DEU")), QStringLiteral("S"));
    // These two report an unticked box as a single blank, unlike APL, which gives "N".
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("SUS")), QStringLiteral(" "));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("COM")), QStringLiteral(" "));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("IMP")), platform::Printer::defaultDeviceName());
    // Reads in lower case what was stored under "FIN", so key lookup must ignore case.
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("fin")), QStringLiteral("/tmp/no/importa.560"));
    EXPECT_EQ(Ini("Localidad"), QStringLiteral("BILBAO"));
    EXPECT_EQ(Ini("Interesado"), QStringLiteral("2"));
    EXPECT_EQ(Ini("Administracion"), QStringLiteral("0"));
    EXPECT_EQ(Ini("Impresora"), platform::Printer::defaultDeviceName());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Impresora, TheChecksOnAcceptKeepTheDialogOpenOnTheFieldToMend) {
    // One row of input and its expected outcome. An accepted row has foco -1, as no box is left to
    // hold the focus.
    struct Caso {
        const char* localidad;
        const char* fecha;
        const char* interesado;
        const char* administracion;
        const char* mensaje;  // empty: accepted
        int foco;             // box that gets the focus
    };
    // Each refused row has a single fault, so its message can't depend on the order of the checks.
    // 2004 is a leap year, hence 29/02 passes there and fails in 2003; 1/13/2004 fails because the
    // second number is the month. Zero copies are refused when both boxes hold 0, while 0 and 1,
    // or 3 and 0, pass.
    const Caso casos[] = {
        {"", "01/02/2004", "1", "1", "Falta dato obligatorio: Localidad", 0},
        {"Bilbao", "", "1", "1", "Falta dato obligatorio: Fecha", 3},
        {"Bilbao", "30/02/2004", "1", "1", "Fecha incorrecta", 3},
        {"Bilbao", "29/02/2003", "1", "1", "Fecha incorrecta", 3},
        {"Bilbao", "31/04/2004", "1", "1", "Fecha incorrecta", 3},
        {"Bilbao", "1/13/2004", "1", "1", "Fecha incorrecta", 3},
        {"Bilbao", "29/02/2004", "0", "0", "El número de copias no puede ser 0", 1},
        {"Bilbao", "29/02/2004", "0", "1", "", -1},
        {"Bilbao", "29-2-2004", "3", "0", "", -1},
    };
    for (const Caso& c : casos) {
        // Created anew for each row so that the message count starts from zero.
        platform::ScopedMessageRecorder cajas;
        QString textoFoco;
        Mostrar([&](QDialog* d) {
            // All four boxes are rewritten for every row, so values remembered by an accepted row
            // don't reach the next one.
            Escribir(d, 0, QLatin1String(c.localidad));
            Escribir(d, 3, QLatin1String(c.fecha));
            Escribir(d, 1, QLatin1String(c.interesado));
            Escribir(d, 2, QLatin1String(c.administracion));
            Aceptar(d);
            // Accepted rows skip this: their dialog should have closed by itself, and Mostrar()
            // reports it if it hasn't.
            if (c.foco >= 0) {
                EXPECT_TRUE(d->isVisible());
                EXPECT_TRUE(Caja(d, c.foco)->hasFocus()) << c.mensaje;
                d->reject();
            }
        });
        const bool aceptado = QLatin1String(c.mensaje).isEmpty();
        EXPECT_EQ(dlg().booAceptarPulsado, aceptado) << c.fecha;
        if (aceptado) {
            EXPECT_TRUE(cajas.requests().empty());
            // Both accepted rows mean the same day, so 29-2-2004 must come back with slashes and
            // two-digit month.
            EXPECT_EQ(dlg().strValorParametro(QStringLiteral("FEC")), QStringLiteral("29/02/2004"));
        } else {
            // Fatal on purpose, since the lines below take the first element of lists that would
            // otherwise be empty.
            ASSERT_EQ(cajas.requests().size(), 1u) << c.fecha;
            // Decoded as UTF-8 because one message contains an accented letter, which
            // QLatin1String would garble.
            EXPECT_EQ(cajas.texts().first(), QString::fromUtf8(c.mensaje));
            EXPECT_EQ(cajas.titles().first(), QStringLiteral("Opciones de Impresión"));
            EXPECT_EQ(cajas.requests().front().kind, platform::MessageKind::Information);
        }
    }
}

TEST_F(Impresora, CopiesRememberedAsSomethingElseThanAWholeNumberAreRefused) {
    // The box holds two characters, so a remembered "1.5" shows as "1." and
    // reads as 1; a sign is what the box cannot take in.
    for (const char* valor : {"-1", "-9"}) {
        // The file is the way in for a sign, because the box drops a typed minus, as "2a-" turning
        // into "2" shows in the first test.
        EscribirIni("Interesado", QLatin1String(valor));
        // Without a place, Accept would have a missing field to complain about, and the copies
        // message is the one expected here.
        EscribirIni("Localidad", QStringLiteral("BILBAO"));
        platform::ScopedMessageRecorder cajas;
        Mostrar([&](QDialog* d) {
            EXPECT_EQ(Caja(d, 1)->text(), QLatin1String(valor));
            Aceptar(d);
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(Caja(d, 1)->hasFocus());
            d->reject();
        });
        EXPECT_FALSE(dlg().booAceptarPulsado);
        EXPECT_EQ(cajas.texts(),
                  QStringList{QStringLiteral("El número de copias debe ser un número entero no negativo")});
    }
}

TEST_F(Impresora, CancelWritesNothingAndTheNextOpeningShowsWhatWasRemembered) {
    EscribirIni("Localidad", QStringLiteral("DONOSTIA"));
    // The remembered printer must also come back selected in the list.
    EscribirIni("Impresora", QStringLiteral("PDF"));
    Mostrar([&](QDialog* d) {
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("DONOSTIA"));
        EXPECT_EQ(Control<QComboBox>(d, QStringLiteral("cboImpresoras"))->currentText(), QStringLiteral("PDF"));
        // Typed and then cancelled: it must reach neither the INI file nor the second opening.
        Escribir(d, 0, QStringLiteral("Vitoria"));
        QTest::mouseClick(Control<QPushButton>(d, QStringLiteral("Cmd"), 1), Qt::LeftButton);
    });
    EXPECT_FALSE(dlg().booAceptarPulsado);
    EXPECT_EQ(Ini("Localidad"), QStringLiteral("DONOSTIA"));
    Mostrar([&](QDialog* d) {
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("DONOSTIA"));
        QTest::keyClick(d, Qt::Key_Escape);  // Esc is Cancel
    });
    EXPECT_FALSE(dlg().booAceptarPulsado);
}

TEST_F(Impresora, AnAcceptOfAnEarlierRunNeverStandsForALaterOneClosedByItsBox) {
    EscribirIni("Localidad", QStringLiteral("BILBAO"));
    Mostrar([&](QDialog* d) { Aceptar(d); });
    // Fatal because the check after the second run proves nothing unless the flag was true before
    // it. The flag lives on the form and outlasts a run, so each showing has to clear it.
    ASSERT_TRUE(dlg().booAceptarPulsado);
    Mostrar([&](QDialog* d) { d->close(); });
    EXPECT_FALSE(dlg().booAceptarPulsado);
    EXPECT_EQ(Ini("Localidad"), QStringLiteral("BILBAO"));
}

TEST_F(Impresora, InternetModeAsksBeforeAnExistingFileIsOverwritten) {
    const QString fichero = entorno_.temporal(QStringLiteral("2004T01i12345678.560"));
    // An empty file is enough, as the question depends on the file existing and not on what it
    // holds.
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    dlg().booImpresion = false;
    dlg().strValorParametro(QStringLiteral("FIN"), fichero);
    // No comes first and must leave the dialog open with the path intact; the second pass reuses
    // that path without setting it again, and Yes must close the dialog.
    for (MessageAnswer respuesta : {MessageAnswer::No, MessageAnswer::Yes}) {
        platform::ScopedMessageRecorder cajas;
        // The answer has to be scripted before Accept is pressed, since the question is asked
        // during that click.
        cajas.script(respuesta);
        Mostrar([&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Obtener fichero para presentar por Internet"));
            EXPECT_TRUE(Control<QFrame>(d, QStringLiteral("Fra"), 1)->isVisible());
            EXPECT_FALSE(Control<QFrame>(d, QStringLiteral("Fra"), 0)->isVisible());
            // The internet frame takes the place of the hidden print frame, so both must share one
            // position.
            EXPECT_EQ(Control<QFrame>(d, QStringLiteral("Fra"), 1)->pos(),
                      Control<QFrame>(d, QStringLiteral("Fra"), 0)->pos());
            auto* campo = Control<QLineEdit>(d, QStringLiteral("txtFichero"));
            EXPECT_EQ(campo->text(), fichero);
            EXPECT_TRUE(campo->isReadOnly());
            if (respuesta == MessageAnswer::No) prueba_servicios::Capturar(d, QStringLiteral("F_IMPRESORA_internet_C"));
            Aceptar(d);
            if (respuesta == MessageAnswer::No) {
                EXPECT_TRUE(d->isVisible());
                d->reject();
            }
        });
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.texts().first(), QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?"));
        EXPECT_EQ(cajas.requests().front().buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(dlg().booAceptarPulsado, respuesta == MessageAnswer::Yes);
    }
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("FIN")), fichero);
    // The printer is answered in internet mode too, although the print frame is hidden.
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("IMP")), platform::Printer::defaultDeviceName());
}

TEST_F(Impresora, AnEmptyInternetFileCannotBeAccepted) {
    platform::ScopedMessageRecorder cajas;
    dlg().booImpresion = false;
    dlg().strValorParametro(QStringLiteral("FIN"), QString());
    Mostrar([&](QDialog* d) {
        Aceptar(d);
        // Pressed twice to show that a refusal leaves the dialog usable and that the check runs
        // again, giving one message per press.
        Aceptar(d);
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    EXPECT_EQ(cajas.texts(), (QStringList{QStringLiteral("Falta dato obligatorio: Fichero Internet"),
                                          QStringLiteral("Falta dato obligatorio: Fichero Internet")}));
    EXPECT_FALSE(dlg().booAceptarPulsado);
}

TEST_F(Impresora, KeysOutsideTheTenAreRefusedWithTheirBoxes) {
    platform::ScopedMessageRecorder cajas;
    // With one argument strValorParametro() reads and with two it writes. An unknown key gives an
    // empty string or no change, plus a message box whose title tells which of the two calls was
    // wrong.
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("XYZ")), QString());
    dlg().strValorParametro(QStringLiteral("XYZ"), QStringLiteral("1"));
    EXPECT_EQ(cajas.titles(), (QStringList{QStringLiteral("Get Parametros"), QStringLiteral("Let Parametro")}));
    EXPECT_EQ(cajas.texts(), (QStringList{QStringLiteral("No existe la clave: XYZ"),
                                          QStringLiteral("Intentaba insertar una Clave XYZ incorrecta")}));
    // The dialog hasn't been shown in this test, so these are the starting values, untouched by
    // the refused write.
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("APL")), QStringLiteral("N"));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("SUS")), QStringLiteral(" "));
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("INT")), QStringLiteral("1"));
}

TEST_F(Impresora, EuskeraCaptionsMessagesAndTheRowsThatGrowTheDialog) {
    dlg().strIdioma = QStringLiteral("E");
    dlg().booHabilDeudaAplaza = true;
    dlg().booHabilCompleSustit = true;
    platform::ScopedMessageRecorder cajas;
    // Kept outside the action so the height with both optional rows can be compared with that of
    // the second showing.
    int alturaFilas = 0;
    Mostrar([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Inprimatzeko aukerak"));
        EXPECT_EQ(Control<QPushButton>(d, QStringLiteral("Cmd"), 0)->text(), QStringLiteral("&Onartu"));
        EXPECT_EQ(Control<QPushButton>(d, QStringLiteral("Cmd"), 1)->text(), QStringLiteral("&Utzi"));
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 0)->text(), QStringLiteral("Herria"));
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 1)->text(), QStringLiteral("Interesatuaren Kopiak"));
        EXPECT_EQ(Control<QCheckBox>(d, QStringLiteral("Chk"), 1)->text(), QStringLiteral("Zorraren aintzatespena"));
        EXPECT_EQ(Control<QCheckBox>(d, QStringLiteral("Chk"), 3)->text(), QStringLiteral("Osagarria"));
        EXPECT_TRUE(Control<QFrame>(d, QStringLiteral("Fra"), 3)->isVisible());
        alturaFilas = d->height();
        Control<QCheckBox>(d, QStringLiteral("Chk"), 3)->click();
        prueba_servicios::Capturar(d, QStringLiteral("F_IMPRESORA_impresion_E"));
        Escribir(d, 0, QStringLiteral("gernika"));
        // September has 30 days, so Accept is refused with the date message in Euskera and the
        // dialog has to be rejected by hand.
        Escribir(d, 3, QStringLiteral("31/09/2004"));
        Aceptar(d);
        d->reject();
    });
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("Data oker dago")});
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Inprimatzeko aukerak")});
    EXPECT_EQ(dlg().strMensajeOpciones(3), QStringLiteral("0 aldaki inprimatzeko eskatu duzu"));
    // The tick is readable although this run was cancelled: Cancel does not undo the parameter.
    EXPECT_EQ(dlg().strValorParametro(QStringLiteral("COM")), QStringLiteral("C"));
    // Without the rows the dialog is lower by both rows and their gaps.
    dlg().booHabilDeudaAplaza = false;
    dlg().booHabilCompleSustit = false;
    dlg().booImpresion = false;
    Mostrar([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Eskuratu Interneten bidez aurkezteko Fitxategia"));
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("LblInternet"))->text(),
                  QStringLiteral("Aurkezpen telematikoen informazio orriaren inprimaketa"));
        // 2 * (420 + 50) is 940 twips, converted as one sum. At 96 dots per inch that is 62.67
        // pixels, while each row alone is 31.33, so rounding row by row could differ by a pixel.
        // The second showing is in internet mode, so the comparison also needs both modes to share
        // the same base height.
        EXPECT_EQ(alturaFilas - d->height(), platform::ControlAdapter::pixelsFromTwips(2 * (420 + 50)));
        prueba_servicios::Capturar(d, QStringLiteral("F_IMPRESORA_internet_E"));
        d->reject();
    });
}

TEST_F(Impresora, WithoutTheAdministrationTheCopiesLabelChanges) {
    // With no administration copy there is one count to ask for, so the first label loses its
    // mention of the interested party and the second box is hidden.
    dlg().booAdministracion = false;
    Mostrar([&](QDialog* d) {
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 1)->text(), QStringLiteral("Número de copias"));
        EXPECT_FALSE(Caja(d, 2)->isVisible());
        d->reject();
    });
}

}  // namespace
