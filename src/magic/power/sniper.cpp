/*
 * Drives the sniper's shooting techniques: gathering concentration, picking a technique from a
 * menu and firing with it. The command path checks the player's condition, takes a technique from
 * the repeat key or the menu, then either raises concentration or runs the ordinary fire command.
 * While that command runs, the global sniper_shot_type names the technique, and
 * sniper_technique_multiplier reads it to raise the damage multiplier. The browsing path shares
 * the menu but only prints descriptions. A technique is identified throughout by its index in one
 * table, which also fixes its letter and its menu row.
 */
#include "magic/power/sniper.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/sound_request.h"
#include "core/text.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "game/command/fire.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "term/screen.h"

namespace {

creature_record& player = player_creature;

struct SniperTechnique {
    int level;
    int cost; ///< In concentration.
    const char* name;
    SniperShot shot;
    const char* description;
};

// Index 0 must stay the concentrating entry, because use_sniper_technique treats it apart from the
// shots. The levels ascend, so the learned techniques form an unbroken run from 'a'. The costs do
// not, so the usable ones can have gaps: at level 36 with 3 points of concentration, the explosive
// and plasma shots are open while the double shot between them, at 4, is not.
constexpr std::array<SniperTechnique, 16> techniques = {{
    {1, 0, "精神集中", SniperShot::none,
     "精神を集中する。射撃の威力、精度が上がり、高度な射撃術が使用できるようになる。"},
    {2, 1, "フラッシュアロー", SniperShot::flash, "光る矢を放つ。光に弱いモンスターに威力を発揮する。"},
    {3, 1, "シュート＆アウェイ", SniperShot::shoot_and_away, "射撃を行った後、短距離の瞬間移動を行う。"},
    {5, 1, "解除の矢", SniperShot::disarm, "軌道上の罠をすべて無効にする低空飛行の矢を放つ。"},
    {8, 2, "火炎の矢", SniperShot::fire, "火炎属性の矢を放つ。"},
    {10, 2, "岩砕き", SniperShot::rock_breaker,
     "壁を粉砕する矢を放つ。岩でできたモンスターと無生物のモンスターに威力を発揮する。"},
    {13, 2, "冷気の矢", SniperShot::cold, "冷気属性の矢を放つ。"},
    {18, 2, "烈風弾", SniperShot::gale, "敵を突き飛ばす矢を放つ。"},
    {22, 3, "貫通弾", SniperShot::piercing, "複数の敵を貫通する矢を放つ。"},
    {25, 4, "邪念弾", SniperShot::evil, "善良なモンスターに威力を発揮する矢を放つ。"},
    {26, 4, "破魔矢", SniperShot::holy, "邪悪なモンスターに威力を発揮する矢を放つ。"},
    {30, 3, "爆発の矢", SniperShot::explosive, "当たると爆発する矢を放つ。"},
    {32, 4, "ダブルショット", SniperShot::double_shot, "2回射撃を行う。"},
    {36, 3, "プラズマボルト", SniperShot::plasma, "電撃属性の矢を放つ。"},
    {40, 3, "ニードルショット", SniperShot::needle,
     "敵の急所にめがけて矢を放つ。成功すると敵を一撃死させる。失敗すると1ダメージ。"},
    {48, 7, "セイントスターアロー", SniperShot::saint_star,
     "全てのモンスターに高威力を発揮する矢を放つ。反動による副次効果を受ける。"},
}};

// Integer division lifts the cap by one at levels 5, 15, 25 and so on. Level 1 gives 6 / 10 + 2 =
// 2, and level 48 gives 53 / 10 + 2 = 7, just enough for the dearest technique, which is learned
// at that level.
int max_concentration(const creature_record& creature) {
    return (creature.level + 5) / 10 + 2;
}

bool is_learned(const SniperTechnique& technique) {
    return technique.level <= player.level;
}

bool is_available(const SniperTechnique& technique) {
    return is_learned(technique) && technique.cost <= player.concentration;
}

bool raise_concentration() {
    // At the cap the count stays as it is, but the message and the notification still follow, and
    // the caller still charges the turn.
    if (player.concentration < max_concentration(player)) ++player.concentration;
    show_message_formatted("集中した。(集中度 %d)", player.concentration);
    note_concentration_change(player);
    // Withdraws a reset that was already waiting, so that it does not undo the gathering.
    concentration_reset_pending = false;
    return true;
}

// Browsing asks only for the level; using a technique asks for the concentration as well.
bool offers(const SniperTechnique& technique, bool browse) {
    return browse ? is_learned(technique) : is_available(technique);
}

/// The menu's header row and its column; technique i takes the row below the header plus i.
constexpr int menu_row = 1;
constexpr int menu_column = 20;

void draw_menu(bool browse) {
    erase_row(menu_row, menu_column);
    put_text_at_default(25, menu_row, "名前");
    if (browse) put_text_at_default(55, menu_row, "Lv   集中度");
    for (int index = 0; index < static_cast<int>(techniques.size()); ++index) {
        const SniperTechnique& technique = techniques[index];
        if (!is_learned(technique)) continue;
        const char letter = static_cast<char>('a' + index);
        if (browse) {
            put_text_at_default(
                menu_column, menu_row + 1 + index,
                format_text("  %c) %-30s%2d %4d", letter, technique.name, technique.level, technique.cost));
        } else if (is_available(technique)) {
            put_text_at_default(menu_column, menu_row + 1 + index, format_text("  %c) %-30s", letter, technique.name));
        }
    }
    // Sixteen techniques fill rows 2 to 17, so this clears the row just beneath the last entry.
    erase_row(18);
}

/// Takes the menu off a browsing screen, leaving the description below it.
void erase_menu() {
    for (int row = menu_row; row <= menu_row + static_cast<int>(techniques.size()); ++row) erase_row(row, menu_column);
}

/// The last letter of the prompt: the highest technique that may be picked.
int last_offered(bool browse) {
    // Starting from 0 is sound for an empty search too, since technique 0 needs level 1 and no
    // concentration.
    int last = 0;
    for (int index = 0; index < static_cast<int>(techniques.size()); ++index) {
        if (offers(techniques[index], browse)) last = index;
    }
    return last;
}

std::optional<int> repeated_technique() {
    const auto stored = pop_repeat_key();
    // The key is taken off the queue even when it is rejected here; the caller then falls back to
    // the menu. The range is tested before the table is indexed.
    if (!stored || *stored < 0 || *stored >= static_cast<int>(techniques.size())) return std::nullopt;
    return is_available(techniques[*stored]) ? stored : std::nullopt;
}

std::optional<int> read_technique_choice(bool browse) {
    const int last = last_offered(browse);
    const std::string prompt = format_text(browse ? "(%^s %c-%c, '*'で一覧, ESC) どの%sについて知りますか？"
                                                  : "(%^s %c-%c, '*'で一覧, ESC) どの%sを使いますか？",
                                           "射撃術", 'a', static_cast<char>('a' + last), "射撃術");
    // Holds the screen from under the list while the list is up, and only when a technique is to
    // be used. A browsing list is wiped by erase_menu instead, since restoring a saved screen
    // would also remove the description printed below it.
    std::optional<SavedScreen> list_screen;
    bool shown = false;
    const auto show_list = [&] {
        if (!browse) list_screen.emplace();
        draw_menu(browse);
        shown = true;
    };
    if (always_show_list) show_list();
    while (true) {
        clear_line_and_put_text(0, 0, prompt);
        int key = read_key();
        if (key == key::escape) return std::nullopt;
        if (key == ' ' || key == '*' || key == '?') {
            if (shown) {
                list_screen.reset();
                shown = false;
                if (browse) erase_menu();
            } else {
                show_list();
            }
            continue;
        }
        // A capital letter picks the same technique as the small one but asks for confirmation
        // first; answering no returns to the prompt.
        const bool confirm = key >= 'A' && key <= 'Z';
        if (confirm) key = key - 'A' + 'a';
        const int index = key - 'a';
        // The bounds come first because the last test indexes the table. That last test is needed
        // besides `last`, which is only the highest usable letter: techniques below it may cost
        // too much. When browsing there are no such gaps.
        if (index < 0 || index > last || (!browse && !is_available(techniques[index]))) {
            beep_and_discard_keys();
            continue;
        }
        if (confirm && !ask_yes_no(format_text("%sを使いますか？", techniques[index].name))) continue;
        return index;
    }
}

std::optional<int> choose_sniper_technique(bool browse) {
    if (!browse) {
        // A repeated choice returns at once, so it neither refreshes the spell window nor gets
        // pushed a second time.
        if (const auto repeated = repeated_technique()) return repeated;
    }
    const auto chosen = read_technique_choice(browse);
    window_word.set(Window::spells);
    process_window_flags();
    if (chosen) push_repeat_key(*chosen);
    return chosen;
}

bool use_sniper_technique(int index) {
    // The launcher is required even for concentrating, because this test comes before the split on
    // index 0.
    if (player.inventory[slot::launcher].tval != Tval::launcher) {
        show_message("弓を装備していない！");
        return false;
    }
    if (index == 0) {
        raise_concentration();
        command_energy = normal_action_energy;
        return true;
    }
    if (index < static_cast<int>(techniques.size())) {
        sniper_shot_type = techniques[index].shot;
    } else {
        show_message("なに？");
    }
    // Cleared before the shot so that the value returned below tells whether this very command
    // fired something, rather than an earlier one.
    missile_fired = false;
    current_command_key = 'f';
    fire_command();
    // Must be reset once the command returns, whether or not it fired; otherwise later ordinary
    // shots would still get this technique's multiplier.
    sniper_shot_type = SniperShot::none;
    return missile_fired;
}

/// The least multiplier that the shot of a technique has against a monster, or nothing.
std::optional<int> technique_floor(SniperShot shot, const creature_record& target, int concentration) {
    // Values are in tenths. With 3 points of concentration, fire gives 15 + 9 = 24, or 2.4 times,
    // and plasma gives 18 + 12 = 30. Flash and rock breaker work only on monsters with the
    // matching trait, while the elemental shots are void against monsters proof to them. Shots
    // under the default have no floor of their own here.
    switch (shot) {
    case SniperShot::flash:
        if (creature_has_trait(Trait::weak_to_light, target)) return 20 + concentration;
        return std::nullopt;
    case SniperShot::fire:
        if (creature_has_trait(Trait::proof_fire_brand, target)) return std::nullopt;
        return 15 + 3 * concentration;
    case SniperShot::rock_breaker:
        if (creature_has_any_trait(target, Trait::made_of_rock, Trait::lifeless)) return 15 + 2 * concentration;
        return std::nullopt;
    case SniperShot::cold:
        if (creature_has_trait(Trait::proof_cold_brand, target)) return std::nullopt;
        return 15 + 3 * concentration;
    case SniperShot::plasma:
        if (creature_has_trait(Trait::proof_elec_brand, target)) return std::nullopt;
        return 18 + 4 * concentration;
    case SniperShot::saint_star: return 50;
    default: return std::nullopt;
    }
}

} // namespace

