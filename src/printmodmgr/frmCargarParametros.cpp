/*
 * Builds a parameter window from configuration rows, fills it from an INI file and writes the
 * entries back when they are accepted. The constructor makes one template of each control; the
 * caller then fills colPlantillaForm and calls booCrearControles, which clones the templates row
 * by row. Each input carries its parameter name in the property "Tag", and accepting uses that
 * name to find the row's section and key again, so the table must stay filled until the window
 * closes. booAceptar tells the caller how the window ended.
 */
#include "printmodmgr/frmCargarParametros.h"

#include "printmodmgr/TextosPrn.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/WindowFrame.h"
#include "common/platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace printmodmgr {

namespace {

using platform::ControlAdapter;

// One folder for the whole process, held in a function-local static so that it exists by the first
// call, whatever the order of static initialisation.
QString& carpetaBiblioteca() {
    static QString carpeta;
    return carpeta;
}

// In twips. The command buttons end at 8640 + 1215 = 9855, which leaves 180 free on the right, as
// much as the labels leave on the left.
constexpr std::int32_t kAnchoVentana = 10035;

// Positions and tab positions are 16-bit values: one that would pass the
// range is the runtime's overflow.
std::int16_t int16(std::int64_t valor) {
    // Callers add in a wider type and pass the sum here, so the excess is seen before it is cut to
    // 16 bits: 32700 + 500 arrives as 33200 and throws.
    if (valor > std::numeric_limits<std::int16_t>::max() || valor < std::numeric_limits<std::int16_t>::min())
        throw FalloPrn(strTextoDesbordamiento());
    return static_cast<std::int16_t>(valor);
}

void colocar(QWidget* w, std::int32_t izquierda, std::int32_t arriba, std::int32_t ancho, std::int32_t alto) {
    ControlAdapter::setLeft(w, izquierda);
    ControlAdapter::setTop(w, arriba);
    ControlAdapter::setWidth(w, ancho);
    ControlAdapter::setHeight(w, alto);
}

// A new element of the control array whose element 0 is `plantilla`: the
// same class and name, the template's left, width and height.
template <typename W>
W* cargarElemento(QWidget* padre, W* plantilla, int indice) {
    // Only name, geometry and font are copied. Text, tab position and other settings are left to
    // the caller, and the element stays hidden until show() is called.
    auto* w = new W(padre);
    w->setObjectName(plantilla->objectName());
    ControlAdapter::setIndex(w, indice);
    w->setGeometry(plantilla->geometry());
    w->setFont(plantilla->font());
    return w;
}

// Null when no control has that name and index, or when the one found is of another class.
template <typename W>
W* elemento(const QWidget* ventana, const char* nombre, int indice) {
    return qobject_cast<W*>(ControlAdapter::find(ventana, QString::fromLatin1(nombre), indice));
}

}  // namespace

QString frmCargarParametros::strCarpetaBiblioteca() {
    const QString& c = carpetaBiblioteca();
    return c.isEmpty() ? QCoreApplication::applicationDirPath() : c;
}

// The constructor reads the folder once to form strFicheroINI, so a change here reaches only
// windows created afterwards. An empty text brings back the program's folder.
void frmCargarParametros::strCarpetaBiblioteca(const QString& p_strCarpeta) { carpetaBiblioteca() = p_strCarpeta; }

frmCargarParametros::frmCargarParametros(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCargarParametros"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setWindowTitle(QStringLiteral("Cargar Parámetros"));
    setModal(true);
    strFicheroINI = platform::joinPath(strCarpetaBiblioteca(), QStringLiteral("~FicPar.ini"));
    SeleccionarFichero = [](QWidget* padre, const QString& titulo, const QString& filtro) {
        return QFileDialog::getOpenFileName(padre, titulo, QString(), filtro);
    };

    // Element 0 of each control array. The object names and index set here are what the lookups
    // search for, so they must match the names used in the accessors.
    auto* lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lblEntradaTexto"));
    ControlAdapter::setIndex(lbl, 0);
    colocar(lbl, 180, 240, 3075, 255);
    auto* txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txtEntradaParametro"));
    ControlAdapter::setIndex(txt, 0);
    colocar(txt, 3360, 180, 4515, 315);
    auto* cmd = new QPushButton(QStringLiteral("..."), this);
    cmd->setObjectName(QStringLiteral("cmdEscogerFichero"));
    ControlAdapter::setIndex(cmd, 0);
    // Push buttons in a dialog are auto-default unless told otherwise; turning it off keeps Enter
    // for "Aceptar".
    cmd->setAutoDefault(false);
    colocar(cmd, 7980, 180, 435, 315);
    auto* cbo = new QComboBox(this);
    cbo->setObjectName(QStringLiteral("cboLista"));
    ControlAdapter::setIndex(cbo, 0);
    cbo->setEditable(true);
    colocar(cbo, 3360, 660, 4515, 315);

    m_cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    m_cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    m_cmdAceptar->setDefault(true);
    colocar(m_cmdAceptar, 8640, 1320, 1215, 375);
    m_cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    m_cmdCancelar->setAutoDefault(false);
    colocar(m_cmdCancelar, 8640, 1740, 1215, 375);
    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    // A provisional height; booCrearControles sets the final one from the number of rows.
    setFixedSize(ControlAdapter::pixelsFromTwips(kAnchoVentana), ControlAdapter::pixelsFromTwips(2700));
}

