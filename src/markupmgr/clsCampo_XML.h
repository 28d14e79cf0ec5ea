#pragma once
// One element of a section of the internet document's layout: one line of
// "F_XML_560.TXT". The writer reads the name, counter, default and the two
// flags; the object, property, format and length are kept for the reader
// of the layout and not used in writing.

#include <QString>

#include <cstdint>

namespace markupmgr {

struct clsCampo_XML {
    QString strNombre;
    std::int32_t lngContador = 0;
    // "V" (a capital, trimmed): the value is always empty; any other
    // non-empty text is the value itself.
    QString strVDefecto;
    QString strObjeto;
    QString strPropiedad;
    bool booImprimible = false;  // written as IMP
    bool booTratable = false;    // written as PRC
    QString strFTO_XML;
    std::int32_t lngLongitud = 0;
};

}  // namespace markupmgr
