#include "screenmgr/F_LISTA.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"
#include "common/platform/WindowPlacement.h"
#include "screenmgr/FalloPantallas.h"
#include "common/platform/FontFamilies.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <vector>

namespace screenmgr {
namespace {

using platform::ControlAdapter;

}  // namespace

F_LISTA::F_LISTA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_LISTA"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    resize(ControlAdapter::pixelsFromTwips(5460), ControlAdapter::pixelsFromTwips(3540));

    grdLista = new platform::FlexGrid(this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    platform::placeInTwips(grdLista, 105, 90, 5265, 2805);
    grdLista->setCols(2);
    grdLista->setFixedRows(0);
    grdLista->setRows(1);

    QFont pequena = platform::pinnedFont(QStringLiteral("Small Fonts"));
    pequena.setPointSizeF(6.75);
    for (int i = 0; i < 2; ++i) {
        opt[i] = new QRadioButton(this);
        opt[i]->setObjectName(QStringLiteral("opt"));
        ControlAdapter::setIndex(opt[i], i);
        // Wider than the design's 2490 up to the buttons: the small font is
        // not on every system, and the Euskera captions must fit.
        platform::placeInTwips(opt[i], 120, i == 0 ? 2910 : 3180, 2835, 300);
        opt[i]->setFont(pequena);
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });

        cmd[i] = new QPushButton(this);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        ControlAdapter::setIndex(cmd[i], i);
        platform::placeInTwips(cmd[i], i == 0 ? 2970 : 4185, 3000, 1155, 435);
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    opt[0]->setChecked(true);
    cmd[0]->setDefault(true);

    picImagen = new QLabel(this);
    picImagen->setObjectName(QStringLiteral("picImagen"));
    platform::placeInTwips(picImagen, 1320, 3735, 825, 285);
    picImagen->hide();

    connect(grdLista, &platform::FlexGrid::selChange, this, [this] { grdLista_SelChange(); });
    connect(grdLista, &platform::FlexGrid::dblClick, this, [this] { cmd_Click(0); });
}

F_LISTA::~F_LISTA() = default;

std::int32_t F_LISTA::lngAnchoTexto(const QString& p_strTexto) const {
    return ControlAdapter::twipsFromPixels(picImagen->fontMetrics().horizontalAdvance(p_strTexto));
}

