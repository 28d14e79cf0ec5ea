#include "common/platform/FlexGrid.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/JetFunctions.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Whether `t` is a screen number with "." grouping thousands: one to
// three digits, one or more groups of a point and three digits, and
// optionally a comma and decimals ("-1.234,56", "1.234", "12.345,"). Read
// by hand rather than by a regular expression: every cell of a "general"
// column of a list comes here, tens of thousands as a list fills.
bool isGroupedNumber(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto digit = [&](qsizetype k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    const qsizetype first = i;
    while (digit(i) && i - first < 4) ++i;
    if (i == first || i - first > 3) return false;
    int groups = 0;
    while (i < n && t[i] == QLatin1Char('.')) {
        if (!digit(i + 1) || !digit(i + 2) || !digit(i + 3)) return false;
        i += 4;
        ++groups;
    }
    if (groups == 0) return false;
    if (i < n && t[i] == QLatin1Char(',')) {
        ++i;
        while (digit(i)) ++i;
    }
    return i == n;
}

// Whether `t` is a sign, digits, a comma and digits, any of the digits
// absent ("12,5", ",5", "-3,").
bool isCommaNumber(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ++i;
    if (i >= n || t[i] != QLatin1Char(',')) return false;
    ++i;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ++i;
    return i == n;
}

// A cell's text as a number. Cells hold screen texts, where "." groups
// thousands and "," is the decimal comma ("-1.234,56", "1.234", "12,5");
// read in the plain form, "1.234" would be 1.234 and sort before 999.
// A text in neither screen form is read in the plain form ("12.5").
std::optional<double> numberIn(const QString& text) {
    QString t = text.trimmed();
    // Most cells are names: a text whose first character (after a sign)
    // can begin no number the readings below accept ("inf" and "nan"
    // included) is no number, without reading further.
    {
        int i = 0;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        if (i >= t.size()) return std::nullopt;
        const QChar c = t[i];
        const bool mayBegin = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                              c == QLatin1Char(',') || c == QLatin1Char('i') || c == QLatin1Char('I') ||
                              c == QLatin1Char('n') || c == QLatin1Char('N');
        if (!mayBegin) return std::nullopt;
    }
    if (isGroupedNumber(t)) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (t.contains(QLatin1Char(','))) {
        if (!isCommaNumber(t)) return std::nullopt;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return d;
}

Qt::Alignment qtAlignment(int code, const QString& text) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (code >= FlexGrid::LeftTop && code <= FlexGrid::RightBottom) {
        horizontal = code <= FlexGrid::LeftBottom     ? Qt::AlignLeft
                     : code <= FlexGrid::CenterBottom ? Qt::AlignHCenter
                                                      : Qt::AlignRight;
        switch (code % 3) {
        case 0: vertical = Qt::AlignTop; break;
        case 1: vertical = Qt::AlignVCenter; break;
        default: vertical = Qt::AlignBottom; break;
        }
    } else if (numberIn(text)) {
        horizontal = Qt::AlignRight;
    }
    return horizontal | vertical;
}

// A grid cell: its text and alignment held as plain members. Qt's own item
// keeps every role in a list of variants, which costs an allocation for
// the text and a reallocation for the alignment of every cell; a list of
// fifty thousand rows makes two hundred thousand cells. A role set after
// the cell was made also goes to Qt's item, which tells the view.
class Cell final : public QTableWidgetItem {
public:
    static constexpr int kType = UserType + 1;

    Cell(QString text, Qt::Alignment alignment)
        : QTableWidgetItem(kType),
          text_(std::move(text)),
          alignment_(alignment) {}

    QVariant data(int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return text_;
        if (role == Qt::TextAlignmentRole) return static_cast<int>(alignment_);
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) text_ = value.toString();
        if (role == Qt::TextAlignmentRole) alignment_ = Qt::Alignment(value.toInt());
        QTableWidgetItem::setData(role, value);
    }

    QTableWidgetItem* clone() const override {
        auto* copy = new Cell(text_, alignment_);
        *static_cast<QTableWidgetItem*>(copy) = *this;
        return copy;
    }

private:
    QString text_;
    Qt::Alignment alignment_;
};

// Generic comparison: numbers by value before texts; texts in the order
// SQL gives names (without case or accents, "ñ" after "n").
int compareGeneric(const QString& a, const std::optional<double>& na, const QString& b,
                   const std::optional<double>& nb) {
    if (na && nb) return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    if (na) return -1;
    if (nb) return 1;
    return compareSpanish(a, b);
}

