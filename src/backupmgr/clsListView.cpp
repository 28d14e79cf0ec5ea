/*
 * Drives a QTableWidget as a multi-column list: it adds columns and rows, sorts, reports the
 * selection and keeps column widths in an INI file. Conectar has to come first, because the other
 * operations work on the table it stores. Each column also has a record, hidden ones included, and
 * row values are matched to records by position while the table holds only the visible columns.
 * Callers count rows and columns from 1, and the code subtracts 1 for Qt. Failures are either
 * shown in a box or swallowed, depending on the guard around each operation.
 */
#include "backupmgr/clsListView.h"

#include "backupmgr/FalloCopia.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <optional>
#include <vector>

namespace backupmgr {
namespace {

using platform::ControlAdapter;

// The same role serves two kinds of item: on a header it holds the key of the column's record, on
// a cell of the first column the key of the row. The role after it holds the alignment code on
// headers.
constexpr int kClave = Qt::UserRole;

// Codes other than 1 and 2 mean left. That covers a header on which no code was stored, since its
// empty data reads as 0.
Qt::Alignment alineacionQt(std::int32_t p_lngAlineacion) {
    switch (p_lngAlineacion) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString texto(std::int64_t p_lngNumero) { return QString::number(p_lngNumero); }

}  // namespace

// Throws instead of returning null, so callers use the result unchecked. It has to be called under
// one of the guards, directly or, as in Ordenar, through the caller.
QTableWidget& clsListView::control() const {
    if (!m_Control)
        throw FalloCopia(QStringLiteral("Se requiere un objeto: la lista no está conectada a ningún control."));
    return *m_Control;
}

// Lets several lists share one INI file: with strNombre set to Socios, the first column's section
// is "Socios - Columna1"; without a name it is plain "Columna1".
QString clsListView::strPrefijo() const { return strNombre.isEmpty() ? QString() : strNombre + QStringLiteral(" - "); }

// The argument wins over the configured file. When both are empty the result is empty, and saving
// and loading then do nothing.
QString clsListView::strFichero(const QString& p_strFichero) const {
    const QString fichero = p_strFichero.isEmpty() ? strFicheroConfiguracion : p_strFichero;
    return fichero.isEmpty() ? QString() : platform::resolvePath(fichero);
}

// With p_booInicializar false the table keeps its look, and p_booPermitirOrdenar is ignored,
// leaving m_booOrdenado as it was. A null control is stored and then makes control() throw, so no
// default file name is set.
void clsListView::Conectar(QTableWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    platform::guardedRun(QStringLiteral("Conectar"), [&] {
        m_Control = p_Control;
        QTableWidget& lista = control();
        if (p_booInicializar) {
            lista.setShowGrid(true);
            lista.setSelectionMode(QAbstractItemView::ExtendedSelection);
            lista.setSelectionBehavior(QAbstractItemView::SelectRows);
            lista.verticalHeader()->hide();
            // Rows as close as a list's, not a spreadsheet's.
            lista.verticalHeader()->setDefaultSectionSize(lista.fontMetrics().height() + 6);
            lista.horizontalHeader()->setHighlightSections(false);
            lista.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            lista.setWordWrap(false);
            // With sorting enabled, Qt may move a row as soon as a cell is set, and the row
            // numbers booAgregarFilas is still filling would no longer be right.
            lista.setSortingEnabled(false);  // the wrapper sorts, never the header on its own
            m_booOrdenado = p_booPermitirOrdenar;
            lista.setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
        // Only a default: a file name set beforehand is kept. The name comes from the table's
        // objectName, so tables with the same one would share a file.
        if (strFicheroConfiguracion.isEmpty())
            strFicheroConfiguracion =
                platform::joinPath(platform::mainFolder(), lista.objectName() + QStringLiteral(".INI"));
    });
}

// A visible column gets a table column and a record, a hidden one only the record. Both carry the
// same generated key, through which OrdenarPorColumna finds the record from the header. The
// counter moves on even when a step fails, so a key is not handed out twice.
bool clsListView::booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                                    bool p_booVisible) {
    const QString titulo = QStringLiteral("Agregar Columna");
    const QString clave = QStringLiteral("K_") + texto(m_lngContador++);
    bool correcto = true;
    if (p_booVisible) {
        int columna = -1;
        correcto = platform::guardedRun(titulo, [&] {
            QTableWidget& lista = control();
            columna = lista.columnCount();
            lista.setColumnCount(columna + 1);
            auto* cabecera = new QTableWidgetItem(p_strTitulo);
            cabecera->setData(kClave, clave);
            cabecera->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            lista.setHorizontalHeaderItem(columna, cabecera);
        });
        if (correcto) {
            correcto = platform::guardedRun(titulo, [&] {
                // The value -1 leaves alignment or width alone. The first column is always given
                // code 0, left, whatever was asked for. The index is raised by 1 because both
                // methods count columns from 1.
                if (p_lngAlineacion != -1) AlineacionColumna(columna + 1, columna == 0 ? 0 : p_lngAlineacion);
                if (p_lngAncho != -1) AnchoColumna(columna + 1, p_lngAncho);
            });
        }
    }
    // The guarded call stands before the && so that the record is added even if the table part
    // failed. Skipping it would shift the later columns against the values of each row.
    correcto =
        platform::guardedRun(
            titulo,
            [&] {
                if (!m_colColumnas.add({p_strTitulo, p_booVisible, clave}, clave))
                    throw FalloCopia(QStringLiteral("Esta clave ya está asociada a un elemento de esta colección."));
            }) &&
        correcto;
    return correcto;
}

bool clsListView::booAgregarFila(const QStringList& p_colFila, const QString& p_strKey, std::int32_t p_lngIcono) {
    Q_UNUSED(p_lngIcono);
    return booAgregarFilas({p_colFila}, p_strKey);
}

// Every row added in one call gets the same key. A failure in one row is shown in a box and makes
// the result false, but the remaining rows are still added.
bool clsListView::booAgregarFilas(const QList<QStringList>& p_colFilas, const QString& p_strKey) {
    // The rows are made in one step and the values placed in them: a row
    // inserted at a time makes the view lay itself out again for each.
    QTableWidget* lista = m_Control;
    int inicio = 0;
    int libre = 0;
    std::vector<std::optional<Qt::Alignment>> alineaciones;
    if (lista) {
        // inicio is the first new row and libre the next one to fill. Adding 3 rows to 10 makes
        // the table 13 long; if one of them shows no value, libre ends at 12 and the table is cut
        // back to that.
        inicio = libre = lista->rowCount();
        lista->setRowCount(inicio + static_cast<int>(p_colFilas.size()));
        for (int c = 0; c < lista->columnCount(); ++c) {
            const QTableWidgetItem* cabecera = lista->horizontalHeaderItem(c);
            // The alignments are read once for all rows. A column without a header item gets no
            // value, and its cells keep the default alignment.
            alineaciones.push_back(cabecera ? std::optional(alineacionQt(cabecera->data(Qt::UserRole + 1).toInt()))
                                            : std::nullopt);
        }
    }
    // Each new cell belongs to the table once setItem has taken it. Callers must have checked that
    // lista is not null.
    const auto colocar = [&](int p_intFila, int p_intColumna, const QString& p_strValor, const QString* p_strKey) {
        auto* elemento = new QTableWidgetItem(p_strValor);
        if (p_strKey) elemento->setData(kClave, *p_strKey);
        const auto c = static_cast<std::size_t>(p_intColumna);
        if (c < alineaciones.size() && alineaciones[c]) elemento->setTextAlignment(*alineaciones[c]);
        lista->setItem(p_intFila, p_intColumna, elemento);
    };
    bool correcto = true;
    for (const QStringList& valores : p_colFilas) {
        // One box for the row's first failure; its other values are still
        // placed where they can be.
        QString fallo;
        // Counts the visible values so far, which gives the table column. With columns visible,
        // hidden, visible and the values A, B, C, A goes to table column 0, B is skipped and C
        // goes to column 1.
        int mostrados = 0;
        for (int i = 1; i <= valores.size(); ++i) {
            const Columna* registro = m_colColumnas.at(i);
            if (!registro && fallo.isEmpty())
                fallo = QStringLiteral("El valor ") + texto(i) + QStringLiteral(" de la fila no tiene columna.");
            // A value without a column record still becomes the text of a
            // new row, as the list's own control took it; it fills no
            // sub-item.
            if (registro && !registro->booVisible) continue;
            if (!lista) {
                if (fallo.isEmpty())
                    fallo = QStringLiteral("Se requiere un objeto: la lista no está conectada a ningún control.");
            } else if (mostrados == 0) {
                // The first visible value opens the row, even after a failure, and carries the key
                // that strKeyFila reads. libre has then moved on, so the later values go to libre
                // - 1.
                colocar(libre++, 0, valores[i - 1], &p_strKey);
            } else if (fallo.isEmpty()) {
                if (mostrados >= lista->columnCount())
                    fallo = QStringLiteral("Índice fuera del intervalo");
                else
                    colocar(libre - 1, mostrados, valores[i - 1], nullptr);
            }
            ++mostrados;
        }
        if (!fallo.isEmpty()) {
            platform::showInformation(QStringLiteral("Agregar Fila"), fallo);
            correcto = false;
        }
    }
    if (lista) {
        // Rows none of whose values is shown are not kept.
        lista->setRowCount(libre);
        // Sorting waits until all rows are filled, and is skipped when none was added. Afterwards
        // the new rows need not be at the end, so row numbers obtained before the call may no
        // longer fit.
        if (libre > inicio && m_booOrdenado) platform::guardedRunSilent([&] { Ordenar(); });
    }
    return correcto;
}

// The code is stored on the header as well as applied, because booAgregarFilas reads it there for
// later rows. Cells that already exist are realigned here.
void clsListView::AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion) {
    platform::guardedRun(QStringLiteral("Alineacion Columna"), [&] {
        QTableWidget& lista = control();
        QTableWidgetItem* cabecera = lista.horizontalHeaderItem(p_lngColumna - 1);
        if (!cabecera) throw FalloCopia(QStringLiteral("Índice fuera del intervalo"));
        cabecera->setData(Qt::UserRole + 1, p_lngAlineacion);
        cabecera->setTextAlignment(alineacionQt(p_lngAlineacion));
        for (int f = 0; f < lista.rowCount(); ++f)
            if (QTableWidgetItem* e = lista.item(f, p_lngColumna - 1))
                e->setTextAlignment(alineacionQt(p_lngAlineacion));
    });
}

// The width is given in twips and converted to pixels for Qt; columns outside 1 to columnCount()
// are reported as an error.
void clsListView::AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho) {
    platform::guardedRun(QStringLiteral("Ancho Columna"), [&] {
        QTableWidget& lista = control();
        if (p_lngColumna < 1 || p_lngColumna > lista.columnCount())
            throw FalloCopia(QStringLiteral("Índice fuera del intervalo"));
        lista.setColumnWidth(p_lngColumna - 1, ControlAdapter::pixelsFromTwips(p_lngAncho));
    });
}

