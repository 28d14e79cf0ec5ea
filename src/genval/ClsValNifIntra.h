#pragma once
// The form of an intra-community VAT number for a member-state code: does
// the national part (without the two-letter prefix) have one of the state's
// lengths and, for the states whose numbers are digits only, only digits.
// No check character is computed; nothing is removed but the blanks at the
// ends.

#include <QList>
#include <QString>

namespace genval {

class ClsValNifIntra {
public:
    bool booValidarNifIntracomunitario() const;
    void strCodPais(const QString& p_strCodPais);
    QString strCodPais() const;
    void strNifIntraComunitario(const QString& p_strNifIntraComunitario);
    QString strNifIntraComunitario() const;

private:
    static bool booComprobarLongitud(const QString& p_strNif, bool p_booSoloDigitos, const QList<int>& p_intLongitudes);
    static bool ComprobarNumeroNif(const QString& p_strNif, int p_intLongitud);

    QString m_strCodPais = QStringLiteral("DK");
    QString m_strNifIntraComunitario;
};

}  // namespace genval
