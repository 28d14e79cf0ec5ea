#pragma once
// The print module's text-file storage: answers the object manager's
// dictionary load from two "|"-separated files of the "_PRN" folder, so
// that the print module needs no database. Asked for one field it reads
// the objects file (one object name per line); asked for two or more, the
// properties file (the 22 dictionary columns, one property per line, the
// lines of each object in the order of its properties). Every line is one
// row, in file order; nothing is filtered or sorted.

#include "common/InterfazAlmacenamiento.h"

#include <QString>

namespace printmodmgr {

class clsInterfazAlmac : public InterfazAlmacenamiento {
public:
    // The paths of the two files (set only).
    void strFicheroObjetos(const QString& p_strFichero);
    void strFicheroPropiedades(const QString& p_strFichero);

    // Appends one row per line of the chosen file to x_colValores, each row
    // padded with empty texts up to the number of fields asked for. The
    // tables, options and order fields are not looked at.
    bool booRecuperarDatos(platform::Collection<QString>& p_colCamposRecuperar,
                           const platform::Collection<QString>& p_colOrigen_Campos,
                           const platform::Collection<OpcionFiltro>& p_colOpciones,
                           const platform::Collection<QString>& p_colOrden_Campos,
                           ColeccionFilas& x_colValores) override;

private:
    QString m_strFicheroObjetos;
    QString m_strFicheroPropiedades;
};

}  // namespace printmodmgr
