// The helpful effects on a creature's body, spirit and senses.

#include "creature/stats.h"
#include "creature/timed/innate.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"
#include "model/location.h"
#include "world/disturb.h"

namespace {

// Makes one plain function for each list of songs, since the quiet members take a function of the
// creature alone. For example, sings<Song::heroism, Song::great_heroism> is true while either song
// is in play.
template <Song... songs>
bool sings(const creature_record& creature) {
    return is_one_of(creature.song_in_play(), songs...);
}

bool chants_blessing(const creature_record& creature) {
    return creature.chants(Hex::unholy_blessing);
}

bool senses_minds_already(const creature_record& creature) {
    return creature.has_timed_telepathy();
}

// The price of joke strength, taken when the effect ends: constitution and then strength fall
// permanently, even if sustained. It hangs on the setter, so ending the effect early by a dispel
// or by hallucination costs the same, while clear_player_timed_effects writes the counter directly
// and so spares the player.
void shrivel(creature_record& creature) {
    reduce_stat_values(20, creature, Stat::constitution, true);
    reduce_stat_values(20, creature, Stat::strength, true);
}

constexpr TimedEffect protection_from_evil = {.counter = &creature_record::timed_protection_from_evil,
                                              .start_message = "邪悪なる存在から守られているような感じがする！",
                                              .end_message = "邪悪なる存在から守られている感じがなくなった。",
                                              .updates = {}};

// The turn lost at the end comes from on_end for the player only. The monster branch of
// set_timed_invulnerable repeats it by hand, as set_monster_counter is given just the counter, so
// a change to the cost belongs in both places.
constexpr TimedEffect invulnerable = {.counter = &creature_record::timed_invulnerable,
                                      .start_message = "無敵だ！",
                                      .end_message = "無敵ではなくなった。",
                                      .updates = Update::bonuses | Update::monsters,
                                      .redraws = Redraw::map,
                                      .quiet = sings<Song::invulnerability>,
                                      .on_end = lose_a_turn};

// This effect, berserk and joke strength ask for hit points as well as bonuses; without that flag
// the hit points would not be worked out again when the effect starts or ends.
constexpr TimedEffect hero = {.counter = &creature_record::timed_hero,
                              .start_message = "ヒーローになった気がする！",
                              .end_message = "ヒーローの気分が消え失せた。",
                              .updates = Update::bonuses | Update::hit_points,
                              .quiet = sings<Song::heroism, Song::great_heroism>};

// The pinned test is the same is_always_berserk that restore_innate_effects uses to put the
// counter back to 1 after a full clear. Keeping one predicate for both stops them from disagreeing
// about who is always berserk.
constexpr TimedEffect berserk = {.counter = &creature_record::timed_berserk,
                                 .start_message = "殺戮マシーンになった気がする！",
                                 .end_message = "野蛮な気持ちが消え失せた。",
                                 .updates = Update::bonuses | Update::hit_points,
                                 .pinned = is_always_berserk};

// No updates are named here, so the default of TimedEffect applies, as it does for blessed,
// regeneration, pass_wall, stealth, levitation and stretched. Writing {} instead, as
// protection_from_evil does, would switch that default off.
constexpr TimedEffect stone_skin = {.counter = &creature_record::timed_stone_skin,
                                    .start_message = "肌が石になった。",
                                    .end_message = "肌が元に戻った。"};

// The song and the hex chant are kept in separate members: the song test sits in quiet, while the
// chant test sits in quiet_start and concerns the start alone.
constexpr TimedEffect blessed = {.counter = &creature_record::timed_blessed,
                                 .start_message = "高潔な気分になった！",
                                 .end_message = "高潔な気分が消え失せた。",
                                 .quiet = sings<Song::blessing>,
                                 .quiet_start = chants_blessing};

// Monsters are updated along with the bonuses because this sense changes which of them the player
// can see; infravision and telepathy name the same pair for the same reason.
constexpr TimedEffect see_invisible = {.counter = &creature_record::timed_see_invisible,
                                       .start_message = "目が非常に敏感になった気がする！",
                                       .end_message = "目の敏感さがなくなったようだ。",
                                       .updates = Update::bonuses | Update::monsters};

constexpr TimedEffect infravision = {.counter = &creature_record::timed_infravision,
                                     .start_message = "目がランランと輝き始めた！",
                                     .end_message = "目の輝きがなくなった。",
                                     .updates = Update::bonuses | Update::monsters};

constexpr TimedEffect joke_strength = {.counter = &creature_record::timed_joke_strength,
                                       .start_message = "「見よ、この山をも担ぐ力こぶ！」",
                                       .end_message = "肉体が急速にしぼんでいった。",
                                       .updates = Update::bonuses | Update::hit_points,
                                       .on_end = shrivel};

// Here quiet_start asks whether has_timed_telepathy already holds, so a creature that has the
// sense is not told that it is gaining it.
constexpr TimedEffect telepathy = {.counter = &creature_record::timed_telepathy,
                                   .start_message = "意識が広がった気がする！",
                                   .end_message = "意識は元に戻った。",
                                   .updates = Update::bonuses | Update::monsters,
                                   .quiet = sings<Song::telepathy>,
                                   .quiet_start = senses_minds_already};

constexpr TimedEffect wraith_form = {.counter = &creature_record::timed_wraith_form,
                                     .start_message = "物質界を離れて幽鬼のような存在になった！",
                                     .end_message = "不透明になった感じがする。",
                                     .updates = Update::bonuses | Update::monsters,
                                     .redraws = Redraw::map};

constexpr TimedEffect regeneration = {.counter = &creature_record::timed_regeneration,
                                      .start_message = "回復力が上がった！",
                                      .end_message = "素早く回復する感じがなくなった。"};

constexpr TimedEffect pass_wall = {.counter = &creature_record::timed_pass_wall,
                                   .start_message = "体が半物質の状態になった。",
                                   .end_message = "体が物質化した。"};

constexpr TimedEffect stealth = {.counter = &creature_record::timed_stealth,
                                 .start_message = "足音が小さくなった！",
                                 .end_message = "足音が大きくなった。",
                                 .quiet = sings<Song::stealth>};

// The one effect in this group that sets told_unseen; the others keep its default.
constexpr TimedEffect levitation = {.counter = &creature_record::timed_levitation,
                                    .start_message = "体が宙に浮き始めた。",
                                    .end_message = "もう宙に浮かべなくなった。",
                                    .told_unseen = true};

// Survives both ways of ending everything: its counter is not among the cleared_counters and its
// setter is not among the dispelled_effects.
constexpr TimedEffect stretched = {.counter = &creature_record::timed_stretched,
                                   .start_message = "横に伸びた。",
                                   .end_message = "もう横に伸びていない。"};

} // namespace

