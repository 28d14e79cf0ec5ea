#pragma once
// The companion tool's check of the working database, started by the main
// program at every start with the program INI's path as its only argument.
//
// It reads from that INI the working database ("RZQ_AGREGAR"/"Archivo")
// and the result file ("RZQ"/"ArchivoRZQ"), runs SQLite's quick check on
// the database and the design check of the main program's start-up (every
// table and column that the reference database's connections name,
// "PERSONAS" included), writes a short result file and answers with an
// exit status: 0 when the database is sound, another number otherwise.
// It never shows a window: messages of the checks go into the result file.

#include <QString>
#include <QStringList>

namespace rzq {

enum CodigoSalida {
    kCorrecta = 0,      // sound
    kArgumentos = 1,    // no INI given, or the INI lacks the database
    kNoAccesible = 2,   // the database is missing or held exclusively elsewhere
    kDanada = 3,        // not a database, or the quick check found damage
    kDiseno = 4,        // a table or column is missing (or the reference cannot be read)
    kSinResultado = 5,  // sound, but the result file could not be written
};

struct ResultadoComprobacion {
    int intCodigo = kArgumentos;
    QString strBaseDatos;     // the working database checked
    QString strFichero;       // the result file
    QString strIntegridad;    // the quick check's answer ("ok" when sound)
    QStringList colDetalles;  // what went wrong, one line each
};

// The whole check, without writing anything. The reference database is
// "TD560R04.MDB" of the main folder.
ResultadoComprobacion Comprobar(const QString& p_strFicheroINI, const QString& p_strCarpetaPrincipal);
// The result file (section "RZQ" with "Resultado", "Estado", "BaseDatos",
// "Integridad", "Fecha", then section "Detalles"), Windows-1252, written
// whole or not at all.
bool booEscribirResultado(const ResultadoComprobacion& p_Resultado);
// The text of an exit status, as the result file gives it.
QString strEstado(int p_intCodigo);
// Check, write, and the exit status: what the program does.
int intEjecutar(const QStringList& p_colArgumentos, const QString& p_strCarpetaPrincipal);

}  // namespace rzq
