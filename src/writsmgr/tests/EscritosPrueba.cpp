/*
 * Prepares a temporary main folder for the writs tests, fills a set of services over its database
 * and gives tests helpers to inspect the result. In the fixture, the layout file is written before
 * the services start, and the set is released after the test. Fixtures that need fewer services
 * can chain loaders, which fill the same set by reference. Statements and queries open their own
 * connection on each call, so they also work with no services running.
 */
#include "writsmgr/tests/EscritosPrueba.h"

#include "common/platform/TextCodec.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsEscrito.h"

#include <QDir>
#include <QFile>

namespace prueba {

QString strBaseDatos(const testsupport::TempMainFolder& p_Carpeta) {
    return p_Carpeta.path(QStringLiteral("_DA/DA.MDB"));
}

void EscribirDefiniciones(const testsupport::TempMainFolder& p_Carpeta) {
    const QString carpeta = p_Carpeta.path(QStringLiteral("_DA/_PRN"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    QFile f(carpeta + QStringLiteral("/DEF_IMP_DA.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each pass writes one line ending in CR LF, so "11" gives P@11@Pagina 11@@N@. The file is
    // opened without the Text flag, which keeps those line ends the same on every platform.
    for (const char* pagina : {"1", "11", "2", "12", "3", "13", "4", "14"})
        f.write(QByteArray("P@") + pagina + "@Pagina " + pagina + "@@N@\r\n");
}

void Ejecutar(const testsupport::TempMainFolder& p_Carpeta, const QString& p_strSQL) {
    platform::Database db;
    ASSERT_TRUE(db.open(strBaseDatos(p_Carpeta), false, false)) << db.lastError().description().toStdString();
    ASSERT_TRUE(db.execute(p_strSQL)) << p_strSQL.toStdString() << ": " << db.lastError().description().toStdString();
}

QStringList Consultar(const testsupport::TempMainFolder& p_Carpeta, const QString& p_strSQL) {
    return Consultar(strBaseDatos(p_Carpeta), p_strSQL);
}

QStringList Consultar(const QString& p_strBaseDatos, const QString& p_strSQL) {
    platform::Database db;
    QStringList filas;
    // ASSERT_ macros need a void function, so here a failure is added by hand and an empty list
    // returned. A query without rows also gives an empty list, but adds no failure.
    if (!db.open(p_strBaseDatos, false, true)) {
        ADD_FAILURE() << db.lastError().description().toStdString();
        return filas;
    }
    platform::Snapshot s = db.openSnapshot(p_strSQL);
    if (!s.isOpen()) {
        ADD_FAILURE() << p_strSQL.toStdString() << ": " << db.lastError().description().toStdString();
        return filas;
    }
    for (; !s.eof(); s.moveNext()) {
        QStringList valores;
        for (int i = 0; i < s.fieldCount(); ++i) valores << s.value(i);
        // Values "7", "" and "x" become "7||x": an empty value keeps its place between the bars.
        filas << valores.join(u'|');
    }
    return filas;
}

void EscritosTest::SetUp() {
    ASSERT_TRUE(carpeta_.isValid());
    EscribirDefiniciones(carpeta_);
    Iniciar();
    // A start that reports success but has shown a box still fails the test.
    ASSERT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

void EscritosTest::Iniciar() {
    ASSERT_TRUE(writsmgr::PRINCIPAL::booInicializarGestores(servicios_, false)) << Cajas().join(u'\n').toStdString();
}

ServiciosEscritos& ServiciosEscritos::almacen() {
    // Storage already in the set is kept, because loaders called earlier were handed that same
    // object. In pantallas().objetos() the second call therefore reuses what the first one made.
    if (servicios_.objInterfazAlmacenamiento) return *this;
    servicios_.objInterfazAlmacenamiento = std::make_unique<storemgr::clsInterfazAlmacDAO36>();
    EXPECT_TRUE(servicios_.objInterfazAlmacenamiento->booConectar(strBaseDatos(carpeta_), false, false));
    return *this;
}

ServiciosEscritos& ServiciosEscritos::mensajes() {
    servicios_.objGestorMensajes = std::make_unique<msgmgr::clsGestorMensajes>();
    // Takes the database path itself, so this loader works without almacen().
    EXPECT_TRUE(servicios_.objGestorMensajes->booInicializar(strBaseDatos(carpeta_), "CON", "CON").toBool());
    return *this;
}

ServiciosEscritos& ServiciosEscritos::pantallas() {
    almacen();
    servicios_.objGestorPantallas = std::make_unique<screenmgr::clsGestorPantallas>();
    EXPECT_TRUE(servicios_.objGestorPantallas->booCargarGestorPantallas(servicios_.objInterfazAlmacenamiento.get()));
    return *this;
}

ServiciosEscritos& ServiciosEscritos::objetos() {
    almacen();
    servicios_.objGestorObjetos = std::make_unique<objmgr::clsgestorObjetos>();
    EXPECT_TRUE(servicios_.objGestorObjetos->booCargarGestorObjetos(*servicios_.objInterfazAlmacenamiento));
    return *this;
}

ServiciosEscritos& ServiciosEscritos::conexiones() {
    almacen();
    servicios_.objGestorConexionesSQL = std::make_unique<querymgr::clsGestorConexSQL>();
    EXPECT_TRUE(servicios_.objGestorConexionesSQL->booCargarConexiones(servicios_.objInterfazAlmacenamiento.get()));
    return *this;
}

// GoogleTest calls this even after a fatal failure in SetUp, so the set may be only partly filled.
void EscritosTest::TearDown() { writsmgr::PRINCIPAL::LiberarObjetosGlobales(servicios_); }

QStringList EscritosTest::Cajas() const {
    QStringList out;
    for (const auto& r : cajas_.requests()) out << r.title + QStringLiteral(": ") + r.text;
    return out;
}

QString strValor(const writsmgr::InstanciaObjeto& p_colObjeto, const QString& p_strPropiedad) {
    const platform::Value* v = p_colObjeto.find(p_strPropiedad);
    // The marker tells a missing property apart from one whose text is empty.
    return v ? objmgr::strValorComoTexto(*v) : QStringLiteral("<sin propiedad>");
}

void VentanaPrueba::MostrarModal() {
    ++m_Registro.intMostrada;
    // Recorded before the steps run, since they may change the writ. If no writ was passed, this
    // stays false and the sequence keeps its earlier value, initially -1.
    m_Registro.booServiciosAlMostrar =
        m_Registro.objEscrito && writsmgr::VARGLOBAL::booServiciosIniciados(m_Registro.objEscrito->objServicios());
    if (m_Registro.objEscrito) m_Registro.lngSecuenciaAlMostrar = m_Registro.objEscrito->lngSecuencia;
    if (m_Pasos && m_Registro.objEscrito) m_Pasos(*m_Registro.objEscrito);
}

}  // namespace prueba
