#pragma once
// One group of the error tree: a node with a key, an optional parent, the
// text shown for it, its error items and the keys of its child groups.
//
// An error item is three texts in this order: description, field, value
// (stored trimmed). Items are shown and printed as "field: description
// 'value'".

#include "common/platform/Collection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace filingmgr {

// Description, field and value, in that order.
using ElementoError = QStringList;
using ColeccionElementosError = QList<ElementoError>;

class clsGrupoErrores;
using ColeccionGrupos = platform::Collection<std::shared_ptr<clsGrupoErrores>>;

class clsGrupoErrores {
public:
    QString strClave;       // trimmed, upper-case; unique in the tree
    QString strClavePadre;  // trimmed, upper-case; "" for a top-level group
    QString strDescripcion;
    bool booDesplegado = false;
    QString strTipoGrupo;  // "ERROR", "GRUPO", "INFORMATIVO" or any text
    // The children's keys, each under itself, in the order they were added.
    platform::Collection<QString> colHijos;
    ColeccionElementosError colErrores;

    // The picture of the group's node: 3 "INFORMATIVO", 2 "GRUPO", 1
    // "ERROR", 0 (none) for any other type.
    std::int16_t intImagen() const;
    // Appends an item of the three texts, each trimmed.
    void AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor);
    // This group's errors and those of every group below it, found by key
    // in p_colErrores; 0 after a failure (its box shown).
    std::int32_t lngNumeroErrores(const ColeccionGrupos& p_colErrores) const;
    // Takes the key (trimmed, upper-cased) out of colHijos; a key that is
    // not there shows the "Eliminar Hijo" box.
    void EliminarHijo(const QString& p_strClave);

private:
    std::int32_t lngContar(const ColeccionGrupos& p_colErrores, int p_intProfundidad) const;
};

}  // namespace filingmgr
