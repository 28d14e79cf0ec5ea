#include "genval/clsValidacion.h"

#include "genval/ErrorEjecucion.h"

namespace genval {

// The state object's copy of the error box records nothing.
void clsValidacion::MostrarErrorValidacion(const QString& p_strTitulo) const { mostrarErrorValidacion(p_strTitulo); }

auto clsValidacion::mostrar() const {
    return [this](const QString& t) { MostrarErrorValidacion(t); };
}

qint16 clsValidacion::intError() const {
    return atrapar(QStringLiteral("Get_intError"), qint16(0), [&] { return m_intError; }, mostrar());
}

qint16 clsValidacion::intTag() const {
    return atrapar(QStringLiteral("Get_intTag"), qint16(0), [&] { return m_intTag; }, mostrar());
}

QString clsValidacion::strTag() const {
    return atrapar(QStringLiteral("Get_strTag"), QString(), [&] { return m_strTag; }, mostrar());
}

void clsValidacion::intTag(qint16 v) {
    atrapar(QStringLiteral("Let_intTag"), [&] { m_intTag = v; }, mostrar());
}

void clsValidacion::strTag(const QString& v) {
    atrapar(QStringLiteral("Let_strTag"), [&] { m_strTag = v; }, mostrar());
}

void clsValidacion::intError(qint16 v) {
    atrapar(QStringLiteral("Let_intError"), [&] { m_intError = v; }, mostrar());
}

void clsValidacion::strValor(const QString& v) {
    atrapar(QStringLiteral("Let_strValor"), [&] {
        if (v == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
        m_strValor = v;
        booFormato_Correcto(false);
        intError(0);
        if (!v.isEmpty()) {
            booValor_Iniciado(true);
            booValor_Cambiado(true);
        } else {
            booValor_Iniciado(false);
        }
    }, mostrar());
}

QString clsValidacion::strValor() const {
    return atrapar(QStringLiteral("Get_strValor"), QString(),
                   [&] { return m_booValor_Iniciado ? m_strValor : QString(); }, mostrar());
}

void clsValidacion::booValor_Iniciado(bool v) {
    atrapar(QStringLiteral("Let_booValor_Iniciado"), [&] { m_booValor_Iniciado = v; }, mostrar());
}

void clsValidacion::booValor_Cambiado(bool v) {
    atrapar(QStringLiteral("Let_booValor_Cambiado"), [&] { m_booValor_Cambiado = v; }, mostrar());
}

void clsValidacion::booFormato_Correcto(bool v) {
    atrapar(QStringLiteral("Let_booFormato_Correcto"), [&] {
        m_booFormato_Correcto = v;
        if (!v) m_booValor_Correcto = false;
    }, mostrar());
}

void clsValidacion::booValor_Correcto(bool v) {
    atrapar(QStringLiteral("Let_booValor_Correcto"), [&] {
        m_booValor_Correcto = v;
        if (v) m_intError = 0;
    }, mostrar());
}

bool clsValidacion::booValor_Correcto() const {
    return atrapar(QStringLiteral("Get_booValor_Correcto"), false, [&] {
        return booFormato_Correcto() && m_booValor_Iniciado && m_booValor_Correcto;
    }, mostrar());
}

bool clsValidacion::booFormato_Correcto() const {
    return atrapar(QStringLiteral("Get_booFormato_Correcto"), false,
                   [&] { return m_booValor_Iniciado && m_booFormato_Correcto; }, mostrar());
}

bool clsValidacion::booValor_Iniciado() const {
    return atrapar(QStringLiteral("Get_booValor_Iniciado"), false, [&] { return m_booValor_Iniciado; },
                   mostrar());
}

bool clsValidacion::booValor_Cambiado() const {
    return atrapar(QStringLiteral("Get_booValor_Cambiado"), false, [&] { return m_booValor_Cambiado; },
                   mostrar());
}

}  // namespace genval
