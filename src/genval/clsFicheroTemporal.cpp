/*
 * Holds the name of one temporary file and the flag that says whether the name counts. strCrear
 * sets both, Borrar clears both, and booReCrear and strNF_Temporal do nothing useful until the
 * flag is set.
 */
#include "genval/clsFicheroTemporal.h"

#include "genval/Conversiones.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/TempFileName.h"
#include "common/platform/RuntimeFailure.h"

#include <QFile>

namespace genval {

void clsFicheroTemporal::Borrar() {
    if (!m_booCreado) return;
    QFile::remove(m_strNF_Temporal);
    m_booCreado = false;
    m_strNF_Temporal.clear();
}

bool clsFicheroTemporal::booCreado() const { return m_booCreado; }

bool clsFicheroTemporal::booReCrear() {
    if (!m_booCreado) return false;
    QFile f(m_strNF_Temporal);
    // Opening with Truncate is what empties the file; nothing is written before it is closed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.close();
    return true;
}

QString clsFicheroTemporal::strCrear(const QString& p_strPath, const QVariant& p_strPrefijo,
                                     const QVariant& p_intIndice) {
    // A failure leaves no file named.
    const auto olvidar = [&](const platform::Failure&) {
        m_booCreado = false;
        m_strNF_Temporal.clear();
    };
    return platform::guardedStepReported(QString(), olvidar, [&] {
        // The former name is dropped before the arguments are checked, so a call that ends in ""
        // loses it too.
        if (m_booCreado) {
            m_booCreado = false;
            m_strNF_Temporal.clear();
        }
        // An invalid QVariant stands for an argument left out and takes the default; one that is
        // given but does not convert ends the call with "".
        const std::optional<QString> prefijo =
            p_strPrefijo.isValid() ? aTexto(p_strPrefijo) : std::optional<QString>(QStringLiteral("_$$"));
        const std::optional<qint16> indice = p_intIndice.isValid() ? aEntero16(p_intIndice) : qint16(0);
        if (!prefijo || !indice) return QString();
        // The folder stays for later calls: once m_strPath is filled, p_strPath is ignored until
        // strPath changes the member.
        if (FuncionesBasicas::booStrVacio(m_strPath))
            m_strPath = FuncionesBasicas::booStrVacio(p_strPath) ? FuncionesBasicas::strGetTempPath() : p_strPath;
        // The system takes the index as an unsigned number and uses its low 16 bits.
        const QString nombre = platform::makeTempFileName(m_strPath, *prefijo, static_cast<quint16>(*indice));
        if (nombre.isEmpty()) return QString();
        m_strNF_Temporal = nombre;
        m_booCreado = true;
        return nombre;
    });
}

QString clsFicheroTemporal::strNF_Temporal() const { return m_booCreado ? m_strNF_Temporal : QString(); }

void clsFicheroTemporal::strPath(const QString& p_strPath) { m_strPath = p_strPath; }

QString clsFicheroTemporal::strPath() const { return m_strPath; }

}  // namespace genval
