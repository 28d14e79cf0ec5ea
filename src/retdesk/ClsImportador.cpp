/*
 * Brings declarants from another database into the working one, by one of two routes chosen from
 * strTipo. ANTERIOR copies the PERSONAS and DECLARANTES rows straight into strBaseDestino in one
 * transaction. 590 and KPA let the user choose declarants and read them into a ListaImportacion,
 * which a second call, booCargadeTablas, stores. Both routes go through booRecuperarDeclarantes,
 * which finds the source, checks or converts it and opens it. Rows left out collect in
 * m_colRechazados until MostrarInforme shows and empties it. The caller must set strTipo,
 * strIdioma, the file name and the other inputs before the first call.
 */
#include "retdesk/ClsImportador.h"

#include "retdesk/FalloPrograma.h"
#include "retdesk/F_BUSCAR_BD.h"
#include "retdesk/F_ELEGIR_DECLARANTES.h"
#include "retdesk/Mdi.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "common/FuncBaseDatos.h"
#include "common/FuncColecciones.h"
#include "common/platform/Database.h"
#include "common/platform/JetConversion.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/Snapshot.h"
#include "common/platform/SqlParameters.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Transaction.h"

#include <QRegularExpression>
#include <QHash>
#include <QSet>

namespace retdesk {

namespace {

// What each kind of import looks for and where.
struct Clase {
    // Passed with ficheroINI to strCarpetaProgramaAyuda to find the folder of the source program;
    // booAbrirOrigen writes it over whatever strCodigoPrograma the caller had set.
    const char* codigoPrograma;
    const char* ficheroINI;
    // Folder proposed in the search window when the INI lookup has given no usable file.
    const char* carpetaAlternativa;
};

// Matches the kind without regard to case or surrounding blanks, so " kpa " gives the KPA entry;
// an unknown kind gives nullptr, which callers must test. The entries are static, so the pointer
// stays valid and two results can be compared by address, as booAbrirOrigen does.
const Clase* claseDe(const QString& p_strTipo) {
    static const Clase anterior{"QX03", "TD560_2003.INI", "C:\\KVO\\MOD_560\\2004"};
    static const Clase t590{"QJ04", "TD590_2004.INI", "C:\\KVO\\MOD_590\\2004"};
    static const Clase kpa{"QH04", "TDKPA04.INI", "C:\\KVO\\MOD_KPA\\2005"};
    const QString strTipo = platform::upperCase(platform::trimBlanks(p_strTipo));
    if (strTipo == QLatin1String("ANTERIOR")) return &anterior;
    if (strTipo == QLatin1String("590")) return &t590;
    if (strTipo == QLatin1String("KPA")) return &kpa;
    return nullptr;
}

// The form in which tax ids are compared: " ab12 " and "AB12" both become "AB12". Both sides of a
// lookup have to pass through here, or the same declarant would count as two.
QString strNormalizado(const QString& p_strNif) { return platform::upperCase(platform::trimBlanks(p_strNif)); }

// Shared by the guards of booRecuperarDeclarantes and booAbrirOrigen, so a failure in either
// appears under one title.
QString strTituloRecuperar() { return QStringLiteral("Recuperar todos los declarantes"); }

// The reasons a declarant is left out, as message numbers of "IMPORTAR".
enum Motivo {
    // Used both for a tax id the working database already holds and for one that appears twice
    // within the source.
    kYaExiste = 13,
    kSinNif = 14,
    kSinNombre = 15,
    kNoLeido = 16,
    // A person without a declarant row; kSinPersona is the reverse case. The copy needs both rows
    // of a tax id before it stores either.
    kSinDeclarante = 17,
    kSinPersona = 18,
    // Reported through RechazarQueNoCabe, which adds the name of the offending column to the
    // message.
    kNoCabe = 23,
    kProvinciaDesconocida = 24,
};

// Raises a failure for a declarant object that was not set, so the surrounding guard handles it
// instead of a null pointer being followed.
clsDeclarante& declaranteDe(const std::unique_ptr<clsDeclarante>& p_Declarante) {
    if (!p_Declarante) throw FalloPrograma(strTextoSinObjeto());
    return *p_Declarante;
}

// The values of one record of a snapshot, Null kept as Null.
std::vector<platform::SqlValue> valoresFila(const platform::Snapshot& p_Filas) {
    std::vector<platform::SqlValue> valores;
    valores.reserve(static_cast<std::size_t>(p_Filas.fieldCount()));
    // Null is asked for before the value is taken, so a Null column is not turned into an empty
    // text. The difference matters later: Null fits an INTEGER column, an empty text does not.
    for (int i = 0; i < p_Filas.fieldCount(); ++i)
        valores.push_back(p_Filas.isNull(i) ? platform::SqlValue() : platform::SqlValue(p_Filas.value(i)));
    return valores;
}

// Whether `p_Valor` fits a column declared `p_strTipo`: a text of at most
// n characters for "TEXT(n)", a whole number within 64 bits for "INTEGER";
// Null fits every column (NOT NULL is the engine's to tell). Other types
// are the engine's to convert.
bool booCabeEnColumna(const platform::SqlValue& p_Valor, const QString& p_strTipo) {
    // Settled before the type is looked at, so the checks below deal only with real values.
    if (p_Valor.isNull()) return true;
    const QString tipo = platform::upperCase(platform::trimBlanks(p_strTipo));
    const QString texto = p_Valor.type() == platform::SqlValue::Type::Text ? p_Valor.text() : QString();
    // The text must read as a whole number from end to end: "12" fits, while "12.5", "12.0" and an
    // empty text do not. A value outside 64 bits makes toLongLong fail and is turned away as well.
    if (tipo == QLatin1String("INTEGER") || tipo == QLatin1String("INT") || tipo == QLatin1String("LONG")) {
        if (p_Valor.type() == platform::SqlValue::Type::Integer) return true;
        bool numero = false;
        platform::trimBlanks(texto).toLongLong(&numero);
        return numero;
    }
    // Matched against the upper-cased type, so "text (50)" is recognised and gives 50: a text of
    // 50 characters fits and one of 51 does not. A bare "TEXT" without a length does not match and
    // is accepted at any length.
    static const QRegularExpression patronTexto(QStringLiteral("^(?:TEXT|VARCHAR|CHAR)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const QRegularExpressionMatch m = patronTexto.match(tipo);
    if (m.hasMatch()) return texto.size() <= m.captured(1).toLongLong();
    return true;
}

// The first column of the row whose value does not fit its declared type;
// empty when all fit.
QString strColumnaQueNoCabe(const std::vector<platform::SqlValue>& p_Valores, const QStringList& p_colColumnas,
                            const QStringList& p_colTipos) {
    // The three lists run in parallel: value i belongs to column i and to declared type i. The
    // loop ends with the shorter of values and types, so a value without a type is not checked.
    for (std::size_t i = 0; i < p_Valores.size() && i < static_cast<std::size_t>(p_colTipos.size()); ++i)
        if (!booCabeEnColumna(p_Valores[i], p_colTipos[static_cast<qsizetype>(i)]))
            return p_colColumnas.value(static_cast<qsizetype>(i));
    return QString();
}

// What the report shows of a row left out because a value does not fit.
constexpr qsizetype kLongitudNifInforme = 9;
constexpr qsizetype kLongitudNombreInforme = 60;

}  // namespace

ClsImportador::ClsImportador(const ServiciosPrograma& p_Servicios) : m_Servicios(p_Servicios) {}
ClsImportador::~ClsImportador() = default;

// Texts come from the "IMPORTAR" group in the language of strIdioma, so strIdioma has to be set
// before anything is rejected or reported.
QString ClsImportador::strMensaje(int p_lngCodigo) const {
    return strObtenerMensaje(m_Servicios, QStringLiteral("IMPORTAR"), p_lngCodigo, strIdioma);
}

// Joins the folder found through the kind's INI file with strNombreBaseDatosAnterior. An empty
// result means an unknown kind or no folder found; a path that is returned has not been checked to
// exist, which is the caller's task. Needs strCodigoPrograma to be set already.
QString ClsImportador::strFicheroMdbAnterior() const {
    const Clase* clase = claseDe(strTipo);
    if (!clase) return QString();
    const QString strCarpeta =
        BFG_FINI::strCarpetaProgramaAyuda(strCodigoPrograma, QString::fromLatin1(clase->ficheroINI));
    if (platform::trimBlanks(strCarpeta).isEmpty()) return QString();
    return BFG_FIC::strComponerRuta(strCarpeta, strNombreBaseDatosAnterior);
}

// Accepts a file as a previous year's database when it opens and has a table "EJERCICIO". A Jet
// file is converted first and the copy is what gets opened. The copy is handed over through
// p_Copia only when the file is accepted; otherwise it is released here. Both pointers may be
// null.
bool booComprobarBaseDatos(const QString& p_strFichero, std::unique_ptr<platform::ConvertedJetCopy>* p_Copia,
                           bool* p_booDanada) {
    // Cleared at the start, so the flag never carries over from an earlier file. It is raised only
    // when a Jet file cannot be converted, which lets callers tell an unreadable file from one of
    // the wrong kind.
    if (p_booDanada) *p_booDanada = false;
    return platform::guardedStep(QStringLiteral("Comprobar Base de Datos"), false, [&] {
        std::unique_ptr<platform::ConvertedJetCopy> copia;
        QString strFichero = p_strFichero;
        if (platform::looksLikeJet(p_strFichero)) {
            copia = std::make_unique<platform::ConvertedJetCopy>(p_strFichero, platform::tempFolder());
            if (copia->path().isEmpty()) {
                if (p_booDanada) *p_booDanada = true;
                platform::showInformation(
                    QStringLiteral("Comprobar Base de Datos"),
                    QStringLiteral("No se han podido leer los declarantes del ejercicio anterior.\n") +
                        copia->error().description());
                return false;
            }
            strFichero = copia->path();
        }
        platform::Database dtb;
        // Set before opening, so that the table check on a file from outside already runs under
        // the query bounds.
        dtb.setOutsideQueryBounds();
        if (!dtb.open(strFichero, true, true)) {
            platform::showInformation(QStringLiteral("Comprobar Base de Datos"), dtb.lastError().description());
            return false;
        }
        const bool booCorrecta = FuncBaseDatos::booExisteTabla(dtb, QStringLiteral("EJERCICIO"));
        // Closed before the converted copy is handed on or released, so no connection of this
        // function outlives its use of the file.
        dtb.close();
        if (booCorrecta && copia && p_Copia) *p_Copia = std::move(copia);
        return booCorrecta;
    });
}

// The reason is stored as finished text, in the language current at the time of the rejection, so
// MostrarInforme only has to join the pieces.
void ClsImportador::Rechazar(const QString& p_strNif, const QString& p_strNombre, int p_lngMotivo) {
    m_colRechazados.push_back({p_strNif, platform::trimBlanks(p_strNombre), strMensaje(p_lngMotivo)});
}

void ClsImportador::RechazarQueNoCabe(const QString& p_strNif, const QString& p_strNombre,
                                      const QString& p_strColumna) {
    // Tax id and name as the report shows them: a value too long for its
    // column is cut to what the column holds.
    m_colRechazados.push_back({p_strNif.left(kLongitudNifInforme),
                               platform::trimBlanks(p_strNombre).left(kLongitudNombreInforme),
                               strMensaje(kNoCabe) + QStringLiteral(" (") + p_strColumna + QLatin1Char(')')});
}

// Builds one box with the count of stored declarants and a line for each row left out. With
// nothing left out it shows no box, whatever the count, so a message of plain success has to come
// from the caller.
void ClsImportador::MostrarInforme(int p_lngImportados) {
    platform::guardedRunSilent([&] {
        if (m_colRechazados.empty()) return;
        QString strTexto = strMensaje(11) + QLatin1Char(' ') + QString::number(p_lngImportados) +
                           QStringLiteral("\n\n") + strMensaje(12);
        // A box taller than the screen shows nothing of its end: past a
        // screenful, the rest is only counted.
        constexpr std::size_t kLineasMaximas = 30;
        // With 35 rows left out, 30 are listed and the line added below states the remaining 5;
        // with exactly 30, that line is not added.
        for (std::size_t i = 0; i < m_colRechazados.size() && i < kLineasMaximas; ++i) {
            const Rechazado& r = m_colRechazados[i];
            strTexto += QLatin1Char('\n') + r.strNif;
            if (!r.strNombre.isEmpty()) strTexto += QStringLiteral("  ") + r.strNombre;
            strTexto += QStringLiteral(": ") + r.strMotivo;
        }
        if (m_colRechazados.size() > kLineasMaximas)
            strTexto += QLatin1Char('\n') + strMensaje(22) + QLatin1Char(' ') +
                        QString::number(m_colRechazados.size() - kLineasMaximas);
        // Emptied before the box opens, so a further call does not report the same rows again.
        m_colRechazados.clear();
        platform::showInformation(strMensaje(21), strTexto);
    });
}

// Runs the retrieval as guarded steps, each starting only if the earlier ones went well. True
// means that nothing failed, not that something was read: it is also the result when the user
// cancels or no source is found. For 590 and KPA the caller must look at p_Lista; for ANTERIOR the
// list stays untouched, because the rows go straight to the working database.
bool ClsImportador::booRecuperarDeclarantes(ListaImportacion& p_Lista) {
    bool booFallo = false;
    bool booHayOrigen = false;
    m_colRechazados.clear();
    // Turns a step that was stopped by a failure into booFallo. Steps that report failure by
    // returning false set the flag themselves.
    const auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(strTituloRecuperar(), p_Paso)) booFallo = true;
    };

