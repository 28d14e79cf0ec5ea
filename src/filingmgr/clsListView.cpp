/*
 * Drives a QTreeView as a flat report list: a table model holds the visible headers and the rows,
 * and the wrapper puts columns, rows, selection and stored widths on top of it. Columns must be
 * declared before rows, because each value of a row is matched by position with a declared column,
 * hidden ones included. Conectar should come before the columns, since widths are only applied to
 * a list already connected. Callers count rows and headers from 1, the model from 0. Widths are
 * kept in twips and turned into pixels for the header.
 */
#include "filingmgr/clsListView.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "filingmgr/FalloPresentacion.h"

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace filingmgr {

using platform::ControlAdapter;

// The rows of the list: one list of texts a row, one entry a header.
class ModeloListView : public QAbstractTableModel {
public:
    struct Cabecera {
        QString strKey;
        QString strTitulo;
        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
        std::int32_t lngAnchoTwips = -1;  // the width last given in twips
    };

    // A tree view also asks for the children of each row; answering 0 for a valid parent keeps the
    // list flat.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(filas_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(cabeceras_.size());
    }
    // A row may hold fewer texts than there are headers, after a failed or short booAgregarFila;
    // its missing cells show as empty. The tooltip repeats the text, so a cell cut off by a narrow
    // column can still be read.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            const QStringList& fila = filas_[static_cast<std::size_t>(index.row())].textos;
            return index.column() < fila.size() ? fila.at(index.column()) : QString();
        }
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
    void sort(int column, Qt::SortOrder order) override {
        if (column < 0 || column >= columnCount()) return;
        emit layoutAboutToBeChanged();
        // Rows with equal texts keep their present order, so sorting by one column and then by
        // another leaves the first order inside each group. Both comparisons must stay strict:
        // with "<=" equal rows would each come before the other, which the algorithm does not
        // allow.
        std::stable_sort(filas_.begin(), filas_.end(), [&](const Fila& a, const Fila& b) {
            const QString x = column < a.textos.size() ? a.textos.at(column) : QString();
            const QString y = column < b.textos.size() ? b.textos.at(column) : QString();
            const int c = platform::compareSpanish(x, y);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
        emit layoutChanged();
    }

    // Qt needs the begin call before the vector changes and the end call after it, or the attached
    // view loses track of its sections. The same holds for agregarFila and vaciar.
    void agregarCabecera(Cabecera c) {
        const int n = columnCount();
        beginInsertColumns(QModelIndex(), n, n);
        cabeceras_.push_back(std::move(c));
        endInsertColumns();
    }
    // Gives direct access to the stored header, with an exception for a section out of range. The
    // view does not notice a change made through it until cambiarCabecera is called.
    Cabecera& cabecera(int section) { return cabeceras_.at(static_cast<std::size_t>(section)); }
    const Cabecera& cabecera(int section) const { return cabeceras_.at(static_cast<std::size_t>(section)); }
    void cambiarCabecera(int section) { emit headerDataChanged(Qt::Horizontal, section, section); }

    void agregarFila(QStringList textos, const QString& clave) {
        const int n = rowCount();
        beginInsertRows(QModelIndex(), n, n);
        filas_.push_back(Fila{std::move(textos), clave});
        endInsertRows();
    }
    void vaciar() {
        beginResetModel();
        filas_.clear();
        endResetModel();
    }
    QString texto(int fila, int columna) const {
        if (fila < 0 || fila >= rowCount()) return {};
        const QStringList& t = filas_[static_cast<std::size_t>(fila)].textos;
        return columna >= 0 && columna < t.size() ? t.at(columna) : QString();
    }

private:
    struct Fila {
        QStringList textos;
        QString clave;
    };
    std::vector<Cabecera> cabeceras_;
    std::vector<Fila> filas_;
};

namespace {

// -1 never gets here; any number other than 1 and 2 means left.
Qt::Alignment alineacionQt(std::int32_t p_lngAlineacion) {
    switch (p_lngAlineacion) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

clsListView::clsListView() : m_Modelo(std::make_unique<ModeloListView>()) {}

clsListView::~clsListView() {
    // The model dies with this object, so it is taken off the list first. A list that has been
    // given another model since then is left alone.
    if (m_Lista && m_Lista->model() == m_Modelo.get()) m_Lista->setModel(nullptr);
}

void clsListView::Conectar(QTreeView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    platform::guardedRun(QStringLiteral("Conectar"), [&] {
        // Moving to another list frees the old one from this model. A null control does so too and
        // is stored before the failure is raised, so afterwards the object has no list.
        if (m_Lista && m_Lista != p_Control && m_Lista->model() == m_Modelo.get()) m_Lista->setModel(nullptr);
        m_Lista = p_Control;
        if (!p_Control) throw FalloPresentacion(QStringLiteral("Se requiere un objeto"));
        // Comes first because the list gets its selection model here, and
        // booElementosSeleccionados and SeleccionarFila need it.
        p_Control->setModel(m_Modelo.get());
        if (p_booInicializar) {
            // The selection keeps its colour when the list loses the focus.
            QPalette paleta = p_Control->palette();
            paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                            paleta.color(QPalette::Active, QPalette::Highlight));
            paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                            paleta.color(QPalette::Active, QPalette::HighlightedText));
            p_Control->setPalette(paleta);
            // The two further display options: the whole row is selected and
            // shown as one, and rows alternate their background.
            p_Control->setSelectionBehavior(QAbstractItemView::SelectRows);
            p_Control->setAllColumnsShowFocus(true);
            p_Control->setAlternatingRowColors(true);
            p_Control->setSelectionMode(QAbstractItemView::ExtendedSelection);
            // Report form: no tree, one header per column.
            p_Control->setRootIsDecorated(false);
            p_Control->setItemsExpandable(false);
            p_Control->setUniformRowHeights(true);
            p_Control->setHeaderHidden(false);
            p_Control->header()->setStretchLastSection(false);
            p_Control->header()->setSectionsMovable(false);
            // Turning sorting on makes the view sort at once through the model's sort(), and again
            // on each click on a header.
            p_Control->setSortingEnabled(p_booPermitirOrdenar);
            p_Control->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
        // Names set by the caller beforehand are kept, and so are those of an earlier Conectar.
        // Otherwise a list "lstA" in a window "F_B" uses "lstA.INI" in the main folder and
        // sections that begin with "F_B - lstA - ".
        if (strFicheroConfiguracion.isEmpty())
            strFicheroConfiguracion =
                platform::joinPath(platform::mainFolder(), p_Control->objectName() + QStringLiteral(".INI"));
        if (strPrefijoSecciones.isEmpty()) {
            const QWidget* ventana = p_Control->window();
            strPrefijoSecciones = (ventana ? ventana->objectName() : QString()) + QStringLiteral(" - ") +
                                  p_Control->objectName() + QStringLiteral(" - ");
        }
    });
}

bool clsListView::booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                                    bool p_booVisible) {
    // Hidden columns use up a number as well, so a key tells the order of declaration, not the
    // position on screen.
    const QString clave = QStringLiteral("K_") + QString::number(m_lngContador++);
    const bool booCorrecto = platform::guardedRun(QStringLiteral("Agregar Columna"), [&] {
        // A hidden column gets no header, but it is still recorded below so that its values can be
        // recognised and left out.
        if (!p_booVisible) return;
        ModeloListView::Cabecera c;
        c.strKey = clave;
        c.strTitulo = p_strTitulo;
        m_Modelo->agregarCabecera(c);
        const int seccion = m_Modelo->columnCount() - 1;
        if (p_lngAlineacion != -1) {
            // The first visible column stays left-aligned whatever is asked for: 1 gives right in
            // the second column and left in the first.
            m_Modelo->cabecera(seccion).alineacion = alineacionQt(seccion == 0 ? 0 : p_lngAlineacion);
            m_Modelo->cambiarCabecera(seccion);
        }
        // The width is remembered even without a list, but only a connected one is resized.
        if (p_lngAncho != -1) {
            m_Modelo->cabecera(seccion).lngAnchoTwips = p_lngAncho;
            if (m_Lista) m_Lista->header()->resizeSection(seccion, ControlAdapter::pixelsFromTwips(p_lngAncho));
        }
    });
    // Stands outside the guard on purpose of position: even after a failure the column takes its
    // place, so the values of later rows still meet the right columns.
    m_colColumnas.add(EntradaColumna{p_strTitulo, p_booVisible, clave}, clave);
    return booCorrecto;
}

bool clsListView::booAgregarFila(const platform::Collection<QString>& p_colFila, const QString& p_strKey) {
    QStringList textos;
    bool booAlgunoVisible = false;
    const bool booCorrecto = platform::guardedRun(QStringLiteral("Agregar Fila"), [&] {
        // One value is expected for each declared column, hidden ones too. With A visible, B
        // hidden and C visible, the values "1", "2", "3" leave "1" and "3" in the row. at() counts
        // from 1, and a value beyond the last column raises the failure.
        int i = 0;
        for (const auto& valor : p_colFila) {
            const EntradaColumna* columna = m_colColumnas.at(++i);
            if (!columna) throw FalloPresentacion(QStringLiteral("Subíndice fuera del intervalo"));
            if (!columna->booVisible) continue;
            booAlgunoVisible = true;
            textos << valor.value;
        }
    });
    // The cells before a failure are shown; a row of hidden values only adds
    // nothing.
    if (booAlgunoVisible) m_Modelo->agregarFila(std::move(textos), p_strKey);
    return booCorrecto;
}

bool clsListView::booElementosSeleccionados(platform::Collection<std::int32_t>& p_colElementos) {
    return platform::guardedRun(QStringLiteral("Elementos seleccionados"), [&] {
        if (!m_Lista || !m_Lista->selectionModel()) throw FalloPresentacion(QStringLiteral("Se requiere un objeto"));
        // The selection comes in no fixed order, so it is sorted before it is handed over: model
        // rows 4 and 0 give 1 and 5. The numbers are added to what the collection already holds.
        std::vector<int> filas;
        for (const QModelIndex& i : m_Lista->selectionModel()->selectedRows()) filas.push_back(i.row());
        std::sort(filas.begin(), filas.end());
        for (int f : filas) p_colElementos.add(f + 1);
    });
}

void clsListView::SeleccionarTodos() {
    platform::guardedRun(QStringLiteral("Seleccionar Todos"), [&] {
        if (!m_Lista) throw FalloPresentacion(QStringLiteral("Se requiere un objeto"));
        m_Lista->selectAll();
    });
}

void clsListView::SeleccionarFila(std::int32_t p_lngFila) {
    platform::guardedRunSilent([&] {
        // The row counts from 1; one outside the list is ignored without a box.
        if (!m_Lista || !m_Lista->selectionModel() || p_lngFila < 1 || p_lngFila > m_Modelo->rowCount()) return;
        const QModelIndex indice = m_Modelo->index(p_lngFila - 1, 0);
        // Select without Clear adds the row to the current selection, so several calls build up a
        // multiple one.
        m_Lista->selectionModel()->select(indice, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_Lista->scrollTo(indice);
    });
}

// Only the rows go; headers and declared columns stay, so new rows can be added straight away.
void clsListView::Clear() {
    platform::guardedRunSilent([&] { m_Modelo->vaciar(); });
}

QString clsListView::strFichero(const QString& p_strFichero) const {
    return platform::resolvePath(p_strFichero.isEmpty() ? strFicheroConfiguracion : p_strFichero);
}

void clsListView::GuardarConfiguracion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        const QString fichero = strFichero(p_strFichero);
        if (fichero.isEmpty()) return;
        // Only visible columns have a header, so "Columna2" is the second one on screen even if a
        // hidden one was declared between them.
        const int cabeceras = m_Modelo->columnCount();
        platform::writeProfileString(fichero, strPrefijoSecciones + QStringLiteral("Configuracion"),
                                     QStringLiteral("Columnas"), QString::number(cabeceras));
        for (int s = 0; s < cabeceras; ++s)
            platform::writeProfileString(fichero,
                                         strPrefijoSecciones + QStringLiteral("Columna") + QString::number(s + 1),
                                         QStringLiteral("Ancho"), QString::number(lngAnchoCabecera(s + 1)));
    });
}

