// The internet filing file of a run: the returns added one by one, checked
// against each other at the end, the archive whose document is the
// evidence copy "KVONET.TXT" and whose digest recomputes, the refusals with
// their codes and no archive left behind, and the summary sheet with the
// listing of the file's returns.
#include "printmod/B_UtilidadesPRN.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/clsMI560.h"
#include "printmod/tests/ImpresionPrueba.h"

#include "extlibs/clsCompresorZip.h"
#include "extlibs/clsKvoMD5.h"
#include "markupmgr/clsGestor_XML.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

using namespace printmod;
using namespace printmod::pruebas;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

const QString kHoja = q("Modelo_560_-_Hoja_Internet");

// The tax ids of the test returns, all valid and different.
const char* const kNIF[] = {"12345678Z", "B95000004", "87654321X", "11111111H", "22222222J", "33333333P", "44444444A",
                            "55555555K", "66666666Q", "77777777B", "88888888Y", "99999999R", "00000000T", "10000000P",
                            "20000000Q", "30000000T", "40000000A", "50000000C", "60000000S", "70000000J", "80000000B",
                            "90000000F", "01000000R", "02000000D", "03000000X", "04000000G"};

class InternetTest : public CarpetaImpresion {
protected:
    // n returns, return i with tax id kNIF[i - 1] and the values given.
    QStringList declaraciones(int n, const std::function<std::vector<ValorDeclaracion>(int)>& valores = {}) {
        QStringList lineas;
        for (int i = 1; i <= n; ++i) {
            std::vector<ValorDeclaracion> v{{q("DECLARANTE"), q("NIF"), q(kNIF[i - 1])}};
            if (valores)
                for (const ValorDeclaracion& extra : valores(i)) v.push_back(extra);
            lineas << declaracion(i, v);
        }
        return lineas;
    }
    QString archivo() const { return temporal("QDW56005.560"); }
};

// The document as envelope head, body (what the digest covers) and tail.
struct Partes {
    QByteArray cabeza, cuerpo;
    QString hash;
};

// The words on the line of the word p_strClave, left to right.
QString fila(const std::vector<PalabraPdf>& p_colPalabras, const QString& p_strClave) {
    const auto clave = std::find_if(p_colPalabras.begin(), p_colPalabras.end(),
                                    [&](const PalabraPdf& p) { return p.strTexto == p_strClave; });
    if (clave == p_colPalabras.end()) return QString();
    std::vector<PalabraPdf> linea;
    for (const PalabraPdf& p : p_colPalabras)
        if (std::abs(p.yMin - clave->yMin) < 2) linea.push_back(p);
    std::sort(linea.begin(), linea.end(), [](const PalabraPdf& a, const PalabraPdf& b) { return a.xMin < b.xMin; });
    QStringList t;
    for (const PalabraPdf& p : linea) t << p.strTexto;
    return t.join(u' ');
}

Partes partir(const QByteArray& doc) {
    Partes p;
    const QByteArray finRC = "</RC>\r\n";
    const QByteArray cola = "\r\n</ENVIO>\r\n";
    const qsizetype i = doc.indexOf(finRC);
    if (i < 0 || !doc.endsWith(cola)) return p;
    p.cabeza = doc.left(i + finRC.size());
    p.cuerpo = doc.mid(p.cabeza.size(), doc.size() - p.cabeza.size() - cola.size());
    const auto m = QRegularExpression(q("<HASH>([0-9A-F]{32})</HASH>")).match(QString::fromLatin1(p.cabeza));
    if (m.hasMatch()) p.hash = m.captured(1);
    return p;
}

}  // namespace

