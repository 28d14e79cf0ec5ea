// The flexible grid: rows and columns numbered with the fixed row counted,
// the current cell and the selection, rows added and removed, widths,
// alignments, the generic sort, scrolling and the user's selection.
#include "common/platform/ControlAdapter.h"
#include "common/platform/FlexGrid.h"
#include "common/testing/WidgetTest.h"

#include "common/platform/JetFunctions.h"
#include "common/testing/QStringPrinter.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FlexGrid;

QStringList Columna(const FlexGrid& g, int c) {
    QStringList t;
    for (int r = 0; r < g.rows(); ++r) t << g.textMatrix(r, c);
    return t;
}

TEST(FlexGrid, TheFixedRowIsTheHeaderAndCountsAsRowZero) {
    FlexGrid g;
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.fixedRows(), 1);
    ASSERT_TRUE(g.setCols(3));
    ASSERT_TRUE(g.setRow(0));
    ASSERT_TRUE(g.setCol(2));
    ASSERT_TRUE(g.setText(QStringLiteral("Saldo")));
    EXPECT_EQ(g.horizontalHeaderItem(2)->text(), QStringLiteral("Saldo"));
    EXPECT_TRUE(g.setTextMatrix(1, 0, QStringLiteral("dato")));
    EXPECT_EQ(g.item(0, 0)->text(), QStringLiteral("dato"));
    EXPECT_FALSE(g.setTextMatrix(2, 0, QStringLiteral("x")));  // no such row
    EXPECT_FALSE(g.setCol(3));
    EXPECT_EQ(g.col(), 2);
}

TEST(FlexGrid, RowsGoInAtTheirNumberAndTheLastRowIsNeverRemoved) {
    FlexGrid g;
    g.setCols(2);
    g.setTextMatrix(1, 0, QStringLiteral("resto"));
    EXPECT_TRUE(g.addItem(QStringLiteral("a\t1"), 1));
    EXPECT_TRUE(g.addItem(QStringLiteral("b\t2\textra"), 2));
    EXPECT_TRUE(g.addItem(QStringLiteral("c")));  // appended
    EXPECT_EQ(Columna(g, 0), (QStringList{"", "a", "b", "resto", "c"}));
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("2"));
    EXPECT_FALSE(g.addItem(QStringLiteral("x"), 0));  // not into the fixed row
    EXPECT_FALSE(g.addItem(QStringLiteral("x"), 9));
    EXPECT_FALSE(g.removeItem(0));
    EXPECT_TRUE(g.removeItem(3));
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_EQ(g.rows(), 2);
    EXPECT_FALSE(g.removeItem(1));  // the last non-fixed row stays
    EXPECT_EQ(g.textMatrix(1, 0), QStringLiteral("c"));
}

TEST(FlexGrid, SettingRowOrColCollapsesTheSelection) {
    FlexGrid g;
    g.setCols(4);
    for (int i = 0; i < 5; ++i) g.addItem(QStringLiteral("x\tx\tx\tx"));
    g.setCol(0);
    g.setRow(3);
    g.setColSel(3);
    g.setRowSel(3);
    EXPECT_EQ(g.selectedRanges().size(), 1);
    EXPECT_EQ(g.selectedRanges().at(0).leftColumn(), 0);
    EXPECT_EQ(g.selectedRanges().at(0).rightColumn(), 3);
    EXPECT_EQ(g.selectedRanges().at(0).topRow(), 2);  // grid row 3 is table row 2
    g.setRow(4);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 0);
    g.setRowSel(2);
    g.setCol(1);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 1);
}

