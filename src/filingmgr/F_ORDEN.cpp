/*
 * Lets the user move columns between two lists, those available and those in the sort order, and
 * writes each move straight into the colOrden of the shared objGesPresentacion. The list entries
 * carry one-based positions in colCampos or colOrden; cmd_Click turns them into additions or
 * removals and then rebuilds both lists, because a move makes the old positions stale.
 * objGesPresentacion has to be set before the first show, which does the loading.
 */
#include "filingmgr/F_ORDEN.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsGesPresentacion.h"
#include "common/platform/WindowPlacement.h"
#include "common/platform/FontFamilies.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <vector>

namespace filingmgr {
namespace {

using platform::ControlAdapter;

constexpr int kNumero = Qt::UserRole;  // the item number an entry carries

}  // namespace

F_ORDEN::F_ORDEN(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("F_ORDEN"));
    platform::setDialogFrame(*this, platform::DialogFrame::Sizable);
    setWindowTitle(QStringLiteral("Definición de la ordenación de la lista _"));
    setSizeGripEnabled(true);
    resize(ControlAdapter::pixelsFromTwips(5490), ControlAdapter::pixelsFromTwips(4485));

    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Fra = marco;
    NombrarControl(Fra, QStringLiteral("Fra"));
    platform::placeInTwips(Fra, 30, 30, 5385, 3885);

    QFont titulo = platform::pinnedFont(QStringLiteral("MS Sans Serif"));
    titulo.setStyleHint(QFont::SansSerif);
    titulo.setPointSizeF(8.25);
    titulo.setBold(true);
    const char* const disenos[2] = {"Campos Diponibles _", "Campos por los que se ordenará la lista _"};
    const char* const tags[2] = {"M_LISTA_DISP", "M_LISTA_ORDEN"};
    // Index 0 is the available side and 1 the order side, here and in the methods that fill and
    // read the lists.
    for (int i = 0; i < 2; ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(disenos[i]), Fra);
        NombrarControl(lbl[i], QStringLiteral("lbl"), i);
        lbl[i]->setProperty(clsGesMSG::kPropiedadTag, QLatin1String(tags[i]));
        lbl[i]->setAlignment(Qt::AlignCenter);
        lbl[i]->setWordWrap(true);
        lbl[i]->setFont(titulo);
        // A QLabel does not paint its own background by default, so the colour set next would not
        // show without this.
        lbl[i]->setAutoFillBackground(true);
        ControlAdapter::setBackColor(lbl[i], 0x00C0FFFF);
        platform::placeInTwips(lbl[i], i == 0 ? 150 : 3090, 210, 2145, 435);

        lst[i] = new QListWidget(Fra);
        NombrarControl(lst[i], QStringLiteral("lst"), i);
        lst[i]->setSelectionMode(QAbstractItemView::SingleSelection);
        platform::placeInTwips(lst[i], i == 0 ? 180 : 3120, 720, 2085, 2985);
    }
    const char* const flechas[4] = {">", ">>", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(QLatin1String(flechas[i]), Fra);
        NombrarControl(cmd[i], QStringLiteral("cmd"), i);
        cmd[i]->setAutoDefault(false);
        platform::placeInTwips(cmd[i], 2490, 1200 + 450 * i, 435, 405);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    cmdSalir = new QPushButton(QStringLiteral("&Salir _"), this);
    NombrarControl(cmdSalir, QStringLiteral("cmdSalir"));
    cmdSalir->setProperty(clsGesMSG::kPropiedadTag, QStringLiteral("M_SALIR"));
    cmdSalir->setAutoDefault(false);
    platform::placeInTwips(cmdSalir, 4170, 3990, 1245, 435);
    // The opener learns of changes from booDatosModificados, which stays readable after the dialog
    // has closed.
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
}

F_ORDEN::~F_ORDEN() = default;

void F_ORDEN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_booCargado) return;
    m_booCargado = true;
    Form_Load();
}

