// The bare Qt program the start-up benchmark measures the main program
// against: a main window with a one-entry menu bar and one line of text,
// what any window of ours needs first (the font configuration, the font
// database, the menu bar's own pictures). A window without text costs less
// than any window can that shows one, so it is no baseline.
//
// It is linked with Qt's widgets alone: a program linked with the main
// program's libraries pays for loading and relocating them before its
// first line runs, which a bare Qt program does not. Once its window is
// exposed it prints "ventana principal 0" (nothing to take off its time, in
// the form the benchmark reads) and ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <cstdio>

namespace {

class AlExponer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* ventana = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || hecho_ || !ventana || !ventana->isExposed()) return false;
        hecho_ = true;
        std::fputs("ventana principal 0\n", stdout);
        std::fflush(stdout);
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    bool hecho_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AlExponer alExponer;
    app.installEventFilter(&alExponer);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana con texto"));
    ventana.menuBar()->addMenu(QStringLiteral("&Archivo"))->addAction(QStringLiteral("&Salir"));
    ventana.setCentralWidget(new QLabel(QStringLiteral("Cargando el gestor de pantallas ...")));
    ventana.showMaximized();
    return app.exec();
}
