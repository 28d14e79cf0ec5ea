#include "storemgr/clsInterfazAlmacDAO36.h"

#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "storemgr/FalloAlmacen.h"
#include "storemgr/clsSGBD.h"

#include <utility>

namespace storemgr {

using platform::Collection;
using platform::DatabaseError;

namespace {

// The code of a numeric list: the number the code begins with (0 when it
// begins with none), written plainly, so that "01" and "1" are one code.
QString strCodigoNumerico(const QString& p_strCodigo) {
    const platform::DecimalText numero = platform::leadingNumber(p_strCodigo);
    QString entero = numero.integerDigits;
    while (entero.size() > 1 && entero.startsWith(u'0')) entero.remove(0, 1);
    if (entero.isEmpty()) entero = QStringLiteral("0");
    QString decimales = numero.fractionDigits;
    while (decimales.endsWith(u'0')) decimales.chop(1);
    QString texto = entero;
    if (!decimales.isEmpty()) texto += u'.' + decimales;
    if (numero.negative && texto != QLatin1String("0")) texto.prepend(u'-');
    return texto;
}

}  // namespace

clsInterfazAlmacDAO36::clsInterfazAlmacDAO36() : m_SGBD(std::make_unique<clsSGBD>()) {}

clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() { CerrarBD(); }

std::shared_ptr<platform::Database> clsInterfazAlmacDAO36::Dtb() const { return m_Dtb; }

void clsInterfazAlmacDAO36::Dtb(std::shared_ptr<platform::Database> p_Dtb) { m_Dtb = std::move(p_Dtb); }

platform::Database& clsInterfazAlmacDAO36::dtb() { return m_Dtb ? *m_Dtb : m_SinBase; }

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    return booEjecutarSQL(p_strSQL, platform::SqlParameters(), p_booMensajeError, p_booMensajeSiDuplicado);
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                                           bool p_booMensajeError, bool p_booMensajeSiDuplicado) {
    return m_SGBD->booEjecutarSQL(dtb(), p_strSQL, p_Parametros, p_booMensajeError, p_booMensajeSiDuplicado);
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const SentenciaSQL& p_Sentencia, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    return booEjecutarSQL(p_Sentencia.strTexto, p_Sentencia.Parametros, p_booMensajeError, p_booMensajeSiDuplicado);
}

bool clsInterfazAlmacDAO36::booClaveDuplicada() const { return m_SGBD->booClaveDuplicada(); }

namespace {

const QString& strTituloGrabacion() {
    static const QString titulo = QStringLiteral("Error de grabación en Base de Datos ");
    return titulo;
}

}  // namespace

platform::Transaction clsInterfazAlmacDAO36::IniciarTransaccion() {
    platform::Transaction transaccion(dtb());
    if (!transaccion.isActive()) platform::showInformation(strTituloGrabacion(), transaccion.error().description());
    return transaccion;
}

bool clsInterfazAlmacDAO36::booConfirmarTransaccion(platform::Transaction& p_Transaccion) {
    if (p_Transaccion.commit()) return true;
    platform::showInformation(strTituloGrabacion(), p_Transaccion.error().description());
    return false;
}

bool clsInterfazAlmacDAO36::booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura) {
    // The database held is closed first and stays closed if the new one
    // cannot be opened.
    CerrarBD();
    return m_SGBD->booAbrirBaseDatos(m_Dtb, p_strBD, p_booExclusivo, p_booSoloLectura);
}

namespace {

// The code of an entry: upper-cased and trimmed, as a number in a numeric
// list. Read values come trimmed already, and the capitals of a text hold
// no blank it lacked: it is only trimmed again when it has to be.
QString strCodigoLista(const QString& p_strValor, bool p_booCodigoNumerico) {
    QString codigo = platform::upperCase(p_strValor);
    if (codigo.startsWith(platform::kBlank) || codigo.endsWith(platform::kBlank)) codigo = platform::trimBlanks(codigo);
    return p_booCodigoNumerico ? strCodigoNumerico(codigo) : codigo;
}

// A list's entries from its rows (code, text in Castellano, text in
// Euskera). Every entry is a copy of one shape, which holds the three keys
// once for all of them: an entry of its own keys would cost an index and
// its arrays each. False after the "Crear Lista" box when a code repeats.
bool booCrearLista(const ColeccionFilas& p_Filas, bool p_booCodigoNumerico, ListaCodigos& p_Lista) {
    return platform::guardedRun(QStringLiteral("Crear Lista"), [&] {
        EntradaLista molde;
        molde.add(QString(), QStringLiteral("CODIGO"));
        molde.add(QString(), QStringLiteral("DES_CAS"));
        molde.add(QString(), QStringLiteral("DES_EUS"));
        p_Lista.reserve(p_Filas.count());
        for (const auto& fila : p_Filas) {
            EntradaLista entrada = molde;
            const QString& codigo = *entrada.at(1) = strCodigoLista(fila.value.valueAt(1), p_booCodigoNumerico);
            *entrada.at(2) = fila.value.valueAt(2);
            *entrada.at(3) = fila.value.valueAt(3);
            if (!p_Lista.add(std::move(entrada), QStringLiteral("K_") + codigo))
                throw FalloAlmacen(FuncColecciones::strTextoClaveDuplicada());
        }
    });
}

}  // namespace

