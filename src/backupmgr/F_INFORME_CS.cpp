/*
 * Previews the database of a backup so that the user can accept or refuse it. On the first show,
 * captions and column definitions come from the reference database strBDL; then the presenter and
 * the list of returns are read from strBDE through the queries listed in colConsultas, and last
 * the resizing is set up and the width fitted. The stages have separate guards, so a failure in
 * one does not keep the next from running. The caller fills the public members before show() and
 * waits for Terminado, which closing the window emits once, after the list's configuration is
 * handed over for saving.
 */
#include "backupmgr/F_INFORME_CS.h"

#include "common/platform/ControlAdapter.h"
#include "backupmgr/FalloCopia.h"

#include "common/FuncColecciones.h"
#include "common/platform/Database.h"
#include "common/platform/JetDialect.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"
#include "common/platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <optional>

namespace backupmgr {
namespace {

using platform::ControlAdapter;

// "SELECT * FROM [name]". A name that would close its brackets early is
// refused, never run: nullopt after the box under p_strTitulo.
std::optional<QString> strSelectTodo(const QString& p_strTitulo, const QString& p_strNombre) {
    const std::optional<QString> nombre = platform::bracketedSqlName(p_strNombre);
    if (!nombre) {
        platform::showInformation(
            p_strTitulo, QStringLiteral("El nombre '%1' no es un nombre válido de tabla o consulta.").arg(p_strNombre));
        return std::nullopt;
    }
    return QStringLiteral("SELECT * FROM ") + *nombre;
}

QLabel* etiqueta(QWidget* p_Padre, int p_intIndice, const char* p_strNombre, const QString& p_strTag,
                 const QString& p_strCaption) {
    auto* l = new QLabel(p_strCaption, p_Padre);
    l->setObjectName(QString::fromLatin1(p_strNombre));
    ControlAdapter::setIndex(l, p_intIndice);
    // Values read from the backup end up in these labels. Left on its default, QLabel would take a
    // text that looks like HTML for rich text and not show it as written.
    l->setTextFormat(Qt::PlainText);
    if (!p_strTag.isEmpty()) l->setProperty("Tag", p_strTag);
    return l;
}

// A label drawn in the window colours: the system's window colour behind
// the window-text colour.
void coloresVentana(QLabel* p_Etiqueta) {
    // A label fills its ground with the Window role and writes with WindowText, so the Base and
    // Text colours are copied into those two roles of its own palette.
    QPalette paleta = p_Etiqueta->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Base));
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::Text));
    p_Etiqueta->setPalette(paleta);
    // A label does not fill its own ground by default; without this the new Window colour would
    // not be seen.
    p_Etiqueta->setAutoFillBackground(true);
}

}  // namespace

