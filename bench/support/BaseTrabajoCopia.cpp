/*
 * Copies a template database and fills it with generated declarants inside one transaction. Each
 * declarant gets one PERSONAS row, one DECLARANTES row and its DECLARACION560 rows, through three
 * statements prepared once and reused. The values are computed from loop indexes, so the same
 * counts give the same rows on each run. The first insert that fails ends the loops and turns the
 * commit into a rollback.
 */
#include "BaseTrabajoCopia.h"

#include "common/platform/JetFunctions.h"

#include <QFile>

#include <sqlite3.h>

namespace benchsupport {

bool crearBaseTrabajo(const QString& plantilla, const QString& base, int declarantes) {
    // QFile::copy does not overwrite, so a database left by an earlier run has to go first.
    QFile::remove(base);
    if (!QFile::copy(plantilla, base)) return false;
    // The copy takes the template's permissions; a read-only template would otherwise give a
    // database that cannot be filled.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
    return llenarBaseTrabajo(base, declarantes, kDeclaracionesPorDeclarante);
}

bool llenarBaseTrabajo(const QString& base, int declarantes, int declaracionesPorDeclarante) {
    sqlite3* db = nullptr;
    // The names' columns compare with the program's Spanish collation.
    if (sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !platform::registerJetFunctions(db)) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_exec(db, "BEGIN; DELETE FROM DECLARACION560; DELETE FROM DECLARANTES; DELETE FROM PERSONAS;", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* p = nullptr;
    sqlite3_stmt* d = nullptr;
    sqlite3_stmt* r = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, MUNICIPIO) VALUES (?1, ?2, 'Kale Nagusia', "
                       "'48001', 'Bilbao')",
                       -1, &p, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO DECLARANTES (NIF, ACT_EPI) VALUES (?1, '6512')", -1, &d, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA01, "
                       "PARTIDA12, PARTIDA37, FECHA, HORA, DESTINO) VALUES (?1, 2005, ?2, ?3, '561', ?4, ?5, "
                       "?6, '20/01/2005', '10:15:00', 'P')",
                       -1, &r, nullptr);
    // A statement that fails to prepare stays null, which skips the loops and leads to the
    // rollback; finalizing null does nothing.
    bool bien = p && d && r;
    int contador = 0;
    // Names in no order, with accents and "ñ", so that the preview's
    // Spanish ORDER BY has real work.
    static const char* const kApellidos[] = {"Núñez", "Ibáñez", "Álvarez", "Zubiaurre", "Etxeberria", "Muñoz", "ortiz"};
    for (int i = 0; bien && i < declarantes; ++i) {
        // 7919 shares no factor with 9000000, so the NIFs stay distinct while scattered: i = 1
        // gives 10007919X, and i = 1137 wraps round to 10003903X.
        const QByteArray nif = QByteArray::number(10000000 + (i * 7919) % 9000000) + 'X';
        const QByteArray nombre = QByteArray(kApellidos[i % 7]) + " Declarante " + QByteArray::number((i * 31) % 997);
        sqlite3_bind_text(p, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(d, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        bien = sqlite3_step(p) == SQLITE_DONE && sqlite3_step(d) == SQLITE_DONE;
        // A statement must be reset after its step before new values can be bound to it.
        sqlite3_reset(p);
        sqlite3_reset(d);
        for (int k = 0; bien && k < declaracionesPorDeclarante; ++k) {
            const QByteArray periodo = QByteArray::number(k + 1).rightJustified(2, '0') + 'M';
            // The counter runs across all declarants: with four returns each, the third declarant
            // starts at 9, which gives the amounts 2, 1243.56 and 895.5.
            ++contador;
            sqlite3_bind_text(r, 1, nif.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(r, 2, periodo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(r, 3, contador);
            sqlite3_bind_int(r, 4, contador % 7);
            sqlite3_bind_double(r, 5, 1234.56 + contador);
            sqlite3_bind_double(r, 6, 99.5 * (contador % 13));
            bien = sqlite3_step(r) == SQLITE_DONE;
            sqlite3_reset(r);
        }
    }
    sqlite3_finalize(p);
    sqlite3_finalize(d);
    sqlite3_finalize(r);
    sqlite3_exec(db, bien ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return bien;
}

}  // namespace benchsupport
