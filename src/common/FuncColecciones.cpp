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

bool booMoldeFila(const QStringList& p_Claves, FilaRegistro& p_Molde, QString& p_strRepetida) {
    p_Molde.clear();
    p_Molde.reserve(static_cast<int>(p_Claves.size()));
    for (const QString& clave : p_Claves) {
        if (!p_Molde.add(QString(), clave)) {
            p_strRepetida = clave;
            return false;
        }
    }
    return true;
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
    FilaRegistro molde;
    QString repetida;
    if (!booMoldeFila(claves, molde, repetida)) {
        // Two fields of one name: no record can be keyed. A result without
        // records loads nothing, and so fails nothing.
        if (registros.eof()) return true;
        platform::showInformation(titulo, strTextoClaveDuplicada());
        return false;
    }
    const int campos = registros.fieldCount();
    p_Col.reserve(static_cast<int>(registros.recordCount()));
    for (; !registros.eof(); registros.moveNext()) {
        FilaRegistro fila = molde;
        for (int i = 0; i < campos; ++i) *fila.at(i + 1) = registros.value(i);
        p_Col.append(std::move(fila));
    }
    return true;
}

}  // namespace FuncColecciones
