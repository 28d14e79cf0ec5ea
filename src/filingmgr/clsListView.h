#pragma once
// Drives one list view of a window in report form (one row per item, one
// header per column): registers its columns, visible or hidden; adds rows
// given as collections of texts in column order; reports and changes the
// selection; empties it; and keeps the width of every column in an INI
// file from one run to the next.
//
// The list shows its rows through a model of this class (a row is a list of
// texts, the item's text first and its sub-items after it), so that ten
// thousand rows cost no widget items. Positions are 1-based and name the
// rows in the order they were added: nothing sorts them unless Conectar
// allowed the list's own sorting by header.
//
// Column widths are in twips. They are kept in the sections
// strPrefijoSecciones + "Configuracion" (key "Columnas", the number of
// headers, written and never read) and strPrefijoSecciones + "Columna" +
// the header number (key "Ancho"). The prefix names the list, so that two
// lists that keep their widths in one file (the program's INI) never read
// each other's.

#include "common/platform/Collection.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QTreeView;

namespace filingmgr {

class ModeloListView;

class clsListView {
public:
    clsListView();
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    // The INI file of the widths; Conectar fills in
    // <main folder>/<control name>.INI when it is empty.
    QString strFicheroConfiguracion;
    // The prefix of the widths' sections; Conectar fills in
    // "<window name> - <control name> - " when it is empty.
    QString strPrefijoSecciones;

    void Conectar(QTreeView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // -1 for the width or the alignment (0 left, 1 right, 2 centre) keeps
    // the list's default; the first header is always left-aligned.
    bool booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                           bool p_booVisible);
    // One value per registered column, in registration order; values of
    // hidden columns are not shown. A row with more values than columns
    // shows the ones it can and answers false after the "Agregar Fila" box.
    bool booAgregarFila(const platform::Collection<QString>& p_colFila, const QString& p_strKey);
    // Appends the positions of the selected rows, ascending.
    bool booElementosSeleccionados(platform::Collection<std::int32_t>& p_colElementos);
    void SeleccionarTodos();
    // Adds the row to the selection and scrolls it into view; nothing for a
    // position outside the list.
    void SeleccionarFila(std::int32_t p_lngFila);
    void Clear();  // rows only; headers and registry stay
    void GuardarConfiguracion(const QString& p_strFichero);
    void CargarConfiguracion(const QString& p_strFichero);

    // What the list holds, for its window and tests.
    std::int32_t lngFilas() const;
    QString strTexto(std::int32_t p_lngFila, std::int32_t p_lngCabecera) const;  // both 1-based
    QString strClaveCabecera(std::int32_t p_lngCabecera) const;                  // "K_<n>"
    std::int32_t lngAnchoCabecera(std::int32_t p_lngCabecera) const;             // twips

private:
    struct EntradaColumna {
        QString strTitulo;
        bool booVisible = false;
        QString strKey;
    };

    QString strFichero(const QString& p_strFichero) const;

    QPointer<QTreeView> m_Lista;
    std::unique_ptr<ModeloListView> m_Modelo;
    platform::Collection<EntradaColumna> m_colColumnas;
    std::int32_t m_lngContador = 0;
};

}  // namespace filingmgr
