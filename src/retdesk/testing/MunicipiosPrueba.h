#pragma once
// A few municipalities in the reference database of a main folder, in the
// shape the shipped list has ("MUNICIPIOS": province code, three-digit INE
// code, control digit, names in both languages): the towns of Bizkaia the
// tests pick, an official double name with its Basque form, and one name
// that two provinces share. Rows the shipped list already holds stay as
// they are, so the tests read the same with the whole list shipped.

#include "common/platform/Database.h"
#include "common/platform/Paths.h"

#include <QString>
#include <gtest/gtest.h>

namespace retdesk_tests {

inline void cargarMunicipiosPrueba(const QString& p_strCarpetaPrincipal) {
    platform::Database bd;
    ASSERT_TRUE(bd.open(platform::joinPath(p_strCarpetaPrincipal, "TD560R04.MDB"), true, false))
        << bd.lastError().description().toStdString();
    ASSERT_TRUE(bd.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS \"MUNICIPIOS\" (\"COD_PROVINCIA\" TEXT(2) NOT NULL COLLATE NOCASE, "
        "\"CODIGO\" TEXT(3) NOT NULL COLLATE NOCASE, \"DC\" TEXT(1) NOT NULL, \"DES_CAS\" TEXT(60) NOT NULL, "
        "\"DES_EUS\" TEXT(60) NOT NULL, PRIMARY KEY (\"COD_PROVINCIA\", \"CODIGO\"))")))
        << bd.lastError().description().toStdString();
    const struct {
        const char* provincia;
        const char* codigo;
        const char* dc;
        const char* cas;
        const char* eus;
    } filas[] = {
        {"48", "913", "0", "Zierbena", "Zierbena"},
        {"48", "020", "9", "Bilbao", "Bilbao"},
        {"48", "044", "8", "Getxo", "Getxo"},
        {"48", "001", "0", "Abadiño", "Abadiño"},
        {"48", "912", "4", "Alonsotegi", "Alonsotegi"},
        {"48", "911", "9", "Ajangiz", "Ajangiz"},
        {"48", "074", "1", "Urduña/Orduña", "Urduña"},
        {"48", "028", "0", "Ea", "Ea"},
        {"01", "059", "0", "Vitoria-Gasteiz", "Vitoria-Gasteiz"},
        {"29", "067", "2", "Málaga", "Málaga"},
        {"05", "019", "8", "Ávila", "Ávila"},
        {"16", "067", "9", "Castejón", "Castejón"},
        {"16", "078", "3", "Cuenca", "Cuenca"},
        {"31", "070", "6", "Castejón", "Castejón"},
        {"31", "201", "6", "Pamplona/Iruña", "Iruña"},
    };
    for (const auto& f : filas)
        ASSERT_TRUE(bd.execute(QStringLiteral("INSERT OR IGNORE INTO \"MUNICIPIOS\" (\"COD_PROVINCIA\", \"CODIGO\", "
                                              "\"DC\", \"DES_CAS\", \"DES_EUS\") VALUES (?, ?, ?, ?, ?)"),
                               {QString::fromUtf8(f.provincia), QString::fromUtf8(f.codigo), QString::fromUtf8(f.dc),
                                QString::fromUtf8(f.cas), QString::fromUtf8(f.eus)}))
            << bd.lastError().description().toStdString();
}

}  // namespace retdesk_tests
