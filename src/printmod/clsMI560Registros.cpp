// The record checks of a return: each record against its format, the set
// of records against the conditions on their types, and the reference a
// return carries in its "R04" record.
#include "printmod/clsMI560.h"

#include "printmod/FalloPRN.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/RuntimeFailure.h"

namespace printmod {

// Passes only when the file processor accepts each record. Every fault it lists for a rejected
// record becomes a grave "050" entry under the return's own number and the given reference. An
// empty set of records passes.
bool clsMI560::booComprobarFormatoRegistros(const ColeccionRegistros& p_Registros, ColeccionErrores& p_colErrores,
                                            const QString& p_strReferencia) {
    const QString titulo = QStringLiteral("Comprobar formato registros");
    bool correcto = true;
    // Every record is checked, so that all faults of all records are
    // reported at once.
    for (const auto& registro : p_Registros) {
        // The guard stands inside the loop, so a failure thrown for one record ends that record's
        // check only and the next one still gets its turn.
        const bool paso = platform::guardedRun(titulo, [&] {
            ColeccionTextos faltas;
            // Thrown inside the guard, so a missing processor fails the record at hand through
            // paso and does not leave the method.
            if (!clsProcesadorFicheros) throw FalloPRN(QStringLiteral("No se ha asignado el procesador de ficheros."));
            if (clsProcesadorFicheros->booVerificarRegistro(registro.value, faltas)) return;
            // Set before the faults are walked: a record rejected with an empty fault list must
            // still fail the result.
            correcto = false;
            for (const auto& falta : faltas) {
                if (!clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso,
                                                                     QStringLiteral("050"), QStringLiteral("GRV"),
                                                                     falta.value, p_strReferencia, p_colErrores))
                    correcto = false;
            }
        });
        if (!paso) correcto = false;
    }
    return correcto;
}

// Two rules are built and then tested together: the first record must be an "R01", and there must
// be exactly one "R05" anywhere.
bool clsMI560::booComprobarCondicionesRegistros(const ColeccionRegistros& p_Registros, ColeccionErrores& p_colErrores,
                                                const QString& p_strReferencia) {
    return platform::guardedStep(QStringLiteral("Comprobar condiciones registros"), false, [&] {
        ListaCondiciones condiciones;
        // Place 1 selects the test by position, which does not read the count that follows it. The
        // "R05" rule below has place 0 and count 1, which selects the test by number.
        bool correcto = booAnadirCondicion(QStringLiteral("R01"), 1, 1,
                                           strMensaje(QStringLiteral("051"), QStringLiteral("GRV")), condiciones);
        if (correcto)
            correcto = booAnadirCondicion(QStringLiteral("R05"), 0, 1,
                                          strMensaje(QStringLiteral("124"), QStringLiteral("GRV")), condiciones);
        // Runs even when a rule could not be added: those already in the list are still checked,
        // and the result stays false.
        if (!booVerificarCondiciones(p_Registros, condiciones, p_strReferencia, p_colErrores)) correcto = false;
        return correcto;
    });
}

// A place above 0 asks for the type at that place, counted from 1; a place of 0 asks for that
// exact number of records of the type.
bool clsMI560::booAnadirCondicion(const QString& p_strTipoRegistro, std::int16_t p_intPosicion,
                                  std::int16_t p_intNumero, const QString& p_strMensaje,
                                  ListaCondiciones& p_colCondiciones) {
    return platform::guardedStep(QStringLiteral("Añadir Condición"), false, [&] {
        return p_colCondiciones.add(CondicionRegistro{p_strTipoRegistro, p_intPosicion, p_intNumero, p_strMensaje});
    });
}

// Goes through the whole list after a rule fails, so one call reports each broken rule. The entry
// has code "125" and carries the rule's own message as its description.
bool clsMI560::booVerificarCondiciones(const ColeccionRegistros& p_Registros, const ListaCondiciones& p_colCondiciones,
                                       const QString& p_strReferencia, ColeccionErrores& p_colErrores) {
    bool correcto = true;
    for (const auto& e : p_colCondiciones) {
        const CondicionRegistro& condicion = e.value;
        const bool paso = platform::guardedRun(QStringLiteral("Verificar Condiciones"), [&] {
            bool cumplida = false;
            if (condicion.intPosicion > 0) {
                // A return with fewer records has nothing at that place.
                const QString* registro = p_Registros.at(condicion.intPosicion);
                // The pointer is tested first, so an empty set fails the "R01" rule and is not
                // read.
                cumplida = registro && strTipoRegistro(*registro) == condicion.strTipoRegistro;
            } else {
                int numero = 0;
                for (const auto& r : p_Registros)
                    if (strTipoRegistro(r.value) == condicion.strTipoRegistro) ++numero;
                // Equality, not a minimum: with a count of 1, a return with no "R05" fails and so
                // does one with two.
                cumplida = numero == condicion.intNumero;
            }
            if (!cumplida) {
                correcto = false;
                booAgregarEntrada(p_colErrores, QStringLiteral("125"), QStringLiteral("GRV"), condicion.strMensaje,
                                  p_strReferencia);
            }
        });
        if (!paso) correcto = false;
    }
    return correcto;
}

// Needs the file processor to be lent beforehand. An empty answer means no such record, an empty
// field or a failure; booTratarDeclaracion then keeps its own reference, such as "REF0000012" for
// return 12.
QString clsMI560::strReferenciaDeclaracion(const ColeccionRegistros& p_Registros, const QString& p_strTipoRegistro,
                                           const QString& p_strClave) const {
    QString resultado;
    platform::guardedRun(QStringLiteral("strReferenciaDeclaracion"), [&] {
        for (const auto& r : p_Registros) {
            if (strTipoRegistro(r.value) != p_strTipoRegistro) continue;
            resultado = clsProcesadorFicheros->strFTO_ExtraerCampo(r.value, p_strClave, QString(), 0);
            // Leaves the guarded step at the first record of the type; later ones are not looked
            // at, even when the first has an empty field.
            return;
        }
    });
    return resultado;
}

}  // namespace printmod