// Each list is one statement of its own, also where several lists come from
// one table: joined into one statement (each list's SELECT DISTINCT under
// UNION ALL, ordered by list) they made the engine do more, not less. Every
// list still needs its own DISTINCT and order over its own rows, and what a
// statement costs beyond its rows is small.
QVariant clsInterfazAlmacDAO36::booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                                bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                                const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                                const QString& p_strTabla, ColeccionListas& p_Listas) {
    Collection<QString> campos;
    campos.add(p_strCampoCodigo);
    campos.add(p_strCampoDesCas);
    campos.add(p_strCampoDesEus);
    Collection<QString> tablas;
    tablas.add(p_strTabla);
    Collection<QString> orden;
    orden.add(p_strCampoOrden);
    ColeccionFilas filas;
    if (!booRecuperarDatos(campos, tablas, Collection<OpcionFiltro>(), orden, filas)) return false;

    ListaCodigos lista;
    if (!booCrearLista(filas, p_booCodigoNumerico, lista)) return false;
    if (!p_Listas.add(std::move(lista), platform::trimBlanks(platform::upperCase(p_strNombre)))) {
        platform::showInformation(QStringLiteral("Agregar Lista"), FuncColecciones::strTextoClaveDuplicada());
        return false;
    }
    return true;
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, ColeccionFilas& p_Datos, bool p_booIndexar) {
    return booRecuperarDatosSQL(p_strSQL, platform::SqlParameters(), p_Datos, p_booIndexar);
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                                                 ColeccionFilas& p_Datos, bool p_booIndexar) {
    Collection<QString> campos;
    // A caller's statement carries its values in the filter, with no
    // condition text of its own.
    FiltroSQL valores;
    valores.Parametros = p_Parametros;
    return m_SGBD->booRecuperarDatos_Extendida(dtb(), p_strSQL, campos, Collection<QString>(), valores,
                                               Collection<QString>(), p_Datos, p_booIndexar);
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const SentenciaSQL& p_Sentencia, ColeccionFilas& p_Datos,
                                                 bool p_booIndexar) {
    return booRecuperarDatosSQL(p_Sentencia.strTexto, p_Sentencia.Parametros, p_Datos, p_booIndexar);
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const QString& p_strNombreQuery,
                                                 const Collection<ParametroQuery>& p_colParametrosQuery,
                                                 ColeccionFilas& p_colResultado) {
    return m_SGBD->booObtenerDatosQuery(dtb(), p_strNombreQuery, p_colParametrosQuery, p_colResultado);
}

bool clsInterfazAlmacDAO36::booConstruirWhere(const Collection<OpcionFiltro>& p_Opciones, FiltroSQL& p_Filtro) {
    const QString titulo = QStringLiteral("Construir Where");
    const auto leer = [&](const OpcionFiltro& opcion, const QString& clave) {
        const QString* texto = opcion.find(clave);
        if (texto) return *texto;
        platform::showInformation(titulo, DatabaseError::make(DatabaseError::kItemNotFound, clave).description());
        return QString();
    };
    for (const auto& entrada : p_Opciones) {
        const QString campo = leer(entrada.value, QStringLiteral("CAMPO"));
        const QString tipo = leer(entrada.value, QStringLiteral("TIPO"));
        const QString valor = leer(entrada.value, QStringLiteral("VALOR"));
        const std::optional<QString> nombre = platform::bracketedSqlName(campo);
        if (!nombre) {
            platform::showInformation(titulo,
                                      QStringLiteral("El nombre '%1' no es un nombre válido de campo.").arg(campo));
            return false;
        }
        platform::SqlValue valorSQL(valor);
        if (tipo == QLatin1String("NUMERICO")) {
            // A number goes in as a number or not at all: written as it came,
            // any other text would become part of the statement.
            const std::optional<platform::DecimalText> numero = platform::parseNumber(valor);
            if (!numero) {
                platform::showInformation(
                    titulo, QStringLiteral("El valor '%1' del campo '%2' no es un número.").arg(valor, campo));
                return false;
            }
            const auto entero = numero->fractionDigits.count(u'0') == numero->fractionDigits.size()
                                    ? platform::toWholeNumber(*numero, platform::Rounding::HalfAwayFromZero)
                                    : std::nullopt;
            if (entero)
                valorSQL = platform::SqlValue(*entero);
            else
                valorSQL = platform::SqlValue(platform::trimBlanks(valor));
        }
        if (!p_Filtro.strTexto.isEmpty()) p_Filtro.strTexto += QStringLiteral(" AND ");
        p_Filtro.strTexto += *nombre + QStringLiteral("=?");
        p_Filtro.Parametros.add(valorSQL);
    }
    return true;
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(Collection<QString>& p_Campos, const Collection<QString>& p_Tablas,
                                              const Collection<OpcionFiltro>& p_Opciones,
                                              const Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos) {
    return platform::guardedStep(QStringLiteral("Recuperar Datos"), false, [&] {
        FiltroSQL filtro;
        if (!booConstruirWhere(p_Opciones, filtro)) {
            FuncColecciones::VaciarColeccion(p_Datos);
            return false;
        }
        return m_SGBD->booRecuperarDatos(dtb(), p_Campos, p_Tablas, filtro, p_CamposOrdenacion, p_Datos);
    });
}

void clsInterfazAlmacDAO36::CerrarBD() {
    if (m_Dtb) m_Dtb->close();
    m_Dtb.reset();
}

QVariant clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(ListaDiseño& p_Diseño) {
    return m_SGBD->booValidarDiseñoBaseDatos(dtb(), p_Diseño);
}

bool clsInterfazAlmacDAO36::booCargarColeccion(FuncColecciones::ColeccionRegistros& p_Col, const QString& p_strSQL,
                                               std::int32_t p_lngMaximo, const platform::SqlParameters& p_Parametros) {
    return FuncColecciones::booBAS_CargarColeccion(dtb(), p_Col, p_strSQL, p_lngMaximo, p_Parametros);
}

}  // namespace storemgr
