#pragma once
// The declarant importer: brings declarants into the working database from
// the database of another of the tax body's programs, never writing to it.
//
//   "ANTERIOR"  the previous year's edition of this program: its persons
//               and declarants are copied whole (start-up does this once,
//               on the first run of the first workstation);
//   "590"/"KPA" the withholding-summary and the VAT programs: the user
//               chooses which of their persons become declarants, each read
//               through the import connections and stored as a new
//               declarant.
//
// The source is found through the common INI "KVO.INI" and that program's
// own INI (strFicheroMdbAnterior), and otherwise pointed to by the user in
// the browse window. A path read from those INI files is only ever joined
// with the expected file name and checked to be a file: it reaches no SQL
// text, and the copy names no file in its statements (it reads the source
// through one connection and writes through another). The source may be in
// this program's own form or a Jet file of the Windows editions, told by its
// header bytes: a Jet file is read through a converted copy in a temporary
// folder, and a Jet file that cannot be read is said in a box.
//
// What is stored for one run is stored all or nothing, in one transaction
// of the working database. A declarant that cannot be taken (its tax id
// already stored, no tax id or name, its data not found in the source, a
// person without its declarant row or the other way round) is left out and
// the others go on; at the end one box lists those left out and why. Only
// a refusal of the working database itself undoes the whole run, and the
// box then names the declarant it refused and the database's reason.

#include "retdesk/clsDeclarante.h"

#include "objmgr/TiposObjetos.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/platform/Collection.h"

#include <QString>

#include <memory>

namespace platform {
class ConvertedJetCopy;
}
#include <vector>

namespace retdesk {

// The declarants read for an import, in the order of the choice: one object
// set each, holding the declarant under "DECLARANTE".
using ListaImportacion = platform::Collection<objmgr::ConjuntoObjetos>;

class ClsImportador {
public:
    // The object manager, the code lists, the messages and the working
    // database come from p_Servicios.
    explicit ClsImportador(const ServiciosPrograma& p_Servicios);
    ~ClsImportador();
    ClsImportador(const ClsImportador&) = delete;
    ClsImportador& operator=(const ClsImportador&) = delete;

    QString strTipo = QStringLiteral("ANTERIOR");
    QString strIdioma = QStringLiteral("C");
    QString strNombreBaseDatosAnterior;
    QString strBaseDestino;
    QString strConsultaRecuperacion;
    platform::Collection<QString> colConexionImportacion;
    std::unique_ptr<clsDeclarante> objDeclarante;
    QString strCodigoPrograma;

    // The source database as the INI files describe it; "" when they name
    // none. Read anew at every call.
    QString strFicheroMdbAnterior() const;

    // Finds and opens the source; copies the previous year's declarants,
    // or lets the user choose and reads the chosen ones into p_Lista.
    // True also when nothing was imported because nothing was found,
    // chosen or wanted.
    bool booRecuperarDeclarantes(ListaImportacion& p_Lista);
    // Stores every declarant of the list as a new one; false when any was
    // refused or left out for its tax id already being stored.
    bool booCargadeTablas(ListaImportacion& p_Lista);

private:
    const ServiciosPrograma& m_Servicios;

    struct Rechazado {
        QString strNif;
        QString strNombre;
        QString strMotivo;
    };

    bool booAbrirOrigen(storemgr::clsInterfazAlmacDAO36& p_Origen, bool& p_booHayOrigen);
    // A source in Jet's format (told by its header) is read through a copy
    // in this program's own form, made in a temporary folder that lives as
    // long as the importer; the source itself is only read. The path to
    // open; "" when the Jet file cannot be read (the box has said why).
    QString strOrigenLegible(const QString& p_strOrigen);
    std::unique_ptr<platform::ConvertedJetCopy> m_CopiaJet;
    QString m_strCopiaDe;  // the Jet file m_CopiaJet was converted from
    bool booCopiarTablas(storemgr::clsInterfazAlmacDAO36& p_Origen);
    bool booElegirYLeer(storemgr::clsInterfazAlmacDAO36& p_Origen, ListaImportacion& p_Lista, bool p_booKpa,
                        bool p_boo590);
    void Rechazar(const QString& p_strNif, const QString& p_strNombre, int p_lngMotivo);
    // A row left out because its value of `p_strColumna` does not fit the
    // working database's column.
    void RechazarQueNoCabe(const QString& p_strNif, const QString& p_strNombre, const QString& p_strColumna);
    // The box of those left out, after p_lngImportados were stored; nothing
    // when none was left out.
    void MostrarInforme(int p_lngImportados);
    QString strMensaje(int p_lngCodigo) const;

    std::vector<Rechazado> m_colRechazados;
};

// Checks that a file is a database of the previous year's edition: it opens
// exclusively and read-only and holds a table "EJERCICIO". An open that
// fails says why in a box titled "Comprobar Base de Datos". A Jet file is
// checked on its converted copy, handed to `p_Copia` when it is the right
// database (so that it is converted once); one that cannot be converted is
// damaged (`p_booDanada`), and its box says that the previous year's
// declarants could not be read, and why.
bool booComprobarBaseDatos(const QString& p_strFichero, std::unique_ptr<platform::ConvertedJetCopy>* p_Copia = nullptr,
                           bool* p_booDanada = nullptr);

// The sibling programs whose declarants the main window's menus import.
enum class ProgramaHermano { KPA, T590 };

// The import of declarants from a sibling program's database: the
// candidates listed for the user to choose, the chosen ones stored as new
// declarants, and the success box titled p_strTitulo; each step's failure
// in its box.
void ImportarDeclarantesHermano(const ServiciosPrograma& p_Servicios, ProgramaHermano p_Programa,
                                const QString& p_strIdioma, const QString& p_strTitulo);

// The first-run import of the previous edition's declarants into the
// working database p_strBaseDestino, as start-up runs it; its problems are
// the importer's to report.
void ImportarDeclarantesPrimeraVez(const ServiciosPrograma& p_Servicios, const QString& p_strBaseDestino);

}  // namespace retdesk
