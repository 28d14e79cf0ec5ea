/*
 * Builds the entry form of a numbered-box tax return, loads the return held in Datos into it,
 * recalculates it as boxes are left, and saves or files it. Datos, strIdioma and booAlta must be
 * set before the first show, because Cargar runs then and only once. Later work follows one path:
 * booPAN_MEM reads the screen into a fresh set, Calcular fills in the computed boxes, and the
 * result is painted back, stored or filed. Datos keeps the loaded period and year, m_Referencia
 * holds the values that edits are measured against, and lngContador identifies the row after the
 * first save.
 */
#include "retdesk/F_DECLARACION560.h"

#include "retdesk/CabeceraVentana.h"

#include "retdesk/ClsPresentacion.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/B_Utilidades_Comun.h"
#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace retdesk {

namespace {

using platform::ControlAdapter;

// Key of the return inside each data set, and the object name given to the managers; the
// taxpayer's own data travels beside it under kDeclarante.
const QString kObjeto = QStringLiteral("DEC560");
const QString kDeclarante = QStringLiteral("DECLARANTE");
// Owner of this window's own questions in the message table.
const QString kMensajes = QStringLiteral("DEC560");

// The layout, in twips inside the frame. Rows follow the paper form: one
// caption and three boxes (recipients, amounts paid, withheld), each box
// with its printed number before it.
constexpr int kAnchoFila = 4680;
constexpr int kAnchoNum = 300;
constexpr int kHueco = 90;
constexpr int kAnchoCuenta = 1260;
constexpr int kAnchoImporte = 1950;
// Left edge of each column's printed number; the box starts kAnchoNum further right. With the
// widths above the columns fall at 4740, 6390 and 8730, each step being number, box and gap, for
// example 4740 + 300 + 1260 + 90 = 6390.
constexpr int kColumna[3] = {kAnchoFila + 60, kAnchoFila + 60 + kAnchoNum + kAnchoCuenta + kHueco,
                             kAnchoFila + 60 + 2 * kAnchoNum + kAnchoCuenta + kAnchoImporte + 2 * kHueco};
constexpr int kAnchoColumna[3] = {kAnchoCuenta, kAnchoImporte, kAnchoImporte};
// The frame ends exactly where the last column's box ends: 8730 + 300 + 1950 = 10980.
constexpr int kAnchoMarco = kColumna[2] + kAnchoNum + kAnchoImporte;
constexpr int kAltoCaja = 285;
constexpr int kPaso = 315;
constexpr int kCabecera = 1380;
constexpr int kPrimeraFila = 1890;
// Eleven detail rows precede the totals, so this is 1890 + 11 * 315 + 90 = 5445. The foot and the
// buttons are derived from it, at 5850 and 6915, so adding a row here moves them down too.
constexpr int kTotales = kPrimeraFila + 11 * kPaso + 90;
constexpr int kPie = kTotales + kPaso + 90;
constexpr int kBotones = kPie + 3 * kPaso + 120;
constexpr int kAltoMarco = kBotones + 420;

// The index is the row number used by lblFila: 0 is the totals line, drawn last, and 1 to 11 are
// the detail rows in order. The accented texts are read with fromUtf8.
const char* const kFilas[12] = {"Totales_",
                                "Rendimiento de trabajo_",
                                "Retribuciones de consejeros_",
                                "Retribuciones de consejeros V.O._",
                                "Trabajos de temporada_",
                                "Prestaciones por desempleo_",
                                "Pensiones y haberes pasivos_",
                                "Actividades artísticas, profesionales,..._",
                                "Actividades agricolas, ganaderas y forestales..._",
                                "Retribuciones en especie_",
                                "Premios_",
                                "Otros rendimientos_"};

// The three column totals and the last box of the foot are results, so they are shown as labels
// and cannot be typed in. Boxes 37 and 38 are entered by the user.
bool booCalculada(int n) { return n == 34 || n == 35 || n == 36 || n == 39; }

// Throws when the list is absent, so callers can use the reference without a check; the guarded
// block around the caller ends at that point.
const storemgr::ListaCodigos& lista(const ServiciosPrograma& p_Servicios, const QString& p_strNombre) {
    const storemgr::ListaCodigos* l = exigir(p_Servicios.Listas).find(p_strNombre);
    if (!l) throw FalloPrograma(strTextoNoEnColeccion());
    return *l;
}

// A missing field is a failure, not an empty text, so a badly formed list entry cannot pass as a
// blank description.
QString campo(const storemgr::EntradaLista& p_Entrada, const char* p_strCampo) {
    const QString* valor = p_Entrada.find(QLatin1String(p_strCampo));
    if (!valor) throw FalloPrograma(strTextoNoEnColeccion());
    return *valor;
}

// Gives a reference to the instance held by the set, not a copy: Cargar and ActualizarFechas write
// the period text and the dates into Datos through it.
objmgr::InstanciaObjeto& objeto(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strObjeto) {
    objmgr::InstanciaObjeto* o = p_Datos.find(p_strObjeto);
    if (!o) throw FalloPrograma(strTextoNoEnColeccion());
    return *o;
}

// Labels of one group share an object name and are told apart by index; a negative index, as for
// imgEscudo, leaves the label without one.
QLabel* etiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strTexto, int l, int t,
                 int w, int h) {
    auto* e = new QLabel(p_strTexto, p_Padre);
    e->setObjectName(p_strNombre);
    if (p_intIndice >= 0) ControlAdapter::setIndex(e, p_intIndice);
    platform::placeInTwips(e, l, t, w, h);
    return e;
}

}  // namespace