    // 1. The source's own storage object, and the kind.
    std::unique_ptr<storemgr::clsInterfazAlmacDAO36> origen;
    bool booKpa = false;
    bool boo590 = false;
    bool booAnterior = false;
    paso([&] {
        origen = std::make_unique<storemgr::clsInterfazAlmacDAO36>();
        const QString strClase = platform::upperCase(platform::trimBlanks(strTipo));
        booKpa = strClase == QLatin1String("KPA");
        boo590 = strClase == QLatin1String("590");
        booAnterior = strClase == QLatin1String("ANTERIOR");
    });

    // 2 to 5. Find the source and open it.
    if (!booFallo && origen) {
        if (!booAbrirOrigen(*origen, booHayOrigen)) booFallo = true;
    }

    // 6 and 7. Copy or choose and read.
    if (!booFallo && booHayOrigen) {
        if (booAnterior) {
            paso([&] {
                if (!booCopiarTablas(*origen)) booFallo = true;
            });
        } else if (boo590 || booKpa) {
            paso([&] {
                if (!booElegirYLeer(*origen, p_Lista, booKpa, boo590)) booFallo = true;
            });
        }
    }

    // 8. The source is closed.
    paso([&] { origen.reset(); });
    return !booFallo;
}

// Looks for the source in a fixed order: the INI files, then a question for the previous year,
// then a window in which the user points to it. Two results come back: the return value tells
// whether a step failed, and p_booHayOrigen whether p_Origen is now connected. Giving up at the
// question or in the window is no failure, so it returns true with p_booHayOrigen false.
bool ClsImportador::booAbrirOrigen(storemgr::clsInterfazAlmacDAO36& p_Origen, bool& p_booHayOrigen) {
    p_booHayOrigen = false;
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(strTituloRecuperar(), p_Paso)) booFallo = true;
    };
    const Clase* clase = claseDe(strTipo);
    // An unknown kind is not an error here: there is simply no source, and booRecuperarDeclarantes
    // then does nothing.
    if (!clase) return true;
    const bool booAnterior = clase == claseDe(QStringLiteral("ANTERIOR"));
    QString strOrigen;
    bool booSeguir = true;
    // A Jet file checked here is converted once: its copy is kept for the
    // read.
    const auto comprobar = [&](const QString& p_strRuta, bool& p_booDanada) {
        // The path is remembered beside the copy, because strOrigenLegible reuses the copy only
        // for that same path. A file that is not Jet leaves both members as they were.
        std::unique_ptr<platform::ConvertedJetCopy> copia;
        if (!booComprobarBaseDatos(p_strRuta, &copia, &p_booDanada)) return false;
        if (copia) {
            m_CopiaJet = std::move(copia);
            m_strCopiaDe = p_strRuta;
        }
        return true;
    };

    // 2. Where the INI files say; a file, and for the previous year one of
    // its databases. One there that is damaged has had its box: nothing
    // more is asked (the first start goes on with it).
    paso([&] {
        // Must come before strFicheroMdbAnterior, which uses this code to look up the folder.
        strCodigoPrograma = QString::fromLatin1(clase->codigoPrograma);
        const QString strRuta = strFicheroMdbAnterior();
        if (strRuta.isEmpty() || !BFG_FIC::booExisteFichero(strRuta)) return;
        bool booDanada = false;
        // Only the previous year's file is checked here. One that is readable but of another kind
        // leaves strOrigen empty, so the search goes on with the question; a damaged one ends it.
        if (booAnterior && !comprobar(strRuta, booDanada)) {
            if (booDanada) booSeguir = false;
            return;
        }
        strOrigen = strRuta;
    });
    if (!booSeguir) return !booFallo;

    // 3. Not there: the previous year asks first.
    if (strOrigen.isEmpty() && booAnterior) {
        paso([&] {
            const platform::MessageAnswer respuesta = platform::showMessage(
                platform::MessageKind::Question, strTituloPrograma(),
                QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.") +
                    QLatin1Char('\n') +
                    QStringLiteral("¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?"),
                platform::MessageButtons::YesNo);
            // Any answer but Yes ends the search; the method then returns without a source and
            // without an error.
            if (respuesta != platform::MessageAnswer::Yes) booSeguir = false;
        });
    }
    if (!booSeguir) return !booFallo;

    // 4. The user points to it.
    if (strOrigen.isEmpty()) {
        paso([&] {
            QString strPropuesta =
                BFG_FIC::strComponerRuta(QString::fromLatin1(clase->carpetaAlternativa), strNombreBaseDatosAnterior);
            // Repeats until a file is accepted or the user cancels. Each round opens a new window
            // that proposes the last path tried, so a mistaken choice can be corrected instead of
            // typed again.
            for (;;) {
                F_BUSCAR_BD ventana(Mdi::objVentanaPrincipal());
                ventana.strBDE = strPropuesta;
                ventana.strIdioma = strIdioma;
                if (booAnterior) {
                    ventana.strAplicacion = QStringLiteral("Modelo 560, 561");
                } else {
                    const bool booKpa = clase == claseDe(QStringLiteral("KPA"));
                    ventana.booRecuperarAñoAnterior = false;
                    ventana.strTitulo = strMensaje(booKpa ? 5 : 4);
                    ventana.strMensaje = strMensaje(booKpa ? 7 : 6);
                    ventana.strErrorFicheroInexistente = strMensaje(3);
                    ventana.strErrorNombreFichero = strMensaje(2);
                    ventana.strFiltro =
                        strMensaje(1) + QStringLiteral(" (*.*)|*.*|") + strMensaje(10) + QStringLiteral(" |*.mdb");
                }
                ventana.exec();
                // Cancelling leaves strOrigen empty, which the test after this step treats as no
                // source.
                if (!ventana.booAceptado) return;
                bool booDanada = false;
                // For 590 and KPA the chosen path is taken as it is, without the check; a file
                // that cannot be opened then fails at the connection step below.
                if (!booAnterior || comprobar(ventana.strBDE, booDanada)) {
                    strOrigen = ventana.strBDE;
                    return;
                }
                strPropuesta = ventana.strBDE;
                // A damaged file has had its own box.
                if (booDanada) continue;
                platform::showInformation(
                    strTituloPrograma(),
                    QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"));
            }
        });
    }
    if (booFallo || strOrigen.isEmpty()) return !booFallo;

    // 5. Opened shared and read-only: nothing here writes to it.
    // It came from outside: every query over it is bounded, whichever kind
    // of import reads it.
    paso([&] {
        const QString strLegible = strOrigenLegible(strOrigen);
        // An empty path means the conversion failed and strOrigenLegible has already shown why.
        // The query bounds are set as soon as the connection exists, before booCopiarTablas or
        // booElegirYLeer runs a query on it.
        if (strLegible.isEmpty() || !p_Origen.booConectar(strLegible, false, true))
            booFallo = true;
        else
            exigir(p_Origen.Dtb()).setOutsideQueryBounds();
    });
    p_booHayOrigen = !booFallo;
    return !booFallo;
}

