// The change of payment method and the payment-method notice, driven
// through the facade as the filing host shows them, with a bank-data saver
// of the test's own.
#include "common/platform/MessageService.h"
#include "filingmgr/F_AVISOFORMAPAGO.h"
#include "filingmgr/F_CAMBIARFP.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using prueba_servicios::Control;
using prueba_servicios::GrabadorPrueba;

// Each test fills the fields of a form object, queues with Dentro what to do in the dialog, and
// then calls the facade's Mostrar method. That call blocks until the queued action has closed the
// dialog, so the result fields and the saver's records are read after it.
class FormaPago : public ::testing::Test {
protected:
    // The facade is built here and not in a constructor because a derived fixture changes idioma_
    // in its own constructor, and SetUp runs after all constructors are done.
    void SetUp() override {
        ges_ = entorno_.Facade(idioma_);
        ASSERT_TRUE(ges_);
        ges_->objGrabDatosBanco = &grabador_;
    }
    filingmgr::F_CAMBIARFP& cambio() { return *ges_->frmCambiarFP; }
    filingmgr::F_AVISOFORMAPAGO& aviso() { return *ges_->frmAvisoCartaPago; }
    // Fills the fields the dialog starts from: the option to mark, and the bank, branch, check
    // digits and account for its four boxes. The NIF is fixed, so a test can recognise it in what
    // the saver receives.
    void PrepararCambio(bool p_booDomiciliacion, const char* e, const char* s, const char* d, const char* c) {
        cambio().booDomiciliacion = p_booDomiciliacion;
        cambio().strEntidad = QLatin1String(e);
        cambio().strSucursal = QLatin1String(s);
        cambio().strDC = QLatin1String(d);
        cambio().strCuenta = QLatin1String(c);
        cambio().strNif = QStringLiteral("12345678Z");
        cambio().objGesPresentacion = ges_.get();
    }
    // Runs p_Accion inside the next modal dialog; the dialog must be closed
    // by then (else the test fails and closes it).
    static void Dentro(std::function<void(QDialog*)> p_Accion) {
        // Only registers the action; it runs when the next modal dialog opens, so this must come
        // before the call that shows it. The action is copied into the lambda because the
        // parameter is gone by then.
        prueba_servicios::AlAbrirModal([p_Accion](QDialog* d) {
            d->activateWindow();
            // Keyboard focus needs an active window. This is an EXPECT so that the action still
            // runs, and still closes the dialog, when activation fails.
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            p_Accion(d);
            // A dialog left open would keep its modal loop running and hang the whole test
            // program, so it is rejected here after the failure is noted.
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                d->done(QDialog::Rejected);
            }
        });
    }
    // The index follows the order of the account parts: 0 bank, 1 branch, 2 check digits, 3
    // account number.
    static QLineEdit* Caja(QDialog* d, int i) { return Control<QLineEdit>(d, QStringLiteral("Txt"), i); }
    static QRadioButton* Opcion(QDialog* d, int i) { return Control<QRadioButton>(d, QStringLiteral("Opt"), i); }
    // The two dialogs spell their button names differently. In the change dialog "cmd" 0 accepts
    // and 1 cancels; in the notice "Cmd" 0 accepts, 1 opens the change dialog and 2 cancels.
    static void Pulsar(QDialog* d, const char* p_strNombre, int i) {
        QTest::mouseClick(Control<QPushButton>(d, QLatin1String(p_strNombre), i), Qt::LeftButton);
    }
    // Empties each box before typing, so what it held before does not mix with the new part.
    // QStringList::value gives an empty string past the end, so an empty list clears the four
    // boxes.
    static void Teclear(QDialog* d, const QStringList& p_Partes) {
        for (int i = 0; i < 4; ++i) {
            Caja(d, i)->setFocus();
            Caja(d, i)->selectAll();
            QTest::keyClick(Caja(d, i), Qt::Key_Delete);
            QTest::keyClicks(Caja(d, i), p_Partes.value(i));
        }
    }

    QString idioma_ = QStringLiteral("C");
    // Declared before the facade it creates, so it is destroyed after it.
    prueba_servicios::Entorno entorno_;
    std::unique_ptr<filingmgr::clsGesPresentacion> ges_;
    GrabadorPrueba grabador_;
};

