#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QIcon>
#include <QLayout>
#include <QMediaDevices>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/qt/desktop_grabs.h"
#include "platform/qt/dialogs_in_front.h"
#include "platform/qt/host_text.h"
#include "platform/qt/screen_saver_window.h"
#include "platform/qt/windows.h"

namespace qt_host {
namespace {

/// How long a shown window may wait for its desktop frame before its place is taken as it stands; a busy desktop
/// may take seconds.
constexpr qint64 frame_wait_ms = 10000;

/// How long a wait for events may go on before a termination request that arrived during it is looked at.
constexpr int signal_check_ms = 500;

QElapsedTimer& clock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

/// The player's sign on the black of the map.
QIcon game_icon() {
    constexpr int size = 32;
    QPixmap picture(size, size);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(size - 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(picture.rect(), Qt::AlignCenter, "@");
    return QIcon(picture);
}

/// A place kept from a desktop whose screens were larger, or that had more of them, may leave a window where it
/// cannot be seen or grabbed by its title. Such a window comes onto the main screen as near to that place as it may.
QPoint reachable_place(QPoint corner, int width) {
    // The part of the window's top edge, with its title, that must lie on a screen.
    constexpr int grip = 40;
    const QRect top_edge(corner, QSize(std::max(width, grip), grip));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(top_edge);
        if (shared.width() >= grip && shared.height() >= grip / 2) return corner;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return corner;
    const QRect area = screen->availableGeometry();
    return {std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - width)),
            std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - grip))};
}

/// The corner at which a window's frame lies on the free area of its screen, moved no further than it must; a
/// frame larger than the free area keeps its top left corner on it.
QPoint onto_free_area(const QRect& frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return frame.topLeft();
    const QRect area = screen->availableGeometry();
    return {std::max(std::min(frame.x(), area.x() + area.width() - frame.width()), area.x()),
            std::max(std::min(frame.y(), area.y() + area.height() - frame.height()), area.y())};
}

/// Where a window's frame is now. The toolkit's widget keeps the frame it first heard of, which may be from before
/// the desktop had framed the window; its platform window asks again.
QRect frame_of(const QWidget& widget) {
    const QWindow* handle = widget.windowHandle();
    return handle != nullptr ? handle->frameGeometry() : widget.frameGeometry();
}

} // namespace

QtHost::QtHost(QLocale desktop)
    : desktop_(std::move(desktop)), grabs_(std::make_unique<DesktopGrabs>()),
      dialogs_in_front_(std::make_unique<DialogsInFront>(*this)) {
    qApp->installNativeEventFilter(grabs_.get());
    qApp->installEventFilter(dialogs_in_front_.get());
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [this](QSessionManager&) {
        if (events_ != nullptr) events_->session_ending();
    });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive || state == Qt::ApplicationInactive) {
            application_state_changed(state == Qt::ApplicationActive);
        }
    });
}

QtHost::~QtHost() {
    qApp->removeEventFilter(dialogs_in_front_.get());
    qApp->removeNativeEventFilter(grabs_.get());
}

/// While the desktop drags or sizes a window it holds the keyboard, and the toolkit takes the program to the
/// background; the player has not left it, and the sub-windows, which go when the program does, must stay, or
/// the desktop would lose the window it drags.
void QtHost::application_state_changed(bool active) {
    background_held_back_ = !active && grabs_->hold_keyboard();
    if (background_held_back_) return;
    // With a dialog open the sub-windows go or come now, and the dialog with them.
    if (QApplication::activeModalWidget() != nullptr) {
        post_past_dialog([active](host::Events& events) { events.activated(active); });
        dialogs_in_front_->program_in_front(active);
        return;
    }
    post([this, active](host::Events& events) {
        events.activated(active);
        if (active) keep_main_window_above_sub_windows();
    });
}

/// Shown again, the sub-windows come up above every window; behind the main window they lie as when it is clicked,
/// and only those kept in front stay above it.
void QtHost::keep_main_window_above_sub_windows() {
    if (QApplication::activeWindow() == top_level(0)) raise_main_window_over_sub_windows();
}

