#pragma once

#include <QAbstractNativeEventFilter>

namespace qt_host {

/// Follows the keyboard focus as the X server reports it, to tell the player's going to another program from the
/// desktop holding the keyboard a while, as it does while it drags or sizes one of the program's windows. The
/// toolkit takes both for the program going to the background. Without X events it learns nothing, and the
/// toolkit's word stands.
class DesktopGrabs : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    /// The desktop holds the keyboard, and the focus is still the program's once it lets go.
    bool hold_keyboard() const { return focus_ours_ && grabbed_; }
    /// The focus has gone to a window of another program.
    bool focus_gone() const { return !focus_ours_; }

private:
    bool focus_ours_ = false;
    bool grabbed_ = false;
};

} // namespace qt_host
