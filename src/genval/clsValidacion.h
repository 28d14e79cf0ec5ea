#pragma once
// The state every validator of the library keeps about the value it checks:
// the value, whether it is started and changed since the last analysis, the
// outcome of the format analysis and of the value check, and the number of
// the last finding. Only the library's own validators use it.
//
// Reading rules the setters and getters keep:
// - the value reads empty and both correctness flags False while not started;
// - booValor_Correcto reads True only while started and format-correct;
// - setting booFormato_Correcto False clears booValor_Correcto, and setting
//   booValor_Correcto True clears intError;
// - booValor_Iniciado changes only through the assignment of strValor.

#include "common/platform/RuntimeFailure.h"

#include <QString>

namespace genval {

class clsValidacion {
public:
    qint16 intError() const;
    qint16 intTag() const;
    QString strTag() const;
    void intTag(qint16 v);
    void strTag(const QString& v);
    void intError(qint16 v);
    // Assigning the stored value again while analysed changes nothing; an
    // empty value leaves the state not started.
    void strValor(const QString& v);
    QString strValor() const;
    void booValor_Cambiado(bool v);
    void booFormato_Correcto(bool v);
    void booValor_Correcto(bool v);
    bool booValor_Correcto() const;
    bool booFormato_Correcto() const;
    bool booValor_Iniciado() const;
    bool booValor_Cambiado() const;

private:
    void booValor_Iniciado(bool v);
    void MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) const;
    auto mostrar(const QString& p_strTitulo) const;  // the error box as the failure handler of a member

    QString m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    qint16 m_intError = 0;
    qint16 m_intTag = 0;
    QString m_strTag;
};

}  // namespace genval
