/*
 * Checks the stored property values of a writ and records what is wrong with them in the caller's
 * error list. A public rule reads what it needs through the object manager, returns true at once
 * when the data pass, and otherwise calls AnadirError and returns false, naming the property in
 * p_strProp where that is an output. The rules stop at their first fault, so a caller that wants
 * the next one has to correct the data and run the rule again. Each rule runs inside guardedStep,
 * whose second argument is the answer after an exception: false in the public rules, true in the
 * two private helpers, where true means missing or present data.
 */
#include "writsmgr/clsValidaciones.h"

#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "genval/clsValBanco.h"
#include "genval/clsValNIF.h"
#include "writsmgr/DefinicionEscrito.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/VARGLOBAL.h"

#include <limits>

namespace writsmgr {

namespace {

// The type goes into the finding's "TIP" entry. Only booAlegDocRellenas records kAVI; the other
// rules record kGRV.
const QString kGRV = QStringLiteral("GRV");
const QString kAVI = QStringLiteral("AVI");
const QString kRecurso = QStringLiteral("RECURSO");

// Turns the null that an unknown object name gives into a FalloEscritos, so the rules can use the
// reference without a test. Call it inside a guardedStep, as the rules do, or the exception
// reaches the caller.
const DefinicionEscrito& definicion(const QString& p_strObjeto) {
    const DefinicionEscrito* d = definicionPorObjeto(p_strObjeto);
    if (!d) throw FalloEscritos(QStringLiteral("'%1' no es un escrito.").arg(p_strObjeto));
    return *d;
}

// A property read as text or as a whole number; a value of another memory
// type has been reported by the object manager and reads as empty.
QString strLeer(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strObjeto, const QString& p_strPropiedad,
                const InstanciaObjeto& p_colDatos) {
    QString valor;
    VARGLOBAL::objObjetos(p_Servicios).RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_colDatos);
    return valor;
}

// Starts from 0, which the callers take as "not filled in", so a read that assigns nothing counts
// as an empty field.
std::int32_t lngLeer(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strObjeto, const QString& p_strPropiedad,
                     const InstanciaObjeto& p_colDatos) {
    std::int32_t valor = 0;
    VARGLOBAL::objObjetos(p_Servicios).RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_colDatos);
    return valor;
}

// The number a part of an account begins with, as its leading digits read
// it (0 for none); the parts are short, longer digit runs are capped.
std::int64_t lngNumeroInicial(const QString& p_strTexto) {
    const platform::DecimalText numero = platform::leadingNumber(p_strTexto);
    QString digitos = numero.integerDigits;
    while (digitos.size() > 1 && digitos.front() == u'0') digitos.remove(0, 1);
    // Leading zeros are gone by now, so the length measures the size of the number:
    // "0000000000000042" has become "42" and is not capped. Sixteen digits or more give
    // 999999999999999, which keeps both the conversion and the sum of four parts within 64 bits. A
    // text without digits converts to 0.
    const std::int64_t valor = digitos.size() > 15 ? std::int64_t{999999999999999} : digitos.toLongLong();
    return numero.negative ? -valor : valor;
}

// A property added here takes part in the exactly-one count of booActoRecurrido. The order has no
// effect, because that rule only counts letters in the joined marks.
const QStringList& marcasActo() {
    static const QStringList m = {QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("RECU_PROV_APRE"),
                                  QStringLiteral("RECU_EMBARGOS"),    QStringLiteral("RECU_VALORACION"),
                                  QStringLiteral("RECU_COMPENSA"),    QStringLiteral("RECU_SANCION"),
                                  QStringLiteral("RECU_OTROS")};
    return m;
}

// One mark among these is enough for booGarantia to ask for an amount.
const QStringList& marcasGarantia() {
    static const QStringList m = {QStringLiteral("RECU_DEPOSITO"), QStringLiteral("RECU_AVAL"),
                                  QStringLiteral("RECU_FIANZA"), QStringLiteral("RECU_SEGURO")};
    return m;
}

}  // namespace

