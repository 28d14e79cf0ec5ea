#pragma once
// The selection window's list of returns: common's list view under this
// library's name, sorted (when Conectar allows it) by the control's own
// header, its widths under the sections "<window name> - <control name> - "
// unless strPrefijoSecciones names others.

#include "common/clsListView.h"

namespace filingmgr {

using clsListView = ::clsListView;

}  // namespace filingmgr
