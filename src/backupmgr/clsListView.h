#pragma once
// A report-style list over one table control of a window: columns and rows
// added from collections of texts, sorting by a column when the owner
// forwards a header click, the selected rows, and the column widths kept in
// an INI file from one run to the next (sections "<name> - Configuracion"
// and "<name> - Columna<i>", key "Ancho", in twips).
//
// The control is a QTableWidget set up as the original's list view in its
// report view: grid lines, whole rows selected, several at once, nothing
// edited in place, no row headers. Column records are kept for every column
// added, visible or not; only visible ones become control columns.

#include "common/platform/Collection.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

#include <QTableWidget>

namespace backupmgr {

class clsListView {
public:
    QString strNombre;                // prefix of the INI sections; empty: none
    QString strFicheroConfiguracion;  // the INI file of the widths

    // Holds the control; with p_booInicializar prepares it for a report
    // list (sorting on only with p_booPermitirOrdenar). An empty
    // strFicheroConfiguracion becomes the main folder, the control's name
    // and ".INI".
    void Conectar(QTableWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // A column record under the next key "K_<n>" and, when visible, a
    // control column with that title; -1 keeps the control's width or
    // alignment. The first control column always stays left-aligned.
    bool booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                           bool p_booVisible);
    // One row: the value at position i belongs to column record i; values of
    // invisible columns are skipped. An empty key adds the row without one;
    // the icon is not drawn (this list has none).
    bool booAgregarFila(const QStringList& p_colFila, const QString& p_strKey, std::int32_t p_lngIcono);
    // Many rows at once, each as booAgregarFila places it (one box for each
    // row that fails), all under the key p_strKey.
    bool booAgregarFilas(const QList<QStringList>& p_colFilas, const QString& p_strKey = QString());
    void AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion);
    void AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho);
    void booPermitirOrdenar(bool p_booValor);
    // The owner forwards a header click: the clicked column's position
    // from 1; a second click on the sort column inverts the order.
    void ColumnClick(std::int32_t p_lngColumna);
    void OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden);
    // Appends the position (from 1) of every selected row, in row order.
    bool booElementosSeleccionados(QList<std::int32_t>& p_colElementos);
    std::int32_t lngElementoSeleccionado();
    void SeleccionarTodos();
    void SeleccionarFila(std::int32_t p_lngFila);
    void Clear();
    void GuardarConfiguracion(const QString& p_strFichero);
    void CargarConfiguracion(const QString& p_strFichero);

    // What the control holds, for its owner.
    QTableWidget* Control() const { return m_Control; }
    // The key a row was added with; empty when none.
    QString strKeyFila(std::int32_t p_lngFila) const;
    bool booOrdenado() const { return m_booOrdenado; }
    bool booDescendente() const { return m_booDescendente; }
    std::int32_t lngColumnaOrden() const { return m_lngColumnaOrden; }

private:
    struct Columna {
        QString strTitulo;
        bool booVisible = false;
        QString strKey;
    };

    QTableWidget& control() const;
    QString strPrefijo() const;
    QString strFichero(const QString& p_strFichero) const;
    void Ordenar();

    QPointer<QTableWidget> m_Control;
    platform::Collection<Columna> m_colColumnas;
    std::int32_t m_lngContador = 0;
    // The control's own sorting: whether it is on, the sort column (from
    // 0) and the order.
    bool m_booOrdenado = false;
    std::int32_t m_lngColumnaOrden = 0;
    bool m_booDescendente = false;
};

}  // namespace backupmgr
