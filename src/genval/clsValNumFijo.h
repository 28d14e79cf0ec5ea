#pragma once
// A fixed number: an optional type character, seven digits and a control
// letter computed modulo 23. With booAutoFormato a short value is first
// completed with zeros. Shows no message box.
//
// Findings in intError: 1 more than 8 characters after the optional type
// character, 2 fewer, 5 a character of the digit part is not a digit. A
// wrong control letter leaves 0.

#include "genval/clsValidacion.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace genval {

class clsValNumFijo {
public:
    clsValNumFijo();
    ~clsValNumFijo();
    clsValNumFijo(const clsValNumFijo&) = delete;
    clsValNumFijo& operator=(const clsValNumFijo&) = delete;

    qint16 intError() const;
    QString strValor() const;
    bool booValCorrecto() const;
    bool booAutoFormato() const;
    void booAutoFormato(bool p_booAutoFormato);
    bool booFmtCorrecto() const;
    QString strLetraControl() const;
    void strValor(QString p_strValor);
    // The type character of the last analysis, kept even after the value is
    // emptied.
    QVariant strTipo() const;

private:
    void Asignar_Valor(const QString& p_strValor);
    bool Analizar();
    bool Validar();

    std::unique_ptr<clsValidacion> m_objValidacion;
    bool m_booAutoFormato = false;
    QString m_strLetraControl;
    QString m_strTipo;
};

}  // namespace genval
