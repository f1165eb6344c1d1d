/*
 * Carries out the drinking of a potion, or of oil by creatures that can use it.
 * apply_potion_effect takes a copy of one drink, removes the item, and from then on works from the
 * copy. The sval picks a function from a table, which changes the drinker and returns whether the
 * effect was noticed. That answer decides whether the kind becomes known, and the drink then feeds
 * the body by rules that depend on race and shape.
 */
#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/amnesia.h"
#include "creature/birth/rolls.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/pending.h"
#include "creature/polymorph.h"
#include "creature/shapes.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "effect/item/potion_shatter.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "effect/teleport/teleport.h"
#include "magic/device/consumables.h"
#include "magic/device/cures.h"
#include "magic/device/item_use.h"
#include "magic/device/shared_rows.h"
#include "magic/power/mutation.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "model/flag_words.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/sval.h"
#include "object/item_count.h"
#include "town/nightmare.h"
#include "world/sight/mapping.h"

namespace {

using PotionRow = bool (*)(creature_record& drinker);

// Plain drinks are noticed by their taste alone, so they become known at the first sip.
bool quench(const char* taste) {
    show_message(taste);
    show_message("のどの渇きが少しおさまった。");
    return true;
}

template <const char* Taste>
bool juice(creature_record&) {
    return quench(Taste);
}

constexpr char water[] = "口の中がさっぱりした。";
constexpr char sweet_juice[] = "甘くてサッパリとしていて、とてもおいしい。";
constexpr char murky_juice[] = "なんとも不気味な味だ。";

bool nothing(creature_record&) {
    return false;
}

// For setters that take a third argument; worsen is the same step for those without one. The time
// is added to what is running, so drinks build up: Base 101 and Spread 100 add 101 to 200.
template <bool (*Set)(creature_record&, int, bool), auto Counter, int Base, int Spread>
bool lengthen(creature_record& drinker) {
    return Set(drinker, drinker.*Counter + Base + random_below(Spread), false);
}

template <bool (*Set)(creature_record&, int), auto Counter, int Base, int Spread>
bool worsen(creature_record& drinker) {
    return Set(drinker, drinker.*Counter + Base + random_below(Spread));
}

bool salt_water(creature_record& drinker) {
    show_message("うぇ！思わず吐いてしまった。");
    // The food level is set to 99 outright, not lowered by an amount, except in a lifeless shape.
    // nourish runs after this, so whatever the drink feeds comes on top.
    if (drinker.shape_kind == Shape::none || !shape_table[drinker.shape_kind].lifeless) set_food_level(drinker, 99);
    set_timed_poisoned(drinker, 0);
    set_timed_paralyzed(drinker, drinker.timed_paralyzed + 4);
    return true;
}

bool booze(creature_record& drinker) {
    bool noticed = false;
    if (!drinker.resists_confusion) {
        drinker.attack_bits.set(AttackBit::drunken);
        // Confusion is set to 15 to 34 rather than added, so another drink does not pile it up.
        noticed = set_timed_confused(drinker, 15 + random_below(20));
    }
    // Resistance to chaos ends the effect here and so spares the drinker the blackout as well as
    // the hallucination.
    if (drinker.resists(Resist::chaos)) return noticed;
    if (one_in(2) && set_timed_hallucination(drinker, drinker.timed_hallucinating + 150 + random_below(150))) {
        noticed = true;
    }
    // The draw comes before the class test, so a Monk uses the same random number as anyone else.
    if (one_in(13) && drinker.class_index != Class::monk) {
        noticed = true;
        if (one_in(3)) {
            forget_object_knowledge(drinker);
        } else {
            forget_whole_level(drinker);
        }
        teleport_player_core(drinker, 100, Teleport::forced | Teleport::any_terrain);
        // The level is forgotten again after the teleport, so that nothing seen on arrival stays
        // known.
        forget_whole_level(drinker);
        show_message("知らない場所で目が醒めた。頭痛がする。");
        show_message("何も思い出せない。どうやってここへ来たのかも分からない！");
    }
    return noticed;
}

bool sleep(creature_record& drinker) {
    // Free action prevents everything, including the dream, and leaves the potion unnoticed.
    // Without it, 4 to 7 is added to the paralysis.
    if (drinker.free_action) return false;
    show_message("あなたは眠ってしまった。");
    if (curse_of_Iluvatar) {
        show_message("恐ろしい光景が頭に浮かんできた。");
        dream_of_horror(drinker);
    }
    return set_timed_paralyzed(drinker, drinker.timed_paralyzed + 4 + random_below(4));
}

bool lose_memories(creature_record& drinker) {
    if (drinker.hold_life || drinker.exp <= 0) return false;
    show_message("過去の記憶が薄れていく気がする。");
    // Takes a quarter of the experience, rounded down: 1000 loses 250. A total below 4 loses
    // nothing, yet the potion is still noticed.
    lose_experience(drinker, drinker.exp / 4);
    return true;
}

// All six stats are reduced after 10 to 100 points of damage, and the result is true whether or
// not any of them could fall.
bool ruination(creature_record& drinker) {
    show_message("身も心も弱ってきて、精気が抜けていくようだ。");
    damage_creature(nullptr, drinker, DamageKind::direct, roll_dice(10, 10), "破滅の薬");
    for (const Stat stat :
         {Stat::dexterity, Stat::wisdom, Stat::constitution, Stat::strength, Stat::charisma, Stat::intelligence}) {
        reduce_stat_values(25, drinker, stat, true);
    }
    return true;
}

// This row and its two neighbours return the stat helper's answer, so a drink whose helper reports
// false does not make the kind known.
template <Stat Lost>
bool lose_stat(creature_record& drinker) {
    return decrease_stat(drinker, Lost);
}

template <Stat Restored>
bool restore(creature_record& drinker) {
    return restore_stat(drinker, Restored);
}

template <Stat Raised>
bool gain(creature_record& drinker) {
    return increase_stat(drinker, Raised);
}

bool detonation(creature_record& drinker) {
    show_message("体の中で激しい爆発が起きた！");
    // The roll gives 50 to 1000 points. Stun and cut are then added to what the drinker already
    // has.
    damage_creature(nullptr, drinker, DamageKind::hazard, roll_dice(50, 20), "爆発の薬");
    set_timed_stun(drinker, drinker.timed_stun + 75);
    set_timed_cut(drinker, drinker.timed_cut + 5000);
    return true;
}

bool death(creature_record& drinker) {
    show_message("死の予感が体中を駆けめぐった。");
    // A fixed 5000 points rather than a special rule for dying; a drinker that survives goes on to
    // learn the kind.
    damage_creature(nullptr, drinker, DamageKind::direct, 5000, "死の薬");
    return true;
}

bool speed(creature_record& drinker) {
    // Someone who is not fast gets 16 to 40. Someone already fast gains only 5 more, and the false
    // result means that this drink does not identify the potion.
    if (drinker.timed_fast == 0) return set_timed_fast(drinker, 16 + random_below(25));
    set_timed_fast(drinker, drinker.timed_fast + 5);
    return false;
}

/// Fear ends, a counter grows by 26..50 and some hit points come back.
bool courage(creature_record& drinker, bool (*set)(creature_record&, int, bool), int current, int healed) {
    bool noticed = cure_ailments(drinker, Ailment::fear);
    if (set(drinker, current + 26 + random_below(25), false)) noticed = true;
    // Healing stands to the left of the || so that it always runs; the other way round, an effect
    // already noticed would skip it.
    return heal_hit_points(drinker, healed) || noticed;
}

bool heroism(creature_record& drinker) {
    return courage(drinker, set_timed_hero, drinker.timed_hero, 10);
}

bool berserk_strength(creature_record& drinker) {
    return courage(drinker, set_timed_berserk, drinker.timed_berserk, 30);
}

bool cure_light_wounds(creature_record& drinker) {
    bool noticed = heal_hit_points(drinker, roll_dice(2, 8));
    if (cure_ailments(drinker, Ailment::blindness)) noticed = true;
    // The cut shrinks by 10 and stops at zero, so a cut of 6 is simply closed.
    if (set_timed_cut(drinker, std::max(drinker.timed_cut - 10, 0))) noticed = true;
    return cure_ailments(drinker, Ailment::berserk) || noticed;
}

bool cure_serious_wounds(creature_record& drinker) {
    heal_hit_points(drinker, roll_dice(4, 8));
    cure_ailments(drinker, Ailment::blindness | Ailment::confusion);
    // The cut is halved and then reduced by 50, not below zero: 300 becomes 100, and 100 or less
    // is closed.
    set_timed_cut(drinker, std::max(drinker.timed_cut / 2 - 50, 0));
    cure_ailments(drinker, Ailment::berserk);
    return true;
}

// A Dice value above zero heals that many eight-sided dice, and zero heals the flat Amount. So 6
// and 0 heal 6 to 48 points, while 0 and 300 heal 300.
template <int Dice, int Amount>
bool cure_critical(creature_record& drinker) {
    heal_hit_points(drinker, Dice > 0 ? roll_dice(Dice, 8) : Amount);
    cure_ailments(drinker, {Ailment::blindness, Ailment::confusion, Ailment::poison, Ailment::stun, Ailment::cut,
                            Ailment::berserk});
    return true;
}

bool life(creature_record& drinker) {
    show_message("体中に生命力が満ちあふれてきた！");
    restore_experience_level(drinker);
    cure_ailments(drinker, {Ailment::poison, Ailment::blindness, Ailment::confusion, Ailment::hallucination,
                            Ailment::stun, Ailment::cut});
    for (const Stat stat :
         {Stat::strength, Stat::constitution, Stat::dexterity, Stat::wisdom, Stat::intelligence, Stat::charisma}) {
        restore_stat(drinker, stat);
    }
    cure_ailments(drinker, Ailment::berserk);
    // Pending updates are worked off before the healing, so that it is measured against the
    // figures the restored stats and experience give.
    process_update_flags(drinker, is_player_creature(drinker));
    heal_hit_points(drinker, 5000);
    return true;
}

bool mana(creature_record& drinker) {
    // The answer is kept from the mana alone; ending the berserk state does not make the potion
    // noticed.
    const bool restored = restore_mana(drinker);
    cure_ailments(drinker, Ailment::berserk);
    return restored;
}

bool augmentation(creature_record& drinker) {
    bool raised = false;
    for (const Stat stat : all_stats) {
        // Every stat is raised where possible, without stopping at the first success.
        if (increase_stat(drinker, stat)) raised = true;
    }
    return raised;
}

bool enlightenment(creature_record& drinker) {
    show_message("自分の置かれている状況が脳裏に浮かんできた...");
    light_whole_level(drinker, false);
    return true;
}

// The stat gains are not looked at, as the messages and the report already make the drink noticed.
// The pack is identified before the report on the drinker is shown.
bool great_enlightenment(creature_record& drinker) {
    show_message("更なる啓蒙を感じた...");
    show_message();
    light_whole_level(drinker, false);
    increase_stat(drinker, Stat::intelligence);
    increase_stat(drinker, Stat::wisdom);
    reveal_traps(drinker, default_detection_range);
    reveal_doors(drinker, default_detection_range);
    reveal_stairs(drinker, default_detection_range);
    reveal_buried_treasure(drinker);
    reveal_gold(drinker, default_detection_range);
    reveal_floor_objects(drinker, default_detection_range);
    identify_entire_pack(drinker);
    show_self_knowledge_report(drinker);
    return true;
}

bool self_knowledge(creature_record& drinker) {
    show_message("自分自身のことが少しは分かった気がする...");
    show_message();
    show_self_knowledge_report(drinker);
    return true;
}

bool experience(creature_record& drinker) {
    // An android form and a drinker at the experience limit gain nothing and do not learn the
    // potion.
    if (creature_has_trait(Trait::form_android, drinker) || drinker.exp >= max_experience) return false;
    show_message("更に経験を積んだような気がする。");
    // Grants half the present total plus 10, at most 100000: 1000 earns 510, while 300000 would
    // earn 150010 and is held to the limit.
    gain_experience(drinker, std::min(drinker.exp / 2 + 10, 100000));
    return true;
}

// The local table pairs each setter with the counter it changes, and the two must match, or a
// resistance would be set from the time left on another one.
bool resistance(creature_record& drinker) {
    struct Resistance {
        bool (*set)(creature_record&, int, bool);
        std::int16_t creature_record::*counter;
    };
    constexpr Resistance resistances[] = {
        {set_timed_resist_acid, &creature_record::timed_resist_acid},
        {set_timed_resist_elec, &creature_record::timed_resist_elec},
        {set_timed_resist_fire, &creature_record::timed_resist_fire},
        {set_timed_resist_cold, &creature_record::timed_resist_cold},
        {set_timed_resist_poison, &creature_record::timed_resist_poison},
    };
    for (const Resistance& resistance : resistances) {
        // Each resistance draws its own 21 to 40 extra turns, so the five can end at different
        // times.
        resistance.set(drinker, drinker.*resistance.counter + 21 + random_below(20), false);
    }
    return true;
}

bool curing(creature_record& drinker) {
    const bool healed = heal_hit_points(drinker, 50);
    // The healing was done and kept first, and the cure stands on the left, so both happen
    // whatever either reports.
    return cure_ailments(drinker, bodily_ailments) || healed;
}

bool invulnerability(creature_record& drinker) {
    // Adds 5 to 8 to the counter.
    set_timed_invulnerable(drinker, drinker.timed_invulnerable + 5 + random_below(4));
    return true;
}

bool has_any_mutation(const creature_record& creature) {
    return std::ranges::any_of(creature.mutation_words, [](std::uint32_t word) { return word != 0; });
}

void cure_all_mutations(creature_record& drinker) {
    show_message("全ての突然変異が治った。");
    // The words are cleared first, because the bonuses and the regeneration worked out afterwards
    // are to reflect a body without mutations.
    drinker.mutation_words = {};
    drinker.update_word.set(Update::bonuses);
    process_all_pending(drinker);
    drinker.regeneration_percent = static_cast<std::int16_t>(mutation_regen_percent(drinker));
}

bool new_life(creature_record& drinker) {
    reroll_life_rating(drinker);
    reroll_stat_caps(drinker);
    // The new rating and caps need fresh bonuses. With mutations present they are worked out at
    // once in cure_all_mutations; otherwise the flag waits for the next update.
    drinker.update_word.set(Update::bonuses);
    if (has_any_mutation(drinker)) cure_all_mutations(drinker);
    return true;
}

bool joke_strength(creature_record& drinker) {
    set_timed_hallucination(drinker, 0);
    // Hallucination ends first, then 101 to 200 is added to the counter.
    set_timed_joke_strength(drinker, drinker.timed_joke_strength + 101 + random_below(100));
    return true;
}

bool hangover(creature_record& drinker) {
    show_message("「うう、昨日は飲みすぎた…もう二度と飲まない」");
    show_message();
    // Setting the counter to 1 first makes sure there is something running for the next call to
    // end, even if the drinker had none.
    set_timed_joke_strength(drinker, 1);
    set_timed_joke_strength(drinker, 0, true);
    // Replaces any hallucination already running with 51 to 100, and is skipped with resistance to
    // chaos.
    if (!drinker.resists(Resist::chaos)) set_timed_hallucination(drinker, 51 + random_below(50));
    return true;
}

bool mutation(creature_record& drinker) {
    // The chance of losing all mutations is drawn only when there is at least one to lose.
    if (has_any_mutation(drinker) && one_in(23)) {
        cure_all_mutations(drinker);
        return true;
    }
    bool noticed = false;
    // Runs until something has changed, and after that a coin flip decides on each further round.
    // An attempt that changes nothing draws no coin, so the potion cannot end without at least one
    // gain or loss.
    do {
        const bool changed = one_in(2) ? add_mutation(drinker, random_mutation, true) : remove_mutation(drinker);
        if (changed) noticed = true;
    } while (!noticed || !one_in(2));
    return true;
}

// The sval is the index, so the order of the rows must follow the potion svals: 0 is water, 23 is
// death, 66 is mutation. A row moved or left out gives other potions the wrong effect, and a list
// shorter than 67 would compile with null pointers at its end.
constexpr std::array<PotionRow, 67> potion_rows = {
    juice<water>,
    juice<sweet_juice>,
    juice<murky_juice>,
    nothing,
    [](creature_record& d) { return set_timed_slow(d, 16 + random_below(25), false); },
    salt_water,
    [](creature_record& d) {
        // Resistance is asked first, so a protected drinker draws no random number and does not
        // notice the poison. Others add 10 to 24 to the counter.
        return !resists_poison_fully(d) && worsen<set_timed_poisoned, &creature_record::timed_poisoned, 10, 15>(d);
    },
    [](creature_record& d) {
        return !d.resists_blindness && worsen<set_timed_blind, &creature_record::timed_blind, 100, 100>(d);
    },
    nothing,
    booze,
    nothing,
    sleep,
    nothing,
    lose_memories,
    nothing,
    ruination,
    lose_stat<Stat::strength>,
    lose_stat<Stat::intelligence>,
    lose_stat<Stat::wisdom>,
    lose_stat<Stat::dexterity>,
    lose_stat<Stat::constitution>,
    lose_stat<Stat::charisma>,
    detonation,
    death,
    lengthen<set_timed_infravision, &creature_record::timed_infravision, 101, 100>,
    lengthen<set_timed_see_invisible, &creature_record::timed_see_invisible, 13, 12>,
    [](creature_record& d) { return set_timed_poisoned(d, d.timed_poisoned / 2); },
    [](creature_record& d) { return cure_ailments(d, Ailment::poison); },
    [](creature_record& d) { return cure_ailments(d, Ailment::fear); },
    speed,
    lengthen<set_timed_resist_fire, &creature_record::timed_resist_fire, 11, 10>,
    lengthen<set_timed_resist_cold, &creature_record::timed_resist_cold, 11, 10>,
    heroism,
    berserk_strength,
    cure_light_wounds,
    cure_serious_wounds,
    cure_critical<6, 0>,
    cure_critical<0, 300>,
    cure_critical<0, 1200>,
    life,
    mana,
    [](creature_record& d) { return restore_experience_level(d); },
    restore<Stat::strength>,
    restore<Stat::intelligence>,
    restore<Stat::wisdom>,
    restore<Stat::dexterity>,
    restore<Stat::constitution>,
    restore<Stat::charisma>,
    gain<Stat::strength>,
    gain<Stat::intelligence>,
    gain<Stat::wisdom>,
    gain<Stat::dexterity>,
    gain<Stat::constitution>,
    gain<Stat::charisma>,
    nothing,
    augmentation,
    enlightenment,
    great_enlightenment,
    self_knowledge,
    experience,
    resistance,
    curing,
    invulnerability,
    new_life,
    joke_strength,
    hangover,
    mutation,
};

bool potion_effect(creature_record& drinker, const object_record& potion) {
    // A flask of oil stops at the type test and has no effect beyond what nourish does with it.
    if (potion.tval != Tval::potion || potion.sval >= potion_rows.size()) return false;
    return potion_rows[potion.sval](drinker);
}

/// The drink feeds the body, each rule by its own measure.
void nourish(creature_record& drinker, const object_record& drink) {
    if (creature_has_trait(Trait::drinks_oil, drinker)) {
        if (drink.tval == Tval::flask) {
            show_message("オイルを補給した。");
            set_food_level(drinker, drinker.food + 5000);
        } else {
            set_food_level(drinker, drinker.food + drink.pval / 20);
        }
    }
    int amount = drink.pval;
    switch (drinker.shape_kind) {
    case Shape::none:
        // An ent without a changed shape gains far more from liquid: a pval of 100 gives 100 +
        // 1000 + 2000 = 3100. The result is capped just below gorged, so drinking alone cannot
        // overfill it.
        if (drinker.race1 == Race::ent) {
            show_message("水分を取り込んだ。");
            const int food = drinker.food + drink.pval + std::max(0, 10 * drink.pval) + 2000;
            set_food_level(drinker, std::min(food, food_level::gorged - 1));
            return;
        }
        // In their own shape these two races get no food from a drink; in a demon shape the cases
        // below apply instead.
        if (drinker.race1 == Race::demon || drinker.race1 == Race::balrog) return;
        break;
    case Shape::demon:
    case Shape::demon_lord: amount = drink.pval / 20; break;
    case Shape::vampire: amount = drink.pval / 10; break;
    }
    // Shapes not named above take the full pval. With a pval of 200 a vampire shape gains 20 and a
    // demon shape 10.
    set_food_level(drinker, drinker.food + amount);
}

/// The drink runs through jaws that hold nothing, and breaks on the floor.
void spill_through_jaws(creature_record& drinker, const object_record& drink) {
    if (!creature_has_trait(Trait::form_skeleton, drinker)) return;
    show_message("液体の一部はあなたのアゴを素通りして落ちた！");
    // Works from the kind and the drinker's position only, since the item itself has already been
    // used up.
    potion_shatter_effect(drink.kind, drinker.pos());
}

} // namespace

void apply_potion_effect(ItemRef item, creature_record& creature) {
    // Set before the check for stopped time, so a failed attempt costs the same energy as a drink,
    // although the potion is kept.
    command_energy = normal_action_energy;
    if (player_time_stop) {
        report_device_failure("瓶から水が流れ出てこない！");
        return;
    }
    // Written out here rather than calling stop_song_and_all_chants, because one chant,
    // Hex::inhale_potion, may go on while drinking.
    if (creature.class_index == Class::bard && creature.song_in_play() != Song::none) end_song(creature);
    if (creature.chant_word() != 0 && !creature.chants(Hex::inhale_potion)) stop_all_chants(creature);

    // The copy must be taken before the item is used up: the effect, the spill, the learning and
    // the feeding all read it, and the item may be gone by then.
    const object_record drink = item->with_number(1);
    use_up_item(item);
    request_sound_effect(Sound::quaff);
    const bool noticed = potion_effect(creature, drink);

    spill_through_jaws(creature, drink);
    learn_kind_by_use(creature, {drink.kind, k_info[drink.kind].level}, noticed);
    nourish(creature, drink);
}
