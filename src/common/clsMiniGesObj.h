#pragma once
// A small in-memory registry of object types defined in code: object
// definitions with typed properties, instances filled with the defaults, and
// typed accessors that refuse a property of another type. Nothing is stored
// on disk. The control manager keeps one record per registered control in
// it.
//
// Object, property and type names are normalised (upper case, blanks cut at
// both ends) by the operations that take them, except the description
// getters and colPropiedades, which look the names up as passed (keys still
// compare without regard to case). Every failure is reported in a box and
// answered with the operation's failure result; the registry and the
// instance stay usable.

#include "common/platform/Collection.h"
#include "common/platform/Currency.h"
#include "common/platform/Value.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class clsMiniGesObj {
public:
    // A property definition; the members are the entries the definition
    // holds, in their order.
    struct clsDefPropiedad {
        QString PR_NOMBRE;
        QString PR_DESCRIPCION;
        QString PR_TIPO;
        platform::Value PR_VDEF;
        bool PR_OBLIGATORIO = false;
        QString PR_CAMPO_BD;
        QString PR_SEPARADOR_BD;
        platform::Collection<QString> PR_VALORES_POSIBLES;  // always empty
    };
    struct clsDefObjeto {
        QString OBJ_NOMBRE;
        QString OBJ_DESCRIPCION;
        QString OBJ_TABLA;
        platform::Collection<clsDefPropiedad> OBJ_PROPIEDADES;  // by normalised property name
    };
    // An instance: one value per property, keyed by the property's name.
    using Instancia = platform::Collection<platform::Value>;

    platform::Collection<clsDefObjeto> colObjetos;  // by normalised object name

    bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion, const QString& p_strTabla);
    bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strDescripcion,
                             const QString& p_strTipo, bool p_booObligatorio, const QString& p_strValorDefecto,
                             const QString& p_strCampoBD, const QString& p_strSeparadorBD);
    QString strTipoString() const { return QStringLiteral("STR"); }
    QString strTipoCurrency() const { return QStringLiteral("CUR"); }
    QString strTipoLong() const { return QStringLiteral("LNG"); }
    QString strTipoBoolean() const { return QStringLiteral("BOO"); }
    bool booCrearObjeto(const QString& p_strObjeto, Instancia& p_colValores);

    // The typed sets, then the typed gets.
    void booValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad, bool p_booValor);
    void strValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strValor);
    void curValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  platform::Currency p_curValor);
    void lngValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  std::int32_t p_lngValor);
    bool booValor(const Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strValor(const Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    platform::Currency curValor(const Instancia& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad);
    std::int32_t lngValor(const Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);

    QString strObjetoTabla(const QString& p_strObjeto);
    // The property names in definition order, without keys.
    platform::Collection<QString> colPropiedades(const QString& p_strObjeto);
    // `p_strPropiedad`: a name, or a 1-based position in definition order.
    QString strPropiedadDescripcion(const QString& p_strObjeto, const QVariant& p_strPropiedad);
    QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    // "True" or "False".
    QString booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad);

private:
    bool booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strTipo);
    void AsignarValor(Instancia& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                      const platform::Value& p_varValor, const QString& p_strTipo, const QString& p_strTitulo);
    const platform::Value* LeerValor(const Instancia& p_colValores, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, const QString& p_strTipo,
                                     const QString& p_strTitulo);
    const clsDefPropiedad* BuscarPropiedad(const QString& p_strObjeto, const QVariant& p_strPropiedad,
                                           const QString& p_strTitulo);
};