// Every capital of Windows-1252 with a mark above it.
const QString& accentedCapitals() {
    static const QString capitals = QStringLiteral("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ");
    return capitals;
}

// Draws each cell's text a few pixels below the cell's top. A font's
// ascent does not cover the marks above capitals, so a top-aligned text
// laid out from the cell's top edge loses the top of "Á", "Ó" and "Ñ" to
// the cell above. Background, selection and focus still fill the whole
// cell.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const int pad = FlexGrid::topPadding(opt.fontMetrics);
        if (pad == 0 || !(opt.displayAlignment & Qt::AlignTop)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();

        QStyleOptionViewItem cell = opt;
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        // The text alone, in the cell less the padding: nothing else drawn
        // again, and the selected text keeps its highlighted colour.
        QStyleOptionViewItem text = opt;
        text.rect.adjust(0, pad, 0, 0);
        if (text.state & QStyle::State_Selected) {
            const QPalette::ColorGroup group = !(text.state & QStyle::State_Enabled) ? QPalette::Disabled
                                               : (text.state & QStyle::State_Active) ? QPalette::Normal
                                                                                     : QPalette::Inactive;
            text.palette.setColor(QPalette::Text, text.palette.color(group, QPalette::HighlightedText));
        }
        text.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        text.features &= ~QStyleOptionViewItem::Alternate;
        text.backgroundBrush = Qt::NoBrush;
        text.icon = QIcon();
        text.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator);
        painter->save();
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rheight() += FlexGrid::topPadding(option.fontMetrics);
        return size;
    }
};

}  // namespace

int FlexGrid::topPadding(const QFontMetrics& metrics) {
    const int inkTop =
        std::min(metrics.boundingRect(accentedCapitals()).top(), metrics.tightBoundingRect(accentedCapitals()).top());
    // One more pixel for the antialiased edge of the marks.
    return std::max(0, -inkTop - metrics.ascent() + 1);
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(2);
    setRowCount(1);
    widths_.assign(2, -1);
    alignments_.assign(2, General);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // Tab and Shift+Tab leave the grid for the window's next and previous
    // controls; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setItemDelegate(new CellDelegate(this));
    for (int c = 0; c < 2; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    connect(this, &QTableWidget::itemSelectionChanged, this, &FlexGrid::followUserSelection);
    connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::followUserSelection);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit dblClick(); });
    showSelection();
}

int FlexGrid::rows() const { return rowCount() + fixedRows_; }

bool FlexGrid::setRows(int count) {
    if (count < fixedRows_) return false;
    setRowCount(count - fixedRows_);
    row_ = std::min(row_, count - 1);
    rowSel_ = std::min(rowSel_, count - 1);
    showSelection();
    return true;
}

int FlexGrid::cols() const { return columnCount(); }

bool FlexGrid::setCols(int count) {
    if (count < 1) return false;
    const int before = columnCount();
    setColumnCount(count);
    widths_.resize(count, -1);
    alignments_.resize(count, General);
    for (int c = before; c < count; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    col_ = std::min(col_, count - 1);
    colSel_ = std::min(colSel_, count - 1);
    showSelection();
    return true;
}

bool FlexGrid::setFixedRows(int count) {
    if (count < 0 || count > 1 || count >= rows()) return false;
    if (count == fixedRows_) return true;
    if (count == 0) {
        // The header row becomes the first data row.
        insertRow(0);
        for (int c = 0; c < cols(); ++c) {
            const QString text = horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString();
            setItem(0, c, new Cell(text, qtAlignment(alignments_[c], text)));
            horizontalHeaderItem(c)->setText(QString());
        }
        horizontalHeader()->hide();
    } else {
        // The first data row becomes the header row.
        for (int c = 0; c < cols(); ++c) horizontalHeaderItem(c)->setText(item(0, c) ? item(0, c)->text() : QString());
        removeRow(0);
        horizontalHeader()->show();
    }
    fixedRows_ = count;
    row_ = rowSel_ = std::min(std::max(row_, fixedRows_), rows() - 1);
    showSelection();
    return true;
}

bool FlexGrid::setRow(int row) {
    if (!validRow(row)) return false;
    row_ = rowSel_ = row;
    colSel_ = col_;
    showSelection();
    return true;
}

bool FlexGrid::setCol(int col) {
    if (!validCol(col)) return false;
    col_ = colSel_ = col;
    rowSel_ = row_;
    showSelection();
    return true;
}

bool FlexGrid::setRowSel(int row) {
    if (!validRow(row)) return false;
    rowSel_ = row;
    showSelection();
    return true;
}

bool FlexGrid::setColSel(int col) {
    if (!validCol(col)) return false;
    colSel_ = col;
    showSelection();
    return true;
}

QString FlexGrid::text() const { return textMatrix(row_, col_); }

bool FlexGrid::setText(const QString& text) { return setTextMatrix(row_, col_, text); }

const QTableWidgetItem* FlexGrid::cellItem(int row, int col) const {
    if (!validRow(row) || !validCol(col)) return nullptr;
    if (row < fixedRows_) return horizontalHeaderItem(col);
    return item(dataRow(row), col);
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col, bool create) {
    if (!validRow(row) || !validCol(col)) return nullptr;
    if (row < fixedRows_) return horizontalHeaderItem(col);
    QTableWidgetItem* cell = item(dataRow(row), col);
    if (!cell && create) {
        cell = new Cell(QString(), qtAlignment(alignments_[col], QString()));
        setItem(dataRow(row), col, cell);
    }
    return cell;
}

QString FlexGrid::textMatrix(int row, int col) const {
    const QTableWidgetItem* cell = cellItem(row, col);
    return cell ? cell->text() : QString();
}

bool FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    QTableWidgetItem* cell = cellItem(row, col, true);
    if (!cell) return false;
    cell->setText(text);
    if (row >= fixedRows_) applyAlignment(cell, col);
    return true;
}

