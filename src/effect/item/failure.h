#pragma once

#include <string_view>

#include "core/key_input.h"
#include "core/message.h"
#include "model/options.h"

/// Tells of an item effect that went wrong, so that keys typed ahead do not carry the player on.
inline void report_item_failure(std::string_view message) {
    if (flush_failure) discard_keys_pending = true;
    show_message(message);
}
