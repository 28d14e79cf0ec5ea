// The window checks find what they look for: each case a small window
// with the fault, and the same window without it.
#include "common/testing/RevisionVentanas.h"
#include "common/testing/WidgetTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kLinea = QStringLiteral(
    "Casilla 03: El importe de las retenciones no puede ser superior al de las percepciones de la casilla 02 "
    "'1.234.567,89'");

// A tree of one long line under a group, in a window narrower than the line.
std::unique_ptr<QWidget> ventanaArbol(bool p_booAjustarAlTexto) {
    auto v = std::make_unique<QWidget>();
    v->resize(400, 300);
    auto* arbol = new QTreeWidget(v.get());
    arbol->setObjectName(QStringLiteral("Arbol"));
    arbol->setHeaderHidden(true);
    arbol->setGeometry(10, 10, 380, 280);
    auto* grupo = new QTreeWidgetItem(arbol, QStringList{QStringLiteral("Modelo 560")});
    new QTreeWidgetItem(grupo, QStringList{kLinea});
    grupo->setExpanded(true);
    if (p_booAjustarAlTexto) {
        arbol->header()->setStretchLastSection(false);
        arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    return v;
}

// A table of three columns; the third starts past the list's right edge
// when the second is wide.
std::unique_ptr<QWidget> ventanaTabla(int p_intAnchoSegunda) {
    auto v = std::make_unique<QWidget>();
    v->resize(400, 200);
    auto* tabla = new QTableView(v.get());
    tabla->setObjectName(QStringLiteral("LtCS"));
    auto* modelo = new QStandardItemModel(1, 3, tabla);
    modelo->setHorizontalHeaderLabels({QStringLiteral("NIF"), QStringLiteral("Nombre"), QStringLiteral("Decl.")});
    modelo->setItem(0, 0, new QStandardItem(QStringLiteral("12345678Z")));
    modelo->setItem(0, 1, new QStandardItem(QStringLiteral("ANA")));
    modelo->setItem(0, 2, new QStandardItem(QStringLiteral("3")));
    tabla->setModel(modelo);
    tabla->setGeometry(10, 10, 380, 180);
    tabla->setColumnWidth(0, 100);
    tabla->setColumnWidth(1, p_intAnchoSegunda);
    tabla->setColumnWidth(2, 50);
    return v;
}

// A frame whose check box sits at the given top; a negative top is that
// far above the room the frame gives its controls.
std::unique_ptr<QWidget> ventanaMarco(int p_intArriba) {
    auto v = std::make_unique<QWidget>();
    v->resize(300, 120);
    auto* marco = new QGroupBox(QStringLiteral("Situación Tributaria"), v.get());
    marco->setObjectName(QStringLiteral("fraSitTrib"));
    marco->setGeometry(10, 10, 280, 90);
    auto* casilla = new QCheckBox(QStringLiteral("Gran Empresa"), marco);
    casilla->setObjectName(QStringLiteral("chk"));
    casilla->setGeometry(8, p_intArriba < 0 ? marco->contentsRect().top() + p_intArriba : p_intArriba, 200, 20);
    return v;
}

TEST(RevisionVentanas, EachCheckFindsItsFaultAndOnlyIt) {
    const auto listas = [](QWidget& v) { return testsupport::listasCortadas(v); };
    const struct {
        const char* nombre;
        std::function<std::unique_ptr<QWidget>()> crear;
        std::function<QStringList(QWidget&)> revisar;
        bool falta;
    } casos[] = {
        {"a long line cut by its tree", [] { return ventanaArbol(false); }, listas, true},
        {"a long line its tree scrolls to", [] { return ventanaArbol(true); }, listas, false},
        {"a column behind the scroll bar", [] { return ventanaTabla(400); }, listas, true},
        {"a column partly behind the scroll bar", [] { return ventanaTabla(260); }, listas, true},
        {"every column in view", [] { return ventanaTabla(150); }, listas, false},
        {"a check box over its frame's title", [] { return ventanaMarco(0); }, testsupport::sobreTituloDeMarco, true},
        {"a check box touching its frame's top edge", [] { return ventanaMarco(-2); }, testsupport::sobreTituloDeMarco,
         true},
        {"a check box below its frame's title", [] { return ventanaMarco(30); }, testsupport::sobreTituloDeMarco,
         false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::unique_ptr<QWidget> v = caso.crear();
        ASSERT_TRUE(testsupport::showAndWait(v.get()));
        QCoreApplication::processEvents();
        const QStringList faltas = caso.revisar(*v);
        EXPECT_EQ(!faltas.isEmpty(), caso.falta) << faltas.join(QStringLiteral("; ")).toStdString();
    }
}

// A cut text whose row shows it whole in its tool tip is no fault: the
// user reads it there.
TEST(RevisionVentanas, ATextWholeInItsToolTipIsNoFault) {
    const std::unique_ptr<QWidget> v = ventanaArbol(false);
    auto* arbol = v->findChild<QTreeWidget*>();
    ASSERT_NE(arbol, nullptr);
    arbol->topLevelItem(0)->child(0)->setToolTip(0, kLinea);
    ASSERT_TRUE(testsupport::showAndWait(v.get()));
    EXPECT_TRUE(testsupport::listasCortadas(*v).isEmpty());
}

}  // namespace
