#pragma once
// The restore preview's list: common's list view under this library's
// name, sorted by the list itself (the owner forwards header clicks, the
// sort column's title is marked " +" or " -"), its widths under the
// sections "<strNombre> - " ("Configuracion", "Columna<i>"), or under no
// prefix at all when strNombre is empty.

#include "common/clsListView.h"

namespace backupmgr {

class clsListView : public ::clsListView {
public:
    clsListView() : ::clsListView(Orden::PorLaLista) {}

    QString strNombre;  // prefix of the INI sections; empty: none

    using ::clsListView::booAgregarFila;
    // The icon is not drawn (this list has none).
    bool booAgregarFila(const QStringList& p_colFila, const QString& p_strKey, std::int32_t p_lngIcono) {
        Q_UNUSED(p_lngIcono);
        return booAgregarFila(p_colFila, p_strKey);
    }

protected:
    QString strPrefijo() const override { return strNombre.isEmpty() ? QString() : strNombre + QStringLiteral(" - "); }
};

}  // namespace backupmgr
