/*
 * Shows rows of text in a tree or table view through a small model, and keeps the column records,
 * sort state and widths that belong to that list. A row enters as texts in record order, loses the
 * values of hidden columns, goes into the model with its batch and may then be sorted. Positions
 * count from 1 for the callers and from 0 inside the model. A view has to be connected before
 * columns and rows are added, and columns registered before rows, because the records decide which
 * value goes under which header.
 */
#include "common/clsListView.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>

#include <algorithm>
#include <vector>

using platform::ControlAdapter;

// The rows of the list: one list of texts a row, one entry a header.
class ModeloListView : public QAbstractTableModel {
public:
    struct Cabecera {
        QString strKey;
        QString strTitulo;  // as shown, with the sort mark when there is one
        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
        std::int32_t lngAnchoTwips = -1;  // the width last given in twips
    };
    // textos is indexed by header position, not by record position, as hidden values are dropped
    // before a row gets here. It may hold fewer texts than there are headers.
    struct Fila {
        QStringList textos;
        QString clave;
    };

    // A valid parent is a cell, and cells have no children: returning 0 for it keeps a tree view
    // from showing the rows again below each row.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(filas_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(cabeceras_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return texto(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(cabeceras_[static_cast<std::size_t>(index.column())].alineacion);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        const Cabecera& c = cabeceras_[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole) return c.strTitulo;
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.alineacion);
        return {};
    }
    // Called by the view when its header sorts, and by Ordenar when the owner does. The rows
    // themselves are reordered, so a position taken before the call may name another row after it.
    void sort(int column, Qt::SortOrder order) override {
        if (column < 0 || column >= columnCount()) return;
        emit layoutAboutToBeChanged();
        // Stable, with a strict comparison in both directions: rows with equal texts keep their
        // previous order, ascending or descending. A row without a text in this column sorts as an
        // empty one.
        std::stable_sort(filas_.begin(), filas_.end(), [&](const Fila& a, const Fila& b) {
            const QString x = column < a.textos.size() ? a.textos.at(column) : QString();
            const QString y = column < b.textos.size() ? b.textos.at(column) : QString();
            const int c = platform::compareSpanish(x, y);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
        emit layoutChanged();
    }

    void agregarCabecera(Cabecera c) {
        const int n = columnCount();
        beginInsertColumns(QModelIndex(), n, n);
        cabeceras_.push_back(std::move(c));
        endInsertColumns();
    }
    // at() throws for a position outside the headers, so callers check the range first. The
    // reference points into the vector and is good only until the next header is added.
    Cabecera& cabecera(int section) { return cabeceras_.at(static_cast<std::size_t>(section)); }
    const Cabecera& cabecera(int section) const { return cabeceras_.at(static_cast<std::size_t>(section)); }
    // data() answers the header's alignment for the cells as well, so the whole column is
    // announced as changed, not just its title. Without rows there is no valid index to announce.
    void cambiarCabecera(int section) {
        emit headerDataChanged(Qt::Horizontal, section, section);
        if (rowCount() > 0) emit dataChanged(index(0, section), index(rowCount() - 1, section));
    }

    // The rows in one insertion, so that the view lays itself out once.
    void agregarFilas(std::vector<Fila> filas) {
        // An empty batch would announce a last row before the first one. With 3 rows present and 2
        // new ones the announced range is 3 to 3 + 2 - 1 = 4.
        if (filas.empty()) return;
        const int n = rowCount();
        beginInsertRows(QModelIndex(), n, n + static_cast<int>(filas.size()) - 1);
        filas_.insert(filas_.end(), std::make_move_iterator(filas.begin()), std::make_move_iterator(filas.end()));
        endInsertRows();
    }
    void vaciar() {
        beginResetModel();
        filas_.clear();
        endResetModel();
    }
    // Any position outside the row's own texts gives an empty text, which data() and strTexto rely
    // on for short rows.
    QString texto(int fila, int columna) const {
        if (fila < 0 || fila >= rowCount()) return {};
        const QStringList& t = filas_[static_cast<std::size_t>(fila)].textos;
        return columna >= 0 && columna < t.size() ? t.at(columna) : QString();
    }
    QString clave(int fila) const {
        return fila >= 0 && fila < rowCount() ? filas_[static_cast<std::size_t>(fila)].clave : QString();
    }

private:
    std::vector<Cabecera> cabeceras_;
    std::vector<Fila> filas_;
};

namespace {

Qt::Alignment alineacionQt(std::int32_t p_lngAlineacion) {
    switch (p_lngAlineacion) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

[[noreturn]] void sinControl() { throw platform::RuntimeFailure(QStringLiteral("Se requiere un objeto")); }

[[noreturn]] void fueraDelIntervalo() { throw platform::RuntimeFailure(QStringLiteral("Índice fuera del intervalo")); }

}  // namespace

clsListView::clsListView(Orden p_Orden) : m_Orden(p_Orden), m_Modelo(std::make_unique<ModeloListView>()) {}

// The view does not own the model, so it is detached while the model still exists. m_Lista is a
// QPointer and is null if the view was destroyed first; a view that has since been given another
// model is left alone.
clsListView::~clsListView() {
    if (m_Lista && m_Lista->model() == m_Modelo.get()) m_Lista->setModel(nullptr);
}

QAbstractItemView& clsListView::lista() const {
    if (!m_Lista) sinControl();
    return *m_Lista;
}

QHeaderView* clsListView::cabeceras() const {
    if (auto* arbol = qobject_cast<QTreeView*>(m_Lista.data())) return arbol->header();
    if (auto* tabla = qobject_cast<QTableView*>(m_Lista.data())) return tabla->horizontalHeader();
    return nullptr;
}

void clsListView::Conectar(QAbstractItemView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    platform::guardedRun(QStringLiteral("Conectar"), [&] {
        // The old view must let go of the model before a new one takes it, or two views would show
        // the same rows.
        if (m_Lista && m_Lista != p_Control && m_Lista->model() == m_Modelo.get()) m_Lista->setModel(nullptr);
        // Cleared before the checks, so that a refused control leaves the object disconnected
        // rather than tied to the old view.
        m_Lista = nullptr;
        auto* arbol = qobject_cast<QTreeView*>(p_Control);
        auto* tabla = qobject_cast<QTableView*>(p_Control);
        // QTableWidget derives from QTableView and would pass the cast above, so it is excluded by
        // name.
        if ((!arbol && !tabla) || qobject_cast<QTableWidget*>(p_Control)) sinControl();
        m_Lista = p_Control;
        p_Control->setModel(m_Modelo.get());
        if (p_booInicializar) {
            p_Control->setSelectionBehavior(QAbstractItemView::SelectRows);
            p_Control->setSelectionMode(QAbstractItemView::ExtendedSelection);
            p_Control->setEditTriggers(QAbstractItemView::NoEditTriggers);
            if (arbol) {
                // The selection keeps its colour when the list loses the focus.
                QPalette paleta = arbol->palette();
                paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                                paleta.color(QPalette::Active, QPalette::Highlight));
                paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                                paleta.color(QPalette::Active, QPalette::HighlightedText));
                arbol->setPalette(paleta);
                // The whole row is shown as one, and rows alternate their
                // background; no tree, one header per column.
                arbol->setAllColumnsShowFocus(true);
                arbol->setAlternatingRowColors(true);
                arbol->setRootIsDecorated(false);
                arbol->setItemsExpandable(false);
                arbol->setUniformRowHeights(true);
                arbol->setHeaderHidden(false);
                arbol->header()->setStretchLastSection(false);
                arbol->header()->setSectionsMovable(false);
            } else {
                tabla->setShowGrid(true);
                tabla->verticalHeader()->hide();
                // Rows as close as a list's, not a spreadsheet's.
                tabla->verticalHeader()->setDefaultSectionSize(tabla->fontMetrics().height() + 6);
                tabla->horizontalHeader()->setHighlightSections(false);
                tabla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                tabla->setWordWrap(false);
            }
            if (m_Orden == Orden::PorCabecera) {
                // Enabling sorting makes the view sort at once by the header's current indicator,
                // through the model's sort().
                arbol ? arbol->setSortingEnabled(p_booPermitirOrdenar) : tabla->setSortingEnabled(p_booPermitirOrdenar);
            } else {
                // The list sorts, never the header on its own.
                arbol ? arbol->setSortingEnabled(false) : tabla->setSortingEnabled(false);
                m_booOrdenado = p_booPermitirOrdenar;
            }
        }
        // Names are filled in only while empty, so values set by the owner before connecting win,
        // and connecting again to another view keeps the first ones.
        if (strFicheroConfiguracion.isEmpty())
            strFicheroConfiguracion =
                platform::joinPath(platform::mainFolder(), p_Control->objectName() + QStringLiteral(".INI"));
        if (strPrefijoSecciones.isEmpty()) {
            // The control must already sit in its window, since window() of a widget without a
            // parent is the widget itself. A window frmA with a control lvwB gives "frmA - lvwB -
            // ", and its second header is kept in the section "frmA - lvwB - Columna2".
            const QWidget* ventana = p_Control->window();
            strPrefijoSecciones = (ventana ? ventana->objectName() : QString()) + QStringLiteral(" - ") +
                                  p_Control->objectName() + QStringLiteral(" - ");
        }
    });
}

