/*
 * Cuts a line into trimmed items in one pass, gathering characters until a separator closes the
 * item, and then pads the collection with empty items up to the number asked for.
 */
#include "printmodmgr/DescomponerLinea.h"

#include "platform/MessageService.h"

#include <exception>

namespace printmodmgr {

bool booDescomponerLinea(const QString& p_strLinea, platform::Collection<QString>& p_colItems,
                         const QString& p_strSeparador, std::int16_t p_intNumeroItems) {
    try {
        p_colItems.clear();
        QString actual;
        for (const QChar c : p_strLinea) {
            if (c == u'\t' || c == u'\n' || c == u'\r') continue;
            if (QString(c) == p_strSeparador) {
                p_colItems.add(actual.trimmed());
                actual.clear();
            } else {
                actual += c;
            }
        }
        // The test is on the untrimmed text: with "|", the line "A|" gives one item but "A| "
        // gives two, the second empty.
        if (!actual.isEmpty()) p_colItems.add(actual.trimmed());
        while (p_intNumeroItems > 0 && p_colItems.count() < p_intNumeroItems) p_colItems.add(QString());
        return true;
    } catch (const std::exception& e) {
        platform::showInformation(QString(), QString::fromStdString(e.what()));
        return false;
    }
}

}  // namespace printmodmgr
