/*
 * Shows a multi-line text for editing and gives it back only on Accept. The caller sets the kind,
 * the language and strTexto before exec(); the first show runs Form_Load, which turns the stored
 * line ends into box breaks and fills the box. Each change of the text runs Recortar, which holds
 * it within the cap. Accept converts the box text back into strTexto and sets booAceptar; other
 * ways of closing leave strTexto as it was.
 */
#include "writsmgr/F_ALEG_DOCU.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowFrame.h"

#include <QPlainTextEdit>
#include <QFont>
#include <QPushButton>
#include <QTextCursor>

namespace writsmgr {

namespace {

using platform::ControlAdapter;

// The stored length of a box text: each break is stored as CR LF.
qsizetype lngLongitudGuardada(const QString& p_strCaja) { return p_strCaja.size() + p_strCaja.count(u'\n'); }

}  // namespace

// Every kind of break is first brought to LF and then widened, so "a", LF, "b" grows from 3 to 4
// characters. The input is expected without CRs, as the box gives it: a CR LF would come out with
// two CRs.
QString F_ALEG_DOCU::strTextoGuardado(const QString& p_strCaja) {
    QString s = p_strCaja;
    s.replace(QChar::ParagraphSeparator, u'\n');
    s.replace(QChar::LineSeparator, u'\n');
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s;
}

QString F_ALEG_DOCU::strTextoCaja(const QString& p_strGuardado) {
    QString s = p_strGuardado;
    // CR LF goes first: if the lone CR were replaced before it, each CR LF would show as two
    // breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

F_ALEG_DOCU::F_ALEG_DOCU(QWidget* parent) : QDialog(parent) {
    platform::guardedRunSilent([&] {
        setObjectName(QStringLiteral("F_ALEG_DOCU"));
        platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
        setModal(true);
        // The design's widths hold their captions in an 8-point sans
        // serif; Arial's metric twin keeps them there.
        {
            QFont fuente = platform::pinnedFont(QStringLiteral("Arial"));
            fuente.setPointSizeF(8);
            setFont(fuente);
        }
        setWindowTitle(QStringLiteral("Alegaciones/Documentacion_"));
        setFixedSize(ControlAdapter::pixelsFromTwips(8895), ControlAdapter::pixelsFromTwips(4290));
        txtMemo = new QPlainTextEdit(this);
        txtMemo->setObjectName(QStringLiteral("txtMemo"));
        ControlAdapter::setIndex(txtMemo, 0);
        txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab leaves the box instead of typing a tab character.
        txtMemo->setTabChangesFocus(true);
        platform::placeInTwips(txtMemo, 120, 120, 8655, 3495);
        connect(txtMemo, &QPlainTextEdit::textChanged, this,
                [this] { platform::guardedRunSilent([&] { Recortar(); }); });
        const char* textos[2] = {"Aceptar_", "Cancelar_"};
        const int izquierdas[2] = {6315, 7560};
        for (int i = 0; i < 2; ++i) {
            cmd[i] = new QPushButton(QString::fromLatin1(textos[i]), this);
            cmd[i]->setObjectName(QStringLiteral("cmd"));
            ControlAdapter::setIndex(cmd[i], i);
            // Enter in the box starts a new line; neither button takes it.
            cmd[i]->setAutoDefault(false);
            cmd[i]->setDefault(false);
            platform::placeInTwips(cmd[i], izquierdas[i], 3720, 1215, 495);
        }
        connect(cmd[0], &QPushButton::clicked, this, [this] {
            platform::guardedRunSilent([&] {
                strTexto = strTextoGuardado(txtMemo->toPlainText());
                booAceptar = true;
                close();
            });
        });
        connect(cmd[1], &QPushButton::clicked, this, [this] {
            platform::guardedRunSilent([&] {
                booAceptar = false;
                close();
            });
        });
    });
}

void F_ALEG_DOCU::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_ALEG_DOCU::Form_Load() {
    platform::guardedRun(QStringLiteral("Form load"), [&] {
        // Only "E" gives the Basque captions; any other value falls to Spanish.
        const bool booEuskera = strIdioma == QLatin1String("E");
        if (booAlegacion)
            setWindowTitle(booEuskera ? QStringLiteral("Alegazioak") : QStringLiteral("Alegaciones"));
        else
            setWindowTitle(booEuskera ? QStringLiteral("Agiria") : QStringLiteral("Documentación"));
        cmd[0]->setText(booEuskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
        cmd[1]->setText(booEuskera ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
        txtMemo->setPlainText(strTextoCaja(strTexto));
        Recortar();
    });
}

// The box takes no more than the cap: what goes beyond it is cut off, as a
// box with a maximum length refuses it.
void F_ALEG_DOCU::Recortar() {
    // setPlainText below emits textChanged, which calls this method again; the flag makes that
    // inner call return at once.
    if (m_booRecortando) return;
    const QString texto = txtMemo->toPlainText();
    if (lngLongitudGuardada(texto) <= kMaxCaracteres) return;
    qsizetype n = 0, usados = 0;
    while (n < texto.size()) {
        // A break costs 2 and is never split: with 64999 used, a following break would make 65001,
        // so the loop stops before it. n is then the number of characters kept.
        const qsizetype paso = texto.at(n) == u'\n' ? 2 : 1;
        if (usados + paso > kMaxCaracteres) break;
        usados += paso;
        ++n;
    }
    m_booRecortando = true;
    txtMemo->setPlainText(texto.left(n));
    // Replacing the whole text puts the cursor back at the start, so it is moved to the end, where
    // the cut was made.
    txtMemo->moveCursor(QTextCursor::End);
    m_booRecortando = false;
}

}  // namespace writsmgr
