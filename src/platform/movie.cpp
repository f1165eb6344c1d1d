/*
 * Records what is drawn on the main terminal into a file and plays such files back at their own
 * pace. While recording, the terminal's hooks are replaced by ones that write a record and then
 * call the saved hook. A record is a kind letter and its fields, ended by a zero byte, and each
 * finished refresh adds a time stamp. Playback reads the file in chunks, cuts it into records,
 * queues them and replays them up to the next stamp once that stamp is due.
 */
#include "term/movie.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file_descriptor.h"
#include "core/format.h"
#include "core/message.h"
#include "core/path.h"
#include "core/prompt.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "platform/front_window.h"
#include "platform/movie.h"
#include "term/terminal.h"
#include "ui/screen_commands.h"

namespace {

constexpr int max_run_record = 127;
// A limit on the bytes held, checked by queue_record; nothing of this size is set aside.
constexpr std::size_t ring_bytes = 1 << 20;
constexpr std::size_t time_queue_size = 4096;
constexpr std::size_t read_buffer_size = 1024;
/// Time stamps count tenths of a second.
constexpr int milliseconds_per_tenth = 100;
constexpr int tenths_per_second = 10;
constexpr long nanoseconds_per_tenth = 100'000'000;
constexpr int wait_between_checks = 100;

/// The main terminal's hooks while it records.
struct SavedHooks {
    decltype(terminal::text_hook) text;
    decltype(terminal::wipe_hook) wipe;
    decltype(terminal::request_hook) request;
    decltype(terminal::cursor_hook) cursor;
    decltype(terminal::big_cursor_hook) big_cursor;
};
// Filled when recording starts and put back when it stops. Installing twice without a stop would
// save the recording hooks themselves, which would then call each other without end.
SavedHooks saved_hooks;
FileDescriptor movie_file;

// ring_held is the size of the waiting records, each counted with its zero byte. The time queue
// holds stamps in file order, and base_time is the clock reading that corresponds to stamp 0. The
// buffer keeps the start of a record whose end has not been read yet.
struct Playback {
    FileDescriptor file;
    std::deque<std::string> movie_ring;
    std::size_t ring_held = 0;
    std::deque<std::int64_t> movie_time_queue;
    std::optional<std::int64_t> base_time;
    std::string buffer;
};
Playback playback;

char byte(int value) {
    return static_cast<char>(value);
}

// Positions are stored one higher, since a zero byte would end the record: column 0 is written as
// 1, and replay_record takes the one off again.
std::string positioned(char kind, int x, int y) {
    return {kind, byte(x + 1), byte(y + 1)};
}

void movie_put_record(const std::string& record) {
    if (!movie_file) return;
    const std::string with_end = record + '\0';
    // A failed write closes the file. Later records then stop at the test above, while the hooks
    // go on drawing and the game continues.
    if (!write_block(movie_file, with_end.data(), with_end.size())) movie_file.close();
}

bool is_run_of_same_char(std::string_view text) {
    // Two equal bytes that begin with a lead byte are one double-byte character, which a run of
    // single bytes must not split.
    if (text.size() < 2 || is_lead_byte(static_cast<unsigned char>(text[0]))) return false;
    return text.find_first_not_of(text[0]) == std::string_view::npos;
}

/// The desktop's clock; a game without a window, as the development tools play it, records by the program's own.
std::int64_t now_in_tenths() {
    if (front_host != nullptr) return static_cast<std::int64_t>(front_host->milliseconds() / milliseconds_per_tenth);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * tenths_per_second + now.tv_nsec / nanoseconds_per_tenth;
}

// Cuts the joined records at their zero bytes, because movie_put_record adds its own. Each record
// ends in one, so the search always succeeds. The screen gets the text unchanged.
void record_text(int x, int y, Colour colour, std::string_view text) {
    const std::string records = movie_text_records(x, y, colour, text);
    for (std::size_t start = 0; start < records.size();) {
        const std::size_t end = records.find('\0', start);
        movie_put_record(records.substr(start, end - start));
        start = end + 1;
    }
    saved_hooks.text(x, y, colour, text);
}

/// A request that nothing sends any more, which movies still record and replay.
constexpr int unused_request = 4;

/// The requests that a movie records: clearing the window, the unused one and the end of a refresh.
bool is_recorded_request(int code) {
    return code == REQ_CLEAR || code == unused_request || code == REQ_REFRESH_DONE;
}

int record_request(TermRequest code, int value) {
    if (is_recorded_request(code)) movie_put_record({'x', byte(code + 1)});
    // The stamp follows the request's own record, so a replay, which stops at the stamp, has
    // already passed on the end of the refresh.
    if (code == REQ_REFRESH_DONE) movie_put_record(format_text("d%ld", static_cast<long>(now_in_tenths())));
    // This hook may be missing, and -1 is returned then; the other saved hooks are called without
    // a test.
    return saved_hooks.request ? saved_hooks.request(code, value) : -1;
}

void install_movie_hooks() {
    terminal& term = *window_terminals[0];
    saved_hooks = {term.text_hook, term.wipe_hook, term.request_hook, term.cursor_hook, term.big_cursor_hook};
    term.text_hook = record_text;
    term.wipe_hook = [](int x, int y, int count) {
        movie_put_record(positioned('w', x, y) + byte(count));
        saved_hooks.wipe(x, y, count);
    };
    term.request_hook = record_request;
    term.cursor_hook = [](int x, int y) {
        movie_put_record(positioned('c', x, y));
        saved_hooks.cursor(x, y);
    };
    term.big_cursor_hook = [](int x, int y) {
        movie_put_record(positioned('C', x, y));
        saved_hooks.big_cursor(x, y);
    };
}

} // namespace

