#pragma once
// The title bar and border of a dialog, the one rule every dialog window of
// the programs follows, and the room a title needs in a title bar.
//
// Window managers read the buttons of a window from its hints; a dialog that
// leaves them to the platform's defaults may get a minimise button (a
// minimised modal dialog leaves the program waiting behind nothing the user
// can see) and a maximise button (a fixed layout stretched over the screen).
// So a dialog names its buttons itself, and a fixed one tells the window
// manager that its size cannot change, the one hint every manager honours
// for maximising.

#include <QList>
#include <QString>
#include <Qt>

class QWidget;

namespace platform {

enum class DialogFrame {
    Fixed,               // its own size; a close box
    FixedWithoutClose,   // its own size; closed by its buttons only
    Sizable,             // the user may size it; a close box
    SizableMaximisable,  // the user may size and maximise it; a close box
};

// Gives p_Window (a dialog or a tool window; Qt::Tool is kept, any other
// type becomes Qt::Dialog) the title bar of p_Frame, with p_Extra added
// (Qt::WindowStaysOnTopHint). Never a minimise button. Each time the window
// is shown, once its own show handling (which may size it to its captions
// and set its title) has run, a window narrower than its title needs is
// widened to it, and a fixed one takes the size it then has.
void setDialogFrame(QWidget& p_Window, DialogFrame p_Frame, Qt::WindowFlags p_Extra = {});

// The frame p_Window was given by setDialogFrame, or false when it was given
// none.
bool dialogFrame(const QWidget& p_Window, DialogFrame* p_Frame = nullptr);

// Widens p_Window, when its title needs more room than it has, by what it
// lacks: the controls of p_Stretch grow by that much and those of p_Shift
// move right by it, so that the window's own layout takes the new width
// instead of leaving it empty. The window's own frame rule then finds the
// room it needs.
void widenForTitle(QWidget& p_Window, const QList<QWidget*>& p_Stretch, const QList<QWidget*>& p_Shift);

// The width in pixels a window needs for p_Title to show whole in its title
// bar: the title in a bold face a point larger than the application's (the
// title fonts of the common desktops), the window icon and three buttons.
int titleBarWidth(const QString& p_Title);

}  // namespace platform
