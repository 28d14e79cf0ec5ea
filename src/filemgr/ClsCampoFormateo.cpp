// Formatting a value into the width of a field: the formatting class of the
// type, the body by class, the masks around it, and the value of a field
// that is given none.
#include "filemgr/ClsCampo.h"

#include "filemgr/FalloFicheros.h"
#include "common/platform/TextCodec.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace filemgr {

using namespace texto;

namespace {

// Turns a value into the text a field holds in a record, and tests whether a text already has that
// form. LeerTipo looks the type name up in a table and keeps the row in intFilaTipo_, from which
// the class, the masks and the real width are read afterwards. strFormatearValorFichero chooses a
// body formatter by class, shows a box for a refused value and puts the masks round the body. The
// numeric and decimal formatters set the zero form before trying the value, so a refusal normally
// still leaves something to write. LeerTipo must follow a change of the type name, or masks and
// width stay those of the former type.
QString strCeros(qint64 n) { return QString(std::max<qint64>(n, 0), u'0'); }

// The text as the record file will hold it: composed (so that "n" and a
// combining tilde count as the one character "ñ" they show), and every
// character Windows-1252 lacks already its "?". One character is then one
// byte on disk and the field keeps its width in the file too.
QString strTextoDelFichero(const QString& p_str) {
    const QString compuesto = p_str.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(compuesto.size());
    for (qsizetype i = 0; i < compuesto.size(); ++i) {
        const QChar c = compuesto[i];
        // A surrogate pair is two units but one character on screen, so it becomes a single "?"
        // and the second unit is skipped; taken unit by unit it would use two places of the field.
        if (c.isHighSurrogate() && i + 1 < compuesto.size() && compuesto[i + 1].isLowSurrogate()) {
            out += u'?';
            ++i;
        } else {
            out += platform::canEncode(QString(c)) ? c : QChar(u'?');
        }
    }
    return out;
}

}  // namespace

namespace {

// The field types: each one's formatting class, the mask in front of its
// digits (a masked type ends with "#" too) and the fewest characters its
// own form takes (sign, point, decimals, one digit).
struct TipoCampo {
    // Compared exactly, capitals and signs included, so "NE+" and "NE+-" are separate rows and the
    // order of the rows does not matter.
    const char16_t* tipo;
    // Chooses the formatter and the content check. The sign in a class name is no guide for the
    // three-decimal types: "DEC3+-" has class "FTO_DEC3" and carries a sign, while "DEC3" has
    // class "FTO_DEC3+" and carries none.
    const char16_t* clase;
    // An empty mask also means no closing "#", since the suffix and the real width are both
    // derived from this text.
    const char16_t* prefijo;
    // Counted on the declared length, without the masks: "NE+" has 1 here although its masks add
    // four more characters to the record.
    std::int32_t minimo;
};
constexpr TipoCampo kTiposCampo[] = {
    {u"NE+", u"FTO_NUM", u"*@+", 1},    {u"NNE+", u"FTO_NUM", u"*&+", 1},     {u"NUM", u"FTO_NUM", u"", 1},
    {u"INE+", u"FTO_NUM", u"*\\+", 1},  {u"NUM+-", u"FTO_NUM+-", u"", 2},     {u"NE+-", u"FTO_NUM+-", u"*@", 2},
    {u"NNE+-", u"FTO_NUM+-", u"*&", 2}, {u"DEC3+-", u"FTO_DEC3", u"", 6},     {u"DEC3", u"FTO_DEC3+", u"", 5},
    {u"TXT", u"FTO_TXT", u"", 1},       {u"CENT", u"FTO_CENT", u"", 2},       {u"CENT+-", u"FTO_CENT+-", u"", 3},
    {u"CENT3", u"FTO_CENT3", u"", 3},   {u"CENT3+-", u"FTO_CENT3+-", u"", 4},
};

// A text of the table, without a copy of its characters; the empty one is
// the null text, as the masks of an unmasked type have always been.
QString strDeTabla(const char16_t* p_str) {
    const auto n = static_cast<qsizetype>(std::char_traits<char16_t>::length(p_str));
    // fromRawData keeps the pointer and copies nothing, which holds because the table's texts are
    // literals that live as long as the program. A text built at run time must not be passed here.
    return n == 0 ? QString() : QString::fromRawData(reinterpret_cast<const QChar*>(p_str), n);
}

// Only a negative row is turned into null; another value is used as an index unchecked, so a row
// must come from intFilaDeTipo.
const TipoCampo* FilaTipo(std::int8_t p_intFila) { return p_intFila < 0 ? nullptr : &kTiposCampo[p_intFila]; }

}  // namespace