void clsListView::CargarConfiguracion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        const QString fichero = strFichero(p_strFichero);
        const QFileInfo info(fichero);
        if (fichero.isEmpty() || !info.isFile() || info.size() <= 0) return;
        // Runs over the headers present now, so the columns must be added before loading; the
        // stored "Columnas" count is not used.
        for (int s = 0; s < m_Modelo->columnCount(); ++s) {
            const QString texto = platform::readProfileString(
                fichero, strPrefijoSecciones + QStringLiteral("Columna") + QString::number(s + 1),
                QStringLiteral("Ancho"), QStringLiteral("0"), 256);
            // A missing entry reads as "0", which is below the minimum of 1 and gives no value:
            // the column then keeps its width. The upper limit is the largest 32-bit value, so the
            // cast below cannot overflow.
            const std::optional<std::int64_t> ancho =
                platform::toWholeNumber(platform::leadingNumber(texto), platform::Rounding::HalfToEven, 1, 0x7FFFFFFF);
            if (!ancho) continue;
            // Stored along with the resize so that lngAnchoCabecera can return the exact twips and
            // the next save writes the same number.
            m_Modelo->cabecera(s).lngAnchoTwips = static_cast<std::int32_t>(*ancho);
            if (m_Lista) m_Lista->header()->resizeSection(s, ControlAdapter::pixelsFromTwips(*ancho));
        }
    });
}

