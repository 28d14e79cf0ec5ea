#include "genval/clsValBanco.h"

#include "genval/TextoValidacion.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"

#include <algorithm>

namespace genval {

namespace {

// Digits read as a whole number and written back with at least `ancho`
// digits: leading zeros beyond the width go, a longer number keeps all its
// digits. Anything but digits is kept as given.
QString rellenarCeros(const QString& texto, qsizetype ancho) {
    const QString digitos = FuncionesBasicas::strQuitarBlancos(texto);
    if (digitos.isEmpty()) return texto;
    for (QChar c : digitos)
        if (!esDigito(c)) return texto;
    qsizetype inicio = 0;
    while (inicio < digitos.size() - 1 && digitos.at(inicio) == QLatin1Char('0')) ++inicio;
    const QString numero = digitos.mid(inicio);
    return numero.size() >= ancho ? numero : QString(ancho - numero.size(), QLatin1Char('0')) + numero;
}

// The digit value of the character at a 1-based position; anything else,
// and a position beyond the end, counts as 0.
int digitoEn(const QString& s, int posicion) {
    if (posicion < 1 || posicion > s.size()) return 0;
    const QChar c = s.at(posicion - 1);
    return esDigito(c) ? c.unicode() - u'0' : 0;
}

// Whether the number the text begins with (Val: blanks skipped) is 0.
bool valorNumericoCero(const QString& s) {
    const platform::DecimalText n = platform::leadingNumber(s);
    const auto ceros = [](const QString& d) {
        return std::all_of(d.begin(), d.end(), [](QChar c) { return c == u'0'; });
    };
    return ceros(n.integerDigits) && ceros(n.fractionDigits);
}

int digitoControl(int suma) {
    const int d = 11 - suma % 11;
    return d == 10 ? 1 : d == 11 ? 0 : d;
}

}  // namespace

clsValBanco::clsValBanco() {
    strEntidad(QStringLiteral("0"));
    strSucursal(QStringLiteral("0"));
    strDC(QStringLiteral("0"));
    strCuenta(QStringLiteral("0"));
    m_intPesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
}

void clsValBanco::strEntidad(QString p_strEntidad) { m_strEntidad = rellenarCeros(p_strEntidad, 4); }

void clsValBanco::strSucursal(QString p_strSucursal) { m_strSucursal = rellenarCeros(p_strSucursal, 4); }

void clsValBanco::strDC(QString p_strDC) { m_strDC = rellenarCeros(p_strDC, 2); }

void clsValBanco::strCuenta(QString p_strCuenta) { m_strCuenta = rellenarCeros(p_strCuenta, 10); }

QString clsValBanco::strEntidad() const { return m_strEntidad; }

QString clsValBanco::strSucursal() const { return m_strSucursal; }

QString clsValBanco::strDC() const { return m_strDC; }

QString clsValBanco::strCuenta() const { return m_strCuenta; }

bool clsValBanco::booValidar() const {
    return platform::guardedStepSilent(false, [&] {
        if (valorNumericoCero(m_strEntidad) || valorNumericoCero(m_strCuenta)) return false;
        return booCalcularDC() == m_strDC;
    });
}

QString clsValBanco::booCalcularDC() const {
    // Entity and branch against the weights from the third on; the account
    // against all ten.
    const QString oficina = m_strEntidad + m_strSucursal;
    int primera = 0;
    for (int i = 1; i <= 8; ++i) primera += digitoEn(oficina, i) * m_intPesos.at(i + 1);
    int segunda = 0;
    for (int i = 1; i <= 10; ++i) segunda += digitoEn(m_strCuenta, i) * m_intPesos.at(i - 1);
    return QString::number(digitoControl(primera)) + QString::number(digitoControl(segunda));
}

}  // namespace genval