bool clsListView::booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                                    bool p_booVisible) {
    // The counter advances for hidden columns too, so keys number the records and not the headers:
    // visible, hidden, visible gives K_0, K_1 and K_2, while headers 1 and 2 carry K_0 and K_2.
    const QString clave = QStringLiteral("K_") + QString::number(m_lngContador++);
    const bool booCorrecto = platform::guardedRun(QStringLiteral("Agregar Columna"), [&] {
        if (!p_booVisible) return;
        lista();
        ModeloListView::Cabecera c;
        c.strKey = clave;
        c.strTitulo = p_strTitulo;
        m_Modelo->agregarCabecera(c);
        // The header has to exist before it is aligned or sized, as both calls check the position
        // against the model's columns.
        const int seccion = m_Modelo->columnCount() - 1;
        if (p_lngAlineacion != -1) AlineacionColumna(seccion + 1, seccion == 0 ? 0 : p_lngAlineacion);
        if (p_lngAncho != -1) AnchoColumna(seccion + 1, p_lngAncho);
    });
    // Runs even when the header is hidden or could not be added: row values are matched to records
    // by position, and a missing record would shift the values after it.
    m_colColumnas.add(EntradaColumna{p_strTitulo, p_booVisible, clave}, clave);
    return booCorrecto;
}