// Gives the path to open for a source: the file itself, or its converted copy if it is a Jet file.
// The copy made while checking is reused when it belongs to the same path, which spares a second
// conversion. The copy belongs to this object, so the path is good only while the object lives and
// m_CopiaJet is not replaced. Empty when the conversion fails.
QString ClsImportador::strOrigenLegible(const QString& p_strOrigen) {
    if (!platform::looksLikeJet(p_strOrigen)) return p_strOrigen;
    if (m_CopiaJet && m_strCopiaDe == p_strOrigen && !m_CopiaJet->path().isEmpty()) return m_CopiaJet->path();
    m_strCopiaDe = p_strOrigen;
    m_CopiaJet = std::make_unique<platform::ConvertedJetCopy>(p_strOrigen, platform::tempFolder());
    if (m_CopiaJet->path().isEmpty()) platform::showInformation(strTituloPrograma(), m_CopiaJet->error().description());
    return m_CopiaJet->path();
}

// Copies the previous year's persons and declarants in stages: match the columns, read and check
// the declarant rows, then open the transaction and insert person by person. A tax id is stored
// only with both of its rows. Unsuitable rows are left out and reported while the others go on; a
// missing column, a refused insert or a failed commit ends the whole copy with false.
bool ClsImportador::booCopiarTablas(storemgr::clsInterfazAlmacDAO36& p_Origen) {
    platform::Database& origen = exigir(p_Origen.Dtb());
    // The source's queries are bounded (booAbrirOrigen); everything is
    // read before anything is written, so a query stopped at its bound
    // changes nothing.
    storemgr::clsInterfazAlmacDAO36 destino;
    if (!destino.booConectar(strBaseDestino, false, false)) return false;
    platform::Database& dtb = exigir(destino.Dtb());

    // Every column of the source must be one of the working database's; the
    // statements name the working database's own spelling of each, so no
    // name from the source reaches the SQL text.
    const QStringList colTablas{QStringLiteral("PERSONAS"), QStringLiteral("DECLARANTES")};
    QList<QStringList> colColumnas;
    QList<QStringList> colTipos;  // the working database's declared type of each
    for (const QString& strTabla : colTablas) {
        const std::optional<QStringList> campos = origen.fieldNames(strTabla);
        if (!campos) throw FalloPrograma(origen.lastError().description());
        const std::optional<QStringList> camposDestino = dtb.fieldNames(strTabla);
        if (!camposDestino) throw FalloPrograma(dtb.lastError().description());
        const std::optional<QStringList> tiposDestino = dtb.declaredTypes(strTabla);
        if (!tiposDestino) throw FalloPrograma(dtb.lastError().description());
        QStringList columnas;
        QStringList tipos;
        QStringList faltan;
        for (const QString& campo : *campos) {
            qsizetype encontrado = -1;
            // Names are compared in upper case, and the first match ends the search. A source
            // column "nombre" is thus paired with "NOMBRE", and the latter spelling goes into the
            // statement.
            for (qsizetype j = 0; j < camposDestino->size() && encontrado < 0; ++j)
                if (platform::upperCase((*camposDestino)[j]) == platform::upperCase(campo)) encontrado = j;
            if (encontrado < 0) {
                faltan << campo;
            } else {
                columnas << (*camposDestino)[encontrado];
                tipos << tiposDestino->value(encontrado);
            }
        }
        // One unmatched column stops the import before anything is written, and the box names
        // every missing column of that table at once. Columns that only the working database has
        // do not stop it; the inserts simply do not mention them.
        if (!faltan.isEmpty()) {
            platform::showInformation(strMensaje(21), strMensaje(20) + QLatin1Char('\n') + strTabla +
                                                          QStringLiteral(": ") + faltan.join(QStringLiteral(", ")));
            return false;
        }
        colColumnas << columnas;
        colTipos << tipos;
    }
    // For PERSONAS with NIF and NOMBRE this gives INSERT INTO [PERSONAS] ([NIF], [NOMBRE]) VALUES
    // (?, ?). There is one mark for each column, so the values must be added in the same order as
    // the columns.
    const auto strInsert = [](const QString& p_strTabla, const QStringList& p_colColumnas) {
        QStringList marcas;
        for (qsizetype i = 0; i < p_colColumnas.size(); ++i) marcas << QStringLiteral("?");
        return QStringLiteral("INSERT INTO [") + p_strTabla + QStringLiteral("] ([") +
               p_colColumnas.join(QStringLiteral("], [")) + QStringLiteral("]) VALUES (") +
               marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    };

    // The columns of SELECT * have to come in the order fieldNames gave above, because values are
    // later paired with column names and types by position.
    platform::Snapshot personas = origen.openSnapshot(QStringLiteral("SELECT * FROM [PERSONAS]"));
    if (!personas.isOpen()) throw FalloPrograma(personas.error().description());
    platform::Snapshot declarantes = origen.openSnapshot(QStringLiteral("SELECT * FROM [DECLARANTES]"));
    if (!declarantes.isOpen()) throw FalloPrograma(declarantes.error().description());
    const int intNifPersona = personas.fieldIndex(QStringLiteral("NIF"));
    const int intNombre = personas.fieldIndex(QStringLiteral("NOMBRE"));
    const int intNifDeclarante = declarantes.fieldIndex(QStringLiteral("NIF"));
    // Without a tax id column in both tables the rows could not be paired. NOMBRE may be absent:
    // it is used here only to name a person in the report.
    if (intNifPersona < 0 || intNifDeclarante < 0) throw FalloPrograma(strTextoNoEnColeccion());

    // The declarant rows by tax id, and the tax ids of the source's persons.
    // A second row of one tax id (the source told them apart by blanks or
    // case only) is left out as a tax id taken already.
    QHash<QString, std::vector<platform::SqlValue>> colDeclarantes;
    std::vector<std::pair<QString, int>> colRechazosDeclarantes;
    // Declarant rows with a value the working database cannot hold, and the
    // column: left out with their person.
    QHash<QString, QString> colDeclarantesQueNoCaben;
    for (; !declarantes.eof(); declarantes.moveNext()) {
        // Each row ends in one of three places, tested in this order: rejected for a blank or
        // repeated tax id, set aside with the column that does not fit, or kept for insertion. The
        // rejected ones are held back until the persons have been reported.
        const QString strNif = strNormalizado(declarantes.value(intNifDeclarante));
        std::vector<platform::SqlValue> valores = valoresFila(declarantes);
        // The normalised tax id replaces the original in the row to be stored. The person's row
        // gets the same treatment, so both tables receive an identical key.
        valores[static_cast<std::size_t>(intNifDeclarante)] = platform::SqlValue(strNif);
        if (strNif.isEmpty())
            colRechazosDeclarantes.emplace_back(strNif, kSinNif);
        else if (colDeclarantes.contains(strNif))
            colRechazosDeclarantes.emplace_back(strNif, kYaExiste);
        else if (const QString columna = strColumnaQueNoCabe(valores, colColumnas[1], colTipos[1]); !columna.isEmpty())
            colDeclarantesQueNoCaben.insert(strNif, columna);
        else
            colDeclarantes.insert(strNif, std::move(valores));
    }

    platform::Transaction transaccion = destino.IniciarTransaccion();
    // The source's declarants have been read and checked by now, so the transaction does not stay
    // open during that work.
    if (!transaccion.isActive()) return false;

    // The tax ids stored already, read inside the transaction: nobody
    // stores one meanwhile.
    QSet<QString> colExistentes;
    {
        platform::Snapshot existentes = dtb.openSnapshot(QStringLiteral("SELECT [NIF] FROM [PERSONAS]"));
        if (!existentes.isOpen()) throw FalloPrograma(existentes.error().description());
        for (; !existentes.eof(); existentes.moveNext()) colExistentes.insert(strNormalizado(existentes.value(0)));
    }

    const QString strInsertPersona = strInsert(colTablas[0], colColumnas[0]);
    const QString strInsertDeclarante = strInsert(colTablas[1], colColumnas[1]);
    QSet<QString> colPersonasOrigen;
    int lngImportados = 0;
    for (; !personas.eof(); personas.moveNext()) {
        const QString strNif = strNormalizado(personas.value(intNifPersona));
        const QString strNombre = intNombre >= 0 ? personas.value(intNombre) : QString();
        // Asked before the insert on the next line, which would otherwise make each person look
        // repeated. With "ab1" and "AB1 " in the source, the first passes and the second is turned
        // away, whatever became of the first.
        const bool booRepetida = colPersonasOrigen.contains(strNif);
        colPersonasOrigen.insert(strNif);
        if (strNif.isEmpty()) {
            Rechazar(strNif, strNombre, kSinNif);
            continue;
        }
        if (colExistentes.contains(strNif) || booRepetida) {
            Rechazar(strNif, strNombre, kYaExiste);
            continue;
        }
        if (colDeclarantesQueNoCaben.contains(strNif)) {
            RechazarQueNoCabe(strNif, strNombre, colDeclarantesQueNoCaben.value(strNif));
            continue;
        }
        // The lookup comes after the check for values that do not fit, so such a declarant is
        // reported with its column and not as missing.
        const auto declarante = colDeclarantes.constFind(strNif);
        if (declarante == colDeclarantes.constEnd()) {
            Rechazar(strNif, strNombre, kSinDeclarante);
            continue;
        }
        std::vector<platform::SqlValue> valores = valoresFila(personas);
        valores[static_cast<std::size_t>(intNifPersona)] = platform::SqlValue(strNif);
        // A value the working database's design cannot hold (a tax id of
        // thousands of characters, text in a number column) would be
        // stored as it came: the row is left out and reported instead.
        if (const QString columna = strColumnaQueNoCabe(valores, colColumnas[0], colTipos[0]); !columna.isEmpty()) {
            RechazarQueNoCabe(strNif, strNombre, columna);
            continue;
        }
        platform::SqlParameters parametrosPersona;
        for (const platform::SqlValue& v : valores) parametrosPersona.add(v);
        platform::SqlParameters parametrosDeclarante;
        for (const platform::SqlValue& v : *declarante) parametrosDeclarante.add(v);
        // The declarant is inserted only if the person went in. A refusal by either statement ends
        // the copy without confirming the transaction.
        if (!dtb.execute(strInsertPersona, parametrosPersona) ||
            !dtb.execute(strInsertDeclarante, parametrosDeclarante)) {
            // The working database refused it: nothing of this run is kept.
            const QString strMotivo = dtb.lastError().description();
            // The rejections gathered so far belong to a run that stored nothing, so they are
            // dropped and the box below gives the one cause that matters.
            m_colRechazados.clear();
            platform::showInformation(strMensaje(21), strMensaje(19) + QLatin1Char('\n') + strNif +
                                                          QStringLiteral("  ") + platform::trimBlanks(strNombre) +
                                                          QStringLiteral(": ") + strMotivo);
            return false;
        }
        colExistentes.insert(strNif);
        ++lngImportados;
    }
    // Declarant rows without a person, in the source's order of tax ids.
    QStringList colSinPersona;
    for (auto it = colDeclarantes.constBegin(); it != colDeclarantes.constEnd(); ++it)
        if (!colPersonasOrigen.contains(it.key())) colSinPersona << it.key();
    // A QHash gives its keys in no dependable order; sorting keeps the report the same from one
    // run to the next.
    colSinPersona.sort();
    for (const QString& strNif : colSinPersona) Rechazar(strNif, QString(), kSinPersona);
    QStringList colNoCabenSinPersona;
    for (auto it = colDeclarantesQueNoCaben.constBegin(); it != colDeclarantesQueNoCaben.constEnd(); ++it)
        if (!colPersonasOrigen.contains(it.key())) colNoCabenSinPersona << it.key();
    colNoCabenSinPersona.sort();
    for (const QString& strNif : colNoCabenSinPersona)
        RechazarQueNoCabe(strNif, QString(), colDeclarantesQueNoCaben.value(strNif));
    // Their reasons were fixed while the declarants were read, but they are reported last, after
    // the lines for persons.
    for (const auto& [strNif, lngMotivo] : colRechazosDeclarantes) Rechazar(strNif, QString(), lngMotivo);

    if (!destino.booConfirmarTransaccion(transaccion)) {
        m_colRechazados.clear();
        return false;
    }
    // Shown only once the commit has succeeded, so the count speaks of rows really stored.
    MostrarInforme(lngImportados);
    return true;
}