TEST(FlexGrid, ARowSetInPlaceTakesItsFieldsAndEmptiesTheRest) {
    FlexGrid g;
    g.setCols(3);
    g.setColAlignment(0, FlexGrid::CenterTop);
    ASSERT_TRUE(g.setRows(4));
    EXPECT_TRUE(g.setRowText(1, QStringLiteral("a\tb\tc")));
    EXPECT_TRUE(g.setRowText(2, QStringLiteral("d\te\tf\textra")));
    EXPECT_TRUE(g.setRowText(3, QStringLiteral("g\t12")));
    EXPECT_TRUE(g.setRowText(1, QStringLiteral("h")));  // again: the old fields go
    EXPECT_EQ(Columna(g, 0), (QStringList{"", "h", "d", "g"}));
    EXPECT_EQ(Columna(g, 1), (QStringList{"", "", "e", "12"}));
    EXPECT_EQ(Columna(g, 2), (QStringList{"", "", "f", ""}));
    EXPECT_EQ(g.item(0, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(g.item(2, 1)->textAlignment() & Qt::AlignRight);  // general: a number on the right
    EXPECT_FALSE(g.setRowText(0, QStringLiteral("x")));           // not the fixed row
    EXPECT_FALSE(g.setRowText(4, QStringLiteral("x")));
    EXPECT_EQ(g.rows(), 4);
}

// A row set from its fields is the row set from them joined by tabs: a
// field holding a tab is two, no field at all is one empty field, fields
// beyond the columns are dropped and columns beyond the fields emptied.
TEST(FlexGrid, ARowSetFromItsFieldsIsTheRowOfThemJoinedByTabs) {
    const QList<QStringList> casos = {
        {"a", "b", "c"}, {"d", "e", "f", "extra"}, {"g", "12"}, {}, {"h\ti", "j"}, {"", "", "3"}, {"k", ""},
    };
    const auto llena = [](FlexGrid& g) {
        g.setCols(3);
        g.setColAlignment(1, FlexGrid::CenterTop);
        g.setRows(2);
        g.setRowText(1, QStringLiteral("antes\tde\teste"));
    };
    for (const QStringList& campos : casos) {
        SCOPED_TRACE(campos.join('|').toStdString());
        FlexGrid porLinea;
        FlexGrid porCampos;
        llena(porLinea);
        llena(porCampos);
        ASSERT_TRUE(porLinea.setRowText(1, campos.join('\t')));
        const std::vector<QString> v(campos.begin(), campos.end());
        {
            FlexGrid::BulkFill llenado(&porCampos);
            ASSERT_TRUE(porCampos.setRowTexts(1, v));
        }
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c);
            const QTableWidgetItem* esperada = porLinea.item(0, c);
            const QTableWidgetItem* hecha = porCampos.item(0, c);
            ASSERT_EQ(hecha != nullptr, esperada != nullptr);
            if (!esperada) continue;
            EXPECT_EQ(hecha->text(), esperada->text());
            EXPECT_EQ(hecha->textAlignment(), esperada->textAlignment());
        }
        EXPECT_FALSE(porCampos.setRowTexts(0, v));  // not the fixed row
        EXPECT_FALSE(porCampos.setRowTexts(2, v));
    }
}

// A bulk fill tells the view of its rows once, at each flush and at its
// end, instead of once a cell; the cells hold their texts all the same.
TEST(FlexGrid, ABulkFillTellsTheViewOfItsRowsAtOnce) {
    FlexGrid g;
    g.setCols(3);
    ASSERT_TRUE(g.setRows(7));
    g.show();
    QSignalSpy avisos(g.model(), &QAbstractItemModel::dataChanged);
    const auto filas = [&](int p_intAviso) {
        const QList<QVariant> a = avisos.at(p_intAviso);
        const auto desde = a.at(0).value<QModelIndex>();
        const auto hasta = a.at(1).value<QModelIndex>();
        return QStringLiteral("%1,%2-%3,%4").arg(desde.row()).arg(desde.column()).arg(hasta.row()).arg(hasta.column());
    };
    {
        FlexGrid::BulkFill llenado(&g);
        EXPECT_TRUE(g.setRowText(3, QStringLiteral("c\t3")));
        EXPECT_TRUE(g.setRowText(2, QStringLiteral("b\t2\tx")));
        EXPECT_TRUE(g.setRowText(4, QStringLiteral("d")));
        EXPECT_FALSE(g.setRowText(7, QStringLiteral("fuera")));
        EXPECT_EQ(avisos.count(), 0);
        EXPECT_EQ(Columna(g, 0), (QStringList{"", "", "b", "c", "d", "", ""}));
        llenado.flush();
        ASSERT_EQ(avisos.count(), 1);
        EXPECT_EQ(filas(0), QStringLiteral("1,0-3,2"));  // data rows of grid rows 2 to 4
        llenado.flush();                                 // nothing new: nothing told
        EXPECT_EQ(avisos.count(), 1);
        EXPECT_TRUE(g.setRowText(6, QStringLiteral("f\t6")));
    }
    ASSERT_EQ(avisos.count(), 2);
    EXPECT_EQ(filas(1), QStringLiteral("5,0-5,2"));
    EXPECT_EQ(Columna(g, 1), (QStringList{"", "", "2", "3", "", "", "6"}));
    // Outside a bulk fill every cell tells the view itself.
    EXPECT_TRUE(g.setRowText(1, QStringLiteral("a\t1\ty")));
    EXPECT_EQ(avisos.count(), 5);
}

