/*
 * Looks a value up by key text or by position in a collection shared with the caller, and converts
 * it to the type the reader asks for. The lookups all end in buscar; the typed readers reach it
 * through booTieneValor, which sorts out entries without a value before a conversion is tried. The
 * shared pointer set by colPropiedades is the only state, and while it is null nothing is found.
 */
#include "genval/clsColPropiedades.h"

#include "genval/Conversiones.h"
#include "common/platform/RuntimeFailure.h"

namespace genval {

void clsColPropiedades::colPropiedades(std::shared_ptr<platform::Collection<QVariant>> p_colPropiedades) {
    m_colPropiedades = std::move(p_colPropiedades);
}

const QVariant* clsColPropiedades::buscar(const QVariant& p_varClave) const {
    if (!m_colPropiedades) return nullptr;
    // The type decides, not the content: the text "3" looks for a key spelt "3", the number 3 asks
    // for position 3.
    if (p_varClave.metaType().id() == QMetaType::QString) return m_colPropiedades->find(p_varClave.toString());
    const std::optional<qint32> p = aEntero32(p_varClave);
    return p ? m_colPropiedades->at(*p) : nullptr;
}

std::optional<QVariant> clsColPropiedades::Propiedad(const QVariant& p_varClave) const {
    const QVariant* v = buscar(p_varClave);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<QString> clsColPropiedades::strPropiedad(const QVariant& p_varClave) const {
    QVariant v;
    // Both branches become an optional: nullopt from a failed conversion passes through, while an
    // entry without a value gives an engaged "".
    return booTieneValor(p_varClave, &v) ? aTexto(v) : QString();
}

std::optional<qint32> clsColPropiedades::lngPropiedad(const QVariant& p_varClave) const {
    QVariant v;
    return booTieneValor(p_varClave, &v) ? aEntero32(v) : qint32(0);
}

std::optional<qint16> clsColPropiedades::intPropiedad(const QVariant& p_varClave) const {
    QVariant v;
    return booTieneValor(p_varClave, &v) ? aEntero16(v) : qint16(0);
}

std::optional<platform::Currency> clsColPropiedades::curPropiedad(const QVariant& p_varClave) const {
    QVariant v;
    return booTieneValor(p_varClave, &v) ? aMoneda(v) : platform::Currency();
}

std::optional<double> clsColPropiedades::dblPropiedad(const QVariant& p_varClave) const {
    QVariant v;
    return booTieneValor(p_varClave, &v) ? aDoble(v) : 0.0;
}

bool clsColPropiedades::booExiste(const QVariant& p_varClave, QVariant* p_varValor) const {
    return platform::guardedStepSilent(false, [&] {
        const QVariant* v = buscar(p_varClave);
        if (!v) return false;
        if (p_varValor) *p_varValor = *v;
        return true;
    });
}

bool clsColPropiedades::booTieneValor(const QVariant& p_varClave, QVariant* p_varValor) const {
    return platform::guardedStepSilent(false, [&] {
        const QVariant* v = buscar(p_varClave);
        // Leaves p_varValor untouched when the answer is false.
        if (!v || esVacio(*v) || esNulo(*v)) return false;
        if (p_varValor) *p_varValor = *v;
        return true;
    });
}

}  // namespace genval
