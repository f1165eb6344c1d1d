#include "fuzz/desktop.h"

#include <iostream>

#include "core/encoding.h"
#include "core/process.h"
#include "platform/front_end.h"
#include "platform/front_window.h"
#include "support/fake_host.h"

namespace {

FakeHost desktop;

} // namespace

void open_windows_on_a_fake_desktop() {
    front_host = &desktop;
    log_hook = [](std::string_view text) { std::cerr << "warning: " << cp932_to_utf8(text) << '\n'; };
    create_windows();
}
