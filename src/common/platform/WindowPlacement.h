#pragma once
// Where a window opens: centred, its frame included, on the screen it is on
// (the primary screen before it has one), inside the part of the screen
// that panels leave free; or centred over another visible window.

class QWidget;

namespace platform {

void centerOnScreen(QWidget& window);

// Over `over` when it is shown; on the screen otherwise.
void centerOver(QWidget& window, const QWidget* over);

}  // namespace platform
