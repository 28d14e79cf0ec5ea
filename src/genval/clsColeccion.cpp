/*
 * Stores values in order under optional keys, in one collection that elementos creates for the
 * first Add. Until then, and after a failed Clear, the pointer is null and the readers take that
 * as empty. Remove and Item both turn a key or a number into a position through posicion, where 0
 * means nothing was found.
 */
#include "genval/clsColeccion.h"

#include "genval/Conversiones.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/RuntimeFailure.h"

namespace genval {

clsColeccion::~clsColeccion() { Clear(); }

platform::Collection<QVariant>& clsColeccion::elementos() {
    if (!m_colElementos) m_colElementos = std::make_unique<platform::Collection<QVariant>>();
    return *m_colElementos;
}

// The 1-based position a key or a position names; 0 when none.
int clsColeccion::posicion(const QVariant& p_varClave) const {
    if (!m_colElementos) return 0;
    if (p_varClave.metaType().id() == QMetaType::QString) return m_colElementos->indexOf(p_varClave.toString());
    const std::optional<qint32> p = aEntero32(p_varClave);
    // The range is checked here so that Remove and Item can use the position without a further
    // test.
    return p && m_colElementos->containsPosition(*p) ? *p : 0;
}

// A key of blanks is replaced by an empty one, so the entry can be reached only by its position.
void clsColeccion::Add(const QVariant& p_varItem, const QString& p_strClave) {
    platform::guardedRunSilent(
        [&] { elementos().add(p_varItem, FuncionesBasicas::booStrVacio(p_strClave) ? QString() : p_strClave); });
}

QVariantList clsColeccion::NewEnum() const {
    QVariantList valores;
    if (m_colElementos)
        for (const auto& e : *m_colElementos) valores << e.value;
    return valores;
}

void clsColeccion::Remove(const QVariant& p_varClave) {
    const int p = posicion(p_varClave);
    // A position above 0 also proves that the pointer is set, since posicion gives 0 without a
    // collection.
    if (p > 0) m_colElementos->removeAt(p);
}

QVariant clsColeccion::Item(const QVariant& p_varClave) const {
    const int p = posicion(p_varClave);
    return p > 0 ? m_colElementos->valueAt(p) : QVariant();
}

QString clsColeccion::strClave(qint32 p_lngIndice) const {
    return m_colElementos ? m_colElementos->keyAt(p_lngIndice) : QString();
}

qint32 clsColeccion::lngIndice(const QString& p_strClave) const {
    return m_colElementos ? m_colElementos->indexOf(p_strClave) : 0;
}

qint32 clsColeccion::lngCount() const { return m_colElementos ? m_colElementos->count() : 0; }

void clsColeccion::Clear() {
    const bool booVaciada = platform::guardedStepSilent(false, [&] {
        FuncionesBasicas::lngBorrarColeccion(m_colElementos);
        return true;
    });
    // Should the helper fail half way, dropping the whole collection still leaves the object
    // empty.
    if (!booVaciada) m_colElementos.reset();
}

}  // namespace genval
