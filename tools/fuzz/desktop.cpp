#include "fuzz/desktop.h"

#include <iostream>

#include "core/encoding.h"
#include "core/process.h"
#include "platform/front_end.h"
#include "platform/front_window.h"
#include "support/fake_host.h"

namespace {

/// The farthest that one time stamp of a movie can lie beyond another is 2^32 tenths of a second, so a hundred
/// leaps of 2^32 milliseconds pass any wait.
class LeapingDesktop final : public FakeHost {
public:
    void sleep(int) override { now += std::uint64_t{1} << 32; }
};

FakeHost desktop;
LeapingDesktop leaping_desktop;

} // namespace

void open_windows_on_a_fake_desktop(DesktopClock clock) {
    front_host = clock == DesktopClock::leaping ? &leaping_desktop : &desktop;
    log_hook = [](std::string_view text) { std::cerr << "warning: " << cp932_to_utf8(text) << '\n'; };
    create_windows();
}