// Three returns: one archive whose only document is the evidence copy, its
// digest recomputed over the body; the sheet and its one-page listing, the
// returns numbered in data-file order.
TEST_F(InternetTest, ThreeReturnsMakeAnArchiveWhoseDocumentIsTheEvidenceCopy) {
    ScopedMessageRecorder cajas;
    escribirDatos(declaraciones(3, [](int i) {
        return std::vector<ValorDeclaracion>{
            {q("DECLARANTE"), q("NOMBRE"), QStringLiteral("Declarante %1 & Hijos, S.L.").arg(i)}};
    }));
    EXPECT_EQ(ejecutar(parametrosInternet(archivo())), ResultadoEjecucion::FicheroErroresEscrito);
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("2 098 MEN REF0000002"),
                                      q("3 098 MEN REF0000003"), q("0 236 MEN ----------"), q("0 209 MEN")}));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // The archive: one entry, byte for byte the evidence copy.
    QTemporaryDir extraccion;
    clsCompresorZip zip;
    ASSERT_TRUE(zip.booDescomprimir(archivo(), extraccion.path()));
    ASSERT_EQ(zip.colFiles()->count(), 1);
    const QByteArray documento = bytes(zip.strArchivo(1));
    ASSERT_FALSE(documento.isEmpty());
    EXPECT_EQ(documento, bytes(modulo("KVONET.TXT")));
    EXPECT_EQ(modo(modulo("KVONET.TXT")), 0600u);

    // The digest of the body recomputes.
    const Partes p = partir(documento);
    ASSERT_EQ(p.hash.size(), 32);
    const QString cuerpo = folder_.root() + q("/cuerpo.txt");
    {
        QFile f(cuerpo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.cuerpo);
    }
    clsKvoMD5 md5;
    ASSERT_TRUE(md5.booCodificarFichero(cuerpo));
    md5.DestruirFicheroTemporal();
    EXPECT_EQ(md5.strMD5(), p.hash);

    // The header of the first return, the three blocks, and each one's
    // barcode record, the last the one the run kept.
    EXPECT_TRUE(
        p.cuerpo.startsWith("<R0>\r\n<MODELO>560</MODELO>\r\n<EJERCICIO>2005</EJERCICIO>\r\n<PERIODO>1</PERIODO>\r\n"
                            "<ORIGEN>QDW56005</ORIGEN>\r\n"))
        << p.cuerpo.left(200).constData();
    EXPECT_TRUE(p.cuerpo.contains("<RD NUMERO='3'>"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(p.cuerpo.contains("<NIF>" + QByteArray(kNIF[i - 1]) + "</NIF>")) << i;
        EXPECT_TRUE(p.cuerpo.contains("<NOMBRE>DECLARANTE " + QByteArray::number(i) + " &amp; HIJOS, S.L.</NOMBRE>"))
            << i;
        EXPECT_TRUE(p.cuerpo.contains("<REG NAME='" + QByteArray::number(i) + "'>\r\n<SUBREG ORDEN='1'>PDF01560")) << i;
    }
    const QString kept = platform::decode(bytes(modulo("KVOPDF.TXT")).chopped(2));
    EXPECT_TRUE(platform::decode(p.cuerpo).contains(q("<REG NAME='3'>\r\n<SUBREG ORDEN='1'>") +
                                                    markupmgr::clsGestor_XML::strEscaparXML(kept) + q("</SUBREG>")));

    // The sheet (page 56003) and its listing (56004): one print job.
    const auto docs = documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].trabajo, kHoja);
    ASSERT_EQ(intPaginasPdf(docs[0].ruta), 2);
    const QString hoja = strTextoPdf(docs[0].ruta, 1);
    EXPECT_TRUE(hoja.contains(q("PRIMERA DECLARACIÓN DEL FICHERO"))) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains(q("listado adjunto")));
    EXPECT_TRUE(hoja.contains(strAjustarRuta(archivo(), 60)));
    EXPECT_TRUE(hoja.contains(QFileInfo(archivo()).lastModified().toString(q("dd/MM/yyyy"))));
    EXPECT_TRUE(hoja.contains(
        FuncConversionYColecciones::strPonerSeparadoresMiles(QString::number(QFileInfo(archivo()).size()))));
    EXPECT_TRUE(hoja.contains(q("12345678Z DECLARANTE 1 & HIJOS, S.L."))) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains(q("Primer trimestre")));
    const auto filas = palabrasPdf(docs[0].ruta, 2);
    QStringList orden;
    for (const PalabraPdf& w : filas)
        for (const char* nif : {kNIF[0], kNIF[1], kNIF[2]})
            if (w.strTexto == q(nif)) orden << w.strTexto;
    EXPECT_EQ(orden, (QStringList{q(kNIF[0]), q(kNIF[1]), q(kNIF[2])}));
    // Row i: its number, tax id, name, payment form and result on one line.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(
            fila(filas, q(kNIF[i - 1])),
            QStringLiteral("%1 %2 DECLARANTE %1 & HIJOS, S.L. Carta de pago I 225,00").arg(i).arg(q(kNIF[i - 1])));
    const QString listado = strTextoPdf(docs[0].ruta, 2);
    EXPECT_TRUE(listado.contains(q("Apellidos y nombre"))) << listado.toStdString();
    EXPECT_FALSE(listado.contains(q("INSTRUCCIONES")));
    imagenPagina(docs[0].ruta, 1, 60, QStringLiteral(RD_TEST_BINARY_DIR), q("printmod_hoja_internet"));
    imagenPagina(docs[0].ruta, 2, 60, QStringLiteral(RD_TEST_BINARY_DIR), q("printmod_listado_internet"));
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
}

