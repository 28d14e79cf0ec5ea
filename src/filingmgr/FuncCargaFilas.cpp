/*
 * Runs a SELECT and turns its records into rows keyed by trimmed, upper-case column name, building
 * one empty row from the field list and copying it for each record.
 */
#include "filingmgr/FuncCargaFilas.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace filingmgr {

bool booBAS_CargarColeccion(platform::Database& p_Dtb, FuncColecciones::ColeccionRegistros& p_Col,
                            const QString& p_strSQL, std::int32_t p_lngMaximo) {
    const QString titulo = QStringLiteral("booBAS_CargarColeccion");
    // Emptied before the query is opened, so a refused statement or a duplicate column name leaves
    // no rows from an earlier load.
    p_Col.clear();
    platform::Snapshot registros = p_Dtb.openSnapshot(p_strSQL);
    if (!registros.isOpen()) {
        platform::showInformation(titulo, registros.error().description());
        return false;
    }
    FuncColecciones::FilaRegistro molde;
    for (int i = 0; i < registros.fieldCount(); ++i) {
        if (!molde.add(QString(), platform::upperCase(platform::trimBlanks(registros.fieldName(i))))) {
            platform::showInformation(titulo, FuncColecciones::strTextoClaveDuplicada());
            return false;
        }
    }
    std::int32_t lngContador = 0;
    for (; !registros.eof(); registros.moveNext()) {
        ++lngContador;
        FuncColecciones::FilaRegistro fila = molde;
        // Snapshot fields count from 0 and row entries from 1, so field 0 fills entry 1.
        for (int i = 0; i < registros.fieldCount(); ++i) *fila.at(i + 1) = registros.value(i);
        p_Col.add(std::move(fila));
        // A maximum of 0 or less sets no limit.
        if (p_lngMaximo > 0 && lngContador == p_lngMaximo) break;
    }
    return true;
}

}  // namespace filingmgr