TEST_F(FormaPago, TheBoxesTakeDigitsOnlyUpToTheirLength) {
    PrepararCambio(true, "", "", "", "");
    Dentro([&](QDialog* d) {
        // The letter, the blank, the hyphen and the point are dropped one by one, leaving 1, 2, 3,
        // 4 and 5; the box is full after four digits, so the 5 is lost too.
        QTest::keyClicks(Caja(d, 0), QStringLiteral("1a2 -.345"));
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("1234"));
        QTest::keyClick(Caja(d, 0), Qt::Key_Backspace);
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("123"));
        // Pasted text passes the same filter.
        Caja(d, 3)->setFocus();
        // Inserted text is taken or refused as a whole: one hyphen is enough to refuse "12-34",
        // and the box stays empty instead of keeping the four digits.
        Caja(d, 3)->insert(QStringLiteral("12-34"));
        EXPECT_EQ(Caja(d, 3)->text(), QString());
        Pulsar(d, "cmd", 1);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_FALSE(cambio().booAceptar);
    EXPECT_TRUE(grabador_.grabaciones.empty());
}

// After a refusal the dialog must stay open with one box shown, and cancelling it must leave
// booAceptar false and the saver unused.
TEST_F(FormaPago, RefusedAccountsAreNeitherStoredNorClosed) {
    struct Caso {
        QStringList partes;
    };
    // Four ways to fail: no data, a bank of zero, an account of zero, and wrong check digits. In
    // the last one the weighted sum over bank and branch is 95, remainder 7 by 11, so the first
    // digit is 11 - 7 = 4; over the account it is 105, remainder 6, so the second is 5. The right
    // pair is 45, not 44.
    const Caso casos[] = {
        {{}},
        {{QStringLiteral("0"), QStringLiteral("0418"), QStringLiteral("45"), QStringLiteral("0200051332")}},
        {{QStringLiteral("2100"), QStringLiteral("0418"), QStringLiteral("45"), QStringLiteral("0")}},
        {{QStringLiteral("2100"), QStringLiteral("0418"), QStringLiteral("44"), QStringLiteral("0200051332")}}};
    for (const Caso& c : casos) {
        // The recorder is new in each round, so exactly one message is expected for each refusal;
        // the saver is shared and is checked once after the loop.
        platform::ScopedMessageRecorder cajas;
        PrepararCambio(true, "", "", "", "");
        Dentro([&](QDialog* d) {
            Teclear(d, c.partes);
            Pulsar(d, "cmd", 0);
            EXPECT_TRUE(d->isVisible());
            // The refused dialog is still open, so the test has to cancel it for the blocked call
            // below to return.
            Pulsar(d, "cmd", 1);
        });
        ges_->MostrarFormularioCambiarFP();
        EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("Datos Bancarios Incorrectos")});
        EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Veltranialdea")});
        EXPECT_FALSE(cambio().booAceptar);
    }
    EXPECT_TRUE(grabador_.grabaciones.empty());
}

