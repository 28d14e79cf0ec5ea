/*
 * Ties the shared writ code to the appeal's definition and adds one step before printing: the
 * stored yes marks are rewritten, in the caller's own instance, as the crosses the page shows.
 */
#include "writsmgr/clsRecurso.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/VARGLOBAL.h"

namespace writsmgr {

namespace {

const QString kRecurso = QStringLiteral("RECURSO");

}  // namespace

clsRecurso::clsRecurso() : clsEscrito(definicionRecurso()) {}

void clsRecurso::MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
}

void clsRecurso::TratarDatos(ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma) {
    platform::guardedRun(QStringLiteral("Tratar"), [&] {
        InstanciaObjeto* objeto = p_colObjetos.find(kRecurso);
        if (!objeto) throw FalloEscritos(QStringLiteral("El conjunto de objetos no tiene el objeto 'RECURSO'."));
        // BooleanToCheck catches its own failures, so one mark that cannot be converted does not
        // stop the others.
        for (const char* marca :
             {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA", "RECU_SANCION",
              "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
            BooleanToCheck(QString::fromLatin1(marca), *objeto);
    });
    // Outside the guard above, so the period's description is still derived when the marks fail.
    clsEscrito::TratarDatos(p_colObjetos, p_strIdioma);
}

void clsRecurso::BooleanToCheck(const QString& p_strPropiedad, InstanciaObjeto& p_colObjeto) {
    platform::guardedRun(QStringLiteral("BooleanToCheck"), [&] {
        const objmgr::clsgestorObjetos& objetos = VARGLOBAL::objObjetos(objServicios());
        QString valor;
        objetos.RecuperarValor(kRecurso, p_strPropiedad, valor, p_colObjeto);
        // Not repeatable: a second pass finds "X", which is not "S", and empties the mark. An
        // instance must be treated once after loading.
        const QString marca =
            platform::upperCase(platform::trimBlanks(valor)) == QLatin1String("S") ? QStringLiteral("X") : QString();
        objetos.AsignarValor(kRecurso, p_strPropiedad, marca, p_colObjeto);
    });
}

}  // namespace writsmgr