void QtHost::raise_main_window_over_sub_windows() {
    if (QWidget* main = top_level(0); main != nullptr) main->raise();
}

/// Once the desktop lets go of the keyboard, the program is in the background if the focus went elsewhere.
void QtHost::let_background_through() {
    if (!background_held_back_ || grabs_->hold_keyboard()) return;
    background_held_back_ = false;
    if (grabs_->focus_gone()) post([](host::Events& events) { events.activated(false); });
}

void QtHost::post(std::function<void(host::Events&)> event) {
    posted_.push_back(std::move(event));
}

void QtHost::post_past_dialog(std::function<void(host::Events&)> event) {
    if (QApplication::activeModalWidget() != nullptr && events_ != nullptr) {
        event(*events_);
    } else {
        post(std::move(event));
    }
}

void QtHost::deliver_posted() {
    while (!posted_.empty() && events_ != nullptr) {
        auto event = std::move(posted_.front());
        posted_.pop_front();
        event(*events_);
    }
}

QWidget* QtHost::top_level(int window) const {
    if (window == 0 && main_ != nullptr) return main_;
    return canvases_[window];
}

void QtHost::save_screenshot(const QString& path) const {
    if (main_ != nullptr) {
        main_->grab().save(path);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screen->grabWindow(0).save(path);
    }
}

bool QtHost::create_window(int window, const host::WindowSpec& spec) {
    if (window == 0) {
        main_ = new MainWindow(*this);
        if (canvases_[0] == nullptr) canvases_[0] = new Canvas(*this, 0);
        main_->setCentralWidget(canvases_[0]);
        main_->setWindowTitle(from_game(spec.title));
        main_->setWindowIcon(game_icon());
    } else {
        if (canvases_[window] == nullptr) canvases_[window] = new Canvas(*this, window);
        canvases_[window]->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        canvases_[window]->setWindowTitle(from_game(spec.title));
    }
    set_client_size(window, spec.client_width, spec.client_height);
    move_window(window, spec.x, spec.y);
    return true;
}

void QtHost::move_window(int window, int x, int y) {
    const QPoint place = reachable_place({x, y}, client_sizes_[window].width());
    top_level(window)->move(place);
    wanted_places_[window] = place;
    unframed_since_[window].invalidate();
    moved_into_place_[window] = false;
}

host::Extent QtHost::frame_allowance(int window) const {
    // The desktop frames the windows alike; until it has framed the main window, and made its menu bar, those of
    // a common desktop are taken.
    constexpr QSize common_frame(8, 30);
    QSize frame = common_frame;
    if (main_ != nullptr && main_->isVisible()) {
        const QRect outer = frame_of(*main_);
        if (outer != main_->geometry() && outer.contains(main_->geometry())) {
            frame = outer.size() - main_->geometry().size();
        }
    }
    if (window == 0) {
        constexpr int common_menu_bar = 30;
        frame.rheight() +=
            main_ != nullptr && main_->menuBar() != nullptr ? main_->menuBar()->sizeHint().height() : common_menu_bar;
    }
    return {frame.width(), frame.height()};
}

void QtHost::show_window(int window, bool shown, bool maximized) {
    QWidget* widget = top_level(window);
    if (!shown) {
        widget->hide();
    } else if (maximized) {
        widget->showMaximized();
    } else {
        widget->show();
    }
    if (shown) canvases_[window]->setFocus();
}

void QtHost::set_client_size(int window, int width, int height) {
    client_sizes_[window] = QSize(width, height);
    if (window == 0 && main_ != nullptr) {
        const int menu = main_->menuBar() != nullptr ? main_->menuBar()->sizeHint().height() : 0;
        main_->resize(width, height + menu);
    } else {
        canvases_[window]->resize(width, height);
    }
}

void QtHost::set_minimum_client_size(int window, int width, int height) {
    canvases_[window]->setMinimumSize(width, height);
    // The main window takes its terminal's new limit at once, not when its layout next runs, so that a resize that
    // follows may go below the old limit: a smaller font gives a smaller window.
    if (window == 0 && main_ != nullptr && main_->layout() != nullptr) main_->layout()->activate();
}