bool clsListView::booAgregarFila(const QStringList& p_colFila, const QString& p_strKey) {
    return booAgregarFilas({p_colFila}, p_strKey);
}

bool clsListView::booAgregarFila(const platform::Collection<QString>& p_colFila, const QString& p_strKey) {
    QStringList valores;
    valores.reserve(p_colFila.count());
    for (const auto& valor : p_colFila) valores << valor.value;
    return booAgregarFilas({valores}, p_strKey);
}

bool clsListView::booAgregarFilas(const QList<QStringList>& p_colFilas, const QString& p_strKey) {
    const bool conectada = m_Lista;
    // Whether each column record's value is shown.
    std::vector<bool> visibles;
    visibles.reserve(static_cast<std::size_t>(m_colColumnas.count()));
    for (const auto& columna : m_colColumnas) visibles.push_back(columna.value.booVisible);
    std::vector<ModeloListView::Fila> nuevas;
    nuevas.reserve(static_cast<std::size_t>(p_colFilas.size()));
    bool correcto = true;
    // With records visible, hidden, visible, the values A, B, C become the texts A, C. A fourth
    // value D has no record: the row is still stored as A, C, a box names value 4 and the result
    // is false.
    for (const QStringList& valores : p_colFilas) {
        QString fallo;
        QStringList textos;
        for (qsizetype i = 0; i < valores.size(); ++i) {
            const bool registrada = static_cast<std::size_t>(i) < visibles.size();
            if (registrada && !visibles[static_cast<std::size_t>(i)]) continue;
            if (!registrada) {
                fallo = QStringLiteral("El valor ") + QString::number(i + 1) +
                        QStringLiteral(" de la fila no tiene columna.");
                // A value without a column record is still the text of a row
                // that shows nothing else, as the list's own control took it.
                if (textos.isEmpty()) textos << valores[i];
                break;
            }
            textos << valores[i];
        }
        // Replaces a message about the columns, since without a control the row cannot be shown at
        // all; each row of the batch then gets its own box and none is stored.
        if (!conectada) fallo = QStringLiteral("Se requiere un objeto");
        if (!fallo.isEmpty()) {
            platform::showInformation(QStringLiteral("Agregar Fila"), fallo);
            correcto = false;
        }
        if (conectada && !textos.isEmpty()) nuevas.push_back({std::move(textos), p_strKey});
    }
    if (!nuevas.empty()) {
        m_Modelo->agregarFilas(std::move(nuevas));
        // One sort for the whole batch. It runs silently, so a failure in it leaves the rows added
        // and the result as it was.
        if (m_Orden == Orden::PorLaLista && m_booOrdenado) platform::guardedRunSilent([&] { Ordenar(); });
    }
    return correcto;
}