// Takes the properties in the order ObtenerListaPropiedades gives them, so p_strProp names the
// first empty one in that order. It keeps its old value when the rule answers true.
bool clsValidaciones::booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                                            const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Campos obligatorios"), false, [&] {
        const objmgr::clsgestorObjetos& objetos = VARGLOBAL::objObjetos(m_Servicios);
        objmgr::ListaTextos propiedades;
        objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        // The form name and the tags are both trimmed and upper-cased before they are compared, so
        // " f_cab_req " finds the tag "F_CAB_REQ". A name of blanks only becomes empty here and
        // lets the whole object through.
        const QString pantalla = platform::upperCase(platform::trimBlanks(p_strForm));
        for (const auto& entrada : propiedades) {
            const QString& propiedad = entrada.value;
            const bool booPertenece =
                pantalla.isEmpty() ||
                platform::upperCase(platform::trimBlanks(objetos.strTag(p_strObjeto, propiedad))) == pantalla;
            // Belonging to the screen is tested first, so an empty mandatory property of another
            // screen does not hold up this one.
            if (booPertenece && objetos.booErrorDatoObligatorio(p_strObjeto, propiedad, p_colDatos)) {
                AnadirError(1, p_strObjeto, kGRV, p_colErrores, propiedad);
                p_strProp = propiedad;
                return false;
            }
        }
        return true;
    });
}

// Here p_strProp is an input that names the property to check, and it is not changed.
bool clsValidaciones::booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp,
                                          const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Campo obligatorio"), false, [&] {
        if (!VARGLOBAL::objObjetos(m_Servicios).booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos))
            return true;
        AnadirError(1, p_strObjeto, kGRV, p_colErrores, p_strProp);
        return false;
    });
}

bool clsValidaciones::booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const InstanciaObjeto& p_colDatos,
                                      ListaErrores& p_colErrores, bool p_booContribuyente) {
    return platform::guardedStep(QStringLiteral("NIF correcto"), false, [&] {
        // The first argument of strPropPersona asks for the representative, hence the negation of
        // p_booContribuyente.
        const QString propiedad = definicion(p_strObjeto).strPropPersona(!p_booContribuyente, QStringLiteral("NIF"));
        const QString nif = strLeer(m_Servicios, p_strObjeto, propiedad, p_colDatos);
        // Only the representative may be left blank here; whether its tax id was needed is decided
        // in booDatosRepresentanteCorrectos. A blank taxpayer id goes on to the validator.
        if (!p_booContribuyente && platform::isBlankText(nif)) return true;
        genval::clsValNIF validador;
        validador.strValor(nif);
        if (validador.booVal_Correcto()) return true;
        AnadirError(2, p_strObjeto, kGRV, p_colErrores, propiedad);
        p_strProp = propiedad;
        return false;
    });
}

bool clsValidaciones::booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                                  const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Datos bancarios correctos"), false, [&] {
        const QString entidad = strLeer(m_Servicios, p_strObjeto, QStringLiteral("RECU_REC_CODENT"), p_colDatos);
        const QString sucursal = strLeer(m_Servicios, p_strObjeto, QStringLiteral("RECU_REC_CODSUC"), p_colDatos);
        const QString control = strLeer(m_Servicios, p_strObjeto, QStringLiteral("RECU_REC_DIGCON"), p_colDatos);
        const QString cuenta = strLeer(m_Servicios, p_strObjeto, QStringLiteral("RECU_REC_NUMCTA"), p_colDatos);
        // The sum only tells whether something was typed. Four blank parts, or parts holding
        // nothing but zeros, add up to 0 and pass unchecked, while "2100" alone gives 2100 and
        // sends all four parts to the validator.
        const std::int64_t suma = lngNumeroInicial(entidad) + lngNumeroInicial(sucursal) + lngNumeroInicial(control) +
                                  lngNumeroInicial(cuenta);
        if (suma <= 0) return true;  // no account given
        genval::clsValBanco validador;
        validador.strEntidad(entidad);
        validador.strSucursal(sucursal);
        validador.strDC(control);
        validador.strCuenta(cuenta);
        if (validador.booValidar()) return true;
        // The validator gives one answer for the four parts together, so the account number is
        // named whichever part is wrong.
        const QString propiedad = QStringLiteral("RECU_REC_NUMCTA");
        AnadirError(3, p_strObjeto, kGRV, p_colErrores, propiedad);
        p_strProp = propiedad;
        return false;
    });
}

