// The change of tax id with only the shared objects the window uses (its
// screen, the object and connection managers, the messages and the working
// database) and no start-up: the three refusals with their messages and
// nothing changed, a change typed in lower case that the declarant and its
// returns follow, and Cancel.
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/Mdi.h"

#include "retdesk/F_NIF.h"
#include "retdesk/clsDeclarante.h"

#include "common/ctlTextBox.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

class CambioNif : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // The declarant read back after a change needs the connections.
        retdesk_tests::ServiciosPrueba(folder_, servicios_).pantallas().objetos().conexiones().mensajes().escritura();
        ASSERT_FALSE(HasFailure());
        // Nothing else the program shares is made, and nothing is started.
        EXPECT_EQ(retdesk_tests::miembrosHechos(servicios_),
                  (QStringList{q("goGestorPantallas"), q("goInterfazLectura"), q("goInterfazEscritura"),
                               q("goGestorMensajes"), q("goGestorObjetos"), q("goGestorConexiones")}));
        EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
        for (const char* nif : {"12345678Z", "87654321X", "B12345674"}) {
            ASSERT_TRUE(
                db().execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'X')").arg(q(nif))));
            ASSERT_TRUE(db().execute(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(q(nif))));
        }
        ASSERT_TRUE(db().execute(
            q("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('12345678Z', 2005, '1T', 1)")));
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        cajas_.clear();
    }
    platform::Database& db() { return *servicios_.goInterfazEscritura->Dtb(); }

    void abrir(const QString& p_strNif) {
        ventana_ = std::make_unique<retdesk::F_NIF>(servicios_);
        ventana_->strNif = p_strNif;
        ASSERT_TRUE(testsupport::showAndWait(ventana_.get()));
        QApplication::setActiveWindow(ventana_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
    }
    void teclear(const QString& p_strTexto) {
        ctlTextBox* caja = ventana_->Txt[0];
        caja->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        for (QChar c : p_strTexto) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &press);
        }
        ventana_->Cmd[1]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    QStringList nifs(const char* p_strTabla) {
        ColeccionFilas colFilas;
        EXPECT_TRUE(servicios_.goInterfazEscritura->booRecuperarDatosSQL(
            QStringLiteral("SELECT NIF FROM %1 ORDER BY NIF").arg(q(p_strTabla)), colFilas));
        QStringList r;
        for (const auto& f : colFilas) r << f.value.valueAt(1);
        return r;
    }

    testsupport::TempMainFolder folder_;
    platform::ScopedMessageRecorder cajas_;
    retdesk::ServiciosPrograma servicios_;
    std::unique_ptr<retdesk::F_NIF> ventana_;
};

TEST_F(CambioNif, EveryRefusalSaysWhyAndChangesNothing) {
    const struct {
        const char* anterior;
        const char* nuevo;
        const char* mensaje;
    } casos[] = {
        {"12345678Z", "12345678Z", "Ya existe un declarante con ese NIF."},
        {"12345678Z", "12345678A", "El NIF introducido no es correcto."},
        {"12345678Z", "B12345674",
         "El NIF nuevo debe ser del mismo tipo que el anterior: de persona física o de entidad."},
        {"B12345674", "11111111H",
         "El NIF nuevo debe ser del mismo tipo que el anterior: de persona física o de entidad."},
        {"12345678Z", "87654321X", "Ya existe un declarante con ese NIF."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nuevo);
        abrir(q(c.anterior));
        EXPECT_EQ(ventana_->Txt[0]->Text(), q(c.anterior));
        ventana_->Txt[0]->Text(q(c.nuevo));
        cajas_.clear();
        ventana_->Cmd_Click(0);
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].text, q(c.mensaje));
        EXPECT_EQ(cajas_.requests()[0].title, ventana_->windowTitle());
        EXPECT_TRUE(ventana_->isVisible());
        EXPECT_FALSE(ventana_->booModificado);
        EXPECT_EQ(nifs("PERSONAS"), (QStringList{q("12345678Z"), q("87654321X"), q("B12345674")}));
    }
}

TEST_F(CambioNif, TheNewTaxIdReachesTheDeclarantAndItsReturns) {
    abrir(q("12345678Z"));
    retdesk_tests::capturar(*ventana_, q("F_NIF"));
    teclear(q("11111111h"));
    EXPECT_EQ(ventana_->Txt[0]->Text(), q("11111111H"));
    ventana_->Cmd_Click(0);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(ventana_->booModificado);
    EXPECT_EQ(ventana_->strNif, q("11111111H"));
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(nifs("DECLARANTES"), (QStringList{q("11111111H"), q("87654321X"), q("B12345674")}));
    EXPECT_EQ(nifs("DECLARACION560"), QStringList{q("11111111H")});
    objmgr::InstanciaObjeto leido;
    EXPECT_TRUE(retdesk::clsDeclarante(servicios_).booBAS_MEM(leido, q("11111111H")));
}