host::WindowPlace QtHost::window_place(int window) const {
    const QWidget* widget = top_level(window);
    const QRect outer = frame_of(*widget);
    const QPoint corner = wanted_places_[window].value_or(outer.topLeft());
    return {corner.x(), corner.y(), outer.width(), outer.height(), widget->isMaximized(), widget->isMinimized()};
}

/// A window placed before it was shown may be framed with its inner corner where the outer one was meant to
/// be; once the desktop has drawn the frame, the window is moved back so that a saved layout comes back exactly.
void QtHost::settle_places() {
    for (std::size_t window = 0; window < wanted_places_.size(); ++window) {
        if (!wanted_places_[window]) continue;
        QWidget* widget = top_level(static_cast<int>(window));
        if (widget == nullptr || !widget->isVisible() || widget->isMaximized()) continue;
        const QRect outer = frame_of(*widget);
        if (outer != widget->geometry() && outer.contains(widget->geometry())) {
            // Now that its frame is known, a window kept where its frame would leave the screen, as at a font or on
            // a screen larger than this one, comes onto it. The inner corner is placed, since the widget would move
            // its frame by the frame it first heard of.
            const QPoint corner = onto_free_area(QRect(*wanted_places_[window], outer.size()));
            if (outer.topLeft() == corner) {
                wanted_places_[window].reset();
                continue;
            }
            // The place asked for is the window's until the desktop has moved the frame there: a layout saved in
            // between must not keep the frame where it was. The move is asked once, as the frame the toolkit
            // tells of may be the old one until then.
            if (!moved_into_place_[window]) {
                const QPoint inner_corner = corner + (widget->geometry().topLeft() - outer.topLeft());
                widget->setGeometry(QRect(inner_corner, widget->size()));
                moved_into_place_[window] = true;
            }
            wanted_places_[window] = corner;
        }
        // Until the frame is drawn (or moved) the place cannot be judged; a desktop that draws no frames, or will
        // not move one, leaves the window where it was put.
        QElapsedTimer& unframed = unframed_since_[window];
        if (!unframed.isValid()) unframed.start();
        if (unframed.hasExpired(frame_wait_ms)) wanted_places_[window].reset();
    }
}

int QtHost::unsettled_windows() const {
    int count = 0;
    for (std::size_t window = 0; window < wanted_places_.size(); ++window) {
        const QWidget* widget = top_level(static_cast<int>(window));
        if (wanted_places_[window] && widget != nullptr && widget->isVisible() && !widget->isMaximized()) ++count;
    }
    return count;
}

void QtHost::set_keep_on_top(int window, bool on_top) {
    QWidget* widget = top_level(window);
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    if (shown) widget->show();
}

void QtHost::raise_window(int window) {
    top_level(window)->raise();
    top_level(window)->activateWindow();
}

void QtHost::pump_events(bool wait) {
    blocked_ = wait && posted_.empty();
    if (blocked_) {
        // A signal does not end the toolkit's wait, so the wait ends now and then for the game to act on one.
        QTimer::singleShot(signal_check_ms, qApp, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    blocked_ = false;
    let_background_through();
    settle_places();
    deliver_posted();
}

void QtHost::set_clipboard_text(std::string_view cp932) {
    QGuiApplication::clipboard()->setText(from_game(cp932));
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(from_game(cp932), QClipboard::Selection);
    }
}

bool QtHost::play_sound(const std::string& path) {
    // Without a sound device the game is simply silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    auto& effect = sounds_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(from_host_path(path)));
    }
    effect->play();
    return true;
}

void QtHost::beep() {
    QApplication::beep();
}

bool QtHost::open_with_desktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(from_host_path(path)));
}

bool QtHost::japanese_keyboard() const {
    return desktop_.language() == QLocale::Japanese;
}

std::uint64_t QtHost::milliseconds() const {
    return static_cast<std::uint64_t>(clock().elapsed());
}

void QtHost::sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace qt_host
