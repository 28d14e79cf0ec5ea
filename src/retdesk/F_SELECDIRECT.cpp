/*
 * Lets the user walk the folder tree and returns the current folder in strPath. Clicks in Dir1 and
 * changes of Drive1 both end in CambiarCarpeta, which checks the folder, rebuilds the list and
 * writes the path to lblCarpeta; cmd_Click then takes the result from that label. Texts and lists
 * are filled on the first showing, so strIdioma and strArchivoDefecto must be set before it. A
 * folder that cannot be found raises FalloPrograma, which the handlers leave to guardedRun.
 */
#include "retdesk/F_SELECDIRECT.h"

#include "common/platform/ControlAdapter.h"
#include "retdesk/FalloPrograma.h"

#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"
#include "common/platform/WindowPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace retdesk {
namespace {

using platform::ControlAdapter;

// Item data slot for a row's full path; the visible text is indented and holds only the folder's
// name, so it cannot serve as a path.
constexpr int kRuta = Qt::UserRole;

// Sub-folders in name order, case ignored, as the folder list shows them.
QStringList subcarpetas(const QString& p_strCarpeta) {
    // Hidden folders are left out because the filter does not ask for them. A folder that cannot
    // be read gives an empty list, not a failure.
    QDir dir(p_strCarpeta);
    dir.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

}  // namespace

F_SELECDIRECT::F_SELECDIRECT(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_SELECDIRECT"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setFixedSize(ControlAdapter::pixelsFromTwips(5700), ControlAdapter::pixelsFromTwips(3720));

    fraDestino = new QGroupBox(this);
    fraDestino->setObjectName(QStringLiteral("fraDestino"));
    platform::placeInTwips(fraDestino, 120, 60, 3900, 3540);

    lblDestino = new QLabel(fraDestino);
    lblDestino->setObjectName(QStringLiteral("lblDestino"));
    platform::placeInTwips(lblDestino, 120, 180, 3660, 255);

    lblCarpeta = new QLabel(fraDestino);
    lblCarpeta->setObjectName(QStringLiteral("lblCarpeta"));
    QFont pequena = lblCarpeta->font();
    pequena.setPointSizeF(7);
    lblCarpeta->setFont(pequena);
    // A folder name may contain characters that would pass for markup; plain text shows the path
    // as it is.
    lblCarpeta->setTextFormat(Qt::PlainText);
    platform::placeInTwips(lblCarpeta, 120, 450, 3660, 240);

    Dir1 = new QListWidget(fraDestino);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    platform::placeInTwips(Dir1, 120, 720, 3660, 1950);
    connect(Dir1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { Dir1_Click(e); });

    lblUnidades = new QLabel(fraDestino);
    lblUnidades->setObjectName(QStringLiteral("lblUnidades"));
    platform::placeInTwips(lblUnidades, 120, 2760, 3660, 255);

    Drive1 = new QComboBox(fraDestino);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    platform::placeInTwips(Drive1, 120, 3030, 3660, 330);
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int i) { Drive1_Change(i); });

    cmdSeleccionar = new QPushButton(this);
    cmdSeleccionar->setObjectName(QStringLiteral("cmdSeleccionar"));
    platform::placeInTwips(cmdSeleccionar, 4140, 165, 1440, 390);
    cmdSeleccionar->setDefault(true);
    connect(cmdSeleccionar, &QPushButton::clicked, this, [this] { cmd_Click(true); });

    cmdCancelar = new QPushButton(this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    platform::placeInTwips(cmdCancelar, 4140, 660, 1440, 390);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmd_Click(false); });
}

void F_SELECDIRECT::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        // Set before loading, so a later showing of the same object keeps its folder and position
        // instead of starting again.
        m_booCargado = true;
        Form_Load();
        platform::centerOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void F_SELECDIRECT::Form_Load() {
    platform::guardedRun(QStringLiteral("Form Load"), [&] {
        // "C", " c " and the like give Castellano; any other value, an empty one included, gives
        // Euskera.
        const bool castellano = platform::trimBlanks(strIdioma).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
        setWindowTitle(castellano ? QStringLiteral("Seleccionar directorio") : QStringLiteral("Aukeratu Direktorioa"));
        lblDestino->setText(castellano ? QStringLiteral("Unidad o carpeta destino:")
                                       : QStringLiteral("Destinoko unitatea edo karpeta:"));
        lblUnidades->setText(castellano ? QStringLiteral("Unidades") : QStringLiteral("Unitateak"));
        cmdSeleccionar->setText(castellano ? QStringLiteral("Seleccionar") : QStringLiteral("Aukeratu"));
        cmdCancelar->setText(castellano ? QStringLiteral("Cancelar") : QStringLiteral("Utzi"));
        {
            // The first entry added to an empty combo box becomes the current one and signals a
            // change. Unblocked, that would send Drive1_Change to the first root while the list is
            // still being filled.
            const QSignalBlocker sinAvisos(Drive1);
            Drive1->clear();
            for (const QFileInfo& raiz : QDir::drives()) Drive1->addItem(raiz.absoluteFilePath());
            Drive1->addItem(QDir::homePath());
        }
        // The list starts on the home folder, so that a folder to start in
        // that does not exist still leaves a usable chooser after the box.
        CambiarCarpeta(QDir::homePath());
        // Selects the home folder, which was added last. Signals are active again here, so this
        // can run Drive1_Change and rebuild the list on the home folder; it must therefore come
        // before the change to strArchivoDefecto, which it would otherwise undo.
        Drive1->setCurrentIndex(Drive1->count() - 1);
        if (!platform::trimBlanks(strArchivoDefecto).isEmpty()) CambiarCarpeta(platform::trimBlanks(strArchivoDefecto));
    });
}