// The declarant deleted by another window while this one was open: Accept
// says that nothing was stored and the window stays, instead of closing
// as if the change were made.
TEST_F(CambioNif, ADeclarantGoneMeanwhileIsSaidAndTheWindowStays) {
    abrir(q("87654321X"));
    ASSERT_TRUE(db().execute(q("DELETE FROM DECLARANTES WHERE NIF = '87654321X'")));
    ASSERT_TRUE(db().execute(q("DELETE FROM PERSONAS WHERE NIF = '87654321X'")));
    teclear(q("11111111H"));
    cajas_.clear();
    ventana_->Cmd[0]->click();
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, ventana_->windowTitle());
    EXPECT_EQ(cajas_.requests()[0].text,
              q("El declarante '87654321X' ya no está grabado en la base de datos; no se ha guardado nada."));
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_FALSE(ventana_->booModificado);
    EXPECT_EQ(ventana_->strNif, QString());
    EXPECT_EQ(nifs("PERSONAS"), (QStringList{q("12345678Z"), q("B12345674")}));
}

TEST_F(CambioNif, CancelLeavesNothingChanged) {
    abrir(q("12345678Z"));
    teclear(q("11111111H"));
    ventana_->Cmd_Click(1);
    EXPECT_FALSE(ventana_->booModificado);
    EXPECT_EQ(ventana_->strNif, QString());
    EXPECT_EQ(nifs("DECLARACION560"), QStringList{q("12345678Z")});
}

// The declarant class behind the window binds the tax ids: a text that
// would change the statement, were it written into it, is only a tax id
// that nobody holds.
TEST_F(CambioNif, TaxIdsWithQuotesStayValuesInTheLookupAndTheChange) {
    retdesk::clsDeclarante declarante(servicios_);
    EXPECT_TRUE(declarante.booExisteNif(q("12345678Z")));
    EXPECT_FALSE(declarante.booExisteNif(q("X' OR 'A'='A")));
    const struct {
        const char* nuevo;
        const char* anterior;
        bool sinFila;
    } casos[] = {
        {"11111111H", "X' OR 'A'='A", true},
        {"11111111H' WHERE 'A'='A", "NADIE", true},
        {"O'NEILL", "87654321X", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nuevo);
        bool booSinFila = !c.sinFila;
        EXPECT_EQ(declarante.booCambiarNif(q(c.nuevo), q(c.anterior), booSinFila), !c.sinFila);
        EXPECT_EQ(booSinFila, c.sinFila);
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(nifs("PERSONAS"), (QStringList{q("12345678Z"), q("B12345674"), q("O'NEILL")}));
}

}  // namespace

// Alt with a letter that is no access key of the window types nothing: the
// selected tax id stays whole; an access key of the window presses its
// button; a letter typed without Alt replaces the selection as ever.
TEST_F(CambioNif, AnAltLetterThatIsNoAccessKeyLeavesTheTaxIdAsItWas) {
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* texto;
        const char* esperado;
        bool cerrada;
    } casos[] = {
        {Qt::Key_O, Qt::AltModifier, "o", "12345678Z", false},
        {Qt::Key_X, Qt::AltModifier, "x", "12345678Z", false},
        {Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, "Z", "12345678Z", false},
        {Qt::Key_5, Qt::AltModifier, "5", "12345678Z", false},
        {Qt::Key_5, Qt::NoModifier, "5", "5", false},
        // "&Cancelar": the window closes and nothing is typed first.
        {Qt::Key_C, Qt::AltModifier, "c", "12345678Z", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto + std::string(c.cerrada ? " closing" : ""));
        abrir(q("12345678Z"));
        ctlTextBox* caja = ventana_->Txt[0];
        caja->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Entering the box selects its tax id.
        ASSERT_EQ(caja->selectedText(), q("12345678Z"));
        QTest::keyClick(caja, c.tecla, c.modificadores);
        QCoreApplication::processEvents();
        // A button's access key presses it as a click that shows.
        for (int i = 0; c.cerrada && i < 200 && ventana_->isVisible(); ++i) QTest::qWait(5);
        EXPECT_EQ(caja->text(), q(c.esperado));
        EXPECT_EQ(ventana_->isVisible(), !c.cerrada);
        EXPECT_FALSE(ventana_->booModificado);
    }
    EXPECT_EQ(nifs("DECLARACION560"), QStringList{q("12345678Z")});
}
