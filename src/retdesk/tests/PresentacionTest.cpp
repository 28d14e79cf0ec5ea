// The filing host without the program started, over the shared objects a
// filing run uses: three stored returns selected
// through the filing manager's facade and printed with the filing library's
// fake print module in the place of the real one (ModImp/printmod of the
// copied main folder), which records the parameter file and the data file it
// was handed and writes the error file the test asks for. The data file is
// checked byte for byte against tests/data/presentacion_tres.txt; the
// returns are stamped filed only after a run that truly succeeded; the
// refusals of a selection carry the message table's texts.
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/ClsObjGrabarDatosBanco.h"
#include "retdesk/ClsPresentacion.h"
#include "retdesk/ClsPresentacionPasos.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/modMain.h"

#include "filemgr/clsProcesadorFicheros.h"

#include "common/platform/Currency.h"
#include "common/platform/Database.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/TextFile.h"
#include "common/platform/Value.h"
#include "common/testing/GuionVentanas.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/PlanificadorCups.h"
#include "filingmgr/clsGesPresentacion.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using platform::Currency;
using testsupport::GuionVentanas;

QString q(const char* s) { return QString::fromUtf8(s); }
Currency eur(const char* s) { return Currency::parse(QString::fromLatin1(s)).value(); }

QByteArray leer(const QString& p_strRuta) {
    QFile f(p_strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
}

struct DatosDeclarante {
    const char* nif;
    const char* nombre;
    const char *entidad, *sucursal, *dc, *cuenta;
};
struct DatosDeclaracion {
    const char* nif;
    std::map<int, std::int32_t> cuentas;
    std::map<int, const char*> importes;
};

// Three declarants, the first with a bank account, and one return of each
// for the first quarter of 2005: an amount due paid by direct debit with a
// negative box 38, one with a surcharge and cents on its result, and one
// with nothing due.
const DatosDeclarante kDeclarantes[] = {
    {"11111111H", "ARRIETA GOIKOETXEA JON", "21", "35", "78", "12345"},
    {"22222222J", "IBÁÑEZ O'DONNELL MARÍA", "", "", "", ""},
    {"33333333P", "TALLERES URIBE, S.A.", "", "", "", ""},
};
const DatosDeclaracion kDeclaraciones[] = {
    {"11111111H", {{1, 2}}, {{12, "1500.00"}, {23, "225.00"}, {38, "-0.05"}}},
    {"22222222J", {{3, 1}}, {{14, "1234.56"}, {25, "185.18"}, {37, "9.26"}}},
    {"33333333P", {}, {}},
};

class Presentacion : public retdesk_tests::SinArranque {
protected:
    void SetUp() override {
        SinArranque::SetUp();
        if (HasFatalFailure()) return;
        retdesk_tests::ServiciosPrueba(folder_, servicios_).ini().presentacion();
        hechos(retdesk_tests::miembrosPresentacion());
        if (HasFatalFailure()) return;
        // The fake module in the real one's place.
        const QString modulo = folder_.path("ModImp/printmod");
        QFile::remove(modulo);
        ASSERT_TRUE(QFile::copy(QStringLiteral(RD_MODULO_FALSO), modulo));
        ASSERT_TRUE(QFile::setPermissions(modulo, QFile::permissions(QStringLiteral(RD_MODULO_FALSO))));
        ASSERT_TRUE(registro_.isValid());
        qputenv("RD_MODULO_FALSO_REGISTRO", registro_.path().toLocal8Bit());
        modo("completo");
        for (const auto& d : kDeclarantes) grabarDeclarante(d);
        for (const auto& d : kDeclaraciones) grabarDeclaracion(d);
        cajas_.clear();
    }
    void TearDown() override {
        if (ges_) ges_->Cerrar();
        ges_.reset();
        qunsetenv("RD_MODULO_FALSO_REGISTRO");
        qunsetenv("RD_MODULO_FALSO_MODO");
    }

    static void modo(const char* p_strModo) { qputenv("RD_MODULO_FALSO_MODO", p_strModo); }
    const objmgr::clsgestorObjetos& gestor() { return *servicios_.goGestorObjetos; }

    void grabarDeclarante(const DatosDeclarante& p_Datos) {
        retdesk::clsDeclarante objeto{servicios_};
        objmgr::InstanciaObjeto d;
        ASSERT_TRUE(objeto.booNUEVO(d));
        const struct {
            const char* propiedad;
            QString valor;
        } valores[] = {
            {"NIF", q(p_Datos.nif)},
            {"NOMBRE", q(p_Datos.nombre)},
            {"SIGLAS", q("CL")},
            {"CALLE", q("MAYOR")},
            {"PORTAL", q("12")},
            {"CP", q("48001")},
            {"MUNICIPIO", q("BILBAO")},
            {"PROVINCIA", q("BIZKAIA")},
            {"ACT_CLA", q("1")},
            {"ACT_EPI", q("5011")},
            {"GRAN_EMPRESA", q("N")},
            {"ENTIDAD", q(p_Datos.entidad)},
            {"SUCURSAL", q(p_Datos.sucursal)},
            {"DC", q(p_Datos.dc)},
            {"CUENTA", q(p_Datos.cuenta)},
        };
        for (const auto& v : valores)
            ASSERT_TRUE(gestor().AsignarValor(q("DECLARANTE"), q(v.propiedad), v.valor, d)) << v.propiedad;
        ASSERT_TRUE(gestor().AsignarValor(q("DECLARANTE"), q("PRO_COD"), std::int32_t(48), d));
        objmgr::ConjuntoObjetos set;
        set.add(d, q("DECLARANTE"));
        ASSERT_TRUE(objeto.booMEM_BAS(set, true, q("C"), false)) << cajas_.texts().join('\n').toStdString();
    }
    void grabarDeclaracion(const DatosDeclaracion& p_Datos) {
        retdesk::clsDeclaracion objeto{servicios_};
        objmgr::InstanciaObjeto d;
        ASSERT_TRUE(objeto.booNUEVA(d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), q("EJERCICIO"), std::int32_t(2005), d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), q("PERIODO"), q("1T"), d));
        for (const auto& [casilla, valor] : p_Datos.cuentas)
            ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(casilla), valor, d));
        for (const auto& [casilla, valor] : p_Datos.importes)
            ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(casilla), eur(valor), d));
        objeto.CALCULAR(d);
        objmgr::InstanciaObjeto declarante;
        retdesk::clsDeclarante(servicios_).booNUEVO(declarante);
        gestor().AsignarValor(q("DECLARANTE"), q("NIF"), q(p_Datos.nif), declarante);
        objmgr::ConjuntoObjetos set;
        set.add(d, q("DEC560"));
        set.add(declarante, q("DECLARANTE"));
        ASSERT_TRUE(objeto.booMEM_BAS(set, true, q("C"))) << cajas_.texts().join('\n').toStdString();
    }

    // The selection window's facade and its rows, as the window hands them
    // over: copies of the list's rows, in the order of the tax ids asked.
    FuncColecciones::ColeccionRegistros seleccion(const QStringList& p_colNifs) {
        if (!ges_) {
            ges_ = std::make_unique<filingmgr::clsGesPresentacion>();
            ges_->strIdioma = q("C");
            ges_->strBD = platform::joinPath(servicios_.gstrCarpetaTrabajo, "TD560W04.mdb");
            ges_->strConsulta = q("LST03");
            ges_->strFicConfiguracion = retdesk::strFicheroINIPrograma();
            ges_->booHabilitarFormaPago = true;
            ges_->objPresentacion = &host_;
            EXPECT_TRUE(ges_->booCargarConfiguracion(folder_.path("TD560R04.MDB")))
                << cajas_.texts().join('\n').toStdString();
        }
        EXPECT_TRUE(ges_->booCargarDeclaraciones());
        FuncColecciones::ColeccionRegistros filas;
        for (const QString& nif : p_colNifs)
            for (const auto& fila : ges_->colDeclaraciones)
                if (fila.value.value(q("NIF")) == nif) filas.add(fila.value);
        EXPECT_EQ(filas.count(), p_colNifs.size());
        return filas;
    }

    // The options of a print run as a person types them.
    void opcionesImpresion(const QString& p_strImpresora = q("PDF")) {
        guion_.paso(q("F_IMPRESORA"), [p_strImpresora](QWidget& v) {
            const char* textos[] = {"Bilbao", "1", "2", "05/03/2005"};
            for (int i = 0; i < 4; ++i) {
                auto* caja = qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("txt"), i));
                ASSERT_NE(caja, nullptr);
                caja->setText(q(textos[i]));
            }
            auto* impresoras = qobject_cast<QComboBox*>(platform::ControlAdapter::find(&v, q("cboImpresoras")));
            ASSERT_NE(impresoras, nullptr);
            ASSERT_GE(impresoras->findText(p_strImpresora), 0) << p_strImpresora.toStdString();
            impresoras->setCurrentIndex(impresoras->findText(p_strImpresora));
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        });
    }
    // The real print module of the build in place of the stand-in.
    void moduloReal() {
        QFile::remove(folder_.path("ModImp/printmod"));
        ASSERT_TRUE(QFile::copy(platform::joinPath(testsupport::TempMainFolder::programDir(), "ModImp/printmod"),
                                folder_.path("ModImp/printmod")));
        QFile::setPermissions(
            folder_.path("ModImp/printmod"),
            QFile::permissions(platform::joinPath(testsupport::TempMainFolder::programDir(), "ModImp/printmod")));
    }
    void cerrarVentana(const char* p_strVentana) {
        guion_.paso(q(p_strVentana), [](QWidget& v) { qobject_cast<QDialog*>(&v)->reject(); });
    }

    QStringList sellos() {
        return retdesk_tests::filasTrabajo(servicios_,
                                           q("SELECT NIF, FECHA, HORA, DESTINO FROM DECLARACION560 ORDER BY NIF"));
    }
    QStringList sinSellos() { return {q("11111111H|||"), q("22222222J|||"), q("33333333P|||")}; }
    bool ejecutar(FuncColecciones::ColeccionRegistros& p_Filas, const char* p_strTipo, bool& p_booRefresh) {
        QString tipo = q(p_strTipo);
        p_booRefresh = true;
        return host_.booRealizarPresentacion(p_Filas, tipo, p_booRefresh, *ges_);
    }
    QString copia(const char* p_strNombre) { return folder_.path(q(p_strNombre)); }

    GuionVentanas guion_;
    retdesk::ClsPresentacion host_{servicios_};
    std::unique_ptr<filingmgr::clsGesPresentacion> ges_;
    QTemporaryDir registro_;
};

