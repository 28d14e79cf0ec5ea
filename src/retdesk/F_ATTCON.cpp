/*
 * Lays out a fixed window of contact details from constant tables and fills it when it is first
 * shown. The constructor creates the labels and lines at positions given in twips, without
 * captions. The first showEvent runs Cargar, which has the screen definition set the captions and
 * then, in booModoLV, hides the Friday rows and closes the gaps they leave. strIdioma and
 * booModoLV must therefore be set before the first show, as later changes are not picked up.
 */
#include "retdesk/F_ATTCON.h"

#include "common/platform/ControlAdapter.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/ServiciosPrograma.h"

#include "common/platform/RuntimeFailure.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowFrame.h"

#include <QFrame>
#include <QLabel>

namespace retdesk {
namespace {

using platform::ControlAdapter;

const QColor kAzulOscuro(0, 0, 128);
const QColor kVerdeOscuro(0, 64, 0);

// Chooses the font, alignment and box size of a caption in the constructor's switch.
enum class Clase { Encabezado, Bloque, Fila, Nota };

// One caption label: indice is its slot in Lbl and top its position in twips. The left edge and
// the size follow from clase.
struct Etiqueta {
    int indice;
    const char* tag;
    int top;
    Clase clase;
    bool programa;  // in the program help desk's block
};

// Listed from top to bottom, not by index. The indices 0 to 11 each occur once, which fills the
// whole of Lbl; Cargar uses those pointers without a null check.
constexpr Etiqueta kEtiquetas[] = {
    {0, "INFORMACION", 120, Clase::Encabezado, false},
    {4, "IMPUESTO", 930, Clase::Bloque, false},
    {5, "LUNES", 1290, Clase::Fila, false},
    {6, "VIERNES", 1560, Clase::Fila, false},
    {2, "TELEFONO", 1830, Clase::Fila, false},
    {3, "EMAIL", 2100, Clase::Fila, false},
    {7, "PROGRAMA", 2430, Clase::Bloque, true},
    {9, "LUNES", 2850, Clase::Fila, true},
    {8, "VIERNES", 3120, Clase::Fila, true},
    {11, "TELEFONO", 3390, Clase::Fila, true},
    {10, "EMAIL", 3660, Clase::Fila, true},
    {1, "COSTO", 4020, Clase::Nota, false},
};

struct Dato {
    int indice;
    const char* tag;
    int top;
};

// Each top repeats that of the caption beside it, for example 1830 for index 2 and for the first
// "TELEFONO". Move one and the other has to follow. Indices 0 to 3 belong to the first block, 4 to
// 7 to the second.
constexpr Dato kDatos[] = {
    {0, "KVO_HOR_LJ", 1290},    {1, "KVO_HOR_V", 1560},    {2, "KVO_TEL", 1830},    {3, "KVO_EMAIL", 2100},
    {4, "ZENVOR_HOR_LJ", 2850}, {5, "ZENVOR_HOR_V", 3120}, {6, "ZENVOR_TEL", 3390}, {7, "ZENVOR_EMAIL", 3660},
};

// The separators lie under the heading, between the two blocks and above the closing note.
constexpr int kLineas[] = {810, 2370, 3960};

QFont Fuente(double p_dblPuntos, bool p_booNegrita = false, bool p_booCursiva = false) {
    QFont f = platform::pinnedFont(QStringLiteral("Arial"));
    f.setPointSizeF(p_dblPuntos);
    f.setBold(p_booNegrita);
    f.setItalic(p_booCursiva);
    return f;
}

// Works on a copy of the label's palette, so its other colours stay as they were.
void PonerColor(QLabel* p_Etiqueta, const QColor& p_Color) {
    QPalette paleta = p_Etiqueta->palette();
    paleta.setColor(QPalette::WindowText, p_Color);
    p_Etiqueta->setPalette(paleta);
}

}  // namespace

F_ATTCON::F_ATTCON(const ServiciosPrograma& p_Servicios, QWidget* parent) : QDialog(parent), m_Servicios(p_Servicios) {
    setObjectName(QStringLiteral("F_ATTCON"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setModal(true);
    setWindowTitle(QStringLiteral("Atención a consultas_"));
    setFixedSize(ControlAdapter::pixelsFromTwips(6615), ControlAdapter::pixelsFromTwips(4290));

    for (const Etiqueta& e : kEtiquetas) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Lbl"));
        ControlAdapter::setIndex(l, e.indice);
        l->setProperty("Tag", QString::fromLatin1(e.tag));
        switch (e.clase) {
        case Clase::Encabezado:
            l->setFont(Fuente(8.25, true));
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
            platform::placeInTwips(l, 150, e.top, 6390, 600);
            break;
        case Clase::Bloque:
            l->setFont(Fuente(8.25, true));
            PonerColor(l, e.programa ? kVerdeOscuro : kAzulOscuro);
            platform::placeInTwips(l, 150, e.top, 6390, 285);
            break;
        case Clase::Fila:
            l->setFont(Fuente(8.25));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            platform::placeInTwips(l, 150, e.top, 2265, 240);
            break;
        case Clase::Nota:
            l->setFont(Fuente(6.75, false, true));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            platform::placeInTwips(l, 150, e.top, 6390, 225);
            break;
        }
        // Stored by the table's index and not by loop position, because Cargar addresses the
        // labels by that number.
        Lbl[e.indice] = l;
    }
    for (const Dato& d : kDatos) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("LblDat"));
        ControlAdapter::setIndex(l, d.indice);
        l->setProperty("Tag", QString::fromLatin1(d.tag));
        l->setFont(Fuente(8.25));
        l->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint its own background and the white set below would
        // not show.
        l->setAutoFillBackground(true);
        QPalette paleta = l->palette();
        paleta.setColor(QPalette::Window, Qt::white);
        // Gives the data the same colour as the heading of its block.
        paleta.setColor(QPalette::WindowText, d.indice < 4 ? kAzulOscuro : kVerdeOscuro);
        l->setPalette(paleta);
        platform::placeInTwips(l, 2535, d.top, 3405, 240);
        LblDat[d.indice] = l;
    }
    for (int i = 0; i < 3; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1"));
        ControlAdapter::setIndex(Line1[i], i);
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setFrameShadow(QFrame::Sunken);
        platform::placeInTwips(Line1[i], 150, kLineas[i], 6390, 30);
    }
}

