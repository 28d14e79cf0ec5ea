/*
 * Keeps message entries under one text key built from code and type, and picks the description in
 * the wanted language. Adding and looking up share the same key builder, so both treat blanks and
 * case alike.
 */
#include "printmodmgr/clsTablaMensajes.h"

#include "printmodmgr/TextosPrn.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"

namespace printmodmgr {

// Code " 112 " with type "men" gives "K_112_MEN".
QString clsTablaMensajes::strClaveMensaje(const QString& p_strCodigo, const QString& p_strTipo) {
    return QStringLiteral("K_") + platform::upperCase(strRecortar(p_strCodigo)) + u'_' +
           platform::upperCase(strRecortar(p_strTipo));
}

void clsTablaMensajes::Inicializar() { m_colMensajes.clear(); }

bool clsTablaMensajes::booAgregarMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                         const EntradaMensaje& p_Entrada) {
    return platform::guardedStep(QStringLiteral("Agregar Mensaje"), false, [&] {
        // The collection refuses a key it already holds; the throw turns that refusal into the
        // guarded step's box and false, and the first entry stays.
        if (!m_colMensajes.add(p_Entrada, strClaveMensaje(p_strCodigo, p_strTipo)))
            throw FalloPrn(strTextoClaveDuplicada());
        return true;
    });
}

QString clsTablaMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                     const QString& p_strIdioma) const {
    const EntradaMensaje* entrada = m_colMensajes.find(strClaveMensaje(p_strCodigo, p_strTipo));
    if (!entrada) {
        platform::showMessage(platform::MessageKind::Warning, QStringLiteral("Mensaje"),
                              QStringLiteral("No se encuentra el mensaje Tipo: '") + p_strTipo +
                                  QStringLiteral("', Código: '") + p_strCodigo + u'\'');
        return QString();
    }
    // Anything but exactly "E" gets "DES_CAS", an empty language or a small "e" included.
    return entrada->value(p_strIdioma == u"E" ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"));
}

}  // namespace printmodmgr
