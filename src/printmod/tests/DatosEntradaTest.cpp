// The shipped data the print module reads a run with: the data-file
// formats of "F_ENT.TXT" against the object dictionary they load into, and
// the messages of every entry the module writes.
#include "printmod/testing/DatosPrueba.h"

#include "printmodmgr/clsGestorMensajes.h"
#include "filemgr/ClsFormato.h"
#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace printmod::pruebas;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }
const QString kPrn = QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN");

}  // namespace

// Every format names its record type in a first field "TIPO_REG" that
// defines it; the box formats carry the box number second; no field has a
// mask (masks hold "*", which the module blanks in every line it reads).
TEST(DatosEntrada, FormatsOfTheDataFile) {
    ScopedMessageRecorder cajas;
    DiccionarioPrn dic;
    ASSERT_TRUE(dic.booCargar(kPrn));
    QStringList nombres;
    for (const auto& f : dic.formatos.colFormatos()) {
        const filemgr::ClsFormato& formato = *f.value;
        SCOPED_TRACE(formato.strNombre().toStdString());
        nombres << formato.strNombre();
        const filemgr::ClsCampo* tipo = (*formato.colCampos().at(1))->campo();
        ASSERT_TRUE(tipo);
        EXPECT_EQ(tipo->strNombreCampo(), q("TIPO_REG"));
        EXPECT_TRUE(tipo->booDefineTipo());
        EXPECT_EQ(tipo->strCampoCiego(), formato.strNombre());
        EXPECT_EQ(tipo->intLongCampo(), formato.strNombre().size());
        for (const auto& m : formato.colCampos()) {
            const filemgr::ClsCampo* campo = m.value->campo();
            ASSERT_TRUE(campo) << "no tables in the data file";
            EXPECT_EQ(campo->lngLongRealCampo(), campo->intLongCampo()) << campo->strNombreCampo().toStdString();
            if (campo != tipo) {
                EXPECT_FALSE(campo->booDefineTipo());
            }
        }
        if (formato.strNombre().startsWith(u'P')) {
            EXPECT_EQ(formato.colCampos().keyAt(2), q("CASILLA"));
        }
    }
    EXPECT_EQ(nombres, (QStringList{q("R01"), q("R02"), q("R03"), q("R04"), q("R05"), q("R06"), q("P00IM"), q("P00N0"),
                                    q("P00P2")}));
    EXPECT_GT(dic.formatos.lngLongitudCampo(q("R04"), QString(), q("REFERENCIA")), 0);
    EXPECT_TRUE(cajas.requests().empty());
}

// The "R" fields are bound by the dictionary's own counters (the main
// program builds the records by counter from its value map), to
// properties the dictionary has; they carry the whole declarant, the
// return's own data and the run's values of "OTROS", and no picture: a
// data file can never name a file the printed page would show.
TEST(DatosEntrada, RecordFieldsMatchTheDictionary) {
    ScopedMessageRecorder cajas;
    DiccionarioPrn dic;
    ASSERT_TRUE(dic.booCargar(kPrn));
    QSet<QString> llevadas;
    for (const auto& f : dic.formatos.colFormatos()) {
        for (const auto& m : f.value->colCampos()) {
            const filemgr::ClsCampo* campo = m.value->campo();
            if (campo->strObjeto().isEmpty()) continue;
            SCOPED_TRACE((f.value->strNombre() + u' ' + campo->strNombreCampo()).toStdString());
            EXPECT_FALSE(campo->strPropiedad().isEmpty());
            EXPECT_EQ(dic.objetos.lngContador(campo->strObjeto(), campo->strPropiedad()), campo->lngContador());
            EXPECT_FALSE(dic.objetos.strTipoMemoria(campo->strObjeto(), campo->strPropiedad()).isEmpty());
            EXPECT_FALSE(campo->strPropiedad().startsWith(q("PDF_BMP")));
            EXPECT_FALSE(llevadas.contains(campo->strObjeto() + u'.' + campo->strPropiedad())) << "carried twice";
            llevadas.insert(campo->strObjeto() + u'.' + campo->strPropiedad());
        }
    }
    QStringList faltan;
    for (const char* objeto : {"DECLARANTE", "DEC560"}) {
        objmgr::ListaTextos propiedades;
        dic.objetos.ObtenerListaPropiedades(q(objeto), propiedades);
        for (const auto& p : propiedades) {
            const bool casilla = dic.objetos.lngPartida(q(objeto), p.value) > 0;
            if (!casilla && !llevadas.contains(q(objeto) + u'.' + p.value)) faltan << q(objeto) + u'.' + p.value;
        }
    }
    for (const char* otros :
         {"LOCALIDAD", "DIA", "MES", "ANYO", "REFERENCIA", "PIE_PAG", "MODELO", "APLAZAM", "DEUDA", "COMPLEM"})
        if (!llevadas.contains(q("OTROS.") + q(otros))) faltan << q("OTROS.") + q(otros);
    EXPECT_TRUE(faltan.isEmpty()) << faltan.join(u' ').toStdString();
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// Every box of the dictionary comes in a box format of the data file.
TEST(DatosEntrada, EveryBoxHasItsRecordType) {
    ScopedMessageRecorder cajas;
    DiccionarioPrn dic;
    ASSERT_TRUE(dic.booCargar(kPrn));
    int casillas = 0;
    for (std::int32_t n = 1; n <= 99; ++n) {
        QString objeto, propiedad;
        if (!dic.objetos.booObtenerObjetoyPropiedadPorPartida(n, objeto, propiedad)) continue;
        ++casillas;
        const QString tipo = dic.objetos.strTipoExterno(objeto, propiedad);
        EXPECT_TRUE(dic.formatos.colFormatos().contains(tipo)) << n << " " << tipo.toStdString();
    }
    EXPECT_EQ(casillas, 39);
    EXPECT_TRUE(cajas.requests().empty());
}

// The module's own grave entries, in both languages; those a value
// follows end in a no-break space that keeps the value apart.
TEST(DatosEntrada, MessagesOfTheModulesOwnEntries) {
    ScopedMessageRecorder cajas;
    printmodmgr::clsGestorMensajes m;
    m.strFicheroMensajes(kPrn + q("/MENSAJES.TXT"));
    ASSERT_TRUE(m.booCargarTabla());
    struct Mensaje {
        const char* codigo;
        bool valor;
    };
    for (const Mensaje& c : {Mensaje{"212", true}, Mensaje{"213", true}, Mensaje{"214", true}, Mensaje{"215", false},
                             Mensaje{"216", false}, Mensaje{"217", true}, Mensaje{"218", true}, Mensaje{"219", true}}) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.codigo) + idioma);
            const QString t = m.strMensaje(q(c.codigo), q("GRV"), q(idioma));
            EXPECT_FALSE(t.isEmpty());
            EXPECT_EQ(t.endsWith(QChar(0x00A0)), c.valor);
        }
        EXPECT_NE(m.strMensaje(q(c.codigo), q("GRV"), q("C")), m.strMensaje(q(c.codigo), q("GRV"), q("E")));
    }
    EXPECT_TRUE(cajas.requests().empty());
}
