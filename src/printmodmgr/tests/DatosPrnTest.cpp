// The print module's shipped definition files in the built main folder:
// the parameter table, the message file and the error-file format, read by
// the services that read them in a run.
#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>

using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }
QString prn(const char* nombre) { return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/") + q(nombre); }

}  // namespace

// Every parameter the print module asks for, tied to the key of section
// "Parametros" that the main program writes.
TEST(DatosPrn, ParameterTableNamesEveryParameterOfARun) {
    ScopedMessageRecorder cajas;
    printmodmgr::clsGestorParametros p;
    ASSERT_TRUE(p.booCargar_FicConfiguracion(prn("PAR_ENTRADA.TXT")));
    struct Fila {
        const char* nombre;
        const char* clave;
        const char* tipo;
        bool obligatorio;
    };
    const Fila filas[] = {
        {"F_DATOS", "FICHERODATOS", "TXT", true},          {"F_ERRORES", "FICHEROERRORES", "TXT", true},
        {"F_INTERNET", "FICHEROINTERNET", "TXT", false},   {"IDIOMA", "IDIOMA", "TXT", false},
        {"IMPRESORA", "IMPRESORA", "TXT", false},          {"COP_INT", "COPIASINTERESADO", "NUM", false},
        {"COP_ADM", "COPIASADMINISTRACION", "NUM", false}, {"TIPO_CARACTERES", "TIPOCARACTERES", "TXT", false},
    };
    EXPECT_EQ(p.colConfiguracion().count(), static_cast<int>(std::size(filas)));
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre);
        const auto* fila = p.colConfiguracion().find(q(f.nombre));
        ASSERT_TRUE(fila);
        EXPECT_EQ(fila->valueAt(3), q("Parametros"));
        EXPECT_EQ(fila->valueAt(4), q(f.clave));
        EXPECT_EQ(fila->valueAt(2), q(f.tipo));
        EXPECT_EQ(fila->valueAt(1) == u"S", f.obligatorio);
        EXPECT_FALSE(fila->valueAt(9).isEmpty());  // every parameter has its row in the dialog
    }
    EXPECT_EQ(p.colConfiguracion().find(q("IMPRESORA"))->valueAt(8), q("$(PRINTER)"));
    EXPECT_TRUE(cajas.requests().empty());
}

// Every code the print module writes or shows, in both languages.
TEST(DatosPrn, MessageFileHoldsEveryCodeInBothLanguages) {
    ScopedMessageRecorder cajas;
    printmodmgr::clsGestorMensajes m;
    m.strFicheroMensajes(prn("MENSAJES.TXT"));
    ASSERT_TRUE(m.booCargarTabla());
    const char* men[] = {"094", "098", "099", "111", "112", "113", "114", "115", "116", "117",
                         "118", "119", "120", "121", "122", "123", "128", "129", "130", "131",
                         "180", "181", "182", "183", "184", "185", "186", "187", "188", "189",
                         "190", "191", "201", "202", "204", "205", "206", "209", "210", "534"};
    const char* grv[] = {"005", "006", "010", "012", "013", "023", "027", "050", "051", "095",
                         "106", "107", "108", "109", "110", "124", "125", "153", "154", "155",
                         "156", "157", "158", "159", "163", "200", "203", "207", "208", "211"};
    const char* avi[] = {"026", "028"};
    auto comprobar = [&](const char* codigo, const char* tipo) {
        SCOPED_TRACE(std::string(codigo) + " " + tipo);
        const QString cas = m.strMensaje(q(codigo), q(tipo), q("C"));
        const QString eus = m.strMensaje(q(codigo), q(tipo), q("E"));
        EXPECT_FALSE(cas.isEmpty());
        EXPECT_FALSE(eus.isEmpty());
        EXPECT_NE(cas, eus);
    };
    for (const char* c : men) comprobar(c, "MEN");
    for (const char* c : grv) comprobar(c, "GRV");
    for (const char* c : avi) comprobar(c, "AVI");
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    EXPECT_EQ(m.strMensaje(q("112"), q("MEN"), q("C")), q("¿Está Vd. seguro que desea cancelar el proceso?"));
}

// "ERROR" has nine fields, the seventh "TIPO_ERROR" wide enough for
// "-----", the ninth "DESCRIPCION_ERROR"; it recognises any line.
TEST(DatosPrn, ErrorFormat) {
    ScopedMessageRecorder cajas;
    filemgr::clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(prn("F_LOG.TXT")));
    ASSERT_EQ(p.colFormatos().count(), 1);
    const auto& formato = **p.colFormatos().at(1);
    EXPECT_EQ(formato.colCampos().count(), 9);
    EXPECT_EQ(formato.colCampos().keyAt(7), q("TIPO_ERROR"));
    EXPECT_EQ(formato.colCampos().keyAt(9), q("DESCRIPCION_ERROR"));
    EXPECT_GE(p.lngLongitudCampo(q("ERROR"), QString(), q("TIPO_ERROR")), 5);
    EXPECT_GE(p.lngLongitudCampo(q("ERROR"), QString(), q("CODIGO")), 3);
    EXPECT_EQ(p.strFormato(QString(110, u'x')), q("ERROR"));
    EXPECT_TRUE(cajas.requests().empty());
}
