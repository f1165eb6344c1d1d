/*
 * Turns a winning character into a retired one and shows a crown with a title. show_winner_crown
 * changes the creature and current_level first, then draws, writes the play record and waits for a
 * key. Positions in the drawing are offsets from the middle of the window.
 */
#include <array>
#include <string_view>

#include "core/format.h"
#include "core/key_input.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/location.h"
#include "save/play_record.h"
#include "save/tombstone.h"
#include "term/screen.h"

namespace {

constexpr int winner_gold = 10000000;

struct CrownLine {
    int dx;
    int dy;
    std::string_view text;
};

constexpr CrownLine crown_lines[] = {
    {-1, -11, "#"},
    {-3, -10, "#####"},
    {-1, -9, "#"},
    {-7, -8, ",,,  $$$  ,,,"},
    {-11, -7, ",,=$   \"$$$$$\"   $=,,"},
    {-13, -6, ",$$        $$$        $$,"},
    {-13, -5, "*>         <*>         <*"},
    {-13, -4, "$$         $$$         $$"},
    {-13, -3, "\"$$        $$$        $$\""},
    {-12, -2, "\"$$       $$$       $$\""},
    {-11, -1, "*#########*#########*"},
    {-11, 0, "*#########*#########*"},
    {-9, 3, "Veni, Vidi, Vici!"},
    {-10, 4, "来た、見た、勝った！"},
};

/// By sex: sexless, female, male and both.
constexpr std::array<const char*, sex_count> winner_titles = {"ロード", "クイーン", "キング", "ロード"};

// A text that would cross an edge is left out whole, not clipped. The top of the crown is 11 rows
// above the middle, so a window of 22 rows still shows it and one of 21 loses that line.
void put_where_it_fits(int x, int y, std::string_view text) {
    const TermSize size = term_get_size();
    if (x < 0 || y < 0 || y >= size.height || x + text_width(text) > size.width) return;
    put_text_at_default(x, y, text);
}

void draw_crown(const creature_record& creature) {
    term_clear_all();
    const TermSize size = term_get_size();
    const int x0 = size.width / 2;
    const int y0 = size.height / 2;
    for (const CrownLine& line : crown_lines) put_where_it_fits(x0 + line.dx, y0 + line.dy, line.text);
    const int sex = index_of(creature.sex);
    // A value outside the table falls back to the first title.
    const char* title = sex >= 0 && sex < sex_count ? winner_titles[sex] : winner_titles[0];
    put_where_it_fits(x0 - 11, y0 + 5, format_text("偉大なる%s万歳！", title));
}

} // namespace

void show_winner_crown(creature_record& creature) {
    const bool seppuku = creature.death_cause == "Seppuku";
    // The tombstone and the score list test for these exact words, so a changed spelling would be
    // shown as a killer.
    if (!seppuku) creature.death_cause = "ripe";
    current_level = 0;
    creature.level = creature.level_highest;
    creature.exp = creature.exp_highest;
    // The gold is added on every call, so calling this twice for one character pays twice.
    creature.gold += winner_gold;

    draw_crown(creature);
    if (!seppuku) {
        record_play_event(PlayEvent::free_text, 0, "ダンジョンの探索から引退した。");
        record_play_event(PlayEvent::time_stamp, 1, "-------- ゲームオーバー --------");
        record_play_event(PlayEvent::free_text, 1, "\n\n\n\n");
    }
    discard_keys_pending = true;
    wait_any_key(term_get_size().height - 1);
}