F_DECLARACION560::F_DECLARACION560(const ServiciosPrograma& p_Servicios, QWidget* parent)
    : QWidget(parent),
      m_Servicios(p_Servicios) {
    booActivo = true;
    setObjectName(strNombre);
    setProperty("strPantalla", strNombre);
    setWindowTitle(QStringLiteral("Declaración_"));

    Fra[0] = new QFrame(this);
    Fra[0]->setObjectName(QStringLiteral("Fra"));
    ControlAdapter::setIndex(Fra[0], 0);
    platform::placeInTwips(Fra[0], 0, 0, kAnchoMarco, kAltoMarco);
    QWidget* marco = Fra[0];

    lblTitulo[0] =
        etiqueta(marco, QStringLiteral("lblTitulo"), 0, QStringLiteral("Declaración_"), 720, 0, kAnchoMarco - 720, 540);
    PonerEstiloTitulo(*lblTitulo[0], 13);

    imgEscudo = etiqueta(marco, QStringLiteral("imgEscudo"), -1, QString(), 0, 0, 600, 540);
    PonerEscudo(*imgEscudo);

    QFont negrita = font();
    negrita.setBold(true);

    // The declarant and the period: display fields, two lines.
    const struct {
        int indice;
        const char* texto;
        int lblLeft, lblWidth, top, left, width;
    } cabecera[5] = {
        {0, "NIF_", 0, 900, 630, 960, 1500},
        {1, "Nombre o Razón Social_", 2580, 3000, 630, 5640, kAnchoMarco - 5640},
        {2, "Periodo_", 0, 900, 990, 960, 2400},
        {3, "Fecha inicio_", 3480, 1500, 990, 5040, 1260},
        {4, "Fecha fin_", 6420, 1500, 990, 7980, 1260},
    };
    // The five header fields are built as text boxes but only display data; DeshabilitarCabecera
    // disables them once the interface has been set up.
    for (const auto& c : cabecera) {
        auto* caja = new ctlTextBox(marco);
        caja->setObjectName(QStringLiteral("txtCab"));
        ControlAdapter::setIndex(caja, c.indice);
        platform::placeInTwips(caja, c.left, c.top, c.width, kAltoCaja);
        txtCab[c.indice] = caja;
        lblCab[c.indice] = etiqueta(marco, QStringLiteral("lblCab"), c.indice, QString::fromUtf8(c.texto), c.lblLeft,
                                    c.top + 30, c.lblWidth, 255);
        lblCab[c.indice]->setBuddy(caja);
    }

    const char* const columnas[3] = {"Nº Contribuyentes_", "Cantidades Abonadas_", "Retenciones_"};
    for (int i = 0; i < 3; ++i) {
        lblColumna[i] = etiqueta(marco, QStringLiteral("lblColumna"), i, QString::fromUtf8(columnas[i]), kColumna[i],
                                 kCabecera, kAnchoNum + kAnchoColumna[i], kPrimeraFila - kCabecera - 30);
        lblColumna[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        lblColumna[i]->setWordWrap(true);
        lblColumna[i]->setFont(negrita);
    }

    // Box n at (column, top); the caption of its row or line beside it.
    auto nuevaCasilla = [&](int n, int columna, int top) {
        // The number is padded to two digits, so box 1 is printed as 01 and box 34 as 34.
        lblNum[n] = etiqueta(marco, QStringLiteral("lblNum"), n, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                             kColumna[columna], top + 30, kAnchoNum - 30, 255);
        lblNum[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont pequena = lblNum[n]->font();
        pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
        lblNum[n]->setFont(pequena);
        const int left = kColumna[columna] + kAnchoNum;
        // A computed box goes into lblPartida and stops here, without the change and focus
        // handlers; the remaining boxes go into txtPartida. Code that indexes either array by box
        // number must make the same distinction.
        if (booCalculada(n)) {
            auto* e = etiqueta(marco, QStringLiteral("lblPartida"), n, QString(), left, top, kAnchoColumna[columna],
                               kAltoCaja);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            PonerEstiloDato(*e);
            e->setMargin(0);
            e->setIndent(4);
            e->setFont(negrita);
            lblPartida[n] = e;
            return;
        }
        auto* caja = new ctlTextBox(marco);
        caja->setObjectName(QStringLiteral("txtPartida"));
        ControlAdapter::setIndex(caja, n);
        platform::placeInTwips(caja, left, top, kAnchoColumna[columna], kAltoCaja);
        // Typing only marks the form as changed; the calculation waits until the box loses the
        // focus, so a half-typed amount is not recalculated and repainted under the user.
        connect(caja, &ctlTextBox::Change, this, [this] { txt_Change(); });
        connect(caja, &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(); });
        caja->installEventFilter(this);
        txtPartida[n] = caja;
    };

    // Tab order is creation order: across each row, row after row, as the
    // paper form is read.
    for (int fila = 1; fila <= 11; ++fila) {
        // Numbers run down each column, 11 per column: row 1 holds boxes 1, 12 and 23, and row 11
        // holds 11, 22 and 33.
        const int top = kPrimeraFila + (fila - 1) * kPaso;
        lblFila[fila] = etiqueta(marco, QStringLiteral("lblFila"), fila, QString::fromUtf8(kFilas[fila]), 0, top + 30,
                                 kAnchoFila, 255);
        for (int c = 0; c < 3; ++c) nuevaCasilla(fila + 11 * c, c, top);
    }
    Line1[0] = new QFrame(marco);
    Line1[0]->setObjectName(QStringLiteral("Line1"));
    ControlAdapter::setIndex(Line1[0], 0);
    Line1[0]->setFrameShape(QFrame::HLine);
    Line1[0]->setFrameShadow(QFrame::Sunken);
    platform::placeInTwips(Line1[0], 0, kTotales - 75, kAnchoMarco, 30);
    lblFila[0] =
        etiqueta(marco, QStringLiteral("lblFila"), 0, QString::fromUtf8(kFilas[0]), 0, kTotales + 30, kAnchoFila, 255);
    lblFila[0]->setFont(negrita);
    // Boxes 34, 35 and 36, one total under each column; all three are labels.
    for (int c = 0; c < 3; ++c) nuevaCasilla(34 + c, c, kTotales);

    const char* const pie[3] = {"Recargo_", "Otros importes a ingresar o deducir_", "Deuda a ingresar_"};
    for (int i = 0; i < 3; ++i) {
        const int top = kPie + i * kPaso;
        // The check box stands before the first of them; the others have
        // the whole width for their captions.
        const int left = i == 0 ? kColumna[1] : 0;
        lblPie[i] = etiqueta(marco, QStringLiteral("lblPie"), i, QString::fromUtf8(pie[i]), left, top + 30,
                             kColumna[2] - left - 60, 255);
        lblPie[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Boxes 37, 38 and 39, aligned under the third column; the last one is computed.
        nuevaCasilla(37 + i, 2, top);
    }
    lblPie[2]->setFont(negrita);

    // The complementary-return mark, bound to "COMPLEMENTARIA".
    chk[0] = new QCheckBox(QStringLiteral("Complementaria_"), marco);
    chk[0]->setObjectName(QStringLiteral("chk"));
    ControlAdapter::setIndex(chk[0], 0);
    platform::placeInTwips(chk[0], 0, kPie, 3000, kAltoCaja);
    chk[0]->installEventFilter(this);

    const struct {
        int indice;
        const char* imagen;
        int left;
        int lblWidth;
    } imagenes[2] = {{2, "dec560_imprimir.svg", 0, 1560}, {3, "dec560_internet.svg", 2220, 3000}};
    for (const auto& b : imagenes) {
        auto* boton = new QPushButton(marco);
        boton->setObjectName(QStringLiteral("cmd"));
        ControlAdapter::setIndex(boton, b.indice);
        platform::placeInTwips(boton, b.left, kBotones, 600, 420);
        boton->setIcon(QIcon(pixDibujo(QString::fromLatin1(b.imagen), QSize(48, 48))));
        // The icon size is taken from the button's size in pixels, so the button has to be placed
        // first.
        boton->setIconSize(boton->size() - QSize(10, 6));
        cmd[b.indice] = boton;
        lblCmd[b.indice] = etiqueta(marco, QStringLiteral("lblCmd"), b.indice, QString(), b.left + 660, kBotones + 90,
                                    b.lblWidth, 255);
        lblCmd[b.indice]->setBuddy(boton);
    }
    lblCmd[2]->setText(QStringLiteral("Imprimir_"));
    lblCmd[3]->setText(QStringLiteral("Presentación por Internet_"));
    const char* const textos[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), marco);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        ControlAdapter::setIndex(cmd[i], i);
        // The pair is aligned to the right edge of the frame: the first button starts at 10980 -
        // 3000 + 120 = 8100, the second at 9600, and 9600 + 1380 gives 10980.
        platform::placeInTwips(cmd[i], kAnchoMarco - (2 - i) * 1500 + 120, kBotones, 1380, 420);
    }
    // Runs after both groups of buttons exist, since it covers all four indexes. With the event
    // filter installed, Enter on a button moves on instead of pressing it.
    for (int i = 0; i < 4; ++i) {
        cmd[i]->setAutoDefault(false);
        cmd[i]->installEventFilter(this);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    for (ctlTextBox* caja : txtCab) caja->installEventFilter(this);
}

F_DECLARACION560::~F_DECLARACION560() {
    booActivo = false;
    lngContador = 0;
}

QString F_DECLARACION560::strMensaje(std::int32_t p_lngCodigo) const {
    return strObtenerMensaje(m_Servicios, kMensajes, p_lngCodigo, strIdioma);
}

// Loading waits for the first show so that the caller can set the public values after
// construction. Later shows, for instance after being hidden, must not load again, as that would
// paint Datos over what was typed.
void F_DECLARACION560::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_booCargada) return;
    m_booCargada = true;
    Cargar();
    // Inside an MDI area the first box takes the focus again whenever this subwindow becomes the
    // active one. The connection has this form as its context, so it ends with the form.
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget()); ventana && ventana->mdiArea()) {
        connect(ventana->mdiArea(), &QMdiArea::subWindowActivated, this, [this, ventana](QMdiSubWindow* activa) {
            if (activa == ventana) EnfocarPrimeraCasilla();
        });
    }
    EnfocarPrimeraCasilla();
}

