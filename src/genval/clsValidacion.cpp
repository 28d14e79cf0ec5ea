/*
 * Holds the value and the flags shared by the validators, and keeps them consistent through its
 * setters. A validator assigns strValor, which drops the earlier outcome and marks the value as
 * changed; the validator then analyses it, sets the outcome flags and clears the changed mark
 * itself. The getters test the started flag again, so an emptied value shows no text and no
 * success. Each member runs under a guard that sends failures to the error box.
 */
#include "genval/clsValidacion.h"

#include "genval/ErrorEjecucion.h"

namespace genval {

// The state object's copy of the error box records nothing.
void clsValidacion::MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) const {
    mostrarErrorValidacion(p_strTitulo, p_Fallo);
}

// The return type is deduced, so this has to be defined above the members that use it.
auto clsValidacion::mostrar(const QString& p_strTitulo) const {
    return [this, p_strTitulo](const platform::Failure& f) { MostrarErrorValidacion(p_strTitulo, f); };
}

qint16 clsValidacion::intError() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intError")),
                                         [&] { return m_intError; });
}

// Neither tag is touched by strValor, so both survive a new value.
qint16 clsValidacion::intTag() const {
    return platform::guardedStepReported(qint16(0), mostrar(QStringLiteral("Get_intTag")), [&] { return m_intTag; });
}

QString clsValidacion::strTag() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strTag")), [&] { return m_strTag; });
}

void clsValidacion::intTag(qint16 v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_intTag")), [&] { m_intTag = v; });
}

void clsValidacion::strTag(const QString& v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_strTag")), [&] { m_strTag = v; });
}

void clsValidacion::intError(qint16 v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_intError")), [&] { m_intError = v; });
}

void clsValidacion::strValor(const QString& v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_strValor")), [&] {
        // All three conditions count: a repeated value keeps its outcome only when it is started
        // and already analysed. Setting the changed mark beforehand therefore forces a fresh start
        // with the same text.
        if (v == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
        m_strValor = v;
        // Lowers the value flag too, through the setter, so no outcome of the previous value
        // remains.
        booFormato_Correcto(false);
        intError(0);
        if (!v.isEmpty()) {
            booValor_Iniciado(true);
            booValor_Cambiado(true);
        } else {
            // The changed mark is left as it was, so validators have to test the started flag as
            // well before they analyse.
            booValor_Iniciado(false);
        }
    });
}

QString clsValidacion::strValor() const {
    return platform::guardedStepReported(QString(), mostrar(QStringLiteral("Get_strValor")),
                                         [&] { return m_booValor_Iniciado ? m_strValor : QString(); });
}

void clsValidacion::booValor_Iniciado(bool v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_booValor_Iniciado")), [&] { m_booValor_Iniciado = v; });
}

void clsValidacion::booValor_Cambiado(bool v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_booValor_Cambiado")), [&] { m_booValor_Cambiado = v; });
}

void clsValidacion::booFormato_Correcto(bool v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_booFormato_Correcto")), [&] {
        m_booFormato_Correcto = v;
        // Only False carries over: a correct format does not yet make the value correct.
        if (!v) m_booValor_Correcto = false;
    });
}

void clsValidacion::booValor_Correcto(bool v) {
    platform::guardedRunReported(mostrar(QStringLiteral("Let_booValor_Correcto")), [&] {
        m_booValor_Correcto = v;
        // Setting False keeps the finding, so the reason for a rejection stays readable.
        if (v) m_intError = 0;
    });
}

bool clsValidacion::booValor_Correcto() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booValor_Correcto")), [&] {
        // Goes through the format getter, so a raised value flag alone is not enough.
        return booFormato_Correcto() && m_booValor_Iniciado && m_booValor_Correcto;
    });
}

bool clsValidacion::booFormato_Correcto() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booFormato_Correcto")),
                                         [&] { return m_booValor_Iniciado && m_booFormato_Correcto; });
}

bool clsValidacion::booValor_Iniciado() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booValor_Iniciado")),
                                         [&] { return m_booValor_Iniciado; });
}

bool clsValidacion::booValor_Cambiado() const {
    return platform::guardedStepReported(false, mostrar(QStringLiteral("Get_booValor_Cambiado")),
                                         [&] { return m_booValor_Cambiado; });
}

}  // namespace genval
