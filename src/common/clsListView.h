#pragma once
// Drives one list view of a window in report form (one row per item, one
// header per column): registers its columns, visible or hidden; adds rows
// given as lists of texts in column order; sorts them; reports and changes
// the selection; empties it; and keeps the width of every column in an INI
// file from one run to the next. The filing selection and the restore
// preview both list their rows this way (each under its own name).
//
// The list shows its rows through a model of this class (a row is a list of
// texts, the item's text first and its sub-items after it), so that ten
// thousand rows cost no widget items. The control is a QTreeView (a report
// list: whole rows, alternating backgrounds, the selection's colour kept
// when the list loses the focus) or a QTableView (a grid: lines between the
// cells, rows as close as a list's). Positions are 1-based and name the
// rows in their current order.
//
// Columns are kept for every column registered ("K_<n>", visible or not);
// only visible ones become headers. Widths are in twips, kept in the
// sections strPrefijo() + "Configuracion" (key "Columnas", the number of
// headers, written and never read) and strPrefijo() + "Columna" + the
// header number (key "Ancho"). The prefix names the list, so that two lists
// that keep their widths in one file (the program's INI) never read each
// other's.
//
// How a list sorts is the one thing its two users ask differently, and the
// constructor's Orden names it:
// - PorCabecera: the control's own header sorts on a click (with its
//   indicator) when Conectar allows it; rows added later stay where added.
// - PorLaLista: the owner forwards header clicks (ColumnClick); the list
//   marks the sort column's title " +" or " -" and sorts again after every
//   addition while sorting is on.
// Either way texts compare with the Spanish collation.
//
//     clsListView lista;
//     lista.Conectar(vista, true, false);
//     lista.booAgregarColumna("NIF", 1500, 0, true);
//     lista.booAgregarFila(QStringList{"11111111H"}, QString());

#include "common/platform/Collection.h"

#include <QAbstractItemView>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QHeaderView;

class ModeloListView;

class clsListView {
public:
    enum class Orden { PorCabecera, PorLaLista };

    explicit clsListView(Orden p_Orden = Orden::PorCabecera);
    virtual ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    // The INI file of the widths; Conectar fills in
    // <main folder>/<control name>.INI when it is empty.
    QString strFicheroConfiguracion;
    // The prefix of the widths' sections; Conectar fills in
    // "<window name> - <control name> - " when it is empty.
    QString strPrefijoSecciones;

    // Shows the rows in p_Control (a QTreeView or a QTableView; a
    // QTableWidget keeps a model of its own and is refused); with
    // p_booInicializar prepares it as a report list, sorting on only with
    // p_booPermitirOrdenar.
    void Conectar(QAbstractItemView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // A column record under the next key "K_<n>" and, when visible, a header
    // with that title; -1 for the width or the alignment (0 left, 1 right, 2
    // centre) keeps the list's default; the first header is always
    // left-aligned. Not connected: the "Agregar Columna" box, and only the
    // record.
    bool booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                           bool p_booVisible);
    // One row: the value at position i belongs to column record i; values of
    // hidden columns are not shown, and a row none of whose values is shown
    // is not kept. A value without a column record fails the row (the
    // "Agregar Fila" box, false): the values before it are shown, and when
    // none is, it is still the row's text, as the list's own control took
    // it. An empty key adds the row without one.
    bool booAgregarFila(const QStringList& p_colFila, const QString& p_strKey);
    bool booAgregarFila(const platform::Collection<QString>& p_colFila, const QString& p_strKey);
    // Many rows at once, each as booAgregarFila places it (one box for each
    // row that fails), all under the key p_strKey; the control lays itself
    // out once.
    bool booAgregarFilas(const QList<QStringList>& p_colFilas, const QString& p_strKey = QString());
    void AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion);
    void AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho);
    void booPermitirOrdenar(bool p_booValor);
    // A header click the owner forwards (PorLaLista): the clicked column's
    // position from 1; a second click on the sort column inverts the order.
    void ColumnClick(std::int32_t p_lngColumna);
    void OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden);
    // Appends the positions (from 1) of the selected rows, ascending.
    bool booElementosSeleccionados(QList<std::int32_t>& p_colElementos);
    bool booElementosSeleccionados(platform::Collection<std::int32_t>& p_colElementos);
    // The first selected row's position; 0 for none.
    std::int32_t lngElementoSeleccionado();
    void SeleccionarTodos();
    // Adds the row to the selection and scrolls it into view; nothing for a
    // position outside the list.
    void SeleccionarFila(std::int32_t p_lngFila);
    void Clear();  // rows only; headers and records stay
    void GuardarConfiguracion(const QString& p_strFichero);
    void CargarConfiguracion(const QString& p_strFichero);

    // What the list holds, for its window and tests.
    QAbstractItemView* Control() const { return m_Lista; }
    std::int32_t lngFilas() const;
    QString strTexto(std::int32_t p_lngFila, std::int32_t p_lngCabecera) const;  // both 1-based
    QString strKeyFila(std::int32_t p_lngFila) const;                            // empty when none
    QString strClaveCabecera(std::int32_t p_lngCabecera) const;                  // "K_<n>"
    std::int32_t lngAnchoCabecera(std::int32_t p_lngCabecera) const;             // twips
    bool booOrdenado() const { return m_booOrdenado; }
    bool booDescendente() const { return m_booDescendente; }
    std::int32_t lngColumnaOrden() const { return m_lngColumnaOrden; }

protected:
    // The prefix of the widths' sections; strPrefijoSecciones unless the
    // owner names its sections otherwise.
    virtual QString strPrefijo() const { return strPrefijoSecciones; }

private:
    struct EntradaColumna {
        QString strTitulo;
        bool booVisible = false;
        QString strKey;
    };

    QAbstractItemView& lista() const;
    QHeaderView* cabeceras() const;
    QString strFichero(const QString& p_strFichero) const;
    void Ordenar();

    Orden m_Orden;
    QPointer<QAbstractItemView> m_Lista;
    std::unique_ptr<ModeloListView> m_Modelo;
    platform::Collection<EntradaColumna> m_colColumnas;
    std::int32_t m_lngContador = 0;
    // PorLaLista: whether sorting is on, the sort column (from 0) and the
    // order.
    bool m_booOrdenado = false;
    std::int32_t m_lngColumnaOrden = 0;
    bool m_booDescendente = false;
};