TEST_F(Presentacion, ThreeReturnsGoThroughTheWholePrintRun) {
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    platform::Collection<QString> errores;
    QString tipo = q("P");
    ASSERT_TRUE(host_.booValidarSeleccion(filas, tipo, errores));
    EXPECT_EQ(errores.count(), 0);

    opcionesImpresion();
    const QDate antes = QDate::currentDate();
    bool refresh = false;
    ASSERT_TRUE(ejecutar(filas, "P", refresh)) << cajas_.texts().join('\n').toStdString();
    const QDate despues = QDate::currentDate();
    EXPECT_TRUE(refresh);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();

    // The data file, byte for byte.
    const QByteArray datos = leer(registro_.filePath(q("datos.txt")));
    const QString golden = QStringLiteral(RD_RETDESK_TEST_DATA "/presentacion_tres.txt");
    EXPECT_EQ(datos, leer(golden)) << datos.toStdString();

    // The parameter file: its keys in their order, then their values.
    const QString parametros = registro_.filePath(q("parametros.txt"));
    QStringList claves;
    for (const QByteArray& linea : leer(parametros).split('\n'))
        if (linea.contains('=')) claves << QString::fromLatin1(linea.left(linea.indexOf('=')));
    EXPECT_EQ(claves, (QStringList{q("FICHERODATOS"), q("FICHEROERRORES"), q("FICHEROINTERNET"), q("COPIASINTERESADO"),
                                   q("COPIASADMINISTRACION"), q("IMPRESORA"), q("KVO"), q("IDIOMA")}));
    const auto clave = [&](const char* p_strClave) {
        return platform::readProfileString(parametros, q("Parametros"), q(p_strClave), q("<ninguna>"));
    };
    const QString ficheroDatos = clave("FICHERODATOS");
    const QString ficheroErrores = clave("FICHEROERRORES");
    EXPECT_TRUE(QFileInfo(ficheroDatos).fileName().startsWith(q("KVO"))) << ficheroDatos.toStdString();
    EXPECT_TRUE(QFileInfo(ficheroErrores).fileName().startsWith(q("KVO")));
    EXPECT_NE(ficheroDatos, ficheroErrores);
    EXPECT_EQ(clave("FICHEROINTERNET"), QString());
    EXPECT_EQ(clave("COPIASINTERESADO"), q("1"));
    EXPECT_EQ(clave("COPIASADMINISTRACION"), q("2"));
    EXPECT_EQ(clave("IMPRESORA"), q("PDF"));
    EXPECT_EQ(clave("KVO"), q("S"));
    EXPECT_EQ(clave("IDIOMA"), q("C"));

    // Stamped filed, every one of them.
    const QStringList estampados = sellos();
    ASSERT_EQ(estampados.size(), 3);
    for (const QString& fila : estampados) {
        const QStringList campos = fila.split('|');
        EXPECT_TRUE(campos[1] == antes.toString(q("dd/MM/yyyy")) || campos[1] == despues.toString(q("dd/MM/yyyy")))
            << fila.toStdString();
        EXPECT_TRUE(QRegularExpression(q("^\\d\\d:\\d\\d:\\d\\d$")).match(campos[2]).hasMatch()) << fila.toStdString();
        EXPECT_EQ(campos[3], q("P"));
    }

    // The last-run copies are the run's working files, which are gone.
    EXPECT_EQ(leer(copia("KVODAT.TXT")), datos);
    EXPECT_EQ(leer(copia("KVOPAR.TXT")), leer(parametros));
    EXPECT_TRUE(leer(copia("KVOERR.TXT")).contains("Proceso finalizado correctamente"));
    EXPECT_FALSE(QFileInfo::exists(ficheroDatos));
    EXPECT_FALSE(QFileInfo::exists(ficheroErrores));
    EXPECT_FALSE(QFileInfo::exists(clave("FICHEROINTERNET")));
    // Nor the lock files their writes left beside them.
    EXPECT_EQ(QDir(QFileInfo(ficheroDatos).absolutePath()).entryList({q("KVO*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

// A run's returns are stamped all or none, in one transaction: a stamp the
// database refuses (here a trigger on the last return of the selection)
// leaves the two before it unstamped too, and says so; once it is gone,
// the three are stamped together.
TEST_F(Presentacion, ARunsReturnsAreStampedAllOrNone) {
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    platform::Database& db = *servicios_.goInterfazEscritura->Dtb();
    ASSERT_TRUE(
        db.execute(q("CREATE TRIGGER sello_rechazado BEFORE UPDATE OF FECHA ON DECLARACION560 "
                     "WHEN NEW.NIF = '33333333P' BEGIN SELECT RAISE(ABORT, 'sello rechazado'); END")));
    opcionesImpresion();
    bool refresh = false;
    ejecutar(filas, "P", refresh);
    EXPECT_EQ(sellos(), sinSellos());
    EXPECT_EQ(cajas_.titles(), QStringList{q("Actualizar Tabla")}) << cajas_.texts().join('\n').toStdString();

    ASSERT_TRUE(db.execute(q("DROP TRIGGER sello_rechazado")));
    cajas_.clear();
    opcionesImpresion();
    ASSERT_TRUE(ejecutar(filas, "P", refresh)) << cajas_.texts().join('\n').toStdString();
    const QStringList estampados = sellos();
    ASSERT_EQ(estampados.size(), 3);
    for (const QString& fila : estampados) EXPECT_TRUE(fila.endsWith(q("|P"))) << fila.toStdString();
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// Every way the print module can fail, as the filing library judges it:
// nothing is stamped, the list is not to be reread, and the last-run copies
// still are the failed run's files.
TEST_F(Presentacion, ARunThatFailsInAnyWayStampsNothing) {
    const struct {
        const char* modo;
        const char* ventana;  // the window the failure opens, or a box
    } casos[] = {{"nada", nullptr},   {"borra", nullptr},     {"mitad", nullptr},
                 {"codigo", nullptr}, {"grave", "F_MOSTRAR"}, {"ejecucion", "F_MOSTRAR"},
                 {"segv", nullptr},   {"matado", nullptr},    {"ausente", nullptr}};
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        modo(caso.modo);
        if (q(caso.modo) == q("ausente")) {
            ASSERT_TRUE(QFile::remove(folder_.path("ModImp/printmod")));
        }
        QFile::remove(registro_.filePath(q("datos.txt")));
        cajas_.clear();
        opcionesImpresion();
        if (caso.ventana) cerrarVentana(caso.ventana);
        bool refresh = true;
        EXPECT_FALSE(ejecutar(filas, "P", refresh));
        EXPECT_FALSE(refresh);
        EXPECT_EQ(sellos(), sinSellos());
        const std::size_t cajas = caso.ventana ? 0u : 1u;
        EXPECT_EQ(cajas_.requests().size(), cajas) << cajas_.texts().join('\n').toStdString();
        if (q(caso.modo) != q("ausente")) {
            EXPECT_EQ(leer(copia("KVODAT.TXT")), leer(registro_.filePath(q("datos.txt"))));
        }
    }
}

TEST_F(Presentacion, ASelectionIsRefusedWithTheMessageTablesTexts) {
    const QString k10 = q("No ha seleccionado ninguna declaración.");
    const QString k11 = q("No se pueden seleccionar más de 25 declaraciones para un fichero de Internet.");
    const QString k13 =
        q("Todas las declaraciones de un fichero de Internet deben ser del mismo ejercicio, periodo y modelo.");
    const QString k14 = q("Una declaración con recargo no se puede presentar por Internet.");
    const QString k16 =
        q("Hay dos declaraciones del mismo declarante. Un fichero de Internet solo puede llevar una "
          "declaración de cada declarante.");
    const auto fila = [](const QString& p_strNif, int p_intEjercicio = 2005, const char* p_strPeriodo = "1T",
                         const char* p_strModelo = "560", const char* p_strRecargo = "0") {
        FuncColecciones::FilaRegistro f;
        f.add(p_strNif, q("NIF"));
        f.add(QString::number(p_intEjercicio), q("EJERCICIO"));
        f.add(q(p_strPeriodo), q("PERIODO"));
        f.add(q(p_strModelo), q("MODELO"));
        f.add(q(p_strRecargo), q("PARTIDA37"));
        return f;
    };
    const auto muchas = [&](int p_intCuantas) {
        FuncColecciones::ColeccionRegistros filas;
        for (int i = 0; i < p_intCuantas; ++i) filas.add(fila(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0'))));
        return filas;
    };
    const struct Caso {
        const char* nombre;
        const char* tipo;
        FuncColecciones::ColeccionRegistros filas;
        QStringList esperados;
    } casos[] = {
        {"nothing selected to print", "P", {}, {k10}},
        {"nothing selected for the internet", "I", {}, {k10}},
        {"25 for the internet pass", "I", muchas(25), {}},
        {"26 for the internet", "I", muchas(26), {k11}},
        {"30 to print pass", "P", muchas(30), {}},
        {"the same tax id, not next to each other",
         "I",
         [&] {
             FuncColecciones::ColeccionRegistros f;
             f.add(fila(q("11111111H")));
             f.add(fila(q("22222222J")));
             f.add(fila(q(" 11111111h ")));
             return f;
         }(),
         {k16}},
        {"year, period and model differ",
         "I",
         [&] {
             FuncColecciones::ColeccionRegistros f;
             f.add(fila(q("11111111H")));
             f.add(fila(q("22222222J"), 2004, "2T", "561"));
             return f;
         }(),
         {k13, k13, k13}},
        {"one return with a surcharge",
         "I",
         [&] {
             FuncColecciones::ColeccionRegistros f;
             f.add(fila(q("11111111H"), 2005, "1T", "560", "12,50"));
             return f;
         }(),
         {k14}},
        {"one return with a surcharge of zero",
         "I",
         [&] {
             FuncColecciones::ColeccionRegistros f;
             f.add(fila(q("11111111H"), 2005, "1T", "560", "0,00"));
             return f;
         }(),
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        FuncColecciones::ColeccionRegistros filas = caso.filas;
        QString tipo = q(caso.tipo);
        platform::Collection<QString> errores;
        EXPECT_EQ(host_.booValidarSeleccion(filas, tipo, errores), caso.esperados.isEmpty());
        QStringList textos;
        for (const auto& e : errores) textos << e.value;
        EXPECT_EQ(textos, caso.esperados);
    }

    // The return form's one return: printing is always accepted; the
    // internet refuses a deferral request.
    objmgr::InstanciaObjeto d;
    retdesk::clsDeclaracion(servicios_).booNUEVA(d);
    gestor().AsignarValor(q("DEC560"), q("APLAZAMIENTO"), q("S"), d);
    gestor().AsignarValor(q("DEC560"), q("DEUDA"), q("N"), d);
    objmgr::ConjuntoObjetos set;
    set.add(d, q("DEC560"));
    for (const auto& [tipoTexto, esperados] :
         {std::pair{"P", QStringList{}},
          std::pair{"I", QStringList{q("Una declaración con solicitud de aplazamiento o reconocimiento de deuda no se "
                                       "puede presentar por Internet.")}}}) {
        QString tipo = q(tipoTexto);
        platform::Collection<QString> errores;
        EXPECT_EQ(host_.booValidarSeleccion(set, tipo, errores, true), esperados.isEmpty());
        QStringList textos;
        for (const auto& e : errores) textos << e.value;
        EXPECT_EQ(textos, esperados);
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// A declarant that fails its checks: the error tree is shown, the print
// module never runs, nothing is stamped; the data file holds the records of
// the return before it only.
TEST_F(Presentacion, AReturnWithErrorsStopsTheRunBeforeThePrintModule) {
    ASSERT_TRUE(
        servicios_.goInterfazEscritura->Dtb()->execute(q("UPDATE PERSONAS SET CALLE = NULL WHERE NIF = '22222222J'")));
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    opcionesImpresion();
    QStringList grupos;
    guion_.paso(q("F_ARBOL_ERRORES"), [&](QWidget& v) {
        for (const auto& g : ges_->objArbolErrores.colErrores) grupos << g.value->strDescripcion;
        qobject_cast<QDialog*>(&v)->reject();
    });
    bool refresh = true;
    EXPECT_FALSE(ejecutar(filas, "P", refresh));
    EXPECT_FALSE(refresh);
    EXPECT_EQ(grupos, QStringList{q("22222222J IBÁÑEZ O'DONNELL MARÍA")});
    EXPECT_FALSE(QFileInfo::exists(registro_.filePath(q("datos.txt"))));
    EXPECT_EQ(sellos(), sinSellos());
    const QByteArray datos = leer(copia("KVODAT.TXT"));
    EXPECT_TRUE(datos.startsWith("R01")) << datos.toStdString();
    EXPECT_EQ(datos.count("R01"), 1);
    EXPECT_TRUE(leer(copia("KVOPAR.TXT")).isEmpty());
}

// Declarants stored with a province's Basque name, or with a Castellano
// name that lost its accent, pass the checks of a Castellano print run,
// which prints and stamps them.
TEST_F(Presentacion, AProvinceStoredInEitherLanguagePassesACastellanoRun) {
    platform::Database& bd = *servicios_.goInterfazEscritura->Dtb();
    ASSERT_TRUE(bd.execute(q("UPDATE PERSONAS SET PROVINCIA = ?, PRO_COD = ?, CP = ? WHERE NIF = ?"),
                           {q("ARABA"), 1, q("01001"), q("11111111H")}));
    ASSERT_TRUE(bd.execute(q("UPDATE PERSONAS SET PROVINCIA = ?, PRO_COD = ?, CP = ? WHERE NIF = ?"),
                           {q("MALAGA"), 29, q("29001"), q("22222222J")}));
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    opcionesImpresion();
    bool refresh = false;
    ASSERT_TRUE(ejecutar(filas, "P", refresh)) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    const QStringList estampados = sellos();
    EXPECT_EQ(estampados.size(), 3);
    for (const QString& fila : estampados) EXPECT_TRUE(fila.endsWith(q("|P"))) << fila.toStdString();
}

// A cancelled run produced nothing: the copies of the last run that did
// stay, and its empty working files are not left behind.
TEST_F(Presentacion, ACancelledRunKeepsTheLastGoodCopies) {
    FuncColecciones::ColeccionRegistros filas = seleccion({q("33333333P")});
    opcionesImpresion();
    bool refresh = false;
    ASSERT_TRUE(ejecutar(filas, "P", refresh)) << cajas_.texts().join('\n').toStdString();
    const QByteArray datos = leer(copia("KVODAT.TXT"));
    const QByteArray parametros = leer(copia("KVOPAR.TXT"));
    const QByteArray errores = leer(copia("KVOERR.TXT"));
    ASSERT_FALSE(datos.isEmpty());
    const QDir temporal = QFileInfo(platform::readProfileString(registro_.filePath(q("parametros.txt")),
                                                                q("Parametros"), q("FICHERODATOS"), QString()))
                              .dir();
    const QStringList antes = temporal.entryList({q("KVO*")}, QDir::Files);

    guion_.paso(q("F_IMPRESORA"), [](QWidget& v) { GuionVentanas::pulsar(v, q("Cmd"), 1); });
    EXPECT_FALSE(ejecutar(filas, "P", refresh));
    EXPECT_FALSE(refresh);
    EXPECT_EQ(leer(copia("KVODAT.TXT")), datos);
    EXPECT_EQ(leer(copia("KVOPAR.TXT")), parametros);
    EXPECT_EQ(leer(copia("KVOERR.TXT")), errores);
    EXPECT_EQ(temporal.entryList({q("KVO*")}, QDir::Files), antes);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// An internet file of the three returns: the options ask for the file only,
// the direct-debit and payment-document counts are shown once before the
// first return, and the returns are stamped "I". Cancelling that box stops
// the run; one return alone gets the bank-data notice instead.
TEST_F(Presentacion, AnInternetRunShowsThePaymentCountsOnceAndStampsI) {
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    QString propuesta;
    const auto opcionesInternet = [&] {
        guion_.paso(q("F_IMPRESORA"), [&](QWidget& v) {
            auto* fichero = qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("txtFichero")));
            ASSERT_NE(fichero, nullptr);
            propuesta = fichero->text();
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        });
    };
    opcionesInternet();
    cajas_.script(platform::MessageAnswer::Cancel);
    bool refresh = true;
    EXPECT_FALSE(ejecutar(filas, "I", refresh));
    EXPECT_FALSE(refresh);
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(cajas_.requests()[0].text.contains(q("1"))) << cajas_.requests()[0].text.toStdString();
    EXPECT_EQ(sellos(), sinSellos());
    EXPECT_FALSE(QFileInfo::exists(registro_.filePath(q("datos.txt"))));

    cajas_.clear();
    opcionesInternet();
    cajas_.script(platform::MessageAnswer::Ok);
    ASSERT_TRUE(ejecutar(filas, "I", refresh)) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(refresh);
    EXPECT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(propuesta.endsWith(q(".560"))) << propuesta.toStdString();
    const QString parametros = registro_.filePath(q("parametros.txt"));
    const auto clave = [&](const char* p_strClave) {
        return platform::readProfileString(parametros, q("Parametros"), q(p_strClave), q("<ninguna>"));
    };
    EXPECT_EQ(clave("FICHEROINTERNET"), propuesta);
    EXPECT_EQ(clave("COPIASINTERESADO"), q("0"));
    EXPECT_EQ(clave("COPIASADMINISTRACION"), q("0"));
    // Nothing of the signature's place and date in an internet file.
    const QByteArray datos = leer(registro_.filePath(q("datos.txt")));
    EXPECT_FALSE(datos.contains("BILBAO                        5")) << datos.toStdString();
    for (const QString& fila : sellos()) EXPECT_TRUE(fila.endsWith(q("|I"))) << fila.toStdString();

    // One return with an amount due: the bank-data notice, accepted.
    FuncColecciones::ColeccionRegistros una = seleccion({q("11111111H")});
    cajas_.clear();
    opcionesInternet();
    bool booDomiciliacion = false;
    guion_.paso(q("F_AVISOFORMAPAGO"), [&](QWidget& v) {
        booDomiciliacion = ges_->frmAvisoCartaPago->booDomiciliacion;
        GuionVentanas::pulsar(v, q("Cmd"), 0);
    });
    EXPECT_TRUE(ejecutar(una, "I", refresh)) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(booDomiciliacion);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// A record the format file cannot build stops the run with its box: no
// empty line goes to the print module, which is not started.
TEST_F(Presentacion, ARecordThatCannotBeBuiltStopsTheRun) {
    QFile formatos(folder_.path("ModImp/_PRN/F_ENT.TXT"));
    ASSERT_TRUE(formatos.open(QIODevice::ReadOnly));
    QByteArray sinR05;
    for (const QByteArray& linea : formatos.readAll().split('\n'))
        if (!linea.startsWith("R05")) sinR05 += linea + '\n';
    formatos.close();
    const QString ruta = registro_.filePath(q("F_ENT_SIN_R05.TXT"));
    QFile salida(ruta);
    ASSERT_TRUE(salida.open(QIODevice::WriteOnly));
    salida.write(sinR05);
    salida.close();
    auto procesador = std::make_shared<filemgr::clsProcesadorFicheros>();
    ASSERT_TRUE(procesador->booFormatos_Cargar(ruta));
    std::shared_ptr<filemgr::clsProcesadorFicheros> original = servicios_.goProcesadorFicheros;
    servicios_.goProcesadorFicheros = procesador;

    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J")});
    opcionesImpresion();
    bool refresh = true;
    const bool resultado = ejecutar(filas, "P", refresh);
    servicios_.goProcesadorFicheros = original;
    EXPECT_FALSE(resultado);
    EXPECT_FALSE(refresh);
    ASSERT_FALSE(cajas_.requests().empty());
    const auto& ultima = cajas_.requests().back();
    EXPECT_EQ(ultima.title, q("Crear Fichero"));
    EXPECT_TRUE(ultima.text.endsWith(q(" R05"))) << ultima.text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(registro_.filePath(q("datos.txt"))));
    EXPECT_TRUE(leer(copia("KVODAT.TXT")).isEmpty());
    EXPECT_EQ(sellos(), sinSellos());
}

// The change of payment method from the selection window: nothing due, no
// window and the message "M_MENSAJE3"; an amount due opens the change window
// with direct debit off for the entity "0000", and a cancel answers false.
TEST_F(Presentacion, ThePaymentMethodChangesOnlyForAnAmountDue) {
    seleccion({});
    const auto fila = [](const char* p_strImporte, const char* p_strEntidad) {
        FuncColecciones::FilaRegistro f;
        f.add(q("11111111H"), q("NIF"));
        f.add(q(p_strImporte), q("PARTIDA39"));
        f.add(q(p_strEntidad), q("ENTIDAD"));
        f.add(q("0000"), q("SUCURSAL"));
        f.add(q("00"), q("DC"));
        f.add(q("0000000000"), q("CUENTA"));
        return f;
    };
    for (const char* importe : {"0", "-12.50"}) {
        SCOPED_TRACE(importe);
        cajas_.clear();
        FuncColecciones::FilaRegistro f = fila(importe, "0021");
        EXPECT_TRUE(host_.booModificarFormaPago(*ges_, f));
        ASSERT_EQ(cajas_.requests().size(), 1u);
        EXPECT_EQ(cajas_.requests()[0].text, ges_->objGestorMensajes.strMensaje(q("M_MENSAJE3")));
    }
    cajas_.clear();
    bool booDomiciliacion = true;
    guion_.paso(q("F_CAMBIARFP"), [&](QWidget& v) {
        booDomiciliacion = ges_->frmCambiarFP->booDomiciliacion;
        EXPECT_NE(ges_->objGrabDatosBanco, nullptr);
        GuionVentanas::pulsar(v, q("cmd"), 1);
    });
    FuncColecciones::FilaRegistro f = fila("224.95", "0000");
    EXPECT_FALSE(host_.booModificarFormaPago(*ges_, f));
    EXPECT_FALSE(booDomiciliacion);
    EXPECT_EQ(ges_->objGrabDatosBanco, nullptr);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();

    // The saver itself writes the four parts into the declarant's row.
    retdesk::ClsObjGrabarDatosBanco saver{servicios_};
    saver.strNif = q("22222222J");
    saver.strEntidad = q("2095");
    saver.strSucursal = q("0001");
    saver.strDC = q("00");
    saver.strCuenta = q("0'12345678");
    EXPECT_TRUE(saver.booMEM_BAS()) << cajas_.texts().join('\n').toStdString();
    ColeccionFilas colFilas;
    ASSERT_TRUE(servicios_.goInterfazEscritura->booRecuperarDatosSQL(
        q("SELECT NIF, ENTIDAD, SUCURSAL, DC, CUENTA FROM DECLARANTES WHERE ENTIDAD IS NOT NULL AND ENTIDAD <> '' "
          "ORDER BY NIF"),
        colFilas));
    QStringList leidas;
    for (const auto& r : colFilas) {
        QStringList campos;
        for (const auto& c : r.value) campos << c.value;
        leidas << campos.join('|');
    }
    EXPECT_EQ(leidas, (QStringList{q("11111111H|21|35|78|12345"), q("22222222J|2095|0001|00|0'12345678")}));
    // A declarant that is not there stores nothing, and says so.
    saver.strNif = q("99999999R");
    EXPECT_FALSE(saver.booMEM_BAS());
    EXPECT_EQ(cajas_.requests().size(), 1u);
}

// The real print module of the main folder reads the data file this run
// writes: the three returns print, and are stamped filed.
TEST_F(Presentacion, TheRealPrintModuleFilesTheThreeReturns) {
    ASSERT_NO_FATAL_FAILURE(moduloReal());
    // The module is another process: its printer writes into the test's
    // own folder.
    qputenv("RETDESK_PDF_DIR", folder_.pdfFolder().toLocal8Bit());
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J"), q("33333333P")});
    opcionesImpresion();
    bool refresh = false;
    const bool resultado = ejecutar(filas, "P", refresh);
    qunsetenv("RETDESK_PDF_DIR");
    ASSERT_TRUE(resultado) << cajas_.texts().join('\n').toStdString() << leer(copia("KVOERR.TXT")).toStdString();
    const QStringList estampados = sellos();
    EXPECT_EQ(estampados.size(), 3);
    for (const QString& fila : estampados) EXPECT_TRUE(fila.endsWith(q("|P"))) << fila.toStdString();
    const QStringList pdfs = QDir(folder_.pdfFolder()).entryList({q("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pdfs.isEmpty());
    // The first printed copy, for a person to look at.
    QDir().mkpath(QStringLiteral(RD_TEST_BINARY_DIR "/ventanas"));
    const QString vista = QStringLiteral(RD_TEST_BINARY_DIR "/ventanas/presentacion_impresa.pdf");
    QFile::remove(vista);
    EXPECT_TRUE(QFile::copy(QDir(folder_.pdfFolder()).filePath(pdfs.first()), vista));
}

// The real print module with a page layout that lacks the returns' page:
// nothing is printed, the module says so with a grave entry in the error
// file the user is shown, and no return is stamped printed.
TEST_F(Presentacion, ReturnsThatDidNotPrintAreNotStamped) {
    ASSERT_NO_FATAL_FAILURE(moduloReal());
    const QString layout = folder_.path("ModImp/_PRN/DEF_IMP.TXT");
    std::optional<QStringList> lineas = platform::readTextLines(layout);
    ASSERT_TRUE(lineas);
    for (QString& l : *lineas)
        if (l.startsWith(q("P @ 56001 @")) || l.startsWith(q("C @ 56001 @"))) l.replace(q("56001"), q("56009"));
    ASSERT_TRUE(platform::writeTextLines(layout, *lineas));
    qputenv("RETDESK_PDF_DIR", folder_.pdfFolder().toLocal8Bit());
    FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J")});
    opcionesImpresion();
    QString mostrado;
    guion_.paso(q("F_MOSTRAR"), [&](QWidget& v) {
        if (auto* texto = v.findChild<QPlainTextEdit*>()) mostrado = texto->toPlainText();
        qobject_cast<QDialog*>(&v)->reject();
    });
    bool refresh = true;
    const bool resultado = ejecutar(filas, "P", refresh);
    qunsetenv("RETDESK_PDF_DIR");
    EXPECT_FALSE(resultado);
    EXPECT_EQ(sellos(), sinSellos());
    EXPECT_TRUE(mostrado.contains(q("No se ha podido imprimir un ejemplar de la declaración")))
        << mostrado.toStdString();
    EXPECT_TRUE(QDir(folder_.pdfFolder()).entryList({q("*.pdf")}, QDir::Files).isEmpty());
}

// A system printer whose copies do not print: a stopped queue (cupsdisable)
// is sent nothing, and the job of a device that fails is held in its queue. The real print module says which return
// waits in which queue in the error file the user is shown, and no return is stamped printed.
TEST_F(Presentacion, ReturnsOnAStoppedQueueOrAFailingDeviceAreNotStamped) {
    const QString ausente = testsupport::PlanificadorCups::programaAusente();
    if (!ausente.isEmpty()) GTEST_SKIP() << ausente.toStdString() << " is not installed (cups-daemon)";
    ASSERT_NO_FATAL_FAILURE(moduloReal());
    testsupport::PlanificadorCups cups;
    QString motivo;
    ASSERT_TRUE(cups.arrancar(&motivo)) << motivo.toStdString();
    const struct {
        const char* cola;
        const char* dispositivo;
        bool parar;  // stopped with cupsdisable before the run
        QString dicho;
    } casos[] = {
        {"Oficina", "archivo", true,
         q("No se ha podido imprimir un ejemplar de la declaración: La impresora 'Oficina' está detenida (Paused). "
           "No se le ha enviado el documento.")},
        {"Planta", "averiada", false,
         q("No se ha podido imprimir un ejemplar de la declaración: El documento no se ha impreso: espera en la "
           "cola de la impresora 'Planta' (trabajo 1), retenido (device on fire).")},
    };
    // The print module, another process, prints on the same scheduler.
    qputenv("CUPS_SERVER", cups.entorno().value(q("CUPS_SERVER")).toLocal8Bit());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cola);
        ASSERT_TRUE(cups.crearCola(q(c.cola), q(c.dispositivo)));
        if (c.parar) {
            ASSERT_TRUE(cups.herramienta("/usr/sbin/cupsdisable", {q(c.cola)}));
        }
        FuncColecciones::ColeccionRegistros filas = seleccion({q("11111111H"), q("22222222J")});
        opcionesImpresion(q(c.cola));
        QString mostrado;
        guion_.paso(q("F_MOSTRAR"), [&](QWidget& v) {
            if (auto* texto = v.findChild<QPlainTextEdit*>()) mostrado = texto->toPlainText();
            qobject_cast<QDialog*>(&v)->reject();
        });
        bool refresh = true;
        EXPECT_FALSE(ejecutar(filas, "P", refresh));
        EXPECT_EQ(sellos(), sinSellos());
        // The error file cuts a long text over lines of its own, each with
        // the return's number and reference and the code "000".
        const QString plano =
            QString(mostrado).replace(QRegularExpression(q("\\s*\\n\\d+ \\S+\\s+000 -----")), q(" ")).remove(u' ');
        EXPECT_TRUE(plano.contains(QString(c.dicho).remove(u' '))) << mostrado.toStdString();
        EXPECT_EQ(cups.trabajos(q(c.cola)).size(), c.parar ? 0u : 1u);
    }
    qunsetenv("CUPS_SERVER");
}

// The return form's own run: its return in memory, a facade of the run's
// own, the return stamped by its key; the form's debt and deferral answers
// reach its return.
TEST_F(Presentacion, TheReturnFormFilesItsOneReturnByItsKey) {
    objmgr::InstanciaObjeto declarante, declaracion;
    ASSERT_TRUE(retdesk::clsDeclarante(servicios_).booBAS_MEM(declarante, q("11111111H")));
    ASSERT_TRUE(retdesk::clsDeclaracion(servicios_).booBAS_MEM(declaracion, declarante, 2005, q("1T"), 1));
    objmgr::ConjuntoObjetos set;
    set.add(declarante, q("DECLARANTE"));
    set.add(declaracion, q("DEC560"));
    guion_.paso(q("F_IMPRESORA"), [](QWidget& v) {
        auto* opciones = qobject_cast<filingmgr::F_IMPRESORA*>(&v);
        ASSERT_NE(opciones, nullptr);
        // The return has an amount due: the debt answer is offered.
        EXPECT_TRUE(opciones->booHabilDeudaAplaza);
        const char* textos[] = {"Getxo", "1", "0", "05/03/2005"};
        for (int i = 0; i < 4; ++i)
            qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("txt"), i))->setText(q(textos[i]));
        auto* deuda = qobject_cast<QAbstractButton*>(platform::ControlAdapter::find(&v, q("Chk"), 1));
        ASSERT_NE(deuda, nullptr);
        deuda->click();
        GuionVentanas::pulsar(v, q("Cmd"), 0);
    });
    QString tipo = q("P");
    bool refresh = false;
    ASSERT_TRUE(host_.booRealizarPresentacion(set, tipo, refresh)) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(refresh);
    const QStringList estampados = sellos();
    ASSERT_EQ(estampados.size(), 3);
    EXPECT_TRUE(estampados[0].endsWith(q("|P"))) << estampados[0].toStdString();
    EXPECT_EQ(estampados[1], q("22222222J|||"));
    EXPECT_EQ(estampados[2], q("33333333P|||"));
    const QByteArray datos = leer(registro_.filePath(q("datos.txt")));
    EXPECT_TRUE(datos.contains("GETXO")) << datos.toStdString();
    EXPECT_EQ(set.find(q("DEC560"))->value(q("DEUDA")), platform::Value(q("S")));
    // The answer reaches the print module as the run's mark of "OTROS",
    // which is what it reads; the return's own "S"/"N" comes beside it.
    QString r06;
    for (QByteArray l : datos.split('\n'))
        if (l.startsWith("R06")) r06 = QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
    ASSERT_FALSE(r06.isEmpty());
    const auto campo = [&](const char* p_strCampo) {
        return servicios_.goProcesadorFicheros->strFTO_ExtraerCampo(r06, q(p_strCampo), QString(), 0).trimmed();
    };
    EXPECT_EQ(campo("DEUDA"), q("X"));
    EXPECT_EQ(campo("APLAZAM"), QString());
    EXPECT_EQ(campo("COMPLEM"), QString());
    EXPECT_EQ(campo("DEUDA_DEC"), q("S"));
    EXPECT_EQ(campo("APLAZAM_DEC"), q("N"));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// A last-run copy that cannot be written (its place holds a link, which
// is never written through) leaves the previous copy whole and the working
// file where it was; a copy that can be written takes the working file.
TEST_F(Presentacion, AFailedCopyKeepsTheSourceAndThePreviousCopy) {
    const QString origen = registro_.filePath(q("KVO1.TMP"));
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nuevo\r\n");
    f.close();
    const QString anterior = registro_.filePath(q("anterior.txt"));
    QFile a(anterior);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("anterior\r\n");
    a.close();
    const QString destino = copia("KVODAT.TXT");
    QFile::remove(destino);
    ASSERT_TRUE(QFile::link(anterior, destino));
    EXPECT_FALSE(retdesk::presentacion::booMoverFichero(origen, destino));
    EXPECT_EQ(leer(anterior), QByteArray("anterior\r\n"));
    EXPECT_EQ(leer(origen), QByteArray("nuevo\r\n"));
    ASSERT_TRUE(QFile::remove(destino));
    EXPECT_TRUE(retdesk::presentacion::booMoverFichero(origen, destino));
    EXPECT_EQ(leer(destino), QByteArray("nuevo\r\n"));
    EXPECT_FALSE(QFileInfo::exists(origen));
}

}  // namespace