void F_SELECDIRECT::CambiarCarpeta(const QString& p_strCarpeta) {
    // The folder is looked up before anything is touched: when the lookup fails or finds a plain
    // file, the exception leaves m_strCarpeta, the list and the label on the previous folder.
    const QString encontrada = platform::findExisting(platform::toSlashes(p_strCarpeta));
    if (encontrada.isEmpty() || !QFileInfo(encontrada).isDir())
        throw FalloPrograma(QStringLiteral("No se ha encontrado la ruta de acceso: ") + p_strCarpeta);
    m_strCarpeta = QDir::cleanPath(QFileInfo(encontrada).absoluteFilePath());

    Dir1->clear();
    // The way down from the top, each level one step further in, then the
    // current folder's sub-folders.
    QStringList niveles;
    // Climbs from the folder to the top, putting each parent in front: "/home/datos" gives "/",
    // "/home", "/home/datos". A parent that cannot be entered ends the climb too, and the list
    // then starts at the last level reached.
    for (QDir d(m_strCarpeta);;) {
        niveles.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int profundidad = 0;
    for (const QString& nivel : niveles) {
        // The root has an empty file name, so its whole path is shown instead.
        const QString nombre = QDir(nivel).isRoot() ? nivel : QFileInfo(nivel).fileName();
        // Naming Dir1 as the parent appends the item and gives the list ownership; the clear above
        // deletes the items of the previous folder.
        auto* e = new QListWidgetItem(QString(profundidad * 2, QLatin1Char(' ')) + nombre, Dir1);
        e->setData(kRuta, nivel);
        ++profundidad;
    }
    // Marks the current folder, the last of the levels: row 2 for "/home/datos". Setting the row
    // from code does not emit itemClicked, so Dir1_Click is not called.
    Dir1->setCurrentRow(static_cast<int>(niveles.size()) - 1);
    for (const QString& hija : subcarpetas(m_strCarpeta)) {
        // The depth now equals the number of levels, so the sub-folders share one indent beyond
        // the current folder: six blanks under "/home/datos".
        auto* e = new QListWidgetItem(QString(profundidad * 2, QLatin1Char(' ')) + hija, Dir1);
        e->setData(kRuta, platform::joinPath(m_strCarpeta, hija));
    }
    lblCarpeta->setText(m_strCarpeta);
    lblCarpeta->setToolTip(m_strCarpeta);
}

// The list is rebuilt once the click has been handled: its items must
// outlive the signal that names one of them.
void F_SELECDIRECT::Dir1_Click(QListWidgetItem* p_Elemento) {
    if (!p_Elemento) return;
    // The path is copied out now because the item will be gone by the time CambiarCarpeta has
    // cleared the list.
    const QString ruta = p_Elemento->data(kRuta).toString();
    QMetaObject::invokeMethod(
        this, [this, ruta] { platform::guardedRun(QStringLiteral("Dir List Box"), [&] { CambiarCarpeta(ruta); }); },
        Qt::QueuedConnection);
}

void F_SELECDIRECT::Drive1_Change(int p_intIndice) {
    platform::guardedRun(QStringLiteral("Drive Change "), [&] {
        // A combo box left without a current entry reports -1, for which there is no path to open.
        if (p_intIndice >= 0) CambiarCarpeta(Drive1->itemText(p_intIndice));
    });
}

// Ends the dialog either way, but fills the outputs only for a selection. The label holds the
// folder last entered successfully, so after a failed change the previous folder is what is
// returned.
void F_SELECDIRECT::cmd_Click(bool p_booSeleccionar) {
    platform::guardedRun(QStringLiteral("Click Boton"), [&] {
        if (p_booSeleccionar) {
            booAceptado = true;
            strPath = lblCarpeta->text();
        }
        done(p_booSeleccionar ? QDialog::Accepted : QDialog::Rejected);
    });
}

}  // namespace retdesk