F_INFORME_CS::F_INFORME_CS(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_INFORME_CS"));
    platform::setDialogFrame(*this, platform::DialogFrame::Sizable);
    // Closing must only hide the window: the caller owns it and still reads booAceptar and
    // BooActivo after the close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(ControlAdapter::pixelsFromTwips(7365), ControlAdapter::pixelsFromTwips(6135));

    Lbl[0] = etiqueta(this, 0, "Lbl", QStringLiteral("M_COPIA_SEGURIDAD"), QStringLiteral("Copia Segurida_"));
    Lbl[0]->move(ControlAdapter::pixelsFromTwips(405), ControlAdapter::pixelsFromTwips(225));
    LblDato[0] = etiqueta(this, 0, "LblDato", QString(), QString());
    platform::placeInTwips(LblDato[0], 2520, 225, 4650, 210);
    Lbl[1] = etiqueta(this, 1, "Lbl", QStringLiteral("M_FECHA"), QStringLiteral("Fecha de Copia Segurda_"));
    Lbl[1]->move(ControlAdapter::pixelsFromTwips(390), ControlAdapter::pixelsFromTwips(525));
    LblDato[1] = etiqueta(this, 1, "LblDato", QString(), QString());
    platform::placeInTwips(LblDato[1], 2520, 525, 4650, 210);

    Fra = new QGroupBox(QStringLiteral("Datos contenidos en la Copia Seguridad_"), this);
    Fra->setObjectName(QStringLiteral("Fra"));
    ControlAdapter::setIndex(Fra, 0);
    Fra->setProperty("Tag", QStringLiteral("M_DATOS_INTERNOS"));
    platform::placeInTwips(Fra, 30, 930, 7275, 4575);

    // The indexes do not follow the layout: Lbl[3] stands at 375, above Lbl[2] at 705.
    // OcultarPresentador relies on this when it moves Lbl[2] up into the place of Lbl[3].
    Lbl[3] = etiqueta(Fra, 3, "Lbl", QStringLiteral("M_DATOS_PRESENTADOR"), QStringLiteral("Datos del Presentador_"));
    Lbl[3]->move(ControlAdapter::pixelsFromTwips(240), ControlAdapter::pixelsFromTwips(375));
    LblDato[2] = etiqueta(Fra, 2, "LblDato", QString(), QString());
    platform::placeInTwips(LblDato[2], 2505, 360, 4620, 210);
    Lbl[2] = etiqueta(Fra, 2, "Lbl", QStringLiteral("M_RESUMEN"), QStringLiteral("Resumen de los Declarantes_"));
    Lbl[2]->move(ControlAdapter::pixelsFromTwips(240), ControlAdapter::pixelsFromTwips(705));

    LtCS = new QTableView(Fra);
    LtCS->setObjectName(QStringLiteral("LtCS"));
    platform::placeInTwips(LtCS, 165, 990, 7020, 3330);

    Lbl[4] = etiqueta(Fra, 4, "Lbl", QStringLiteral("M_NUM"), QStringLiteral("Datos del Presentador_"));
    Lbl[4]->move(ControlAdapter::pixelsFromTwips(180), ControlAdapter::pixelsFromTwips(4350));

    for (QLabel* l : LblDato) coloresVentana(l);
    // The captions were given a position but no size, so their size comes from the text. Form_Load
    // repeats this once the loaded captions are in.
    for (QLabel* l : Lbl) l->adjustSize();

    const QString tags[2] = {QStringLiteral("M_ACEPTAR"), QStringLiteral("M_CANCELAR")};
    const QString captions[2] = {QStringLiteral("&Aceptar_"), QStringLiteral("&Cancelar_")};
    const int lefts[2] = {4380, 5670};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(captions[i], this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(Cmd[i], i);
        Cmd[i]->setProperty("Tag", tags[i]);
        platform::placeInTwips(Cmd[i], lefts[i], 5640, 1260, 405);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }

    objListView.strNombre = QStringLiteral("LtCS");
}