void clsListView::AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion) {
    platform::guardedRun(QStringLiteral("Alineacion Columna"), [&] {
        lista();
        if (p_lngColumna < 1 || p_lngColumna > m_Modelo->columnCount()) fueraDelIntervalo();
        ModeloListView::Cabecera& c = m_Modelo->cabecera(p_lngColumna - 1);
        c.alineacion = alineacionQt(p_lngAlineacion);
        m_Modelo->cambiarCabecera(p_lngColumna - 1);
    });
}

void clsListView::AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho) {
    platform::guardedRun(QStringLiteral("Ancho Columna"), [&] {
        lista();
        if (p_lngColumna < 1 || p_lngColumna > m_Modelo->columnCount()) fueraDelIntervalo();
        m_Modelo->cabecera(p_lngColumna - 1).lngAnchoTwips = p_lngAncho;
        if (QHeaderView* h = cabeceras())
            h->resizeSection(p_lngColumna - 1, ControlAdapter::pixelsFromTwips(p_lngAncho));
    });
}

// Turning sorting on sorts at once by the column and direction last recorded; turning it off
// leaves the rows and the title marks as they are.
void clsListView::booPermitirOrdenar(bool p_booValor) {
    platform::guardedRunSilent([&] {
        lista();
        m_booOrdenado = p_booValor;
        if (m_booOrdenado) Ordenar();
    });
}

void clsListView::ColumnClick(std::int32_t p_lngColumna) { OrdenarPorColumna(p_lngColumna, true); }

void clsListView::OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden) {
    platform::guardedRunSilent([&] {
        lista();
        // On a new list the sort column is 0 and ascending, so a first click on header 1 already
        // counts as a repeat and gives descending; a click on header 2 then changes the column and
        // stays descending.
        if (p_lngColumna == m_lngColumnaOrden + 1) {
            if (p_booInvertirOrden) m_booDescendente = !m_booDescendente;
        } else {
            m_lngColumnaOrden = p_lngColumna - 1;
        }
        // The column and direction above are kept even with sorting off, and
        // booPermitirOrdenar(true) sorts by them later.
        if (!m_booOrdenado) return;
        const QString marca = m_booDescendente ? QStringLiteral(" -") : QStringLiteral(" +");
        for (int c = 0; c < m_Modelo->columnCount(); ++c) {
            ModeloListView::Cabecera& cabecera = m_Modelo->cabecera(c);
            const EntradaColumna* registro = m_colColumnas.find(cabecera.strKey);
            if (!registro) continue;
            // Built from the record's title and not from the shown one, so marks do not pile up:
            // NIF becomes "NIF +", then "NIF -", and goes back to NIF when another column sorts.
            cabecera.strTitulo = registro->strTitulo + (c + 1 == p_lngColumna ? marca : QString());
            m_Modelo->cambiarCabecera(c);
        }
        Ordenar();
    });
}

