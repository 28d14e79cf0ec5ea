/*
 * Asks the user where a database file with an expected name is, and hands back the path only once
 * it has passed the checks. The caller fills the public texts and strBDE before the first show,
 * when Cargar copies them into the controls. Cmd_Click then leads to browsing, accepting or
 * cancelling. strBDE has two roles: until acceptance it supplies the expected file name,
 * afterwards it holds the chosen path. booAceptado tells the caller which of the two it is.
 */
#include "retdesk/F_BUSCAR_BD.h"

#include "common/platform/ControlAdapter.h"

#include "common/BFG_FIC.h"
#include "common/platform/JetConversion.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowFrame.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace retdesk {
namespace {

using platform::ControlAdapter;

QFont Fuente(double p_dblPuntos, bool p_booNegrita = false) {
    QFont f = platform::pinnedFont(QStringLiteral("Arial"));
    f.setPointSizeF(p_dblPuntos);
    f.setBold(p_booNegrita);
    return f;
}

// Reduces a path to its file name in upper case without outer blanks, so "/datos/copia.mdb" and
// "COPIA.MDB" compare as equal.
QString strNombreComparable(const QString& p_strRuta) {
    return platform::trimBlanks(platform::upperCase(BFG_FIC::strExtraerNombreFichero(p_strRuta)));
}

}  // namespace

QStringList F_BUSCAR_BD::colFiltrosDialogo(const QString& p_strFiltro) {
    const QStringList partes = p_strFiltro.split(QLatin1Char('|'));
    QStringList filtros;
    // Takes two parts at a time; a last description without a pattern is dropped, and an empty
    // text gives no filters.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = platform::trimBlanks(partes[i]);
        // Skipping empty parts keeps a stray ";" from adding an empty pattern.
        QStringList patrones = platform::trimBlanks(partes[i + 1]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" is every file there, also the ones without a dot here.
        for (QString& p : patrones) {
            p = platform::trimBlanks(p);
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        }
        if (descripcion.endsWith(QLatin1Char(')')) && descripcion.contains(QLatin1Char('('))) {
            // The description shows its patterns already: the dialog reads
            // its last parenthesis, so it gets the real ones.
            descripcion = platform::trimRightBlanks(descripcion.left(descripcion.lastIndexOf(QLatin1Char('('))));
        }
        filtros << descripcion + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtros;
}

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_BUSCAR_BD"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setModal(true);
    setWindowTitle(QStringLiteral("Modelo 560. Recuperación de datos de la versión anterior"));
    setFixedSize(ControlAdapter::pixelsFromTwips(6510), ControlAdapter::pixelsFromTwips(2805));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    platform::placeInTwips(Frame1, 120, 60, 6270, 2010);

    Lbl[0] = new QLabel(Frame1);
    Lbl[0]->setObjectName(QStringLiteral("Lbl"));
    ControlAdapter::setIndex(Lbl[0], 0);
    Lbl[0]->setFont(Fuente(7.5));
    Lbl[0]->setWordWrap(true);
    Lbl[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeInTwips(Lbl[0], 120, 150, 6030, 600);

    Lbl[1] = new QLabel(QStringLiteral("Nota: sólo podrá ejecutar este proceso en este momento. "), Frame1);
    Lbl[1]->setObjectName(QStringLiteral("Lbl"));
    ControlAdapter::setIndex(Lbl[1], 1);
    Lbl[1]->setFont(Fuente(7.5, true));
    platform::placeInTwips(Lbl[1], 120, 810, 6030, 255);

    Txt[0] = new QLineEdit(Frame1);
    Txt[0]->setObjectName(QStringLiteral("Txt"));
    ControlAdapter::setIndex(Txt[0], 0);
    platform::placeInTwips(Txt[0], 120, 1260, 4770, 345);

    // The order here is the index Cmd_Click receives: 0 browses, 1 accepts, 2 cancels. The browse
    // button sits inside the frame, so its position counts from the frame's corner and not the
    // window's.
    const struct {
        const char* texto;
        QWidget* padre;
        int left, top, width;
    } botones[3] = {{"Examinar", Frame1, 5010, 1245, 1140},
                    {"&Aceptar", this, 3870, 2190, 1200},
                    {"&Cancelar", this, 5190, 2190, 1200}};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(botones[i].texto), botones[i].padre);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(Cmd[i], i);
        // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would then take the Enter key. Turned off, Enter stays with the accept button made
        // default below.
        Cmd[i]->setAutoDefault(false);
        platform::placeInTwips(Cmd[i], botones[i].left, botones[i].top, botones[i].width, 390);
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[1]->setDefault(true);
}

