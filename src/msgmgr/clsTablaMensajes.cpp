/*
 * Keeps the message texts of one object in a keyed collection, one entry per number and language.
 * Adding and finding both build the key through strClaveMensaje, so differences of case or blanks
 * in the language do not matter. A repeated or missing number shows a box and is reported in the
 * result, without throwing.
 */
#include "msgmgr/clsTablaMensajes.h"

#include "common/FuncColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace msgmgr {

QString clsTablaMensajes::strIdiomaTabla(const QString& p_strIdioma) {
    return platform::upperCase(platform::trimBlanks(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                        : QStringLiteral("C");
}

QString clsTablaMensajes::strNumeroMensaje(std::int32_t p_lngIndice) {
    // A negative number keeps its sign in front of the zero-filled digits.
    const qint64 numero = p_lngIndice;
    // The sign is removed in 64 bits, since the lowest 32-bit number has no positive counterpart
    // in 32. Longer numbers are not cut: 1234567 keeps its seven digits.
    const QString digitos = QString::number(numero < 0 ? -numero : numero).rightJustified(6, u'0');
    return (numero < 0 ? QStringLiteral("-") : QString()) + digitos;
}

QString clsTablaMensajes::strClaveMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) {
    return QStringLiteral("K_") + strNumeroMensaje(p_lngIndice) + u'_' + strIdiomaTabla(p_strIdioma);
}

QVariant clsTablaMensajes::Inicializar() {
    FuncColecciones::VaciarColeccion(m_colMensajes);
    strNombre.clear();
    return QVariant();
}

bool clsTablaMensajes::booAgregarMensaje(std::int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                                         const QString& p_strMensaje_EUS) {
    bool booCorrecto = true;
    // Both languages are tried even when the first is refused, so a repeated number shows two
    // boxes.
    const auto agregar = [&](const QString& texto, const QString& idioma) {
        if (m_colMensajes.add(texto, strClaveMensaje(p_lngIndice, idioma))) return;
        platform::showInformation(QStringLiteral("Agregar Mensaje"), FuncColecciones::strTextoClaveDuplicada());
        booCorrecto = false;
    };
    agregar(p_strMensaje_CAS, QStringLiteral("C"));
    agregar(p_strMensaje_EUS, QStringLiteral("E"));
    return booCorrecto;
}

QString clsTablaMensajes::strMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) const {
    // A text stored empty is found and returned without a warning; only a missing key goes on to
    // the box.
    if (const QString* texto = m_colMensajes.find(strClaveMensaje(p_lngIndice, p_strIdioma))) return *texto;
    platform::showMessage(platform::MessageKind::Warning, QStringLiteral("Mensaje"),
                          QStringLiteral("No se encuentra el mensaje número '") + QString::number(p_lngIndice) +
                              QStringLiteral("':'") + p_strIdioma + QStringLiteral("' en la tabla '") + strNombre +
                              u'\'');
    return QString();
}

}  // namespace msgmgr