bool set_timed_protection_from_evil(creature_record& creature, int turns, bool force) {
    return set_timed_effect(protection_from_evil, creature, turns, force);
}

bool set_timed_invulnerable(creature_record& creature, int turns, bool force) {
    // The player's case ends here, so force has no influence on the monster code below.
    if (is_player_creature(creature)) return set_timed_effect(invulnerable, creature, turns, force);

    // Leaving on false keeps a monster from paying the lost turn below for a call that did
    // nothing. This matters because clear_player_timed_effects passes 0 for any mount,
    // invulnerable or not.
    if (!set_monster_counter(monster_timed_kind::invulnerability, invulnerable.counter, creature, turns)) return false;
    // Zero or fewer turns means the end of the effect. A monster given 5 turns pays nothing; one
    // set to 0 loses a turn, except on the overview map.
    if (turns <= 0 && !overview_map_mode) lose_a_turn(creature);
    if (creature.is_visible) redraw_health_bars_of(creature.list_index);
    return true;
}

// Setters of this shape pass turns and force on untouched and return the answer of
// set_timed_effect. A rule for one effect is better placed in its descriptor, where the start and
// end hooks live, than in its callers.
bool set_timed_hero(creature_record& creature, int turns, bool force) {
    return set_timed_effect(hero, creature, turns, force);
}

bool set_timed_berserk(creature_record& creature, int turns, bool force) {
    return set_timed_effect(berserk, creature, turns, force);
}

bool set_timed_stone_skin(creature_record& creature, int turns, bool force) {
    return set_timed_effect(stone_skin, creature, turns, force);
}

bool set_timed_blessed(creature_record& creature, int turns, bool force) {
    return set_timed_effect(blessed, creature, turns, force);
}

bool set_timed_see_invisible(creature_record& creature, int turns, bool force) {
    return set_timed_effect(see_invisible, creature, turns, force);
}

bool set_timed_infravision(creature_record& creature, int turns, bool force) {
    return set_timed_effect(infravision, creature, turns, force);
}

// set_timed_hallucination calls this with 0 turns before it starts its own effect. Neither this
// setter nor shrivel may therefore call that one with positive turns, or the two could call each
// other without end.
bool set_timed_joke_strength(creature_record& creature, int turns, bool force) {
    return set_timed_effect(joke_strength, creature, turns, force);
}

bool set_timed_telepathy(creature_record& creature, int turns, bool force) {
    return set_timed_effect(telepathy, creature, turns, force);
}

bool set_timed_wraith_form(creature_record& creature, int turns, bool force) {
    return set_timed_effect(wraith_form, creature, turns, force);
}

bool set_timed_regeneration(creature_record& creature, int turns, bool force) {
    return set_timed_effect(regeneration, creature, turns, force);
}

bool set_timed_pass_wall(creature_record& creature, int turns, bool force) {
    return set_timed_effect(pass_wall, creature, turns, force);
}

// Force is fixed at true, so a new count is taken whatever the old one was, such as 3 in place of
// 10. Lacking the third parameter, this cannot stand in the table of setters in dispel.cpp without
// a wrapper.
bool set_timed_stealth(creature_record& creature, int turns) {
    return set_timed_effect(stealth, creature, turns, true);
}

bool set_timed_levitation(creature_record& creature, int turns, bool force) {
    return set_timed_effect(levitation, creature, turns, force);
}

// Takes no creature, as it acts on the player alone; that also gives it a different signature from
// the setters that a dispel can loop over.
bool set_timed_stretched(int turns, bool force) {
    return set_timed_effect(stretched, player_creature, turns, force);
}
