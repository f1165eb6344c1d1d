#include "core/message_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/format.h"
#include "core/message.h"
#include "core/text.h"

namespace {

constexpr int text_ring_size = 32768;
constexpr int max_logged_text = text_ring_size / 4 - 1;
constexpr int max_entry_size = 80;
constexpr int max_repeat_count = 1000;
constexpr std::string_view repeat_mark = "<x";
constexpr int shortest_folded_entry = 6;

/// A ring of slots that point into a ring of NUL-terminated texts. Slots may share a text.
class MessageLog {
public:
    int count() const { return wrap_slot(next_ - oldest_); }
    std::string_view recent(int age) const { return &text_[offset_of_recent(age)]; }
    void drop_newest() { next_ = wrap_slot(next_ - 1); }

    void add(std::string_view text) {
        const auto shared = find_recent_copy(text);
        append_slot(shared ? *shared : store_text(text));
    }

private:
    static int wrap_slot(int slot) { return (slot + message_slot_count) % message_slot_count; }
    int offset_of_recent(int age) const { return slots_[wrap_slot(next_ - 1 - age)]; }

    std::optional<int> find_recent_copy(std::string_view text) const {
        constexpr int max_slots_searched = 64;
        for (int age = 0; age < std::min(count() / 4, max_slots_searched); ++age) {
            // An older text would soon be overwritten, and take every slot up to the new one with it.
            const int distance = (head_ - offset_of_recent(age) + text_ring_size) % text_ring_size;
            if (distance <= text_ring_size / 2 && recent(age) == text) return offset_of_recent(age);
        }
        return std::nullopt;
    }

    void append_slot(int offset) {
        slots_[next_] = static_cast<std::uint16_t>(offset);
        next_ = wrap_slot(next_ + 1);
        if (next_ == oldest_) oldest_ = wrap_slot(oldest_ + 1);
    }

    /// Drops the messages whose text starts in the range, and all older ones.
    void drop_texts_in(int start, int end) {
        for (int slot = oldest_; slot != next_; slot = wrap_slot(slot + 1)) {
            if (slots_[slot] >= start && slots_[slot] < end) oldest_ = wrap_slot(slot + 1);
        }
    }

    int store_text(std::string_view text) {
        const int size = text_width(text) + 1;
        if (head_ + size >= text_ring_size) {
            drop_texts_in(head_, text_ring_size);
            head_ = tail_ = 0;
        }
        if (head_ + size > tail_) {
            tail_ = head_ + size;
            while (text_[tail_ - 1] != '\0') ++tail_;
            drop_texts_in(head_, tail_);
        }
        copy_text_bounded(std::span(text_).subspan(head_, size), text);
        return std::exchange(head_, head_ + size);
    }

    std::array<std::uint16_t, message_slot_count> slots_{};
    std::array<char, text_ring_size> text_{};
    int next_ = 0;
    int oldest_ = 0;
    int head_ = 0;              ///< Where the next text goes.
    int tail_ = text_ring_size; ///< The ring is free from the head up to here.
};

MessageLog message_log;

void count_new_message() {
    ++messages_since_key;
    ++new_message_count;
}

/// The entry to log for `text`: the text itself, or its repeat count in place of the newest entry.
std::string fold_repeat(std::string_view text) {
    if (message_log.count() == 0) {
        count_new_message();
        return std::string(text);
    }
    std::string_view newest = message_log.recent(0);
    int repeats = 1;
    if (const auto mark = find_substring_sjis(newest, repeat_mark); mark && *mark > 0) {
        if (text_width(newest) < shortest_folded_entry) return std::string(text);
        repeats = leading_number(newest.substr(*mark + repeat_mark.size()));
        newest = newest.substr(0, *mark - 1);
    }

    if (newest != text || repeats >= max_repeat_count) {
        count_new_message();
        return std::string(text);
    }
    message_log.drop_newest();
    if (new_message_count == 0) new_message_count = 1;
    return format_text("%s <x%d>", text, repeats + 1);
}

} // namespace

void add_to_message_log(std::string_view text) {
    if (text_width(text) > max_logged_text) return;
    do {
        const std::string entry = cut_text(text, max_entry_size);
        text.remove_prefix(text_width(text) > max_entry_size ? entry.size() : text.size());
        message_log.add(fold_repeat(entry));
    } while (!text.empty());
}

std::string get_recent_message(int age) {
    return age >= 0 && age < message_log.count() ? std::string(message_log.recent(age)) : "";
}

int message_count() {
    return message_log.count();
}

void clear_message_log() {
    message_log = {};
}
