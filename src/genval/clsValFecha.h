#pragma once
// A date typed as text, read day first (tipffDDMMAAAA) or year first
// (tipffaaaammdd), with or without separators, one or two digits for day
// and month and one to four for the year; the century of a short year is
// completed, then the day, month, year range, month length and 29 February
// are checked. The text is taken as given: no trimming.
//
// Findings in intError: 1, 2, 3 the day, month or year field cannot be read;
// 4 characters left over; 10 day outside 1..31; 11 month outside 1..12;
// 12 year above the upper bound; 13 below the lower bound; 14 day 31 in a
// shorter month; 15 day 30 in February; 16 29 February outside a leap year;
// 100 an unexpected failure (after the error box).

#include "genval/clsValidacion.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace genval {

// The field order. Any number can be stored; only these two read a date.
enum tipFormatoFecha : qint32 { tipffDDMMAAAA = 0, tipffaaaammdd = 1 };

class clsValFecha {
public:
    clsValFecha();
    ~clsValFecha();
    clsValFecha(const clsValFecha&) = delete;
    clsValFecha& operator=(const clsValFecha&) = delete;

    // Readings of the analysis give 0, "" or False while the format is not
    // correct. A separated layout uses the first character of the argument
    // when one is given and it is not a blank, else the separator met, else
    // "/".
    qint16 intDia() const;
    QString strFechaS_ddmmaa(const QVariant& p_strSeparador = QVariant()) const;
    QString strFechaS_ddmmaaaa(const QVariant& p_strSeparador = QVariant()) const;
    QString strFechaS_aammdd(const QVariant& p_strSeparador = QVariant()) const;
    QString strFechaS_aaaammdd(const QVariant& p_strSeparador = QVariant()) const;
    QString strFecha_ddmmaa() const;
    QString strFecha_ddmmaaaa() const;
    QString strFecha() const;
    QString strFechaS() const;
    // An empty value (not an empty text) while the format is not correct.
    QVariant strFecha_aammdd() const;
    QString strFecha_aaaammdd() const;
    qint16 intNum_Digitos_Dia() const;
    qint16 intNum_Digitos_Mes() const;
    qint16 intNum_Digitos_Ano() const;
    qint16 intMes() const;
    qint16 intAno() const;
    qint16 intAno_con_siglo() const;
    // The settings; a change on a started value analyses it again at once.
    void strSeparadores_Validos(const QString& p_strSeparadores);
    void Formato(tipFormatoFecha p_Formato);
    QString strSeparadores_Validos() const;
    tipFormatoFecha Formato() const;
    qint16 intAno_Menor_Valido() const;
    qint16 intAno_Mayor_Valido() const;
    // Bounds outside 1500..2500, or that would cross the other bound, are
    // ignored.
    void intAno_Mayor_Valido(qint16 p_intAno);
    void intAno_Menor_Valido(qint16 p_intAno);
    QString strDia() const;
    bool booFmt_Correcto() const;
    bool booVal_Correcto() const;
    bool booHay_Separador() const;
    QString strMes() const;
    QString strSeparador() const;
    QString strAno() const;
    QString strMes_mm() const;
    QString strDia_dd() const;
    QString strAno_aaaa() const;
    QString strAno_aa() const;
    QString strAno_con_Siglo() const;
    void strValor(const QString& p_strValor);
    QString strValor() const;
    qint16 intError() const;

private:
    void Iniciar_Propiedades();
    bool Analizar();
    // What a field reader does at a character that is not a digit.
    enum class Paso { Terminar, Seguir, Fallar };
    int intLeerCampo(int p_intPosicion, qint16 p_intMaxDigitos, QString& p_strCampo, qint16& p_intNumDigitos,
                     qint16& p_intValor, qint16 p_intError, const std::function<Paso(QChar)>& p_regla);
    int Analizar_Dia(int p_intPosicion, bool p_booSeparadorPosible);
    int Analizar_Mes(int p_intPosicion);
    int Analizar_Ano(int p_intPosicion, bool p_booSeparadorPosible);
    void Asignar_Siglo_Ano();
    bool booValidarValor();
    static bool booBisiesto(qint32 p_intAno);
    void MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo) const;
    auto mostrar(const QString& p_strTitulo) const;

    bool fmt() const;
    bool booSeparadorValido(QChar c) const;
    QString separadorDeLayout(const QVariant& p_strSeparador) const;
    QString strComponer(const QString& p_strTitulo, bool p_booAnoPrimero, bool p_booConSiglo,
                        const QVariant* p_strSeparador) const;
    void reanalizar();

    std::unique_ptr<clsValidacion> m_objValidacion;
    tipFormatoFecha m_Formato = tipffDDMMAAAA;
    QString m_strSeparadores_Validos;
    qint16 m_intAno_Menor_Valido = 1500;
    qint16 m_intAno_Mayor_Valido = 2500;

    bool m_booFallo = false;
    QString m_strDia;
    qint16 m_intNum_Digitos_Dia = 0;
    qint16 m_intDia = 0;
    QString m_strMes;
    qint16 m_intNum_Digitos_Mes = 0;
    qint16 m_intMes = 0;
    QString m_strAno;
    qint16 m_intNum_Digitos_Ano = 0;
    qint16 m_intAno = 0;
    bool m_booHay_Separador = false;
    QString m_strSeparador;
    qint16 m_intAno_con_siglo = 0;
    QString m_strAno_con_Siglo;
};

}  // namespace genval
