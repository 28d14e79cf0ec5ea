/*
 * Fills a working SQLite database with a reproducible set of returns and supplies the recording
 * host that the window tests run against. Generada is a pure function of its index, so the
 * generator and a test can each work out return k and agree on it without shared state. The
 * environment's constructor runs the generator on its own folder. Configurar then points a facade
 * at the result, and the caller still has to set the host and load the configuration. The host
 * logs a call before it answers, so a refused call is in the log too.
 */
#include "filingmgr/tests/PresentacionPrueba.h"

#include "common/platform/Currency.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <iterator>

namespace prueba {
namespace {

// Surnames with what the Spanish order must handle: accents, "ñ", a
// lower-case initial, an apostrophe.
const char* const kApellidos[] = {"Álvarez", "Núñez",    "Ñúñez",     "Zabala", "Olano",    "Úriz",       "Élez",
                                  "alonso",  "Ibáñez",   "Muñoz",     "Peña",   "O'Connor", "Etxeberria", "Goikoetxea",
                                  "Arrieta", "Beitia",   "Cañas",     "Dávila", "Ferrán",   "Gómez",      "Hernández",
                                  "Iriarte", "Jáuregui", "Larrañaga", "Mendía"};
const char* const kNombres[] = {"Íñigo", "Ane"};

}  // namespace

// p_intDeclarantes must be above 0, as it divides. Return 1234 of 50 declarants gives d 34 and j
// 24: NIF 10000238A, "Muñoz, Ane", year 2003, slot 12, so period "09M" of model 561, counter 1235.
DeclaracionGenerada Generada(int p_k, int p_intDeclarantes) {
    DeclaracionGenerada g;
    const int d = p_k % p_intDeclarantes;
    const int j = p_k / p_intDeclarantes;
    g.nif = QStringLiteral("%1A").arg(10000000 + d * 7, 8, 10, QLatin1Char('0'));
    const int apellidos = static_cast<int>(std::size(kApellidos));
    // The first name changes after a full round of the 25 surnames, so 50 declarants get 50
    // different names.
    g.nombre = QString::fromUtf8(kApellidos[d % apellidos]) + QStringLiteral(", ") +
               QString::fromUtf8(kNombres[(d / apellidos) % 2]);
    g.ejercicio = 2003 + j % 2;
    // Twenty slots for each declarant and year: 0 to 3 are quarters, 4 to 15 months, 16 to 19 the
    // same quarters again. A full set therefore holds every quarter twice, which the expected
    // filter counts rely on.
    const int hueco = (j / 2) % 20;
    if (hueco < 4) {
        g.periodo = QStringLiteral("%1T").arg(hueco + 1);
        g.modelo = QStringLiteral("560");
    } else if (hueco < 16) {
        g.periodo = QStringLiteral("%1M").arg(hueco - 3, 2, 10, QLatin1Char('0'));
        g.modelo = QStringLiteral("561");
    } else {
        g.periodo = QStringLiteral("%1T").arg(hueco - 15);
        g.modelo = QStringLiteral("560");
    }
    g.contador = p_k + 1;
    // Every seventh return is zero. The product is an int, so p_k must not pass 17394; return 1234
    // gives 152345938, cut to 2345938, that is 23459.38.
    const int centimos = p_k % 7 == 0 ? 0 : (p_k * 123457) % 10000000;
    // As the database reads it back: the shortest form, "." as the point.
    g.partida39 = platform::Currency::fromUnits(std::int64_t{centimos} * 100).toPlainText();
    return g;
}

bool booEjecutar(const QString& p_strRuta, const QString& p_strSQL) {
    sqlite3* db = nullptr;
    // Without the CREATE flag a wrong path fails here instead of leaving a new empty database
    // behind.
    if (sqlite3_open_v2(QFile::encodeName(p_strRuta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << p_strRuta.toStdString();
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    char* mensaje = nullptr;
    // Several statements may be passed at once. The first error stops the rest, and without a
    // BEGIN in the text those before it stay committed.
    const bool ok = sqlite3_exec(db, p_strSQL.toUtf8().constData(), nullptr, nullptr, &mensaje) == SQLITE_OK;
    if (!ok) ADD_FAILURE() << "refused: " << (mensaje ? mensaje : "?") << " in " << p_strSQL.toStdString();
    sqlite3_free(mensaje);
    sqlite3_close(db);
    return ok;
}

bool booGenerarDeclaraciones(const QString& p_strRuta, int p_intDeclarantes, int p_intDeclaraciones) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(p_strRuta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << p_strRuta.toStdString();
        sqlite3_close(db);
        return false;
    }
    // One transaction for the whole set: it spares a disk sync per row, and a failure leaves no
    // half-filled tables.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    // On failure the result is null and ok turns false, which keeps both loops below from using
    // the statement.
    auto preparar = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            ok = false;
        }
        return s;
    };
    auto texto = [](sqlite3_stmt* s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since b is gone when the lambda returns.
        sqlite3_bind_text(s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    };
    auto paso = [&](sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            ok = false;
        }
        // The reset readies the statement for the next row. It keeps the old bindings, so the
        // loops bind every parameter again.
        sqlite3_reset(s);
    };
    sqlite3_stmt* persona =
        preparar("INSERT INTO PERSONAS (NIF, NOMBRE, PROVINCIA, PRO_COD) VALUES (?, ?, 'BIZKAIA', 48)");
    sqlite3_stmt* declarante =
        preparar("INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES (?, ?, ?, ?, ?)");
    sqlite3_stmt* declaracion = preparar(
        "INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA37, PARTIDA39, IDIOMA) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'C')");
    for (int d = 0; ok && d < p_intDeclarantes; ++d) {
        // An index below p_intDeclarantes is that declarant's first return, so its NIF and name
        // match those of all its later returns.
        const DeclaracionGenerada g = Generada(d, p_intDeclarantes);
        texto(persona, 1, g.nif);
        texto(persona, 2, g.nombre);
        paso(persona);
        texto(declarante, 1, g.nif);
        // Declarants 0, 3, 6 and so on get bank details; the account is the index in ten digits,
        // 0000000003 for d 3.
        const bool banco = d % 3 == 0;
        texto(declarante, 2, banco ? QStringLiteral("2095") : QString());
        texto(declarante, 3, banco ? QStringLiteral("0001") : QString());
        texto(declarante, 4, banco ? QStringLiteral("11") : QString());
        texto(declarante, 5, banco ? QStringLiteral("%1").arg(d, 10, 10, QLatin1Char('0')) : QString());
        paso(declarante);
    }
    for (int k = 0; ok && k < p_intDeclaraciones; ++k) {
        const DeclaracionGenerada g = Generada(k, p_intDeclarantes);
        texto(declaracion, 1, g.nif);
        sqlite3_bind_int(declaracion, 2, g.ejercicio);
        texto(declaracion, 3, g.periodo);
        sqlite3_bind_int(declaracion, 4, g.contador);
        texto(declaracion, 5, g.modelo);
        sqlite3_bind_double(declaracion, 6, k % 11 == 0 ? 12.5 : 0.0);
        sqlite3_bind_double(declaracion, 7, g.partida39.toDouble());
        paso(declaracion);
    }
    sqlite3_finalize(persona);
    sqlite3_finalize(declarante);
    sqlite3_finalize(declaracion);
    // The statement ends the transaction first and looks at ok afterwards, so a rollback that
    // succeeds still returns false.
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(db);
    return ok;
}

// EXPECT rather than ASSERT, because the fatal macros return from the function and cannot be used
// in a constructor.
EntornoPresentacion::EntornoPresentacion(int p_intDeclaraciones) {
    EXPECT_TRUE(carpeta_.isValid());
    EXPECT_TRUE(QFile::exists(trabajo())) << trabajo().toStdString();
    EXPECT_TRUE(booGenerarDeclaraciones(trabajo(), kDeclarantes, p_intDeclaraciones));
    ini_ = dirIni_.filePath(QStringLiteral("retdesk.INI"));
}

void EntornoPresentacion::Configurar(filingmgr::clsGesPresentacion& p_ges, const QString& p_strIdioma) const {
    p_ges.strIdioma = p_strIdioma;
    p_ges.strBD = trabajo();
    p_ges.strCaption = p_strIdioma == QLatin1String("C") ? QStringLiteral("Presentación de declaraciones")
                                                         : QStringLiteral("Aitorpenen aurkezpena");
    p_ges.strConsulta = QStringLiteral("LST03");
    p_ges.strFicConfiguracion = ini_;
    p_ges.booExclusivo = false;
    p_ges.booHabilitarFormaPago = true;
}

bool HostPrueba::booValidarSeleccion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                     platform::Collection<QString>& p_colErrores) {
    llamadas.push_back({QStringLiteral("booValidarSeleccion"), p_strTipo, Contadores(p_colDeclaraciones)});
    if (!booValida) p_colErrores.add(strError);
    return booValida;
}

bool HostPrueba::booRealizarPresentacion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                         bool& p_booRefrescar, filingmgr::clsGesPresentacion&) {
    llamadas.push_back({QStringLiteral("booRealizarPresentacion"), p_strTipo, Contadores(p_colDeclaraciones)});
    // The hook runs after the call is logged and before the answers are read, so it can still
    // change booRefrescar or booRealizada for this run.
    if (durante) durante();
    p_booRefrescar = booRefrescar;
    return booRealizada;
}

bool HostPrueba::booModificarFormaPago(filingmgr::clsGesPresentacion&, FuncColecciones::FilaRegistro& p_Fila) {
    llamadas.push_back(
        {QStringLiteral("booModificarFormaPago"), QString(), {p_Fila.value(QStringLiteral("CONTADOR"))}});
    return booFormaPago;
}

QStringList Contadores(const FuncColecciones::ColeccionRegistros& p_colFilas) {
    return Columna(p_colFilas, QStringLiteral("CONTADOR"));
}

QStringList Columna(const FuncColecciones::ColeccionRegistros& p_colFilas, const QString& p_strCampo) {
    QStringList valores;
    for (const auto& fila : p_colFilas) valores << fila.value.value(p_strCampo);
    return valores;
}

}  // namespace prueba