// Lets the user pick from the source's declarants and reads each one chosen into p_Lista; nothing
// is written to the working database here. Returns false only when the candidates cannot be
// loaded. No candidates, a cancelled window or every choice rejected still give true, so the
// caller has to check whether the list is empty.
bool ClsImportador::booElegirYLeer(storemgr::clsInterfazAlmacDAO36& p_Origen, ListaImportacion& p_Lista, bool p_booKpa,
                                   bool p_boo590) {
    // 1. The candidates.
    FuncColecciones::ColeccionRegistros colFilas;
    if (!p_Origen.booCargarColeccion(colFilas, strConsultaRecuperacion, 0)) return false;
    if (colFilas.isEmpty()) return true;

    // 2. The choice.
    platform::Collection<FuncColecciones::FilaRegistro> colElegidos;
    {
        // The block ends the window's life before the reading starts; only the selection is
        // carried out of it, and after a cancel that selection stays empty.
        F_ELEGIR_DECLARANTES ventana(Mdi::objVentanaPrincipal());
        ventana.colNifs = colFilas;
        ventana.strIdioma = strIdioma;
        ventana.setWindowTitle((strIdioma == QLatin1String("C") ? QStringLiteral("Seleccion Declarantes")
                                                                : QStringLiteral("Aitortzaileen Hautatu")) +
                               QLatin1Char(' ') + (p_booKpa ? QStringLiteral("KPA") : QStringLiteral("590")));
        ventana.exec();
        if (ventana.booAceptado) colElegidos = ventana.colNifsSeleccionados;
    }

    // 3. Each chosen one read; one that cannot be is left out, and the
    // others go on.
    QHash<QString, QString> colNombres;
    // Positions count from 1 and follow the query: 1 is NIF and 2 is NOMBRE, so
    // strConsultaRecuperacion must select them in that order. The names serve only for the report.
    for (const auto& fila : colFilas) colNombres.insert(fila.value.valueAt(1), fila.value.valueAt(2));
    clsDeclarante& declarante = declaranteDe(objDeclarante);
    for (const auto& elegido : colElegidos) {
        // The tax id is used as the source spells it, both to read the declarant and to look up
        // its name; the normalised form is only for the report.
        const QString strNif = elegido.value.valueAt(1);
        // A fresh set for each declarant, since a successful read moves it into the list.
        objmgr::ConjuntoObjetos colDatos;
        if (declarante.booIMPORTACION_BAS_MEM(colDatos, strNif, colConexionImportacion, p_Origen, strIdioma, p_boo590,
                                              p_booKpa))
            p_Lista.add(std::move(colDatos));
        else if (!declarante.strPropiedadQueNoCabe().isEmpty())
            RechazarQueNoCabe(strNormalizado(strNif), colNombres.value(strNif), declarante.strPropiedadQueNoCabe());
        else
            Rechazar(strNormalizado(strNif), colNombres.value(strNif),
                     declarante.booProvinciaDesconocida() ? kProvinciaDesconocida : kNoLeido);
    }
    // With nothing left to store, nobody else will say what was left out.
    if (p_Lista.isEmpty()) MostrarInforme(0);
    // Rejections do not turn the result into a failure. If something was read, they wait in
    // m_colRechazados for booCargadeTablas to report them together with its own.
    return true;
}

