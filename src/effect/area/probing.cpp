/*
 * Shows the player the state of each visible monster in view, one line at a time, and adds to the
 * lore of its species. probe_monsters_in_view() picks the monsters; probe() drops a disguise,
 * prints the line built by probe_line(), waits for a key and then updates the lore. The cursor is
 * made visible for the whole run, since it points at the monster being described.
 */
#include <string>
#include <utility>

#include "core/key_input.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/screen_text.h"
#include "creature/pending.h"
#include "effect/area/in_view.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "term/screen.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

constexpr std::pair<std::int16_t creature_record::*, const char*> condition_words[] = {
    {&creature_record::timed_paralyzed, " 睡眠"},
    {&creature_record::timed_stun, " 朦朧"},
    {&creature_record::timed_afraid, " 恐怖"},
    {&creature_record::timed_confused, " 混乱"},
    {&creature_record::timed_invulnerable, " 無敵"}};

const char* sex_word(Sex sex) {
    switch (sex) {
    case Sex::male: return "男性";
    case Sex::female: return "女性";
    case Sex::both: return "両性";
    default: return "無性";
    }
}

std::string probe_line(const creature_record& monster) {
    using enum Stat;
    // Values above 18 are shown in steps of ten: 18 stays 18, 68 gives 18 + 5 = 23, and 77 gives
    // 23 too.
    const auto points = [&](Stat stat) {
        const int value = monster.stat_in_use[stat];
        return value <= 18 ? value : 18 + (value - 18) / 10;
    };
    // Haste and slowness shift the figure by 10 each and cancel out when both run. A negative
    // number brings its own sign, so only a plus is added below.
    const int speed =
        monster.speed - normal_speed + (monster.timed_fast != 0 ? 10 : 0) - (monster.timed_slow != 0 ? 10 : 0);
    std::string line =
        format_text("%s 属性:%s 性別:%s HP:%d/%d AC:%d 速度:%s%d 腕:%d 知:%d 賢:%d 器:%d 耐:%d 魅:%d 経験:",
                    describe_creature(monster, Describe::reveal | Describe::indefinite_hidden), "----",
                    sex_word(monster.sex), monster.hp, monster.max_hp, monster.armour_class + monster.armour_bonus,
                    speed > 0 ? "+" : "", speed, points(strength), points(intelligence), points(wisdom),
                    points(dexterity), points(constitution), points(charisma));

    const Species& species = species_info[monster.species];
    // A species that evolves into nothing has no goal to show.
    line += species.evolves_into != 0 ? format_text("%d/%d", monster.exp, species.evolve_exp) : "xxx";
    for (const auto& [counter, word] : condition_words) {
        if (monster.*counter != 0) line += word;
    }
    return line;
}

void unmask(creature_record& monster) {
    if (monster.shown_species == monster.species) return;
    monster.monster_flags2.clear(MonsterFlag2::disguised);
    monster.shown_species = monster.species;
    redraw_grid(player_creature, monster.pos());
}

void probe(creature_record& monster) {
    show_message();
    // Comes first, so that the map shows the true species while the player reads the line.
    unmask(monster);

    const std::string line = probe_line(monster);
    clear_line_and_put_text(0, 0, line);
    add_to_message_log(line);
    // Processed at once, because read_key() below holds everything up.
    window_word |= Window::messages;
    process_window_flags();
    move_cursor_to_grid(monster.pos());
    read_key();
    erase_row(0);

    if (learn_species_lore_by_probe(monster.species) > 0) {
        show_message_formatted("%sについてさらに詳しくなった気がする。", species_info[monster.species].name);
        show_message();
    }
}

} // namespace

bool probe_monsters_in_view() {
    // The old state is kept, so that the cursor ends up as it was found.
    const bool cursor_was_visible = term_cursor_visible();
    term_set_cursor_visible(true);

    bool probed = false;
    for (creature_record& monster : living_monsters()) {
        if (!monster.is_visible || !grid_in_view(monster.pos())) continue;
        // Announced once, before the first probe, and not at all when no monster qualifies.
        if (!std::exchange(probed, true)) show_message("調査中...");
        probe(monster);
    }

    term_set_cursor_visible(cursor_was_visible);
    term_refresh();
    if (probed) show_message("これで全部です。");
    return probed;
}
