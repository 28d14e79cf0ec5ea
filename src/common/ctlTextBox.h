#pragma once
// The formatted text box every data window types its values in: a line edit
// with a format, a filter of the characters that may be typed, optional
// upper-casing, a limit on the digits of a number applied when the field is
// left, a code held beside the text, and fixed focus colours.
//
// The screen manager sets its members by name (each is a Qt property of the
// same name, so ControlAdapter::setMember reaches them); hosts also call
// them directly. Everything that puts characters into the box on the user's
// behalf goes through the one key filter: typed keys, pasting (keyboard,
// context menu, middle button) and input methods. Pasted or composed text
// is filtered as if its characters were typed one after the other, so a
// paste can never bring in a character, or a length, that typing could not.
// Dropping text onto the box is refused. Text set by the program (Text) is
// not filtered, as in the original.
//
// Colours are the toolkit's colour numbers (0x00BBGGRR), see ControlAdapter.

#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <cstdint>

class ctlTextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString strValorGotFocus MEMBER strValorGotFocus)
    Q_PROPERTY(qint32 lngNumeroMaximoDigitos MEMBER lngNumeroMaximoDigitos)
    Q_PROPERTY(qint32 lngDecimales MEMBER lngDecimales)
    Q_PROPERTY(bool booCualquierCaracter MEMBER booCualquierCaracter)
    Q_PROPERTY(bool booAlfabeticos MEMBER booAlfabeticos)
    Q_PROPERTY(bool booDigitos MEMBER booDigitos)
    Q_PROPERTY(bool booEspacios MEMBER booEspacios)
    Q_PROPERTY(QString strOtrosCaracteres MEMBER strOtrosCaracteres)
    Q_PROPERTY(QString strProhibidos MEMBER strProhibidos)
    Q_PROPERTY(bool booTabStop READ booTabStop WRITE booTabStop)
    Q_PROPERTY(QString strCaracteresAceptados READ strCaracteresAceptados)
    Q_PROPERTY(QString strCodigo READ strCodigo WRITE strCodigo)
    Q_PROPERTY(qint32 lngCodigo READ lngCodigo)
    Q_PROPERTY(QString Text READ Text WRITE Text)
    Q_PROPERTY(qint32 lngMaxLength READ lngMaxLength WRITE lngMaxLength)
    Q_PROPERTY(QString strToolTipText READ strToolTipText WRITE strToolTipText)
    Q_PROPERTY(int intAlineacion READ intAlineacion WRITE intAlineacion)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled)
    Q_PROPERTY(qint32 lngBackColor READ lngBackColor WRITE lngBackColor)
    Q_PROPERTY(bool booSigno READ booSigno WRITE booSigno)
    Q_PROPERTY(QString strFormato READ strFormato WRITE strFormato)
    Q_PROPERTY(bool booMayusculas READ booMayusculas WRITE booMayusculas)

public:
    explicit ctlTextBox(QWidget* parent = nullptr);

    // 1. Public fields.
    QString strValorGotFocus;
    std::int32_t lngNumeroMaximoDigitos = 0;
    std::int32_t lngDecimales = 0;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;

    // 2.-15. Members.
    bool booTabStop() const;
    void booTabStop(bool p_booValor);
    QString strCaracteresAceptados() const;
    void Enfocar();
    void strCodigo(const QString& p_strValor);
    QString strCodigo() const;
    std::int32_t lngCodigo() const;
    QString Text() const;
    void Text(const QString& p_strValor);
    void lngMaxLength(std::int32_t p_lngValor);
    std::int32_t lngMaxLength() const;
    void strToolTipText(const QString& p_strValor);
    QString strToolTipText() const;
    // 0 left, 1 right, 2 centre; anything else is ignored.
    void intAlineacion(const QVariant& p_varValor);
    int intAlineacion() const;
    void Enabled(bool p_booValor);
    bool Enabled() const;
    void lngBackColor(std::int32_t p_lngColor);
    std::int32_t lngBackColor() const;
    void booSigno(bool p_booValor);
    bool booSigno() const;
    void strFormato(const QString& p_strValor);
    QString strFormato() const;
    void booMayusculas(bool p_booValor);
    bool booMayusculas() const;

signals:
    // The text changed, typed or set.
    void Change();
    // The host-level loss of focus: raised after the box's own handling, so
    // a number field's text is already trimmed when the host sees it.
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The key filter for one character typed into a text of `longitud`
    // characters with or without a selection: false when refused; the
    // character may come back upper-cased.
    bool booFiltrarCaracter(QChar& p_chrCaracter, qsizetype p_lngLongitud, bool p_booSeleccion) const;
    // The characters of `texto` that typing them one after the other at the
    // cursor would insert.
    QString strFiltrarTexto(const QString& p_strTexto) const;
    void PegarFiltrado(const QString& p_strTexto);
    void AlGanarFoco();
    void AlPerderFoco();
    void PonerColores(std::int32_t p_lngFondo, std::int32_t p_lngTexto);

    QString m_strFormato = QStringLiteral("TEXTO");
    bool m_booSigno = false;
    bool m_booMayusculas = false;
    QString m_strCodigo;
    std::int32_t m_lngMaxLength = 0;
    bool m_booEnfocado = false;  // between the box's own gain and loss of focus
};
