// The sort chooser on the shipped configuration: what each list offers and
// what each move does to the facade's order.
#include "filingmgr/F_ORDEN.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/testing/SentenciaEscrita.h"
#include "common/testing/WidgetTest.h"
#include "filingmgr/tests/PresentacionPrueba.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using filingmgr::clsGesPresentacion;
using filingmgr::F_ORDEN;
using platform::ControlAdapter;
using platform::ScopedMessageRecorder;

// Opens the F_ORDEN window on a loaded configuration and clicks its buttons, comparing the two
// lists on screen with colOrden in the facade object. List 0 offers the columns that can still be
// added and list 1 shows the current order. Buttons 0 and 1 move one or all of them into the
// order, and buttons 2 and 3 take one or all out. The window works directly on the facade it is
// given, so each move can be checked there while the window stays open.
QStringList Textos(QListWidget* p_Lista) {
    QStringList textos;
    for (int i = 0; i < p_Lista->count(); ++i) textos << p_Lista->item(i)->text();
    return textos;
}

class OrdenTest : public ::testing::Test {
protected:
    // The order of steps matters: the language is configured before the configuration is loaded,
    // and the window gets its facade before it is shown, since its lists are filled from it. A
    // failed ASSERT returns from this function and not from the test that called it.
    void Abrir(const QString& p_strIdioma = QStringLiteral("C")) {
        entorno_.Configurar(ges_, p_strIdioma);
        ScopedMessageRecorder cajas;
        ASSERT_TRUE(ges_.booCargarConfiguracion(entorno_.referencia()));
        orden_ = std::make_unique<F_ORDEN>();
        orden_->objGesPresentacion = &ges_;
        ASSERT_TRUE(testsupport::showAndWait(orden_.get()));
        ASSERT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
    // Controls that share a name are told apart by index, so the lookup takes both.
    QListWidget* Lst(int i) {
        return qobject_cast<QListWidget*>(ControlAdapter::find(orden_.get(), QStringLiteral("lst"), i));
    }
    void Pulsar(int i) {
        QTest::mouseClick(qobject_cast<QPushButton*>(ControlAdapter::find(orden_.get(), QStringLiteral("cmd"), i)),
                          Qt::LeftButton);
    }
    // Requires exactly one item with that text, so a test cannot pick the wrong column through a
    // repeated or missing caption.
    void Elegir(int p_intLista, const QString& p_strTexto) {
        const auto encontrados = Lst(p_intLista)->findItems(p_strTexto, Qt::MatchExactly);
        ASSERT_EQ(encontrados.size(), 1) << p_strTexto.toStdString();
        Lst(p_intLista)->setCurrentItem(encontrados.first());
    }

    prueba::EntornoPresentacion entorno_{10};
    clsGesPresentacion ges_;
    // Declared after ges_ and so destroyed before it; the window holds a plain pointer to that
    // object.
    std::unique_ptr<F_ORDEN> orden_;
};

// Captions of the order as the configuration loads it, in sorting priority. Two tests compare list
// 1 with it.
const QStringList kOrdenInicial = {"Nombre o razón social del declarante", "NIF del declarante", "Ejercicio",
                                   "Código del periodo", "Número de declaración"};

TEST_F(OrdenTest, ShowsTheOrderAndTheSortableColumnsLeft) {
    Abrir();
    EXPECT_EQ(orden_->windowTitle(), QStringLiteral("Definición de la ordenación de la lista"));
    EXPECT_EQ(qobject_cast<QLabel*>(ControlAdapter::find(orden_.get(), QStringLiteral("lbl"), 0))->text(),
              QStringLiteral("Campos disponibles"));
    EXPECT_EQ(qobject_cast<QLabel*>(ControlAdapter::find(orden_.get(), QStringLiteral("lbl"), 1))->text(),
              QStringLiteral("Campos por los que se ordenará la lista"));
    EXPECT_EQ(qobject_cast<QPushButton*>(ControlAdapter::find(orden_.get(), QStringLiteral("cmdSalir")))->text(),
              QStringLiteral("&Salir"));
    EXPECT_EQ(Textos(Lst(1)), kOrdenInicial);
    // Sortable and not in the order, in configuration order; the hidden
    // columns (bank data, box numbers) are not sortable.
    const QStringList disponibles = {"Periodo",
                                     "Modelo",
                                     "Total a ingresar",
                                     "Forma de pago",
                                     "Fecha de la última presentación",
                                     "Presentada impresa (P) o por Internet (I)"};
    EXPECT_EQ(Textos(Lst(0)), disponibles);
    // The item carries the column's position in the whole configuration and not its row in this
    // list, which is 0. Moves can therefore keep configuration order when some columns are absent.
    EXPECT_EQ(Lst(0)->item(0)->data(Qt::UserRole).toInt(), 5);  // its place among all the columns
    orden_->close();
    // Opening and closing without a move must not mark the order as changed.
    EXPECT_FALSE(orden_->booDatosModificados);
}

TEST_F(OrdenTest, MovesEditTheFacadesOrderAtOnce) {
    Abrir();
    // A column in the order that is not sortable can be taken out, and is
    // then not offered again.
    Elegir(1, QStringLiteral("Código del periodo"));
    Pulsar(2);
    EXPECT_TRUE(orden_->booDatosModificados);
    // Five keys become four with the window still open: there is no separate accept step.
    EXPECT_EQ(ges_.colOrden.keys(), (QStringList{"NOMBRE", "NIF", "EJERCICIO", "CONTADOR"}));
    EXPECT_FALSE(Textos(Lst(0)).contains(QStringLiteral("Código del periodo")));
    // A move leaves nothing chosen, which is why a second click cannot move a neighbouring column
    // by accident.
    EXPECT_EQ(Lst(1)->currentRow(), -1);

    // ">" twice without choosing again moves one column.
    Elegir(0, QStringLiteral("Modelo"));
    Pulsar(0);
    Pulsar(0);
    EXPECT_EQ(ges_.colOrden.keys(), (QStringList{"NOMBRE", "NIF", "EJERCICIO", "CONTADOR", "MODELO"}));

    // ">>" appends the rest in configuration order.
    Pulsar(1);
    // Of the six columns offered at the start MODELO has already gone, so the other five are added
    // to the five in the order, giving 10.
    EXPECT_EQ(ges_.colOrden.keys(), (QStringList{"NOMBRE", "NIF", "EJERCICIO", "CONTADOR", "MODELO", "DES_PERIODO",
                                                 "IMPORTE", "FORMA_PAGO", "FECHA", "DESTINO"}));
    EXPECT_EQ(Lst(0)->count(), 0);
    EXPECT_EQ(Textos(Lst(1)).size(), 10);

    // "<<" empties it; the list is then read in no order.
    Pulsar(3);
    EXPECT_TRUE(ges_.colOrden.isEmpty());
    EXPECT_EQ(Lst(1)->count(), 0);
    EXPECT_FALSE(prueba::escrita(ges_.strSQL_SELECT()).contains(QStringLiteral("ORDER BY")));
    // The four sortable columns of the first order and the six offered at the start, 10 in all.
    // The period code taken out earlier is not among them.
    EXPECT_EQ(Lst(0)->count(), 10);
}

TEST_F(OrdenTest, AMoveOfNothingChangesNothing) {
    Abrir();
    Pulsar(0);  // nothing chosen
    Pulsar(2);
    EXPECT_FALSE(orden_->booDatosModificados);
    EXPECT_EQ(Textos(Lst(1)), kOrdenInicial);
    Pulsar(3);
    Pulsar(3);  // an empty source list
    // Set by the first "<<", which did move columns; the second finds list 1 empty and leaves the
    // order empty.
    EXPECT_TRUE(orden_->booDatosModificados);
    EXPECT_TRUE(ges_.colOrden.isEmpty());
}

TEST_F(OrdenTest, EuskeraCaptions) {
    // The language reaches the column captions too, not just the window's own texts: row 1 is the
    // same NIF column as in kOrdenInicial.
    Abrir(QStringLiteral("E"));
    EXPECT_EQ(orden_->windowTitle(), QStringLiteral("Zerrendaren ordenaren definizioa"));
    EXPECT_EQ(qobject_cast<QPushButton*>(ControlAdapter::find(orden_.get(), QStringLiteral("cmdSalir")))->text(),
              QStringLiteral("&Irten"));
    EXPECT_EQ(Lst(1)->item(1)->text(), QStringLiteral("Aitortzailearen IFZ"));
}

}  // namespace