std::int32_t FlexGrid::colWidth(int col) const {
    if (!validCol(col) || isColumnHidden(col)) return 0;
    if (widths_[col] > 0) return widths_[col];
    return ControlAdapter::twipsFromPixels(columnWidth(col));
}

bool FlexGrid::setColWidth(int col, std::int32_t twips) {
    if (!validCol(col)) return false;
    if (twips < 0) twips = -1;
    widths_[col] = twips;
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, ControlAdapter::pixelsFromTwips(twips));
    if (twips < 0) setColumnWidth(col, horizontalHeader()->defaultSectionSize());
    return true;
}

int FlexGrid::colAlignment(int col) const { return validCol(col) ? alignments_[col] : General; }

bool FlexGrid::setColAlignment(int col, int code) {
    if (!validCol(col) || code < LeftTop || code > General) return false;
    alignments_[col] = code;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = item(r, col)) applyAlignment(cell, col);
    return true;
}

void FlexGrid::applyAlignment(QTableWidgetItem* cell, int col) const {
    cell->setTextAlignment(qtAlignment(alignments_[col], cell->text()));
}

bool FlexGrid::addItem(const QString& text, int index) {
    if (index == -1) index = rows();
    if (index < fixedRows_ || index > rows()) return false;
    insertRow(dataRow(index));
    fillRow(dataRow(index), text);
    showSelection();
    return true;
}

template <typename Fill>
void FlexGrid::fillRowQuietly(int r, Fill&& fill) {
    if (bulkFills_ == 0) {
        fill(r);
        return;
    }
    {
        const QSignalBlocker quiet(model());
        fill(r);
    }
    bulkFirst_ = bulkFirst_ < 0 ? r : std::min(bulkFirst_, r);
    bulkLast_ = std::max(bulkLast_, r);
}

bool FlexGrid::setRowText(int row, const QString& text) {
    if (row < fixedRows_ || row >= rows()) return false;
    fillRowQuietly(dataRow(row), [&](int r) { fillRow(r, text); });
    return true;
}

bool FlexGrid::setRowTexts(int row, std::span<const QString> fields) {
    // A field holding a tab is two fields of the joined row.
    const bool tabs = std::any_of(fields.begin(), fields.end(),
                                  [](const QString& field) { return field.contains(QLatin1Char('\t')); });
    if (fields.empty() || tabs) {
        QString text;
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? QStringLiteral("\t") : QString()) + fields[i];
        return setRowText(row, text);
    }
    if (row < fixedRows_ || row >= rows()) return false;
    fillRowQuietly(dataRow(row), [&](int r) { fillRowFields(r, fields); });
    return true;
}

FlexGrid::BulkFill::BulkFill(FlexGrid* grid) : grid_(grid) {
    if (grid_) ++grid_->bulkFills_;
}

FlexGrid::BulkFill::~BulkFill() {
    if (!grid_) return;
    flush();
    --grid_->bulkFills_;
}