// The validator pads each part for its check (12 is checked as 0012); the
// saver gets the parts as they were typed.
TEST_F(FormaPago, AnAcceptedAccountIsStoredAsTyped) {
    platform::ScopedMessageRecorder cajas;
    // Starts from the payment document, so that the test also covers the change to direct debit.
    PrepararCambio(false, "", "", "", "");
    Dentro([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Forma de Pago"));
        EXPECT_TRUE(Opcion(d, 1)->isChecked());
        EXPECT_FALSE(Caja(d, 0)->isEnabled());
        // This must come before the typing: until direct debit is chosen the boxes are disabled
        // and take no keys.
        Opcion(d, 0)->click();
        EXPECT_TRUE(Caja(d, 0)->isEnabled());
        // Padded, the parts are 0012, 3456 and 0000000789. The sum over the first two is 131,
        // remainder 10 by 11, giving 1; over the account it is 127, remainder 6, giving 5. So 15
        // is valid even though the parts are short.
        Teclear(d, {QStringLiteral("12"), QStringLiteral("3456"), QStringLiteral("15"), QStringLiteral("789")});
        prueba_servicios::Capturar(d, QStringLiteral("F_CAMBIARFP_C"));
        Pulsar(d, "cmd", 0);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_TRUE(cambio().booAceptar);
    EXPECT_TRUE(cambio().booDomiciliacion);
    // An ASSERT, because the next lines read the first record and there must be one.
    ASSERT_EQ(grabador_.grabaciones.size(), 1u);
    const auto& g = grabador_.grabaciones.front();
    EXPECT_EQ(g.nif, QStringLiteral("12345678Z"));
    EXPECT_EQ(g.entidad, QStringLiteral("12"));
    EXPECT_EQ(g.sucursal, QStringLiteral("3456"));
    EXPECT_EQ(g.dc, QStringLiteral("15"));
    EXPECT_EQ(g.cuenta, QStringLiteral("789"));
    EXPECT_EQ(g.idioma, QStringLiteral("C"));
    // The form's own fields also receive the typed parts, without padding, so the host and the
    // saver see the same account.
    EXPECT_EQ(cambio().strEntidad, QStringLiteral("12"));
    EXPECT_EQ(cambio().strCuenta, QStringLiteral("789"));
    EXPECT_TRUE(cajas.requests().empty());
}

// Choosing the payment document over a stored debit asks nothing: Accept
// stores the empty account at once.
TEST_F(FormaPago, APaymentDocumentReplacesAStoredDebitWithoutAQuestion) {
    platform::ScopedMessageRecorder cajas;
    PrepararCambio(true, "2100", "0418", "45", "0200051332");
    Dentro([&](QDialog* d) {
        EXPECT_TRUE(Opcion(d, 0)->isChecked());
        EXPECT_EQ(Caja(d, 3)->text(), QStringLiteral("0200051332"));
        // Choosing the payment document empties and disables the four boxes straight away, before
        // Accept is pressed.
        Opcion(d, 1)->click();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Caja(d, i)->text().isEmpty());
            EXPECT_FALSE(Caja(d, i)->isEnabled());
        }
        Pulsar(d, "cmd", 0);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    EXPECT_TRUE(cambio().booAceptar);
    EXPECT_FALSE(cambio().booDomiciliacion);
    ASSERT_EQ(grabador_.grabaciones.size(), 1u);
    const auto& g = grabador_.grabaciones.front();
    // The parts are joined so that one check proves the four of them empty.
    EXPECT_TRUE((g.entidad + g.sucursal + g.dc + g.cuenta).isEmpty());
    EXPECT_EQ(g.nif, QStringLiteral("12345678Z"));
}

TEST_F(FormaPago, APaymentDocumentForOneWhoHadNoDebitIsStoredWithoutAQuestion) {
    platform::ScopedMessageRecorder cajas;
    // The stored account is zeros, and the option for the payment document is already marked when
    // the dialog opens. Nothing is clicked but Accept, so the option's change handler has no part
    // in this case.
    PrepararCambio(false, "0000", "0000", "00", "0000000000");
    Dentro([&](QDialog* d) {
        // The values stay in the disabled boxes until the option changes.
        EXPECT_EQ(Caja(d, 0)->text(), QStringLiteral("0000"));
        EXPECT_FALSE(Caja(d, 0)->isEnabled());
        Pulsar(d, "cmd", 0);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_TRUE(cambio().booAceptar);
    EXPECT_EQ(grabador_.grabaciones.size(), 1u);
}

TEST_F(FormaPago, AStoreThatFailsOrNoSaverKeepsTheDialogOpen) {
    // The saver still records the call and only answers false, which is how the test can tell a
    // failed attempt from one that was never made.
    grabador_.booResultado = false;
    PrepararCambio(true, "2100", "0418", "45", "0200051332");
    Dentro([&](QDialog* d) {
        Pulsar(d, "cmd", 0);
        EXPECT_TRUE(d->isVisible());
        // The failed store leaves the dialog open, so it is cancelled by hand; booAceptar must
        // then be false although Accept was pressed first.
        Pulsar(d, "cmd", 1);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_FALSE(cambio().booAceptar);
    EXPECT_EQ(grabador_.grabaciones.size(), 1u);

    platform::ScopedMessageRecorder cajas;
    // With no saver, Accept shows one error box and the dialog stays open, just as with a failed
    // store. The fields are not prepared again because the cancelled round left the account in
    // them.
    ges_->objGrabDatosBanco = nullptr;
    Dentro([&](QDialog* d) {
        Pulsar(d, "cmd", 0);
        EXPECT_TRUE(d->isVisible());
        Pulsar(d, "cmd", 1);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_FALSE(cambio().booAceptar);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Clik Botón")});
}

// The notice is filled from its fields alone. Label 1 names the method; label 2 with the account
// and label 3 with the note exclude each other, so each case checks both.
TEST_F(FormaPago, TheNoticeShowsTheMethodFromItsFields) {
    struct Caso {
        bool domiciliacion;
        const char* metodo;
    };
    for (const Caso& c : {Caso{true, "Domiciliación"}, Caso{false, "Carta de Pago"}}) {
        aviso().booDomiciliacion = c.domiciliacion;
        // The blanks around the parts must not reach the screen: each part is trimmed before they
        // are joined with hyphens as 2100-0418-45-0200051332.
        aviso().strEntidad = QStringLiteral(" 2100 ");
        aviso().strSucursal = QStringLiteral("0418 ");
        aviso().strDC = QStringLiteral(" 45");
        aviso().strCuenta = QStringLiteral("0200051332 ");
        aviso().objGesPresentacion = ges_.get();
        Dentro([&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Forma de Pago"));
            EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 1)->text(), QString::fromUtf8(c.metodo));
            // isVisible is true only while the dialog itself is on screen, so these checks have to
            // run inside the action and not after the call returns.
            EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 2)->isVisible(), c.domiciliacion);
            EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 3)->isVisible(), !c.domiciliacion);
            if (c.domiciliacion)
                EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 2)->text(),
                          QStringLiteral("2100-0418-45-0200051332"));
            else
                EXPECT_TRUE(Control<QLabel>(d, QStringLiteral("Lbl"), 3)
                                ->text()
                                .startsWith(QStringLiteral("NOTA: Las declaraciones")));
            prueba_servicios::Capturar(d, c.domiciliacion ? QStringLiteral("F_AVISOFORMAPAGO_domiciliacion_C")
                                                          : QStringLiteral("F_AVISOFORMAPAGO_carta_C"));
            Pulsar(d, "Cmd", 0);
        });
        // The progress window is optional; with nullptr the notice has nothing to hide.
        ges_->MostrarFormularioAvisoCartaPago(nullptr);
        EXPECT_TRUE(aviso().booAceptar);
        EXPECT_FALSE(aviso().booModificado);
    }
}

