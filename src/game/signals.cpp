#include "game/signals.h"

#include <algorithm>
#include <atomic>
#include <csignal>

#include "core/process.h"
#include "core/screen_text.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "save/game_end.h"
#include "save/play_record.h"
#include "save/savefile.h"
#include "term/screen.h"
#include "world/sight/seeing.h"

namespace {

constexpr int interrupts_for_warning = 4;
constexpr int interrupts_for_death = 5;
constexpr int save_report_column = 45;
constexpr std::string_view crash_text = "ソフトのバグ";
constexpr std::string_view forced_end_text = "強制終了";
// A request to end the program: from the system or the session, or the terminal the game was started from closing.
constexpr int termination_signals[] = {SIGTERM, SIGHUP};

// All that an interrupt or a termination request touches in signal context.
std::atomic<int> noted_interrupts = 0;
std::atomic<bool> termination_noted = false;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

bool is_ignored(int signal_number) {
    struct sigaction current = {};
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

bool has_unsaved_game() {
    return character_ready && !saved_flag;
}

/// The windows may be what is broken, so the game is safe on disk before anything is drawn.
[[noreturn]] void save_in_emergency_and_quit() {
    forget_view_and_light();
    panic_save_mark = 1;
    player_creature.death_cause = "(緊急セーブ)";
    const bool saved = save_game_file();
    record_play_event(PlayEvent::time_stamp, 0, "----ゲーム異常終了----");

    term_make_current(window_terminals[0]);
    const int bottom_row = term_get_size().height - 1;
    clear_line_and_put_text(0, bottom_row, Colour::red, "恐ろしいソフトのバグが飛びかかってきた！");
    put_text_at(save_report_column, bottom_row, Colour::red, saved ? "緊急セーブ成功！" : "緊急セーブ失敗！");
    term_refresh();
    quit_with_code(crash_text);
}

[[noreturn]] void force_end_of_game(creature_record& player) {
    // The closing screens wait for keys, and a further interrupt must not start them again.
    std::signal(SIGINT, SIG_IGN);
    noted_interrupts = 0;

    player.death_cause = player.is_dead ? forced_end_text : "強制終了中";
    if (!player.is_dead) {
        player.is_playing = false;
        player.is_dead = player.leaving_floor = true;
    }
    forget_view_and_light();
    finish_game(player);
    quit_with_code(forced_end_text);
}

void act_on_interrupt() {
    if (!has_unsaved_game()) quit_with_code();

    ++interrupt_count;
    if (player_creature.is_dead || interrupt_count >= interrupts_for_death) force_end_of_game(player_creature);
    if (interrupt_count > 1) term_send_request(REQ_BEEP);
    if (interrupt_count == interrupts_for_warning) {
        clear_line_and_put_text(0, 0, "熟慮の上の自殺！");
        term_refresh();
    }
}

} // namespace

void install_signal_handlers() {
    install(SIGINT, handle_interrupt_signal, SA_RESTART);
    for (const int termination : termination_signals) {
        // A game started to outlive its terminal, with the hang-up ignored, keeps playing when the terminal closes.
        if (termination == SIGHUP && is_ignored(SIGHUP)) continue;
        install(termination, handle_crash_signal, SA_RESTART);
    }
    for (const int fault : {SIGFPE, SIGILL, SIGSEGV}) install(fault, handle_crash_signal, 0);
}

void handle_interrupt_signal(int) {
    ++noted_interrupts;
}

void handle_crash_signal(int signal_number) {
    if (std::ranges::find(termination_signals, signal_number) != std::end(termination_signals)) {
        termination_noted = true;
        return;
    }
    // A second fault ends the process without another attempt to save.
    for (const int fault : {SIGFPE, SIGILL, SIGSEGV}) std::signal(fault, SIG_DFL);
    if (has_unsaved_game()) save_in_emergency_and_quit();
    quit_with_code(crash_text);
}

void act_on_noted_signals() {
    if (termination_noted) {
        for (const int termination : termination_signals) std::signal(termination, SIG_IGN);
        termination_noted = false;
        if (has_unsaved_game()) save_in_emergency_and_quit();
        quit_with_code();
    }
    while (noted_interrupts > 0) {
        --noted_interrupts;
        act_on_interrupt();
    }
}
