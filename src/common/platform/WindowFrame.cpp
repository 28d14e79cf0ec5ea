#include "common/platform/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

constexpr char kFrameProperty[] = "rdDialogFrame";

// The room of a title bar that is not its title: the window icon, three
// buttons of the common desktops and the bar's two ends.
constexpr int kIconRoom = 24;
constexpr int kButtonRoom = 24;
constexpr int kEndRoom = 8;

bool isFixed(DialogFrame p_Frame) { return p_Frame == DialogFrame::Fixed || p_Frame == DialogFrame::FixedWithoutClose; }

// Once a dialog is shown: widens it to the room its title needs, and fixes
// a fixed one's size at what it then is; frees that size again when the
// dialog is hidden, so that the next opening may size it anew.
class SizeOnShow : public QObject {
public:
    explicit SizeOnShow(QWidget& p_Window) : QObject(&p_Window), window_(&p_Window) {
        p_Window.installEventFilter(this);
    }

    bool eventFilter(QObject* p_Watched, QEvent* p_Event) override {
        DialogFrame frame = DialogFrame::Sizable;
        if (p_Watched != window_ || !dialogFrame(*window_, &frame)) return false;
        if (p_Event->type() == QEvent::Show) {
            // The window's own show handling runs after this filter and may
            // still size the window or set its title: act once it is done.
            QTimer::singleShot(0, this, [this, frame] {
                if (!window_ || !window_->isVisible()) return;
                const int border = window_->frameGeometry().width() - window_->width();
                const int needed = titleBarWidth(window_->windowTitle()) - border;
                if (window_->width() < needed) {
                    window_->setMinimumSize(0, 0);
                    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                    window_->resize(needed, window_->height());
                }
                if (isFixed(frame)) window_->setFixedSize(window_->size());
            });
        } else if (p_Event->type() == QEvent::Hide && isFixed(frame)) {
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void setDialogFrame(QWidget& p_Window, DialogFrame p_Frame, Qt::WindowFlags p_Extra) {
    Qt::WindowFlags flags = (p_Window.windowType() == Qt::Tool ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | p_Extra;
    if (p_Frame != DialogFrame::FixedWithoutClose) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (p_Frame == DialogFrame::SizableMaximisable) flags |= Qt::WindowMaximizeButtonHint;
    if (isFixed(p_Frame)) flags |= Qt::MSWindowsFixedSizeDialogHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint);
    if (!isFixed(p_Frame)) flags &= ~Qt::MSWindowsFixedSizeDialogHint;
    p_Window.setWindowFlags(flags);
    const bool hadFrame = p_Window.property(kFrameProperty).isValid();
    p_Window.setProperty(kFrameProperty, static_cast<int>(p_Frame));
    if (!hadFrame) new SizeOnShow(p_Window);
}

bool dialogFrame(const QWidget& p_Window, DialogFrame* p_Frame) {
    const QVariant v = p_Window.property(kFrameProperty);
    if (!v.isValid()) return false;
    if (p_Frame) *p_Frame = static_cast<DialogFrame>(v.toInt());
    return true;
}

void widenForTitle(QWidget& p_Window, const QList<QWidget*>& p_Stretch, const QList<QWidget*>& p_Shift) {
    const int border = p_Window.frameGeometry().width() - p_Window.width();
    const int extra = titleBarWidth(p_Window.windowTitle()) - border - p_Window.width();
    if (extra <= 0) return;
    const QSize minimum = p_Window.minimumSize();
    const QSize maximum = p_Window.maximumSize();
    const bool fixedWidth = minimum.width() == maximum.width();
    if (fixedWidth) {
        p_Window.setMinimumWidth(0);
        p_Window.setMaximumWidth(QWIDGETSIZE_MAX);
    }
    p_Window.resize(p_Window.width() + extra, p_Window.height());
    if (fixedWidth) p_Window.setFixedWidth(p_Window.width());
    for (QWidget* w : p_Stretch) w->resize(w->width() + extra, w->height());
    for (QWidget* w : p_Shift) w->move(w->x() + extra, w->y());
}

int titleBarWidth(const QString& p_Title) {
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    else
        font.setPixelSize(font.pixelSize() + 1);
    return QFontMetrics(font).horizontalAdvance(p_Title) + kIconRoom + 3 * kButtonRoom + 2 * kEndRoom;
}

}  // namespace platform
