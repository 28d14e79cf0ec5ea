#pragma once
// The backup manager: saves files of the working data (in practice the
// working database) into one backup file, verifies what it wrote, and
// restores a backup file after the user has seen a preview of its content,
// keeping a numbered safety copy of every file it replaces.
//
// The backup file (".KVO"): a header of Windows-1252 text lines ended by
// CR LF, then the images back to back.
//   line 1, 118 characters: header length (10), key (40), date (12),
//     time (10), "Comentario" (40), number of files (6);
//   one line per file, 63 characters: sub-folder (30), name (15),
//     compressed size (9), original size (9).
// Every field is left-aligned and blank-padded; the header length counts
// every header byte with its CR LF (120 + 65 per file), so the first image
// starts at that offset. Each image is the whole file imploded with ASCII
// literals and a 4096-byte dictionary.
//
// One manager serves one operation: the caller sets the properties, names
// the files with booAgregarFichero (for a restore too: a backup's header
// may name only those files), calls booSalvar or booRestaurar and releases
// it. The caller has closed the files (the working database) first.
//
// Soundness rules of this implementation:
// - A backup file replaces an existing file of the chosen name only after
//   the user agreed, and only once it has been written whole and verified
//   (written beside it under another name, then renamed over it).
// - A restore reads and checks the whole header first (key, layout, sizes
//   within the file, every name one of the caller's files inside strRuta),
//   then extracts and checks every image beside its target, and only then
//   replaces the targets, each after its safety copy. When anything fails,
//   or the user turns a preview down, no target is replaced; when a
//   replacement itself fails, the targets already replaced are put back.
// - A file being saved or replaced is held with an exclusive lock, so that
//   a connection still open on it (in this program or another) stops the
//   operation instead of losing its writes.
// - Paths are never upper-cased; existing files are found without regard
//   to case.

#include <QString>
#include <QStringList>

class QIODevice;

#include <cstdint>
#include <functional>
#include <vector>

namespace backupmgr {

namespace archivos {
class ExpansionVecina;
}

class clsGestorCopiaSeguridad {
public:
    clsGestorCopiaSeguridad();
    ~clsGestorCopiaSeguridad();
    clsGestorCopiaSeguridad(const clsGestorCopiaSeguridad&) = delete;
    clsGestorCopiaSeguridad& operator=(const clsGestorCopiaSeguridad&) = delete;

    QString strClave;               // "COP_560/561_2005": written into the header, checked on restore
    QString strRuta;                // base folder of the files (the work folder)
    QString strModelo;              // "560", for the default file name
    std::int16_t intEjercicio = 0;  // 2005, for the default file name
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;      // the reference database, for the restore preview
    QString strFIni;           // the program INI, where the preview keeps its column widths
    QStringList colConsultas;  // the saved queries the restore preview shows
    // Brings an image in Jet's format (a backup of the Windows editions,
    // told by its header) into this program's own form, origin to
    // destination, for the preview; the host's conversion. Without it such
    // an image is refused as not of this year.
    std::function<bool(const QString&, const QString&)> convertirImagenJet;

    // Adds a file (sub-folder below strRuta, may be empty; name) to the list
    // of files. No check that it exists.
    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo);
    // Asks for the target and writes and verifies the backup file.
    //   true,  not cancelled: written and verified, p_strFichero its path;
    //   true,  cancelled: nothing written (dialog cancelled, or overwrite
    //          declined: then p_strFichero holds the chosen path);
    //   false: failed; p_strFichero the chosen path, or empty when the
    //          backup file could not be written. No file is left behind.
    bool booSalvar(QString& p_strFichero, bool& p_booCancelado);
    // Asks for a backup file, checks it, shows its preview and restores it.
    //   true,  not cancelled: every file of the backup replaced (after its
    //          safety copy);
    //   true,  cancelled: nothing replaced (dialog cancelled, warning or
    //          preview answered no, a backup of another exercise);
    //   false: failed, after its box; nothing replaced.
    bool booRestaurar(bool& p_booCancelado);