frmCargarParametros::~frmCargarParametros() = default;

QLabel* frmCargarParametros::lblEntradaTexto(int i) const { return elemento<QLabel>(this, "lblEntradaTexto", i); }
QLineEdit* frmCargarParametros::txtEntradaParametro(int i) const {
    return elemento<QLineEdit>(this, "txtEntradaParametro", i);
}
QPushButton* frmCargarParametros::cmdEscogerFichero(int i) const {
    return elemento<QPushButton>(this, "cmdEscogerFichero", i);
}
QComboBox* frmCargarParametros::cboLista(int i) const { return elemento<QComboBox>(this, "cboLista", i); }

bool frmCargarParametros::booCrearControles() {
    // The failure's box keeps the two buttons this window's box always had.
    const auto informar = [](const platform::Failure& f) {
        platform::showMessage(platform::MessageKind::Information, QStringLiteral("booCrearControles"), f.text,
                              platform::MessageButtons::OkCancel);
    };
    return platform::guardedStepReported(false, informar, [&] {
        QLabel* lbl0 = lblEntradaTexto(0);
        QLineEdit* txt0 = txtEntradaParametro(0);
        QPushButton* cmd0 = cmdEscogerFichero(0);
        QComboBox* cbo0 = cboLista(0);
        // Hiding the templates also keeps them out of the save, which skips hidden controls.
        for (QWidget* w : std::initializer_list<QWidget*>{lbl0, txt0, cmd0, cbo0}) w->hide();

        // Twips for the top; index 1 because 0 is the template. The counters move on only after a
        // row that got controls, so indexes have no gaps.
        std::int16_t arriba = 200;
        std::int16_t indice = 1;
        std::int16_t tabulacion = 0;
        std::int16_t filas = 0;
        std::vector<std::pair<int, QWidget*>> orden;  // tab position, control

        auto etiqueta = [&](const FilaConfiguracion& fila) {
            QLabel* lbl = cargarElemento(this, lbl0, indice);
            lbl->setText(strItem(fila, itmClave) + u':');
            // The label sits 50 twips below the top of its input, to line up with the text inside
            // it.
            ControlAdapter::setTop(lbl, int16(std::int32_t(arriba) + 50));
            lbl->setProperty("TabIndex", int(tabulacion));
            lbl->show();
        };
        // Gives the value last saved for this row, or the empty text when the file holds none.
        auto valorGuardado = [&](const FilaConfiguracion& fila) {
            return FuncionesBasicas::INI_strLeerString(strFicheroINI, strItem(fila, itmSeccion),
                                                       strItem(fila, itmClave), QString());
        };

        for (const auto& e : colPlantillaForm) {
            const FilaConfiguracion& fila = e.value;
            const QString clase = strItem(fila, itmDialogo);
            if (clase == u"TXT" || clase == u"SFC") {
                etiqueta(fila);
                QLineEdit* txt = cargarElemento(this, txt0, indice);
                txt->setProperty("Tag", strItem(fila, itmNombre));
                ControlAdapter::setTop(txt, arriba);
                // The label takes the row's first tab position and the input the next. A "TXT" row
                // from 0 uses 0 and 1; an "SFC" row after it uses 2, 3 and 4 for label, text and
                // button, and the next row starts at 5.
                txt->setProperty("TabIndex", int(int16(tabulacion + 1)));
                orden.emplace_back(tabulacion + 1, txt);
                txt->setText(valorGuardado(fila));
                txt->show();
                if (clase == u"SFC") {
                    QPushButton* cmd = cargarElemento(this, cmd0, indice);
                    // The clone has neither the template's caption nor its auto-default setting,
                    // so both are given again.
                    cmd->setText(cmd0->text());
                    cmd->setAutoDefault(false);
                    ControlAdapter::setTop(cmd, arriba);
                    cmd->setProperty("TabIndex", int(int16(tabulacion + 2)));
                    orden.emplace_back(tabulacion + 2, cmd);
                    // Copied because indice goes on changing while the rows are built; the handler
                    // needs the number of its own row.
                    const int n = indice;
                    connect(cmd, &QPushButton::clicked, this, [this, n] { cmdEscogerFichero_Click(n); });
                    cmd->show();
                    tabulacion = int16(tabulacion + 3);
                } else {
                    tabulacion = int16(tabulacion + 2);
                }
            } else if (clase == u"PRI") {
                etiqueta(fila);
                QComboBox* cbo = cargarElemento(this, cbo0, indice);
                cbo->setEditable(true);
                cbo->setProperty("Tag", strItem(fila, itmNombre));
                cbo->addItems(platform::Printer::deviceNames());
                ControlAdapter::setTop(cbo, arriba);
                cbo->setProperty("TabIndex", int(int16(tabulacion + 1)));
                orden.emplace_back(tabulacion + 1, cbo);
                // Set after the list is filled, so that the saved name replaces whatever entry
                // adding the items made current. As the box is editable, a printer no longer in
                // the list is still shown.
                cbo->setCurrentText(valorGuardado(fila));
                cbo->show();
                tabulacion = int16(tabulacion + 2);
            } else {
                continue;  // no control, no place
            }
            indice = int16(indice + 1);
            arriba = int16(std::int32_t(arriba) + 500);
            filas = int16(filas + 1);
        }

        // Three rows give 500 * 3 + 700 = 2200 twips, with "Aceptar" at 750 and "Cancelar" at
        // 1200. 64 rows give 32700, the last height that fits; 65 would give 33200 and fail the
        // build.
        const std::int16_t alto = int16(500 * std::int32_t(filas) + 700);
        setFixedSize(ControlAdapter::pixelsFromTwips(kAnchoVentana), ControlAdapter::pixelsFromTwips(alto));
        ControlAdapter::setTop(m_cmdAceptar, alto - 1450);
        ControlAdapter::setTop(m_cmdCancelar, alto - 1000);

        // Tab runs through the rows in configuration order, then the two
        // commands.
        std::stable_sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Qt links tab order in pairs, so each control is chained to the one before it; the first
        // has no predecessor. Labels are not in the list.
        QWidget* anterior = nullptr;
        for (const auto& [posicion, w] : orden) {
            if (anterior) setTabOrder(anterior, w);
            anterior = w;
        }
        for (QWidget* w : {static_cast<QWidget*>(m_cmdAceptar), static_cast<QWidget*>(m_cmdCancelar)}) {
            if (anterior) setTabOrder(anterior, w);
            anterior = w;
        }
        // With no rows built there is no first input to take the focus.
        if (!orden.empty()) orden.front().second->setFocus();

        platform::centerOnScreen(*this);
        return true;
    });
}

