/*
 * Keeps a table of messages in memory, each code with its text in two languages, and puts those
 * texts on a form. booCargar builds the query from the configured table and field names and fills
 * the collection; strMensaje looks up a code and then the current language in it; CargarMensajes
 * does this for the window title and for each tagged control. The load has to come first, since
 * every lookup in an empty collection ends in the "not found" box.
 */
#include "common/clsGesMSG.h"

#include "common/FuncColecciones.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/Database.h"
#include "common/platform/JetDialect.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/RuntimeFailure.h"

#include <QVariant>
#include <QWidget>

namespace {

using FuncColecciones::ColeccionRegistros;
using FuncColecciones::FilaRegistro;

// The boxes of the table have no title of their own.
const QString kSinTitulo;

// A table or column name as SQL reads it between brackets; a name that
// could close the brackets early is refused.
QString strNombreSQL(const QString& p_strNombre) {
    const std::optional<QString> nombre = platform::bracketedSqlName(platform::trimBlanks(p_strNombre));
    if (!nombre)
        throw platform::RuntimeFailure(
            QStringLiteral("'%1' no es un nombre de tabla o campo válido.").arg(p_strNombre));
    return *nombre;
}

}  // namespace

clsGesMSG::~clsGesMSG() = default;

bool clsGesMSG::booCargar(platform::Database& p_Dtb) {
    // Emptied before anything can fail, so a failed load never leaves the messages of an earlier
    // table behind.
    colMensajes.clear();
    QString sql;
    // A refused name throws while the text is being built, so the load ends here and no statement
    // reaches the database.
    if (!platform::guardedRun(kSinTitulo, [&] {
            sql = QStringLiteral("SELECT ") + strNombreSQL(strCampoCas) + u',' + strNombreSQL(strCampoEus) + u',' +
                  strNombreSQL(strCampoCodigo) + QStringLiteral(" FROM ") + strNombreSQL(strTabla);
        }))
        return false;
    ColeccionRegistros filas;
    if (!FuncColecciones::booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) return false;
    // The rows are read by trimmed, upper-case column names: a field configured as " texto_c " is
    // looked up as "TEXTO_C".
    const QString claveCas = platform::upperCase(platform::trimBlanks(strCampoCas));
    const QString claveEus = platform::upperCase(platform::trimBlanks(strCampoEus));
    const QString claveCodigo = platform::upperCase(platform::trimBlanks(strCampoCodigo));
    return platform::guardedRun(kSinTitulo, [&] {
        for (const auto& entrada : filas) {
            const FilaRegistro& fila = entrada.value;
            platform::Collection<QString> textos;
            // These two keys are the values strIdioma is matched against in strMensaje.
            textos.add(fila.value(claveCas), QStringLiteral("C"));
            textos.add(fila.value(claveEus), QStringLiteral("E"));
            const QString codigo = fila.value(claveCodigo);
            // A repeated code stops the load with false; the messages added before it, including
            // the first one with that code, stay in the collection.
            if (!colMensajes.add(std::move(textos), codigo))
                throw platform::RuntimeFailure(FuncColecciones::strTextoClaveDuplicada());
        }
    });
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo) const {
    // Either level may miss, the code or the language, and both fall through to the box. A stored
    // empty text counts as found.
    if (const platform::Collection<QString>* textos = colMensajes.find(p_strCodigo))
        if (const QString* texto = textos->find(strIdioma)) return *texto;
    platform::showInformation(QString(), QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo +
                                             QStringLiteral("' en el idioma '") + strIdioma + QStringLiteral("'."));
    return QString();
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const {
    if (!p_Form) return;
    // The title has its own guard, so a failure there does not keep the controls from getting
    // their texts.
    platform::guardedRunSilent([&] {
        if (!p_strCodigoCaption.isEmpty()) p_Form->setWindowTitle(strMensaje(p_strCodigoCaption));
    });
    const QList<QObject*> controles = platform::ControlAdapter::controls(p_Form);
    for (QObject* control : controles) {
        platform::guardedRunSilent([&] {
            const QString tag = control->property(kPropiedadTag).toString();
            // Leaves only this control's step; the loop goes on with the next one.
            if (tag.isEmpty()) return;
            const QString texto = strMensaje(tag);
            // For a tag with no message, strMensaje has shown its box and the caption becomes
            // empty.
            platform::ControlAdapter::setCaption(control, texto);
        });
    }
}
