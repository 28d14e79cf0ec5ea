#pragma once
// The basic functions every deliverable may compile in: text alignment,
// splitting and replacing, rounding, files and folders, INI access, the two
// 8-bit code pages and emptying keyed collections. genval's class General
// offers them to its users under the same names.
//
// None of them shows a message box: each catches its own failure and gives a
// fixed fallback. Lists of texts are numbered from 1 by their callers: the
// QStringList index is the number minus 1.
//
// Paths: a folder comes back with "/" at its end where Windows would give a
// "\", and nothing here ever upper-cases a path (Linux file names are case
// sensitive).

#include "common/platform/Collection.h"
#include "common/platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace FuncionesBasicas {

// The text without the blanks (spaces) at its ends, as the original's Trim:
// tabs and other white space stay.
QString strQuitarBlancos(const QString& p_str);

// --- Texts
bool booStrVacio(const QString& p_strString);
// The folder trimmed, "\" read as "/", and ending with one "/"; a blank path
// gives "/".
QString strAddBS(const QString& p_strPath);
QString strAlinNumeroDer(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno);
QString strAlinNumeroIzq(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno);
QString strAlinCadenaIzq(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno);
QString strAlinCadenaCen(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno);
QString strAlinCadenaDer(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno);
// Splits at every occurrence of the separator into `p_strDestino` (rebuilt:
// pieces 1..count, or one empty text when the count is 0) and gives the
// count. An empty separator cuts nothing: the whole line is the one piece.
// More pieces than a 16-bit count holds give 0 and leave the list as it was.
qint16 intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino);
// Replaces up to `p_intVeces` occurrences (all of them when negative), left
// to right. The search goes on from the first character of each inserted
// replacement, so what the replacement forms with the text after it is
// found again ("aabb", "ab" -> "a" gives "aa"); only when the replacement
// itself holds the sought text, which would never end, does the search go
// on after it.
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive, qint16 p_intVeces);

// --- Numbers
double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Half up towards plus infinity (-2.5 gives -2); a negative count of
// decimals rounds to tens, hundreds...
double dblRound(double p_dblNumero, qint16 p_intDecimales);
// Towards minus infinity (-2.567 to two decimals gives -2.57).
double dblTruncar(double p_dblNumero, qint16 p_intDecimales);
platform::Currency curRound(platform::Currency p_curNumero, qint16 p_intDecimales);

// --- Files, folders and the machine
bool booExisteFile(const QString& p_strFile);
QString strGetTempPath();
QString strGetWindowsDirectory();
QString strGetSystemDirectory();
// Linux has no short names: the path itself; an empty value for a blank one.
QVariant strGetShortFileName(const QString& p_strFileName);
QString strGetComputerName();
void Parar(qint32 p_lngMilliseconds);

// --- INI files
qint16 INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas);
QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                          const QString& p_strDefecto);
qint16 INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                             const QString& p_strValor);

// --- Code pages
QString strOemToAnsi(const QString& p_strOEM);
QString strAnsiToOem(const QString& p_strANSI);

// --- Collections
// Removes the first item as many times as the collection held items; gives
// that number. No collection gives 0.
template <typename T>
qint32 lngClearColeccion(platform::Collection<T>* p_col) {
    if (!p_col) return 0;
    const qint32 n = p_col->count();
    for (qint32 i = 0; i < n; ++i) p_col->removeAt(1);
    return n;
}
// Empties the collection and releases the caller's reference (any smart
// pointer: unique_ptr, shared_ptr).
template <typename Ptr>
qint32 lngBorrarColeccion(Ptr& p_col) {
    const qint32 n = lngClearColeccion(p_col.get());
    p_col.reset();
    return n;
}

}  // namespace FuncionesBasicas
