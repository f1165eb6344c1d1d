#pragma once

#include <QtGui/qwindowdefs.h>

#include <vector>

namespace qt_host {

/// The program's and other programs' windows as the desktop stacks them, from the bottom up, as the window manager
/// lists them on an X display; empty where there is no such list.
std::vector<WId> desktop_stacking_order();

} // namespace qt_host
