// The declarant entry window after a real start-up, typed into with key
// events: a new declarant entered box by box, each box corrected when it is
// left; a change that keeps the tax id locked; every invalid declarant
// refused on Accept with the first error and the focus on its box; a tax id
// already stored refused as soon as its box is left.
#include "retdesk/testing/ArranqueFixture.h"
#include "retdesk/testing/CapturaVentanas.h"

#include "retdesk/F_DECLARANTE.h"
#include "retdesk/clsDeclarante.h"

#include "common/ctlTextBox.h"
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using retdesk_tests::Arranque;
using testsupport::GuionVentanas;

QString q(const char* s) { return QString::fromUtf8(s); }

using testsupport::teclear;

class EntradaDeclarante : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        if (HasFatalFailure()) return;
        aceptarAviso(*guion_);
        arrancar(*guion_);
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
        // The entry window is driven here directly, not answered.
        guion_.reset();
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        cajas_.clear();
    }

    void abrir(const QString& p_strNif = QString()) {
        ventana_ = std::make_unique<retdesk::F_DECLARANTE>();
        if (!p_strNif.isEmpty()) {
            objmgr::InstanciaObjeto instancia;
            ASSERT_TRUE(retdesk::clsDeclarante().booBAS_MEM(instancia, p_strNif));
            ventana_->Datos.add(instancia, q("DECLARANTE"));
        }
        ASSERT_TRUE(testsupport::showAndWait(ventana_.get()));
        QApplication::setActiveWindow(ventana_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
    }

    void entrar(int i) {
        ventana_->txt[i]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Enters box i, replaces its text by typing, and leaves it.
    void escribir(int i, const QString& p_strTexto) {
        entrar(i);
        ventana_->txt[i]->selectAll();
        QTest::keyClick(ventana_->txt[i], Qt::Key_Delete);
        teclear(ventana_->txt[i], p_strTexto);
        salir();
    }
    void salir() {
        ventana_->cmd[1]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    QString caja(int i) const { return ventana_->txt[i]->Text(); }

    // A whole valid declarant typed in.
    void teclearValido(const QString& p_strNif) {
        escribir(0, p_strNif);
        escribir(1, q("Ibañez Muñoz Juan"));
        escribir(2, q("cl"));
        escribir(3, q("Mayor"));
        escribir(4, q("12B"));
        escribir(9, q("bizk"));
        escribir(10, q("Bilbao"));
        escribir(11, q("48001"));
        escribir(13, q("1"));
        escribir(14, q("5011"));
    }

    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasTrabajo(p_strSQL); }

    std::unique_ptr<GuionVentanas> guion_ = std::make_unique<GuionVentanas>();
    std::unique_ptr<retdesk::F_DECLARANTE> ventana_;
};

TEST_F(EntradaDeclarante, ANewDeclarantIsTypedCorrectedAndStored) {
    abrir();
    EXPECT_TRUE(ventana_->booAlta());
    EXPECT_TRUE(ventana_->txt[0]->isEnabled());
    // An empty epigraph leaves the description open.
    EXPECT_TRUE(ventana_->txt[15]->isEnabled());

    escribir(0, q("12345678z"));
    EXPECT_EQ(caja(0), q("12345678Z"));
    escribir(2, q("zz"));
    EXPECT_EQ(caja(2), QString());
    escribir(9, q("  bizk"));
    EXPECT_EQ(caja(9), q("BIZKAIA"));
    escribir(9, q("nada"));
    EXPECT_EQ(caja(9), QString());
    escribir(11, q("00000"));
    EXPECT_EQ(caja(11), QString());
    escribir(11, q("48"));
    EXPECT_EQ(caja(11), q("48000"));
    // Four digits are the code with its leading zero, shown as stored.
    escribir(11, q("4801"));
    EXPECT_EQ(caja(11), q("04801"));
    escribir(4, q("0"));
    EXPECT_EQ(caja(4), QString());
    escribir(4, q("12B"));
    EXPECT_EQ(caja(4), q("12"));

    escribir(13, q("0"));
    EXPECT_EQ(caja(14), q("00000"));
    EXPECT_FALSE(ventana_->cmdL[3]->isVisibleTo(ventana_.get()));
    escribir(14, q("12345"));
    EXPECT_EQ(caja(14), q("00000"));
    escribir(13, q("1"));
    EXPECT_TRUE(ventana_->cmdL[3]->isVisibleTo(ventana_.get()));
    EXPECT_EQ(caja(14), QString());
    escribir(14, q("5011"));
    EXPECT_TRUE(caja(15).toUpper().startsWith(q("CONSTRUCCIÓN COMPLETA, REPARACIÓN"))) << caja(15).toStdString();
    escribir(14, q("9999"));
    EXPECT_EQ(caja(14), QString());
    EXPECT_EQ(caja(15), QString());

    teclearValido(q("12345678Z"));
    // Enter moves on and never presses Accept.
    entrar(1);
    QTest::keyClick(ventana_->txt[1], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ventana_->DatosGrabados.has_value());
    EXPECT_TRUE(ventana_->isVisible());

    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(filas(q("SELECT P.NIF, P.NOMBRE, P.SIGLAS, P.PORTAL, P.CP, P.PROVINCIA, P.PRO_COD, D.ACT_CLA, D.ACT_EPI, "
                      "D.GRAN_EMPRESA FROM PERSONAS P JOIN DECLARANTES D ON D.NIF = P.NIF")),
              QStringList{q("12345678Z|IBAÑEZ MUÑOZ JUAN|CL|12|48001|BIZKAIA|48|1|5011|N")});
}

TEST_F(EntradaDeclarante, AChangeKeepsTheTaxIdLockedAndTheNameWhole) {
    abrir();
    teclearValido(q("12345678Z"));
    // The keyboard filter of the box takes no accent or apostrophe; a
    // name that holds them (an imported one) goes through the window whole.
    ventana_->txt[1]->Text(q("IBÁÑEZ O'DONNELL MARÍA"));
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();

    abrir(q("12345678Z"));
    EXPECT_FALSE(ventana_->booAlta());
    EXPECT_FALSE(ventana_->txt[0]->isEnabled());
    EXPECT_EQ(caja(1), q("IBÁÑEZ O'DONNELL MARÍA"));
    EXPECT_EQ(caja(11), q("48001"));
    escribir(3, q("Nueva"));
    ventana_->chk[0]->setChecked(true);
    retdesk_tests::capturar(*ventana_, q("F_DECLARANTE"));
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(filas(q("SELECT P.CALLE, P.PRO_COD, D.GRAN_EMPRESA FROM PERSONAS P JOIN DECLARANTES D ON D.NIF = P.NIF")),
              QStringList{q("NUEVA|48|S")});
}

TEST_F(EntradaDeclarante, AStoredTaxIdIsRefusedWhenItsBoxIsLeft) {
    abrir();
    teclearValido(q("12345678Z"));
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value());
    // A person row of that tax id without its declarant row is refused too.
    ASSERT_TRUE(retdesk::goInterfazEscritura->Dtb()->execute(q("INSERT INTO PERSONAS (NIF) VALUES ('87654321X')")));
    for (const QString& nif : {q("12345678Z"), q("87654321x")}) {
        abrir();
        cajas_.clear();
        escribir(0, nif);
        ASSERT_EQ(cajas_.requests().size(), 1u) << nif.toStdString();
        EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
        EXPECT_EQ(cajas_.requests()[0].text, q("Ya existe un declarante con ese NIF."));
        EXPECT_EQ(caja(0), QString());
        EXPECT_EQ(QApplication::focusWidget(), ventana_->txt[0]);
        // Leaving it empty again says nothing.
        salir();
        EXPECT_EQ(cajas_.requests().size(), 1u);
    }
}

