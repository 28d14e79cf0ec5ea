#pragma once
// Places a child control of one of the library's windows at a position and
// size given in twips, as the windows' designs are drawn.

#include "common/platform/ControlAdapter.h"

#include <QWidget>

namespace backupmgr {

inline void ColocarEnTwips(QWidget* p_Control, int p_lngLeft, int p_lngTop, int p_lngWidth, int p_lngHeight) {
    using platform::ControlAdapter;
    p_Control->setGeometry(ControlAdapter::pixelsFromTwips(p_lngLeft), ControlAdapter::pixelsFromTwips(p_lngTop),
                           ControlAdapter::pixelsFromTwips(p_lngWidth), ControlAdapter::pixelsFromTwips(p_lngHeight));
}

}  // namespace backupmgr