void clsListView::booPermitirOrdenar(bool p_booValor) {
    platform::guardedRunSilent([&] {
        // Called only for its check: without a control it throws, and the flag below stays
        // unchanged.
        control();
        m_booOrdenado = p_booValor;
        // Switching sorting on sorts at once; switching it off leaves the rows in their present
        // order.
        if (m_booOrdenado) Ordenar();
    });
}

void clsListView::ColumnClick(std::int32_t p_lngColumna) { OrdenarPorColumna(p_lngColumna, true); }

// m_lngColumnaOrden counts from 0, the argument from 1. With 2 stored, a click on column 3 flips
// the direction; a click on column 1 stores 0 and keeps the direction, so a descending order stays
// descending.
void clsListView::OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden) {
    platform::guardedRunSilent([&] {
        QTableWidget& lista = control();
        if (p_lngColumna == m_lngColumnaOrden + 1) {
            if (p_booInvertirOrden) m_booDescendente = !m_booDescendente;
        } else {
            m_lngColumnaOrden = p_lngColumna - 1;
        }
        // Column and direction are remembered even while sorting is off, and take effect when
        // booPermitirOrdenar switches it on.
        if (!m_booOrdenado) return;
        const QString marca = m_booDescendente ? QStringLiteral(" -") : QStringLiteral(" +");
        for (int c = 0; c < lista.columnCount(); ++c) {
            QTableWidgetItem* cabecera = lista.horizontalHeaderItem(c);
            if (!cabecera) continue;
            const Columna* registro = m_colColumnas.find(cabecera->data(kClave).toString());
            if (!registro) continue;
            // The text is rebuilt from the recorded title each time; adding to the current header
            // text would pile up the marks. Columns other than the sorted one lose theirs.
            cabecera->setText(registro->strTitulo + (c + 1 == p_lngColumna ? marca : QString()));
        }
        Ordenar();
    });
}

