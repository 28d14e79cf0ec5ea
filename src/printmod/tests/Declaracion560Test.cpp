// The return's objects and its two value maps, over the shipped dictionary
// and over copies of it changed one way each.
#include "printmod/clsDeclaracion560.h"
#include "printmod/testing/DatosPrueba.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace printmod;
using namespace printmod::pruebas;
using platform::Currency;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }
const QString kPrn = QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN");

// A copy of the shipped dictionary whose object and property lines pass
// `cambiar`
// (false drops the line).
class DiccionarioCambiado {
public:
    template <typename F>
    explicit DiccionarioCambiado(F&& cambiar) {
        QFile::copy(kPrn + q("/F_ENT.TXT"), dir_.filePath(q("F_ENT.TXT")));
        for (const QString& nombre : {q("OBJ_OBJ.TXT"), q("OBJ_PRO.TXT")}) {
            QStringList lineas;
            const QStringList originales = platform::readTextLines(kPrn + u'/' + nombre).value_or(QStringList());
            for (QString l : originales)
                if (cambiar(l)) lineas << l;
            platform::writeTextLines(dir_.filePath(nombre), lineas);
        }
    }
    QString carpeta() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

QString texto(const filemgr::ColeccionDatos& p_Mapa, const char* clave) {
    const filemgr::Dato* d = p_Mapa.find(q(clave));
    return d && d->texto() ? *d->texto() : q("<ninguno>");
}

}  // namespace

TEST(Declaracion560, NewCreatesTheFourObjectsWithTheirDefaults) {
    ScopedMessageRecorder cajas;
    DiccionarioPrn dic;
    ASSERT_TRUE(dic.booCargar(kPrn));
    clsDeclaracion560 d;
    ConjuntoObjetos objetos;
    ASSERT_TRUE(d.booNuevo(dic.objetos, objetos));
    EXPECT_EQ(objetos.keys(), (QStringList{q("DECLARANTE"), q("DEC560"), q("OTROS"), q("XMLIMP")}));
    EXPECT_EQ(valor(objetos, q("DEC560"), q("IDIOMA")), platform::Value(q("C")));
    EXPECT_EQ(valor(objetos, q("DECLARANTE"), q("GRAN_EMPRESA")), platform::Value(q("N")));
    EXPECT_EQ(valor(objetos, q("DEC560"), q("PARTIDA12")), platform::Value(Currency()));
    EXPECT_EQ(valor(objetos, q("OTROS"), q("APLAZAM")), platform::Value(false));
    EXPECT_TRUE(cajas.requests().empty());

    // A set that holds the objects already takes no second "DECLARANTE"
    // and gets nothing after it.
    ConjuntoObjetos lleno;
    lleno.add(objmgr::InstanciaObjeto(), q("declarante"));
    EXPECT_FALSE(d.booNuevo(dic.objetos, lleno));
    EXPECT_EQ(lleno.count(), 1);
    EXPECT_EQ(cajas.titles(), QStringList{q("Agregar Objeto")});
}

TEST(Declaracion560, AnObjectTheDictionaryLacksStopsTheCreation) {
    DiccionarioCambiado sin([](QString& l) { return !l.startsWith(q("DECLARANTE")); });
    ScopedMessageRecorder cajas;
    DiccionarioPrn dic;
    ASSERT_TRUE(dic.booCargar(sin.carpeta()));
    clsDeclaracion560 d;
    ConjuntoObjetos objetos;
    EXPECT_FALSE(d.booNuevo(dic.objetos, objetos));
    EXPECT_TRUE(objetos.isEmpty());
    EXPECT_EQ(cajas.titles(), QStringList{q("Crear Objeto")});
}

