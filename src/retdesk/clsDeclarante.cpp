/*
 * Keeps a declarant in step with its two rows, reading, completing, storing, checking, renaming
 * and deleting it through the shared managers in m_Servicios. Reads start from a default instance,
 * put the tax id in it, and let named connections fill it from the tables. Stores and deletions go
 * the other way: the query manager generates one statement per table into a list, and both run on
 * the write interface inside one transaction. An import chains the read of another program's data
 * with a completion step, and leaves in two members the reason for certain refusals. Work runs
 * inside guardedStep with false as the result of a failure, so a caller must test the returned
 * value.
 */
#include "retdesk/clsDeclarante.h"

#include "retdesk/FalloPrograma.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/Snapshot.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Transaction.h"

#include <cstdint>
#include <optional>

namespace retdesk {

namespace {

// The form in which the reads here keep a tax id: " b1234 " becomes "B1234". booExisteNif and
// booCambiarNif do not apply it, so their callers must pass the tax id exactly as it is stored.
QString strNifNormalizado(const QString& p_strNif) { return platform::trimBlanks(platform::upperCase(p_strNif)); }

}  // namespace

// Clearing first keeps values of an earlier declarant from surviving in an instance that the
// caller uses again.
bool clsDeclarante::booNUEVO(objmgr::InstanciaObjeto& p_Datos) {
    return platform::guardedStep(QStringLiteral("NUEVO Declarante"), false, [&] {
        p_Datos.clear();
        exigir(m_Servicios.goGestorObjetos).booCrearObjeto(strObjetoDeclarante(), p_Datos);
        return true;
    });
}

// The tax id travels inside the instance: the connections receive only the set, so NIF has to be
// assigned before they run. An empty tax id stops after the defaults and counts as success, with
// no table read.
bool clsDeclarante::booBAS_MEM(objmgr::InstanciaObjeto& p_Datos, const QString& p_strNif) {
    return platform::guardedStep(QStringLiteral("(declarante) BAS->MEM"), false, [&] {
        const QString strNif = strNifNormalizado(p_strNif);
        if (!booNUEVO(p_Datos)) return false;
        if (strNif.isEmpty()) return true;
        objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        if (!gestor.AsignarValor(strObjetoDeclarante(), QStringLiteral("NIF"), strNif, p_Datos)) return false;
        objmgr::ConjuntoObjetos colDatos;
        colDatos.add(p_Datos, strObjetoDeclarante());
        // The person is read first, and the declarant's row only if that worked. Both fill the
        // same instance in colDatos.
        bool booCorrecto = booRecuperarDatosConexion(m_Servicios, QStringLiteral("DATOS_PERSONA"), colDatos);
        if (booCorrecto)
            booCorrecto = booRecuperarDatosConexion(m_Servicios, QStringLiteral("DATOS_DECLARANTE"), colDatos);
        // Copied back even after a failure, so that p_Datos keeps whatever the connections managed
        // to read. A caller must therefore not take a filled instance for a successful read.
        p_Datos = colDatos.value(strObjetoDeclarante());
        return booCorrecto;
    });
}

// Works directly on the instance inside p_Datos, which stays in the set, partly filled, when a
// later step fails. An empty tax id skips the reading but still goes through the completion.
bool clsDeclarante::booIMPORTACION_BAS_MEM(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strNif,
                                           const platform::Collection<QString>& p_colConexion,
                                           storemgr::clsInterfazAlmacDAO36& p_Interfaz, const QString& p_strIdioma,
                                           bool p_boo590, bool p_booKpa) {
    // Both reasons are cleared before anything can fail; otherwise a caller asking after this
    // import could be given the reason of the previous declarant.
    m_booProvinciaDesconocida = false;
    m_strPropiedadQueNoCabe.clear();
    return platform::guardedStep(QStringLiteral("(declarante) BAS->MEM"), false, [&] {
        const QString strNif = strNifNormalizado(p_strNif);
        objmgr::InstanciaObjeto instancia;
        if (!booNUEVO(instancia)) return false;
        // A set reused for several declarants already has an entry under this name, so it is
        // replaced; only a set without one gets an addition. Either way the find calls below have
        // an instance to return.
        if (!p_Datos.replace(strObjetoDeclarante(), instancia)) p_Datos.add(instancia, strObjetoDeclarante());
        bool booCorrecto = true;
        if (!strNif.isEmpty()) {
            objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
            booCorrecto = gestor.AsignarValor(strObjetoDeclarante(), QStringLiteral("NIF"), strNif,
                                              *p_Datos.find(strObjetoDeclarante()));
            if (booCorrecto) {
                // The source is read under its own spelling of the tax id, and
                // a value longer than the declarant keeps is refused, not cut.
                for (const auto& conexion : p_colConexion) {
                    // The first connection that fails ends the loop: later ones are not read, and
                    // the completion is skipped. The order of p_colConexion thus decides how much
                    // of the instance is filled by then.
                    if (!booRecuperarDatosConexion(m_Servicios, conexion.value, p_Datos, &p_Interfaz, p_strNif,
                                                   &m_strPropiedadQueNoCabe)) {
                        booCorrecto = false;
                        break;
                    }
                }
                // The source's spelling read back is stored as a tax id.
                if (booCorrecto)
                    booCorrecto = gestor.AsignarValor(strObjetoDeclarante(), QStringLiteral("NIF"), strNif,
                                                      *p_Datos.find(strObjetoDeclarante()));
            }
        }
        if (booCorrecto) booCorrecto = booIMPORTACION_CompletarDatos(p_Datos, p_strIdioma, p_boo590, p_booKpa);
        return booCorrecto;
    });
}

// Meant to run once on freshly read data. For a source that is neither of the two flagged ones a
// second run would change the result: "G" becomes "S" the first time, and that "S" would become
// "N" the next.
bool clsDeclarante::booIMPORTACION_CompletarDatos(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strIdioma,
                                                  bool p_boo590, bool p_booKpa) {
    // Cleared here too because this method can be called without the import read.
    m_booProvinciaDesconocida = false;
    return platform::guardedStep(QString(), false, [&] {
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        // A pointer into the set, so each assignment below changes the caller's declarant at once.
        // A return of false halfway leaves the earlier assignments in place.
        objmgr::InstanciaObjeto* instancia = p_Datos.find(strObjetoDeclarante());
        if (!instancia) throw FalloPrograma(strTextoNoEnColeccion());
        const QString strObjeto = strObjetoDeclarante();

        // Province: its name from its code, by the code's position in the
        // list (the codes run from 1 without a gap), always in Castellano;
        // or else its code from its name in the language.
        const storemgr::ListaCodigos* provincias = exigir(m_Servicios.Listas).find(QStringLiteral("PROVINCIAS"));
        if (!provincias) throw FalloPrograma(strTextoNoEnColeccion());
        std::int32_t lngProvincia = 0;
        if (!gestor.RecuperarValor(strObjeto, QStringLiteral("PRO_COD"), lngProvincia, *instancia)) return false;
        // Zero means that the source gave no code. A code wins over a name: with code 28 the name
        // is overwritten by that of entry 28, whatever the source had written.
        if (lngProvincia != 0) {
            // A code the list does not have leaves the declarant out, and
            // the caller's report says why.
            const storemgr::EntradaLista* entrada = provincias->at(lngProvincia);
            if (!entrada) {
                m_booProvinciaDesconocida = true;
                return false;
            }
            if (!gestor.AsignarValor(strObjeto, QStringLiteral("PROVINCIA"), entrada->value(QStringLiteral("DES_CAS")),
                                     *instancia))
                return false;
        } else {
            // Only the code is filled in on this branch; the name stays as the source wrote it.
            QString strProvincia;
            if (!gestor.RecuperarValor(strObjeto, QStringLiteral("PROVINCIA"), strProvincia, *instancia)) return false;
            if (!gestor.AsignarValor(strObjeto, QStringLiteral("PRO_COD"),
                                     lngCodigoProvincia(m_Servicios, strProvincia, p_strIdioma), *instancia))
                return false;
        }

        // Activity: a declarant without one gets the section "0" and the
        // epigraph "00000", whichever of the two its program kept.
        QString strEpigrafe;
        QString strSeccion;
        // Both values are read before either is judged, since each case depends on the pair.
        if (!gestor.RecuperarValor(strObjeto, QStringLiteral("ACT_EPI"), strEpigrafe, *instancia) ||
            !gestor.RecuperarValor(strObjeto, QStringLiteral("ACT_CLA"), strSeccion, *instancia))
            return false;
        bool booCambiada = false;
        // Section "0" with no epigraph becomes "0" and "00000". The pair then no longer meets the
        // next condition, so at most one of the two cases applies.
        if (strEpigrafe.isEmpty() && strSeccion == QLatin1String("0")) {
            strEpigrafe = QStringLiteral("00000");
            booCambiada = true;
        }
        // Here the source's epigraph has six zeros and the stored one five: no section with
        // "000000" becomes "0" and "00000". Any other pair, including two empty values, is left as
        // it came.
        if (strSeccion.isEmpty() && strEpigrafe == QLatin1String("000000")) {
            strSeccion = QStringLiteral("0");
            strEpigrafe = QStringLiteral("00000");
            booCambiada = true;
        }
        if (booCambiada && (!gestor.AsignarValor(strObjeto, QStringLiteral("ACT_EPI"), strEpigrafe, *instancia) ||
                            !gestor.AsignarValor(strObjeto, QStringLiteral("ACT_CLA"), strSeccion, *instancia)))
            return false;

        // Large company: form 590 has none; the VAT program keeps its own
        // "S"/"N"; any other source marks it "G".
        if (p_boo590) {
            // Tested before p_booKpa, so form 590 gets "N" even if both flags are set.
            return gestor.AsignarValor(strObjeto, QStringLiteral("GRAN_EMPRESA"), QStringLiteral("N"), *instancia);
        }
        if (p_booKpa) return true;
        QString strGran;
        if (!gestor.RecuperarValor(strObjeto, QStringLiteral("GRAN_EMPRESA"), strGran, *instancia)) return false;
        // The source's mark is turned into the "S"/"N" kept here: "G", with or without blanks
        // around it, gives "S"; everything else, an empty value included, gives "N".
        return gestor.AsignarValor(
            strObjeto, QStringLiteral("GRAN_EMPRESA"),
            platform::trimBlanks(strGran) == QLatin1String("G") ? QStringLiteral("S") : QStringLiteral("N"),
            *instancia);
    });
}

// A new declarant is inserted and an existing one updated, and the choice rests on p_booAlta
// alone: nothing here looks up whether the row exists. A wrong flag shows as a duplicate key or as
// an update without a row.
bool clsDeclarante::booMEM_BAS(objmgr::ConjuntoObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                               bool p_booImportacion) {
    return platform::guardedStep(QStringLiteral("(Declarante) MEM->BAS"), false, [&] {
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        const querymgr::clsGestorConexSQL& conexiones = exigir(m_Servicios.goGestorConexiones);
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);

        querymgr::ListaSQL colSQL;
        bool booGenerado;
        if (p_booAlta) {
            booGenerado = conexiones.booGenerarINSERT(QStringLiteral("DATOS_PERSONA"), p_Datos, gestor, colSQL) &&
                          conexiones.booGenerarINSERT(QStringLiteral("DATOS_DECLARANTE"), p_Datos, gestor, colSQL);
        } else {
            booGenerado = conexiones.booGenerarUPDATE(QStringLiteral("DATOS_PERSONA"), p_Datos, gestor, colSQL) &&
                          conexiones.booGenerarUPDATE(QStringLiteral("DATOS_DECLARANTE"), p_Datos, gestor, colSQL);
        }
        // The loop below takes statements 1 and 2 by position, the person's and then the
        // declarant's, so any other number is refused before the database is touched.
        if (!booGenerado || colSQL.count() != 2) return false;

        // Both rows or neither: a refused second statement takes the first
        // back with it (for a change as much as for a new declarant). An
        // import that stores many declarants as one holds the transaction
        // itself, and a refusal here then undoes all of them.
        const bool booTransaccionAjena = p_booImportacion && almacen.Dtb() && almacen.Dtb()->inTransaction();
        // Stays empty when the caller owns the transaction. Otherwise it lives until the end of
        // this step, and each early return below leaves it unconfirmed.
        std::optional<platform::Transaction> transaccion;
        if (!booTransaccionAjena) {
            transaccion.emplace(almacen.IniciarTransaccion());
            if (!transaccion->isActive()) return false;
        }

        const bool booMensaje = !p_booImportacion;
        for (int i = 1; i <= 2; ++i) {
            const bool booDuplicadoConMensaje = i == 2;
            if (!almacen.booEjecutarSQL(colSQL.valueAt(i), booMensaje, booDuplicadoConMensaje)) {
                // A duplicate in the first statement means that the person's key is already taken,
                // and the program has its own message for that. The second statement passes true
                // for its duplicate argument instead and gets no message here.
                if (i == 1 && booMensaje && almacen.booClaveDuplicada())
                    platform::showInformation(strTituloPrograma(),
                                              strObtenerMensaje(m_Servicios, QStringLiteral("CLS"), 3, p_strIdioma));
                return false;
            }
            // An UPDATE that matches nothing is no error to the database, so only the count
            // reveals it. It must be read straight after its statement, before the next one
            // replaces it.
            if (!p_booAlta && exigir(almacen.Dtb()).rowsChanged() != 1) {
                if (booMensaje) {
                    QString strNif;
                    const objmgr::InstanciaObjeto* instancia = p_Datos.find(strObjetoDeclarante());
                    if (instancia) strNif = objmgr::strValorComoTexto(instancia->value(QStringLiteral("NIF")));
                    platform::showInformation(QStringLiteral("(Declarante) MEM->BAS"),
                                              strTextoDeclaranteSinFila(strNif));
                }
                return false;
            }
        }
        // With the caller's transaction, true means only that both statements were accepted; the
        // rows become permanent when the caller confirms.
        return booTransaccionAjena || almacen.booConfirmarTransaccion(*transaccion);
    });
}