// Does nothing while the sort column lies outside the table. Cells hold text and are compared as
// text, so "10" comes before "9" in ascending order. Whole rows move, and their keys with them.
void clsListView::Ordenar() {
    QTableWidget& lista = control();
    if (m_lngColumnaOrden >= 0 && m_lngColumnaOrden < lista.columnCount())
        lista.sortItems(m_lngColumnaOrden, m_booDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Adds the numbers of the selected rows, counted from 1 and in table order, to the caller's list
// without emptying it first.
bool clsListView::booElementosSeleccionados(QList<std::int32_t>& p_colElementos) {
    return platform::guardedRun(QStringLiteral("Elementos seleccionados"), [&] {
        QTableWidget& lista = control();
        const QItemSelectionModel* seleccion = lista.selectionModel();
        for (int f = 0; f < lista.rowCount(); ++f)
            if (seleccion && seleccion->isRowSelected(f, QModelIndex())) p_colElementos.append(f + 1);
    });
}

// Gives the topmost selected row; 0 means that none is selected or that no control is connected,
// and no box is shown.
std::int32_t clsListView::lngElementoSeleccionado() {
    return platform::guardedStepSilent(std::int32_t{0}, [&]() -> std::int32_t {
        QList<std::int32_t> filas;
        QTableWidget& lista = control();
        const QItemSelectionModel* seleccion = lista.selectionModel();
        for (int f = 0; f < lista.rowCount(); ++f)
            if (seleccion && seleccion->isRowSelected(f, QModelIndex())) return f + 1;
        return 0;
    });
}

void clsListView::SeleccionarTodos() {
    platform::guardedRun(QStringLiteral("Seleccionar Todos"), [&] { control().selectAll(); });
}

void clsListView::SeleccionarFila(std::int32_t p_lngFila) {
    platform::guardedRunSilent([&] {
        QTableWidget& lista = control();
        if (p_lngFila < 1 || p_lngFila > lista.rowCount()) return;
        const QModelIndex indice = lista.model()->index(p_lngFila - 1, 0);
        // Adds the row to the current selection and does not clear what was selected before.
        lista.selectionModel()->select(indice, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        lista.scrollTo(indice);
    });
}

void clsListView::Clear() {
    // Removes the rows only; the columns, their headers and their records stay for the next
    // filling.
    platform::guardedRunSilent([&] { control().setRowCount(0); });
}

// Needs no range check, since item() returns null for a row outside the table. A missing control,
// row or key gives an empty string.
QString clsListView::strKeyFila(std::int32_t p_lngFila) const {
    if (!m_Control) return QString();
    const QTableWidgetItem* e = m_Control->item(p_lngFila - 1, 0);
    return e ? e->data(kClave).toString() : QString();
}

// Writes the number of table columns and a width in twips for each. Sections are numbered by
// position in the table, so hidden columns have none and a different set of visible columns would
// read widths meant for others.
void clsListView::GuardarConfiguracion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        QTableWidget& lista = control();
        const QString fichero = strFichero(p_strFichero);
        if (fichero.isEmpty()) return;
        const QString prefijo = strPrefijo();
        platform::writeProfileString(fichero, prefijo + QStringLiteral("Configuracion"), QStringLiteral("Columnas"),
                                     texto(lista.columnCount()));
        for (int c = 0; c < lista.columnCount(); ++c)
            platform::writeProfileString(fichero, prefijo + QStringLiteral("Columna") + texto(c + 1),
                                         QStringLiteral("Ancho"),
                                         texto(ControlAdapter::twipsFromPixels(lista.columnWidth(c))));
    });
}

void clsListView::CargarConfiguracion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        QTableWidget& lista = control();
        const QString fichero = strFichero(p_strFichero);
        // A missing file has size 0 as well, so both cases leave the widths as they are.
        if (fichero.isEmpty() || QFileInfo(fichero).size() <= 0) return;
        const QString prefijo = strPrefijo();
        // Goes by the columns the table has now; the stored count is not consulted.
        for (int c = 0; c < lista.columnCount(); ++c) {
            const QString valor =
                platform::readProfileString(fichero, prefijo + QStringLiteral("Columna") + texto(c + 1),
                                            QStringLiteral("Ancho"), QStringLiteral("0"), 256);
            const auto ancho =
                platform::toWholeNumber(platform::leadingNumber(valor), platform::Rounding::HalfToEven, 0, 1'000'000);
            // A missing entry reads as "0", and zero or a value that gives no number leaves the
            // column at its present width. A column can therefore not be shrunk to nothing by the
            // file.
            if (ancho && *ancho > 0) lista.setColumnWidth(c, ControlAdapter::pixelsFromTwips(*ancho));
        }
    });
}

}  // namespace backupmgr
