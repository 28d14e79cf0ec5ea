/*
 * Keeps one trimmed text per language code in a keyed collection that is created by the first Add
 * with a code that is not blank; until then the count is 0 and each lookup gives "".
 */
#include "genval/clsTextoIdioma.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/RuntimeFailure.h"

namespace genval {

void clsTextoIdioma::Add(const QString& p_strIdioma, const QString& p_strTexto) {
    platform::guardedRunSilent([&] {
        if (FuncionesBasicas::booStrVacio(p_strIdioma)) return;
        if (!m_colTextos) m_colTextos = std::make_unique<platform::Collection<QString>>();
        m_colTextos->add(FuncionesBasicas::strQuitarBlancos(p_strTexto), p_strIdioma);
    });
}

qint16 clsTextoIdioma::intCount() const { return m_colTextos ? static_cast<qint16>(m_colTextos->count()) : 0; }

QString clsTextoIdioma::strTexto(const QString& p_strIdioma) const {
    return m_colTextos ? m_colTextos->value(p_strIdioma) : QString();
}

}  // namespace genval