TEST_F(FormaPago, AChangeFromTheNoticeIsStoredAndShownAndStaysReported) {
    platform::ScopedMessageRecorder cajas;
    aviso().booDomiciliacion = true;
    aviso().strEntidad = QStringLiteral("2100");
    aviso().strSucursal = QStringLiteral("0418");
    aviso().strDC = QStringLiteral("45");
    aviso().strCuenta = QStringLiteral("0200051332");
    aviso().strNif = QStringLiteral("12345678Z");
    aviso().objGesPresentacion = ges_.get();
    // The progress window the host hands over is hidden while the notice is up.
    QWidget progreso;
    // The window has to be visible beforehand, or neither the hiding nor the return of it could be
    // seen.
    progreso.show();
    bool ocultoDurante = false;
    Dentro([&](QDialog* d) {
        // Noted inside the action, because by the time the call returns the window is on screen
        // again.
        ocultoDurante = !progreso.isVisible();
        // First a change that is cancelled: nothing moves.
        Dentro([&](QDialog* c) { Pulsar(c, "cmd", 1); });
        // This click opens the second dialog and does not return until it is closed, so its action
        // had to be queued first. After the click the notice already shows the outcome.
        Pulsar(d, "Cmd", 1);
        EXPECT_FALSE(aviso().booModificado);
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 1)->text(), QStringLiteral("Domiciliación"));
        // Then to a payment document, accepted.
        Dentro([&](QDialog* c) {
            Opcion(c, 1)->click();
            Pulsar(c, "cmd", 0);
        });
        // The accepted change is copied back into the notice: the flag is set, label 1 changes to
        // the payment document and the note replaces the account, with the notice still open.
        Pulsar(d, "Cmd", 1);
        EXPECT_TRUE(aviso().booModificado);
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 1)->text(), QStringLiteral("Carta de Pago"));
        EXPECT_TRUE(Control<QLabel>(d, QStringLiteral("Lbl"), 3)->isVisible());
        Pulsar(d, "Cmd", 0);
    });
    ges_->MostrarFormularioAvisoCartaPago(&progreso);
    EXPECT_TRUE(ocultoDurante);
    EXPECT_TRUE(progreso.isVisible());
    EXPECT_TRUE(aviso().booAceptar);
    EXPECT_TRUE(aviso().booModificado);
    EXPECT_FALSE(aviso().booDomiciliacion);
    EXPECT_TRUE((aviso().strEntidad + aviso().strSucursal + aviso().strDC + aviso().strCuenta).isEmpty());
    // Only the accepted change was stored; the cancelled one left no record.
    ASSERT_EQ(grabador_.grabaciones.size(), 1u);

    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // Shown again: nothing clears the change reported, whether the notice
    // is then accepted or cancelled.
    for (int boton : {0, 2}) {
        // Button 0 accepts and 2 cancels. booAceptar follows the last press, while booModificado
        // stays true, so a host that reuses the form has to clear that flag itself.
        Dentro([&](QDialog* d) { Pulsar(d, "Cmd", boton); });
        ges_->MostrarFormularioAvisoCartaPago(&progreso);
        EXPECT_TRUE(aviso().booModificado) << boton;
        EXPECT_EQ(aviso().booAceptar, boton == 0);
    }
    EXPECT_EQ(grabador_.grabaciones.size(), 1u);
}

