#pragma once
// Where a window opens: centred, its frame included, on the screen it is on
// (the primary screen before it has one), inside the part of the screen
// that panels leave free; or centred over another visible window.

class QWidget;

namespace platform {

void centerOnScreen(QWidget& window);

// Over `over` when it is shown; on the screen otherwise.
void centerOver(QWidget& window, const QWidget* over);

// Where the window's middle goes up and down the screen: the screen's
// middle, or one window height above it, which keeps a small window clear
// of a box that opens in the middle of the screen.
enum class ScreenRow { Middle, OneHeightAbove };

// Centred the same way on the whole of the screen, panels included: the
// place of the windows whose design works it out from the screen's full size.
void centerOnWholeScreen(QWidget& window, ScreenRow row = ScreenRow::Middle);

}  // namespace platform
