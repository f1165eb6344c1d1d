/*
 * Rolls the random effects of the player's mutations. The driver walks a table that gives each
 * mutation a mean interval, a nature and a handler, and calls the handler when the mutation is
 * present, the roll succeeds and anti-magic does not stop it. Handlers check their own resistances
 * and may end with no effect. Many announce themselves and wait for the player to read before the
 * screen changes.
 */
#include <algorithm>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/amnesia.h"
#include "creature/damage.h"
#include "creature/hands.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/projection/projection.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/world_step/random_events.h"
#include "game/world_step/upkeep.h"
#include "magic/power/mutation.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "model/location.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "object/pack.h"
#include "world/disturb.h"
#include "world/sight/mapping.h"

namespace {

/// The entry of `mutation_words` that holds the mutations with random effects.
constexpr int random_effect_group = 1;

void announce(creature_record& player, std::string_view text) {
    disturb_player(player, false);
    show_message(text);
}

/// For events that change the screen: the player reads the text first.
void announce_and_pause(creature_record& player, std::string_view text) {
    announce(player, text);
    show_message();
}

// The burst is centred on the player, who is also its source, and its strength is the player's
// level.
void burst_around(creature_record& player, effect_type effect, int radius) {
    launch_projection(&player, radius, player.pos(), player.level, effect, PROJ_AFFECT_ALL | PROJ_STOP_AT_CREATURE);
}

void lure(creature_record& player, summon_type type, int pet_chance, std::string_view text) {
    // Whether a pet is asked for is rolled once per call: with a chance of 6, one call in six. The
    // text appears only if something comes.
    if (attract_monsters(player, type, one_in(pet_chance))) announce(player, text);
}

void fly_into_rage(creature_record& player) {
    announce(player, "ウガァァア！");
    show_message("激怒の発作に襲われた！");
    set_timed_berserk(player, 11 + random_below(player.level));
    // The rage drives out any fear the player had.
    set_timed_afraid(player, 0);
}

void teleport_at_random(creature_record& player) {
    if (player.resists(Resist::nexus) || player.no_teleport) return;
    // A player who can teleport at will is not thrown about by chance.
    if (creature_has_mutation(player, Trait::mut_teleport_at_will)) return;
    announce_and_pause(player, "あなたの位置は突然ひじょうに不確定になった...");
    teleport_player_by_distance(player, 40, Teleport::any_terrain);
}

void black_out(creature_record& player) {
    show_message();
    // One time in three the knowledge of objects goes, otherwise the map of the level.
    if (one_in(3)) {
        forget_object_knowledge(player);
    } else {
        forget_whole_level(player);
    }
    teleport_player_by_distance(player, 100);
    // Forgetting again after the jump wipes what was seen on arrival, so the player wakes with no
    // map in either case.
    forget_whole_level(player);
    show_message("あなたは見知らぬ場所で目が醒めた...頭が痛い。");
    show_message("何も覚えていない。どうやってここに来たかも分からない！");
}

void get_drunk(creature_record& player) {
    const bool resists_chaos = player.resists(Resist::chaos);
    // Resistance to confusion and to chaos work separately. With chaos resistance alone the player
    // is still confused, but gets no slurred message and is spared the blackout and the visions.
    if (!player.resists_confusion) {
        if (!resists_chaos) {
            redraw_word |= Redraw::extras;
            announce(player, "いひきがもーろーとひてきたきがふる...ヒック！");
        }
        // The new time is added to what remains, so fits close together build up.
        set_timed_confused(player, player.timed_confused + 15 + random_below(20));
    }
    if (resists_chaos) return;
    // The second roll happens only if the first fails, so visions come in 19/20 * 1/3 of the fits,
    // a little under a third.
    if (one_in(20)) {
        black_out(player);
    } else if (one_in(3)) {
        show_message("き～れいなちょおちょらとんれいる～");
        set_timed_hallucination(player, player.timed_hallucinating + 150 + random_below(150));
    }
}

void hallucinate(creature_record& player) {
    if (player.resists(Resist::chaos)) return;
    disturb_player(player, false);
    redraw_word |= Redraw::extras;
    set_timed_hallucination(player, player.timed_hallucinating + 20 + random_below(50));
}

void pass_gas(creature_record& player) {
    announce_and_pause(player, "ブゥーーッ！おっと。");
    burst_around(player, GF_POIS, 3);
}

void release_mana(creature_record& player) {
    announce(player, "魔法のエネルギーが突然あなたの中に流れ込んできた！エネルギーを解放しなければならない！");
    // Keys typed ahead are dropped, or one of them might be taken as the direction asked for
    // below.
    discard_keys_pending = true;
    show_message();
    // Without a direction it bursts on the spot.
    launch_ball(player, ask_aim_direction_special().value_or(0), GF_MANA, 2 * player.level, 3);
}

void swing_speed(creature_record& player) {
    if (one_in(2)) {
        announce(player, "精力的でなくなった気がする。");
        // A hasted player only loses the haste, and one not hasted is slowed; the other branch
        // mirrors this. Neither outcome gives a player haste and slowness together.
        player.timed_fast != 0 ? set_timed_fast(player, 0, true) : set_timed_slow(player, 11 + random_below(30));
    } else {
        announce(player, "精力的になった気がする。");
        player.timed_slow != 0 ? set_timed_slow(player, 0, true) : set_timed_fast(player, 11 + random_below(30));
    }
    show_message();
}

void scatter_monsters(creature_record& player) {
    announce(player, "突然ほとんど孤独になった気がする。");
    project_all_in_view(GF_AWAY_ALL, 100);
    show_message();
}

void feed_on_light(creature_record& player) {
    show_message("影につつまれた。");
    show_message();
    // The glow has to be tested before the surroundings are darkened at the end, which could put
    // it out.
    if (cell_at(player.pos()).is_glowing_undimmed()) heal_hit_points(player, 10);

    object_record& light = player.inventory[slot::light];
    if (light.tval == Tval::light && !has_artifact_name(light) && light.xtra4 > 0) {
        // Healing is taken from the fuel before it is halved: 1000 units heal 50 points and leave
        // 500.
        heal_hit_points(player, light.xtra4 / 20);
        light.xtra4 /= 2;
        show_message("光源からエネルギーを吸収した！");
        // Halving can bring the fuel from 1 to 0, so the usual check for a light going out must
        // follow.
        notice_light_fuel(light);
    }
    darken_surroundings(player, 50, 10);
}

void release_chaos(creature_record& player) {
    announce_and_pause(player, "周りの空間が歪んでいる気がする！");
    burst_around(player, GF_CHAOS, 8);
}

void shed_mutation(creature_record& player) {
    // The message is shown only when the removal reports false.
    if (!remove_mutation(player)) show_message("奇妙なくらい普通になった気がする。");
}

void turn_ghostly(creature_record& player) {
    announce_and_pause(player, "非物質化した！");
    // At level 30 this is 15 plus a die of 15, so 16 to 30.
    set_timed_wraith_form(player, player.level / 2 + roll_die(player.level / 2));
}

void wither(creature_record& player) {
    // The stat is drawn before the sustain test, so a sustained stat makes the event fail and does
    // not pass the loss on to another.
    const Stat stat = random_choice(all_stats);
    if (player.sustains[stat]) return;
    announce_and_pause(player, "自分が衰弱していくのが分かる！");
    const int amount = 7 + random_below(6);
    reduce_stat_values(amount, player, stat, one_in(3));
}

// The same event switches telepathy off if it is running and on if not, so it also cuts short
// telepathy gained in other ways.
void toggle_telepathy(creature_record& player) {
    const bool running = player.timed_telepathy != 0;
    show_message(running ? "精神にもやがかかった！" : "精神が広がった！");
    set_timed_telepathy(player, running ? 0 : player.level, true);
}

void lose_meal(creature_record& player) {
    // Slow digestion protects from the whole event, including the broken song and chants.
    if (player.slow_digestion) return;
    announce_and_pause(player, "胃が痙攣し、食事を失った！");
    set_food_level(player, food_level::hungry);
    if (player.song_in_play() != Song::none) end_song(player);
    if (player.chant_word() != 0) stop_all_chants(player);
}

void slip_from_reality(creature_record& player) {
    // Nothing happens in the arena, where a shift would take the player out of the fight.
    if (!in_arena) schedule_reality_shift(player);
}

const char* danger_text(int danger) {
    // Limits are strict and go from high to low: 20 falls under the test for 10, and 5 or less
    // gives the last text.
    if (danger > 100) return "非常に恐ろしい気がする！";
    if (danger > 50) return "恐ろしい気がする！";
    if (danger > 20) return "非常に心配な気がする！";
    if (danger > 10) return "心配な気がする！";
    return danger > 5 ? "ほとんど安全な気がする。" : "寂しい気がする。";
}

void sense_danger(creature_record& player) {
    int danger = 0;
    for (const creature_record& monster : living_monsters()) {
        // A monster counts by how far its level plus 1 exceeds the player's: against a level 30
        // player, level 35 adds 6, level 30 adds 1 and anything lower adds nothing.
        danger += std::max(1 + species_info[monster.species].level - player.level, 0);
    }
    show_message(danger_text(danger));
}

void turn_invulnerable(creature_record& player) {
    announce_and_pause(player, "無敵な気がする！");
    set_timed_invulnerable(player, 9 + random_below(8));
}

void turn_mana_into_hp(creature_record& player) {
    // Points move one for one, limited by the mana held and the hit points missing: 30 mana and 12
    // missing points move 12. Full health or empty mana ends the event.
    const int amount = std::min(player.mana, player.max_hp - player.hp);
    if (amount <= 0) return;
    // The points are moved, not healed: no word of feeling better.
    player.hp += amount;
    player.mana -= amount;
    redraw_word |= Redraw::mana;
}

void turn_hp_into_mana(creature_record& player) {
    // Limited by the hit points held and the room left for mana, so the player is not charged for
    // mana that would not fit.
    const int amount = std::min(player.hp, player.max_mana - player.mana);
    if (amount <= 0) return;
    player.mana += amount;
    redraw_word |= Redraw::mana;
    damage_creature(nullptr, player, DamageKind::direct, amount, "頭に昇った血");
}

int slot_of_fumbled_weapon(const creature_record& player) {
    const bool in_first = is_melee_weapon_in_slot(player, slot::first_hand);
    // With a weapon in both hands either may slip, at even odds. With one weapon it is that one,
    // and with none the result is slot::none.
    if (is_melee_weapon_in_slot(player, slot::second_hand) && (!in_first || one_in(2))) return slot::second_hand;
    return in_first ? slot::first_hand : slot::none;
}

void stumble(creature_record& player) {
    announce(player, "足がもつれて転んだ！");
    // A heavier player falls harder: the die has a sixth of the weight as its sides.
    damage_creature(nullptr, player, DamageKind::hazard, roll_die(player.weight / 6), "転倒");
    show_message();

    const int hand = slot_of_fumbled_weapon(player);
    // A cursed weapon cannot be dropped, so it stays in the hand.
    if (hand == slot::none || player.inventory[hand].is_cursed()) return;
    show_message("武器を落としてしまった！");
    drop_pack_item(hand, 1);
}

enum Nature { bodily, magical };

// Handlers take only the player, so rows that need more, such as the kind of monster lured, wrap
// the call in a lambda.
struct MutationEvent {
    Trait trait;
    int interval;  ///< It happens once in so many world steps, on average.
    Nature nature; ///< Anti-magic stops the magical ones.
    void (*happen)(creature_record& player);
};

// Several rows can fire in one step, and they do so in this order.
constexpr MutationEvent mutation_events[] = {
    {Trait::mut_rage_fits, 3000, bodily, fly_into_rage},
    {Trait::mut_fear_fits, 3000, bodily, suffer_fit_of_fear},
    {Trait::mut_random_teleports, 5000, bodily, teleport_at_random},
    {Trait::mut_drunken_fits, 6400, bodily, get_drunk},
    {Trait::mut_hallucination_fits, 6400, bodily, hallucinate},
    {Trait::mut_poison_gas, 3000, bodily, pass_gas},
    {Trait::mut_mana_outbursts, 9000, magical, release_mana},
    {Trait::mut_lures_demons, 6666, magical,
     [](creature_record& player) { lure(player, summon_type::demon, 6, "あなたはデーモンを引き寄せた！"); }},
    {Trait::mut_speed_swings, 6000, bodily, swing_speed},
    {Trait::mut_scatters_monsters, 9000, bodily, scatter_monsters},
    {Trait::mut_feeds_on_light, 3000, bodily, feed_on_light},
    {Trait::mut_lures_animals, 7000, magical,
     [](creature_record& player) { lure(player, summon_type::animal, 3, "動物を引き寄せた！"); }},
    {Trait::mut_chaos_outbursts, 8000, magical, release_chaos},
    {Trait::mut_sheds_mutations, 5000, bodily, shed_mutation},
    {Trait::mut_ghostly_fits, 3000, magical, turn_ghostly},
    {Trait::mut_shifting_wounds, 3000, bodily, change_wounds},
    {Trait::mut_withering_disease, 3000, bodily, wither},
    {Trait::mut_lures_dragons, 3000, magical,
     [](creature_record& player) { lure(player, summon_type::dragon, 5, "ドラゴンを引き寄せた！"); }},
    {Trait::strange_mind, 3000, magical, toggle_telepathy},
    {Trait::mut_upset_stomach, 9000, bodily, lose_meal},
    {Trait::mut_reality_slips, 12000, magical, slip_from_reality},
    {Trait::mut_danger_sense, 1000, bodily, sense_danger},
    {Trait::mut_invulnerable_fits, 5000, magical, turn_invulnerable},
    {Trait::mut_blood_to_muscles, 2000, bodily, turn_mana_into_hp},
    {Trait::mut_blood_to_head, 4000, magical, turn_hp_into_mana},
    {Trait::mut_stumbles, 10000, bodily, stumble},
};

} // namespace

void mutation_turn_effects() {
    creature_record& player = player_creature;
    // A player with no mutation in this group is done before the table is walked.
    if (player.mutation_words[random_effect_group] == 0) return;
    for (const MutationEvent& event : mutation_events) {
        // Handlers can kill the player, so this is checked again before every row.
        if (player.is_dead) return;
        // The mutation is looked up at its own row because an earlier handler may have removed it
        // in this same step.
        if (!creature_has_mutation(player, event.trait) || !one_in(event.interval)) continue;
        // Anti-magic is tested after the roll, so a blocked event is lost, not put off until
        // later.
        if (event.nature == magical && player.anti_magic) continue;
        event.happen(player);
    }
}
