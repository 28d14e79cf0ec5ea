#pragma once
// The text dialog of the writs: the allegations or the documentation of a
// writ, typed in a multi-line box of at most 65000 characters.
//
// Line ends: a stored text may hold CR LF, a lone CR or a lone LF; each
// shows as one line break, and the accepted text ends every line with
// CR LF (what the box gives for Enter), so no line end is lost and no CR
// takes the character after it. The cap counts a line end as the two
// characters it is stored as. The text is kept as typed, apostrophes
// included: the stores bind their values, so nothing needs to be replaced.

#include <QDialog>
#include <QString>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace writsmgr {

class F_ALEG_DOCU : public QDialog {
public:
    static constexpr std::int32_t kMaxCaracteres = 65000;

    explicit F_ALEG_DOCU(QWidget* parent = nullptr);

    bool booAlegacion = true;
    bool booDocumentacion = false;
    QString strIdioma = QStringLiteral("C");
    QString strTexto;
    bool booAceptar = false;

    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmd[2] = {nullptr, nullptr};

    // The box's text as it is stored: lines joined by CR LF.
    static QString strTextoGuardado(const QString& p_strCaja);
    // A stored text as the box shows it: every line end one break.
    static QString strTextoCaja(const QString& p_strGuardado);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Recortar();

    bool m_booCargado = false;
    bool m_booRecortando = false;
};

}  // namespace writsmgr
