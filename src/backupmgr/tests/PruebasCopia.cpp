/*
 * Supplies the building blocks of the backup tests: answers for the windows a test opens, and
 * working databases and files to compare before and after. The functions returning a Guion::Accion
 * press nothing themselves; they return a closure that runs later on the window it is handed, so
 * the closures hold their arguments by value. Databases start as a copy of the shipped file,
 * filled with numbered rows so that two runs with the same counts insert the same values. Failures
 * in building or dumping a database are recorded as non-fatal, so a caller that can't go on must
 * assert on the result.
 */
#include "backupmgr/tests/PruebasCopia.h"

#include "backupmgr/F_ELEGIR.h"
#include "backupmgr/ListaCarpetas.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Database.h"
#include "common/platform/Snapshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace backupmgr_tests {

Guion::Accion aceptarGuardar(const QString& p_strNombre) {
    return [p_strNombre](QWidget& v) {
        // A null name leaves whatever the dialog proposes; an empty but non-null string is typed
        // in and replaces it.
        if (!p_strNombre.isNull()) {
            auto* caja = v.findChild<QLineEdit*>(QStringLiteral("txtArchivo"));
            // ASSERT_NE returns from this closure alone, so the button is not pressed and the
            // window stays unanswered.
            ASSERT_NE(caja, nullptr);
            caja->setText(p_strNombre);
        }
        Guion::pulsar(v, QStringLiteral("cmd"), 0);
    };
}

Guion::Accion cancelar() {
    return [](QWidget& v) {
        // The windows spell the button array either "cmd" or "Cmd"; looking for index 1 first lets
        // one step cancel both kinds.
        if (platform::ControlAdapter::find(&v, QStringLiteral("cmd"), 1))
            Guion::pulsar(v, QStringLiteral("cmd"), 1);
        else
            Guion::pulsar(v, QStringLiteral("Cmd"), 1);
    };
}

Guion::Accion elegirCopia(const QString& p_strFichero) {
    return [p_strFichero](QWidget& v) {
        auto* dialogo = qobject_cast<backupmgr::F_ELEGIR*>(&v);
        ASSERT_NE(dialogo, nullptr);
        const QFileInfo info(p_strFichero);
        // The folder goes first, because the file is then looked up among the items listed for it.
        dialogo->Carpeta->setPath(info.absolutePath());
        const QList<QListWidgetItem*> encontrados = dialogo->Archivo->findItems(info.fileName(), Qt::MatchExactly);
        ASSERT_EQ(encontrados.size(), 1) << p_strFichero.toStdString() << " is not listed";
        QListWidgetItem* elemento = encontrados.first();
        dialogo->Archivo->setCurrentItem(elemento);
        // setCurrentItem() does not emit itemClicked, so the signal a mouse click would give is
        // sent by hand.
        emit dialogo->Archivo->itemClicked(elemento);
        Guion::pulsar(v, QStringLiteral("cmd"), 0);
    };
}

Guion::Accion aceptarInforme() {
    return [](QWidget& v) { Guion::pulsar(v, QStringLiteral("Cmd"), 0); };
}

bool crearBaseTrabajo(const QString& p_strRuta, int p_intDeclarantes, int p_intDeclaraciones) {
    // QFile::copy() refuses to overwrite, so a database from an earlier call has to go first. The
    // result is ignored because there may be none.
    QFile::remove(p_strRuta);
    if (!QFile::copy(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), p_strRuta)) {
        ADD_FAILURE() << "cannot copy the shipped working database to " << p_strRuta.toStdString();
        return false;
    }
    // The copy takes over the permissions of the shipped file, which may be read-only, and the
    // inserts below need to write.
    QFile::setPermissions(p_strRuta, QFile::ReadOwner | QFile::WriteOwner);
    platform::Database db;
    if (!db.open(p_strRuta, false, false)) {
        ADD_FAILURE() << db.lastError().description().toStdString();
        return false;
    }
    int contador = 0;
    for (int d = 0; d < p_intDeclarantes; ++d) {
        // The number alone makes each key distinct: three declarants get 11111110H, 11111111H and
        // 11111112H.
        const QString nif = QString::number(11111110 + d) + QLatin1Char('H');
        // The accents, ampersand and apostrophe exercise text handling; bound as a parameter, the
        // apostrophe can't end the SQL literal.
        const QString nombre = QStringLiteral("Declarante Núñez & O'Brien %1").arg(d + 1);
        if (!db.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, MUNICIPIO) VALUES (?, ?, "
                                       "'Kale Nagusia', '48001', 'Bilbao')"),
                        {nif, nombre}) ||
            !db.execute(QStringLiteral("INSERT INTO DECLARANTES (NIF, ACT_EPI) VALUES (?, '6512')"), {nif})) {
            ADD_FAILURE() << db.lastError().description().toStdString();
            return false;
        }
        for (int r = 0; r < p_intDeclaraciones; ++r) {
            // Runs on across declarants: 3 with 2 returns each are numbered 1 to 6.
            ++contador;
            if (!db.execute(QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, "
                                           "PARTIDA01, PARTIDA12, PARTIDA37, FECHA) VALUES (?, 2005, ?, ?, '561', 3, "
                                           "1234.56, 99.5, '20/01/2005')"),
                            {nif, QString::number(r % 12 + 1).rightJustified(2, QLatin1Char('0')) + QLatin1Char('M'),
                             contador})) {
                ADD_FAILURE() << db.lastError().description().toStdString();
                return false;
            }
        }
    }
    db.close();
    return true;
}

QStringList filasDe(const QString& p_strBase) {
    QStringList filas;
    platform::Database db;
    if (!db.open(p_strBase, false, true)) {
        ADD_FAILURE() << db.lastError().description().toStdString();
        return filas;
    }
    for (const QString& tabla : db.tableNames()) {
        platform::Snapshot s =
            db.openSnapshot(QStringLiteral("SELECT * FROM [") + tabla + QStringLiteral("] ORDER BY 1, 2"));
        // A table with a single column can't be ordered by column 2, so it is read again ordered
        // by the first.
        if (!s.isOpen())
            s = db.openSnapshot(QStringLiteral("SELECT * FROM [") + tabla + QStringLiteral("] ORDER BY 1"));
        for (; !s.eof(); s.moveNext()) {
            // The table's name leads each row, so equal values in two tables still give different
            // lines.
            QStringList valores{tabla};
            for (int i = 0; i < s.fieldCount(); ++i) valores << s.value(i);
            filas << valores.join(QLatin1Char('|'));
        }
    }
    return filas;
}

QByteArray leer(const QString& p_strRuta) {
    QFile f(p_strRuta);
    // A file that can't be opened and an empty one both read as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escribir(const QString& p_strRuta, const QByteArray& p_Datos) {
    QFile f(p_strRuta);
    // A short write counts as a failure, not just a failed open.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(p_Datos) == p_Datos.size();
}

bool guardarImagen(QWidget* p_Ventana, const QString& p_strNombre) {
    return p_Ventana->grab().save(QStringLiteral(RD_TEST_BINARY_DIR "/") + p_strNombre + QStringLiteral(".png"));
}

// The cast is unchecked: the installed service must already be a MessageRecorder.
platform::MessageRecorder& mensajes() { return static_cast<platform::MessageRecorder&>(platform::messageService()); }

}  // namespace backupmgr_tests
