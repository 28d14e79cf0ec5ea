/*
 * Builds the ground each screen test runs on. The fixture copies are made as the test object is
 * constructed, and SetUp then opens both and loads the three managers from the reference one. The
 * window is built separately, by whichever test creates it, and its controls are found by object
 * name and index, so those must match the screen's data.
 */
#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>

namespace prueba {

using platform::ControlAdapter;

CopiaFixture::CopiaFixture(const QString& p_strNombre) : m_strNombre(p_strNombre) {
    const QString origen = QDir(QStringLiteral(RD_FIXTURE_DIR)).filePath(p_strNombre);
    EXPECT_TRUE(m_Dir.isValid());
    // The checks here are EXPECT because gtest's ASSERT returns from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(QFile::copy(origen, path())) << origen.toStdString();
    // QFile::copy carries the source's permissions over, so a read-only fixture would otherwise
    // give a copy that cannot be written.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

namespace {

// The parent owns the control and, if it already has a layout, also places it there. A negative
// index leaves the control without one, so index 0 still counts as an index.
template <typename T>
T* Control(QWidget* p_Padre, const char* p_szNombre, int p_intIndice = -1) {
    auto* c = new T(p_Padre);
    c->setObjectName(QString::fromLatin1(p_szNombre));
    if (p_intIndice >= 0) ControlAdapter::setIndex(c, p_intIndice);
    if (auto* w = qobject_cast<QWidget*>(c); w && p_Padre && p_Padre->layout()) p_Padre->layout()->addWidget(w);
    return c;
}

}  // namespace

VentanaPrueba::VentanaPrueba() {
    setObjectName(QStringLiteral("F_PRUEBA"));
    auto* capa = new QVBoxLayout(this);
    barra = new QMenuBar(this);
    capa->setMenuBar(barra);
    mnuArchivo = barra->addAction(QStringLiteral("Archivo"));
    mnuArchivo->setObjectName(QStringLiteral("mnuArchivo"));

    fraDatos = Control<QGroupBox>(this, "fraDatos");
    // Set before the frame's controls are made, since Control skips placement when the parent has
    // no layout.
    fraDatos->setLayout(new QVBoxLayout);
    lblNIF = Control<QLabel>(fraDatos, "lblNIF");
    txtNIF = Control<ctlTextBox>(fraDatos, "txtNIF");
    txtNombre = Control<QLineEdit>(fraDatos, "txtNombre");
    for (int i = 0; i < 8; ++i) txt[i] = Control<ctlTextBox>(fraDatos, "txt", i);
    cboProvincia = Control<QComboBox>(this, "cboProvincia");
    // The second argument is the item's data, not its row: Bizkaia sits in row 2 and carries 48.
    cboProvincia->addItem(QStringLiteral("Araba"), 1);
    cboProvincia->addItem(QStringLiteral("Gipuzkoa"), 20);
    cboProvincia->addItem(QStringLiteral("Bizkaia"), 48);
    chkActivo = Control<QCheckBox>(this, "chkActivo");
    for (int i = 0; i < 2; ++i) opt[i] = Control<QRadioButton>(this, "opt", i);
    lblEstado = Control<QLabel>(this, "lblEstado");
    txtNota = Control<QLineEdit>(this, "txtNota");
    txtSiglas = Control<ctlTextBox>(this, "txtSiglas");
    txtCalle = Control<QLineEdit>(this, "txtCalle");
    for (int i = 0; i < 2; ++i) cmd[i] = Control<QPushButton>(this, "cmd", i);
    lblIdioma = Control<EtiquetaIdioma>(this, "lblIdioma");
}

void PantallasTest::SetUp() {
    platform::ScopedMessageRecorder cajas;
    ASSERT_TRUE(referencia_.booConectar(copiaReferencia_.path(), false, true));
    ASSERT_TRUE(trabajo_.booConectar(copiaTrabajo_.path(), false, true));
    ASSERT_TRUE(objetos_.booCargarGestorObjetos(referencia_));
    ASSERT_TRUE(pantallas_.booCargarGestorPantallas(&referencia_));
    ASSERT_TRUE(conexiones_.booCargarConexiones(&referencia_));
    // Loading must also be silent: a message box recorded along the way fails the test even when
    // each call returned true.
    ASSERT_TRUE(cajas.requests().empty())
        << cajas.titles().join(u',').toStdString() << ": " << cajas.texts().join(u',').toStdString();
}

objmgr::ConjuntoObjetos PantallasTest::conjuntoPersona(bool p_booConDomicilio) const {
    objmgr::ConjuntoObjetos conjunto;
    objmgr::InstanciaObjeto persona, domicilio;
    EXPECT_TRUE(objetos_.booCrearObjeto(QStringLiteral("PERSONA"), persona));
    conjunto.add(persona, QStringLiteral("PERSONA"));
    if (p_booConDomicilio) {
        EXPECT_TRUE(objetos_.booCrearObjeto(QStringLiteral("DOMICILIO"), domicilio));
        conjunto.add(domicilio, QStringLiteral("DOMICILIO"));
    }
    return conjunto;
}

}  // namespace prueba
