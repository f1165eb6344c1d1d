// What the player does to the windows, as events for the front end.

#include <QCloseEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QMouseEvent>

#include "platform/qt/host_text.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {

void Canvas::keyPressEvent(QKeyEvent* event) {
    // Translated here because Qt's event object does not outlive the handler, while the posted
    // function runs later; it carries copies of the key and the index.
    const host::KeyEvent key = pc_key_of(*event);
    const int index = index_;
    host_.post([index, key](host::Events& events) { events.key_down(index, key); });
}

void Canvas::inputMethodEvent(QInputMethodEvent* event) {
    const std::string text = to_game(event->commitString());
    const int index = index_;
    // Composition steps that commit nothing give an empty string and post no event.
    if (!text.empty()) host_.post([index, text](host::Events& events) { events.text_input(index, text); });
    event->accept();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    // Only the left button counts, here and at the release; moves are posted without a test of the
    // buttons.
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    host_.post(
        [index = index_, at](host::Events& events) { events.mouse(index, host::MouseAction::press, at.x(), at.y()); });
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    host_.post(
        [index = index_, at](host::Events& events) { events.mouse(index, host::MouseAction::move, at.x(), at.y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    host_.post([index = index_, at](host::Events& events) {
        events.mouse(index, host::MouseAction::release, at.x(), at.y());
    });
}

void Canvas::closeEvent(QCloseEvent* event) {
    // The front end decides about closing. An accepted event would let Qt hide the window before
    // the request has been heard.
    event->ignore();
    host_.post([index = index_](host::Events& events) { events.close_requested(index); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    host_.post([](host::Events& events) { events.close_requested(0); });
}

/// Minimizing and restoring change no size, so the state is reported as a size event of its own. The sub-windows
/// go and come with the main window by it, also while a dialog is open.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The type test also guards the cast further down, which holds only for a change of window
    // state. Without a central widget there is no size to report.
    if (event->type() != QEvent::WindowStateChange || centralWidget() == nullptr) return;
    const QSize size = centralWidget()->size();
    // Minimized is tested first because Qt's states are flags: a maximized window that is then
    // minimized can carry both, and must count as minimized.
    const host::SizeKind kind = isMinimized()   ? host::SizeKind::minimized
                                : isMaximized() ? host::SizeKind::maximized
                                                : host::SizeKind::restored;
    // True on leaving the minimized state, whether to restored or to maximized; going from
    // maximized to restored leaves it false.
    const bool opened_again =
        static_cast<const QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) &&
        kind != host::SizeKind::minimized;
    // The size event goes first because it brings the sub-windows back; the main window can then
    // be raised over them.
    host_.post_past_dialog([&host = host_, size, kind, opened_again](host::Events& events) {
        events.resized(0, size.width(), size.height(), kind);
        if (opened_again) host.raise_main_window_over_sub_windows();
    });
}

} // namespace qt_host
