#pragma once
// The start screen: a borderless window with a picture, the application's
// name, the year and one progress line, shown while the main program opens
// its databases and loads its components. The progress line repaints at
// once although the caller goes on working.
//
// It is an ordinary window, not one that stays on top: a message box that
// start-up opens (a database to retry, a program locked by another user)
// must never sit under it. While such a modal window is up the start
// screen also steps aside (hides), and it comes back once no modal window
// is left, so that no window manager can stack it over the question.

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

namespace screenmgr {

class F_INICIO : public QWidget {
    Q_OBJECT

public:
    explicit F_INICIO(QWidget* parent = nullptr);

    QString strCaption = QStringLiteral("Veltranialdea");
    QString strAplicacion;
    QString strEjercicio;

    // Shows the text and " ..." as the progress line.
    void strMensaje(const QString& p_strMensaje);
    // Closes the window.
    void Descargar();
    // Loads the font database and the fonts and letters the window's first
    // paint needs, which is most of that paint: for a caller that has to
    // wait anyway before it shows the window (the main program, while its
    // companion tool runs). Nothing is shown; a failure is ignored.
    static void PrepararFuentes();

    QLabel* lblCaption = nullptr;
    QLabel* lblAplicacion = nullptr;
    QLabel* lblMensaje = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* fraInicio = nullptr;
    QLabel* Image1 = nullptr;
    void VolverTrasModal();

    bool m_booCargado = false;
    bool m_booApartada = false;  // hidden while a modal window is up
    bool m_booDescargada = false;
};

}  // namespace screenmgr