// The load comes before the centring because it may widen the window to fit the columns; centred
// first, the window would end up off centre.
void F_INFORME_CS::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
        platform::centerOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void F_INFORME_CS::Form_Load() {
    const QString titulo = QStringLiteral("Load");
    // Raised before any stage can fail: the caller looks at it right after show() to decide
    // whether to wait, and Terminar lowers it.
    BooActivo = true;
    // The distance from the list's caption to the list, by the design 990 - 705 = 285 twips. It is
    // measured before anything moves, because OcultarPresentador needs it to keep the same gap.
    platform::guardedRun(titulo, [&] { lngHueco = *ControlAdapter::top(LtCS) - *ControlAdapter::top(Lbl[2]); });
    // Comes before the backup is read, since the rows of the returns need the columns that are
    // added here.
    platform::guardedRun(titulo, [&] { booInicializarInforme(strBDL); });
    platform::guardedRun(titulo, [&] {
        // The captions go in before the returns are read: booCargarDeclaraciones appends the count
        // to the text of Lbl[4], and a caption loaded after that would replace it.
        objGestorMensajes.CargarMensajes(this, QStringLiteral("M_CAPTION"));
        for (QLabel* l : Lbl) l->adjustSize();
    });
    {
        // The backup's database is open only while the window loads.
        // It came from outside: its saved queries could run without end.
        platform::Database dtbE;
        // Set before the database is opened, so the bounds are in place for both loads. A query
        // stopped by one is recognised below by the error number kQueryBound.
        dtbE.setOutsideQueryBounds();
        const bool abierta = platform::guardedStep(titulo, false, [&] {
            if (!dtbE.open(strBDE, false, true)) throw FalloCopia(dtbE.lastError().description());
            return true;
        });
        bool acotada = false;
        if (abierta) {
            platform::guardedRun(titulo, [&] { booCargarPresentador(dtbE); });
            // Read between the two loads, because the second could replace the error left by the
            // first; acotada keeps a hit from either.
            acotada = acotada || dtbE.lastError().number() == platform::DatabaseError::kQueryBound;
            platform::guardedRun(titulo, [&] { booCargarDeclaraciones(dtbE); });
            acotada = acotada || dtbE.lastError().number() == platform::DatabaseError::kQueryBound;
        }
        dtbE.close();
        // A backup whose content could not be shown is not restored.
        if (acotada) Cmd[0]->setEnabled(false);
    }
    platform::guardedRun(titulo, [&] {
        // Registered after the loads, when OcultarPresentador may already have moved and enlarged
        // the list, and before the widening below, which needs the frame and the list to follow
        // the window.
        objManejador.InicializarFormularioNormal(this);
        objManejador.AsignarControlAdaptable(Fra, true, true, false, false, 1, 1);
        objManejador.AsignarControlAdaptable(LtCS, true, true, false, false, 1, 1);
        objManejador.AsignarControlAdaptable(Cmd[0], false, false, false, true, 1, 1);
        objManejador.AsignarControlAdaptable(Cmd[1], false, false, false, true, 1, 1);
        // Only the count below the list follows the window's height: the
        // captions above it stay beside the values they name.
        objManejador.AsignarControlAdaptable(Lbl[4], false, false, false, true, 1, 1);
    });
    platform::guardedRun(titulo, [&] {
        // Every column in view, the count of returns included: the window
        // grows by what the list lacks, and the list and its frame with it.
        if (!LtCS->model()) return;
        // The width of the vertical scroll bar is counted even when it is not showing, so that it
        // takes no room from the last column when it appears. With a frame of 1, a bar of 17, no
        // row header and columns of 100 and 200, the list needs 2 + 17 + 300 = 319 pixels; if it
        // has 280, the window grows by 39. A list with room to spare leaves the window as it is.
        int necesario = 2 * LtCS->frameWidth() + LtCS->verticalScrollBar()->sizeHint().width();
        if (LtCS->verticalHeader()->isVisible()) necesario += LtCS->verticalHeader()->width();
        for (int c = 0; c < LtCS->model()->columnCount(); ++c)
            if (!LtCS->isColumnHidden(c)) necesario += LtCS->columnWidth(c);
        const int falta = necesario - LtCS->width();
        if (falta > 0) resize(width() + falta, height());
    });
}

// Goes on after a partial failure: when the messages or some columns do not load, the list is
// still connected and gets the columns that did, and the result is false. The fields are read only
// once the messages have loaded.
bool F_INFORME_CS::booInicializarInforme(const QString& p_strBDL) {
    const QString titulo = QStringLiteral("Inicializar");
    return platform::guardedStep(titulo, false, [&] {
        platform::Database dtbL;
        if (!dtbL.open(p_strBDL, false, true)) {
            platform::showInformation(titulo, dtbL.lastError().description());
            return false;
        }
        bool correcto = true;
        // strNombre is the common stem of the two reference tables: the messages are in the one
        // ending in "_MENSAJES", the columns in the one ending in "_CAMPOS".
        objGestorMensajes.strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGestorMensajes.strIdioma = strIdioma;
        objGestorMensajes.strCampoCas = QStringLiteral("DES_CAS");
        objGestorMensajes.strCampoEus = QStringLiteral("DES_EUS");
        objGestorMensajes.strCampoCodigo = QStringLiteral("CODIGO");
        if (!objGestorMensajes.booCargar(dtbL))
            correcto = false;
        else if (!booCargarCampos(dtbL))
            correcto = false;
        objListView.strFicheroConfiguracion = strConfiguracion;
        objListView.Conectar(LtCS, true, false);
        for (const auto& campo : colCampos)
            // First as wide as the column's longest value or its title, as
            // the selection window's: the names were cut after a few letters.
            if (!objListView.booAgregarColumna(
                    campo.value.strTitulo,
                    ControlAdapter::columnTwipsForText(LtCS->font(), campo.value.lngLongitud, campo.value.strTitulo),
                    campo.value.lngColAlignment(), true))
                correcto = false;
        dtbL.close();
        // Called once the columns exist, so that the stored configuration is applied over the
        // first widths worked out from the text.
        objListView.CargarConfiguracion(QString());
        return correcto;
    });
}

