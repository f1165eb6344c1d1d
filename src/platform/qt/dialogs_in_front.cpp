#include "platform/qt/dialogs_in_front.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/desktop_stacking.h"
#include "platform/qt/qt_host.h"

namespace qt_host {
namespace {

QWindow* dialog_window(QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog != nullptr && dialog->isWindow() ? dialog->windowHandle() : nullptr;
}

/// The open dialog that is held in front, if there is one.
QWindow* dialog_in_front() {
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* dialog = modal != nullptr ? dialog_window(modal) : nullptr;
    return dialog != nullptr && dialog->isVisible() && dialog->flags().testFlag(Qt::WindowStaysOnTopHint) ? dialog
                                                                                                          : nullptr;
}

} // namespace

// A dialog hears that it is shown before the desktop is asked to show it, so it is put in front first, and the
// desktop stacks it above the windows already there.
bool DialogsInFront::eventFilter(QObject* watched, QEvent* event) {
    if (!restack_pending_ && calls_for_restack(watched, event)) {
        restack_pending_ = true;
        QTimer::singleShot(0, this, [this] {
            restack_pending_ = false;
            put_sub_windows_under_dialog();
        });
        return false;
    }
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

/// The desktop may refuse to raise the dialog again, so the sub-windows go under it: each that came above it, and
/// each kept in front, is lowered, the highest first, so that they keep their order, the one last clicked on top.
/// Those kept in front stay above the main window, as the desktop keeps them above every other.
void DialogsInFront::put_sub_windows_under_dialog() {
    const QWindow* dialog = dialog_in_front();
    if (dialog == nullptr) return;
    const std::vector<WId> order = desktop_stacking_order();
    const auto dialog_place = std::find(order.begin(), order.end(), dialog->winId());
    if (dialog_place == order.end()) return;
    const std::vector<QWindow*> sub_windows = shown_sub_windows();
    const auto sub_window_of = [&sub_windows](WId id) -> QWindow* {
        const auto found = std::find_if(sub_windows.begin(), sub_windows.end(),
                                        [id](const QWindow* sub_window) { return sub_window->winId() == id; });
        return found != sub_windows.end() ? *found : nullptr;
    };
    if (std::none_of(dialog_place + 1, order.end(), sub_window_of)) return;
    for (auto place = order.end(); place != order.begin();) {
        --place;
        QWindow* sub_window = sub_window_of(*place);
        if (sub_window != nullptr && (place > dialog_place || sub_window->flags().testFlag(Qt::WindowStaysOnTopHint)))
            sub_window->lower();
    }
}

/// A sub-window shows more of itself when it has come up or been raised, and one raised clear of the dialog covers
/// it once either is moved onto the other: after the desktop has stacked them, the sub-windows go under the dialog
/// again.
bool DialogsInFront::calls_for_restack(const QObject* watched, const QEvent* event) const {
    if (event->type() != QEvent::Expose && event->type() != QEvent::Move) return false;
    const QWindow* dialog = dialog_in_front();
    return dialog != nullptr && (watched == dialog || is_sub_window(watched));
}

bool DialogsInFront::is_sub_window(const QObject* object) const {
    const std::vector<QWindow*> sub_windows = shown_sub_windows();
    return std::find(sub_windows.begin(), sub_windows.end(), object) != sub_windows.end();
}

std::vector<QWindow*> DialogsInFront::shown_sub_windows() const {
    std::vector<QWindow*> windows;
    for (int index = host::first_sub_window; index < host::window_count; ++index) {
        const QWidget* widget = host_.top_level(index);
        if (widget != nullptr && widget->isVisible() && widget->windowHandle() != nullptr)
            windows.push_back(widget->windowHandle());
    }
    return windows;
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
