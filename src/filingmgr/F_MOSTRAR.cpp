/*
 * Shows a list of texts in a resizable window, as plain text or as list rows, and prints them.
 * Callers fill colMensajes or name a file and choose the style before the first show; that show
 * runs Form_Load, which measures the controls, appends the file's lines to colMensajes and copies
 * the collection into the visible control. Messages added later reach the printer, which reads
 * colMensajes, but not the screen.
 */
#include "filingmgr/F_MOSTRAR.h"

#include "common/platform/TextTrim.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/EstiloVentanas.h"
#include "common/platform/BusyCursor.h"
#include "common/platform/WindowPlacement.h"
#include "common/platform/FontFamilies.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace filingmgr {
namespace {

using platform::ControlAdapter;

int twips(int p_intPixeles) { return ControlAdapter::twipsFromPixels(p_intPixeles); }
int pixeles(int p_lngTwips) { return ControlAdapter::pixelsFromTwips(p_lngTwips); }

QFont FuenteMensajes() {
    QFont fuente = platform::pinnedFont(QStringLiteral("Courier New"));
    // The hint steers Qt towards another typewriter face where Courier New is missing.
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setPointSizeF(8.25);
    return fuente;
}

}  // namespace

F_MOSTRAR::F_MOSTRAR(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("F_MOSTRAR"));
    AplicarFuenteDiseno(this);
    platform::setDialogFrame(*this, platform::DialogFrame::Sizable);
    setSizeGripEnabled(true);
    resize(pixeles(6045), pixeles(4710));

    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fra = marco;
    NombrarControl(fra, QStringLiteral("fra"));
    platform::placeInTwips(fra, 30, 0, 5955, 4635);

    cboImpresoras = new QComboBox(fra);
    NombrarControl(cboImpresoras, QStringLiteral("cboImpresoras"));
    cboImpresoras->setEditable(false);
    platform::placeInTwips(cboImpresoras, 120, 210, 5145, 315);

    cmd = new QPushButton(fra);
    NombrarControl(cmd, QStringLiteral("cmd"));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter would then start
    // a print.
    cmd->setAutoDefault(false);
    cmd->setIcon(IconoImpresora());
    platform::placeInTwips(cmd, 5370, 180, 405, 375);
    connect(cmd, &QPushButton::clicked, this, &F_MOSTRAR::Imprimir);

    txtMensajes = new QPlainTextEdit(fra);
    NombrarControl(txtMensajes, QStringLiteral("txtMensajes"));
    txtMensajes->setReadOnly(true);
    txtMensajes->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMensajes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMensajes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMensajes->setFont(FuenteMensajes());
    txtMensajes->setVisible(false);
    platform::placeInTwips(txtMensajes, 90, 630, 5685, 3855);

    lstMensajes = new QListWidget(fra);
    NombrarControl(lstMensajes, QStringLiteral("lstMensajes"));
    lstMensajes->setFont(FuenteMensajes());
    lstMensajes->setVisible(false);
    platform::placeInTwips(lstMensajes, 90, 630, 5685, 3840);
}

F_MOSTRAR::~F_MOSTRAR() = default;

void F_MOSTRAR::EstiloTexto() { m_Estilo = Estilo::Texto; }
void F_MOSTRAR::EstiloLista() { m_Estilo = Estilo::Lista; }
void F_MOSTRAR::Clear() { colMensajes.clear(); }
void F_MOSTRAR::AddMensaje(const QString& p_strMensaje) { colMensajes << p_strMensaje; }

// An empty name, a path not found and a failed read each leave colMensajes as it was. Form_Load
// calls this itself, so a caller that also calls it before the show gets the lines twice.
void F_MOSTRAR::CargarFichero() {
    if (platform::trimBlanks(strFichero).isEmpty()) return;
    const QString ruta = platform::findExisting(platform::trimBlanks(strFichero));
    if (ruta.isEmpty()) return;
    const std::optional<QStringList> lineas = platform::readTextLines(ruta, platform::CodePage::Ansi1252);
    if (!lineas) return;
    for (const QString& linea : *lineas) AddMensaje(linea);
}

void F_MOSTRAR::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A second show must not load again, as CargarFichero would append the file's lines once more.
    // The flag goes up before Form_Load because the maximising there brings resize events that
    // resizeEvent has to act on.
    if (m_booCargado) return;
    m_booCargado = true;
    Form_Load();
}

