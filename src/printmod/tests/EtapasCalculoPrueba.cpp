/*
 * Turns the loaded data of a return into the codes, dates and literals that printing and the
 * internet file use, after a validation that accepts everything. Amount, deferral, debt, year and
 * period are read once at the start, and the later choices build on them. Results go to two
 * places: the return's own objects, and a separate XMLIMP instance in the internet data set. Paper
 * and internet runs take the same path and differ only by the flags tested on the way.
 */
#include "printmod/tests/EtapasCalculoPrueba.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/clsMI560.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsGestorParametros.h"
#include "common/platform/Currency.h"

namespace printmod::pruebas {

bool EtapasCalculoPrueba::booValidar(clsMI560&, clsDeclaracion560&, ConjuntoObjetos&, ColeccionErrores&) {
    return true;
}

// DECLARANTE, DEC560, OTROS and XMLIMP must already be in the return's set, and XMLIMP in the
// internet set too, because each find result is dereferenced at once.
bool EtapasCalculoPrueba::booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                                      ConjuntoObjetos& p_DatosInternet, bool p_booInternet,
                                                      bool p_booKVO) {
    const objmgr::clsgestorObjetos& o = *p_Proceso.clsGestorObjetos;
    objmgr::InstanciaObjeto& declarante = *p_Declaracion.find(QStringLiteral("DECLARANTE"));
    objmgr::InstanciaObjeto& dec = *p_Declaracion.find(QStringLiteral("DEC560"));
    objmgr::InstanciaObjeto& otros = *p_Declaracion.find(QStringLiteral("OTROS"));
    objmgr::InstanciaObjeto& xml = *p_Declaracion.find(QStringLiteral("XMLIMP"));
    objmgr::InstanciaObjeto& internet = *p_DatosInternet.find(QStringLiteral("XMLIMP"));
    auto texto = [&](const char* objeto, const char* propiedad, const objmgr::InstanciaObjeto& i) {
        QString v;
        o.RecuperarValor(QString::fromLatin1(objeto), QString::fromLatin1(propiedad), v, i);
        return v;
    };
    // The value's type is left generic because strings, amounts and integers are all stored
    // through this one helper.
    auto poner = [&](const char* objeto, const char* propiedad, const auto& valor, objmgr::InstanciaObjeto& i) {
        o.AsignarValor(QString::fromLatin1(objeto), QString::fromLatin1(propiedad), valor, i);
    };

    const QString version = strVersionDeclaracion(*p_Proceso.clsGestorParametros, QStringLiteral("2002"));
    platform::Currency casilla39;
    o.RecuperarValor(QStringLiteral("DEC560"), QStringLiteral("PARTIDA39"), casilla39, dec);
    // Strictly greater, so a zero or negative result counts as nothing to pay in every choice
    // below.
    const bool aIngresar = casilla39 > platform::Currency();
    bool aplazamiento = false, deuda = false, complementaria = false;
    o.RecuperarValor(QStringLiteral("OTROS"), QStringLiteral("APLAZAM"), aplazamiento, otros);
    o.RecuperarValor(QStringLiteral("OTROS"), QStringLiteral("DEUDA"), deuda, otros);
    o.RecuperarValor(QStringLiteral("OTROS"), QStringLiteral("COMPLEM"), complementaria, otros);
    std::int32_t ejercicio = 0;
    o.RecuperarValor(QStringLiteral("DEC560"), QStringLiteral("EJERCICIO"), ejercicio, dec);

    poner("OTROS", "VERSION", version, otros);
    // With an amount to pay the code is R for internet and F for paper; otherwise it is D in both.
    poner("OTROS", "PDF_TIPO_ENTRADA", QString(aIngresar ? (p_booInternet ? u'R' : u'F') : u'D'), otros);
    // Both dates come from the datHoy member, so a test that sets it gets fixed output: 20 April
    // 2005 gives 20050420 here and 050420 below.
    poner("OTROS", "PDF_FEC_INGRESO_8", datHoy.toString(QStringLiteral("yyyyMMdd")), otros);
    poner("OTROS", "PDF_FEC_INGRESO_6", datHoy.toString(QStringLiteral("yyMMdd")), otros);
    poner("OTROS", "PDF_RESULTADO", casilla39, otros);
    // 3 needs an amount to pay that is not deferred; a deferred amount gets 1, just like a return
    // with nothing to pay.
    poner("OTROS", "PDF_TIPO_OPERACION", QString(aIngresar && !aplazamiento ? u'3' : u'1'), otros);
    poner("OTROS", "PDF_ORIGEN_PDF", QString(p_booKVO ? u'1' : u'2'), otros);
    poner("OTROS", "PDF_ORIGEN_GRAB", QString(p_booInternet ? u'2' : u'1'), otros);
    poner("OTROS", "DAT_PDF", p_booInternet ? QString() : QStringLiteral("P"), otros);
    poner("OTROS", "LEID_PDF", p_booInternet ? QString() : QStringLiteral("S"), otros);
    // Padding to four digits first keeps the cut at position 2 valid for small numbers: 2005 gives
    // 05, and so does 5.
    poner("OTROS", "PDF_EJERCICIO_GF", QStringLiteral("%1").arg(ejercicio, 4, 10, QLatin1Char('0')).mid(2, 2), otros);
    poner("OTROS", "PDF_CAJA", p_booInternet ? QStringLiteral("INTERNET") : QString(), otros);
    poner("OTROS", "TELEFONO_PDF", lngTextoALong(texto("DECLARANTE", "TELEFONO", declarante)), otros);

    poner("OTROS", "IMP_FECHA",
          texto("OTROS", "DIA", otros) + u' ' + texto("OTROS", "MES", otros) + u' ' + texto("OTROS", "ANYO", otros),
          otros);
    const QString modelo = texto("OTROS", "MODELO", otros);
    const int periodo = lngTextoALong(texto("DEC560", "PERIODO", dec));
    // One letter for each month, all twelve different, so the letter alone identifies the period:
    // 4 gives B, 7 gives U.
    static const char kMeses[] = "EFMBYJUGSOND";
    QString codigo, mensaje;
    // Model 560 uses the period number itself as code and messages from 128 up: period 1 gives
    // code 1 and message 128. Other models use the month letter and messages 180 to 191, so period
    // 12 gives D and 191. Outside 1 to 12 those models keep both strings empty, and the message
    // lookup below still runs with an empty number.
    if (modelo == u"560") {
        codigo = QString::number(periodo);
        mensaje = QString::number(127 + periodo);
    } else if (periodo >= 1 && periodo <= 12) {
        codigo = QString(QLatin1Char(kMeses[periodo - 1]));
        mensaje = QString::number(179 + periodo);
    }
    const QString literal = p_Proceso.strMensaje(mensaje, QStringLiteral("MEN"));
    poner("OTROS", "IMP_LIT_PERIODO", literal, otros);
    poner("OTROS", "PERIODO_PDF", codigo, otros);
    QString aplaDeuda;
    if (aplazamiento) aplaDeuda = p_Proceso.strMensaje(QStringLiteral("204"), QStringLiteral("MEN"));
    // Comes after the deferral test, so when both flags are set the debt literal replaces the
    // deferral one.
    if (deuda) aplaDeuda = p_Proceso.strMensaje(QStringLiteral("205"), QStringLiteral("MEN"));
    poner("OTROS", "IMP_LIT_APLA_DEUDA", aplaDeuda, otros);
    poner("OTROS", "DEC_COMPLEMENTARIA",
          complementaria ? p_Proceso.strMensaje(QStringLiteral("206"), QStringLiteral("MEN")) : QString(), otros);

    // Bank data: emptied on paper; kept, joined, in an internet run with an
    // amount to pay.
    const QStringList banco = {texto("DECLARANTE", "ENTIDAD", declarante), texto("DECLARANTE", "SUCURSAL", declarante),
                               texto("DECLARANTE", "DC", declarante), texto("DECLARANTE", "CUENTA", declarante)};
    // A single filled part is enough to count as an account; parts holding only blanks do not.
    const bool cuenta = p_booInternet && aIngresar && !banco.join(QString()).trimmed().isEmpty();
    // This also covers an internet run with nothing to pay, so the stages that follow find no
    // account there either.
    if (!cuenta)
        for (const char* p : {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"}) poner("DECLARANTE", p, QString(), declarante);
    poner("OTROS", "DOMIC", cuenta ? QStringLiteral("1") : QStringLiteral("0"), otros);
    const QString resultado = casilla39.toFixedText(2, u',');
    if (p_booInternet) {
        poner("OTROS", "XML_RDO_XML", std::int32_t{aIngresar ? 3 : 2}, otros);
        // The two codes number their cases differently: 3 means an amount to pay in XML_RDO_XML,
        // but nothing to pay here, where 2 is payment with an account and 1 without.
        poner("XMLIMP", "XML_FP", std::int32_t{aIngresar ? (cuenta ? 2 : 1) : 3}, xml);
        poner("OTROS", "XML_IMP_TOT", resultado, otros);
        poner("XMLIMP", "XML_ELEM",
              texto("DECLARANTE", "LETRA", declarante) + u' ' + texto("DECLARANTE", "PISO", declarante) + u' ' +
                  texto("DECLARANTE", "MANO", declarante),
              xml);
        // With nothing to pay neither branch runs, and XML_FORMA_PAGO keeps whatever it held.
        if (cuenta)
            poner("XMLIMP", "XML_FORMA_PAGO", banco.join(u'-'), internet);
        else if (aIngresar)
            poner("XMLIMP", "XML_FORMA_PAGO", p_Proceso.strMensaje(QStringLiteral("202"), QStringLiteral("MEN")),
                  internet);
    }
    // From here on the values are written in paper runs as well; this one goes to the return's own
    // XMLIMP, the rest to the internet set's.
    poner("XMLIMP", "XML_EPIGRAFE",
          texto("DECLARANTE", "ACT_CLA", declarante) + texto("DECLARANTE", "ACT_EPI", declarante), xml);
    poner("XMLIMP", "XML_MODELO", modelo, internet);
    poner("XMLIMP", "XML_EJERCICIO", ejercicio, internet);
    poner("XMLIMP", "XML_PERIODO", literal, internet);
    poner("XMLIMP", "XML_NIF", texto("DECLARANTE", "NIF", declarante), internet);
    poner("XMLIMP", "XML_NOMBRE", texto("DECLARANTE", "NOMBRE", declarante), internet);
    poner("XMLIMP", "XML_COD_PERIODO", codigo, internet);
    // Model 560 and year 2005 give QDW56005; the remainder 5 is padded to two digits.
    poner("XMLIMP", "XML_ORIGEN",
          QStringLiteral("QDW") + modelo + QStringLiteral("%1").arg(ejercicio % 100, 2, 10, QLatin1Char('0')),
          internet);
    // Paper runs write empty text here and in XML_RESULTADO, so no earlier value remains in
    // either.
    poner("XMLIMP", "XML_TIPO_RESULTADO", p_booInternet && aIngresar ? QStringLiteral("I") : QString(), internet);
    poner("XMLIMP", "XML_RESULTADO", p_booInternet ? resultado : QString(), internet);
    poner("XMLIMP", "XML_VERSION", version, internet);
    return true;
}

}  // namespace printmod::pruebas
