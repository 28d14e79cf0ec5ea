#pragma once
// The texts the backup library shows to the user itself, in Castellano and
// Euskera, and the library's rule for the language code.

#include <QString>

namespace backupmgr {

// "C" (blanks and case aside) is Castellano; any other code Euskera.
bool booCastellano(const QString& p_strIdioma);

enum class TextoCopia {
    NoComprimido,            // a file could not be compressed
    Sobreescribir,           // the overwrite question
    NoEsDeEsteEjercicio,     // the preview copy lacks the exercise's saved query
    CopiaDanada,             // %1 the backup file, %2 one of the reasons below
    MotivoCabecera,          // the header is damaged
    MotivoIncompleta,        // the images pass the end of the file
    MotivoVacia,             // the header names no file
    FicheroAjeno,            // %1 the backup file, %2 the file its header names
    FicheroEnUso,            // %1 a file another connection holds open
    FicheroNoBloqueable,     // %1 a file, %2 its lock file, which cannot be locked
    FicheroDemasiadoGrande,  // %1 a file whose folder, name or size the header cannot hold
    NoDevuelto,              // %1 a file that could not be put back, %2 its safety copy
    BaseNoAbierta,           // %1 the working database, which could not be opened again
    NoEsFicheroCorriente,    // %1 a file that is a link, has a second name or is no plain file
    DiscoLleno,              // %1 the folder of the disk that has no room left
    ImagenDanada,            // %1 the backup file, one of whose images does not expand
};

QString strTextoCopia(TextoCopia p_Texto, const QString& p_strIdioma);

}  // namespace backupmgr