void F_ORDEN::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    platform::guardedRun(titulo, [&] { platform::centerOnScreen(*this); });
    platform::guardedRun(titulo, [&] {
        // Reports a missing object as a failure of this step; the two loaders below then just
        // leave their lists empty.
        if (!objGesPresentacion) throw FalloPresentacion(QStringLiteral("Se requiere un objeto"));
        objGesPresentacion->objGestorMensajes.CargarMensajes(this, QStringLiteral("M_FORM_ORDEN"));
    });
    platform::guardedRun(titulo, [&] {
        CargarCamposDisponibles();
        CargarCamposOrden();
    });
    // Cleared last, so that the flag stands for moves made by the user after the load.
    booDatosModificados = false;
}

// Compares by strNombre, the same value cmd_Click uses as the key in colOrden. The caller must
// have checked objGesPresentacion for null.
bool F_ORDEN::booCampoEnOrden(const clsCampoConsulta& p_objCampo) const {
    for (const auto& entrada : objGesPresentacion->colOrden)
        if (entrada.value->strNombre == p_objCampo.strNombre) return true;
    return false;
}

void F_ORDEN::CargarCamposDisponibles() {
    lst[0]->clear();
    if (!objGesPresentacion) return;
    int n = 0;
    for (const auto& entrada : objGesPresentacion->colCampos) {
        // Counts the skipped columns too, since the number is a position in colCampos. With A
        // sortable, B not and C sortable, C is the second entry but carries 3. The return below
        // leaves just the lambda, so the loop goes on.
        ++n;
        platform::guardedRunSilent([&] {
            const clsCampoConsulta& campo = *entrada.value;
            if (!campo.booOrdenable || booCampoEnOrden(campo)) return;
            auto* elemento = new QListWidgetItem(campo.strDescripcion, lst[0]);
            elemento->setData(kNumero, n);
        });
    }
}

void F_ORDEN::CargarCamposOrden() {
    lst[1]->clear();
    if (!objGesPresentacion) return;
    int n = 0;
    for (const auto& entrada : objGesPresentacion->colOrden) {
        ++n;
        platform::guardedRunSilent([&] {
            auto* elemento = new QListWidgetItem(entrada.value->strDescripcion, lst[1]);
            elemento->setData(kNumero, n);
        });
    }
}

void F_ORDEN::cmd_Click(int p_Index) {
    if (!objGesPresentacion) return;
    QListWidget* origen = p_Index <= 1 ? lst[0] : lst[1];
    // The positions are collected before anything moves, because the rebuilt lists delete the
    // entries that hold them.
    std::vector<int> numeros;
    if (p_Index == 1 || p_Index == 3) {
        for (int i = 0; i < origen->count(); ++i) numeros.push_back(origen->item(i)->data(kNumero).toInt());
    } else if (QListWidgetItem* elegido = origen->currentItem(); elegido && elegido->isSelected()) {
        numeros.push_back(elegido->data(kNumero).toInt());
    }
    clsGesPresentacion::ColeccionCampos& orden = objGesPresentacion->colOrden;
    if (p_Index <= 1) {
        for (int n : numeros)
            platform::guardedRunSilent([&] {
                // New columns go after those already in the order, and >> adds them in
                // configuration order. A position without a column gives null and is skipped.
                if (const auto* campo = objGesPresentacion->colCampos.at(n)) orden.add(*campo, (*campo)->strNombre);
            });
    } else {
        // Removes from the highest position down, since each removal shifts the later ones. For 1,
        // 2, 3 it removes 3, then 2, then 1; going upwards, removing 1 would turn the old 3 into
        // 2, and the next removal would take the wrong column.
        for (auto i = numeros.rbegin(); i != numeros.rend(); ++i)
            platform::guardedRunSilent([&] { orden.removeAt(*i); });
    }
    // With nothing selected the flag and both lists stay as they are.
    if (numeros.empty()) return;
    booDatosModificados = true;
    CargarCamposDisponibles();
    CargarCamposOrden();
}

}  // namespace filingmgr