void FlexGrid::BulkFill::flush() {
    if (!grid_ || grid_->bulkFirst_ < 0) return;
    const int first = grid_->bulkFirst_;
    const int last = std::min(grid_->bulkLast_, grid_->rowCount() - 1);
    grid_->bulkFirst_ = grid_->bulkLast_ = -1;
    if (last < first || grid_->columnCount() == 0) return;
    QAbstractItemModel* m = grid_->model();
    emit m->dataChanged(m->index(first, 0), m->index(last, grid_->columnCount() - 1));
}

void FlexGrid::fillRow(int r, const QString& text) {
    const int columns = cols();
    qsizetype from = 0;
    for (int c = 0; c < columns; ++c) {
        if (from > text.size()) {
            // No field for this column: the cell is left empty.
            if (item(r, c)) delete takeItem(r, c);
            continue;
        }
        qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
        if (tab < 0) tab = text.size();
        setCell(r, c, text.mid(from, tab - from));
        from = tab + 1;
    }
}

void FlexGrid::fillRowFields(int r, std::span<const QString> fields) {
    const int columns = cols();
    for (int c = 0; c < columns; ++c) {
        if (static_cast<std::size_t>(c) >= fields.size()) {
            if (item(r, c)) delete takeItem(r, c);
            continue;
        }
        setCell(r, c, fields[static_cast<std::size_t>(c)]);
    }
}

void FlexGrid::setCell(int r, int c, QString field) {
    const Qt::Alignment alignment = qtAlignment(alignments_[c], field);
    setItem(r, c, new Cell(std::move(field), alignment));
}

bool FlexGrid::removeItem(int index) {
    if (index < fixedRows_ || index >= rows() || rowCount() <= 1) return false;
    removeRow(dataRow(index));
    row_ = std::min(row_, rows() - 1);
    rowSel_ = std::min(rowSel_, rows() - 1);
    showSelection();
    return true;
}

bool FlexGrid::rowIsVisible(int row) const {
    if (!validRow(row)) return false;
    if (row < fixedRows_) return true;
    const int r = dataRow(row);
    if (isRowHidden(r)) return false;
    const int top = rowViewportPosition(r);
    return top >= 0 && top + rowHeight(r) <= viewport()->height();
}

// Rows scroll one at a time, so the vertical scroll bar's value is the
// first row in view.
int FlexGrid::topRow() const { return verticalScrollBar()->value() + fixedRows_; }

bool FlexGrid::setTopRow(int row) {
    if (row < fixedRows_ || row >= rows()) return false;
    updateGeometries();
    verticalScrollBar()->setValue(dataRow(row));
    return true;
}

void FlexGrid::sortGenericAscending() {
    int first = std::min(row_, rowSel_);
    int last = std::max(row_, rowSel_);
    if (first == last) {
        first = fixedRows_;
        last = rows() - 1;
    }
    first = std::max(first, fixedRows_);
    if (last <= first) return;
    const int keyFirst = std::min(col_, colSel_);
    const int keyLast = std::max(col_, colSel_);

    // Each key is read (and parsed as a number) once per row rather than
    // once per comparison: a pick list of a thousand rows is sorted as it
    // opens.
    struct Key {
        QString text;
        std::optional<double> number;
    };
    struct Row {
        int from = 0;
        std::vector<Key> keys;
    };
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(last - first + 1));
    for (int r = first; r <= last; ++r) {
        Row row;
        row.from = r;
        for (int c = keyFirst; c <= keyLast; ++c) {
            const QTableWidgetItem* cell = item(dataRow(r), c);
            const QString text = cell ? cell->text() : QString();
            row.keys.push_back({text, numberIn(text)});
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        for (std::size_t k = 0; k < a.keys.size(); ++k) {
            const int order = compareGeneric(a.keys[k].text, a.keys[k].number, b.keys[k].text, b.keys[k].number);
            if (order != 0) return order < 0;
        }
        return false;
    });
    // Only the rows that move change. When every cell of them is one of
    // the grid's own, their contents change places and the view hears of
    // it once; otherwise the cells are taken out and put back, which the
    // view hears of cell by cell.
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].from != first + static_cast<int>(i)) moved.push_back(i);
    if (moved.empty()) {
        showSelection();
        return;
    }
    bool ownCells = true;
    for (std::size_t k = 0; ownCells && k < moved.size(); ++k)
        for (int c = 0; ownCells && c < cols(); ++c) {
            const QTableWidgetItem* cell = item(dataRow(rows[moved[k]].from), c);
            ownCells = cell && cell->type() == Cell::kType;
        }
    if (ownCells) {
        std::vector<Cell> contents;
        contents.reserve(moved.size() * static_cast<std::size_t>(cols()));
        for (const std::size_t i : moved)
            for (int c = 0; c < cols(); ++c) contents.push_back(*static_cast<Cell*>(item(dataRow(rows[i].from), c)));
        std::size_t next = 0;
        for (const std::size_t i : moved)
            for (int c = 0; c < cols(); ++c)
                *static_cast<Cell*>(item(dataRow(first + static_cast<int>(i)), c)) = contents[next++];
        const int top = dataRow(first + static_cast<int>(moved.front()));
        const int bottom = dataRow(first + static_cast<int>(moved.back()));
        emit model()->dataChanged(model()->index(top, 0), model()->index(bottom, cols() - 1));
    } else {
        std::vector<std::vector<QTableWidgetItem*>> taken(rows.size());
        for (const std::size_t i : moved)
            for (int c = 0; c < cols(); ++c) taken[i].push_back(takeItem(dataRow(rows[i].from), c));
        for (const std::size_t i : moved)
            for (int c = 0; c < static_cast<int>(taken[i].size()); ++c)
                if (QTableWidgetItem* cell = taken[i][static_cast<std::size_t>(c)])
                    setItem(dataRow(first + static_cast<int>(i)), c, cell);
    }
    showSelection();
}