// Stores the declarants read by booElegirYLeer, all in one transaction on the program's own write
// connection. Unsuitable entries are skipped with a reason, while a refused store, a failed commit
// or a raised failure discards the whole run. It ends with MostrarInforme, which also lists the
// rejections left over from the reading.
bool ClsImportador::booCargadeTablas(ListaImportacion& p_Lista) {
    bool booFallo = false;
    int lngImportados = 0;
    const bool booHecho = platform::guardedRun(QStringLiteral("Carga de Tabla"), [&] {
        clsDeclarante& declarante = declaranteDe(objDeclarante);
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
        platform::Database& dtb = exigir(almacen.Dtb());

        platform::Transaction transaccion = almacen.IniciarTransaccion();
        if (!transaccion.isActive()) {
            booFallo = true;
            return;
        }
        for (auto&& entrada : p_Lista) {
            objmgr::ConjuntoObjetos& colDatos = entrada.value;
            // An entry without the declarant object is raised as a failure and ends the run; it is
            // not skipped like an entry with a blank tax id.
            const objmgr::InstanciaObjeto* instancia = colDatos.find(strObjetoDeclarante());
            if (!instancia) throw FalloPrograma(strTextoNoEnColeccion());
            QString strNif;
            QString strNombre;
            if (!gestor.RecuperarValor(strObjetoDeclarante(), QStringLiteral("NIF"), strNif, *instancia) ||
                !gestor.RecuperarValor(strObjetoDeclarante(), QStringLiteral("NOMBRE"), strNombre, *instancia)) {
                booFallo = true;
                continue;
            }
            // Normalised before the query below, so that blanks or lower case cannot hide a
            // declarant who is already stored.
            strNif = strNormalizado(strNif);
            if (strNif.isEmpty()) {
                Rechazar(strNif, strNombre, kSinNif);
                continue;
            }
            if (platform::trimBlanks(strNombre).isEmpty()) {
                Rechazar(strNif, strNombre, kSinNombre);
                continue;
            }
            // Looked for first, so that a declarant stored already is left
            // out without a refused statement, which would undo the rest.
            platform::Snapshot existe =
                dtb.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM [PERSONAS] WHERE [NIF] = :NIF"),
                                 platform::SqlParameters().set(QStringLiteral("NIF"), strNif));
            if (!existe.isOpen()) throw FalloPrograma(existe.error().description());
            // The value is compared as text: a count of none is exactly "0", and anything else
            // means that the tax id is taken.
            if (existe.value(0) != QLatin1String("0")) {
                Rechazar(strNif, strNombre, kYaExiste);
                booFallo = true;
                continue;
            }
            if (!declarante.booMEM_BAS(colDatos, true, strIdioma, true)) {
                // Read at once, before another statement on the same connection can replace the
                // error.
                const QString strMotivo = dtb.lastError().description();
                m_colRechazados.clear();
                // Count and rejections are reset together, so the call to MostrarInforme at the
                // end finds nothing to show and the box below is the only one for this failure.
                lngImportados = 0;
                booFallo = true;
                platform::showInformation(strMensaje(21), strMensaje(19) + QLatin1Char('\n') + strNif +
                                                              QStringLiteral("  ") + platform::trimBlanks(strNombre) +
                                                              QStringLiteral(": ") + strMotivo);
                return;
            }
            ++lngImportados;
        }
        // Until this succeeds the count is provisional; a failed commit resets it along with the
        // rejections.
        if (!almacen.booConfirmarTransaccion(transaccion)) {
            m_colRechazados.clear();
            lngImportados = 0;
            booFallo = true;
        }
    });
    // Covers a failure raised inside the step, which skipped the resets made there. Nothing was
    // confirmed, so no count or rejection may reach the report.
    if (!booHecho) {
        booFallo = true;
        m_colRechazados.clear();
        lngImportados = 0;
    }
    MostrarInforme(lngImportados);
    return !booFallo;
}