// Call this only while recording: before the first recording the saved hooks are empty, and they
// would replace the terminal's own.
void stop_movie_recording() {
    terminal& term = *window_terminals[0];
    term.text_hook = saved_hooks.text;
    term.wipe_hook = saved_hooks.wipe;
    term.request_hook = saved_hooks.request;
    term.cursor_hook = saved_hooks.cursor;
    term.big_cursor_hook = saved_hooks.big_cursor;
    movie_recording = false;
    movie_file.close();
}

void begin_movie_recording(FileDescriptor file) {
    movie_file = std::move(file);
    movie_recording = true;
    // Installed last, so that the first record already finds its file open.
    install_movie_hooks();
}

namespace {

/// Nothing when the player would rather keep the file that is there; a closed descriptor when it cannot be opened.
std::optional<FileDescriptor> open_movie_file(const std::string& path) {
    if (FileDescriptor existing = open_file_descriptor(path, FileAccess::read)) {
        existing.close();
        if (!ask_yes_no(format_text("現存するファイルに上書きしますか? (%s)", path_as_text(path)))) return std::nullopt;
        std::error_code error;
        // Emptied first, so that a shorter movie does not leave the tail of the old one behind it.
        std::filesystem::resize_file(path, 0, error);
        return open_file_descriptor(path, FileAccess::write);
    }
    return create_file_exclusive(path);
}

// Playback.

bool queue_record(std::string record) {
    if (playback.ring_held + record.size() + 1 >= ring_bytes) return false;
    if (record.starts_with('d')) {
        const std::int64_t stamp = leading_number(std::string_view(record).substr(1));
        // Makes the first stamp due at once: with the clock at 5000 and a stamp of 1200 the base
        // is 3800, and a stamp of 1210 falls due at 5010, one second later.
        if (!playback.base_time) playback.base_time = now_in_tenths() - stamp;
        if (playback.movie_time_queue.size() < time_queue_size) playback.movie_time_queue.push_back(stamp);
    }
    playback.ring_held += record.size() + 1;
    playback.movie_ring.push_back(std::move(record));
    return true;
}

/// False at the end of the file or when the ring is full.
bool read_movie_file_chunk() {
    // Reads only what the buffer has room for, and at least one byte: with 1000 bytes left over it
    // asks for 24.
    std::string chunk(read_buffer_size - std::min(playback.buffer.size(), read_buffer_size - 1), '\0');
    const auto got = ::read(playback.file.number(), chunk.data(), chunk.size());
    if (got <= 0) return false;
    playback.buffer.append(chunk.data(), got);
    for (std::size_t end; (end = playback.buffer.find('\0')) != std::string::npos;) {
        if (!queue_record(playback.buffer.substr(0, end))) return false;
        playback.buffer.erase(0, end + 1);
    }
    // An unfinished record that fills the buffer is thrown away, as there would be no room to read
    // its end.
    if (playback.buffer.size() >= read_buffer_size - 1) playback.buffer.clear();
    return true;
}

// Only ever enlarges the terminal; a movie from a smaller screen leaves the size alone.
void grow_terminal_to_fit(int x, int y, int count) {
    const int width = std::max(current_terminal->width, x + count);
    const int height = std::max(current_terminal->height, y + 1);
    if (width != current_terminal->width || height != current_terminal->height) term_change_size(width, height);
}

void replay_text(int x, int y, int colour, const std::string& text) {
    const int count = static_cast<int>(text.size());
    if (x + count > max_terminal_size || y >= max_terminal_size) return;
    grow_terminal_to_fit(x, y, count);
    // The hook draws on the window directly and does not go through the terminal's buffer, so the
    // loop below stores the same cells there. Drawing uses the main terminal and storing the
    // current one, so the main terminal must be current.
    window_terminals[0]->text_hook(x, y, colour_of(colour), text);
    for (int i = 0; i < count; ++i) {
        TermCell& cell = current_terminal->screen_buffer.at(x + i, y);
        cell = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(text[i])};
    }
}