// The statements are generated in the reverse of the storing order, so the row in "DECLARANTES"
// goes before the person it belongs to. Both are built before the transaction opens, and a failure
// in either returns before the confirmation.
bool clsDeclarante::booELIMINAR(objmgr::InstanciaObjeto& p_Datos, const QString& p_strIdioma) {
    Q_UNUSED(p_strIdioma);
    return platform::guardedStep(QStringLiteral("(Declarante) ELIMINAR"), false, [&] {
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        const querymgr::clsGestorConexSQL& conexiones = exigir(m_Servicios.goGestorConexiones);
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
        objmgr::ConjuntoObjetos colDatos;
        colDatos.add(p_Datos, strObjetoDeclarante());
        querymgr::ListaSQL colSQL;
        if (!conexiones.booGenerarDELETE(QStringLiteral("DATOS_DECLARANTE"), colDatos, gestor, colSQL) ||
            !conexiones.booGenerarDELETE(QStringLiteral("DATOS_PERSONA"), colDatos, gestor, colSQL) ||
            colSQL.count() != 2)
            return false;
        platform::Transaction transaccion = almacen.IniciarTransaccion();
        if (!transaccion.isActive()) return false;
        if (!almacen.booEjecutarSQL(colSQL.valueAt(1), true, false)) return false;
        if (!almacen.booEjecutarSQL(colSQL.valueAt(2), true, true)) return false;
        return almacen.booConfirmarTransaccion(transaccion);
    });
}

