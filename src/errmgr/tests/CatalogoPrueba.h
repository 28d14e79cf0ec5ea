#pragma once
// The catalogue's tests share a copy of the fixture reference database (the
// shipped one with common/testing/data/TD560R04.MDB.overlay.sql) and a
// catalogue loaded from it.

#include "errmgr/clsGestorErrores.h"
#include "common/platform/Database.h"
#include "common/testing/AlmacenPrueba.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace prueba {

inline QString q(const char* texto) { return QString::fromUtf8(texto); }

// A catalogue set up as the main program sets it up, over p_strRuta.
inline std::shared_ptr<errmgr::clsGestorErrores> crearCatalogo(const QString& p_strRuta) {
    auto catalogo = std::make_shared<errmgr::clsGestorErrores>();
    catalogo->strTablaErrores = QStringLiteral("LISTA_ERRORES");
    catalogo->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
    catalogo->strTablaObjetos = QStringLiteral("OBJETOS");
    catalogo->strBDL = p_strRuta;
    return catalogo;
}

// Runs statements on the copy before a catalogue reads it.
inline void modificar(const QString& p_strRuta, const QStringList& p_sentencias) {
    platform::Database db;
    ASSERT_TRUE(db.open(p_strRuta, false, false)) << db.lastError().description().toStdString();
    for (const QString& s : p_sentencias)
        ASSERT_TRUE(db.execute(s)) << s.toStdString() << ": " << db.lastError().description().toStdString();
}

}  // namespace prueba