bool clsValidaciones::booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp,
                                         const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Alegaciones/documentación rellenas"), false, [&] {
        const DefinicionEscrito& d = definicion(p_strObjeto);
        const QString alegaciones = strLeer(m_Servicios, p_strObjeto, d.strPropAlegaciones, p_colDatos);
        const QString documentacion = strLeer(m_Servicios, p_strObjeto, d.strPropDocumentacion, p_colDatos);
        if (!platform::isBlankText(alegaciones) || !platform::isBlankText(documentacion)) return true;
        // The finding names no property, since either text would do; p_strProp still points to the
        // allegations.
        AnadirError(1, p_strObjeto, kAVI, p_colErrores);
        p_strProp = d.strPropAlegaciones;
        return false;
    });
}

// Works in two branches. With a blank tax id the only question is whether other data of the
// representative exist; with a tax id, it must differ from the taxpayer's and the required fields
// must be filled.
bool clsValidaciones::booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                                     const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Datos del representante correctos"), false, [&] {
        const DefinicionEscrito& d = definicion(p_strObjeto);
        const QString prefijo = d.strPrefijo + QStringLiteral("_REP_");
        const QString propNIF = prefijo + QStringLiteral("NIF");
        const QString nif = strLeer(m_Servicios, p_strObjeto, propNIF, p_colDatos);
        if (platform::isBlankText(nif)) {
            // A representative with nothing filled in is accepted, as a writ need not have one. A
            // telephone alone is enough to make the tax id required.
            if (!booExisteDatoRepresentante(p_strObjeto, prefijo, p_colDatos)) return true;
            AnadirError(1, p_strObjeto, kGRV, p_colErrores, propNIF);
            p_strProp = propNIF;
            return false;
        }
        const QString nifContribuyente =
            strLeer(m_Servicios, p_strObjeto, d.strPropPersona(false, QStringLiteral("NIF")), p_colDatos);
        // Trimmed and upper-cased on both sides, so " 12345678z " counts as the same person as
        // "12345678Z".
        if (platform::upperCase(platform::trimBlanks(nif)) ==
            platform::upperCase(platform::trimBlanks(nifContribuyente))) {
            AnadirError(6, p_strObjeto, kGRV, p_colErrores, propNIF);
            p_strProp = propNIF;
            return false;
        }
        // Shorter than the list in booExisteDatoRepresentante: the number, floor, telephone and
        // e-mail show that there is a representative but may stay empty.
        for (const char* clave : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
            const QString propiedad = prefijo + QLatin1String(clave);
            // True means the field is missing and the finding has already been added, so nothing
            // is added here a second time.
            if (booCampoRepresentante(propiedad, p_strObjeto, p_colDatos, p_colErrores)) {
                p_strProp = propiedad;
                return false;
            }
        }
        return true;
    });
}

bool clsValidaciones::booActoRecurrido(QString& p_strProp, const InstanciaObjeto& p_colDatos,
                                       ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Acto recurrido"), false, [&] {
        QString marcas;
        // Joins the seven marks into one text and counts letters in it: "NNSNNNN" has one "S" and
        // passes, "SNSNNNN" has two and fails, and "NNNNNNN" has none and fails.
        for (const QString& marca : marcasActo()) marcas += strLeer(m_Servicios, kRecurso, marca, p_colDatos);
        const qsizetype s = marcas.count(u'S');
        const qsizetype x = marcas.count(u'X');
        // Marks as a dialog stores them ("S") or as printing prepares them
        // ("X"); one "S" decides whatever "X" stand beside it.
        if (s == 1 || (s == 0 && x == 1)) return true;
        AnadirError(4, kRecurso, kGRV, p_colErrores);
        // No single mark is at fault, so the first kind is named to give the caller a property.
        p_strProp = QStringLiteral("RECU_LIQ_ING_DEV");
        return false;
    });
}

