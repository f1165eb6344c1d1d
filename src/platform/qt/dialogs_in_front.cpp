#include "platform/qt/dialogs_in_front.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

#include "platform/qt/qt_host.h"

namespace qt_host {
namespace {

QWindow* dialog_window(QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog != nullptr && dialog->isWindow() ? dialog->windowHandle() : nullptr;
}

} // namespace

// A dialog hears that it is shown before the desktop is asked to show it, so it is put in front first, and the
// desktop stacks it above the windows already there.
bool DialogsInFront::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    if (QWindow* dialog = dialog_window(watched))
        dialog->setFlag(Qt::WindowStaysOnTopHint, a_sub_window_kept_in_front());
    return false;
}

void DialogsInFront::program_in_front(bool active) const {
    const bool in_front = active && a_sub_window_kept_in_front();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) continue;
        if (QWindow* dialog = dialog_window(widget)) dialog->setFlag(Qt::WindowStaysOnTopHint, in_front);
    }
}

bool DialogsInFront::a_sub_window_kept_in_front() const {
    for (int index = host::first_sub_window; index < host::window_count; ++index) {
        const QWidget* widget = host_.top_level(index);
        if (widget != nullptr && widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

} // namespace qt_host
