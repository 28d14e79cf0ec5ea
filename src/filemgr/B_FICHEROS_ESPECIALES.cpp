/*
 * Turns a collection of texts into one brace record and back. Composing wraps the trimmed items
 * and joins them; decomposing scans the record once through three states. Both run guarded, so a
 * failure ends in a fallback value instead of an exception.
 */
#include "filemgr/B_FICHEROS_ESPECIALES.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <QStringList>

namespace filemgr::B_FICHEROS_ESPECIALES {

QString strComponerRegistroEspecial(const ColeccionTextos& p_colItems) {
    return platform::guardedStep(QStringLiteral("Componer Registro"), QString(), [&] {
        QStringList partes;
        for (const auto& e : p_colItems) partes << u'{' + platform::trimBlanks(e.value) + u'}';
        return partes.join(u',');
    });
}

bool booDescomponerRegistroEspecial(const QString& p_strRegistro, ColeccionTextos& p_colItems) {
    return platform::guardedRun(QStringLiteral("Descomponer Registro"), [&] {
        enum class Estado { EntreItems, DentroItem, TrasItem };
        p_colItems.clear();
        Estado estado = Estado::EntreItems;
        QString item;
        for (const QChar c : p_strRegistro) {
            switch (estado) {
            case Estado::EntreItems:
                if (c == u'{') {
                    item.clear();
                    estado = Estado::DentroItem;
                }
                break;
            case Estado::DentroItem:
                if (c == u'}') {
                    p_colItems.add(platform::trimBlanks(item));
                    estado = Estado::TrasItem;
                } else {
                    // Commas and "{" land here as plain text, so "{A},{B,C}" gives "A" and "B,C".
                    item += c;
                }
                break;
            case Estado::TrasItem:
                // Until a comma comes, a new "{" is ignored: "{A}{B}" gives only "A".
                if (c == u',') estado = Estado::EntreItems;
                break;
            }
        }
    });
}

}  // namespace filemgr::B_FICHEROS_ESPECIALES