// Does nothing while the form is hidden or has no screen manager, so the activation signal may
// call it at any moment.
void F_DECLARACION560::EnfocarPrimeraCasilla() {
    if (!m_Servicios.goGestorPantallas || !isVisible()) return;
    exigir(m_Servicios.goGestorPantallas).Enfocar(kObjeto, strPartida(1), this, strNombre);
}

void F_DECLARACION560::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    platform::guardedRun(QStringLiteral("Form_Resize"), [&] {
        // Centres the frame across, and down with a shift of one button height upwards. For a
        // frame 700 pixels wide, a window of 900 gives a left of 100, and one of 600 gives -50,
        // which becomes 0.
        const int left = (width() - Fra[0]->width()) / 2;
        const int top = (height() - Fra[0]->height()) / 2 - cmd[0]->height();
        // A window smaller than the form keeps its top-left corner in view.
        Fra[0]->move(std::max(0, left), std::max(0, top));
    });
}

// Both Enter keys are passed to EnviarTecla_Tab and swallowed, so the watched control never
// receives them. Every other event goes on its normal way.
bool F_DECLARACION560::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            std::int16_t intTecla = 13;
            B_Utilidades_Comun::EnviarTecla_Tab(intTecla);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each step has its own guard, so a failure in one does not keep the following ones from running.
