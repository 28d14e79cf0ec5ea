#include "common/ctlTextBox.h"

#include "common/BFG_FOR.h"
#include "common/FuncConversionYColecciones.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>

#include <limits>

using platform::ControlAdapter;

namespace {

const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
const QString kDigitos = QStringLiteral("0123456789");
// Refused in every format: characters that mean something in the system's
// record files, SQL text and markup, and line ends (a value is one line).
const QString kSiempreRechazados = QStringLiteral("<>[]'\"|*\n\r");

constexpr std::int32_t kBlanco = 0xFFFFFF;
constexpr std::int32_t kNegro = 0x000000;
constexpr std::int32_t kAzul = 0xFF0000;  // 0x00BBGGRR
// The text of a disabled box, a value the program computed. The
// platform's grey on the light yellow the screen manager gives such a box
// reads at under 2:1; this dark grey reads at over 7:1 on that yellow and
// on white, and still looks unlike the black of a value that was typed.
constexpr QRgb kTextoDeshabilitado = 0x505050;

// The box in the original was a multi-line text box whose limit was its
// own; the Qt limit stays out of the way so that text set by the program is
// never cut (typing is held to lngMaxLength by the key filter).
constexpr int kSinLimiteQt = 32767;

bool esFormatoNumerico(const QString& formato) {
    return formato == QLatin1String("IMPORTE") || formato == QLatin1String("NUMERO");
}

// Characters that typing never inserts: they are editing keys or shortcuts.
bool esCodigoDeControl(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

}  // namespace

ctlTextBox::ctlTextBox(QWidget* parent) : QLineEdit(parent) {
    resize(ControlAdapter::pixelsFromTwips(2760), ControlAdapter::pixelsFromTwips(345));
    setFrame(false);
    QLineEdit::setMaxLength(kSinLimiteQt);
    setAcceptDrops(false);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, QColor(kTextoDeshabilitado));
    setPalette(paleta);
    PonerColores(kBlanco, kNegro);
    connect(this, &QLineEdit::textChanged, this, &ctlTextBox::Change);
    // The focus moved on while the window was not active (a pick list
    // open, the program in the background): Qt then tells the box nothing,
    // and it would keep the colours of a visit that has ended.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* p_Ahora) {
        if (!m_booEnfocado || !p_Ahora || p_Ahora == this || hasFocus() || p_Ahora->window() != window()) return;
        AlPerderFoco();
        emit LostFocus();
    });
}

// --- Members

bool ctlTextBox::booTabStop() const { return ControlAdapter::tabStop(this).value_or(false); }

void ctlTextBox::booTabStop(bool p_booValor) { ControlAdapter::setTabStop(this, p_booValor); }

QString ctlTextBox::strCaracteresAceptados() const {
    if (m_strFormato == QLatin1String("NUMERO") || m_strFormato == QLatin1String("IMPORTE"))
        return kDigitos + QStringLiteral(",.") + (m_booSigno ? QStringLiteral("-") : QString());
    if (m_strFormato == QLatin1String("CODIGO")) return kDigitos;
    if (m_strFormato == QLatin1String("TEXTO")) {
        if (booCualquierCaracter) return QString();
        QString aceptados;
        if (booDigitos) aceptados += kDigitos;
        if (booAlfabeticos) aceptados += kLetras + kLetras.toLower();
        if (booEspacios) aceptados += QLatin1Char(' ');
        return aceptados + strOtrosCaracteres;
    }
    return QString();  // "FECHA", "HORA"
}

void ctlTextBox::Enfocar() {
    setFocus(Qt::OtherFocusReason);
    AlGanarFoco();
    QCoreApplication::processEvents();
}

void ctlTextBox::strCodigo(const QString& p_strValor) {
    m_strCodigo = platform::upperCase(FuncionesBasicas::strQuitarBlancos(p_strValor));
}

QString ctlTextBox::strCodigo() const { return m_strCodigo; }