bool F_INFORME_CS::booCargarCampos(platform::Database& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar Campos");
    return platform::guardedStep(titulo, false, [&] {
        FuncColecciones::ColeccionRegistros filas;
        const std::optional<QString> sql = strSelectTodo(titulo, strNombre + QStringLiteral("_CAMPOS"));
        // Sorted by ORDEN because the list's columns are made by walking the collection filled
        // here, and the rows are later matched to them by position.
        if (!sql || !FuncColecciones::booBAS_CargarColeccion(p_Dtb, filas, *sql + QStringLiteral(" ORDER BY ORDEN"), 0))
            return false;
        bool correcto = true;
        // A row that cannot be read, or that repeats a name already added, is left out and turns
        // the result false; the other rows are still kept.
        for (const auto& fila : filas) {
            clsCampoConsulta campo;
            campo.strIdioma = strIdioma;
            if (!campo.booCargar(fila.value)) {
                correcto = false;
                continue;
            }
            // Copied first, because the next call moves campo away while it also needs the name as
            // the key.
            const QString nombre = campo.strNombre;
            if (!colCampos.add(std::move(campo), nombre)) {
                platform::showInformation(titulo, FuncColecciones::strTextoClaveDuplicada());
                correcto = false;
            }
        }
        return correcto;
    });
}

// ClsLLamarInforme stores each query under its own name, so the answer for a listed query is that
// same name. Without a collection it is empty, which both loaders treat as a missing query.
QString F_INFORME_CS::strNombreConsulta(const QString& p_strNombre) const {
    return colConsultas ? colConsultas->value(p_strNombre) : QString();
}

// Closes the gap left by the presenter's line. By the design's numbers the caption goes from 705
// to 375 and the list from 990 to 375 + 285 = 660, while its height grows from 3330 to 3615. The
// list's lower edge is then at 4275 instead of 4320, still above the count at 4350.
void F_INFORME_CS::OcultarPresentador() {
    LblDato[2]->setVisible(false);
    Lbl[3]->setVisible(false);
    const std::int32_t arriba = *ControlAdapter::top(Lbl[3]);
    ControlAdapter::setTop(Lbl[2], arriba);
    ControlAdapter::setTop(LtCS, arriba + lngHueco);
    ControlAdapter::setHeight(LtCS, *ControlAdapter::height(LtCS) + lngHueco);
}

// The presenter is optional: with no query listed, a refused name or a failed load, its line is
// hidden and the list takes the room. Form_Load does not use the result.
bool F_INFORME_CS::booCargarPresentador(platform::Database& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar Presentador");
    return platform::guardedStep(titulo, false, [&] {
        const QString consulta = platform::trimBlanks(strNombreConsulta(QStringLiteral("RESUMEN_PRESENTADOR")));
        FuncColecciones::ColeccionRegistros filas;
        const std::optional<QString> sql = consulta.isEmpty() ? std::nullopt : strSelectTodo(titulo, consulta);
        if (!sql || !FuncColecciones::booBAS_CargarColeccion(p_Dtb, filas, *sql, 0)) {
            OcultarPresentador();
            return false;
        }
        bool correcto = true;
        for (const auto& fila : filas) {
            // The guarded call stands to the left of && so that it runs for each row, even after
            // an earlier one failed; with correcto first, the remaining rows would be skipped.
            // Each row writes the same label, so the last one that can be read stays.
            correcto = platform::guardedRun(
                           titulo,
                           [&] {
                               // The values are counted from 1 and the first two are shown, so a
                               // row with fewer than two is refused before they are read.
                               if (fila.value.count() < 2)
                                   throw FalloCopia(QStringLiteral("Índice fuera del intervalo"));
                               LblDato[2]->setText(*fila.value.at(1) + QStringLiteral("  ") + *fila.value.at(2));
                           }) &&
                       correcto;
        }
        return correcto;
    });
}