void FlexGrid::refresh() { viewport()->update(); }

void FlexGrid::focusInEvent(QFocusEvent* event) {
    // Qt makes the first cell current when the focus comes in and none is:
    // a grid whose current row is a fixed one (no row chosen) keeps it so
    // until the user chooses a row, with the mouse or the arrow keys.
    if (row_ >= fixedRows_) {
        QTableWidget::focusInEvent(event);
        return;
    }
    updating_ = true;
    QTableWidget::focusInEvent(event);
    selectionModel()->clearCurrentIndex();
    updating_ = false;
}

void FlexGrid::showSelection() {
    const int top = std::max(std::min(row_, rowSel_), fixedRows_);
    const int bottom = std::max(row_, rowSel_);
    const int left = std::min(col_, colSel_);
    const int right = std::max(col_, colSel_);
    // A grid keeps one row that is not fixed: left blank, it stands for a
    // list without rows, and a highlight on it would offer a row to act on.
    bool blank = rows() - fixedRows_ == 1;
    for (int c = 0; blank && c < cols(); ++c) blank = textMatrix(fixedRows_, c).isEmpty();
    const bool inGrid = bottom >= top && bottom < rows() && right < cols() && !blank;
    // Rows added one at a time come here once each; when the view already
    // shows the grid's selection and current cell, selecting them again
    // would only repaint the selection a thousand times.
    if (inGrid) {
        const QList<QTableWidgetSelectionRange> shown = selectedRanges();
        if (shown.size() == 1 && shown[0].topRow() == dataRow(top) && shown[0].bottomRow() == dataRow(bottom) &&
            shown[0].leftColumn() == left && shown[0].rightColumn() == right &&
            (row_ < fixedRows_ || currentIndex() == model()->index(dataRow(row_), col_)))
            return;
    }
    updating_ = true;
    clearSelection();
    if (blank || row_ < fixedRows_) selectionModel()->clearCurrentIndex();
    if (inGrid) {
        setRangeSelected(QTableWidgetSelectionRange(dataRow(top), left, dataRow(bottom), right), true);
        if (row_ >= fixedRows_) {
            // Moving the current cell from the program does not scroll, as
            // it did not in the original; the user's moves still do.
            const bool scroll = hasAutoScroll();
            setAutoScroll(false);
            selectionModel()->setCurrentIndex(model()->index(dataRow(row_), col_), QItemSelectionModel::NoUpdate);
            setAutoScroll(scroll);
        }
    }
    updating_ = false;
}

void FlexGrid::followUserSelection() {
    if (updating_) return;
    const int r = currentRow();
    const int c = currentColumn();
    if (r < 0 || c < 0) return;
    row_ = rowSel_ = r + fixedRows_;
    col_ = colSel_ = c;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& s = ranges.last();
        rowSel_ = (s.topRow() == r ? s.bottomRow() : s.topRow()) + fixedRows_;
        colSel_ = s.leftColumn() == c ? s.rightColumn() : s.leftColumn();
    }
    emit selChange();
}

}  // namespace platform