// One return: the sheet of one return (page 56002), and no listing. A path
// longer than the sheet's field is shown shortened.
TEST_F(InternetTest, OneReturnPrintsTheSheetOfOneReturn) {
    ScopedMessageRecorder cajas;
    const QString carpeta = temporal("presentaciones del primer trimestre de dos mil cinco");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString fichero = carpeta + q("/QDW56005.560");
    const QString corto = strAjustarRuta(fichero, 60);
    ASSERT_NE(corto, fichero);
    escribirDatos(declaraciones(1));
    EXPECT_EQ(ejecutar(parametrosInternet(fichero)), ResultadoEjecucion::FicheroErroresEscrito);
    EXPECT_EQ(resumen().last(), q("0 209 MEN"));
    const auto docs = documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(intPaginasPdf(docs[0].ruta), 1);
    const QString hoja = strTextoPdf(docs[0].ruta);
    EXPECT_TRUE(hoja.contains(q("DECLARACIÓN / AITORPENA")));
    EXPECT_FALSE(hoja.contains(q("listado adjunto")));
    EXPECT_TRUE(hoja.contains(corto)) << hoja.toStdString();
    EXPECT_FALSE(hoja.contains(fichero));
    EXPECT_TRUE(QFile::exists(fichero));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// The returns that do not belong in one file, each with the entries of the
// cross-return check in order; no archive is made and no sheet is printed.
// The file an earlier run left at the path stays as it was: it is replaced
// only by a run whose every check passed.
TEST_F(InternetTest, ReturnsThatDoNotBelongTogetherAreRefusedAndNoArchiveIsLeft) {
    using Valores = std::function<std::vector<ValorDeclaracion>(int)>;
    const QString r = q("-----------");
    auto modelo = [](const char* m) {
        return std::vector<ValorDeclaracion>{{q("OTROS"), q("MODELO"), q(m)}, {q("DEC560"), q("MODELO"), q(m)}};
    };
    const struct {
        const char* nombre;
        int declaraciones;
        Valores valores;
        QStringList hallazgos;
        QString texto;  // of the first finding
    } casos[] = {
        {"nif_repetido",
         3,
         [](int i) {
             return std::vector<ValorDeclaracion>{{q("DECLARANTE"), q("NIF"), q(kNIF[i == 3 ? 0 : i - 1])}};
         },
         {q("0 110 GRV ") + r},
         q("El declarante ya tiene otra declaración en el fichero de Internet -> 12345678Z")},
        {"periodo_de_la_tercera",
         3,
         [](int i) {
             return std::vector<ValorDeclaracion>{{q("DEC560"), q("PERIODO"), q(i == 3 ? "2T" : "1T")}};
         },
         {q("0 109 GRV ") + r},
         {}},
        {"nif_y_ejercicio_sin_periodo",
         2,
         [](int i) {
             if (i == 1) return std::vector<ValorDeclaracion>{};
             return std::vector<ValorDeclaracion>{{q("DECLARANTE"), q("NIF"), q(kNIF[0])},
                                                  {q("DEC560"), q("EJERCICIO"), std::int32_t{2006}},
                                                  {q("DEC560"), q("PERIODO"), q("3T")}};
         },
         {q("0 110 GRV ") + r, q("0 108 GRV ") + r},
         {}},
        {"otro_modelo",
         2,
         [&](int i) {
             if (i == 1) return std::vector<ValorDeclaracion>{};
             auto v = modelo("561");
             v.push_back({q("DEC560"), q("PERIODO"), q("01")});
             return v;
         },
         {q("0 200 GRV ") + r},
         {}},
        {"modelo_desconocido",
         1,
         [&](int) { return modelo("570"); },
         {q("0 005 GRV ") + r},
         q("El modelo de la declaración debe ser 560 o 561:\u00A0570")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        // An archive of an earlier run at the path.
        ASSERT_TRUE(platform::writeTextLines(archivo(), {q("el fichero de otra ejecución")}));
        escribirDatos(declaraciones(c.declaraciones, c.valores));
        EXPECT_EQ(ejecutar(parametrosInternet(archivo())), ResultadoEjecucion::FicheroErroresEscrito);
        QStringList esperadas{q("0 094 MEN ----------")};
        for (int i = 1; i <= c.declaraciones; ++i)
            esperadas << QStringLiteral("%1 098 MEN REF%2").arg(i).arg(i, 7, 10, QLatin1Char('0'));
        esperadas << c.hallazgos << q("0 210 MEN");
        EXPECT_EQ(resumen(), esperadas);
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(entradas()[c.declaraciones + 1].descripcion, c.texto);
        }
        EXPECT_EQ(platform::readTextLines(archivo()), QStringList{q("el fichero de otra ejecución")});
        EXPECT_TRUE(documentos().empty());
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// A sheet that did not print (its page, or its listing's, not in the
// layout) is a grave finding of the run, as a copy that did not print is;
// the file itself was made and stays.
TEST_F(InternetTest, ASheetThatDidNotPrintIsAGraveFinding) {
    const QString layout = modulo("_PRN/DEF_IMP.TXT");
    const std::optional<QStringList> original = platform::readTextLines(layout);
    ASSERT_TRUE(original);
    const struct {
        const char* pagina;
        int declaraciones;
        int documentos;  // the sheet printed before the missing listing is still sent
    } casos[] = {{"56002", 1, 0}, {"56004", 3, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        QStringList lineas = *original;
        for (QString& l : lineas)
            if (l.startsWith(q("P @ ") + q(c.pagina) + q(" @")) || l.startsWith(q("C @ ") + q(c.pagina) + q(" @")))
                l.replace(q(c.pagina), q("56009"));
        ASSERT_TRUE(platform::writeTextLines(layout, lineas));
        escribirDatos(declaraciones(c.declaraciones));
        EXPECT_EQ(ejecutar(parametrosInternet(archivo())), ResultadoEjecucion::FicheroErroresEscrito);
        const QStringList r = resumen();
        ASSERT_GE(r.size(), 3);
        EXPECT_EQ(r.mid(r.size() - 2).last(), q("0 210 MEN"));
        EXPECT_TRUE(r.contains(q("0 233 GRV ----------"))) << r.join(u'|').toStdString();
        const QString falta = q("No se encuentra la página cuyo código es '") + q(c.pagina) + u'\'';
        bool dicha = false;
        for (const EntradaLeida& e : entradas())
            if (e.codigo == u"233")
                dicha = QString(e.descripcion).remove(u' ') ==
                        QString(q("No se ha podido imprimir la hoja de la presentación por Internet:\u00a0") + falta)
                            .remove(u' ');
        EXPECT_TRUE(dicha);
        EXPECT_EQ(cajas.texts(), QStringList{falta});
        EXPECT_TRUE(QFileInfo(archivo()).isFile());
        EXPECT_EQ(static_cast<int>(documentos().size()), c.documentos);
    }
}

// The internet file's path names one of the run's own files (the data
// file, the parameter file, through another spelling of its name too):
// the run makes no file and the file it names is left whole. A data file
// without a return says so, whatever the extension of the file's name.
TEST_F(InternetTest, AnOutputThatIsOneOfTheRunsFilesIsRefusedAndLeftWhole) {
    escribirDatos(declaraciones(1));
    const QByteArray datos = bytes(temporal("datos.txt"));
    {
        SCOPED_TRACE("datos");
        ScopedMessageRecorder cajas;
        EXPECT_EQ(ejecutar(parametrosInternet(temporal("DATOS.TXT"))), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"),
                                          q("0 235 GRV ----------"), q("0 210 MEN")}));
        EXPECT_EQ(bytes(temporal("datos.txt")), datos);
        EXPECT_TRUE(documentos().empty());
    }
    {
        SCOPED_TRACE("parametros");
        ScopedMessageRecorder cajas;
        const QString fichero = parametrosInternet(temporal("parametros.ini"));
        const QByteArray parametros = bytes(fichero);
        EXPECT_EQ(ejecutar(fichero), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_TRUE(resumen().contains(q("0 235 GRV ----------"))) << resumen().join(u'|').toStdString();
        EXPECT_EQ(bytes(fichero), parametros);
    }
    {
        SCOPED_TRACE("vacio");
        ScopedMessageRecorder cajas;
        escribirDatos({});
        ASSERT_TRUE(platform::writeTextLines(archivo(), {q("el fichero de otra ejecución")}));
        EXPECT_EQ(ejecutar(parametrosInternet(archivo())), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 234 GRV ----------"), q("0 210 MEN")}));
        EXPECT_EQ(QString(entradas()[1].descripcion).remove(u' '),
                  QString(q("El fichero de datos no contiene ninguna declaración:\u00a0") + temporal("datos.txt"))
                      .remove(u' '));
        EXPECT_EQ(platform::readTextLines(archivo()), QStringList{q("el fichero de otra ejecución")});
    }
    {
        // Refused by the extension of its name: the earlier run's file stays.
        SCOPED_TRACE("extension");
        ScopedMessageRecorder cajas;
        escribirDatos(declaraciones(1));
        const QString otro = temporal("QDW56005.561");
        ASSERT_TRUE(platform::writeTextLines(otro, {q("el fichero de otra ejecución")}));
        EXPECT_EQ(ejecutar(parametrosInternet(otro)), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"),
                                          q("0 208 GRV ----------"), q("0 210 MEN")}));
        EXPECT_EQ(platform::readTextLines(otro), QStringList{q("el fichero de otra ejecución")});
    }
}

// At most 25 returns a file: 25 make one, 26 are refused with "163" and
// leave none.
TEST_F(InternetTest, TwentyFiveReturnsMakeAFileAndTwentySixAreRefused) {
    for (const int n : {26, 25}) {
        SCOPED_TRACE(n);
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        escribirDatos(declaraciones(n));
        EXPECT_EQ(ejecutar(parametrosInternet(archivo())), ResultadoEjecucion::FicheroErroresEscrito);
        const QStringList r = resumen();
        // The 25: the line that says where the sheet went, before the closing.
        ASSERT_EQ(r.size(), n + 3);
        if (n == 26) {
            EXPECT_EQ(r.mid(n + 1), (QStringList{q("0 163 GRV ----------"), q("0 210 MEN")}));
            EXPECT_EQ(entradas()[n + 1].descripcion,
                      q("El fichero de Internet no puede contener más de 25 declaraciones"));
            EXPECT_FALSE(QFile::exists(archivo()));
            EXPECT_TRUE(documentos().empty());
        } else {
            EXPECT_EQ(r.mid(n + 1), (QStringList{q("0 236 MEN ----------"), q("0 209 MEN")}));
            EXPECT_TRUE(QFile::exists(archivo()));
            const auto docs = documentos();
            ASSERT_EQ(docs.size(), 1u);
            EXPECT_EQ(intPaginasPdf(docs[0].ruta), 2);  // the sheet and one listing page of 25 rows
            EXPECT_TRUE(fila(palabrasPdf(docs[0].ruta, 2), q(kNIF[24])).startsWith(q("25 ") + q(kNIF[24])));
        }
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// The writer's refusals, each with its own entry: too many returns ("163"),
// an archive larger than the limit ("106", the archive deleted), and an
// archive that could not be made at all ("107": nothing too large about a
// file that does not exist).
TEST_F(InternetTest, EachRefusalOfTheWriterHasItsOwnEntry) {
    printmodmgr::ClsGestorErrores errores;
    ASSERT_TRUE(errores.booInicializar(modulo("_PRN/F_LOG.TXT")));
    printmodmgr::clsGestorMensajes mensajes;
    mensajes.strFicheroMensajes(modulo("_PRN/MENSAJES.TXT"));
    ASSERT_TRUE(mensajes.booCargarTabla());
    objmgr::MapaValores mapa;
    ASSERT_TRUE(clsDeclaracion560().booObtenerMAC_IMP(dic_.objetos, pruebas::declaracion(dic_.objetos, {}), mapa));
    objmgr::MapaValores cabecera;
    cabecera.add(q("560"), q("K_405"));

    const QString carpeta = temporal("una_carpeta.560");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const struct {
        const char* nombre;
        int declaraciones, maximo, tamaño;
        QString destino;
        QString codigo;
    } casos[] = {
        {"demasiadas", 2, 1, 5000000, archivo(), q("163")},
        {"demasiado_grande", 1, 25, 100, archivo(), q("106")},
        {"no_se_hizo", 1, 25, 5000000, carpeta, q("107")},
        {"bien", 1, 25, 5000000, archivo(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        QFile::remove(archivo());
        markupmgr::clsGestor_XML xml;
        xml.strKVONET = modulo("KVONET.TXT");
        xml.lngMaxDeclaraciones = c.maximo;
        xml.lngMaxTamaño = c.tamaño;
        ASSERT_TRUE(xml.booCargarFormato(modulo("_PRN/F_XML_560.TXT")));
        clsMI560 proceso;
        proceso.clsGestorXML = &xml;
        proceso.clsGestorErrores = &errores;
        proceso.clsGestorMensajes = &mensajes;
        ColeccionTextos barras;
        barras.add(q("PDF01560"), q("1"));
        for (int i = 0; i < c.declaraciones; ++i) xml.AddDeclaracion(mapa, barras, false);
        EtapasImpresion etapas(modulo_);
        ColeccionErrores colErrores;
        ListaDatosInternet sinUso;
        ColeccionTextos colXML = cabecera;
        const bool hecho = etapas.booGenerarFicheroInternet(proceso, c.destino, sinUso, colErrores, colXML);
        EXPECT_EQ(hecho, c.codigo.isEmpty());
        if (c.codigo.isEmpty()) {
            EXPECT_TRUE(colErrores.isEmpty());
            EXPECT_TRUE(QFileInfo(archivo()).isFile());
            continue;
        }
        ASSERT_EQ(colErrores.count(), 1);
        const auto& e = *colErrores.at(1);
        EXPECT_EQ(e.value(q("CODIGO")).toString(), c.codigo);
        EXPECT_EQ(e.value(q("TIPO")).toString(), q("GRV"));
        EXPECT_EQ(e.value(q("REFERENCIA")).toString(), q("----------"));
        EXPECT_EQ(e.value(q("DESCRIPCION")).toString(), mensajes.strMensaje(c.codigo, q("GRV"), q("C")));
        EXPECT_FALSE(QFileInfo(archivo()).isFile());
    }
}
