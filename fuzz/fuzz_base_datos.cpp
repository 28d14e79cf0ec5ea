// Databases a user hands the program (the previous edition's to import, a
// working database located by hand): opened read-only with the bounds of a
// database from outside, its design read and its tables and saved queries
// read as the import and the restore preview read them.
#include "FuzzSupport.h"

#include "common/FuncBaseDatos.h"
#include "common/platform/Database.h"

void fuzzsupport::prepare() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("TD560_BDE.mdb"));
    QFile::remove(file + QStringLiteral("-journal"));
    platform::Database db;
    // Tighter than the program's, so that an input that reaches them costs
    // the fuzzer little.
    db.setQueryBounds(2000, 200);
    if (!db.open(file, true, true)) return 0;
    (void)FuncBaseDatos::booExisteTabla(db, QStringLiteral("EJERCICIO"));
    const QStringList tablas = db.tableNames();
    for (qsizetype i = 0; i < tablas.size() && i < 8; ++i) {
        (void)db.fieldNames(tablas[i]);
        (void)db.declaredTypes(tablas[i]);
        (void)db.openSnapshot(QStringLiteral("SELECT * FROM [") + tablas[i] + QStringLiteral("]"), {}, 50);
    }
    const QStringList consultas = db.savedQueryNames();
    for (qsizetype i = 0; i < consultas.size() && i < 8; ++i) {
        (void)db.savedQueryParameters(consultas[i]);
        (void)db.openSavedQuery(consultas[i]);
    }
    return 0;
}
