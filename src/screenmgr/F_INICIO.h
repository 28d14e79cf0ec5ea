#pragma once
// The start screen: a borderless window with a picture, the application's
// name, the year and one progress line, shown while the main program opens
// its databases and loads its components. The progress line repaints at
// once although the caller goes on working.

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

    QLabel* lblCaption = nullptr;
    QLabel* lblAplicacion = nullptr;
    QLabel* lblMensaje = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* fraInicio = nullptr;
    QLabel* Image1 = nullptr;
    bool m_booCargado = false;
};

}  // namespace screenmgr