std::int8_t ClsCampo::intFilaDeTipo(const QString& p_strTipo) {
    for (std::size_t i = 0; i < std::size(kTiposCampo); ++i)
        if (p_strTipo == QStringView(kTiposCampo[i].tipo)) return static_cast<std::int8_t>(i);
    return -1;
}

void ClsCampo::LeerTipo() { intFilaTipo_ = intFilaDeTipo(strTipoCampo_); }

// Works from a name, not from the field's stored row, so it also serves names no field has taken
// yet. The flag is optional, and it is the only way to tell an unknown type from a real "TXT", as
// both give "FTO_TXT".
QString ClsCampo::strClaseDeTipo(const QString& p_strTipo, bool* p_booConocido) {
    const TipoCampo* fila = FilaTipo(intFilaDeTipo(p_strTipo));
    if (p_booConocido) *p_booConocido = fila != nullptr;
    return fila ? strDeTabla(fila->clase) : QStringLiteral("FTO_TXT");
}

// An unknown type is treated as text, and the box appears at each call, so callers that only
// display a field go through strClaseDeTipo instead.
QString ClsCampo::strTipoFormateo() const {
    const TipoCampo* fila = FilaTipo(intFilaTipo_);
    if (fila) return strDeTabla(fila->clase);
    platform::showInformation(QString(), QStringLiteral("Tipo de campo desconocido '") + strTipoCampo_ + u'\'');
    return QStringLiteral("FTO_TXT");
}

QString ClsCampo::strPrefijoTipo() const {
    const TipoCampo* fila = FilaTipo(intFilaTipo_);
    return fila ? strDeTabla(fila->prefijo) : QString();
}

QString ClsCampo::strSufijoTipo() const {
    const TipoCampo* fila = FilaTipo(intFilaTipo_);
    return fila && *fila->prefijo ? QStringLiteral("#") : QString();
}

// The width that positions and cuts are based on. A "NE+" field declared 5 long takes 3 for "*@+",
// 5 digits and 1 for "#", 9 in all; a "NE+-" one takes 2 + 5 + 1 = 8. An unmasked or unknown type
// takes its declared length.
std::int32_t ClsCampo::lngLongRealCampo() const {
    const TipoCampo* fila = FilaTipo(intFilaTipo_);
    if (!fila || !*fila->prefijo) return intLongCampo_;
    return intLongCampo_ + static_cast<std::int32_t>(std::char_traits<char16_t>::length(fila->prefijo)) + 1;
}

// For a declared length of 5 the results are "00000", "+0000" or five blanks. The sign counts as
// one of the declared characters.
QString ClsCampo::strMarcador(const QString& p_strClase) const {
    const qint64 n = intLongCampo_;
    if (p_strClase == u"FTO_NUM") return strCeros(n);
    if (p_strClase == u"FTO_NUM+-") return u'+' + strCeros(n - 1);
    return QString(std::max<qint64>(n, 0), u' ');
}