// Each point of concentration adds a tenth, rounded down after multiplying: a value of 25 with 3
// points gives 25 * 13 / 10 = 32. Without concentration the value is unchanged.
int concentration_shot_damage(const creature_record& creature, int value) {
    return value * (creature.concentration + 10) / 10;
}

// The technique sets a floor and does not stack with an existing multiplier. A cold shot with 2
// points gives 21, so a multiplier of 10 becomes 21 while one of 30 stays 30.
int sniper_technique_multiplier(int multiplier, const creature_record& target) {
    const auto floor = technique_floor(sniper_shot_type, target, player.concentration);
    return floor ? std::max(multiplier, *floor) : multiplier;
}

void list_sniper_techniques(const creature_record& creature) {
    const TermSize size = term_get_size();
    erase_row(1, 1);
    if (size.height > 1 && size.width > 6) put_text_at_default(6, 1, "名前");
    if (size.height > 1 && size.width > 36) put_text_at_default(36, 1, "Lv   MP");
    for (int index = 0; index < static_cast<int>(techniques.size()); ++index) {
        const SniperTechnique& technique = techniques[index];
        // The same test as is_available, but made on the creature passed in. Skipped techniques
        // leave their row blank, so each letter keeps its fixed place.
        if (technique.level > creature.level || technique.cost > creature.concentration) continue;
        put_text_at_default(1, 2 + index,
                            format_text("  %c) %-30s%2d %4d", static_cast<char>('a' + index), technique.name,
                                        technique.level, technique.cost));
    }
}

void command_sniper_technique() {
    if (player.timed_confused != 0) return show_message("混乱していて集中できない！");
    if (player.timed_hallucinating != 0) return show_message("幻覚が見えて集中できない！");
    if (player.timed_stun != 0) return show_message("頭が朦朧としていて集中できない！");
    const auto chosen = choose_sniper_technique(false);
    if (!chosen) return;
    request_sound_effect(Sound::shoot);
    // False means that no launcher was worn or nothing was fired, so there is nothing to redraw.
    if (!use_sniper_technique(*chosen)) return;
    redraw_word.set(Redraw::hit_points | Redraw::mana);
    window_word.set(Window::spells | Window::character);
}

void show_sniper_techniques() {
    show_message();
    const SavedScreen saved;
    // Goes on until the player escapes from the menu, so several descriptions can be read in turn.
    while (const auto chosen = choose_sniper_technique(true)) {
        // Clears the previous description first, since a shorter text would leave its last lines
        // standing. The text begins at row 19, below the menu.
        for (int row = 18; row <= 22; ++row) erase_row(row, 12);
        const auto lines = split_text_into_lines(62, techniques[*chosen].description);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            put_text_at_default(15, 19 + static_cast<int>(line), lines[line]);
        }
    }
    show_message();
}
