/*
 * Asks for a folder and a typed name and composes from them the path of a new backup file. The
 * drive list sets the folder list, and the name box decides whether Accept is enabled. Starting
 * folder, proposed name and language are read once, on the first show, so the caller sets them
 * before it. Accept stores the folder and the trimmed name, Cancel clears both, and the path is
 * composed from them each time it is asked for.
 */
#include "backupmgr/F_GUARDAR.h"

#include "common/platform/ControlAdapter.h"
#include "backupmgr/ListaCarpetas.h"
#include "backupmgr/TextosCopia.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace backupmgr {

using platform::ControlAdapter;

F_GUARDAR::F_GUARDAR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_GUARDAR"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setFixedSize(ControlAdapter::pixelsFromTwips(5565), ControlAdapter::pixelsFromTwips(3720));
    setModal(true);

    Unidad = new ListaUnidades(this);
    Unidad->setObjectName(QStringLiteral("Unidad"));
    platform::placeInTwips(Unidad, 240, 150, 3645, 315);

    Carpeta = new ListaCarpetas(this);
    Carpeta->setObjectName(QStringLiteral("Carpeta"));
    platform::placeInTwips(Carpeta, 210, 600, 3645, 2565);

    txtArchivo = new QLineEdit(this);
    txtArchivo->setObjectName(QStringLiteral("txtArchivo"));
    platform::placeInTwips(txtArchivo, 210, 3300, 3675, 285);

    const int tops[2] = {150, 630};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(this);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        ControlAdapter::setIndex(cmd[i], i);
        platform::placeInTwips(cmd[i], 4080, tops[i], 1335, 435);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    cmd[0]->setDefault(true);
    // The name box starts empty and sends no textChanged for that, so the matching state of Accept
    // is set by hand.
    cmd[0]->setEnabled(false);

    connect(Unidad, &QComboBox::currentIndexChanged, this, [this](int i) {
        platform::guardedRunSilent([&] {
            if (i >= 0) Carpeta->setPath(Unidad->itemText(i));
        });
    });
    connect(txtArchivo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // A name made only of blanks counts as none. The proposed name that Form_Load writes into
        // the box passes through here too, so it enables Accept without any typing.
        platform::guardedRunSilent([&] { cmd[0]->setEnabled(!platform::trimBlanks(texto).isEmpty()); });
    });
}

// The flag is raised before the load, so the lists and the name are set up once; showing the
// window again keeps what the user left in it.
void F_GUARDAR::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_GUARDAR::Form_Load() {
    // A folder to start in that is not there leaves the list on the home
    // folder after the box.
    platform::guardedRunSilent([&] {
        // Muted so that the change of drive does not fill the folder list with the drive's own
        // entry just before the home folder replaces it.
        const QSignalBlocker sinAvisos(Unidad);
        Unidad->setDrive(QDir::homePath());
        Carpeta->setPath(QDir::homePath());
    });
    platform::guardedRun(QStringLiteral("Form Load"), [&] {
        const bool castellano = booCastellano(strIdioma);
        setWindowTitle(castellano ? QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad")
                                  : QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena"));
        cmd[0]->setText(castellano ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
        cmd[1]->setText(castellano ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
        // The caption is longer than the design's width: the lists and the
        // name take the room it needs.
        platform::widenForTitle(*this, {Unidad, Carpeta, txtArchivo}, {cmd[0], cmd[1]});
        if (!strArchivoDefecto.isEmpty()) txtArchivo->setText(strArchivoDefecto);
        // A folder that is no longer there (a removed medium, a renamed
        // folder) opens on the nearest one above it that is.
        const QString inicial =
            strPathDefecto.isEmpty() ? QString() : ListaCarpetas::strCarpetaExistente(strPathDefecto);
        if (!inicial.isEmpty()) {
            // The drive goes first. Its signal is live here, so a change of drive sets the folder
            // list to the drive's entry, and the next line then replaces that with the wanted
            // folder; in the reverse order the folder would be lost.
            Unidad->setDrive(inicial);
            Carpeta->setPath(inicial);
        }
    });
}

void F_GUARDAR::cmd_Click(int p_intIndice) {
    platform::guardedRun(QStringLiteral("cmd_click"), [&] {
        if (p_intIndice == 0) {
            // Trimmed with the same function as the check that enables Accept, so a name that
            // check lets through is not empty here.
            m_strNombre = platform::trimBlanks(txtArchivo->text());
            m_strCarpeta = Carpeta->Path();
            // The answer and both parts are in place before accept() emits the dialog's closing
            // signals.
            booAceptar = true;
            accept();
        } else {
            m_strCarpeta.clear();
            m_strNombre.clear();
            booAceptar = false;
            reject();
        }
    });
}

QString F_GUARDAR::strArchivoEscogido() const { return strComponerNombreFichero(m_strCarpeta, m_strNombre); }

// Cuts the name at its first ".", not its last: in "copia.v2.zip" the first one is at position 5,
// which leaves "copia" and gives "copia.KVO". A name without a dot just gains the extension. An
// empty name gets none, so the cleared parts left by a cancel give an empty path and not a bare
// ".KVO".
QString F_GUARDAR::strComponerNombreFichero(const QString& p_strCarpeta, const QString& p_strNombre) {
    QString ruta;
    platform::guardedRun(QStringLiteral("Nombre fichero"), [&] {
        QString carpeta = p_strCarpeta;
        if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
        QString nombre = p_strNombre;
        if (!nombre.isEmpty()) {
            const qsizetype punto = nombre.indexOf(QLatin1Char('.'));
            if (punto >= 0) nombre.truncate(punto);
            nombre += QStringLiteral(".KVO");
        }
        ruta = carpeta + nombre;
    });
    return ruta;
}

}  // namespace backupmgr