// Looks only at the instance in memory and stores nothing. The validator is shared by the program,
// so its language is set on each call rather than taken as left by the last user.
bool clsDeclarante::booValidar(objmgr::ConjuntoObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("(Declarante) Validar"), false, [&] {
        std::shared_ptr<errmgr::clsListaErrores> lista = exigir(m_Servicios.goGestorErrores).objCrearListaErrores();
        if (!lista) throw FalloPrograma(strTextoSinObjeto());
        formval::clsGesVal560& validador = exigir(m_Servicios.goGestorValidaciones);
        validador.strIdioma = p_strIdioma;
        const objmgr::InstanciaObjeto* instancia = p_Datos.find(strObjetoDeclarante());
        if (!instancia) throw FalloPrograma(strTextoNoEnColeccion());
        if (validador.booValidarDeclarante(*instancia, *lista)) return true;
        QString strCampo;
        MostrarError(m_Servicios, *lista, p_strIdioma, strTituloPrograma(), strCampo);
        // When the error names no property, p_strProp keeps the caller's value, so a caller that
        // needs to tell the difference must clear it beforehand.
        if (!platform::trimBlanks(strCampo).isEmpty()) p_strProp = strCampo;
        return false;
    });
}

// Asks the database of the write interface, the same one that booMEM_BAS stores into.
bool clsDeclarante::booExisteNif(const QString& p_strNif) {
    return platform::guardedStep(QStringLiteral("Existe Nif"), false, [&] {
        const std::shared_ptr<platform::Database> dtb = exigir(m_Servicios.goInterfazEscritura).Dtb();
        if (!dtb) throw FalloPrograma(strTextoSinObjeto());
        return booExisteNifEn(*dtb, p_strNif);
    });
}

