#pragma once
// The line splitter of the print module's services: cuts a "|"-separated
// line of a definition or parameter file into trimmed items.

#include "platform/Collection.h"

#include <QString>

#include <cstdint>

namespace printmodmgr {

// Empties p_colItems and fills it with the items of p_strLinea: tabs, line
// feeds and carriage returns are dropped, every p_strSeparador (one
// character) closes an item, each item is trimmed, an empty last item is
// not added, and empty items are added up to p_intNumeroItems (more items
// than that are all kept). False only on a fault, shown in a box.
bool booDescomponerLinea(const QString& p_strLinea, platform::Collection<QString>& p_colItems,
                         const QString& p_strSeparador, std::int16_t p_intNumeroItems);

}  // namespace printmodmgr