std::int32_t clsListView::lngFilas() const { return m_Modelo->rowCount(); }

// Row or header 0 becomes -1 here, which the model answers with an empty text, as it does for
// numbers past the end.
QString clsListView::strTexto(std::int32_t p_lngFila, std::int32_t p_lngCabecera) const {
    return m_Modelo->texto(p_lngFila - 1, p_lngCabecera - 1);
}

// With the second of three columns hidden, header 2 returns the key of the third.
QString clsListView::strClaveCabecera(std::int32_t p_lngCabecera) const {
    if (p_lngCabecera < 1 || p_lngCabecera > m_Modelo->columnCount()) return {};
    return m_Modelo->cabecera(p_lngCabecera - 1).strKey;
}

std::int32_t clsListView::lngAnchoCabecera(std::int32_t p_lngCabecera) const {
    if (p_lngCabecera < 1 || p_lngCabecera > m_Modelo->columnCount()) return 0;
    const ModeloListView::Cabecera& c = m_Modelo->cabecera(p_lngCabecera - 1);
    // Without a list there is no section to measure and the size counts as 0.
    const int pixeles = m_Lista ? m_Lista->header()->sectionSize(p_lngCabecera - 1) : 0;
    // A width given in twips reads back as given while the user has not
    // dragged it: pixels alone would turn 2000 into 1995.
    if (c.lngAnchoTwips > 0 && ControlAdapter::pixelsFromTwips(c.lngAnchoTwips) == pixeles) return c.lngAnchoTwips;
    return ControlAdapter::twipsFromPixels(pixeles);
}

}  // namespace filingmgr
