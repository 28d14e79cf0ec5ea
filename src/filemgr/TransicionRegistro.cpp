#include "filemgr/TransicionRegistro.h"

namespace filemgr {

bool booTransicionRegistro(const QString& p_strTipoRegistro, QChar& p_chrEstado) {
    const bool inicio = p_strTipoRegistro == u"INI";
    const bool fin = p_strTipoRegistro == u"FIR";
    if (p_chrEstado == u' ') {
        if (!inicio) return false;
        p_chrEstado = u'I';
        return true;
    }
    if (p_chrEstado == u'I') {
        if (inicio || fin) return false;
        p_chrEstado = u'D';
        return true;
    }
    if (p_chrEstado == u'D') {
        if (inicio) {
            p_chrEstado = u'I';
            return true;
        }
        if (fin) {
            p_chrEstado = u' ';
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace filemgr