QString ClsCampo::strFormatearValorFichero(const QString& p_strValor) const {
    return platform::guardedStep(QStringLiteral("Formatear Valor"), QString(), [&] {
        QString valor = p_strValor;
        // These characters are dropped, not replaced by blanks: "AB", a tab and "CD" give "ABCD".
        // Left in, each would use up a place of a text field and make a numeric value fail its
        // digit test.
        valor.remove(u'\t').remove(u'\n').remove(u'\r');
        const QString clase = strTipoFormateo();
        QString cuerpo;
        bool aceptado = true;
        // The refusal is worded only for a value refused.
        const char16_t* rechazo = nullptr;
        if (clase == u"FTO_NUM") {
            aceptado = booFormatearValorNumerico(valor, false, cuerpo);
            rechazo = u"Intenta asignar un valor no numérico '";
        } else if (clase == u"FTO_NUM+-") {
            aceptado = booFormatearValorNumerico(valor, true, cuerpo);
            rechazo = u"Intenta asignar un valor no numérico con signo '";
        } else if (clase == u"FTO_DEC3" || clase == u"FTO_DEC3+") {
            // Both three-decimal classes write the point; only "FTO_DEC3", the class of type
            // "DEC3+-", takes a sign.
            aceptado = booFormatearValorDecimal(valor, 3, cuerpo, clase == u"FTO_DEC3", false);
            rechazo = u"Intenta asignar un valor no numérico con 3 decimales '";
        } else if (clase.startsWith(u"FTO_CENT")) {
            // "FTO_CENT" is also the beginning of the "FTO_CENT3" names, so the longer one is
            // tested to settle between 3 and 2 decimals. These classes leave the point out and set
            // no wording of their own, which is why the general message below exists.
            const std::int16_t d = clase.startsWith(u"FTO_CENT3") ? 3 : 2;
            aceptado = booFormatearValorDecimal(valor, d, cuerpo, clase.endsWith(u"+-"), true);
        } else {
            // A text body never refuses; a failure inside it leaves blanks.
            booFormatearValorTexto(valor, cuerpo);
        }
        // A refusal only informs: the body already holds what the formatter left in place of the
        // value, and formatting goes on with it.
        if (!aceptado) {
            const QString mensaje = rechazo ? QString::fromUtf16(rechazo) + valor +
                                                  QStringLiteral("' en un campo numérico '") + strNombreCampo_ + u'\''
                                            : QStringLiteral("Intenta asignar un valor incorrecto '") + valor +
                                                  QStringLiteral("' en el campo '") + strNombreCampo_ + u'\'';
            platform::showInformation(QStringLiteral("Formatear Valor Fichero"), mensaje);
        }
        // An unmasked type's text is its body as it is.
        if (!FilaTipo(intFilaTipo_) || !*FilaTipo(intFilaTipo_)->prefijo) return cuerpo;
        // With "NE+" declared 5 long, the value "123" gives the body "00123" and the field text
        // "*@+00123#".
        return strPrefijoTipo() + cuerpo + strSufijoTipo();
    });
}

// The value is trimmed and put in its file form before it is measured, because composing
// characters can shorten it. A long text is cut, not refused: in a field of 5, "MADRID" becomes
// "MADRI" and "SUR" gets two blanks on the right.
bool ClsCampo::booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const {
    const bool booFormateado = platform::guardedStep(QStringLiteral("Formatear Valor Texto"), false, [&] {
        QString t = strTextoDelFichero(strRecortar(p_strValor));
        const qint64 n = intLongCampo_;
        if (t.size() < n)
            t += strRepetir(u' ', n - t.size());
        else
            t = strIzquierda(t, n);
        p_strResultado = t;
        return true;
    });
    if (!booFormateado) p_strResultado = strMarcador(QStringLiteral("FTO_TXT"));
    return booFormateado;
}

// Pads with zeros on the left, after dropping the zeros the value already has, so "000123" fits a
// field of 3. An empty value is accepted as zero in both forms. A number too long is refused,
// never cut, since losing digits would change the amount.
bool ClsCampo::booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strResultado) const {
    const QString marcador = strMarcador(p_booConSigno ? QStringLiteral("FTO_NUM+-") : QStringLiteral("FTO_NUM"));
    p_strResultado = marcador;
    const bool booFormateado = platform::guardedStep(QStringLiteral("Formatear Valor Numerico"), false, [&] {
        const qint64 n = intLongCampo_;
        QString t = strRecortar(p_strValor);
        if (!p_booConSigno) {
            if (!booEsNumerico(t)) return false;
            t = strQuitarCerosIzquierda(t);
            if (t.size() > n) return false;
            p_strResultado = strRepetir(u'0', n - t.size()) + t;
            return true;
        }
        // The sign is made explicit before the test: in a signed field of 5, "12" becomes "+12"
        // and ends as "+0012". An empty value must become "+0", because a sign without a digit is
        // refused.
        if (t.isEmpty())
            t = QStringLiteral("+0");
        else if (t[0] != u'+' && t[0] != u'-')
            t.prepend(u'+');
        if (!booNumeroConSigno(t)) return false;
        const QString signo = t.left(1);
        const QString digitos = strQuitarCerosIzquierda(t.mid(1));
        // The sign takes one place, so "12345" is refused in a signed field of 5, as 1 + 5 is more
        // than 5.
        if (signo.size() + digitos.size() > n) return false;
        p_strResultado = signo + strRepetir(u'0', n - signo.size() - digitos.size()) + digitos;
        return true;
    });
    if (!booFormateado) p_strResultado = marcador;
    return booFormateado;
}