std::int32_t ctlTextBox::lngCodigo() const {
    return static_cast<std::int32_t>(
        platform::toWholeNumber(platform::leadingNumber(m_strCodigo), platform::Rounding::HalfToEven,
                                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
            .value_or(0));
}

QString ctlTextBox::Text() const { return FuncionesBasicas::strQuitarBlancos(text()); }

void ctlTextBox::Text(const QString& p_strValor) { setText(FuncionesBasicas::strQuitarBlancos(p_strValor)); }

void ctlTextBox::lngMaxLength(std::int32_t p_lngValor) {
    if (p_lngValor >= 0) m_lngMaxLength = p_lngValor;
}

std::int32_t ctlTextBox::lngMaxLength() const { return m_lngMaxLength; }

void ctlTextBox::strToolTipText(const QString& p_strValor) { setToolTip(p_strValor); }

QString ctlTextBox::strToolTipText() const { return toolTip(); }

void ctlTextBox::intAlineacion(const QVariant& p_varValor) {
    bool ok = false;
    const int valor = p_varValor.toInt(&ok);
    if (ok) ControlAdapter::setAlignment(this, valor);
}

int ctlTextBox::intAlineacion() const { return ControlAdapter::alignment(this).value_or(0); }

void ctlTextBox::Enabled(bool p_booValor) {
    setEnabled(p_booValor);
    ControlAdapter::setBackColor(this, kBlanco);
}

bool ctlTextBox::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void ctlTextBox::lngBackColor(std::int32_t p_lngColor) { ControlAdapter::setBackColor(this, p_lngColor); }

std::int32_t ctlTextBox::lngBackColor() const { return ControlAdapter::backColor(this).value_or(kBlanco); }

void ctlTextBox::booSigno(bool p_booValor) { m_booSigno = p_booValor; }

bool ctlTextBox::booSigno() const { return m_booSigno; }

void ctlTextBox::strFormato(const QString& p_strValor) {
    static const QStringList formatos = {QStringLiteral("FECHA"),  QStringLiteral("HORA"),    QStringLiteral("TEXTO"),
                                         QStringLiteral("NUMERO"), QStringLiteral("IMPORTE"), QStringLiteral("CODIGO")};
    const QString formato = platform::upperCase(FuncionesBasicas::strQuitarBlancos(p_strValor));
    m_strFormato = formatos.contains(formato) ? formato : QStringLiteral("TEXTO");
}

QString ctlTextBox::strFormato() const { return m_strFormato; }

void ctlTextBox::booMayusculas(bool p_booValor) { m_booMayusculas = p_booValor; }

bool ctlTextBox::booMayusculas() const { return m_booMayusculas; }

// --- The key filter

bool ctlTextBox::booFiltrarCaracter(QChar& p_chrCaracter, qsizetype p_lngLongitud, bool p_booSeleccion) const {
    const char16_t codigo = p_chrCaracter.unicode();
    if (codigo == 8 || codigo == 9) return true;
    if (codigo < 127 && kSiempreRechazados.contains(p_chrCaracter)) return false;
    // Above ASCII only "ñ" and "Ñ" pass, and the letters a box's own format
    // names among its other characters: a box that holds names of a list
    // written with accents (the provinces) must take what the list holds.
    if (codigo >= 127 && p_chrCaracter != QChar(0x00F1) && p_chrCaracter != QChar(0x00D1) &&
        !(p_chrCaracter.isLetter() && strOtrosCaracteres.contains(p_chrCaracter, Qt::CaseSensitive)))
        return false;
    // A limit of 0 admits nothing but the replacement of a selection.
    if (p_lngLongitud >= m_lngMaxLength && !p_booSeleccion) return false;
    if (m_strFormato == QLatin1String("TEXTO") && m_booMayusculas) p_chrCaracter = p_chrCaracter.toUpper();
    const QString aceptados = strCaracteresAceptados();
    if (!aceptados.isEmpty() && !aceptados.contains(p_chrCaracter, Qt::CaseSensitive)) return false;
    if (!strProhibidos.isEmpty() && strProhibidos.contains(p_chrCaracter, Qt::CaseSensitive)) return false;
    return true;
}

QString ctlTextBox::strFiltrarTexto(const QString& p_strTexto) const {
    qsizetype longitud = text().size();
    qsizetype seleccion = hasSelectedText() ? selectedText().size() : 0;
    QString insertados;
    for (QChar c : p_strTexto) {
        if (esCodigoDeControl(c)) continue;
        if (!booFiltrarCaracter(c, longitud, seleccion > 0)) continue;
        insertados += c;
        longitud = longitud - seleccion + 1;  // the first one replaces the selection
        seleccion = 0;
    }
    return insertados;
}

void ctlTextBox::PegarFiltrado(const QString& p_strTexto) {
    if (isReadOnly()) return;
    const QString insertados = strFiltrarTexto(p_strTexto);
    if (!insertados.isEmpty()) insert(insertados);  // one step to undo
}

void ctlTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PegarFiltrado(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const int tecla = event->key();
    if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool control = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
    const QString texto = event->text();
    QChar caracter;
    if (control && tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
        // Ctrl+letter is the control code the original's filter saw (Ctrl+C
        // is 3, ...), whatever text the platform attaches to it.
        caracter = QChar(static_cast<char16_t>(tecla - Qt::Key_A + 1));
    } else if ((mods & (Qt::AltModifier | Qt::MetaModifier)) && !(mods & Qt::ControlModifier) && !texto.isEmpty() &&
               !esCodigoDeControl(texto.front())) {
        // Alt+letter is a command (an access key that this window may not
        // have), never a character: the platform attaches the letter's text
        // to it all the same. Ctrl+Alt is AltGr on some keyboards and types.
        event->ignore();
        return;
    } else if (texto.isEmpty() || tecla == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);  // cursor movement, Delete: not characters
        return;
    } else if (texto.size() > 1) {
        PegarFiltrado(texto);  // a composed sequence: each character as typed
        event->accept();
        return;
    } else {
        caracter = texto.front();
    }

    if (!booFiltrarCaracter(caracter, text().size(), hasSelectedText())) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            QLineEdit::keyPressEvent(event);  // inserts nothing and passes Enter on to the window
        else
            event->ignore();
        return;
    }
    if (esCodigoDeControl(caracter) || isReadOnly()) {
        QLineEdit::keyPressEvent(event);  // copy, select all and the like
        return;
    }
    insert(QString(caracter));
    event->accept();
}

void ctlTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtrado(event->preeditString(), event->attributes());
    filtrado.setCommitString(strFiltrarTexto(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtrado);
    event->accept();
}

void ctlTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && portapapeles->supportsSelection() && !isReadOnly()) {
        deselect();
        PegarFiltrado(portapapeles->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ctlTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Qt names none of the menu's actions: its paste entry is the one with
    // Qt's own (translated) text for it, or the paste shortcut after a tab.
    const QString textoPegar = QLineEdit::tr("&Paste");
    const QString atajoPegar = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* accion : menu->actions()) {
        if (!accion->text().startsWith(textoPegar) && !accion->text().endsWith(atajoPegar)) continue;
        disconnect(accion, &QAction::triggered, this, nullptr);
        connect(accion, &QAction::triggered, this, [this] { PegarFiltrado(QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// --- Focus

void ctlTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A popup closing or the program being activated again is not the user
    // entering the field: the text and colours of the visit stay.
    if (m_booEnfocado && (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason))
        return;
    AlGanarFoco();
}

void ctlTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    AlPerderFoco();
    emit LostFocus();
}

void ctlTextBox::AlGanarFoco() {
    strValorGotFocus = text();
    setSelection(0, static_cast<int>(text().size()));
    PonerColores(kAzul, kBlanco);
    m_booEnfocado = true;
}

void ctlTextBox::AlPerderFoco() {
    m_booEnfocado = false;
    setCursorPosition(0);
    deselect();
    PonerColores(kBlanco, kNegro);

    const QString texto = FuncionesBasicas::strQuitarBlancos(text());
    if (texto.isEmpty() || !esFormatoNumerico(m_strFormato)) return;
    const std::int32_t decimales = std::max<std::int32_t>(0, lngDecimales);
    // A whole number in the grouped form the screen shows ("2.500") has no
    // decimals to cut, in an amount as in a count: split as a number with
    // one point it would become 2,50 by merely passing through the field.
    if (FuncConversionYColecciones::booEnteroAgrupado(texto)) return;
    QString signo, entero, decimal;
    BFG_FOR::voidTrocearNumero(texto, signo, entero, decimal);
    const std::int32_t espacioEntero = lngNumeroMaximoDigitos - lngDecimales;
    if (espacioEntero <= 0) return;
    // Integer digits beyond the room are left for the screen's checks to
    // report: cutting them from the left would silently turn 123456 into
    // 23456. Only surplus decimals are cut.
    if (decimal.size() <= decimales) return;
    decimal.truncate(decimales);
    QString nuevo = signo + (entero.isEmpty() ? QStringLiteral("0") : entero);
    if (!decimal.isEmpty()) nuevo += QLatin1Char(',') + decimal;
    setText(nuevo);
}

void ctlTextBox::PonerColores(std::int32_t p_lngFondo, std::int32_t p_lngTexto) {
    ControlAdapter::setBackColor(this, p_lngFondo);
    ControlAdapter::setForeColor(this, p_lngTexto);
}