// The order matters: the interface must exist before fields are disabled or painted, and the
// period text and dates must be in Datos before booMEM_PAN shows them.
void F_DECLARACION560::Cargar() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    const auto paso = [&](auto&& f) { platform::guardedRun(strTitulo, f); };
    booActivo = true;
    paso([&] {
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(strNombre);
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, false);
    });
    paso([&] {
        exigir(m_Servicios.goGestorPantallas)
            .InicializarInterfaz(this, exigir(m_Servicios.goGestorObjetos), strNombre, strIdioma);
    });
    paso([&] { DeshabilitarCabecera(); });
    paso([&] {
        objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        objmgr::InstanciaObjeto& declaracion = objeto(Datos, kObjeto);
        QString strPeriodo;
        gestor.RecuperarValor(kObjeto, QStringLiteral("PERIODO"), strPeriodo, declaracion);
        strPeriodo = platform::trimBlanks(strPeriodo);
        // The two lists are matched by position: entry i of CODIGOS holds the code and entry i of
        // PERIODOS its description. Reordering only one of them would show the wrong period.
        const storemgr::ListaCodigos& codigos = lista(m_Servicios, QStringLiteral("CODIGOS"));
        const storemgr::ListaCodigos& periodos = lista(m_Servicios, QStringLiteral("PERIODOS"));
        QString strDescripcion;
        for (int i = 1; i <= codigos.count(); ++i) {
            if (platform::trimBlanks(campo(*codigos.at(i), "DES_CAS")) != strPeriodo) continue;
            const storemgr::EntradaLista* periodo = periodos.at(i);
            if (!periodo) throw FalloPrograma(strTextoNoEnColeccion());
            strDescripcion = campo(*periodo, strIdioma == QLatin1String("C") ? "DES_CAS" : "DES_EUS");
            break;
        }
        // When no code matches, an empty description is stored and the field stays blank.
        gestor.AsignarValor(kObjeto, QStringLiteral("DES_PERIODO"), strDescripcion, declaracion);
    });
    paso([&] { ActualizarFechas(); });
    paso([&] { booMEM_PAN(Datos); });
    // What the screen is compared with on leaving and before a filing.
    paso([&] {
        objmgr::ConjuntoObjetos colDatos;
        // The reference is read back from the screen and calculated, the same path cmd_Click
        // follows, instead of being taken from Datos. Otherwise a difference caused by the round
        // trip or the calculation alone would look like an edit.
        if (booPAN_MEM(colDatos)) {
            Calcular(colDatos);
            m_Referencia = objeto(colDatos, kObjeto);
        }
    });
}