void F_BUSCAR_BD::showEvent(QShowEvent* event) {
    // Loading once keeps a path the user has typed from being overwritten when the window is shown
    // again.
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

// Every step has its own guarded run, so a failure in one text does not keep the path from being
// filled in at the end.
void F_BUSCAR_BD::Cargar() {
    const QString strTituloError = QStringLiteral("Form Load");
    platform::guardedRun(strTituloError, [&] { booAceptado = false; });
    // In this mode the wording is fixed and names the file taken from strBDE. Otherwise the
    // message and title are the caller's, the captions may switch to Basque, and the note is
    // hidden.
    if (booRecuperarAñoAnterior) {
        platform::guardedRun(strTituloError, [&] {
            Lbl[0]->setText(QStringLiteral("Indique la ubicación del archivo ") +
                            BFG_FIC::strExtraerNombreFichero(strBDE) +
                            QStringLiteral(" si desea importar los datos que tenía grabados en la versión anterior."));
            setWindowTitle(strAplicacion + QStringLiteral(" - Recuperación de datos de la versión anterior."));
        });
    } else {
        platform::guardedRun(strTituloError, [&] {
            Lbl[0]->setText(strMensaje);
            setWindowTitle(strTitulo);
            // For any other language the captions given in the constructor remain.
            if (strIdioma == QLatin1String("E")) {
                Cmd[1]->setText(QStringLiteral("&Onartu"));
                Cmd[2]->setText(QStringLiteral("&Utzi"));
                Cmd[0]->setText(QStringLiteral("&Bilatu"));
            }
            Lbl[1]->setVisible(false);
        });
    }
    platform::guardedRun(strTituloError, [&] { Txt[0]->setText(strBDE); });
}

void F_BUSCAR_BD::Cmd_Click(int p_intIndice) {
    platform::guardedRun(QStringLiteral("Buscar Base de Datos"), [&] {
        // Reset ahead of each action, so browsing, cancelling or a failed check leaves it false;
        // Aceptar alone sets it again.
        booAceptado = false;
        switch (p_intIndice) {
        case 0: Examinar(); break;
        case 1: Aceptar(); break;
        default: reject(); break;
        }
    });
}

// Only fills the text box. The checks are left to Aceptar, since a path can also be typed by hand.
void F_BUSCAR_BD::Examinar() {
    QFileDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("CDialog"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Names such as "TD560_BDE.MDB" must show under "*.mdb" too.
    dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
    const QStringList filtros = colFiltrosDialogo(strFiltro);
    dialogo.setNameFilters(filtros);
    // Preselects the second filter when there is one; with fewer, the dialog's own selection
    // stands.
    if (filtros.size() > 1) dialogo.selectNameFilter(filtros[1]);
    const QString strActual = platform::trimBlanks(Txt[0]->text());
    if (!strActual.isEmpty()) {
        const QString strCarpeta = BFG_FIC::strExtraerRuta(strActual);
        // A folder that does not exist is passed over and the dialog opens in its default place,
        // with the file name still proposed.
        if (!strCarpeta.isEmpty() && BFG_FIC::booEsDirectorio(strCarpeta)) dialogo.setDirectory(strCarpeta);
        dialogo.selectFile(BFG_FIC::strExtraerNombreFichero(strActual));
    }
    // Cancelling the dialog leaves the text box unchanged.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    Txt[0]->setText(dialogo.selectedFiles().constFirst());
}

// Checks that the file exists, then its name, then whether its format needs the user's consent.
// Each refusal returns with the window open, the focus in the text box and strBDE untouched, so
// the user can correct the path and try again.
void F_BUSCAR_BD::Aceptar() {
    const QString strRuta = Txt[0]->text();
    if (!BFG_FIC::booExisteFichero(strRuta)) {
        platform::showInformation(windowTitle(), strErrorFicheroInexistente);
        Txt[0]->setFocus();
        return;
    }
    // The message shows this comparable form: with strBDE "/datos/copia.mdb" the user is told
    // 'COPIA.MDB', though any case is accepted.
    const QString strEsperado = strNombreComparable(strBDE);
    if (strNombreComparable(strRuta) != strEsperado) {
        platform::showInformation(windowTitle(),
                                  strErrorNombreFichero + QStringLiteral(" '") + strEsperado + QLatin1Char('\''));
        Txt[0]->setFocus();
        return;
    }
    // The question comes up only for a file that looks like a Jet database; others go straight on.
    if (platform::looksLikeJet(strRuta) && !booConvertirJet(strRuta)) {
        Txt[0]->setFocus();
        return;
    }
    // Assigned only after the name check, which reads the expected name from strBDE. The results
    // are set before accept() so that they are ready when the window closes.
    strBDE = strRuta;
    booAceptado = true;
    accept();
}

// The file is only read: what is converted is a copy, so "No" leaves the
// file and the window as they were. The previous-edition mode speaks
// Castellano, as its other texts do.
bool F_BUSCAR_BD::booConvertirJet(const QString& p_strRuta) {
    const QString strNombre = BFG_FIC::strExtraerNombreFichero(platform::trimBlanks(p_strRuta));
    // Basque needs both conditions: language "E" is ignored in the previous-edition mode.
    const bool booEuskera = !booRecuperarAñoAnterior && strIdioma == QLatin1String("E");
    const QString strPregunta =
        booEuskera ? strNombre + QStringLiteral(
                                     " fitxategia Windows-eko programa baten datu-basea da. Bere datuak "
                                     "irakurtzeko, kopia bat programa honen formatura bihurtuko da; fitxategia ez "
                                     "da aldatuko.\nBihurtu nahi duzu?")
                   : QStringLiteral("El archivo ") + strNombre +
                         QStringLiteral(
                             " es una base de datos de un programa para Windows. Para leer sus datos se "
                             "convertirá una copia al formato de este programa; el archivo no se "
                             "modificará.\n¿Desea convertirla?");
    // Only an explicit yes counts as consent. The method converts nothing itself; it just passes
    // on the answer.
    return platform::showMessage(platform::MessageKind::Question, windowTitle(), strPregunta,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace retdesk