void F_MOSTRAR::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    // The measures come first, while the window still has its opening size, which resizeEvent
    // takes as its zero point.
    platform::guardedRun(titulo, [&] {
        m_Medidas.anchoVentana = twips(width());
        m_Medidas.altoVentana = twips(height());
        m_Medidas.anchoLista = twips(lstMensajes->width());
        m_Medidas.altoLista = twips(lstMensajes->height());
        m_Medidas.anchoImpresoras = twips(cboImpresoras->width());
        m_Medidas.izqImprimir = twips(cmd->x());
        m_Medidas.anchoMarco = twips(fra->width());
        m_Medidas.altoMarco = twips(fra->height());
    });
    platform::guardedRun(titulo, [&] {
        if (m_Estilo == Estilo::Texto) {
            txtMensajes->clear();
            txtMensajes->setVisible(true);
        } else {
            lstMensajes->setVisible(true);
            lstMensajes->clear();
        }
    });
    platform::guardedRun(titulo, [&] { setWindowTitle(strTitulo); });
    platform::guardedRun(titulo, [&] {
        cboImpresoras->clear();
        const QString actual = platform::Printer::instance().deviceName();
        // Qt selects the first entry added to an empty combo box, so when no name equals the
        // current printer, the first one stays chosen and Imprimir will switch to it.
        for (const QString& nombre : platform::Printer::deviceNames()) {
            cboImpresoras->addItem(nombre);
            if (nombre == actual) cboImpresoras->setCurrentIndex(cboImpresoras->count() - 1);
        }
        const bool hay = cboImpresoras->count() > 0;
        cboImpresoras->setEnabled(hay);
        cmd->setEnabled(hay);
    });
    platform::guardedRun(titulo, [&] { CargarFichero(); });
    // Runs after CargarFichero, so the file's lines follow the messages added beforehand.
    platform::guardedRun(titulo, [&] {
        if (m_Estilo == Estilo::Texto) {
            QString texto;
            for (const QString& mensaje : colMensajes) texto += mensaje + QLatin1Char('\n');
            txtMensajes->setPlainText(texto);
        } else {
            lstMensajes->addItems(colMensajes);
        }
    });
    platform::guardedRunSilent([&] {
        // Opened maximised, as the design asks, and centred for when it is
        // brought back to its own size.
        platform::centerOnScreen(*this);
        setWindowState(windowState() | Qt::WindowMaximized);
    });
}

// Prints from colMensajes, so both styles give the same pages, and an empty collection starts no
// job. With no name in the printer list the current printer is kept.
void F_MOSTRAR::Imprimir() {
    platform::BusyCursor reloj;
    if (colMensajes.isEmpty()) return;
    platform::guardedRunSilent([&] {
        platform::Printer& impresora = platform::Printer::instance();
        // The messages go to the printer the list shows as chosen.
        const QString elegida = cboImpresoras->currentText();
        if (!elegida.isEmpty() && elegida != impresora.deviceName()) impresora.select(elegida);
        impresora.setFontTransparent(true);
        impresora.setFontName(QStringLiteral("Courier New"));
        impresora.setFontSize(8.25);
        impresora.setFontBold(false);
        for (const QString& mensaje : colMensajes) {
            // With a page height of 100 and a line height of 12, a line at 88 ends at 100 and
            // still fits, while one at 89 moves to a new page. The test against zero keeps a line
            // taller than the page from leaving an empty page before it.
            if (impresora.currentY() > 0 && impresora.currentY() + impresora.textHeight() > impresora.pageHeight())
                impresora.newPage();
            impresora.print(mensaje);
        }
        impresora.endDoc();
    });
}

void F_MOSTRAR::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Before the load the measures are zero: a window 6045 twips wide would give dx = -6045 and a
    // frame of 6045 instead of 5955.
    if (!m_booCargado) return;
    platform::guardedRunSilent([&] {
        // dx and dy are the loss since the load, negative after growth. From 6045 to 9045 twips dx
        // is -3000, so the frame goes from 5955 to 8955 and the button from 5370 to 8370, give or
        // take pixel rounding. Starting from the stored measures keeps that rounding from adding
        // up over many resizes.
        const int dx = m_Medidas.anchoVentana - twips(width());
        const int dy = m_Medidas.altoVentana - twips(height());
        if (m_Medidas.anchoMarco - dx > 0 && m_Medidas.altoMarco - dy > 0)
            fra->resize(pixeles(m_Medidas.anchoMarco - dx), pixeles(m_Medidas.altoMarco - dy));
        if (m_Medidas.anchoLista - dx > 0 && m_Medidas.altoLista - dy > 0) {
            lstMensajes->resize(pixeles(m_Medidas.anchoLista - dx), pixeles(m_Medidas.altoLista - dy));
            txtMensajes->resize(pixeles(m_Medidas.anchoLista - dx), pixeles(m_Medidas.altoLista - dy));
        }
        if (m_Medidas.anchoImpresoras - dx > 0)
            cboImpresoras->resize(pixeles(m_Medidas.anchoImpresoras - dx), cboImpresoras->height());
        if (m_Medidas.izqImprimir - dx >= 0) cmd->move(pixeles(m_Medidas.izqImprimir - dx), cmd->y());
    });
}

}  // namespace filingmgr
