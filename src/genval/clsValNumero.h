#pragma once
// A number written as text: an optional sign ("+", "-" or a blank), the
// integer part, an optional decimal separator and the decimal part. A value
// whose format is read is valid; the parts then read as texts, counts and
// doubles. The text is taken as given: no trimming, no change of case.
//
// Findings in intError: 1 the first character is neither a digit nor a
// sign, 2 a character of the integer part is neither a digit nor a valid
// decimal separator, 3 a character of the decimal part is not a digit,
// 100 an unexpected failure (after the error box).

#include "genval/clsValidacion.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace genval {

class clsValNumero {
public:
    clsValNumero();
    ~clsValNumero();
    clsValNumero(const clsValNumero&) = delete;
    clsValNumero& operator=(const clsValNumero&) = delete;

    // The integer part grouped by threes with the separator's first
    // character ("." when none is given).
    QString strEntero_con_miles(const QVariant& p_strSeparador_de_miles = QVariant()) const;
    qint16 intError() const;
    bool booVal_Correcto() const;
    bool booFmt_Correcto() const;
    QString strValor() const;
    bool booEs_Cero() const;
    bool booEs_Decimal() const;
    QString strSeparador_Decimal() const;
    double dblValor_Entero() const;
    double dblValor_Numerico() const;
    double dblValor_Decimal() const;
    QString strValor_Entero() const;
    QString strValor_Decimal() const;
    qint16 intNum_Enteros() const;
    qint16 intNum_Decimales() const;
    QString strSigno() const;
    bool booNegativo() const;
    bool booPositivo() const;
    qint16 intNum_Ceros_Izquierda() const;
    bool booTiene_Signo() const;
    void strValor(const QString& p_strValor);
    // Changing the list on a started value analyses it again at once.
    void strSeparadores_Decimales_Validos(const QString& p_strSeparadores);
    QString strSeparadores_Decimales_Validos() const;

private:
    void Iniciar_Propiedades();
    bool Analizar();
    void MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) const;
    auto mostrar(const QString& p_strTitulo) const;
    bool booIniciado() const;
    void intErrorValidacion(qint16 p_intError) const;
    bool fmt() const;

    std::unique_ptr<clsValidacion> m_objValidacion;
    QString m_strSeparadores_Decimales_Validos;
    bool m_booTiene_Signo = false;
    QString m_strSigno;
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    qint16 m_intNum_Ceros_Izquierda = 0;
    qint16 m_intNum_Enteros = 0;
    double m_dblValor_Entero = 0;
    QString m_strValor_Entero;
    bool m_booEs_Decimal = false;
    QString m_strSeparador_Decimal;
    qint16 m_intNum_Decimales = 0;
    double m_dblValor_Decimal = 0;
    QString m_strValor_Decimal;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};

}  // namespace genval