// Does nothing while the list has no header at the sort column, as before the first column is
// registered.
void clsListView::Ordenar() {
    if (m_lngColumnaOrden >= 0 && m_lngColumnaOrden < m_Modelo->columnCount())
        m_Modelo->sort(m_lngColumnaOrden, m_booDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool clsListView::booElementosSeleccionados(QList<std::int32_t>& p_colElementos) {
    return platform::guardedRun(QStringLiteral("Elementos seleccionados"), [&] {
        if (!m_Lista || !m_Lista->selectionModel()) sinControl();
        std::vector<int> filas;
        // selectedRows gives no order to count on, hence the sort: model rows 4 and 1 are appended
        // as 2 and 5. The caller's list is not emptied first.
        for (const QModelIndex& i : m_Lista->selectionModel()->selectedRows()) filas.push_back(i.row());
        std::sort(filas.begin(), filas.end());
        for (int f : filas) p_colElementos.append(f + 1);
    });
}

bool clsListView::booElementosSeleccionados(platform::Collection<std::int32_t>& p_colElementos) {
    QList<std::int32_t> filas;
    // Gathered in a list first, so a failed reading leaves the caller's collection untouched.
    if (!booElementosSeleccionados(filas)) return false;
    for (std::int32_t f : filas) p_colElementos.add(f);
    return true;
}

std::int32_t clsListView::lngElementoSeleccionado() {
    return platform::guardedStepSilent(std::int32_t{0}, [&]() -> std::int32_t {
        const QItemSelectionModel* seleccion = lista().selectionModel();
        // Scans from the top, so with several rows selected the first in current order wins; a
        // failure gives 0, the same as no selection.
        for (int f = 0; seleccion && f < m_Modelo->rowCount(); ++f)
            if (seleccion->isRowSelected(f, QModelIndex())) return f + 1;
        return 0;
    });
}

void clsListView::SeleccionarTodos() {
    platform::guardedRun(QStringLiteral("Seleccionar Todos"), [&] { lista().selectAll(); });
}

void clsListView::SeleccionarFila(std::int32_t p_lngFila) {
    platform::guardedRunSilent([&] {
        if (!m_Lista || !m_Lista->selectionModel() || p_lngFila < 1 || p_lngFila > m_Modelo->rowCount()) return;
        const QModelIndex indice = m_Modelo->index(p_lngFila - 1, 0);
        // Rows widens the single index to the whole row, and Select without a clear keeps the rows
        // already selected.
        m_Lista->selectionModel()->select(indice, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_Lista->scrollTo(indice);
    });
}

void clsListView::Clear() {
    platform::guardedRunSilent([&] { m_Modelo->vaciar(); });
}

QString clsListView::strFichero(const QString& p_strFichero) const {
    // The argument wins over the member; with both empty, saving and loading do nothing.
    const QString fichero = p_strFichero.isEmpty() ? strFicheroConfiguracion : p_strFichero;
    return fichero.isEmpty() ? QString() : platform::resolvePath(fichero);
}

void clsListView::GuardarConfiguracion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        lista();
        const QString fichero = strFichero(p_strFichero);
        if (fichero.isEmpty()) return;
        const QString prefijo = strPrefijo();
        const int columnas = m_Modelo->columnCount();
        // Every key in one rewrite of the file: each rewrite is synced to
        // disk, and a list of many columns paid one sync a column.
        std::vector<platform::ProfileEntry> claves;
        claves.push_back(
            {prefijo + QStringLiteral("Configuracion"), QStringLiteral("Columnas"), QString::number(columnas)});
        for (int s = 0; s < columnas; ++s)
            claves.push_back({prefijo + QStringLiteral("Columna") + QString::number(s + 1), QStringLiteral("Ancho"),
                              QString::number(lngAnchoCabecera(s + 1))});
        platform::writeProfileStrings(fichero, claves);
    });
}

void clsListView::CargarConfiguracion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        lista();
        const QString fichero = strFichero(p_strFichero);
        const QFileInfo info(fichero);
        if (fichero.isEmpty() || !info.isFile() || info.size() <= 0) return;
        const QString prefijo = strPrefijo();
        // Works on the headers that exist now, so the columns must be registered first; widths are
        // matched to them by position.
        for (int s = 0; s < m_Modelo->columnCount(); ++s) {
            const QString texto =
                platform::readProfileString(fichero, prefijo + QStringLiteral("Columna") + QString::number(s + 1),
                                            QStringLiteral("Ancho"), QStringLiteral("0"), 256);
            // The lower limit of 1 drops the default "0" of a missing key, so that header keeps
            // its present width.
            const std::optional<std::int64_t> ancho =
                platform::toWholeNumber(platform::leadingNumber(texto), platform::Rounding::HalfToEven, 1, 0x7FFFFFFF);
            if (!ancho) continue;
            AnchoColumna(s + 1, static_cast<std::int32_t>(*ancho));
        }
    });
}

std::int32_t clsListView::lngFilas() const { return m_Modelo->rowCount(); }

QString clsListView::strTexto(std::int32_t p_lngFila, std::int32_t p_lngCabecera) const {
    return m_Modelo->texto(p_lngFila - 1, p_lngCabecera - 1);
}

QString clsListView::strKeyFila(std::int32_t p_lngFila) const { return m_Modelo->clave(p_lngFila - 1); }

QString clsListView::strClaveCabecera(std::int32_t p_lngCabecera) const {
    if (p_lngCabecera < 1 || p_lngCabecera > m_Modelo->columnCount()) return {};
    return m_Modelo->cabecera(p_lngCabecera - 1).strKey;
}

std::int32_t clsListView::lngAnchoCabecera(std::int32_t p_lngCabecera) const {
    if (p_lngCabecera < 1 || p_lngCabecera > m_Modelo->columnCount()) return 0;
    const ModeloListView::Cabecera& c = m_Modelo->cabecera(p_lngCabecera - 1);
    const QHeaderView* h = cabeceras();
    const int pixeles = h ? h->sectionSize(p_lngCabecera - 1) : 0;
    // A width given in twips reads back as given while the user has not
    // dragged it: pixels alone would turn 2000 into 1995.
    if (c.lngAnchoTwips > 0 && ControlAdapter::pixelsFromTwips(c.lngAnchoTwips) == pixeles) return c.lngAnchoTwips;
    return ControlAdapter::twipsFromPixels(pixeles);
}
