#include "platform/qt/dialogs_in_front.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

#include "platform/qt/qt_host.h"

namespace qt_host {
namespace {

bool is_dialog(const QObject* object) {
    const auto* dialog = qobject_cast<const QDialog*>(object);
    return dialog != nullptr && dialog->isWindow();
}

bool another_dialog_shown(const QObject* closing) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != closing && widget->isVisible() && is_dialog(widget)) return true;
    }
    return false;
}

} // namespace

bool DialogsInFront::eventFilter(QObject* watched, QEvent* event) {
    // A dialog hears that it is shown before the desktop is asked to show it, so the sub-windows stand back first.
    if (event->type() == QEvent::Show && !standing_back_ && is_dialog(watched)) {
        standing_back_ = true;
        keep_sub_windows_in_front(false);
    } else if (event->type() == QEvent::Hide && standing_back_ && is_dialog(watched) &&
               !another_dialog_shown(watched)) {
        standing_back_ = false;
        keep_sub_windows_in_front(true);
    }
    return false;
}

/// Only the desktop's window changes: the sub-window itself stays kept in front, and is not shown again.
void DialogsInFront::keep_sub_windows_in_front(bool in_front) const {
    for (int index = host::first_sub_window; index < host::window_count; ++index) {
        const QWidget* widget = host_.top_level(index);
        if (widget == nullptr || widget->windowHandle() == nullptr) continue;
        if (!widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
        widget->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, in_front);
    }
}

} // namespace qt_host