namespace {

// The two imports of declarants from a sibling program: what differs
// between them, and the one way both run. The candidates are listed by name
// in the Spanish order of every other list of names (accents aside, "Ñ"
// after "N"), not by the bytes of their text.
struct ImportacionHermano {
    const char* titulo;
    const char* codigoPrograma;
    const char* conexion;
    // Must give NIF first and NOMBRE second, because booElegirYLeer reads them by position.
    const char* consulta;
    const char* fichero;
    // Has to be one of the kinds claseDe knows, or no source is looked for.
    const char* tipo;
    // Number of the "IMPORTAR" message shown when the whole import has gone well.
    std::int32_t lngMensajeExito;
};

const ImportacionHermano kImportacionKPA{"Importar Decalarantes KPA",
                                         "QH04",
                                         "IMPORTAR_2004_TKPA_001",
                                         "SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NOMBRE COLLATE ESNOCASE",
                                         "TDKPAW04.MDB",
                                         "KPA",
                                         8};
// Unlike the KPA query, this one lists only persons whose tax id also appears in RETENEDOR.
const ImportacionHermano kImportacion590{
    "Importar Decalarantes 590",
    "QJ04",
    "IMPORTAR_2004_T590_001",
    "SELECT NIF,NOMBRE FROM PERSONAS WHERE NIF IN (SELECT NIF FROM RETENEDOR) ORDER BY NOMBRE COLLATE ESNOCASE",
    "TD590W04.MDB",
    "590",
    9};

}  // namespace

