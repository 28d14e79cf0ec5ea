#pragma once
// The message manager: the bilingual texts of the message boxes, asked for
// by owner object, number and language. It keeps a read-only connection of
// its own to the database of the message table (or shares one its caller
// holds open to that database already), preloads the messages of
// two objects (the global and the local one), answers every other object by
// a direct lookup and keeps the last texts found so in a bounded cache.
//
// The object name and the number of a lookup are bound as parameters; the
// table and column names go between square brackets.

#include "msgmgr/clsTablaMensajes.h"
#include "common/platform/Collection.h"
#include "common/platform/Database.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

namespace msgmgr {

class clsGestorMensajes {
public:
    // The most texts the cache of direct lookups holds.
    static constexpr int kMaximoCache = 500;

    clsGestorMensajes();
    ~clsGestorMensajes();
    clsGestorMensajes(const clsGestorMensajes&) = delete;
    clsGestorMensajes& operator=(const clsGestorMensajes&) = delete;

    // The message table and its columns; set before booInicializar.
    QString strCampoCas = QStringLiteral("TXT_CAS");
    QString strCampoEus = QStringLiteral("TXT_EUS");
    QString strCampoObjeto = QStringLiteral("OBJETO");
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strTabla = QStringLiteral("MENSAJES");

    // Opens the database read-only and preloads the two objects; empties
    // the cache when everything succeeded. Holds the truth value.
    QVariant booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                            const QString& p_strTablaLocal);
    // The same through a connection the caller holds open to the database
    // of the message table, which this manager then shares (never closing
    // it) in place of one of its own; used, like the caller's, by one
    // thread at a time.
    QVariant booInicializar(std::shared_ptr<platform::Database> p_Dtb, const QString& p_strTablaGlobal,
                            const QString& p_strTablaLocal);
    // Loads another object into the local table (nothing to do, and true,
    // when it is the local object already).
    bool booCargarTablaMensajes(const QString& p_strNombre);
    // The text, trimmed: from the global table, else the local one, else by
    // direct lookup; "" when there is none.
    QString strMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);
    // The text by direct lookup through the cache, trimmed; "" when none.
    QString strMensajeInmediato(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);

private:
    bool booConectarServidor(const QString& p_strBaseDatos);
    QVariant booCargarTablasIniciales(const QString& p_strTablaGlobal, const QString& p_strTablaLocal,
                                      const std::function<bool()>& p_fnConectar);
    void CerrarServidor();
    bool booCargarTabla(const QString& p_strNombre, clsTablaMensajes& p_Tabla);
    QString strClaveCache(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma) const;
    QString strMensajeCache(const QString& p_strClave) const;
    void AgregarCache(const QString& p_strClave, const QString& p_strMensaje);
    // "SELECT * FROM [table] WHERE [object column]=?" and, with the number,
    // " AND [number column]=?".
    QString strSentencia(bool p_booConCodigo) const;

    std::shared_ptr<platform::Database> m_Dtb = std::make_shared<platform::Database>();
    clsTablaMensajes m_TablaGlobal;
    clsTablaMensajes m_TablaLocal;
    platform::Collection<QString> m_colCache;
};

}  // namespace msgmgr
