/*
 * Lets the user keep or drop candidates from a list handed in by the caller and gives back the tax
 * ids of those left checked. The constructor only builds and places the controls; the first show
 * runs Cargar, which fills the list from colNifs and records the sizes that resizeEvent works
 * from, so colNifs and strIdioma must be set before that. The list holds no key of its own: a list
 * index leads back to the row in colNifs, so neither may be reordered while the window is open.
 */
#include "retdesk/F_ELEGIR_DECLARANTES.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowFrame.h"

#include <QFont>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

namespace retdesk {

namespace {

using platform::ControlAdapter;

}  // namespace

F_ELEGIR_DECLARANTES::F_ELEGIR_DECLARANTES(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ELEGIR_DECLARANTES"));
    platform::setDialogFrame(*this, platform::DialogFrame::Sizable);
    setModal(true);
    setWindowTitle(QStringLiteral("Selección Declarantes"));
    resize(ControlAdapter::pixelsFromTwips(6600), ControlAdapter::pixelsFromTwips(5280));

    Fra = new QFrame(this);
    Fra->setObjectName(QStringLiteral("Fra"));
    Fra->setFrameShape(QFrame::StyledPanel);
    platform::placeInTwips(Fra, 120, 60, 6360, 4470);

    LstElegir = new QListWidget(Fra);
    LstElegir->setObjectName(QStringLiteral("LstElegir"));
    // Sorting stays off because Aceptar finds the row of an entry by its position; a sorted list
    // would hand back the wrong tax ids.
    LstElegir->setSortingEnabled(false);
    LstElegir->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont fuente = platform::pinnedFont(QStringLiteral("Courier New"));
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setPointSizeF(8.25);
    LstElegir->setFont(fuente);
    platform::placeInTwips(LstElegir, 120, 120, 6120, 4230);

    const struct {
        const char* texto;
        int left, width;
    } botones[3] = {{"&Aceptar", 3000, 1680}, {"&Cancelar", 4800, 1680}, {"&Seleccionar Todos", 120, 2160}};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(botones[i].texto), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(Cmd[i], i);
        Cmd[i]->setAutoDefault(false);
        platform::placeInTwips(Cmd[i], botones[i].left, 4680, botones[i].width, 390);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // With autoDefault off in all three, a button that gets the focus does not take over as the
    // default one, so Accept keeps that role.
    Cmd[0]->setDefault(true);
}

void F_ELEGIR_DECLARANTES::showEvent(QShowEvent* event) {
    if (!m_booCargada) {
        // Set before Cargar runs, so a later show neither adds the entries a second time nor takes
        // new starting sizes.
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_ELEGIR_DECLARANTES::Cargar() {
    const QString strTitulo = QStringLiteral("Form Load");
    platform::guardedRun(strTitulo, [&] { booAceptado = false; });
    platform::guardedRun(strTitulo, [&] {
        if (strIdioma == QLatin1String("E")) {
            Cmd[0]->setText(QStringLiteral("&Onartu"));
            Cmd[1]->setText(QStringLiteral("&Utzi"));
            Cmd[2]->setText(QStringLiteral("&Hautatu denak"));
        }
    });
    platform::guardedRun(strTitulo, [&] {
        // Entry i of the list stands for row i + 1 of colNifs.
        for (const auto& fila : colNifs) {
            auto* entrada =
                new QListWidgetItem(fila.value.valueAt(1) + QStringLiteral("  ") + fila.value.valueAt(2), LstElegir);
            entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
            // The check state is what makes the box appear; the flag alone would show none.
            entrada->setCheckState(Qt::Checked);
        }
    });
    platform::guardedRun(strTitulo, [&] {
        m_tamVentana = size();
        m_tamLista = LstElegir->size();
        m_tamMarco = Fra->size();
        for (int i = 0; i < 3; ++i) m_intIzquierda[i] = Cmd[i]->x();
        m_intArriba = Cmd[0]->y();
    });
}

void F_ELEGIR_DECLARANTES::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resizes that arrive before Cargar has measured the window are ignored, as there is no size
    // to start from yet; m_tamVentana is invalid until then.
    if (!m_booCargada || !m_tamVentana.isValid()) return;
    // The differences are load size minus present size, so growth is negative: from 440 to 500
    // wide gives dw = -60, and subtracting it makes the frame 60 wider and moves the buttons 60 to
    // the right. Starting from the load sizes each time keeps repeated resizes from adding up.
    const int dw = m_tamVentana.width() - width();
    const int dh = m_tamVentana.height() - height();
    // A size the window cannot take (the window made very small) is not
    // applied: the control keeps the one it has.
    const auto redimensionar = [&](QWidget* p_Control, const QSize& p_tamCarga) {
        const int intAncho = p_tamCarga.width() - dw;
        const int intAlto = p_tamCarga.height() - dh;
        p_Control->resize(intAncho > 0 ? intAncho : p_Control->width(), intAlto > 0 ? intAlto : p_Control->height());
    };
    redimensionar(Fra, m_tamMarco);
    redimensionar(LstElegir, m_tamLista);
    const int intArriba = m_intArriba - dh;
    for (int i = 0; i < 3; ++i) {
        const int intIzquierda = m_intIzquierda[i] - dw;
        Cmd[i]->move(intIzquierda >= 0 ? intIzquierda : Cmd[i]->x(), intArriba >= 0 ? intArriba : Cmd[i]->y());
    }
}

void F_ELEGIR_DECLARANTES::Cmd_Click(int p_intIndice) {
    platform::guardedRun(QString(), [&] {
        switch (p_intIndice) {
        case 0: Aceptar(); break;
        case 1:
            booAceptado = false;
            reject();
            break;
        default: SeleccionarTodos(); break;
        }
    });
}

void F_ELEGIR_DECLARANTES::Aceptar() {
    booAceptado = true;
    colNifsSeleccionados.clear();
    for (int i = 0; i < LstElegir->count(); ++i) {
        if (LstElegir->item(i)->checkState() != Qt::Checked) continue;
        FuncColecciones::FilaRegistro elegido;
        // The collection counts from 1 and the list from 0, so entry 0 reads row 1. A row that is
        // not found adds an empty tax id instead of dropping the entry.
        const FuncColecciones::FilaRegistro* fila = colNifs.at(i + 1);
        elegido.add(fila ? fila->valueAt(1) : QString());
        colNifsSeleccionados.add(std::move(elegido));
    }
    accept();
}

void F_ELEGIR_DECLARANTES::SeleccionarTodos() {
    for (int i = 0; i < LstElegir->count(); ++i) LstElegir->item(i)->setCheckState(Qt::Checked);
}

}  // namespace retdesk
