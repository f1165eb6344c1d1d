/*
 * Keeps the keys of the current terminal in a ring: new keys go in at the head and are read from
 * the tail. A key to be read first is put in before the tail instead.
 */
#include "term/key_queue.h"

#include "term/terminal.h"

namespace {

int ring_step(const terminal& term, int index, int step) {
    const int size = static_cast<int>(term.key_queue.size());
    // Adding the size keeps the sum from going negative: one step back from index 0 gives the last
    // index.
    return (index + step + size) % size;
}

} // namespace

bool term_queue_key(int key) {
    terminal& term = *current_terminal;
    term.key_queue[term.key_head] = static_cast<std::uint8_t>(key);
    term.key_head = ring_step(term, term.key_head, 1);
    return term.has_keys();
}

bool term_queue_key_first(int key) {
    terminal& term = *current_terminal;
    term.key_tail = ring_step(term, term.key_tail, -1);
    term.key_queue[term.key_tail] = static_cast<std::uint8_t>(key);
    return term.has_keys();
}

std::optional<int> term_take_key(bool wait, bool take) {
    terminal& term = *current_terminal;
    term_send_request(REQ_IDLE);
    // Waiting repeats until a key arrives; otherwise events are requested once, and only if the
    // queue is empty.
    if (wait) {
        while (!term.has_keys()) term_send_request(REQ_EVENTS, 1);
    } else if (!term.has_keys()) {
        term_send_request(REQ_EVENTS, 0);
    }
    if (!term.has_keys()) return std::nullopt;

    const int key = term.key_queue[term.key_tail];
    if (take) term.key_tail = ring_step(term, term.key_tail, 1);
    return key;
}

void term_discard_keys() {
    term_send_request(REQ_FLUSH);
    current_terminal->key_head = current_terminal->key_tail = 0;
}