bool clsValidaciones::booGarantia(QString& p_strProp, const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Garantía"), false, [&] {
        QString marcas;
        for (const QString& marca : marcasGarantia()) marcas += strLeer(m_Servicios, kRecurso, marca, p_colDatos);
        platform::Currency importe;
        VARGLOBAL::objObjetos(m_Servicios)
            .RecuperarValor(kRecurso, QStringLiteral("RECU_IMP_GARAN"), importe, p_colDatos);
        const bool booElegida = marcas.contains(u'S') || marcas.contains(u'X');
        // An amount without a mark passes, and so do several marks with one amount; only a mark
        // with a zero amount is a fault.
        if (!booElegida || importe != platform::Currency()) return true;
        const QString propiedad = QStringLiteral("RECU_IMP_GARAN");
        AnadirError(5, kRecurso, kGRV, p_colErrores, propiedad);
        p_strProp = propiedad;
        return false;
    });
}

// Answers true when the field is missing, the reverse of the public rules, and adds the finding
// itself. The dictionary's type decides what empty means: blank for "TEXTO", 0 for "ENTERO".
// Another type never counts as missing.
bool clsValidaciones::booCampoRepresentante(const QString& p_strPropiedad, const QString& p_strObjeto,
                                            const InstanciaObjeto& p_colDatos, ListaErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Campo representante"), true, [&] {
        const QString tipo = VARGLOBAL::objObjetos(m_Servicios).strTipoDato(p_strObjeto, p_strPropiedad);
        bool booFalta = false;
        if (tipo == QLatin1String("TEXTO"))
            booFalta = platform::isBlankText(strLeer(m_Servicios, p_strObjeto, p_strPropiedad, p_colDatos));
        else if (tipo == QLatin1String("ENTERO"))
            booFalta = lngLeer(m_Servicios, p_strObjeto, p_strPropiedad, p_colDatos) == 0;
        if (booFalta) AnadirError(1, p_strObjeto, kGRV, p_colErrores, p_strPropiedad);
        return booFalta;
    });
}

// Stops at the first field that holds something. After a failure it answers true, so the caller
// asks for a tax id instead of taking the representative as absent.
bool clsValidaciones::booExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                                 const InstanciaObjeto& p_colDatos) {
    return platform::guardedStep(QStringLiteral("Existe dato representante"), true, [&] {
        for (const char* clave : {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
            const QString propiedad = p_strPrefijo + QLatin1String(clave);
            // The dictionary says which of them is a number (filled when
            // not 0); the postal code is a text like the others.
            if (VARGLOBAL::objObjetos(m_Servicios).strTipoDato(p_strObjeto, propiedad) == QLatin1String("ENTERO")) {
                if (lngLeer(m_Servicios, p_strObjeto, propiedad, p_colDatos) != 0) return true;
            } else if (!platform::isBlankText(strLeer(m_Servicios, p_strObjeto, propiedad, p_colDatos))) {
                return true;
            }
        }
        return false;
    });
}

// Stores the five values under fixed keys, by which a reader of the list finds them again; a rule
// that passes no field leaves "CMP1" and "CMP2" empty.
void clsValidaciones::AnadirError(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                  ListaErrores& p_colErrores, const QString& p_strCampo1, const QString& p_strCampo2) {
    platform::guardedRun(QStringLiteral("Añadir Error"), [&] {
        ItemError item;
        item.add(p_lngCodigo, QStringLiteral("COD"));
        item.add(p_strObjeto, QStringLiteral("OBJ"));
        item.add(p_strCampo1, QStringLiteral("CMP1"));
        item.add(p_strCampo2, QStringLiteral("CMP2"));
        item.add(p_strTipo, QStringLiteral("TIP"));
        // The item joins the list only once it is complete, so a failure while filling it leaves
        // no half-made finding. The rule that called still answers false.
        p_colErrores.add(std::move(item));
    });
}

}  // namespace writsmgr