// Called after loading and again after a filing, so it has to stay repeatable.
void F_DECLARACION560::DeshabilitarCabecera() {
    screenmgr::clsGestorPantallas& pantallas = exigir(m_Servicios.goGestorPantallas);
    pantallas.DesHabilitar(kDeclarante, QStringLiteral("NIF"), this, strNombre);
    pantallas.DesHabilitar(kObjeto, QStringLiteral("DES_PERIODO"), this, strNombre);
    pantallas.DesHabilitar(kObjeto, QStringLiteral("FEC_INI"), this, strNombre);
    pantallas.DesHabilitar(kObjeto, QStringLiteral("FEC_FIN"), this, strNombre);
    pantallas.DesHabilitar(kDeclarante, QStringLiteral("NOMBRE"), this, strNombre);
}

// Builds both dates of the period as text from the stored code and year and leaves them in Datos;
// nothing is painted here. A code missing from a list leaves that date empty.
void F_DECLARACION560::ActualizarFechas() {
    platform::guardedRun(QStringLiteral("Actualizar Fechas"), [&] {
        objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        objmgr::InstanciaObjeto& declaracion = objeto(Datos, kObjeto);
        std::int32_t lngEjercicio = 0;
        QString strPeriodo;
        gestor.RecuperarValor(kObjeto, QStringLiteral("EJERCICIO"), lngEjercicio, declaracion);
        gestor.RecuperarValor(kObjeto, QStringLiteral("PERIODO"), strPeriodo, declaracion);
        const QString strAnyo = QString::number(lngEjercicio);
        QString strInicio;
        for (const auto& e : lista(m_Servicios, QStringLiteral("INI_PER"))) {
            if (campo(e.value, "CODIGO") != strPeriodo) continue;
            // A period starts on day 1, and the entry supplies only the month: with DES_EUS "4"
            // and year 2005 the result is 1/4/2005.
            strInicio = QStringLiteral("1/") + campo(e.value, "DES_EUS") + QLatin1Char('/') + strAnyo;
            break;
        }
        QString strFin;
        for (const auto& e : lista(m_Servicios, QStringLiteral("FIN_PER"))) {
            if (campo(e.value, "CODIGO") != strPeriodo) continue;
            // Here the two description fields are day and month: "30" and "6" with year 2005 give
            // 30/6/2005.
            strFin =
                campo(e.value, "DES_CAS") + QLatin1Char('/') + campo(e.value, "DES_EUS") + QLatin1Char('/') + strAnyo;
            break;
        }
        gestor.AsignarValor(kObjeto, QStringLiteral("FEC_INI"), strInicio, declaracion);
        gestor.AsignarValor(kObjeto, QStringLiteral("FEC_FIN"), strFin, declaracion);
    });
}