bool F_INFORME_CS::booCargarDeclaraciones(platform::Database& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar Declaraciones");
    return platform::guardedStep(titulo, false, [&] {
        const QString consulta = platform::trimBlanks(strNombreConsulta(QStringLiteral("RESUMEN_DECLARANTES")));
        // Unlike the presenter's, this query is required: its absence is told in a box, and the
        // list stays empty.
        if (consulta.isEmpty()) {
            platform::showPlain(QString(), QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"));
            return false;
        }
        // Read by position only, so the rows are loaded without keys.
        QList<QStringList> filas;
        const std::optional<QString> sql = strSelectTodo(titulo, consulta);
        // Leaving here keeps the path, the date and the count unwritten; they are filled in only
        // after the rows have been read.
        if (!sql || !FuncColecciones::booBAS_CargarFilas(p_Dtb, filas, *sql, 0)) return false;
        // A long path shows its start and its file name, whole in its tip.
        // Elided by its advance, a text can still draw a pixel or two past the
        // label (a glyph's ink overhangs its advance): narrowed until its ink fits.
        const QFontMetrics medidas = LblDato[0]->fontMetrics();
        const int ancho = LblDato[0]->contentsRect().width();
        const QRect sitio = LblDato[0]->contentsRect();
        // Measures the text both on its own and laid out in the label's rectangle, since the two
        // can differ; it fits only when neither is wider than the label.
        const auto cabe = [&](const QString& p_strTexto) {
            return medidas.boundingRect(p_strTexto).width() <= ancho &&
                   medidas.boundingRect(sitio, Qt::TextSingleLine, p_strTexto).width() <= ancho;
        };
        QString ruta = medidas.elidedText(strRutaCs, Qt::ElideMiddle, ancho);
        // Gives up to 7 pixels: in a label of 200 the path is elided for 200, then 199 and so on
        // down to 193, stopping at the first that fits. The last try is used even if it still does
        // not.
        for (int margen = 1; margen < 8 && !cabe(ruta); ++margen)
            ruta = medidas.elidedText(strRutaCs, Qt::ElideMiddle, ancho - margen);
        LblDato[0]->setText(ruta);
        LblDato[0]->setToolTip(strRutaCs);
        // The date is the last change of the file at strRutaCs, not a value from its database.
        // When that file is not there, the date is invalid and the label stays empty.
        LblDato[1]->setText(QFileInfo(strRutaCs).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        // Adds to the caption instead of replacing it, so it must run once per window: a caption
        // "Total" with 12 rows becomes "Total 12", and a second run would add another number.
        Lbl[4]->setText(Lbl[4]->text() + QStringLiteral(" ") + QString::number(filas.count()));
        Lbl[4]->adjustSize();
        return objListView.booAgregarFilas(filas);
    });
}

void F_INFORME_CS::Cmd_Click(int p_intIndice) {
    platform::guardedRunSilent([&] {
        // Set before close(), which runs closeEvent and Terminar before it returns: a handler of
        // Terminado must already find the answer.
        if (p_intIndice == 0) booAceptar = true;
        close();
    });
}

// Runs its steps once. The caller may call close() again after its wait, and a second close must
// neither save nor emit again. BooActivo is lowered before the signal because the caller counts an
// acceptance only when it is false.
void F_INFORME_CS::Terminar() {
    if (m_booDescargado) return;
    m_booDescargado = true;
    BooActivo = false;
    // Guarded on its own, so a failure to save the configuration does not keep Terminado from
    // being emitted and the caller from going on.
    platform::guardedRunSilent([&] { objListView.GuardarConfiguracion(strConfiguracion); });
    emit Terminado();
}

// However the window is closed (a button, the close box, the system menu),
// the caller's wait ends; only Accept has set the answer to true.
void F_INFORME_CS::closeEvent(QCloseEvent* event) {
    Terminar();
    QWidget::closeEvent(event);
}

void F_INFORME_CS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Passes on each change of size, the widening done by Form_Load included; this is how the
    // frame, the list and the buttons follow the window.
    platform::guardedRunSilent([&] { objManejador.Resize(this); });
}

}  // namespace backupmgr
