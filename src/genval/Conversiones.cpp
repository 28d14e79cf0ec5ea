/*
 * Turns a QVariant into text, double, whole number or Currency, with nullopt for what cannot be
 * converted. Each conversion first settles the empty value, then null, then Currency, and only
 * then looks at the other types. Whole numbers and Currency fall back on aDoble, so its rules for
 * booleans and texts hold there too. The regional form comes from the default QLocale, read afresh
 * at each use.
 */
#include "genval/Conversiones.h"
#include "common/platform/TextTrim.h"

#include "common/platform/RuntimeFailure.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>

namespace genval {

namespace {

bool esMoneda(const QVariant& v) { return v.metaType() == QMetaType::fromType<platform::Currency>(); }

// The option affects writing only: 1234567 is written without group marks, while texts with them
// can still be read.
QLocale localUsuario() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// The order matters for texts valid in both forms: where "." groups thousands, "1.234" is 1234,
// not 1.234. A blank text gives nullopt, unlike the empty value, which is 0.
std::optional<double> textoADoble(const QString& texto) {
    const QString t = platform::trimBlanks(texto);
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    double d = localUsuario().toDouble(t, &ok);
    if (!ok) d = QLocale::c().toDouble(t, &ok);
    // QLocale also reads "inf" and "nan", so a successful parse is not enough.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

template <typename T>
std::optional<T> enteroCercano(double d) {
    const double r = std::nearbyint(d);  // halves to even under the default rounding mode
    // The range is tested after rounding and before the cast, which would be undefined out of
    // range. For qint16, 32767.4 becomes 32767 and fits; 32767.5 becomes 32768 and gives nullopt.
    if (!std::isfinite(r) || r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}

template <typename T>
std::optional<T> aEntero(const QVariant& v) {
    if (esVacio(v)) return T(0);
    if (esNulo(v)) return std::nullopt;
    if (esMoneda(v)) {
        // Currency is rounded by its own method, without passing through double; a failure inside
        // gives nullopt and shows no box.
        return platform::guardedStepSilent(std::optional<T>(), [&]() -> std::optional<T> {
            const std::int64_t n = v.value<platform::Currency>().toInteger(platform::Rounding::HalfToEven);
            if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(n);
        });
    }
    const std::optional<double> d = aDoble(v);
    if (!d) return std::nullopt;
    return enteroCercano<T>(*d);
}

}  // namespace

bool esVacio(const QVariant& v) { return !v.isValid(); }

// An invalid QVariant also answers true to isNull, so isValid is what keeps empty and null apart.
bool esNulo(const QVariant& v) { return v.isValid() && v.isNull(); }

std::optional<QString> aTexto(const QVariant& v) {
    if (esVacio(v)) return QString();
    if (esNulo(v)) return std::nullopt;
    if (esMoneda(v)) {
        QString t = v.value<platform::Currency>().toPlainText();
        return t.replace(QLatin1Char('.'), localUsuario().decimalPoint());
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3 (or 0,3).
    case QMetaType::Float: return localUsuario().toString(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return localUsuario().toString(v.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime: return localUsuario().toString(v.toDateTime(), QLocale::ShortFormat);
    default: break;
    }
    if (!v.canConvert<QString>()) return std::nullopt;
    return v.toString();
}

std::optional<double> aDoble(const QVariant& v) {
    if (esVacio(v)) return 0.0;
    if (esNulo(v)) return std::nullopt;
    if (esMoneda(v))
        return static_cast<double>(v.value<platform::Currency>().units()) /
               static_cast<double>(platform::Currency::kScale);
    // Types not listed, dates among them, have no numeric value here, even where QVariant could
    // convert them.
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: return textoADoble(v.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble();
    default: return std::nullopt;
    }
}

std::optional<qint32> aEntero32(const QVariant& v) { return aEntero<qint32>(v); }

// The same steps as aEntero32 with narrower limits: 40000 fits there and gives nullopt here.
std::optional<qint16> aEntero16(const QVariant& v) { return aEntero<qint16>(v); }

std::optional<platform::Currency> aMoneda(const QVariant& v) {
    if (esVacio(v)) return platform::Currency();
    if (esNulo(v)) return std::nullopt;
    if (esMoneda(v)) return v.value<platform::Currency>();
    // Text is tried as Currency first, so its decimals need not pass through double. With a
    // decimal comma, "12,5" is parsed as "12.5"; a text that parse refuses goes on to aDoble.
    if (v.metaType().id() == QMetaType::QString) {
        QString t = platform::trimBlanks(v.toString());
        const QString punto = localUsuario().decimalPoint();
        if (punto != QLatin1String(".")) t.replace(punto, QStringLiteral("."));
        if (auto c = platform::Currency::parse(t, platform::Rounding::HalfToEven)) return c;
    }
    const std::optional<double> d = aDoble(v);
    if (!d) return std::nullopt;
    const double unidades = std::nearbyint(*d * static_cast<double>(platform::Currency::kScale));
    // The limit lies just below 2^63 (about 9.223e18), which keeps the cast to int64 defined.
    if (!std::isfinite(unidades) || std::fabs(unidades) >= 9.2e18) return std::nullopt;
    return platform::Currency::fromUnits(static_cast<std::int64_t>(unidades));
}

}  // namespace genval
