#pragma once
// A Spanish bank account (client account code, CCC) in its four parts:
// entity, branch, two control digits and account number. Each part is
// filled with zeros on the left to its width when it is set; booValidar
// tells whether the control digits agree with the other three parts.
//
// The fill works on the digits as text, so a ten-digit account number of
// any value keeps every digit (reading it as a 32-bit number would overflow
// above 2147483647). A part that is not all digits (after the blanks around
// it) is stored as given.

#include <QString>

#include <array>

namespace genval {

class clsValBanco {
public:
    clsValBanco();

    void strEntidad(QString p_strEntidad);
    void strSucursal(QString p_strSucursal);
    void strDC(QString p_strDC);
    void strCuenta(QString p_strCuenta);
    QString strEntidad() const;
    QString strSucursal() const;
    QString strDC() const;
    QString strCuenta() const;
    bool booValidar() const;

private:
    QString booCalcularDC() const;

    QString m_strEntidad;
    QString m_strSucursal;
    QString m_strDC;
    QString m_strCuenta;
    std::array<int, 10> m_intPesos{};
};

}  // namespace genval
