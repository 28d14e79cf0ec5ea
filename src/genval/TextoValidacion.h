#pragma once
// Small text rules the validators share.

#include <QString>

namespace genval {

// "0" to "9" only: other scripts' digits are not digits of an identifier.
inline bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The zero-fill of a short identifier whose number part has `digitos`
// digits and may end in a control letter: digits at both ends get zeros in
// front up to `digitos` characters; a leading digit and a trailing letter,
// zeros in front up to `digitos` + 1; a leading letter keeps its place and
// the zeros go after it, up to `digitos` + 1. Longer texts stay as they are.
inline QString strRellenarConCeros(const QString& v, qsizetype digitos) {
    if (v.isEmpty() || v.size() > digitos) return v;
    const bool primeroDigito = esDigito(v.front());
    if (primeroDigito && esDigito(v.back())) return QString(digitos - v.size(), QLatin1Char('0')) + v;
    if (primeroDigito) return QString(digitos + 1 - v.size(), QLatin1Char('0')) + v;
    return v.left(1) + QString(digitos + 1 - v.size(), QLatin1Char('0')) + v.mid(1);
}

}  // namespace genval