    // The files the last successful restore replaced and their safety
    // copies (an empty copy: the file was new).
    struct FicheroRestaurado {
        QString strDestino;
        QString strCopiaSeguridad;
    };
    const std::vector<FicheroRestaurado>& colRestaurados() const { return m_colRestaurados; }
    // Puts back what the last successful restore replaced: each file from
    // its safety copy (a file the restore created is removed). For a caller
    // whose own work after the restore failed. False, after a box naming
    // the safety copy, for a file that could not be put back.
    bool booDeshacerRestauracion();

private:
    struct Fichero {
        QString SUBRUTINA;
        QString NOMBRE;
    };
    struct Cabecera {
        QString SUBRUTINA;  // as written, or the 30 characters read back
        QString NOMBRE;     // as written, or the 15 characters read back
        QString TAMCOMP;
        QString TAMORIG;
        std::int64_t lngTamComp = 0;
        std::int64_t lngTamOrig = 0;
        QString strDestino;  // resolved below strRuta when read back
    };
    // An image extracted and checked beside its target, waiting for the
    // replacement.
    struct Preparado {
        QString strDestino;
        QString strPreparado;
    };

    // The backup file (private operations over the lists).
    static QString strAjustar(const QString& p_strTexto, std::int32_t p_lngAncho);
    static QString strComponerRutaCopia(const QString& p_strPrimera, const QString& p_strSegunda);
    QString strRutaFichero(const QString& p_strSubRuta, const QString& p_strNombre) const;
    bool booRellenarCabecera(const QString& p_strSubRuta, const QString& p_strNombre, std::int64_t p_lngTamComp,
                             std::int64_t p_lngTamOrig);
    bool booAgregarFicheroBinario(const QString& p_strCuerpo, const QString& p_strImagen);
    bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen);
    bool booCrearFicheroCopia(const QString& p_strCuerpo, const QString& p_strDestino);
    bool booRecuperarCabeceras(const QString& p_strCopia);
    bool booRecomponerFicheros(const QString& p_strCopia, bool p_booVerificar, bool& p_booCancelado);
    bool booCompararBD(QIODevice& p_Copia, std::int64_t p_lngTamComp, const QString& p_strFuente,
                       std::int64_t p_lngTamOrig);
    bool booComprobarCopiaSeguridad(const QString& p_strCopia);
    bool booCompararFicheros(const QString& p_strA, const QString& p_strB);
    bool booBorrarFichero(const QString& p_strFichero);
    // p_booBorrador: the destination is a temporary file read once and
    // deleted, which need not reach the disk.
    bool booExtraerImagen(const QString& p_strImagen, const QString& p_strDestino, std::int64_t p_lngTamOrig,
                          bool p_booBorrador = false);
    bool booEsFicheroDeTrabajo(const QString& p_strSubRuta, const QString& p_strNombre) const;

    // The restore.
    bool booAceptarContenido(const QString& p_strCopia, const QString& p_strImagen, std::int64_t p_lngTamOrig,
                             bool& p_booFallo);
    // p_Expansion: the image's expansion beside the target, already under
    // way (its result is taken instead of extracting again).
    bool booDescomprimirFichero(const QString& p_strDestino, const QString& p_strImagen, std::int64_t p_lngTamOrig,
                                archivos::ExpansionVecina* p_Expansion = nullptr);
    bool booReemplazarFicheros();
    // Why an image of the backup being restored did not expand into the
    // folder p_strCarpeta: its disk has no room for the p_lngTamOrig bytes,
    // or else the backup is damaged.
    QString strNoDescomprimido(const QString& p_strCarpeta, std::int64_t p_lngTamOrig) const;
    // False, after a box naming it, when a registered file's place holds a
    // link or anything but a plain file with one name.
    bool booDestinosCorrientes() const;
    bool booDevolver(const FicheroRestaurado& p_Fichero);
    bool booCopiaSeguridadDe(const QString& p_strDestino, QString& p_strCopia);
    static bool booExisteArchivo(const QString& p_strRuta);
    static QString strExtraerNombreBase(const QString& p_strRuta);
    static void CrearCarpeta(const QString& p_strCarpeta);
    static bool booComprobarBaseDatos(const QString& p_strBaseDatos, std::int32_t p_intTipo,
                                      const QString& p_strNombre);
    void DescartarPreparados();
    // A new work file in the temporary folder, removed (with any lock file
    // an open left beside it) when the operation ends.
    QString strCrearTemporal();
    void BorrarTemporales();

    std::vector<Fichero> m_colFicheros;
    std::vector<Cabecera> m_colCabeceras;
    std::vector<Preparado> m_colPreparados;
    std::vector<FicheroRestaurado> m_colRestaurados;
    QStringList m_colTemporales;
    QString m_strCopiaRestaurada;  // the backup file of the restore under way

    friend struct AccesoPruebasGestorCopia;
};

}  // namespace backupmgr
