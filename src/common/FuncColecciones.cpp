#include "common/FuncColecciones.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QStringList>

namespace FuncColecciones {

QString strTextoClaveDuplicada() {
    return QStringLiteral("Esta clave ya está asociada a un elemento de esta colección.");
}

bool booBAS_CargarColeccion(platform::Database& p_Dtb, ColeccionRegistros& p_Col, const QString& p_strSQL,
                            std::int32_t p_lngMaximo) {
    const QString titulo = QStringLiteral("booBAS_CargarColeccion");
    VaciarColeccion(p_Col);
    // With a maximum, the records after it are never read.
    platform::Snapshot registros = p_Dtb.openSnapshot(p_strSQL, {}, p_lngMaximo > 0 ? p_lngMaximo : 0);
    if (!registros.isOpen()) {
        platform::showInformation(titulo, registros.error().description());
        return false;
    }
    QStringList claves;
    for (const QString& nombre : registros.fieldNames()) claves << platform::upperCase(platform::trimBlanks(nombre));
    p_Col.reserve(static_cast<int>(registros.recordCount()));
    for (; !registros.eof(); registros.moveNext()) {
        FilaRegistro fila;
        fila.reserve(registros.fieldCount());
        for (int i = 0; i < registros.fieldCount(); ++i) {
            if (!fila.add(registros.value(i), claves[i])) {
                // A record that cannot be keyed stops the load: what was
                // loaded stays, and the caller learns it is incomplete.
                platform::showInformation(titulo, strTextoClaveDuplicada());
                return false;
            }
        }
        p_Col.add(std::move(fila));
    }
    return true;
}

}  // namespace FuncColecciones