TEST(FlexGrid, WidthsInTwipsHideAtZeroAndAlignmentsFollowTheCodes) {
    FlexGrid g;
    g.setCols(3);
    EXPECT_GT(g.colWidth(0), 0);  // the column's own width until one is set
    EXPECT_TRUE(g.setColWidth(0, 1500));
    EXPECT_EQ(g.colWidth(0), 1500);
    EXPECT_EQ(g.columnWidth(0), 100);
    EXPECT_TRUE(g.setColWidth(1, 0));
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.colWidth(1), 0);
    EXPECT_TRUE(g.setColWidth(1, 900));
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_FALSE(g.setColWidth(3, 100));

    g.addItem(QStringLiteral("texto\t12\tz"));
    EXPECT_EQ(g.colAlignment(1), FlexGrid::General);
    EXPECT_TRUE(g.item(1, 1)->textAlignment() & Qt::AlignRight);  // general: a number on the right
    EXPECT_TRUE(g.item(1, 0)->textAlignment() & Qt::AlignLeft);
    EXPECT_TRUE(g.setColAlignment(0, FlexGrid::CenterTop));
    EXPECT_EQ(g.item(1, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(g.setColAlignment(2, FlexGrid::RightBottom));
    EXPECT_EQ(g.item(1, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
    EXPECT_FALSE(g.setColAlignment(2, 10));
}

TEST(FlexGrid, GenericSortComparesNumbersAsNumbers) {
    FlexGrid g;
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(0);
    for (const char* fila : {"10\tdiez", "9\tnueve", "b\tbe", "A\ta", "100\tcien"})
        g.addItem(QString::fromLatin1(fila));
    g.setCol(0);
    g.sortGenericAscending();  // row == rowSel: every row
    EXPECT_EQ(Columna(g, 0), (QStringList{"9", "10", "100", "A", "b"}));
    EXPECT_EQ(Columna(g, 1), (QStringList{"nueve", "diez", "cien", "a", "be"}));
    g.setCol(1);
    g.sortGenericAscending();
    EXPECT_EQ(Columna(g, 1), (QStringList{"a", "be", "cien", "diez", "nueve"}));
    // Only the rows from row to rowSel.
    g.setRow(2);
    g.setCol(0);
    g.setRowSel(4);
    g.sortGenericAscending();
    EXPECT_EQ(Columna(g, 0), (QStringList{"A", "b", "9", "10", "100"}));
}

TEST(FlexGrid, ASortMovesWholeRowsWhateverTheirCellsHold) {
    // Rows whose every cell holds a text, and rows with a cell never set.
    for (const bool huecos : {false, true}) {
        FlexGrid g;
        g.setFixedRows(0);
        g.setCols(2);
        g.setRows(0);
        for (const char* fila : {"c\t3", "a\t1", "b\t2"}) g.addItem(QString::fromLatin1(fila));
        if (huecos) g.addItem(QStringLiteral("0"));
        g.setColAlignment(1, FlexGrid::RightTop);
        g.setCol(0);
        g.sortGenericAscending();
        const QStringList codigos = huecos ? QStringList{"0", "a", "b", "c"} : QStringList{"a", "b", "c"};
        const QStringList numeros = huecos ? QStringList{"", "1", "2", "3"} : QStringList{"1", "2", "3"};
        EXPECT_EQ(Columna(g, 0), codigos) << huecos;
        EXPECT_EQ(Columna(g, 1), numeros) << huecos;
        EXPECT_EQ(g.item(codigos.size() - 1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignTop)) << huecos;
    }
}

TEST(FlexGrid, NumbersInTheScreensFormSortByValueAndAlignRight) {
    // Cells hold screen texts: "." groups thousands, "," is the decimal
    // comma. "1.234" is one thousand two hundred and thirty-four.
    FlexGrid g;
    g.setFixedRows(0);
    g.setCols(1);
    g.setRows(0);
    for (const char* t : {"1.234", "999", "5.000", "-1.234,50", "12,5", "1.234,56", "7.5", "0,75", "texto", "12.34.5"})
        g.addItem(QString::fromLatin1(t));
    g.setCol(0);
    g.sortGenericAscending();
    EXPECT_EQ(Columna(g, 0), (QStringList{"-1.234,50", "0,75", "7.5", "12,5", "999", "1.234", "1.234,56", "5.000",
                                          "12.34.5", "texto"}));
    for (int r = 0; r < 8; ++r)
        EXPECT_TRUE(g.item(r, 0)->textAlignment() & Qt::AlignRight) << g.textMatrix(r, 0).toStdString();
    EXPECT_TRUE(g.item(8, 0)->textAlignment() & Qt::AlignLeft);  // "12.34.5" is no number
}

TEST(FlexGrid, AGeneralColumnTellsNumbersByTheirWholeText) {
    const struct {
        const char* texto;
        bool numero;
    } casos[] = {
        {"1.234.567", true}, {"+1.234", true},   {"1.234,", true}, {",5", true},   {"1.2345", true},
        {"1234.567", true},  {" 12 ", true},     {"1,2,3", false}, {"-,", false},  {"1234.567,8", false},
        {"1.23,4.5", false}, {"12.345a", false}, {"12a", false},   {"NIF", false}, {"", false},
    };
    for (const auto& c : casos) {
        FlexGrid g;
        g.setCols(1);
        g.setTextMatrix(1, 0, QString::fromLatin1(c.texto));
        EXPECT_EQ(bool(g.item(0, 0)->textAlignment() & Qt::AlignRight), c.numero) << c.texto;
    }
}

TEST(FlexGrid, NamesSortTheSpanishWay) {
    // Without case or accents, "ñ" after "n": the order ESNOCASE gives the
    // same names in SQL, never code-point order (which puts Á, É, Ñ, Ú
    // after Z).
    FlexGrid g;
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(0);
    const QStringList nombres = {QStringLiteral("Zubiri"), QStringLiteral("Úbeda"),  QStringLiteral("Ñúñez"),
                                 QStringLiteral("Nuñez"),  QStringLiteral("Élez"),   QStringLiteral("Álvarez"),
                                 QStringLiteral("alonso"), QStringLiteral("Oroz"),   QStringLiteral("núñez"),
                                 QStringLiteral("Nuno"),   QStringLiteral("ibarra"), QStringLiteral("Íñigo")};
    for (int i = 0; i < nombres.size(); ++i) g.addItem(nombres[i] + QStringLiteral("	") + QString::number(i));
    g.setCol(0);
    g.sortGenericAscending();
    EXPECT_EQ(Columna(g, 0), (QStringList{"alonso", "Álvarez", "Élez", "ibarra", "Íñigo", "Nuno", "Nuñez", "núñez",
                                          "Ñúñez", "Oroz", "Úbeda", "Zubiri"}));
    // The grid and the collation are one comparison.
    for (int r = 1; r < g.rows(); ++r)
        EXPECT_LE(platform::compareSpanish(g.textMatrix(r - 1, 0), g.textMatrix(r, 0)), 0);
    // Equal names (case only) keep their order: "Nuñez" was given before "núñez".
    EXPECT_EQ(platform::compareSpanish(QStringLiteral("NUÑEZ"), QStringLiteral("nuñez")), 0);
    EXPECT_LT(g.textMatrix(6, 1).toInt(), g.textMatrix(7, 1).toInt());
}

TEST(FlexGrid, TabLeavesTheGridAndArrowsMoveBetweenCells) {
    QWidget ventana;
    auto* antes = new QPushButton(QStringLiteral("Antes"), &ventana);
    auto* g = new FlexGrid(&ventana);
    auto* despues = new QPushButton(QStringLiteral("Después"), &ventana);
    antes->move(0, 0);
    g->setGeometry(0, 30, 300, 200);
    despues->move(0, 240);
    g->setCols(3);
    for (int i = 1; i <= 4; ++i) g->addItem(QStringLiteral("a%1\tb%1\tc%1").arg(i));
    ventana.resize(320, 280);
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    g->setFocus(Qt::TabFocusReason);
    g->setRow(1);
    g->setCol(0);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->col(), 1);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(QApplication::focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), despues);
    g->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), antes);
    QTest::keyClick(antes, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), g);
}