void frmCargarParametros::cmdAceptar_Click() {
    booAceptar = true;
    const bool guardado = platform::guardedRunSilent([&] {
        // isHidden() looks at the control's own state, so rows already shown by the build count
        // even if the window itself is not on screen.
        for (QObject* c : ControlAdapter::controls(this)) {
            auto* w = qobject_cast<QWidget*>(c);
            if (!w || w->isHidden()) continue;
            QString texto;
            if (auto* txt = qobject_cast<QLineEdit*>(w))
                texto = txt->text();
            else if (auto* cbo = qobject_cast<QComboBox*>(w))
                texto = cbo->currentText();
            else
                continue;
            const FilaConfiguracion* fila = colPlantillaForm.find(w->property("Tag").toString());
            // The tag has to be a key of colPlantillaForm; without the row there is no section or
            // key to write under.
            if (!fila) throw FalloPrn(strTextoClaveInexistente());
            // A result of 0 means the value was not written. The throw ends the loop, and values
            // written before it stay in the file.
            if (FuncionesBasicas::INI_intEscribirString(strFicheroINI, strItem(*fila, itmSeccion),
                                                        strItem(*fila, itmClave), texto) == 0)
                throw FalloPrn(strTextoFicheroIlegible(strFicheroINI));
        }
    });
    if (!guardado) {
        // What was typed must not be taken for saved: the window stays open
        // so that the user can try again or cancel.
        booAceptar = false;
        return;
    }
    QDialog::accept();
}

// Nothing is written here, so the INI file keeps its earlier values for the next time.
void frmCargarParametros::cmdCancelar_Click() {
    booAceptar = false;
    QDialog::reject();
}

void frmCargarParametros::cmdEscogerFichero_Click(int p_intIndice) {
    const QString fichero =
        SeleccionarFichero ? SeleccionarFichero(this, QStringLiteral("Seleccione un Archivo"), QStringLiteral("*.*"))
                           : QString();
    // A cancelled choice leaves the text already in the box untouched.
    if (fichero.isEmpty()) return;
    // The button and text box of one row share the same index, which is how the path reaches the
    // right row.
    if (QLineEdit* txt = txtEntradaParametro(p_intIndice)) txt->setText(fichero);
}

// Closing the window by its frame counts as a cancel, even if an earlier value of booAceptar was
// true.
void frmCargarParametros::closeEvent(QCloseEvent* event) {
    booAceptar = false;
    QDialog::closeEvent(event);
}

}  // namespace printmodmgr
