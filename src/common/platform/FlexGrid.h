#pragma once
// The flexible grid of the original toolkit over a QTableWidget: a grid of
// text cells whose first rows may be fixed (column headers), addressed by
// grid row and column numbers from 0 with the fixed rows counted, a current
// cell (row, col) and a selection that runs from the current cell to
// (rowSel, colSel), column widths in twips (0 hides a column), the
// toolkit's column alignment codes, rows added from tab-separated text and
// removed by number, the top row and row visibility, and the generic sort.
//
// Tab and Shift+Tab move between the window's controls, never between
// cells (the arrow keys do). Cells keep a few pixels above their text, so
// that the marks of capitals ("Á", "Ñ") are drawn whole in top-aligned
// cells.
//
// Fixed rows: 0 or 1. The one fixed row is the table's horizontal header,
// so it stays in view while the rows scroll, as a fixed row did.
//
// Setting row or col moves the current cell and collapses the selection to
// it (rowSel = row, colSel = col), as the original did; setting rowSel or
// colSel afterwards extends it. A member given a row or column outside the
// grid answers false (setters) or an empty text and changes nothing; the
// caller turns that into its own failure, as the original raised an error.

#include <QFontMetrics>
#include <QString>
#include <QTableWidget>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    // Column alignment codes: left, centre, right, each top, centre, bottom;
    // 9 is "general" (texts left, numbers right).
    enum Alignment : int {
        LeftTop = 0,
        LeftCenter,
        LeftBottom,
        CenterTop,
        CenterCenter,
        CenterBottom,
        RightTop,
        RightCenter,
        RightBottom,
        General
    };

    explicit FlexGrid(QWidget* parent = nullptr);

    // Rows, fixed rows included.
    int rows() const;
    bool setRows(int count);
    int cols() const;
    bool setCols(int count);
    int fixedRows() const { return fixedRows_; }
    bool setFixedRows(int count);  // 0 or 1, and below rows()

    // The current cell and the end of the selection.
    int row() const { return row_; }
    int col() const { return col_; }
    bool setRow(int row);
    bool setCol(int col);
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    bool setRowSel(int row);
    bool setColSel(int col);

    // The current cell's text.
    QString text() const;
    bool setText(const QString& text);
    QString textMatrix(int row, int col) const;
    bool setTextMatrix(int row, int col, const QString& text);

    // Width in twips: the width set, or the column's own until one is (a
    // negative width gives the column back its default). 0 hides it.
    std::int32_t colWidth(int col) const;
    bool setColWidth(int col, std::int32_t twips);
    // Alignment code of the column's cells (General until set).
    int colAlignment(int col) const;
    bool setColAlignment(int col, int code);

    // Inserts a row made of the tab-separated fields of `item` at grid row
    // `index` (appends when index is -1); fields beyond the columns are
    // dropped. False when the index is outside fixedRows()..rows().
    bool addItem(const QString& item, int index = -1);
    // Sets the cells of grid row `row` (not a fixed one) from the
    // tab-separated fields of `item`, as addItem makes a row: fields beyond
    // the columns are dropped, columns beyond the fields are left empty.
    // A list that knows its length sets its rows once and fills each.
    bool setRowText(int row, const QString& item);
    // The same as setRowText with `fields` joined by tabs, without joining
    // them only to split them again.
    bool setRowTexts(int row, std::span<const QString> fields);
    // A fill of many rows through setRowText: while one lives the view is
    // not told of each cell as it is set (that notice was a third of a
    // large list's fill); flush() tells it at once of every row filled
    // since the last, and so does the fill's end. Flush before letting
    // events run, so that what is painted is what is filled.
    class BulkFill {
    public:
        explicit BulkFill(FlexGrid* grid);
        ~BulkFill();
        BulkFill(const BulkFill&) = delete;
        BulkFill& operator=(const BulkFill&) = delete;
        void flush();

    private:
        FlexGrid* grid_;
    };
    // Removes grid row `index`. False for a fixed row, a row outside the
    // grid, or the last row that is not fixed (a grid keeps one).
    bool removeItem(int index);

    // Whether the whole row is in the visible part (fixed rows always are).
    bool rowIsVisible(int row) const;
    // The first non-fixed row in view; setting it scrolls that row to the top.
    int topRow() const;
    bool setTopRow(int row);

    // The generic ascending sort: the rows from row() to rowSel() (every
    // non-fixed row when they are equal), keyed on the columns col() to
    // colSel(); texts that read as numbers (in the screen's form, "1.234,5",
    // or the plain one) compare as numbers and come first, others as names
    // in Spanish order (compareSpanish: without case or accents, "ñ" after
    // "n"); equal keys keep their order.
    void sortGenericAscending();

    void refresh();

    // The pixels a cell leaves above a top-aligned text in that font: what
    // the marks of Windows-1252 capitals rise above the font's ascent.
    static int topPadding(const QFontMetrics& metrics);

signals:
    // The user changed the current cell or the selection.
    void selChange();
    // The user double-clicked a cell that is not fixed.
    void dblClick();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int dataRow(int gridRow) const { return gridRow - fixedRows_; }
    bool validRow(int row) const { return row >= 0 && row < rows(); }
    bool validCol(int col) const { return col >= 0 && col < cols(); }
    QTableWidgetItem* cellItem(int row, int col, bool create);
    const QTableWidgetItem* cellItem(int row, int col) const;
    void applyAlignment(QTableWidgetItem* item, int col) const;
    void fillRow(int dataRow, const QString& item);
    void fillRowFields(int dataRow, std::span<const QString> fields);
    void setCell(int dataRow, int col, QString field);
    // A row filled without a notice to the view while a BulkFill lives.
    template <typename Fill>
    void fillRowQuietly(int dataRow, Fill&& fill);
    void showSelection();
    void followUserSelection();

    int fixedRows_ = 1;
    int row_ = 1;
    int col_ = 0;
    int rowSel_ = 1;
    int colSel_ = 0;
    std::vector<std::int32_t> widths_;
    std::vector<int> alignments_;
    bool updating_ = false;  // selection set by the program, not the user
    int bulkFills_ = 0;      // BulkFill objects alive
    int bulkFirst_ = -1;     // data rows filled quietly, not yet told
    int bulkLast_ = -1;
};

}  // namespace platform