bool clsDeclarante::booExisteNifEn(platform::Database& p_BDTrabajo, const QString& p_strNif) {
    // The key lives in "PERSONAS": a person there, with or without its
    // declarant row, makes the store refuse this tax id.
    platform::Snapshot filas =
        p_BDTrabajo.openSnapshot(QStringLiteral("SELECT \"NIF\" FROM \"PERSONAS\" WHERE \"NIF\" = ?"), {p_strNif}, 1);
    // Thrown rather than returned, because false would say that the tax id is free when nothing
    // was read.
    if (!filas.isOpen()) throw FalloPrograma(filas.error().description());
    return !filas.eof();
}

// The flag is cleared outside the guarded step, so it is true only when the statement ran and
// matched no row. A refused statement, such as a new tax id already held by another person,
// returns false with the flag still false.
bool clsDeclarante::booCambiarNif(const QString& p_strNuevo, const QString& p_strAnterior, bool& p_booSinFila) {
    p_booSinFila = false;
    return platform::guardedStep(QStringLiteral("Update NIf"), false, [&] {
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
        if (!almacen.booEjecutarSQL(QStringLiteral("UPDATE \"PERSONAS\" SET \"NIF\" = ? WHERE \"NIF\" = ?"),
                                    {p_strNuevo, p_strAnterior}, true, true))
            return false;
        // The tax id is the key of "PERSONAS", so the count is 1 when the old one was found and 0
        // when it was not.
        p_booSinFila = exigir(almacen.Dtb()).rowsChanged() != 1;
        return !p_booSinFila;
    });
}

}  // namespace retdesk