TEST_F(EntradaDeclarante, EveryInvalidBoxIsRefusedOnAcceptWithTheFocusOnIt) {
    const struct {
        int caja;
        const char* valor;
        const char* mensaje;
    } casos[] = {
        {0, "12345678A", "El NIF no es correcto."},
        {1, "", "Falta un dato obligatorio."},
        {2, "", "Falta un dato obligatorio."},
        {3, "", "Falta un dato obligatorio."},
        {9, "", "Falta un dato obligatorio."},
        {10, "", "Falta un dato obligatorio."},
        {11, "", "Falta un dato obligatorio."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caja);
        abrir();
        teclearValido(q("12345678Z"));
        // The tax id's own correction would keep a typed wrong letter.
        if (c.caja == 0) ventana_->txt[0]->Text(q(c.valor));
        else escribir(c.caja, q(c.valor));
        cajas_.clear();
        ventana_->cmd_Click(0);
        EXPECT_FALSE(ventana_->DatosGrabados.has_value());
        EXPECT_TRUE(ventana_->isVisible());
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
        EXPECT_TRUE(cajas_.requests()[0].text.contains(q(c.mensaje))) << cajas_.requests()[0].text.toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), ventana_->txt[c.caja]);
        EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());
    }
}

// A pick list that cannot be offered (its code list missing) says why in
// a box without a title, and the window stays as it was.
TEST_F(EntradaDeclarante, APickListThatFailsSaysWhyInABoxWithoutTitle) {
    ASSERT_TRUE(retdesk::Listas->remove(q("SIGLAS")));
    abrir();
    cajas_.clear();
    QTest::mouseClick(ventana_->cmdL[0], Qt::LeftButton);
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, QString());
    EXPECT_EQ(cajas_.requests()[0].text, q("El elemento no pertenece a la colección"));
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_EQ(caja(2), QString());
}

TEST_F(EntradaDeclarante, CancelStoresNothing) {
    abrir();
    teclearValido(q("12345678Z"));
    ventana_->cmd_Click(1);
    EXPECT_FALSE(ventana_->DatosGrabados.has_value());
    EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());
}

}  // namespace
