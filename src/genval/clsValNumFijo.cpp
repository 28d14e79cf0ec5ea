/*
 * Checks a fixed-length number against its control letter without showing messages: the outcome is
 * read from the flags and intError. Assigning strValor prepares the text, stores it in the
 * clsValidacion object and, when that object reports a started and changed value, runs Analizar
 * and then Validar. Analizar settles the format and computes the expected letter; Validar compares
 * that letter with the last character, so it needs Analizar to have run first.
 */
#include "genval/clsValNumFijo.h"

#include "genval/TextoValidacion.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"

namespace genval {

namespace {

// The control letter by the remainder modulo 23 (Y ninth, X fifteenth).
const QString kLetras = QStringLiteral("ABCDEFGHYJKLMNXPQRSTUVW");

}  // namespace

clsValNumFijo::clsValNumFijo() : m_objValidacion(std::make_unique<clsValidacion>()) {}

clsValNumFijo::~clsValNumFijo() = default;

qint16 clsValNumFijo::intError() const { return m_objValidacion->intError(); }

QString clsValNumFijo::strValor() const { return m_objValidacion->strValor(); }

bool clsValNumFijo::booValCorrecto() const { return m_objValidacion->booValor_Correcto(); }

bool clsValNumFijo::booAutoFormato() const { return m_booAutoFormato; }

void clsValNumFijo::booAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }

bool clsValNumFijo::booFmtCorrecto() const { return m_objValidacion->booFormato_Correcto(); }

// Gives the computed letter, not the typed one, so it can be read even when the typed letter is
// wrong.
QString clsValNumFijo::strLetraControl() const {
    return m_objValidacion->booFormato_Correcto() ? m_strLetraControl : QString();
}

void clsValNumFijo::strValor(QString p_strValor) { Asignar_Valor(p_strValor); }

QVariant clsValNumFijo::strTipo() const { return QVariant(m_strTipo); }

void clsValNumFijo::Asignar_Valor(const QString& p_strValor) {
    platform::guardedRunSilent([&] {
        QString v = platform::upperCase(FuncionesBasicas::strQuitarBlancos(p_strValor));
        if (m_booAutoFormato) v = strRellenarConCeros(v, 7);
        m_objValidacion->strValor(v);
        // The comparison uses the prepared text. An empty or repeated value skips the block, so
        // the earlier letter and type stay stored.
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booValor_Cambiado()) {
            m_strLetraControl.clear();
            m_strTipo.clear();
            if (Analizar()) Validar();
            m_objValidacion->booValor_Cambiado(false);
        }
    });
}

bool clsValNumFijo::Analizar() {
    return platform::guardedStepSilent(false, [&] {
        const auto hallazgo = [&](qint16 n) {
            m_objValidacion->intError(n);
            return false;
        };
        const QString s = m_objValidacion->strValor();
        // Any first character that is not a digit counts as the type and stays out of the sums. s
        // is not empty, since Asignar_Valor calls this only for a started value.
        const qsizetype inicio = esDigito(s.front()) ? 0 : 1;
        const QString cifras = s.mid(inicio);
        if (cifras.size() > 8) return hallazgo(1);
        if (cifras.size() < 8) return hallazgo(2);
        const QString digitos = cifras.left(7);
        for (QChar c : digitos)
            if (!esDigito(c)) return hallazgo(5);
        const QString unido = QStringLiteral("1057") + digitos;
        int impares = 0;
        int pares = 0;
        // For 1234567 the text is 10571234567: the odd places add up to 22 and the even ones to
        // 19, so n is 2219, its remainder modulo 23 is 11 and the letter is L.
        for (qsizetype i = 0; i < unido.size(); ++i) (i % 2 == 0 ? impares : pares) += unido.at(i).unicode() - u'0';
        const QString n = FuncionesBasicas::strAlinNumeroDer(QString::number(impares), 2, QStringLiteral("0")) +
                          FuncionesBasicas::strAlinNumeroDer(QString::number(pares), 2, QStringLiteral("0"));
        m_strLetraControl = kLetras.at(n.toInt() % 23);
        m_strTipo = inicio == 1 ? s.left(1) : QString();
        m_objValidacion->booFormato_Correcto(true);
        return true;
    });
}

bool clsValNumFijo::Validar() {
    return platform::guardedStepSilent(false, [&] {
        if (m_objValidacion->booValor_Iniciado() && m_objValidacion->booFormato_Correcto() &&
            m_strLetraControl == m_objValidacion->strValor().right(1))
            m_objValidacion->booValor_Correcto(true);
        return m_objValidacion->booValor_Correcto();
    });
}

}  // namespace genval