// Rebuilds the return from the screen in p_Datos, discarding what that set held. Values that
// cannot be read directly from a box are completed from Datos and lngContador. The answer is true
// only if the interface read everything and no later step failed.
bool F_DECLARACION560::booPAN_MEM(objmgr::ConjuntoObjetos& p_Datos) {
    bool booCompleto = false;
    platform::guardedRun(QStringLiteral("PAN->MEM"), [&] {
        objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        p_Datos.clear();
        p_Datos.add(objeto(Datos, kDeclarante), kDeclarante);
        objmgr::InstanciaObjeto nueva;
        m_Declaracion.booNUEVA(nueva);
        p_Datos.add(nueva, kObjeto);
        const auto* interfaz = exigir(m_Servicios.goGestorPantallas).Interfaces.find(strNombre);
        if (!interfaz || !*interfaz) throw FalloPrograma(strTextoNoEnColeccion());
        // The result is held back until the end of the block, so an exception in the steps below
        // still makes the method return false.
        const bool booPantalla = (*interfaz)->booPAN_MEM(this, p_Datos, gestor, strIdioma);

        objmgr::InstanciaObjeto& declaracion = objeto(p_Datos, kObjeto);
        const objmgr::InstanciaObjeto& cargada = objeto(Datos, kObjeto);
        QString strDescripcion;
        gestor.RecuperarValor(kObjeto, QStringLiteral("DES_PERIODO"), strDescripcion, cargada);
        strDescripcion = platform::trimBlanks(strDescripcion);
        // The reverse of the lookup in Cargar: the description kept in Datos is found in PERIODOS,
        // in the same language, and the code is taken from the same position in CODIGOS. Changing
        // strIdioma after loading would break this match.
        const storemgr::ListaCodigos& codigos = lista(m_Servicios, QStringLiteral("CODIGOS"));
        const storemgr::ListaCodigos& periodos = lista(m_Servicios, QStringLiteral("PERIODOS"));
        QString strPeriodo;
        for (int i = 1; i <= periodos.count(); ++i) {
            const QString strTexto = campo(*periodos.at(i), strIdioma == QLatin1String("C") ? "DES_CAS" : "DES_EUS");
            if (platform::trimBlanks(strTexto) != strDescripcion) continue;
            const storemgr::EntradaLista* codigo = codigos.at(i);
            if (!codigo) throw FalloPrograma(strTextoNoEnColeccion());
            strPeriodo = campo(*codigo, "DES_CAS");
            break;
        }
        gestor.AsignarValor(kObjeto, QStringLiteral("PERIODO"), strPeriodo, declaracion);
        // The year has no box on this form, so it is carried over from the loaded return.
        std::int32_t lngEjercicio = 0;
        gestor.RecuperarValor(kObjeto, QStringLiteral("EJERCICIO"), lngEjercicio, cargada);
        gestor.AsignarValor(kObjeto, QStringLiteral("EJERCICIO"), lngEjercicio, declaracion);
        // booGrabar updates this counter on the first save, so that a set read afterwards refers
        // to the stored row.
        gestor.AsignarValor(kObjeto, QStringLiteral("CONTADOR"), lngContador, declaracion);
        booCompleto = booPantalla;
    });
    return booCompleto;
}