bool ClsCampo::booFormatearValorDecimal(const QString& p_strValor, std::int16_t p_intDecimales, QString& p_strResultado,
                                        bool p_booConSigno, bool p_booSinPunto) const {
    const qint64 d = p_intDecimales;
    // Places left for the integer part once the decimals, the sign and the point are taken out. A
    // "DEC3+-" field of 8 has 8 - 3 - 2 = 3, so "12.5" gives "+012.500"; a "CENT" field of 7 has 7
    // - 2 - 1 + 1 = 5, so "12.5" gives "0001250".
    const qint64 k = lngLongRealCampo() - d - (p_booConSigno ? 2 : 1) + (p_booSinPunto ? 1 : 0);
    const QString punto = p_booSinPunto ? QString() : QStringLiteral(".");
    if (k < 0) {
        // Not even the sign, the point and the decimals fit: there is no
        // zero of this form to stand in, the body is empty, and a record
        // built around the field is refused for its length.
        p_strResultado.clear();
        platform::showInformation(QStringLiteral("Formatear Valor Decimal"), strTextoArgumentoNoValido());
        return false;
    }
    const QString marcador = (p_booConSigno ? QStringLiteral("+") : QString()) + strCeros(k) + punto + strCeros(d);
    p_strResultado = marcador;
    const bool booFormateado = platform::guardedStep(QStringLiteral("Formatear Valor Decimal"), false, [&] {
        QString signo, entero, decimal;
        if (!booDescomponerNumeroCampo(p_strValor, QStringLiteral("."), signo, entero, decimal)) return false;
        // Sizes are compared after the surplus zeros are gone, so "1.5000" fits 3 decimals while
        // "1.2345" is refused: decimals are never rounded or cut.
        if (decimal.size() > d || entero.size() > k) return false;
        // An unsigned type drops a "+" and refuses a "-"; a signed type supplies the "+" that is
        // missing.
        if (!p_booConSigno) {
            if (signo == u"+") signo.clear();
            if (!signo.isEmpty()) return false;
        } else if (signo.isEmpty()) {
            signo = QStringLiteral("+");
        }
        p_strResultado = signo + strRepetir(u'0', k - entero.size()) + entero + punto + decimal +
                         strRepetir(u'0', d - decimal.size());
        return true;
    });
    if (!booFormateado) p_strResultado = marcador;
    return booFormateado;
}

// Splits in one pass: "-012.50" gives "-", "12" and "5". An empty value succeeds with three empty
// parts, which is how an empty decimal value ends up as zero. Blanks are not skipped, so one
// anywhere fails. After a failure the parts hold only what was read so far and must not be used.
bool ClsCampo::booDescomponerNumeroCampo(const QString& p_strValor, const QString& p_strSeparador, QString& p_strSigno,
                                         QString& p_strEntero, QString& p_strDecimal) {
    return platform::guardedStep(QStringLiteral("Descomponer Numero"), false, [&] {
        p_strSigno.clear();
        p_strEntero.clear();
        p_strDecimal.clear();
        bool fallo = false;
        bool separadorVisto = false;
        for (qsizetype i = 0; i < p_strValor.size() && !fallo; ++i) {
            const QChar c = p_strValor[i];
            if (booEsDigito(c)) {
                (separadorVisto ? p_strDecimal : p_strEntero) += c;
            } else if (c == u'+' || c == u'-') {
                // A sign counts only as the first character, so "12-" fails.
                if (i == 0)
                    p_strSigno = c;
                else
                    fallo = true;
            } else if (p_strSeparador.size() == 1 && c == p_strSeparador[0]) {
                // A second separator fails, as in "1.234.5"; there is no thousands mark.
                if (separadorVisto) fallo = true;
                separadorVisto = true;
            } else {
                fallo = true;
            }
        }
        p_strEntero = strQuitarCerosIzquierda(p_strEntero);
        p_strDecimal = strQuitarCerosDerecha(p_strDecimal);
        return !fallo;
    });
}

// Turns leading zeros into blanks for the trimming to remove. The loop stops before the last
// character, so "000" gives "0" and not an empty text.
QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strValor) {
    QString t = p_strValor;
    for (qsizetype i = 0; i < t.size() - 1 && t[i] == u'0'; ++i) t[i] = u' ';
    return strRecortar(t);
}