TEST(Declaracion560, FileFormMapWithItsBoxTable) {
    ScopedMessageRecorder cajas;
    DiccionarioPrn dic;
    ASSERT_TRUE(dic.booCargar(kPrn));
    ConjuntoObjetos objetos = declaracion(dic.objetos, {{"OTROS", "PDF_RESULTADO", *Currency::parse(q("1234.56"))},
                                                        {"XMLIMP", "XML_NIF", q("12345678Z")}});
    clsDeclaracion560 d;
    filemgr::ColeccionDatos mapa;
    mapa.add(filemgr::Dato(q("de otra declaración")), q("K_999"));
    ASSERT_TRUE(d.booObtenerMAC_FIC(dic.objetos, objetos, mapa));
    EXPECT_FALSE(mapa.contains(q("K_999")));
    EXPECT_EQ(texto(mapa, "K_101"), q("12345678Z"));
    EXPECT_EQ(texto(mapa, "K_201"), q("2005"));
    EXPECT_EQ(texto(mapa, "K_232"), q("1500.00"));
    EXPECT_EQ(texto(mapa, "K_209"), q("20050101"));
    EXPECT_EQ(texto(mapa, "K_408"), q("12345678Z"));
    // The barcode takes the result without its point; it moved behind the
    // other values of "OTROS".
    EXPECT_EQ(texto(mapa, "K_316"), q("123456"));
    EXPECT_LT(mapa.indexOf(q("K_333")), mapa.indexOf(q("K_316")));
    EXPECT_LT(mapa.indexOf(q("K_316")), mapa.indexOf(q("K_401")));

    // Exactly one entry is not a text: the box table, rows of non-zero
    // boxes of a type other than text, in box-table form.
    int tablas = 0;
    for (const auto& e : mapa) tablas += e.value.booEsColeccion() ? 1 : 0;
    EXPECT_EQ(tablas, 1);
    const filemgr::Dato* tabla = mapa.find(q("TABLA_PARTIDAS"));
    ASSERT_TRUE(tabla && tabla->coleccion());
    QStringList filas;
    for (const auto& f : *tabla->coleccion())
        filas << f.key + u'=' + *f.value.coleccion()->find(q("PARTIDA"))->texto() + u'/' +
                     *f.value.coleccion()->find(q("VALOR"))->texto();
    EXPECT_EQ(filas, (QStringList{q("K_1=1/2"), q("K_12=12/150000"), q("K_23=23/22500"), q("K_34=34/2"),
                                  q("K_35=35/150000"), q("K_36=36/22500"), q("K_39=39/22500")}));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // The screen form keeps its own form of the result and has no table.
    objmgr::MapaValores pantalla;
    pantalla.add(q("x"), q("K_999"));
    ASSERT_TRUE(d.booObtenerMAC_IMP(dic.objetos, objetos, pantalla));
    EXPECT_FALSE(pantalla.contains(q("K_999")));
    EXPECT_EQ(pantalla.value(q("K_316")), q("1.234,56"));
    EXPECT_EQ(pantalla.value(q("K_232")), q("1.500,00"));
    EXPECT_EQ(pantalla.value(q("K_221")), q("2"));
    EXPECT_FALSE(pantalla.contains(q("TABLA_PARTIDAS")));
    EXPECT_TRUE(cajas.requests().empty());
}

// Changed dictionaries: no counter for the result (no change, no failure);
// a property without counter is in neither map; two properties of one
// counter fail the map at the second object, without a box table.
TEST(Declaracion560, CountersDecideWhatTheMapsHold) {
    auto sinContador = [](QString& l) {
        QStringList c = l.split(u'|');
        if (c.value(2) == u"PDF_RESULTADO" || c.value(2) == u"TELEFONO") c[10] = q("0");
        l = c.join(u'|');
        return true;
    };
    {
        DiccionarioCambiado cambiado(sinContador);
        ScopedMessageRecorder cajas;
        DiccionarioPrn dic;
        ASSERT_TRUE(dic.booCargar(cambiado.carpeta()));
        ConjuntoObjetos objetos = declaracion(dic.objetos, {{"OTROS", "PDF_RESULTADO", *Currency::parse(q("9.99"))}});
        clsDeclaracion560 d;
        filemgr::ColeccionDatos mapa;
        objmgr::MapaValores pantalla;
        EXPECT_TRUE(d.booObtenerMAC_FIC(dic.objetos, objetos, mapa));
        EXPECT_TRUE(d.booObtenerMAC_IMP(dic.objetos, objetos, pantalla));
        EXPECT_FALSE(mapa.contains(q("K_316")));
        EXPECT_FALSE(mapa.contains(q("K_114")));
        EXPECT_FALSE(pantalla.contains(q("K_114")));
        EXPECT_TRUE(mapa.contains(q("TABLA_PARTIDAS")));
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
    {
        DiccionarioCambiado repetido([](QString& l) {
            if (l.startsWith(q("XMLIMP|1|"))) l.replace(q("|401|"), q("|101|"));
            return true;
        });
        ScopedMessageRecorder cajas;
        DiccionarioPrn dic;
        ASSERT_TRUE(dic.booCargar(repetido.carpeta()));
        ConjuntoObjetos objetos = declaracion(dic.objetos, {});
        clsDeclaracion560 d;
        filemgr::ColeccionDatos mapa;
        EXPECT_FALSE(d.booObtenerMAC_FIC(dic.objetos, objetos, mapa));
        EXPECT_TRUE(mapa.contains(q("K_101")));
        EXPECT_FALSE(mapa.contains(q("TABLA_PARTIDAS")));
        EXPECT_FALSE(cajas.requests().empty());
    }
}