TEST(FlexGrid, TopAlignedCellsDrawTheMarksOfCapitalsWhole) {
    // Every Windows-1252 capital with a mark above it: its ink must lie
    // inside the cell of a top-aligned text, in the grid's own font.
    const QString capitales = QStringLiteral("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ");
    FlexGrid g;
    g.setCols(2);
    g.setRows(1);
    for (int i = 0; i < 3; ++i) g.addItem(capitales + QStringLiteral("\tÁNGEL ÑOÑO"));
    g.setColWidth(0, 4500);
    g.setColAlignment(0, FlexGrid::LeftTop);
    g.setColAlignment(1, FlexGrid::CenterTop);
    g.resize(520, 160);
    ASSERT_TRUE(testsupport::showAndWait(&g));

    const QFontMetrics fm(g.font());
    const int pad = FlexGrid::topPadding(fm);
    const int alturaTinta = -std::min(fm.boundingRect(capitales).top(), fm.tightBoundingRect(capitales).top());
    EXPECT_GE(pad + fm.ascent(), alturaTinta);  // the marks start inside the cell
    for (int r = 0; r < g.rowCount(); ++r)
        EXPECT_GE(g.rowHeight(r), pad + fm.height()) << r;  // and the line still fits below them

    // The rendered cells: the text's first inked row is below the cell's
    // top edge, so no mark is cut by the row above.
    const QImage imagen = g.viewport()->grab().toImage();
    if (const QString copia = qEnvironmentVariable("RD_FLEXGRID_PNG"); !copia.isEmpty()) imagen.save(copia);
    for (int r = 1; r < 3; ++r) {
        const QRect celda = g.visualItemRect(g.item(r, 0));
        int primeraTinta = -1;
        for (int y = celda.top(); y < celda.bottom() && primeraTinta < 0; ++y)
            for (int x = celda.left() + 2; x < celda.right() - 2; ++x)
                if (qGray(imagen.pixel(x, y)) < 128) {
                    primeraTinta = y;
                    break;
                }
        ASSERT_GE(primeraTinta, 0) << "no text drawn in row " << r;
        EXPECT_GE(primeraTinta, celda.top() + 1) << r;
        // The mark is drawn: ink above the capitals' ascent line.
        EXPECT_LT(primeraTinta, celda.top() + pad + fm.ascent() - fm.capHeight()) << r;
    }
}

