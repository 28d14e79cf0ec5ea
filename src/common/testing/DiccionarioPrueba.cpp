/*
 * Supplies a data dictionary to tests by two routes: AlmacenMemoria answers queries from memory in
 * place of the database storage, and escribirFicherosTexto writes the same content as text files.
 * Both turn the Propiedad rows into lists of texts and pass them through ordenadas and
 * nombresOrdenados, so a test can load either one and expect the same rows in the same order.
 * diccionarioDeclaracion provides a ready set of rows. The memory storage also counts its calls,
 * records what each asked for and can be told to fail either of the first two.
 */
#include "common/testing/DiccionarioPrueba.h"

#include "common/platform/TextCodec.h"

#include <QFile>

#include <algorithm>

namespace prueba {

namespace {

QString t(const char* s) { return q(s); }

// Object name (without regard to case), then position as a number: the
// order the database storage's SELECT gives.
std::vector<QStringList> ordenadas(std::vector<QStringList> filas) {
    // Columns 0 and 1 are the object and its position, as textos() lays them out. Comparing
    // positions as numbers puts "10" after "9", where text order would put it before "2"; a
    // position that is no number counts as 0. The stable sort keeps rows with equal keys in the
    // order given.
    std::stable_sort(filas.begin(), filas.end(), [](const QStringList& a, const QStringList& b) {
        const int c = QString::compare(a[0], b[0], Qt::CaseInsensitive);
        if (c != 0) return c < 0;
        return a[1].toInt() < b[1].toInt();
    });
    return filas;
}

// One list per row, in the order received; sorting is left to ordenadas.
std::vector<QStringList> comoTextos(const std::vector<Propiedad>& filas) {
    std::vector<QStringList> out;
    for (const Propiedad& p : filas) out.push_back(p.textos());
    return out;
}

// Begins with the names in extra, which have no rows of their own, and adds each row's object when
// no name equal to it but for case is there yet. The first spelling met is the one kept.
QStringList nombresOrdenados(const std::vector<QStringList>& filas, const QStringList& extra) {
    QStringList nombres = extra;
    for (const QStringList& f : filas)
        if (!nombres.contains(f[0], Qt::CaseInsensitive)) nombres << f[0];
    // The same case-blind comparison as in ordenadas, so names and rows list their objects in the
    // same order.
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return nombres;
}

}  // namespace

// The order of these 22 texts is a contract: ordenadas reads the first two by index,
// booRecuperarDatos hands columns out by position, and the text file joins them as they stand. A
// new field in the middle would shift every column after it.
QStringList Propiedad::textos() const {
    return {t(objeto),    t(orden),   t(campo),  t(desCas),   t(desEus),  t(tipo),       t(obligatorio),
            t(valDef),    t(num),     t(tag),    t(contador), t(partida), t(subpartida), t(tipoDato),
            t(decimales), t(tipoExt), t(lonExt), t(tipoSal),  t(lonSal),  t(admiteNeg),  t(contadorAlternativo),
            t(modalidad)};
}

// objetos_ is computed from the filas_ member, already sorted. Members are initialized in the
// order of their declaration, so the class must declare filas_ before objetos_.
AlmacenMemoria::AlmacenMemoria(std::vector<Propiedad> filas, QStringList objetosSinPropiedades)
    : filas_(ordenadas(comoTextos(filas))),
      objetos_(nombresOrdenados(filas_, objetosSinPropiedades)) {}

bool AlmacenMemoria::booRecuperarDatos(platform::Collection<QString>& p_Campos,
                                       const platform::Collection<QString>& p_Tablas,
                                       const platform::Collection<OpcionFiltro>& p_Opciones,
                                       const platform::Collection<QString>& p_CamposOrdenacion,
                                       ColeccionFilas& p_Datos) {
    // Counted and recorded before any check, so refused and failed calls also show in llamadas,
    // camposPedidos and ordenPedido.
    const int llamada = llamadas++;
    QStringList pedidos, orden;
    for (const auto& e : p_Campos) pedidos << e.value;
    for (const auto& e : p_CamposOrdenacion) orden << e.value;
    camposPedidos << pedidos.join(u',');
    ordenPedido << orden.join(u',');
    // Emptied before the failures below, so a call that returns false leaves no rows from an
    // earlier one.
    p_Datos.clear();
    // Only calls 0 and 1 have a switch; the bound keeps later calls from reading past it.
    if (llamada < 2 && booFallarEnLlamada[llamada]) return false;
    // Answers one question only: the table OBJETOS, alone and without filters. Anything else is a
    // failure, which exposes a caller that changes its query.
    if (p_Tablas.count() != 1 || p_Tablas.valueAt(1) != QLatin1String("OBJETOS") || !p_Opciones.isEmpty()) return false;
    // A single field asked for means the list of object names, including those without properties.
    // The field's name is not looked at.
    if (p_Campos.count() == 1) {
        for (const QString& n : objetos_) {
            FilaDatos fila;
            fila.add(n);
            p_Datos.add(fila);
        }
        return true;
    }
    // Fields go by position, not by name: asking for three gives objeto, orden and campo whatever
    // they are called, and any past the 22nd come back empty. The requested sort order is recorded
    // but not applied, since filas_ is already sorted.
    for (const QStringList& f : filas_) {
        FilaDatos fila;
        for (int i = 0; i < p_Campos.count(); ++i) fila.add(i < f.size() ? f[i] : QString());
        p_Datos.add(fila);
    }
    return true;
}

// Ten rows for DEC560 and six for DECLARANTE, varied on purpose: position "10" shows whether the
// order is numeric, obligatorio appears as "S", "s" and unset, NOTA has "0" as contador and
// partida, and RESERVADO sets neither. Once sorted, Ejercicio comes first and IMPORTE_1 second.
// The named initializers must follow the order in which Propiedad declares its fields.
std::vector<Propiedad> diccionarioDeclaracion() {
    return {
        // DEC560 first and out of order: the load follows ORDEN.
        {.objeto = "DEC560",
         .orden = "2",
         .campo = "IMPORTE_1",
         .desCas = "Importe",
         .desEus = "Zenbatekoa",
         .tipo = "CUR",
         .num = "13",
         .contador = "102",
         .partida = "2",
         .tipoDato = "IMPORTE",
         .tipoExt = "P00IM"},
        {.objeto = "DEC560",
         .orden = "1",
         .campo = "Ejercicio",
         .desCas = "Ejercicio",
         .desEus = "Ekitaldia",
         .tipo = "LNG",
         .obligatorio = "S",
         .valDef = "2004",
         .num = "4",
         .contador = "101",
         .partida = "1",
         .tipoDato = "ENTERO",
         .tipoExt = "P00N0"},
        {.objeto = "DEC560",
         .orden = "3",
         .campo = "IMPORTE_2",
         .desCas = "Cuota",
         .desEus = "Kuota",
         .tipo = "CUR",
         .num = "13",
         .contador = "103",
         .partida = "3",
         .tipoDato = "IMPORTE",
         .admiteNeg = "S"},
        {.objeto = "DEC560",
         .orden = "4",
         .campo = "PERCEPTORES",
         .desCas = "Perceptores",
         .desEus = "Hartzaileak",
         .tipo = "CUR",
         .num = "9",
         .contador = "104",
         .partida = "4",
         .tipoDato = "ENTERO_EDIT"},
        {.objeto = "DEC560",
         .orden = "5",
         .campo = "PORCENTAJE",
         .desCas = "Porcentaje",
         .desEus = "Ehunekoa",
         .tipo = "CUR",
         .num = "5",
         .contador = "105",
         .partida = "5",
         .tipoDato = "PORCENTAJE",
         .decimales = "2"},
        {.objeto = "DEC560",
         .orden = "6",
         .campo = "COMPLEMENTARIA",
         .desCas = "Complementaria",
         .desEus = "Osagarria",
         .tipo = "BOO",
         .num = "1",
         .contador = "106",
         .partida = "6",
         .tipoDato = "LOGICO"},
        {.objeto = "DEC560",
         .orden = "7",
         .campo = "CONCEPTO",
         .desCas = "Concepto",
         .desEus = "Kontzeptua",
         .tipo = "STR",
         .num = "40",
         .contador = "107",
         .partida = "7",
         .tipoDato = "TEXTO"},
        {.objeto = "DEC560",
         .orden = "8",
         .campo = "NUM_PERIODO",
         .desCas = "Periodo",
         .desEus = "Aldia",
         .tipo = "LNG",
         .num = "2",
         .contador = "108",
         .partida = "8",
         .tipoDato = "ENTERO"},
        {.objeto = "DEC560",
         .orden = "9",
         .campo = "FECHA_PRES",
         .desCas = "Fecha de presentación",
         .desEus = "Aurkezpen data",
         .tipo = "STR",
         .num = "8",
         .contador = "109",
         .partida = "9",
         .tipoDato = "FECHA"},
        {.objeto = "DEC560",
         .orden = "10",
         .campo = "RESERVADO",
         .desCas = "Reservado",
         .desEus = "Gordeta",
         .tipo = "STR",
         .num = "5",
         .tipoDato = "TEXTO"},

        {.objeto = "DECLARANTE",
         .orden = "1",
         .campo = "NIF",
         .desCas = "NIF",
         .desEus = "IFZ",
         .tipo = "STR",
         .obligatorio = "S",
         .num = "9",
         .contador = "1",
         .tipoDato = "TEXTO"},
        {.objeto = "DECLARANTE",
         .orden = "2",
         .campo = "NOMBRE",
         .desCas = "Apellidos y nombre",
         .desEus = "Abizenak eta izena",
         .tipo = "STR",
         .obligatorio = "s",
         .num = "40",
         .contador = "2",
         .tipoDato = "TEXTO"},
        {.objeto = "DECLARANTE",
         .orden = "3",
         .campo = "FECHA_ALTA",
         .desCas = "Fecha de alta",
         .desEus = "Alta data",
         .tipo = "STR",
         .num = "10",
         .contador = "3",
         .partida = "90",
         .tipoDato = "FECHA"},
        {.objeto = "DECLARANTE",
         .orden = "4",
         .campo = "PROVINCIA",
         .desCas = "Provincia",
         .desEus = "Probintzia",
         .tipo = "LNG",
         .num = "5",
         .contador = "4",
         .partida = "",
         .tipoDato = "CODIGO"},
        {.objeto = "DECLARANTE",
         .orden = "5",
         .campo = "ACTIVO",
         .desCas = "Activo",
         .desEus = "Aktiboa",
         .tipo = "BOO",
         .valDef = "S",
         .num = "1",
         .contador = "5",
         .partida = "91",
         .tipoDato = "LOGICO"},
        {.objeto = "DECLARANTE",
         .orden = "6",
         .campo = "NOTA",
         .desCas = "Nota",
         .desEus = "Oharra",
         .tipo = "STR",
         .num = "20",
         .contador = "0",
         .partida = "0",
         .tipoDato = "TEXTO"},
    };
}

// carpeta must already exist, because opening a file does not create folders.
void escribirFicherosTexto(const QString& carpeta, const std::vector<Propiedad>& filas, bool lineasEnBlanco,
                           const QStringList& objetosSinPropiedades) {
    const std::vector<QStringList> textos = ordenadas(comoTextos(filas));
    const QByteArray fin = "\r\n";
    // Two lines when asked for, one with only blanks and a tab and one empty. They go at the start
    // and after every entry, so a reader has to skip them anywhere in the file.
    const QByteArray blanco = lineasEnBlanco ? QByteArray("  \t\r\n\r\n") : QByteArray();
    QByteArray objetos = blanco, propiedades = blanco;
    for (const QString& n : nombresOrdenados(textos, objetosSinPropiedades))
        objetos += platform::encode(n) + fin + blanco;
    // The 22 fields are joined by 21 bars with no escaping, so no value may contain a bar itself.
    for (const QStringList& f : textos) propiedades += platform::encode(f.join(u'|')) + fin + blanco;
    for (const auto& [nombre, bytes] :
         {std::pair{QStringLiteral("OBJ_OBJ.TXT"), objetos}, std::pair{QStringLiteral("OBJ_PRO.TXT"), propiedades}}) {
        QFile f(carpeta + u'/' + nombre);
        // Opening for writing empties a file that is already there. A short write counts as
        // failure too, and qFatal ends the test program, so no test goes on with half a fixture.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write the fixture");
    }
}

}  // namespace prueba
