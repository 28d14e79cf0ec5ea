#pragma once
// Paths, files and folders.
//
// Paths are written with "/"; a "\" in a path from data or from another
// program is read as "/" too, and a folder part ends with "/" where the
// original's ended with "\". An existing file or folder is found by name
// without regard to case (platform::findExisting); nothing here upper-cases
// a path.

#include <QString>

namespace BFG_FIC {

// The folder part of the trimmed path, its final "/" included; "" when the
// path holds no separator.
QString strExtraerRuta(const QString& p_strRuta);
// The part after the last separator, trimmed; the whole trimmed path when it
// holds none; "" when it ends with one.
QString strExtraerNombreFichero(const QString& p_strRuta);
// Folder and file name, both trimmed, with one "/" added to the folder when
// it lacks it and one leading separator taken off the file name (only one:
// "//b" keeps the second). An empty folder gives the file name.
QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strFichero);

// True when the trimmed path names an existing file (not a folder).
bool booExisteFichero(const QString& p_strRuta);
// True when the path names an existing folder.
bool booEsDirectorio(const QString& p_strRuta);
// Makes the file writable by its owner (the original cleared read-only,
// hidden and system); true on success.
bool booQuitarAtributos(const QString& p_strRuta);
// Makes the file writable and deletes it; true when it was deleted.
bool booBorrarFichero(const QString& p_strRuta);
// Copies the origin over the destination; the destination is replaced at
// once when the copy is complete, so a failed copy leaves it as it was.
// A failure is shown (origin, destination and the error) and gives false.
// A database left half written by a writer that died (its journal beside
// it) is recovered first, so that the copy is the database as it was
// before that write; one that cannot be recovered is not copied. A
// destination that is a link is refused. The copy gets the mode and group
// of the file it replaces, or the rule for taxpayers' files when new.
bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);
// The same copy without the box: the empty text, or why it failed. Every
// copy of a database goes through these two.
QString strCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);

// The Windows and System folders of the platform, trimmed. They are not
// upper-cased: on this platform that would name another folder.
QString strDirectorioWindows();
QString strDirectorioSystem();

// Creates one folder; false when it exists already or cannot be made.
bool booCrearCarpeta(const QString& p_strRuta);
// Creates every missing level of the path from the top down (an existing
// level in another case is used as it is); false at the first level that
// is neither a folder nor creatable, with no deeper level made. An empty
// path gives true. The root of an absolute path is taken as existing.
bool booCrearRuta(const QString& p_strRuta);

}  // namespace BFG_FIC
