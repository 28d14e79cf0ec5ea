/*
 * Builds a modal file chooser and turns the selection into one path. A new drive sets the folder
 * list, whose Change signal sets the file list, while the type list only changes the file list's
 * pattern. Texts, types and starting folder are applied once, on the first show, so the caller
 * sets the public strings and adds its types before that. Accept asks for confirmation and keeps
 * the folder and name; a refusal takes the same way out as Cancel and clears them. The caller then
 * reads booAceptar and has the path joined from the two stored parts.
 */
#include "backupmgr/F_ELEGIR.h"

#include "common/platform/ControlAdapter.h"
#include "backupmgr/ListaCarpetas.h"
#include "backupmgr/TextosCopia.h"

#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalBlocker>

namespace backupmgr {

using platform::ControlAdapter;

F_ELEGIR::F_ELEGIR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ELEGIR"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setFixedSize(ControlAdapter::pixelsFromTwips(6705), ControlAdapter::pixelsFromTwips(3795));
    setModal(true);

    Unidad = new ListaUnidades(this);
    Unidad->setObjectName(QStringLiteral("Unidad"));
    platform::placeInTwips(Unidad, 240, 150, 3000, 315);

    Carpeta = new ListaCarpetas(this);
    Carpeta->setObjectName(QStringLiteral("Carpeta"));
    platform::placeInTwips(Carpeta, 210, 600, 3000, 2565);

    Archivo = new ListaArchivos(this);
    Archivo->setObjectName(QStringLiteral("Archivo"));
    platform::placeInTwips(Archivo, 3480, 150, 3000, 3015);

    cboExtension = new QComboBox(this);
    cboExtension->setObjectName(QStringLiteral("cboExtension"));
    cboExtension->setEditable(false);
    platform::placeInTwips(cboExtension, 210, 3270, 3015, 315);

    const int lefts[2] = {3540, 5130};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(this);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        ControlAdapter::setIndex(cmd[i], i);
        platform::placeInTwips(cmd[i], lefts[i], 3270, 1335, 435);
        // The index is captured by value: the loop variable is gone when a click arrives, and
        // cmd_Click tells the two buttons apart by this number alone.
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    cmd[0]->setDefault(true);

    connect(Unidad, &QComboBox::currentIndexChanged, this, [this](int i) {
        platform::guardedRunSilent([&] {
            // A combo without a current row reports -1, for which there is no drive text to pass
            // on.
            if (i >= 0) Carpeta->setPath(Unidad->itemText(i));
        });
    });
    connect(Carpeta, &ListaCarpetas::Change, this,
            [this](const QString& ruta) { platform::guardedRunSilent([&] { Archivo->setPath(ruta); }); });
    connect(cboExtension, &QComboBox::currentIndexChanged, this, [this](int i) {
        platform::guardedRunSilent([&] {
            // Rows of the combo and entries of m_colExtensiones match one to one, as Form_Load
            // fills them, so the row number picks the pattern. The range check covers the -1 of a
            // combo with no current row.
            if (i >= 0 && i < m_colExtensiones.size()) Archivo->setPattern(m_colExtensiones[i].EXT);
        });
    });
    // Form_Load leaves Accept disabled; a click on a row of the file list is what enables it.
    connect(Archivo, &QListWidget::itemClicked, this,
            [this] { platform::guardedRunSilent([&] { cmd[0]->setEnabled(true); }); });
}

// Has an effect on the window only before its first show: Form_Load copies the list into the combo
// once, and a type appended later would have no row there. The order of the calls is the order of
// the rows.
void F_ELEGIR::AddExtension(const QString& p_strExtension, const QString& p_strDescripcionCas,
                            const QString& p_strDescripcionEus) {
    platform::guardedRun(QStringLiteral("AddExtension"), [&] {
        m_colExtensiones.append({p_strExtension, p_strDescripcionCas, p_strDescripcionEus});
    });
}