// Paints whichever set it is given: Datos on loading, a temporary recalculated one while editing.
void F_DECLARACION560::booMEM_PAN(objmgr::ConjuntoObjetos& p_Datos) {
    platform::guardedRun(QStringLiteral("MEM->PAN"), [&] {
        const auto* interfaz = exigir(m_Servicios.goGestorPantallas).Interfaces.find(strNombre);
        if (!interfaz || !*interfaz) throw FalloPrograma(strTextoNoEnColeccion());
        (*interfaz)->booMEM_PAN(this, p_Datos, exigir(m_Servicios.goGestorObjetos), strIdioma);
    });
    // Cleared after the painting, so that any Change raised by filling the boxes does not count as
    // typing and trigger another recalculation.
    m_booRecalcular = false;
}

// Works in place on the return inside p_Datos; the screen does not change until booMEM_PAN is
// called.
void F_DECLARACION560::Calcular(objmgr::ConjuntoObjetos& p_Datos) {
    platform::guardedRun(QStringLiteral("Calcular"), [&] { m_Declaracion.CALCULAR(objeto(p_Datos, kObjeto)); });
}

void F_DECLARACION560::txt_Change() { m_booRecalcular = true; }

// Recalculates only if something was typed since the last painting, so tabbing through untouched
// boxes costs nothing. The results go to the screen by way of a temporary set, and Datos is left
// as loaded.
void F_DECLARACION560::txt_LostFocus() {
    if (!m_booCargada || !m_booRecalcular) return;
    objmgr::ConjuntoObjetos colDatos;
    booPAN_MEM(colDatos);
    Calcular(colDatos);
    booMEM_PAN(colDatos);
}

// Compares only the complementary mark and the numbered boxes with m_Referencia. A value missing
// on either side counts as a difference, which leads to a question and a save rather than to
// filing something not stored.
bool F_DECLARACION560::booDistintaDeLaGrabada(const objmgr::ConjuntoObjetos& p_Datos) const {
    const objmgr::InstanciaObjeto* declaracion = p_Datos.find(kObjeto);
    if (!declaracion) return true;
    QStringList propiedades{QStringLiteral("COMPLEMENTARIA")};
    for (int n = 1; n <= kCasillas; ++n) propiedades << strPartida(n);
    for (const QString& propiedad : propiedades) {
        const platform::Value* a = declaracion->find(propiedad);
        const platform::Value* b = m_Referencia.find(propiedad);
        if (!a || !b || *a != *b) return true;
    }
    return false;
}

// In an MDI area the subwindow is the one to close; it closes the form it holds, so closeEvent
// runs either way.
void F_DECLARACION560::Descargar() {
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        ventana->close();
        return;
    }
    close();
}

void F_DECLARACION560::closeEvent(QCloseEvent* event) {
    // Leaving drops whatever was typed and not stored, without a question.
    booActivo = false;
    event->accept();
}

// Stores the return, as a new row or as a change depending on booAlta. If storing fails, it
// returns before touching DatosGrabados, booAlta or m_Referencia, so the form still counts as
// unsaved.
bool F_DECLARACION560::booGrabar(objmgr::ConjuntoObjetos& p_Datos) {
    if (!m_Declaracion.booMEM_BAS(p_Datos, booAlta, strIdioma)) return false;
    DatosGrabados = p_Datos;
    const objmgr::InstanciaObjeto& declaracion = objeto(p_Datos, kObjeto);
    // The row exists now: a later save changes it, and the screen builds
    // the return with its counter.
    if (booAlta) {
        booAlta = false;
        exigir(m_Servicios.goGestorObjetos)
            .RecuperarValor(kObjeto, QStringLiteral("CONTADOR"), lngContador, declaracion);
    }
    // From here on edits are measured against what was just stored, so filing straight after a
    // save asks nothing.
    m_Referencia = declaracion;
    return true;
}