// Runs a whole 590 or KPA import: build the objects, configure the importer, retrieve, store, and
// show the success message. That message needs both stages to return true and at least one
// declarant read. When the user cancels, the list stays empty and the import ends without it.
void ImportarDeclarantesHermano(const ServiciosPrograma& p_Servicios, ProgramaHermano p_Programa,
                                const QString& p_strIdioma, const QString& p_strTitulo) {
    const ImportacionHermano& datos = p_Programa == ProgramaHermano::KPA ? kImportacionKPA : kImportacion590;
    const QString strTitulo = QString::fromUtf8(datos.titulo);
    // The guard's result is not kept, so a stopped step does not by itself skip the next one. The
    // later steps depend on objImportador and booCorrecto instead.
    const auto paso = [&](auto&& p_Paso) { platform::guardedRun(strTitulo, p_Paso); };
    std::unique_ptr<ListaImportacion> colDeclarantes;
    std::unique_ptr<ClsImportador> importador;
    bool booCorrecto = false;
    // Raises a failure if either object could not be created, so a step that needs them ends in
    // its guard and does not follow a null pointer.
    const auto objImportador = [&]() -> ClsImportador& {
        if (!importador || !colDeclarantes) throw FalloPrograma(strTextoSinObjeto());
        return *importador;
    };
    paso([&] {
        colDeclarantes = std::make_unique<ListaImportacion>();
        importador = std::make_unique<ClsImportador>(p_Servicios);
    });
    paso([&] {
        ClsImportador& i = objImportador();
        i.objDeclarante = std::make_unique<clsDeclarante>(p_Servicios);
        i.strCodigoPrograma = QString::fromLatin1(datos.codigoPrograma);
        i.colConexionImportacion.add(QString::fromLatin1(datos.conexion));
        i.strConsultaRecuperacion = QString::fromLatin1(datos.consulta);
        i.strIdioma = p_strIdioma;
        i.strNombreBaseDatosAnterior = QString::fromLatin1(datos.fichero);
        i.strTipo = QString::fromLatin1(datos.tipo);
    });
    paso([&] { booCorrecto = objImportador().booRecuperarDeclarantes(*colDeclarantes); });
    // An empty list goes to the other branch, which clears booCorrecto: having read nothing is not
    // announced as a success.
    if (booCorrecto && colDeclarantes && !colDeclarantes->isEmpty())
        paso([&] { booCorrecto = objImportador().booCargadeTablas(*colDeclarantes); });
    else
        booCorrecto = false;
    if (booCorrecto)
        paso([&] {
            platform::showInformation(p_strTitulo, strObtenerMensaje(p_Servicios, QStringLiteral("IMPORTAR"),
                                                                     datos.lngMensajeExito, p_strIdioma));
        });
    platform::guardedRunSilent([&] {
        // The importer goes first, and with it any converted copy of the source it still holds.
        importador.reset();
        colDeclarantes.reset();
    });
}

// Copies the previous year's declarants into the database at p_strBaseDestino. strTipo and
// strIdioma keep the values a new ClsImportador starts with, and the copy takes place only for the
// kind ANTERIOR. The result is not passed on, so the caller cannot tell from this call whether
// anything was copied.
void ImportarDeclarantesPrimeraVez(const ServiciosPrograma& p_Servicios, const QString& p_strBaseDestino) {
    platform::guardedRunSilent([&] {
        // Needed only to satisfy the call: the previous year's route writes straight to the
        // database and adds nothing to this list.
        ListaImportacion colDeclarantes;
        ClsImportador importador(p_Servicios);
        importador.objDeclarante = std::make_unique<clsDeclarante>(p_Servicios);
        importador.strCodigoPrograma = QStringLiteral("QX03");
        // The copy opens its own connection to this path instead of using the program's write
        // connection, so the path must be set before the call below.
        importador.strBaseDestino = p_strBaseDestino;
        importador.strNombreBaseDatosAnterior = QStringLiteral("TD560_BDE.mdb");
        importador.booRecuperarDeclarantes(colDeclarantes);
    });
}

}  // namespace retdesk
