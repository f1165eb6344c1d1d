/*
 * Fills a frameless window with black and turns mouse, key and close events into saver inputs for
 * the front end, which decides when the window goes. The handlers only post, so the window is
 * never deleted from within its own event. QtHost makes the window on demand, holds it in
 * screen_saver_ and deletes it there.
 */
#include "platform/qt/screen_saver_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/qt/host_text.h"
#include "platform/qt/qt_host.h"

namespace qt_host {

ScreenSaver::ScreenSaver(QtHost& host) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), host_(host) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, so a bare movement of the
    // pointer would go unnoticed.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ScreenSaver::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), Qt::black);
}

void ScreenSaver::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    host_.post(
        [at](host::Events& events) { events.screen_saver_input(host::SaverInput::pointer_moved, at.x(), at.y()); });
}

void ScreenSaver::mousePressEvent(QMouseEvent*) {
    host_.post([](host::Events& events) { events.screen_saver_input(host::SaverInput::button, 0, 0); });
}

void ScreenSaver::keyPressEvent(QKeyEvent*) {
    host_.post([](host::Events& events) { events.screen_saver_input(host::SaverInput::key, 0, 0); });
}

void ScreenSaver::closeEvent(QCloseEvent* event) {
    // An accepted close would let Qt hide the window while the front end still counts it as open.
    event->ignore();
    host_.post([](host::Events& events) { events.screen_saver_input(host::SaverInput::close, 0, 0); });
}

bool QtHost::create_screen_saver(std::string_view title) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    if (screen_saver_ == nullptr) screen_saver_ = new ScreenSaver(*this);
    screen_saver_->setWindowTitle(from_game(title));
    // Changing a window flag hides a window that is already shown, so this has to come before
    // showMaximized.
    screen_saver_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    screen_saver_->setGeometry(screen->geometry());
    screen_saver_->showMaximized();
    screen_saver_->lower();
    return true;
}

void QtHost::destroy_screen_saver() {
    // Events reach the front end only after Qt's handlers have returned, so the window can go at once.
    delete screen_saver_;
    screen_saver_ = nullptr;
}

} // namespace qt_host