// Runs the same fixture in Euskera. The language is set in the constructor because the base SetUp
// creates the facade with it.
class FormaPagoEuskera : public FormaPago {
protected:
    FormaPagoEuskera() { idioma_ = QStringLiteral("E"); }
};

TEST_F(FormaPagoEuskera, EveryTextAndTheRefusalAreEuskera) {
    platform::ScopedMessageRecorder cajas;
    PrepararCambio(true, "", "", "", "");
    Dentro([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ordainketa Mota"));
        EXPECT_EQ(Opcion(d, 0)->text(), QStringLiteral("Helbideratxea"));
        EXPECT_EQ(Opcion(d, 1)->text(), QStringLiteral("Ordain gutuna"));
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 2)->text(), QStringLiteral("K.D."));
        EXPECT_EQ(Control<QPushButton>(d, QStringLiteral("cmd"), 1)->text(), QStringLiteral("&Ezeztatu"));
        prueba_servicios::Capturar(d, QStringLiteral("F_CAMBIARFP_E"));
        // The boxes are empty, so Accept is refused and its message appears in Euskera; the cancel
        // that follows closes the dialog.
        Pulsar(d, "cmd", 0);
        Pulsar(d, "cmd", 1);
    });
    ges_->MostrarFormularioCambiarFP();
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("Banku-Datuak oker daude")});
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Veltranialdea")});

    aviso().booDomiciliacion = false;
    aviso().objGesPresentacion = ges_.get();
    Dentro([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ordainketa Mota"));
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 0)->text(),
                  QStringLiteral("Aitorpena ordainbide honen bidez bideratuko dute"));
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 1)->text(), QStringLiteral("Ordain gutuna"));
        EXPECT_EQ(Control<QPushButton>(d, QStringLiteral("Cmd"), 1)->text(), QStringLiteral("&Aldatu Ordainketa Mota"));
        EXPECT_TRUE(Control<QLabel>(d, QStringLiteral("Lbl"), 3)->text().startsWith(QStringLiteral("OHARRA:")));
        prueba_servicios::Capturar(d, QStringLiteral("F_AVISOFORMAPAGO_carta_E"));
        // Cancels the notice without any change, so booAceptar must be false below; the last part
        // then accepts the same form and expects true.
        Pulsar(d, "Cmd", 2);
    });
    ges_->MostrarFormularioAvisoCartaPago(nullptr);
    EXPECT_FALSE(aviso().booAceptar);

    // The facade set on the form earlier is still in place, so only the payment fields change for
    // this second showing.
    aviso().booDomiciliacion = true;
    aviso().strEntidad = QStringLiteral("2100");
    aviso().strSucursal = QStringLiteral("0418");
    aviso().strDC = QStringLiteral("45");
    aviso().strCuenta = QStringLiteral("0200051332");
    Dentro([&](QDialog* d) {
        EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Lbl"), 2)->text(), QStringLiteral("2100-0418-45-0200051332"));
        prueba_servicios::Capturar(d, QStringLiteral("F_AVISOFORMAPAGO_domiciliacion_E"));
        Pulsar(d, "Cmd", 0);
    });
    ges_->MostrarFormularioAvisoCartaPago(nullptr);
    EXPECT_TRUE(aviso().booAceptar);
}

}  // namespace
