#pragma once
// The field a finding concerns: its name (a field of the object, or one of
// the pseudo-fields "$GENERAL" and "$AVISO"), the position of its
// occurrence and the value concerned, both texts trimmed and upper-cased.

#include <QString>

#include <cstdint>

namespace errmgr {

class clsCampoRegError {
public:
    QString strNombre;
    std::int32_t lngNdx = 0;
    QString strValor;
};

// The pseudo-fields: a finding about the object as a whole, and a warning
// about it. They need no field in the catalogue and rank after every field.
inline QString strCampoGeneral() { return QStringLiteral("$GENERAL"); }
inline QString strCampoAviso() { return QStringLiteral("$AVISO"); }
inline bool booEsPseudoCampo(const QString& p_strCampo) {
    return p_strCampo == strCampoGeneral() || p_strCampo == strCampoAviso();
}

}  // namespace errmgr
