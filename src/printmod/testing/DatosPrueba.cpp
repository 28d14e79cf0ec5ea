/*
 * Builds the input of a test run and reads its outcome back. DiccionarioPrn loads the object
 * dictionary and the record formats first, because the later steps work through both. declaracion
 * fills a set of objects by way of the dictionary, and lineasDeclaracion turns that set into
 * data-file lines: header records from one merged map, then box records through registroPartida.
 * After a run, entradasFicheroErrores parses the error file into entries and resumenEntradas
 * shortens them for comparison. Nothing is shared between calls except what the caller passes in.
 */
#include "printmod/testing/DatosPrueba.h"

#include "common/platform/Currency.h"
#include "common/platform/Paths.h"
#include "common/platform/TextFile.h"

namespace printmod::pruebas {

namespace {

using platform::Currency;

// The result of parse is dereferenced unchecked, so texto has to be a well-formed amount such as
// "1500.00".
Currency importe(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

}  // namespace

bool DiccionarioPrn::booCargar(const QString& p_strCarpetaPrn) {
    // Both paths have to be set before booCargarGestorObjetos, which takes its files from almacen.
    // If the dictionary fails to load, the formats are not tried.
    almacen.strFicheroObjetos(platform::joinPath(p_strCarpetaPrn, QStringLiteral("OBJ_OBJ.TXT")));
    almacen.strFicheroPropiedades(platform::joinPath(p_strCarpetaPrn, QStringLiteral("OBJ_PRO.TXT")));
    return objetos.booCargarGestorObjetos(almacen) &&
           formatos.booFormatos_Cargar(platform::joinPath(p_strCarpetaPrn, QStringLiteral("F_ENT.TXT")));
}

ConjuntoObjetos declaracion(const objmgr::clsgestorObjetos& p_Objetos,
                            const std::vector<ValorDeclaracion>& p_colValores) {
    ConjuntoObjetos d;
    // XMLIMP is created too, although no base value goes into it, so that callers can set its
    // properties.
    for (const char* nombre : {"DECLARANTE", "DEC560", "OTROS", "XMLIMP"}) {
        objmgr::InstanciaObjeto i;
        p_Objetos.booCrearObjeto(QString::fromLatin1(nombre), i);
        d.add(i, QString::fromLatin1(nombre));
    }
    // Each value carries the type its property has in memory: text, 32-bit integer, Currency. The
    // dates span the quarter in PERIODO, and a caller who changes PERIODO alone keeps FEC_INI and
    // FEC_FIN of the first quarter.
    const std::vector<ValorDeclaracion> base = {
        {"DECLARANTE", "NIF", QStringLiteral("12345678Z")},
        {"DECLARANTE", "NOMBRE", QStringLiteral("Etxeberria Ibáñez, Miren")},
        {"DECLARANTE", "SIGLAS", QStringLiteral("CL")},
        {"DECLARANTE", "CALLE", QStringLiteral("Mayor")},
        {"DECLARANTE", "PORTAL", QStringLiteral("3")},
        {"DECLARANTE", "CP", QStringLiteral("48001")},
        {"DECLARANTE", "MUNICIPIO", QStringLiteral("Bilbao")},
        {"DECLARANTE", "PROVINCIA", QStringLiteral("BIZKAIA")},
        {"DECLARANTE", "PRO_COD", std::int32_t{48}},
        {"DECLARANTE", "TELEFONO", QStringLiteral("944123456")},
        {"DECLARANTE", "ACT_CLA", QStringLiteral("1")},
        {"DECLARANTE", "ACT_EPI", QStringLiteral("6411")},
        {"DEC560", "EJERCICIO", std::int32_t{2005}},
        {"DEC560", "PERIODO", QStringLiteral("1T")},
        {"DEC560", "CONTADOR", std::int32_t{1}},
        {"DEC560", "MODELO", QStringLiteral("560")},
        {"DEC560", "FEC_INI", QStringLiteral("20050101")},
        {"DEC560", "FEC_FIN", QStringLiteral("20050331")},
        {"DEC560", "PARTIDA01", std::int32_t{2}},
        {"DEC560", "PARTIDA12", importe("1500.00")},
        {"DEC560", "PARTIDA23", importe("225.00")},
        {"DEC560", "PARTIDA34", std::int32_t{2}},
        {"DEC560", "PARTIDA35", importe("1500.00")},
        {"DEC560", "PARTIDA36", importe("225.00")},
        {"DEC560", "PARTIDA39", importe("225.00")},
        {"OTROS", "MODELO", QStringLiteral("560")},
        {"OTROS", "LOCALIDAD", QStringLiteral("Bilbao")},
        {"OTROS", "DIA", QStringLiteral("15")},
        {"OTROS", "MES", QStringLiteral("Abril")},
        {"OTROS", "ANYO", QStringLiteral("2005")},
    };
    // The caller's values go in after the base ones, so the last assignment wins: CONTADOR 2 from
    // the caller replaces the 1 above. An objeto outside the four created here has no instance,
    // and find is dereferenced without a check.
    for (const auto* lista : {&base, &p_colValores})
        for (const ValorDeclaracion& v : *lista)
            p_Objetos.AsignarValor(v.objeto, v.propiedad, v.valor, *d.find(v.objeto));
    return d;
}

// The first value serves twice: as the record type that selects the format, and as the first field
// of the record. The rest must follow in the format's field order.
QString registroPartida(const filemgr::clsProcesadorFicheros& p_Formatos, const QStringList& p_colValores) {
    filemgr::ColeccionTextos valores;
    for (const QString& v : p_colValores) valores.add(v);
    return p_Formatos.strCOL_FTO(p_colValores.value(0), valores);
}

QStringList lineasDeclaracion(const objmgr::clsgestorObjetos& p_Objetos,
                              const filemgr::clsProcesadorFicheros& p_Formatos, const ConjuntoObjetos& p_Declaracion) {
    objmgr::MapaValores mapa;
    // The three calls fill the same map, so one header record can draw fields from several
    // objects.
    for (const char* nombre : {"DEC560", "DECLARANTE", "OTROS"})
        p_Objetos.booObtenerMAC_FIC(*p_Declaracion.find(QString::fromLatin1(nombre)), QString::fromLatin1(nombre),
                                    mapa);
    QString entidad;
    p_Objetos.RecuperarValor(QStringLiteral("DECLARANTE"), QStringLiteral("ENTIDAD"), entidad,
                             *p_Declaracion.find(QStringLiteral("DECLARANTE")));
    QStringList lineas;
    for (const char* tipo : {"R01", "R02", "R03", "R04", "R05", "R06"}) {
        // R03 depends on ENTIDAD. The base values leave that property unset, so a test that needs
        // this record has to give it.
        if (QLatin1String(tipo) == QLatin1String("R03") && entidad.trimmed().isEmpty()) continue;
        lineas << p_Formatos.strGenerarRegistro(QString::fromLatin1(tipo), mapa);
    }
    const objmgr::InstanciaObjeto& dec = *p_Declaracion.find(QStringLiteral("DEC560"));
    objmgr::ListaTextos propiedades;
    p_Objetos.ObtenerListaPropiedades(QStringLiteral("DEC560"), propiedades);
    for (const auto& p : propiedades) {
        // A property whose box number is zero or negative is not a box and gets no record. The
        // others follow in the order of the dictionary's property list.
        const std::int32_t partida = p_Objetos.lngPartida(QStringLiteral("DEC560"), p.value);
        if (partida <= 0) continue;
        const QString tipoDato = p_Objetos.strTipoDato(QStringLiteral("DEC560"), p.value);
        const QString casilla = QString::number(partida);
        if (tipoDato == u"IMPORTE") {
            Currency v;
            p_Objetos.RecuperarValor(QStringLiteral("DEC560"), p.value, v, dec);
            if (v.isZero()) continue;
            // Currency units are reduced to whole cents, the division dropping any smaller
            // fraction. The sign travels in its own field and the digits stay unsigned: 225.00
            // gives "+" and "22500", -12.34 gives "-" and "1234".
            std::int64_t centimos = v.units() / (Currency::kScale / 100);
            const QString signo = centimos < 0 ? QStringLiteral("-") : QStringLiteral("+");
            if (centimos < 0) centimos = -centimos;
            lineas << registroPartida(p_Formatos, {QStringLiteral("P00IM"), casilla, signo, QString::number(centimos)});
        } else if (tipoDato == u"ENTERO") {
            std::int32_t v = 0;
            p_Objetos.RecuperarValor(QStringLiteral("DEC560"), p.value, v, dec);
            lineas << registroPartida(
                p_Formatos, {QStringLiteral("P00N0"), casilla, v > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                             QString::number(v)});
        }
    }
    return lineas;
}

// Keys are written in the order given and repeated ones are not merged;
// CarpetaEjecucion::parametros replaces duplicates before it calls this.
bool booEscribirParametros(const QString& p_strFichero, const std::vector<std::pair<QString, QString>>& p_colClaves) {
    QStringList lineas{QStringLiteral("[Parametros]")};
    for (const auto& [clave, valor] : p_colClaves) lineas << clave + u'=' + valor;
    return platform::writeTextLines(p_strFichero, lineas);
}

// An empty result can mean that the formats did not load, that the file could not be read, or that
// it holds no entries.
std::vector<EntradaLeida> entradasFicheroErrores(const QString& p_strFichero, const QString& p_strFormatos) {
    std::vector<EntradaLeida> entradas;
    filemgr::clsProcesadorFicheros p;
    if (!p.booFormatos_Cargar(p_strFormatos)) return entradas;
    const auto lineas = platform::readTextLines(p_strFichero);
    if (!lineas) return entradas;
    auto campo = [&](const QString& linea, const char* nombre) {
        return p.strFTO_ExtraerCampo(linea, QString::fromLatin1(nombre), QString(), 0);
    };
    // Only trailing blanks go, since they pad the field; leading ones belong to the text and are
    // kept.
    auto sinBlancosFinales = [](QString t) {
        while (t.endsWith(u' ')) t.chop(1);
        return t;
    };
    for (const QString& linea : *lineas) {
        if (linea.trimmed().isEmpty()) continue;
        const QString tipo = campo(linea, "TIPO_ERROR").trimmed();
        const QString trozo = sinBlancosFinales(campo(linea, "DESCRIPCION_ERROR"));
        // A type of five dashes marks a continuation of the entry before it. With no entry yet to
        // extend, such a line falls through and becomes an entry of its own.
        if (tipo == u"-----" && !entradas.empty()) {
            // The blank a further piece began with is not in its field.
            entradas.back().descripcion += u' ' + trozo;
            continue;
        }
        EntradaLeida e;
        // A field that is not a number reads as 0.
        e.correlativo = campo(linea, "CORRELATIVO").trimmed().toInt();
        e.referencia = campo(linea, "REFERENCIA").trimmed();
        e.codigo = campo(linea, "CODIGO").trimmed();
        e.tipo = tipo;
        e.descripcion = trozo;
        entradas.push_back(e);
    }
    return entradas;
}

// The final trim matters for entries without a reference, which would otherwise end in a blank: "0
// 209 MEN".
QStringList resumenEntradas(const std::vector<EntradaLeida>& p_colEntradas) {
    QStringList r;
    for (const EntradaLeida& e : p_colEntradas)
        r << QStringLiteral("%1 %2 %3 %4").arg(e.correlativo).arg(e.codigo, e.tipo, e.referencia).trimmed();
    return r;
}

// A missing object and a missing property come back as two different marker texts, so a failed
// comparison shows which of them was absent.
platform::Value valor(const ConjuntoObjetos& p_Declaracion, const QString& p_strObjeto, const QString& p_strPropiedad) {
    const objmgr::InstanciaObjeto* i = p_Declaracion.find(p_strObjeto);
    if (!i) return QStringLiteral("<sin objeto>");
    const platform::Value* v = i->find(p_strPropiedad);
    return v ? *v : platform::Value(QStringLiteral("<sin propiedad>"));
}

}  // namespace printmod::pruebas