void F_LISTA::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_LISTA::Form_Load() {
    const QString titulo = QStringLiteral("Load");
    auto paso = [&](auto&& p) { platform::guardedRun(titulo, p); };
    const bool booEuskera = strIdioma == QLatin1String("E");

    // The design size is the outer size, frame included, which the window
    // only knows once it has one.
    paso([&] {
        ControlAdapter::setWidth(this, 5460);
        ControlAdapter::setHeight(this, 3540);
    });
    paso([&] { picImagen->setFont(grdLista->font()); });
    paso([&] { setWindowTitle(QStringLiteral(" ") + strTitulo); });
    paso([&] { platform::centerOnWholeScreen(*this); });
    const QString porCodigo =
        booEuskera ? QStringLiteral("Ordenatu kodearen arabera") : QStringLiteral("Ordenar por código");
    const QString porDescripcion =
        booEuskera ? QStringLiteral("Ordenatu deskripzioaren arabera") : QStringLiteral("Ordenar por descripción");
    paso([&] {
        strCampoDescripcion = booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
        cmd[0]->setText(booEuskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
        cmd[1]->setText(booEuskera ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar"));
    });
    paso([&] {
        opt[0]->setText(platform::isBlankText(strDescripcionOption1) ? porCodigo : strDescripcionOption1);
        opt[1]->setText(platform::isBlankText(strDescripcionOption2) ? porDescripcion : strDescripcionOption2);
    });

    const int total = Lista ? Lista->count() : 0;
    std::int32_t lngAnchoDescripcion = 3500;
    // Measuring a text is shaping it, most of the time a long list takes to
    // open. The width that counts is the capitals' (the description upper-
    // cased and trimmed). No text is wider than the advances of its
    // characters one by one and a pixel each for kerning; each character
    // turns into one capital, so the bound is read off the description as
    // it stands, from the advances of its characters' capitals. A text is
    // upper-cased and measured, once, only when that bound says it could be
    // the widest: the widths come out as if every text were measured.
    std::vector<QString> codigos;
    std::vector<QString> descripciones;
    std::vector<std::int32_t> anchos;
    std::vector<std::int32_t> cotas;
    std::array<int, 256> avancesLatin;  // the texts' usual characters, looked up fastest
    avancesLatin.fill(-1);
    QHash<QChar, int> avances;
    const QFontMetrics metrica = picImagen->fontMetrics();
    const auto avanceCapital = [&](QChar c) { return metrica.horizontalAdvance(platform::upperCase(QString(c))) + 1; };
    const auto avance = [&](QChar c) {
        if (c.unicode() < avancesLatin.size()) {
            int& a = avancesLatin[c.unicode()];
            if (a < 0) a = avanceCapital(c);
            return a;
        }
        auto a = avances.constFind(c);
        if (a == avances.cend()) a = avances.insert(c, avanceCapital(c));
        return *a;
    };
    const auto cotaDe = [&](const QString& texto) {
        int pixeles = 0;
        for (const QChar c : texto) pixeles += avance(c);
        return ControlAdapter::twipsFromPixels(pixeles);
    };
    const auto cota = [&](int i) { return cotas[i]; };
    const auto ancho = [&](int i) {
        if (anchos[i] < 0) anchos[i] = lngAnchoTexto(platform::trimBlanks(platform::upperCase(descripciones[i])));
        return anchos[i];
    };
    // Each entry's code and description, read once: a lookup by column
    // name folds the name and copies the text.
    paso([&] {
        codigos.reserve(static_cast<std::size_t>(total));
        descripciones.reserve(static_cast<std::size_t>(total));
        cotas.reserve(static_cast<std::size_t>(total));
        for (const auto& entrada : *Lista) {
            codigos.push_back(entrada.value.value(QStringLiteral("CODIGO")));
            descripciones.push_back(entrada.value.value(strCampoDescripcion));
            cotas.push_back(cotaDe(descripciones.back()));
        }
        anchos.assign(descripciones.size(), -1);
        std::vector<int> porCota(descripciones.size());
        for (int i = 0; i < static_cast<int>(porCota.size()); ++i) porCota[i] = i;
        std::stable_sort(porCota.begin(), porCota.end(), [&](int a, int b) { return cotas[a] > cotas[b]; });
        for (const int i : porCota) {
            if (cota(i) <= lngAnchoDescripcion) break;
            lngAnchoDescripcion = std::max(lngAnchoDescripcion, ancho(i));
        }
    });
    paso([&] {
        grdLista->setColWidth(0, 1000);
        grdLista->setColAlignment(0, platform::FlexGrid::CenterTop);
        grdLista->setColWidth(1, lngAnchoDescripcion);
        grdLista->setColAlignment(1, platform::FlexGrid::LeftTop);
        grdLista->setWordWrap(true);
    });
    // The grid gets its rows at once, in place of the design's empty
    // placeholder row, and each is filled where it stands: a row inserted
    // at a time costs the view a pass over the rows each time.
    paso([&] {
        if (total > 0 && static_cast<int>(codigos.size()) == total) {
            grdLista->setRows(total);
            for (int j = 0; j < total; ++j) {
                grdLista->setRowText(j, codigos[j] + QLatin1Char('\t') + descripciones[j]);
                if (cota(j) > grdLista->colWidth(1) && ancho(j) > grdLista->colWidth(1))
                    grdLista->setColWidth(1, ancho(j));
            }
        } else {
            cmd[0]->setEnabled(false);
            grdLista->setEnabled(false);
        }
    });
    paso([&] { grdLista->refresh(); });
    paso([&] {
        opt[0]->setVisible(booOrdenable);
        opt[1]->setVisible(booOrdenable);
        const int intOrden = booOrdenDescripcion ? 1 : 0;
        opt[intOrden]->setChecked(true);
        opt_Click(intOrden);
    });
    paso([&] {
        objManejadorControles.InicializarFormularioNormal(this);
        objManejadorControles.AsignarControlAdaptable(grdLista, true, true, false, false, 1, 1);
        for (int i = 0; i < 2; ++i)
            objManejadorControles.AsignarControlAdaptable(opt[i], false, false, false, true, 1, 1);
        for (int i = 0; i < 2; ++i)
            objManejadorControles.AsignarControlAdaptable(cmd[i], false, false, true, true, 1, 1);
    });
    paso([&] {
        if (lngAncho != 0) ControlAdapter::setWidth(this, lngAncho);
        if (lngAlto != 0) ControlAdapter::setHeight(this, lngAlto);
        objManejadorControles.Resize(this);
    });
}

void F_LISTA::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_booCargado) objManejadorControles.Resize(this);
}

void F_LISTA::opt_Click(int p_intIndex) {
    platform::guardedRunSilent([&] {
        grdLista->setCol(p_intIndex);
        grdLista->sortGenericAscending();
        grdLista->setCol(0);
        grdLista->setRow(0);
        grdLista->setColSel(grdLista->cols() - 1);
        grdLista->setRowSel(0);
        grdLista->refresh();
    });
}

void F_LISTA::grdLista_SelChange() {
    platform::guardedRunSilent([&] {
        const int fila = grdLista->rowSel();
        grdLista->setRow(fila);
        grdLista->setCol(0);
        grdLista->setColSel(grdLista->cols() - 1);
        grdLista->setRowSel(fila);
    });
}

void F_LISTA::cmd_Click(int p_intIndex) {
    platform::guardedRunSilent([&] {
        booAceptar = false;
        strCodigo.clear();
        strDescripcion.clear();
        if (p_intIndex == 0) {
            if (!cmd[0]->isEnabled()) return;
            strCodigo = grdLista->textMatrix(grdLista->row(), 0);
            strDescripcion = grdLista->textMatrix(grdLista->row(), 1);
            booAceptar = true;
        }
        m_booCerrando = true;
        done(p_intIndex == 0 ? QDialog::Accepted : QDialog::Rejected);
    });
}

void F_LISTA::reject() {
    // Escape and the window's close button: as Cancel.
    if (!m_booCerrando) {
        cmd_Click(1);
        return;
    }
    QDialog::reject();
}

void F_LISTA::done(int r) {
    platform::guardedRunSilent([&] { objManejadorControles.GuardarControlesConMemoria(this); });
    QDialog::done(r);
}

}  // namespace screenmgr