// The flag is raised before the load, so a show event arriving meanwhile, or a later show of the
// same window, does not load again and append "*.*" a second time.
void F_ELEGIR::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_ELEGIR::Form_Load() {
    // The folder the window opens on: the given one or, when that is no
    // longer there (a removed medium, a renamed folder), the nearest one
    // above it that is; the home folder when there is none. Each list is
    // filled once: the file list gets its pattern before its folder, and
    // the drive is set without its own fill of the folder list, which is
    // set to the folder right after.
    QString inicial;
    // A failure while looking for the folder leaves inicial empty, which the end of the method
    // handles just like no folder given.
    platform::guardedRunSilent([&] {
        if (!strPathDefecto.isEmpty()) inicial = ListaCarpetas::strCarpetaExistente(strPathDefecto);
    });
    const auto abrirEn = [this](const QString& p_strCarpeta) {
        {
            const QSignalBlocker sinAvisos(Unidad);
            Unidad->setDrive(p_strCarpeta);
        }
        // Only the drive list is muted. The folder list's Change signal must still go out, because
        // it is what gives the file list its folder.
        Carpeta->setPath(p_strCarpeta);
    };
    platform::guardedRun(QStringLiteral("Form Load"), [&] {
        const bool castellano = booCastellano(strIdioma);
        cmd[0]->setEnabled(false);
        setWindowTitle(castellano
                           ? QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar")
                           : QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"));
        cmd[0]->setText(castellano ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
        cmd[1]->setText(castellano ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
        // The caption is longer than the design's width: the file list
        // takes the room it needs, the buttons below it keep to its right.
        platform::widenForTitle(*this, {Archivo}, {cmd[0], cmd[1]});
        // Appended after the caller's types, so it is the last row and the caller's first type is
        // the one preselected. When the caller added none, it is the only row.
        m_colExtensiones.append(
            {QStringLiteral("*.*"), QStringLiteral("Todos los archivos"), QStringLiteral("Artxivo Guztiak")});
        {
            const QSignalBlocker sinAvisos(cboExtension);
            cboExtension->clear();
            for (const TipoArchivo& tipo : m_colExtensiones)
                cboExtension->addItem((castellano ? tipo.CAS : tipo.EUS) + QStringLiteral(" (") + tipo.EXT +
                                      QStringLiteral(")"));
            if (cboExtension->count() > 0) cboExtension->setCurrentIndex(0);
        }
        // The combo was muted while it was filled, so its connection has not set a pattern for the
        // first row; it is set here by hand.
        if (cboExtension->count() > 0) Archivo->setPattern(m_colExtensiones.first().EXT);
        if (!inicial.isEmpty()) abrirEn(inicial);
    });
    // Stands outside the guarded block above, so the home folder is opened even when that block
    // stopped early with no starting folder found.
    if (inicial.isEmpty()) platform::guardedRunSilent([&] { abrirEn(QDir::homePath()); });
}

// The folder and name are stored before the question is asked. Only a Yes leaves the method with
// them in place; a No, and the Cancel button, fall through to the lines that clear them.
void F_ELEGIR::cmd_Click(int p_intIndice) {
    platform::guardedRun(QStringLiteral("Cmd_Click"), [&] {
        if (p_intIndice == 0) {
            m_strNombre = Archivo->FileName();
            m_strCarpeta = Carpeta->Path();
            const bool castellano = booCastellano(strIdioma);
            const QString aviso =
                castellano ? QStringLiteral(
                                 "Al restaurar la copia de seguridad perderá todos los datos "
                                 "que tiene en el programa en este momento , siendo sustituidos por los de la "
                                 "copia de seguridad. ¿Desea continuar?")
                           : QStringLiteral(
                                 "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak "
                                 "galduko dituzu eta haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?");
            if (platform::showMessage(platform::MessageKind::Information, windowTitle(), aviso,
                                      platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes) {
                // Set before accept(), which emits the dialog's closing signals: a handler
                // connected to them already finds the answer and both parts of the path.
                booAceptar = true;
                accept();
                return;
            }
        }
        // No to the warning ends the choice as a cancel.
        m_strCarpeta.clear();
        m_strNombre.clear();
        booAceptar = false;
        reject();
    });
}

QString F_ELEGIR::strArchivoEscogido() const { return strNombreFicheroElegido(m_strCarpeta, m_strNombre); }

// Puts one "/" between the parts unless the folder already ends in one: "D:/Copias" with "a.KVO"
// gives "D:/Copias/a.KVO", and "D:/" with "a.KVO" gives "D:/a.KVO". An empty folder gets no slash,
// so two empty parts, as after a cancel, give an empty path rather than "/".
QString F_ELEGIR::strNombreFicheroElegido(const QString& p_strCarpeta, const QString& p_strNombre) {
    QString ruta;
    platform::guardedRun(QStringLiteral("Nombre fichero"), [&] {
        QString carpeta = p_strCarpeta;
        if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
        ruta = platform::trimBlanks(platform::trimBlanks(carpeta) + platform::trimBlanks(p_strNombre));
    });
    return ruta;
}

}  // namespace backupmgr
