#include "common/FuncionesBasicas.h"

#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextTrim.h"

#include <QSysInfo>
#include <QThread>

#include <cmath>
#include <limits>

namespace FuncionesBasicas {

namespace {

constexpr qint16 kMaxInt16 = std::numeric_limits<qint16>::max();

QString relleno(const QString& p_strCarRelleno, qsizetype n) { return QString(n, p_strCarRelleno.at(0)); }

// Left (`derecha` false) or right alignment of a text in `ancho` characters.
QString alinear(const QString& texto, qsizetype ancho, const QString& p_strCarRelleno, bool derecha) {
    if (ancho < 0) return texto;
    if (texto.size() >= ancho) return derecha ? texto.right(ancho) : texto.left(ancho);
    if (p_strCarRelleno.isEmpty()) return texto;
    const QString f = relleno(p_strCarRelleno, ancho - texto.size());
    return derecha ? f + texto : texto + f;
}

QString alinearNumero(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno, bool derecha) {
    QString signo;
    QString resto = p_strNumero;
    qsizetype ancho = p_intLong;
    if (!resto.isEmpty() && (resto.at(0) == QLatin1Char('+') || resto.at(0) == QLatin1Char('-'))) {
        signo = resto.left(1);
        resto = resto.mid(1);
        --ancho;
    }
    if (ancho < 0) return p_strNumero;
    if (resto.size() < ancho && p_strCarRelleno.isEmpty()) return p_strNumero;
    return signo + alinear(resto, ancho, p_strCarRelleno, derecha);
}

bool esEntero(double x) { return std::isfinite(x) && x == std::floor(x); }

// A double quotient back into currency, as the original's assignment of a
// double to a currency result: four decimals, halves to even.
platform::Currency monedaDeDoble(double x) {
    const double unidades = std::nearbyint(x * static_cast<double>(platform::Currency::kScale));
    if (!std::isfinite(unidades) || std::fabs(unidades) >= 9.2e18) throw platform::OverflowError();
    return platform::Currency::fromUnits(static_cast<std::int64_t>(unidades));
}

double monedaADoble(platform::Currency c) {
    return static_cast<double>(c.units()) / static_cast<double>(platform::Currency::kScale);
}

// 10 to the power d as currency (four decimals: 10^-5 and below are 0).
platform::Currency potenciaDiez(qint16 d) {
    std::int64_t unidades = platform::Currency::kScale;
    if (d >= 0) {
        for (int i = 0; i < d; ++i) {
            if (unidades > std::numeric_limits<std::int64_t>::max() / 10) throw platform::OverflowError();
            unidades *= 10;
        }
    } else {
        for (int i = 0; i < -d && unidades > 0; ++i) unidades /= 10;
    }
    return platform::Currency::fromUnits(unidades);
}

}  // namespace

QString strQuitarBlancos(const QString& p_str) { return platform::trimBlanks(p_str); }

bool booStrVacio(const QString& p_strString) { return strQuitarBlancos(p_strString).isEmpty(); }

QString strAddBS(const QString& p_strPath) {
    QString ruta = platform::toSlashes(strQuitarBlancos(p_strPath));
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    return ruta;
}

QString strAlinNumeroDer(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno) {
    return alinearNumero(p_strNumero, p_intLong, p_strCarRelleno, true);
}

QString strAlinNumeroIzq(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno) {
    return alinearNumero(p_strNumero, p_intLong, p_strCarRelleno, false);
}

QString strAlinCadenaIzq(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno) {
    return alinear(p_strCadena, p_longitud, p_strCarRelleno, false);
}

QString strAlinCadenaDer(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno) {
    return alinear(p_strCadena, p_longitud, p_strCarRelleno, true);
}

QString strAlinCadenaCen(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno) {
    if (p_longitud < 0) return p_strCadena;
    if (p_strCadena.size() >= p_longitud) return p_strCadena.left(p_longitud);
    if (p_strCarRelleno.isEmpty()) return p_strCadena;
    const qsizetype g = p_longitud - p_strCadena.size();
    // Half of an odd gap goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const qsizetype h = static_cast<qsizetype>(std::nearbyint(static_cast<double>(g) / 2.0));
    return relleno(p_strCarRelleno, g - h) + p_strCadena + (h > 0 ? relleno(p_strCarRelleno, h) : QString());
}

qint16 intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino) {
    QStringList trozos;
    if (p_strSeparador.isEmpty()) {
        // An empty separator is found everywhere without moving on; cutting
        // nothing is the only reading that ends.
        if (!p_strLinea.isEmpty()) trozos << p_strLinea;
    } else {
        qsizetype inicio = 0;
        while (inicio < p_strLinea.size()) {
            qsizetype pos = p_strLinea.indexOf(p_strSeparador, inicio, Qt::CaseSensitive);
            if (pos < 0) pos = p_strLinea.size();
            trozos << p_strLinea.mid(inicio, pos - inicio);
            if (trozos.size() > kMaxInt16) return 0;  // the count would not fit; the list stays
            inicio = pos + p_strSeparador.size();
        }
    }
    const auto n = static_cast<qint16>(trozos.size());
    if (trozos.isEmpty()) trozos << QString();
    p_strDestino = trozos;
    return n;
}

QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive, qint16 p_intVeces) {
    if (p_strDonde.isEmpty()) return QString();
    if (p_strOrigen.isEmpty() || p_intVeces == 0) return p_strDonde;
    const Qt::CaseSensitivity cs = p_booCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int veces = p_intVeces;
    const auto otraVez = [&veces] { return veces < 0 || --veces > 0; };
    const qsizetype n = p_strOrigen.size();
    const QStringView donde(p_strDonde);
    qsizetype p = p_strDonde.indexOf(p_strOrigen, 0, cs);
    if (p < 0) return p_strDonde;

    QString resultado = p_strDonde.left(p);
    // A replacement that holds the sought text would be found again at the
    // place it was inserted, for ever: the search then goes on after it, and
    // what follows each insertion is the rest of the original text.
    if (p_strDestino.contains(p_strOrigen, cs)) {
        qsizetype desde = p + n;
        resultado += p_strDestino;
        while (otraVez()) {
            p = p_strDonde.indexOf(p_strOrigen, desde, cs);
            if (p < 0) break;
            resultado += donde.mid(desde, p - desde);
            resultado += p_strDestino;
            desde = p + n;
        }
        resultado += donde.mid(desde);
        return resultado;
    }

    // Otherwise the search goes on from the first character of the inserted
    // replacement. Everything before that character is final, and the text
    // from it on is always the replacement followed by a tail of the
    // original, so the text is never rebuilt: an occurrence either starts in
    // the replacement (and reaches into the tail, since the replacement
    // alone does not hold it) or lies in the tail. Each replacement eats at
    // least one character of the tail, so this ends.
    const qsizetype d = p_strDestino.size();
    qsizetype cola = p + n;  // where the tail starts in p_strDonde
    while (otraVez()) {
        QString borde = p_strDestino;
        borde += donde.mid(cola, n - 1);
        const qsizetype q = borde.indexOf(p_strOrigen, 0, cs);
        if (q >= 0 && q < d) {
            resultado += QStringView(p_strDestino).first(q);
            cola += q + n - d;
            continue;
        }
        p = p_strDonde.indexOf(p_strOrigen, cola, cs);
        if (p < 0) break;
        resultado += p_strDestino;
        resultado += donde.mid(cola, p - cola);
        cola = p + n;
    }
    resultado += p_strDestino;
    resultado += donde.mid(cola);
    return resultado;
}

double dblMax(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 < p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

double dblMin(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 > p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

double dblRound(double p_dblNumero, qint16 p_intDecimales) {
    if (p_intDecimales >= 0 && esEntero(p_dblNumero)) return p_dblNumero;
    const double f = std::pow(10.0, p_intDecimales);
    const double t = p_dblNumero * f;
    if (!std::isfinite(t) || f == 0.0) return 0;
    double r = std::floor(t);
    if (t - r >= 0.5) r += 1;
    const double resultado = r / f;
    return std::isfinite(resultado) ? resultado : 0;
}

double dblTruncar(double p_dblNumero, qint16 p_intDecimales) {
    if (esEntero(p_dblNumero)) return p_dblNumero;
    const double f = std::pow(10.0, p_intDecimales);
    const double resultado = std::floor(p_dblNumero * f) / f;
    return std::isfinite(resultado) ? resultado : p_dblNumero;
}

platform::Currency curRound(platform::Currency p_curNumero, qint16 p_intDecimales) {
    return platform::guardedStepSilent(platform::Currency(), [&]() -> platform::Currency {
        const std::int64_t escala = platform::Currency::kScale;
        if (p_intDecimales >= 0 && p_curNumero.units() % escala == 0) return p_curNumero;
        const platform::Currency f = potenciaDiez(p_intDecimales);
        if (f.isZero()) return platform::Currency();
        const platform::Currency t = p_curNumero * f;
        // Largest whole number not above t.
        std::int64_t entero = t.units() / escala;
        if (t.units() % escala != 0 && t.units() < 0) --entero;
        platform::Currency r = platform::Currency::fromInteger(entero);
        if ((t - r) >= platform::Currency::fromUnits(escala / 2)) r += platform::Currency::fromInteger(1);
        return monedaDeDoble(monedaADoble(r) / monedaADoble(f));
    });
}

bool booExisteFile(const QString& p_strFile) {
    if (booStrVacio(p_strFile)) return false;
    return !platform::findExisting(p_strFile).isEmpty();
}

QString strGetTempPath() {
    QString ruta = platform::tempFolder();
    if (ruta.isEmpty()) return QString();
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    return ruta;
}

QString strGetWindowsDirectory() { return platform::windowsFolder(); }

QString strGetSystemDirectory() { return platform::systemFolder(); }

QVariant strGetShortFileName(const QString& p_strFileName) {
    if (booStrVacio(p_strFileName)) return QVariant();
    return QVariant(p_strFileName);
}

QString strGetComputerName() { return QSysInfo::machineHostName(); }

void Parar(qint32 p_lngMilliseconds) {
    if (p_lngMilliseconds > 0) QThread::msleep(static_cast<unsigned long>(p_lngMilliseconds));
}

qint16 INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas) {
    const QStringList claves = platform::profileKeys(platform::resolvePath(p_strFichero), p_strSeccion);
    // The names as the system hands them over: each ended by a NUL, the
    // whole cut to what a buffer of 4,096 characters takes.
    constexpr qsizetype kBuffer = 4096;
    QString texto;
    for (const QString& clave : claves) texto += clave + QChar(u'\0');
    if (texto.size() > kBuffer - 1) texto.truncate(kBuffer - 2);
    return intTrocear(texto, QString(QChar(u'\0')), p_strEntradas);
}

QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                          const QString& p_strDefecto) {
    return platform::readProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strEntrada, p_strDefecto,
                                       255);
}

qint16 INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                             const QString& p_strValor) {
    return platform::writeProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strEntrada, p_strValor)
               ? 1
               : 0;
}

QString strOemToAnsi(const QString& p_strOEM) { return platform::oemToAnsi(p_strOEM); }

QString strAnsiToOem(const QString& p_strANSI) { return platform::ansiToOem(p_strANSI); }

}  // namespace FuncionesBasicas