// Files the return, by print for index 2 or over the Internet for index 3, after making sure that
// the stored row matches the screen. It expects a set already calculated and validated by
// cmd_Click.
bool F_DECLARACION560::booPresentar(objmgr::ConjuntoObjetos& p_Datos, int p_intIndice) {
    // The run stamps the stored row of the return as filed: what is filed
    // must be what that row holds.
    if (booAlta || booDistintaDeLaGrabada(p_Datos)) {
        // Declining the question ends the command with nothing stored or filed.
        if (platform::showMessage(platform::MessageKind::Question, windowTitle(), strMensaje(1),
                                  platform::MessageButtons::YesNo, 1) != platform::MessageAnswer::Yes)
            return false;
        if (!booGrabar(p_Datos)) return false;
    }
    ClsPresentacion objPresentacion(m_Servicios);
    objPresentacion.strIdioma = strIdioma;
    QString strTipo = p_intIndice == 2 ? QStringLiteral("P") : QStringLiteral("I");
    platform::Collection<QString> colErrores;
    // Only the first of the collected errors is shown. A return saved just above stays saved even
    // if this check refuses to file it.
    if (!objPresentacion.booValidarSeleccion(p_Datos, strTipo, colErrores, true)) {
        if (!colErrores.isEmpty()) platform::showInformation(windowTitle(), colErrores.valueAt(1));
        return false;
    }
    // Every control is disabled for the run, and the main window, given
    // back its activation with no enabled control of the form to focus,
    // focuses the returns list behind, which the area then brings forward.
    // The form itself holds the focus for the run instead.
    const Qt::FocusPolicy politica = focusPolicy();
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    // The states are saved before everything is disabled and restored after the run, so a control
    // that was already disabled is not enabled by mistake.
    m_Controles.GuardarEstadoControles(this);
    m_Controles.DeshabilitarControles(this);
    bool booRefrescar = false;
    objPresentacion.booRealizarPresentacion(p_Datos, strTipo, booRefrescar);
    m_Controles.RecuperarEstadoControles(this);
    setFocusPolicy(politica);
    // Restoring a formatted box's state paints it white: the display
    // fields get their display colour back.
    platform::guardedRunSilent([&] { DeshabilitarCabecera(); });
    // The form takes the activation back only when this flag is not set; otherwise the focus is
    // left where the run put it.
    if (!objPresentacion.booTramiguneMostrado) {
        activateWindow();
        EnfocarPrimeraCasilla();
    }
    // True means that the run was carried through to its end here, not that the filing succeeded.
    return true;
}

// Common entry of the four buttons: 0 saves and closes, 1 closes without saving, 2 and 3 file and
// leave the form open. All but 1 first read, calculate and validate the whole screen.
void F_DECLARACION560::cmd_Click(int p_intIndice) {
    // The flag turns away a second click, the cancel button included, while a command is still
    // running; processEvents and the question boxes below can deliver one.
    if (p_intIndice < 0 || p_intIndice > 3 || m_booEnComando) return;
    if (p_intIndice == 1) {
        Descargar();
        return;
    }
    m_booEnComando = true;
    bool booFallo = false;
    objmgr::ConjuntoObjetos colDatos;
    const bool booSinError = platform::guardedRun(QStringLiteral("Acción"), [&] {
        QCoreApplication::processEvents();
        // A screen that could not be read whole is never stored or filed.
        if (!booPAN_MEM(colDatos)) {
            booFallo = true;
            return;
        }
        Calcular(colDatos);
        QString strPropiedad;
        // On refusal, strPropiedad names the property at fault and the focus goes to its box, if
        // the interface has one.
        if (!m_Declaracion.booValidar(colDatos, strPropiedad, strIdioma)) {
            booFallo = true;
            strPropiedad = platform::trimBlanks(strPropiedad);
            // A property no box shows (the period) has nothing to focus.
            screenmgr::clsGestorPantallas& pantallas = exigir(m_Servicios.goGestorPantallas);
            const auto* interfaz = pantallas.Interfaces.find(strNombre);
            if (!strPropiedad.isEmpty() && interfaz && *interfaz &&
                (*interfaz)->Controles.contains(pantallas.strClaveCampoInterfaz(kObjeto, strPropiedad)))
                pantallas.Enfocar(kObjeto, strPropiedad, this, strNombre);
            return;
        }
        // A return inside this block leaves only the lambda, so each refusal must also set
        // booFallo for the code after it to know.
        if (p_intIndice == 0) {
            if (!booGrabar(colDatos)) booFallo = true;
        } else if (!booPresentar(colDatos, p_intIndice)) {
            booFallo = true;
        }
    });
    // Reset outside the guarded block, so the buttons work again after a failure too.
    m_booEnComando = false;
    if (!booSinError) booFallo = true;
    // The form closes only after a successful save; after a failed one it stays open with what was
    // typed.
    if (!booFallo && p_intIndice == 0) Descargar();
}

}  // namespace retdesk
