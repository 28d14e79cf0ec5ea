#pragma once
// The data check: what must hold between the shipped databases and the
// print module's object files for the programs to run on them. It reads
// the files as the programs do (the database layer, the Windows-1252 text
// files) and reports every rule that fails as one sentence:
//   - every property that a connection ("INTERFACES_BAS") maps exists in
//     the object dictionary ("OBJETOS");
//   - a box number ("PARTIDA" above 0) belongs to one property of the
//     whole dictionary;
//   - a counter belongs to one property within every set of objects that
//     is merged into one value map (and within every single object);
//   - every table and column of a connection exists in the working
//     database (PERSONAS included: the start-up check skips it);
//   - "OBJ_OBJ.TXT" and "OBJ_PRO.TXT" hold exactly the rows of "OBJETOS",
//     line by line, as the print module cuts them;
//   - no message text of the message tables is Null or blank.

#include <QString>
#include <QStringList>

namespace e2e {

struct DataFiles {
    QString reference;   // "TD560R04.MDB"
    QString working;     // "TD560W04.mdb"
    QString objects;     // "ModImp/_PRN/OBJ_OBJ.TXT"
    QString properties;  // "ModImp/_PRN/OBJ_PRO.TXT"

    // The files of a main folder laid out as the build lays it out.
    static DataFiles inMainFolder(const QString& mainFolder);
};

// The sets of objects that a program merges into one value map.
QList<QStringList> mergedObjectSets();

// Every rule that fails; empty when the data passes.
QStringList checkData(const DataFiles& files);

}  // namespace e2e
