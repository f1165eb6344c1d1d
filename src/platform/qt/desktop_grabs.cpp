#include "platform/qt/desktop_grabs.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace qt_host {
namespace {

/// A FocusIn or FocusOut event as the X protocol lays it out.
struct FocusEvent {
    std::uint8_t code;
    std::uint8_t detail;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint8_t mode;
};

// The event codes, whose top bit marks one sent by a client, and the modes and details that matter here.
constexpr std::uint8_t code_bits = 0x7F;
constexpr std::uint8_t focus_in = 9;
constexpr std::uint8_t focus_out = 10;
constexpr std::uint8_t mode_grab = 1;
constexpr std::uint8_t detail_inferior = 2;
constexpr std::uint8_t detail_pointer = 5;

} // namespace

bool DesktopGrabs::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    FocusEvent event{};
    std::memcpy(&event, message, sizeof event);
    const std::uint8_t code = event.code & code_bits;
    if (code != focus_in && code != focus_out) return false;
    // The focus only passing under the pointer, or moving into a window within the same one, changes nothing.
    if (event.detail == detail_pointer || event.detail == detail_inferior) return false;
    if (code == focus_in) {
        focus_ours_ = true;
        grabbed_ = false;
    } else if (event.mode == mode_grab) {
        // A grab leaves the focus where it was: the window that had it has it again when the grab ends.
        focus_ours_ = true;
        grabbed_ = true;
    } else {
        focus_ours_ = false;
        grabbed_ = false;
    }
    return false;
}

} // namespace qt_host