TEST(FlexGrid, FixedRowsCanBeTurnedOffAndOn) {
    FlexGrid g;
    g.setCols(1);
    g.setTextMatrix(0, 0, QStringLiteral("cabecera"));
    g.setTextMatrix(1, 0, QStringLiteral("uno"));
    ASSERT_TRUE(g.setFixedRows(0));
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
    EXPECT_EQ(Columna(g, 0), (QStringList{"cabecera", "uno"}));
    ASSERT_TRUE(g.setFixedRows(1));
    EXPECT_EQ(Columna(g, 0), (QStringList{"cabecera", "uno"}));
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_FALSE(g.setFixedRows(2));
}

TEST(FlexGrid, TopRowScrollsAndRowVisibility) {
    FlexGrid g;
    g.setCols(1);
    for (int i = 1; i <= 40; ++i) g.addItem(QString::number(i));
    g.resize(200, 150);
    ASSERT_TRUE(testsupport::showAndWait(&g));
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_TRUE(g.rowIsVisible(1));
    EXPECT_FALSE(g.rowIsVisible(30));
    EXPECT_TRUE(g.rowIsVisible(0));  // the fixed row always is
    ASSERT_TRUE(g.setTopRow(30));
    EXPECT_EQ(g.topRow(), 30);
    EXPECT_TRUE(g.rowIsVisible(30));
    // Selecting from the program does not scroll.
    g.setRow(2);
    EXPECT_EQ(g.topRow(), 30);
}

TEST(FlexGrid, AClickMovesTheCurrentCellAndSignalsTheChange) {
    FlexGrid g;
    g.setCols(2);
    for (int i = 1; i <= 5; ++i) g.addItem(QStringLiteral("%1\tfila %1").arg(i));
    g.resize(300, 300);
    ASSERT_TRUE(testsupport::showAndWait(&g));
    QSignalSpy cambios(&g, &FlexGrid::selChange);
    QSignalSpy dobles(&g, &FlexGrid::dblClick);
    const QRect celda = g.visualItemRect(g.item(3, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_GE(cambios.count(), 1);
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.rowSel(), 4);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(dobles.count(), 1);
}

}  // namespace
