#pragma once
// Typed, forgiving reading of a keyed collection of property values that
// the caller owns (shared: the reader keeps it alive while it reads and
// never fills, copies or empties it). A key is a text, a position a number.
//
// booExiste and booTieneValor never fail. Propiedad and the typed readers
// report a failure to the caller as nullopt: Propiedad for a key that
// matches nothing or no collection, the typed readers for a value that does
// not convert (a text that is no number, a number out of the type's range).
// The typed readers give "" or 0 for an entry without a value (missing,
// empty or null).

#include "common/platform/Collection.h"
#include "common/platform/Currency.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace genval {

class clsColPropiedades {
public:
    void colPropiedades(std::shared_ptr<platform::Collection<QVariant>> p_colPropiedades);
    std::optional<QVariant> Propiedad(const QVariant& p_varClave) const;
    std::optional<QString> strPropiedad(const QVariant& p_varClave) const;
    std::optional<qint32> lngPropiedad(const QVariant& p_varClave) const;
    std::optional<qint16> intPropiedad(const QVariant& p_varClave) const;
    std::optional<platform::Currency> curPropiedad(const QVariant& p_varClave) const;
    std::optional<double> dblPropiedad(const QVariant& p_varClave) const;
    // `p_varValor`, when given, receives a copy of the value of an entry
    // that exists (booExiste) or that has a value (booTieneValor).
    bool booExiste(const QVariant& p_varClave, QVariant* p_varValor = nullptr) const;
    bool booTieneValor(const QVariant& p_varClave, QVariant* p_varValor = nullptr) const;

private:
    const QVariant* buscar(const QVariant& p_varClave) const;

    std::shared_ptr<platform::Collection<QVariant>> m_colPropiedades;
};

}  // namespace genval
