// Formatting a value into the width of a field: the formatting class of the
// type, the body by class, the masks around it, and the value of a field
// that is given none.
#include "filemgr/ClsCampo.h"

#include "filemgr/FalloFicheros.h"
#include "common/platform/TextCodec.h"

#include <algorithm>

namespace filemgr {

using namespace texto;

namespace {

QString strCeros(qint64 n) { return QString(std::max<qint64>(n, 0), u'0'); }

// n characters of zeros, the first a "+" when signed: what a field too
// short for its type holds.
QString strRelleno(qint64 n, bool p_booConSigno) {
    if (n <= 0) return QString();
    return p_booConSigno ? u'+' + strCeros(n - 1) : strCeros(n);
}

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

QString ClsCampo::strClaseDeTipo(const QString& p_strTipo, bool* p_booConocido) {
    static const struct {
        const char16_t* tipo;
        const char16_t* clase;
    } kClases[] = {
        {u"NE+", u"FTO_NUM"},        {u"NNE+", u"FTO_NUM"},       {u"NUM", u"FTO_NUM"},      {u"INE+", u"FTO_NUM"},
        {u"NUM+-", u"FTO_NUM+-"},    {u"NE+-", u"FTO_NUM+-"},     {u"NNE+-", u"FTO_NUM+-"},  {u"DEC3+-", u"FTO_DEC3"},
        {u"DEC3", u"FTO_DEC3+"},     {u"TXT", u"FTO_TXT"},        {u"CENT", u"FTO_CENT"},    {u"CENT+-", u"FTO_CENT+-"},
        {u"CENT3", u"FTO_CENT3"},    {u"CENT3+-", u"FTO_CENT3+-"},
    };
    for (const auto& c : kClases) {
        if (p_strTipo == QStringView(c.tipo)) {
            if (p_booConocido) *p_booConocido = true;
            return QString::fromUtf16(c.clase);
        }
    }
    if (p_booConocido) *p_booConocido = false;
    return QStringLiteral("FTO_TXT");
}

QString ClsCampo::strTipoFormateo() const {
    bool conocido = false;
    const QString clase = strClaseDeTipo(strTipoCampo_, &conocido);
    if (!conocido)
        platform::showInformation(QString(), QStringLiteral("Tipo de campo desconocido '") + strTipoCampo_ + u'\'');
    return clase;
}

QString ClsCampo::strMarcador(const QString& p_strClase) const {
    const qint64 n = intLongCampo_;
    if (p_strClase == u"FTO_NUM") return strCeros(n);
    if (p_strClase == u"FTO_NUM+-") return u'+' + strCeros(n - 1);
    return QString(std::max<qint64>(n, 0), u' ');
}

QString ClsCampo::strFormatearValorFichero(const QString& p_strValor) const {
    return platform::guardedStep(QStringLiteral("Formatear Valor"), QString(), [&] {
        QString valor = p_strValor;
        valor.remove(u'\t').remove(u'\n').remove(u'\r');
        const QString clase = strTipoFormateo();
        const std::int32_t minimo = lngLongitudMinima(strTipoCampo_);
        if (minimo > 1 && intLongCampo_ < minimo) {
            // The type's own form (sign, point, decimals) does not fit: no
            // value can be written, and the field keeps its width.
            platform::showInformation(QStringLiteral("Formatear Valor Fichero"),
                                      QStringLiteral("El campo '") + strNombreCampo_ + QStringLiteral("' de tipo ") +
                                          strTipoCampo_ + QStringLiteral(" tiene ") + QString::number(intLongCampo_) +
                                          QStringLiteral(" caracteres y su tipo necesita al menos ") +
                                          QString::number(minimo) + u'.');
            return strPrefijoTipo() + strRelleno(intLongCampo_, clase.endsWith(u"+-") || clase == u"FTO_DEC3") +
                   strSufijoTipo();
        }
        QString cuerpo;
        bool aceptado = true;
        QString rechazo;
        const QString enCampo = QStringLiteral("' en un campo numérico '") + strNombreCampo_ + u'\'';
        if (clase == u"FTO_NUM") {
            aceptado = booFormatearValorNumerico(valor, false, cuerpo);
            rechazo = QStringLiteral("Intenta asignar un valor no numérico '") + valor + enCampo;
        } else if (clase == u"FTO_NUM+-") {
            aceptado = booFormatearValorNumerico(valor, true, cuerpo);
            rechazo = QStringLiteral("Intenta asignar un valor no numérico con signo '") + valor + enCampo;
        } else if (clase == u"FTO_DEC3" || clase == u"FTO_DEC3+") {
            aceptado = booFormatearValorDecimal(valor, 3, cuerpo, clase == u"FTO_DEC3", false);
            rechazo = QStringLiteral("Intenta asignar un valor no numérico con 3 decimales '") + valor + enCampo;
        } else if (clase.startsWith(u"FTO_CENT")) {
            const std::int16_t d = clase.startsWith(u"FTO_CENT3") ? 3 : 2;
            aceptado = booFormatearValorDecimal(valor, d, cuerpo, clase.endsWith(u"+-"), true);
            rechazo = QStringLiteral("Intenta asignar un valor incorrecto '") + valor + QStringLiteral("' en el campo '") +
                      strNombreCampo_ + u'\'';
        } else {
            // A text body never refuses; a failure inside it leaves blanks.
            booFormatearValorTexto(valor, cuerpo);
        }
        if (!aceptado) platform::showInformation(QStringLiteral("Formatear Valor Fichero"), rechazo);
        return strPrefijoTipo() + cuerpo + strSufijoTipo();
    });
}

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
        if (t.isEmpty())
            t = QStringLiteral("+0");
        else if (t[0] != u'+' && t[0] != u'-')
            t.prepend(u'+');
        if (!booNumeroConSigno(t)) return false;
        const QString signo = t.left(1);
        const QString digitos = strQuitarCerosIzquierda(t.mid(1));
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
    const qint64 k = lngLongRealCampo() - d - (p_booConSigno ? 2 : 1) + (p_booSinPunto ? 1 : 0);
    const QString punto = p_booSinPunto ? QString() : QStringLiteral(".");
    if (k < 0) {
        // Not even the sign, the point and the decimals fit.
        p_strResultado = strRelleno(lngLongRealCampo(), p_booConSigno);
        return false;
    }
    const QString marcador = (p_booConSigno ? QStringLiteral("+") : QString()) + strCeros(k) + punto + strCeros(d);
    p_strResultado = marcador;
    const bool booFormateado = platform::guardedStep(QStringLiteral("Formatear Valor Decimal"), false, [&] {
        QString signo, entero, decimal;
        if (!booDescomponerNumeroCampo(p_strValor, QStringLiteral("."), signo, entero, decimal)) return false;
        if (decimal.size() > d || entero.size() > k) return false;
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

bool ClsCampo::booDescomponerNumeroCampo(const QString& p_strValor, const QString& p_strSeparador,
                                         QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal) {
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
                if (i == 0)
                    p_strSigno = c;
                else
                    fallo = true;
            } else if (p_strSeparador.size() == 1 && c == p_strSeparador[0]) {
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

QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strValor) {
    QString t = p_strValor;
    for (qsizetype i = 0; i < t.size() - 1 && t[i] == u'0'; ++i) t[i] = u' ';
    return strRecortar(t);
}

QString ClsCampo::strQuitarCerosDerecha(const QString& p_strValor) {
    QString t = p_strValor;
    for (qsizetype i = t.size() - 1; i >= 1 && t[i] == u'0'; --i) t[i] = u' ';
    return strRecortar(t);
}

namespace {

QString strCeroDeClase(const QString& p_strClase) {
    if (p_strClase == u"FTO_NUM") return QStringLiteral("0");
    if (p_strClase == u"FTO_NUM+-") return QStringLiteral("+0");
    if (p_strClase == u"FTO_DEC3") return QStringLiteral("+0.000");
    if (p_strClase == u"FTO_DEC3+") return QStringLiteral("0.000");
    return QString();
}

}  // namespace

QString ClsCampo::strValorDefectoCampo() const {
    return platform::guardedStep(QStringLiteral("Valor Defecto '") + strNombreCampo_ + u'\'', QString(), [&] {
        const QString ciego = strNormalizar(strCampoCiego_);
        if (!ciego.isEmpty() && ciego != u"FILLER") return strCampoCiego_;
        return strCeroDeClase(strTipoFormateo());
    });
}

QString ClsCampo::strValorDefectoSinAviso() const {
    const QString ciego = strNormalizar(strCampoCiego_);
    if (!ciego.isEmpty() && ciego != u"FILLER") return strCampoCiego_;
    return strCeroDeClase(strClaseDeTipo(strTipoCampo_));
}

std::int32_t ClsCampo::lngLongitudMinima(const QString& p_strTipo) {
    const QString clase = strClaseDeTipo(p_strTipo);
    if (clase == u"FTO_NUM+-") return 2;    // sign and a digit
    if (clase == u"FTO_DEC3") return 6;     // sign, a digit, point and three decimals
    if (clase == u"FTO_DEC3+") return 5;    // a digit, point and three decimals
    if (clase == u"FTO_CENT") return 2;     // the two implied decimals
    if (clase == u"FTO_CENT+-") return 3;   // sign and two decimals
    if (clase == u"FTO_CENT3") return 3;    // three decimals
    if (clase == u"FTO_CENT3+-") return 4;  // sign and three decimals
    return 1;
}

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

bool ClsCampo::booObligatorioCumplido(const QString& p_strValor) const {
    return !booObligatorio_ || !p_strValor.isEmpty();
}

}  // namespace filemgr
