#pragma once
// The version of a working database and the transfer of an older one's
// rows into a fresh copy of the version template "BDV.mdb".
//
// A database's version is the highest "NUMERO" of its "T_VERSION". A
// database is of the version of another when it holds the other's highest
// number and nothing higher: one made by a later edition is not taken for
// the current one.
//
// The transfer carries each listed table's rows by column name, whatever
// the order of the columns: a column only the template has takes its
// default, and a column only the old database has cannot be carried and is
// reported in the "Copia Registro de Tablas" box (its rows still arrive).
// A database of a later edition than the template is refused whole. The
// rows are carried into a temporary copy of the template, which replaces
// the destination only when every table came across; paths reach SQL only
// as bound values. An origin in Jet's format (a working database of the
// Windows editions, told by its header) is read through a converted copy
// and always carried through the template; it is only read.
//
// One object per operation: created, configured, used once, released.

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace retdesk {

class ClsConversionBD {
public:
    // Tables whose presence marks a database of the current version.
    void AgregarTablasNuevas(const QString& p_strConsulta);
    // Tables whose rows a transfer carries, in the order they are carried.
    void AgregarTablas(const QString& p_strTabla);

    QString StrBDVacia;  // the version template

    // True when the database p_strBDVersionAnterior is of the version of
    // the database p_strBDNuevaVersion.
    bool booEsNuevaVersion(const QString& p_strBDVersionAnterior, const QString& p_strBDNuevaVersion);
    // Makes the destination a database of the template's version holding the
    // origin's rows of the listed tables (a copy of the origin when it is of
    // that version already and p_booComprobarVersion asks for the check).
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino, bool& p_booComprobarVersion);

    // "TABLA.COLUMNA" of every column the last transfer could not carry.
    const QStringList& colColumnasOmitidas() const { return m_colColumnasOmitidas; }

private:
    bool booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strDestino);
    // The rows of every listed table, in the destination's columns that the
    // origin also has. The one place where the transfer's statements run.
    void TraspasarFilas(platform::Database& p_Destino, const QString& p_strOrigen);

    QStringList colTablasNuevas;
    QStringList colTablas;
    QStringList m_colColumnasOmitidas;
};

}  // namespace retdesk