/// Records that are too short for their kind, or that reach past 255 cells, are skipped.
void replay_record(const std::string& record) {
    const auto field = [&record](std::size_t at) { return static_cast<std::uint8_t>(record[at]); };
    const auto has = [&record](std::size_t bytes) { return record.size() >= bytes; };
    if (record.empty()) return;
    const int x = has(2) ? field(1) - 1 : 0;
    const int y = has(3) ? field(2) - 1 : 0;
    // A stored position of zero gives -1 here, and such a record is skipped.
    if (x < 0 || y < 0) return;
    terminal& term = *window_terminals[0];
    switch (record[0]) {
    case 't':
        // The length byte is checked against the bytes really there before the text is cut out.
        if (has(5) && record.size() >= 5U + field(3))
            replay_text(x, y, field(4), convert_euc_to_sjis(record.substr(5, field(3))));
        break;
    case 'n':
        if (has(6)) replay_text(x, y, field(4), std::string(field(3), record[5]));
        break;
    case 's':
        if (has(5)) replay_text(x, y, field(3), std::string(1, record[4]));
        break;
    case 'w':
        if (has(4) && x + field(3) <= max_terminal_size) {
            grow_terminal_to_fit(x, y, field(3));
            term.wipe_hook(x, y, field(3));
        }
        break;
    case 'c':
        if (has(3)) term.cursor_hook(x, y);
        break;
    case 'C':
        if (has(3)) term.big_cursor_hook(x, y);
        break;
    case 'x': {
        // The second byte is the request code plus one here, not a column.
        const int code = has(2) ? field(1) - 1 : 0;
        if (!is_recorded_request(code)) break;
        if (code == REQ_CLEAR) term_clear_all();
        term.request_hook(static_cast<TermRequest>(code), 0);
        break;
    }
    default: break;
    }
}

bool replay_due_movie_records() {
    if (playback.movie_time_queue.empty() ||
        playback.movie_time_queue.front() > now_in_tenths() - *playback.base_time) {
        return false;
    }
    while (!playback.movie_ring.empty()) {
        const std::string record = std::move(playback.movie_ring.front());
        playback.movie_ring.pop_front();
        playback.ring_held -= record.size() + 1;
        // The stamp closes the group: the records before it are replayed, and those after it wait
        // for the next stamp.
        if (record.starts_with('d')) break;
        replay_record(record);
    }
    playback.movie_time_queue.pop_front();
    return true;
}

} // namespace

std::string movie_text_records(int x, int y, Colour colour, std::string_view text) {
    std::string records;
    const auto add = [&records](const std::string& record) { records += record + '\0'; };
    const int count = static_cast<int>(text.size());
    if (colour == Colour::dark) {
        // Dark text is invisible, so it is recorded as a wipe of the same cells.
        add(positioned('w', x, y) + byte(count));
    } else if (count == 1) {
        // A zero byte in the text would end the record early, so a space takes its place, here and
        // in the other kinds.
        add(positioned('s', x, y) + byte(static_cast<int>(colour)) + (text[0] == 0 ? ' ' : text[0]));
    } else if (is_run_of_same_char(text)) {
        // A long run is split so that its length stays within the limit: 300 equal characters at
        // column 0 become runs of 127, 127 and 46 at columns 0, 127 and 254.
        for (int done = 0; done < count; done += max_run_record) {
            add(positioned('n', x + done, y) + byte(std::min(max_run_record, count - done)) +
                byte(static_cast<int>(colour)) + (text[0] == 0 ? ' ' : text[0]));
        }
    } else {
        std::string copy(text);
        std::replace(copy.begin(), copy.end(), '\0', ' ');
        add(positioned('t', x, y) + byte(count) + byte(static_cast<int>(colour)) + convert_sjis_to_euc(copy));
    }
    return records;
}

void toggle_movie_recording() {
    if (movie_recording) {
        stop_movie_recording();
        show_message("録画を終了しました。");
        return;
    }
    const auto name = ask_for_text("ムービー記録ファイル: ", format_text("%s.gmv", player_base_name), 80);
    if (!name) return;
    const std::string path = build_confined_path(user_dir, *name);
    std::optional<FileDescriptor> file = open_movie_file(path);
    if (!file) return;
    // Declining to overwrite has already returned without a word; a closed descriptor means that
    // opening failed, which is reported.
    if (!*file) {
        show_message("ファイルを開けません！");
        return;
    }
    begin_movie_recording(std::move(*file));
    // Redraws once the hooks are in place, so that the movie opens with the whole screen and not
    // just later changes.
    redraw_command(player_creature);
}

bool open_movie_for_playback() {
    // Starts from empty queues and no base time, so nothing of an earlier movie is left.
    playback = Playback{};
    playback.file = open_file_descriptor(savefile_path, FileAccess::read);
    // Set even when the file did not open; play_movie tests the file itself and returns.
    movie_playback_requested = true;
    return static_cast<bool>(playback.file);
}

void play_movie() {
    term_clear_all();
    term_refresh();
    term_send_request(REQ_APPLY_SETTINGS);
    if (!playback.file || !read_movie_file_chunk()) return;
    for (;;) {
        while (!playback.movie_time_queue.empty()) {
            // Goes on without sleeping after each group, so several that are overdue are replayed
            // one after another until playback has caught up.
            if (replay_due_movie_records()) continue;
            term_send_request(REQ_FLUSH);
            front_host->sleep(wait_between_checks);
        }
        // More is read only when no stamp is waiting. A chunk that brings none leads straight to
        // the next read, and the end of the file ends the movie.
        if (!read_movie_file_chunk()) return;
    }
}