void F_ATTCON::showEvent(QShowEvent* event) {
    // The window loads when it is shown: its caller sets the language first.
    if (!m_booCargada) {
        // Set before loading, so a failed load is not tried again. A second run would also read
        // tops that have already moved and push the rows up once more.
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

// The captions and the row shift run in separate guarded runs: if the screen definition is
// missing, that is reported and the rows are still rearranged.
void F_ATTCON::Cargar() {
    const QString strTitulo = QStringLiteral("Form load");
    platform::guardedRun(strTitulo, [&] {
        if (!m_Servicios.goGestorPantallas) throw FalloPrograma(strTextoSinObjeto());
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(QStringLiteral("F_ATTCON"));
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, true);
    });
    // Outside this mode the Friday rows stay visible and the layout remains as the tables give it.
    if (!booModoLV) return;
    platform::guardedRun(strTitulo, [&] {
        const auto top = [](QLabel* l) { return ControlAdapter::top(l).value_or(0); };
        const auto subir = [](QLabel* l, std::int32_t p_lngTop) { ControlAdapter::setTop(l, p_lngTop); };
        for (QLabel* oculta : {Lbl[6], Lbl[8], LblDat[1], LblDat[5]}) oculta->setVisible(false);
        // Each row takes the place of the one above it, read before that
        // one moves.
        std::int32_t t = top(Lbl[2]);
        // With the table's tops, the e-mail row goes from 2100 to 1830, the telephone row from
        // 1830 to 1560 and the hidden Friday row to 1290, behind the remaining hours row.
        subir(Lbl[3], t);
        subir(LblDat[3], t);
        t = top(Lbl[6]);
        subir(Lbl[2], t);
        subir(LblDat[2], t);
        t = top(Lbl[5]);
        subir(Lbl[6], t);
        subir(LblDat[1], t);
        // The same three moves for the second block: e-mail to 3390, telephone to 3120, hidden
        // Friday row to 2850. Headings and separators keep their places.
        t = top(Lbl[11]);
        subir(Lbl[10], t);
        subir(LblDat[7], t);
        t = top(Lbl[8]);
        subir(Lbl[11], t);
        subir(LblDat[6], t);
        t = top(Lbl[9]);
        subir(Lbl[8], t);
        subir(LblDat[5], t);
    });
}

}  // namespace retdesk
