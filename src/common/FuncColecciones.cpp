#include "common/FuncColecciones.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QStringList>

#include <optional>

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

namespace {

const QString kTituloCarga = QStringLiteral("booBAS_CargarColeccion");

// The statement's records, opened; its field names as the records' keys.
// A statement the database refuses shows the box and gives nullopt.
std::optional<platform::Snapshot> abrirRegistros(platform::Database& p_Dtb, const QString& p_strSQL,
                                                 const platform::SqlParameters& p_Parametros, std::int32_t p_lngMaximo,
                                                 QStringList& p_colClaves) {
    // With a maximum, the records after it are never read.
    platform::Snapshot registros = p_Dtb.openSnapshot(p_strSQL, p_Parametros, p_lngMaximo > 0 ? p_lngMaximo : 0);
    if (!registros.isOpen()) {
        platform::showInformation(kTituloCarga, registros.error().description());
        return std::nullopt;
    }
    for (const QString& nombre : registros.fieldNames())
        p_colClaves << platform::upperCase(platform::trimBlanks(nombre));
    return registros;
}

}  // namespace

bool booBAS_CargarColeccion(platform::Database& p_Dtb, ColeccionRegistros& p_Col, const QString& p_strSQL,
                            std::int32_t p_lngMaximo, const platform::SqlParameters& p_Parametros) {
    VaciarColeccion(p_Col);
    QStringList claves;
    std::optional<platform::Snapshot> registros = abrirRegistros(p_Dtb, p_strSQL, p_Parametros, p_lngMaximo, claves);
    if (!registros) return false;
    FilaRegistro molde;
    QString repetida;
    if (!booMoldeFila(claves, molde, repetida)) {
        // Two fields of one name: no record can be keyed. A result without
        // records loads nothing, and so fails nothing.
        if (registros->eof()) return true;
        platform::showInformation(kTituloCarga, strTextoClaveDuplicada());
        return false;
    }
    const int campos = registros->fieldCount();
    p_Col.reserve(static_cast<int>(registros->recordCount()));
    for (; !registros->eof(); registros->moveNext()) {
        FilaRegistro fila = molde;
        for (int i = 0; i < campos; ++i) *fila.at(i + 1) = registros->value(i);
        p_Col.append(std::move(fila));
    }
    return true;
}

bool booBAS_CargarFilas(platform::Database& p_Dtb, QList<QStringList>& p_colFilas, const QString& p_strSQL,
                        std::int32_t p_lngMaximo, const platform::SqlParameters& p_Parametros) {
    p_colFilas.clear();
    QStringList claves;
    std::optional<platform::Snapshot> registros = abrirRegistros(p_Dtb, p_strSQL, p_Parametros, p_lngMaximo, claves);
    if (!registros) return false;
    // The records the keyed load refuses, this one refuses too: every one,
    // when two fields have one name. The names are checked once, not the
    // keys of every record.
    if (!registros->eof()) {
        platform::Collection<int> nombres;
        for (const QString& clave : claves)
            if (!nombres.add(0, clave)) {
                platform::showInformation(kTituloCarga, strTextoClaveDuplicada());
                return false;
            }
    }
    p_colFilas.reserve(registros->recordCount());
    for (; !registros->eof(); registros->moveNext()) {
        QStringList fila;
        fila.reserve(registros->fieldCount());
        for (int i = 0; i < registros->fieldCount(); ++i) fila << registros->value(i);
        p_colFilas << std::move(fila);
    }
    return true;
}

}  // namespace FuncColecciones
