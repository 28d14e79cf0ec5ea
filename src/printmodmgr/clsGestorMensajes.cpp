/*
 * Loads the message file into a table and answers look-ups from it. booCargarTabla splits each
 * line and files it under its code and type, and strMensaje brings its arguments to one form
 * before asking that same table. The file's path has to be set before the load.
 */
#include "printmodmgr/clsGestorMensajes.h"

#include "printmodmgr/TextosPrn.h"
#include "printmodmgr/clsTablaMensajes.h"
#include "common/platform/TextCase.h"

#include <QStringList>

namespace printmodmgr {

clsGestorMensajes::clsGestorMensajes() : m_objTabla(std::make_unique<clsTablaMensajes>()) {}
// Defined here because the header only declares clsTablaMensajes, and the unique_ptr needs the
// full class to delete it.
clsGestorMensajes::~clsGestorMensajes() = default;

void clsGestorMensajes::strFicheroMensajes(const QString& p_strFichero) { m_strFicheroMensajes = p_strFichero; }

bool clsGestorMensajes::booCargarTabla() {
    return platform::guardedStep(QStringLiteral("Cargar Tabla"), false, [&] {
        const QStringList lineas = colLineasFichero(m_strFicheroMensajes);
        int numero = 0;
        for (const QString& linea : lineas) {
            ++numero;
            // Empty parts are kept so that a missing text still counts as an item: "A1|GRV|Texto|"
            // has four items and is accepted with an empty Euskera text.
            const QStringList items = linea.split(u'|', Qt::KeepEmptyParts);
            // A fifth item means a "|" inside a text: the line cannot be
            // read back as it was meant, and the load stops without a box.
            if (items.size() > 4) return false;
            if (items.size() < 4)
                throw FalloPrn(QStringLiteral("La línea ") + QString::number(numero) +
                               QStringLiteral(" del fichero de mensajes '") + m_strFicheroMensajes +
                               QStringLiteral("' no tiene los cuatro datos CODIGO|TIPO|DES_CAS|DES_EUS."));
            EntradaMensaje entrada;
            entrada.add(items[0], QStringLiteral("CODIGO"));
            entrada.add(items[1], QStringLiteral("TIPO"));
            entrada.add(items[2], QStringLiteral("DES_CAS"));
            entrada.add(items[3], QStringLiteral("DES_EUS"));
            if (!m_objTabla->booAgregarMensaje(items[0], items[1], entrada)) return false;
        }
        return true;
    });
}

QString clsGestorMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                      const QString& p_strIdioma) const {
    return platform::guardedStep(QStringLiteral("Obtener Mensaje"), QString(), [&] {
        const QString codigo = platform::upperCase(strRecortar(p_strCodigo));
        const QString tipo = platform::upperCase(strRecortar(p_strTipo));
        // The table is asked for one of two languages only: " e " becomes "E", while "X" and the
        // empty text become "C".
        const QString idioma =
            platform::upperCase(strRecortar(p_strIdioma)) == u"E" ? QStringLiteral("E") : QStringLiteral("C");
        return strRecortar(m_objTabla->strMensaje(codigo, tipo, idioma));
    });
}

}  // namespace printmodmgr
