#include "common/FuncColecciones.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace FuncColecciones {

QString strTextoClaveDuplicada() {
    return QStringLiteral("Esta clave ya está asociada a un elemento de esta colección.");
}

bool booBAS_CargarColeccion(platform::Database& p_Dtb, ColeccionRegistros& p_Col, const QString& p_strSQL,
                            std::int32_t p_lngMaximo) {
    const QString titulo = QStringLiteral("booBAS_CargarColeccion");
    VaciarColeccion(p_Col);
    platform::Snapshot registros = p_Dtb.openSnapshot(p_strSQL);
    if (!registros.isOpen()) {
        platform::showInformation(titulo, registros.error().description());
        return false;
    }
    std::int32_t lngContador = 0;
    for (; !registros.eof(); registros.moveNext()) {
        ++lngContador;
        FilaRegistro fila;
        for (int i = 0; i < registros.fieldCount(); ++i) {
            if (!fila.add(registros.value(i), platform::upperCase(platform::trimBlanks(registros.fieldName(i))))) {
                // A record that cannot be keyed stops the load: what was
                // loaded stays, and the caller learns it is incomplete.
                platform::showInformation(titulo, strTextoClaveDuplicada());
                return false;
            }
        }
        p_Col.add(std::move(fila));
        if (p_lngMaximo > 0 && lngContador == p_lngMaximo) break;
    }
    return true;
}

}  // namespace FuncColecciones