// The mirror case, for decimals: "500" gives "5". The first character is kept, so "000" gives "0".
QString ClsCampo::strQuitarCerosDerecha(const QString& p_strValor) {
    QString t = p_strValor;
    for (qsizetype i = t.size() - 1; i >= 1 && t[i] == u'0'; --i) t[i] = u' ';
    return strRecortar(t);
}

namespace {

// Text and the "FTO_CENT" classes get an empty text, which the formatters turn into blanks and
// zeros. An empty default also counts as no value in ComprobarObligatorio, while "0" does not, so
// a change here alters when that box appears.
QString strCeroDeClase(const QString& p_strClase) {
    if (p_strClase == u"FTO_NUM") return QStringLiteral("0");
    if (p_strClase == u"FTO_NUM+-") return QStringLiteral("+0");
    if (p_strClase == u"FTO_DEC3") return QStringLiteral("+0.000");
    if (p_strClase == u"FTO_DEC3+") return QStringLiteral("0.000");
    return QString();
}

}  // namespace

QString ClsCampo::strValorDefectoCampo() const {
    // Asked for once per field of every record built: the box's title is
    // worded only for a failure.
    return platform::guardedStepReported(
        QString(),
        [&](const platform::Failure& p_Fallo) {
            platform::showInformation(QStringLiteral("Valor Defecto '") + strNombreCampo_ + u'\'', p_Fallo.text);
        },
        [&] {
            const QString& ciego = strCiegoNormalizado_;
            // A constant of "FILLER" only marks the field as filling, so the field takes its
            // class's zero instead of that word. The comparison uses the normalized constant, but
            // the constant itself is returned as it was declared.
            if (!ciego.isEmpty() && ciego != u"FILLER") return strCampoCiego_;
            return strCeroDeClase(strTipoFormateo());
        });
}

QString ClsCampo::strValorDefectoSinAviso() const {
    const QString& ciego = strCiegoNormalizado_;
    if (!ciego.isEmpty() && ciego != u"FILLER") return strCampoCiego_;
    // Asks by type name because strTipoFormateo would show its box for an unknown type.
    return strCeroDeClase(strClaseDeTipo(strTipoCampo_));
}

std::int32_t ClsCampo::lngLongitudMinima(const QString& p_strTipo) {
    const TipoCampo* fila = FilaTipo(intFilaDeTipo(p_strTipo));
    return fila ? fila->minimo : 1;
}

// An empty text passes, so callers that need a digit must test the length themselves, as
// booNumeroConSigno does.
bool ClsCampo::booEsNumerico(const QString& p_strValor) {
    for (const QChar c : p_strValor)
        if (!booEsDigito(c)) return false;
    return true;
}

bool ClsCampo::booSoloDigitos(const QString& p_strValor) { return booEsNumerico(p_strValor); }

bool ClsCampo::booNumeroConSigno(const QString& p_strValor) {
    return p_strValor.size() >= 2 && (p_strValor[0] == u'+' || p_strValor[0] == u'-') &&
           booEsNumerico(p_strValor.mid(1));
}

bool ClsCampo::booDecimalConSigno(const QString& p_strValor, std::int16_t p_intDecimales) {
    // With 3 decimals, "+12.500" has 7 characters, so the point belongs in place 4: after it come
    // exactly the three decimals.
    const qsizetype p = p_strValor.size() - p_intDecimales;  // 1-based place of the point
    for (qsizetype i = 1; i <= p_strValor.size(); ++i) {
        const QChar c = p_strValor[i - 1];
        if (i == 1) {
            if (c != u'+' && c != u'-') return false;
        } else if (i == p && p >= 2) {
            if (c != u'.') return false;
        } else if (!booEsDigito(c)) {
            return false;
        }
    }
    return true;
}

bool ClsCampo::booDecimalSinSigno(const QString& p_strValor, std::int16_t p_intDecimales) {
    // The same count without a sign: "12.500" has 6 characters and its point in place 3.
    const qsizetype p = p_strValor.size() - p_intDecimales;
    for (qsizetype i = 1; i <= p_strValor.size(); ++i) {
        const QChar c = p_strValor[i - 1];
        if (i == p && p >= 1) {
            if (c != u'.') return false;
        } else if (!booEsDigito(c)) {
            return false;
        }
    }
    return true;
}

// Looks only for an empty text, so blanks count as content; strExtraerValor does not trim what it
// cuts.
bool ClsCampo::booObligatorioCumplido(const QString& p_strValor) const {
    return !booObligatorio_ || !p_strValor.isEmpty();
}

}  // namespace filemgr
