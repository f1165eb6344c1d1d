#include "platform/qt/screen_reports.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/front_end.h"
#include "platform/qt/qt_host.h"

namespace qt_host {
namespace {

/// The signals are written to this pipe, so that they are answered in the event loop, at once.
int signal_pipe[2] = {-1, -1};

void note_signal(int signal_number) {
    const auto byte = static_cast<char>(signal_number);
    [[maybe_unused]] const auto written = write(signal_pipe[1], &byte, 1);
}

/// Counts the key presses and releases that reach the program from the X server, before the toolkit takes them
/// apart: a key that opens a menu is counted as well as one that the game reads, and a modifier as well.
class KeyCount : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        // An X event starts with its type, whose top bit marks one sent by a client.
        constexpr std::uint8_t key_press = 2;
        constexpr std::uint8_t key_release = 3;
        const int kind = *static_cast<const std::uint8_t*>(message) & 0x7F;
        if (kind == key_press) ++presses;
        if (kind == key_release) ++releases;
        return false;
    }

    int presses = 0;
    int releases = 0;
};

KeyCount* key_count = nullptr;

/// How often the toolkit has taken the program for one in the background: it does so whenever another program
/// holds the keyboard, as the desktop does while it drags a window.
int backgrounds = 0;

QByteArray shown_windows(const QtHost& host) {
    QByteArray lines;
    for (int index = 0; index < host::window_count; ++index) {
        const QWidget* widget = host.top_level(index);
        if (widget == nullptr || !widget->isVisible() || widget->windowHandle() == nullptr) continue;
        const QRect area = widget->geometry();
        const QSize least = widget->windowHandle()->minimumSize();
        lines += QString("window %1 %2 %3 %4 %5 %6 %7 %8\n")
                     .arg(index)
                     .arg(widget->winId())
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height())
                     .arg(least.width())
                     .arg(least.height())
                     .toUtf8();
    }
    return lines;
}

void write_whole(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(contents);
    file.commit();
}

void report_state(QtHost& host, const QDir& folder) {
    for (int index = 0; index < host::window_count; ++index) {
        if (QWidget* widget = host.top_level(index); widget != nullptr && widget->isVisible()) widget->repaint();
    }
    // Asking where the pointer is waits for the X server's answer, which comes after the pictures just sent.
    QCursor::pos();
    write_whole(folder.filePath("screen.txt"), QByteArray::fromStdString(screen_utf8(0)));
    for (int index = host::first_sub_window; index < host::window_count; ++index) {
        const QWidget* widget = host.top_level(index);
        if (widget == nullptr || !widget->isVisible()) continue;
        write_whole(folder.filePath(QString("screen-%1.txt").arg(index)),
                    QByteArray::fromStdString(screen_utf8(index)));
    }
    QByteArray state;
    state += "keys " + QByteArray::number(key_count->presses) + "\n";
    state += "releases " + QByteArray::number(key_count->releases) + "\n";
    state += "waiting " + QByteArray::number(host.waiting_for_player() ? 1 : 0) + "\n";
    state += "menu " + QByteArray::number(QApplication::activePopupWidget() != nullptr ? 1 : 0) + "\n";
    state += "settling " + QByteArray::number(host.unsettled_windows()) + "\n";
    state += "menu_bar_cut " + QByteArray::number(host.menu_bar_cut() ? 1 : 0) + "\n";
    state += "backgrounds " + QByteArray::number(backgrounds) + "\n";
    state += shown_windows(host);
    write_whole(folder.filePath("state.txt"), state);
}

void save_screenshot(const QtHost& host, const QDir& folder) {
    static int number = 0;
    const QString name = folder.filePath(QString("shot-%1").arg(++number, 2, 10, QChar('0')));
    write_whole(name + ".txt", QByteArray::fromStdString(screen_utf8(0)));
    host.save_screenshot(name + ".png");
}

} // namespace

void answer_reports(QtHost& host) {
    const char* folder = std::getenv("QUELLMIRE_SCREENSHOTS");
    if (folder == nullptr || pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    key_count = new KeyCount;
    qApp->installNativeEventFilter(key_count);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive) ++backgrounds;
    });
    struct sigaction action = {};
    action.sa_handler = note_signal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
    sigaction(SIGUSR2, &action, nullptr);

    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [&host, place = QDir(QString::fromLocal8Bit(folder))] {
        char signal_number = 0;
        while (read(signal_pipe[0], &signal_number, 1) == 1) {
            // What the toolkit has still to do at once, such as giving the keyboard back after a menu, is done first.
            QCoreApplication::sendPostedEvents();
            if (signal_number == SIGUSR1) save_screenshot(host, place);
            if (signal_number == SIGUSR2) report_state(host, place);
        }
    });
}

} // namespace qt_host
