/*
 * Gives callers one class through which to reach the shared text, number, file, INI and window
 * functions. The bodies are inline and keep nothing between calls, so no order of calls is needed.
 * Default arguments are filled in here and passed on explicitly, so those written in this class
 * are the ones its callers get, whatever defaults the target functions declare.
 */
#pragma once
// The library's basic functions for its users. The class has no state and
// every member is static, so a program calls them without an instance
// (General::strAddBS(...)), and may still create instances as of any class.
// Each member forwards to the function of the same name in FuncionesBasicas
// or WinApiGetWinHandle (in common, which other deliverables compile in)
// and returns its result unchanged; booIsAppRunning and booBetween are
// General's own.

#include "common/FuncionesBasicas.h"
#include "common/WinApiGetWinHandle.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace genval {

// No member wraps its call in a guarded step, unlike the validators of this library, so nothing is
// caught or reported at this level. When adding a member, keep the argument order of the target:
// many neighbouring parameters share a type, and the compiler would accept a swap.
class General {
public:
    static void Parar(qint32 p_lngMilliseconds) { FuncionesBasicas::Parar(p_lngMilliseconds); }
    static QString strGetTempPath() { return FuncionesBasicas::strGetTempPath(); }
    // The result is a QVariant, not a QString as in strGetTempPath or strAddBS, so the caller has
    // to convert it before using it as text.
    static QVariant strGetShortFileName(const QString& p_strFileName) {
        return FuncionesBasicas::strGetShortFileName(p_strFileName);
    }
    static bool booStrVacio(const QString& p_strString) { return FuncionesBasicas::booStrVacio(p_strString); }
    static QString strAddBS(const QString& p_strPath) { return FuncionesBasicas::strAddBS(p_strPath); }
    // Both number members fill with "0" unless told otherwise, while the three strAlinCadena
    // members fill with a blank. Pass the filler explicitly when aligning a number with one of
    // those.
    static QString strAlinNumeroDer(const QString& p_strNumero, qint16 p_intLong,
                                    const QString& p_strCarRelleno = QStringLiteral("0")) {
        return FuncionesBasicas::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
    }
    static QString strAlinNumeroIzq(const QString& p_strNumero, qint16 p_intLong,
                                    const QString& p_strCarRelleno = QStringLiteral("0")) {
        return FuncionesBasicas::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
    }
    static QString strAlinCadenaIzq(const QString& p_strCadena, qint16 p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" ")) {
        return FuncionesBasicas::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static QString strAlinCadenaCen(const QString& p_strCadena, qint16 p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" ")) {
        return FuncionesBasicas::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static QString strAlinCadenaDer(const QString& p_strCadena, qint16 p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" ")) {
        return FuncionesBasicas::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static double dblMax(double p_dblNumero1, double p_dblNumero2) {
        return FuncionesBasicas::dblMax(p_dblNumero1, p_dblNumero2);
    }
    static double dblMin(double p_dblNumero1, double p_dblNumero2) {
        return FuncionesBasicas::dblMin(p_dblNumero1, p_dblNumero2);
    }
    // Leaving out the decimals passes 0, here and in dblTruncar and curRound. The rounding rule
    // itself belongs to FuncionesBasicas.
    static double dblRound(double p_dblNumero, qint16 p_intDecimales = 0) {
        return FuncionesBasicas::dblRound(p_dblNumero, p_intDecimales);
    }
    static double dblTruncar(double p_dblNumero, qint16 p_intDecimales = 0) {
        return FuncionesBasicas::dblTruncar(p_dblNumero, p_intDecimales);
    }
    // Takes and returns Currency, so an amount is not turned into a double on the way in or out,
    // as it would be through dblRound.
    static platform::Currency curRound(platform::Currency p_curNumero, qint16 p_intDecimales = 0) {
        return FuncionesBasicas::curRound(p_curNumero, p_intDecimales);
    }
    static bool booExisteFile(const QString& p_strFile) { return FuncionesBasicas::booExisteFile(p_strFile); }
    // The entries come back through p_strEntradas, a non-const reference, so the caller must pass
    // a list variable of its own and not a temporary.
    static qint16 INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                                     QStringList& p_strEntradas) {
        return FuncionesBasicas::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
    }
    // p_strDefecto has no default value, so each caller has to choose one.
    static QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                                     const QString& p_strEntrada, const QString& p_strDefecto) {
        return FuncionesBasicas::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
    }
    // Four texts in a row: file, section, entry, value. The order is the same as in
    // INI_strLeerString, with the value in the place of the default.
    static qint16 INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                                        const QString& p_strEntrada, const QString& p_strValor) {
        return FuncionesBasicas::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
    }
    // The pieces go to p_strDestino, which must be a variable of the caller; the qint16 is a
    // separate result.
    static qint16 intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino) {
        return FuncionesBasicas::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
    }
    static QString strGetWindowsDirectory() { return FuncionesBasicas::strGetWindowsDirectory(); }
    static QString strGetSystemDirectory() { return FuncionesBasicas::strGetSystemDirectory(); }
    // Takes the caller's own pointer by non-const reference, so the called function can change
    // that pointer too. Ptr is deduced, which lets different pointer types through.
    template <typename Ptr>
    static qint32 lngBorrarColeccion(Ptr& p_col) {
        return FuncionesBasicas::lngBorrarColeccion(p_col);
    }
    // Here the pointer is passed by value: the collection can be changed, but the caller's pointer
    // keeps its value. T is deduced from the argument, so a bare nullptr does not compile.
    template <typename T>
    static qint32 lngClearColeccion(platform::Collection<T>* p_col) {
        return FuncionesBasicas::lngClearColeccion(p_col);
    }
    static QString strOemToAnsi(const QString& p_strOEM) { return FuncionesBasicas::strOemToAnsi(p_strOEM); }
    static QString strAnsiToOem(const QString& p_strANSI) { return FuncionesBasicas::strAnsiToOem(p_strANSI); }
    static QString strGetComputerName() { return FuncionesBasicas::strGetComputerName(); }
    // True exactly when the lookup gives a handle other than 0. A caller that also needs the
    // handle should call lngGetWinHandle once and compare it with 0, which avoids a second lookup
    // with a possibly different answer.
    static bool booIsAppRunning(qint32 p_hInstanceShell) {
        return WinApiGetWinHandle::lngGetWinHandle(p_hInstanceShell) != 0;
    }
    static qint32 lngGetWinHandle(qint32 p_hInstanceShell) {
        return WinApiGetWinHandle::lngGetWinHandle(p_hInstanceShell);
    }
    // To give p_intVeces a caller must also write p_booCaseSensitive, which comes before it.
    // Leaving both out passes true and 1.
    static QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen,
                                      const QString& p_strDestino, bool p_booCaseSensitive = true,
                                      qint16 p_intVeces = 1) {
        return FuncionesBasicas::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive,
                                                    p_intVeces);
    }
    // Both ends belong to the range: with 1 and 5, the values 1 and 5 give true and 6 gives false.
    // The limits are not swapped, so 5 and 1 give false for every value.
    static bool booBetween(qint16 p_intValor, qint16 p_intInicio, qint16 p_intFinal) {
        return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
    }
};

}  // namespace genval
