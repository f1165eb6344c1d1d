/*
 * Draws one card from a weighted tarot deck and plays its effect on the caster. A roll is made
 * first, the first card whose upper bound reaches that roll is looked up, its message is shown and
 * its function is called. The effects run from hostile summons through teleports and friendly
 * monsters to experience, so higher rolls are on the whole kinder. Some classes roll in a way that
 * shifts them towards the high end.
 */
#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "debug/life_rating.h"
#include "effect/aim.h"
#include "effect/ancient_curse.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/summons.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "magic/power/mutation.h"
#include "magic/realm/trump.h"
#include "magic/realm/wild_magic.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "monster/placement/summoning.h"
#include "world/sight/mapping.h"

namespace {

/// One card of the deck: the rolls up to `last` draw it.
struct TarotCard {
    // Inclusive upper bound. A card's range starts one above the bound of the card before it, so
    // its width sets how likely the card is.
    int last;
    const char* message;
    void (*effect)(creature_record& caster);
};

// Summons one to three hordes. The limit is rolled anew after each horde: a second follows in two
// cases of three, and a third then in one of three. After three the loop must stop, since the
// limit never exceeds 3.
void death_card(creature_record& caster) {
    int calls = 0;
    do {
        summon_hostile_horde(caster, caster.pos());
        ++calls;
    } while (calls < 1 + random_below(3));
}

void devil_card(creature_record& caster) {
    // `never_pet` keeps the demons from arriving on the caster's side.
    summon_by_type(nullptr, caster.pos(), current_level, summon_type::demon,
                   Placement::group | Placement::never_pet | Placement::allow_unique);
}

void hanged_man_card(creature_record& caster) {
    // The call needs a counter to work with, but nothing here reads it afterwards.
    int summoned = 0;
    unleash_ancient_curse(caster, false, summoned);
}

void discord_card(creature_record& caster) {
    provoke_nearby_monsters(&caster);
}

void fool_card(creature_record& caster) {
    decrease_stat(caster, Stat::intelligence);
    decrease_stat(caster, Stat::wisdom);
}

void strange_picture_card(creature_record& caster) {
    // Picks one of six consecutive summon types starting at `mold`, so this relies on the order of
    // the enumerators.
    const summon_type type{index_of(summon_type::mold) + random_below(6)};
    // The `false` makes the monster unfriendly, where the friendly cards pass `true`. The
    // summoning level is half as high again as the current one: 20 gives 30.
    summon_for_card(type, caster, 1, false, caster.pos(), current_level * 3 / 2,
                    Placement::group | Placement::allow_unique);
}

void moon_card(creature_record& caster) {
    darken_surroundings(caster, 10, 3);
}

void wheel_of_fortune_card(creature_record& caster) {
    wild_magic_effect(caster, random_below(spells_per_realm));
}

template <int distance>
void teleport_card(creature_record& caster) {
    teleport_player_by_distance(caster, distance);
}

void justice_card(creature_record& caster) {
    set_timed_blessed(caster, caster.level);
}

void tower_card(creature_record& caster) {
    crumble_nearby_walls(caster);
}

void temperance_card(creature_record&) {
    sleep_monsters_adjacent();
}

void falling_tower_card(creature_record& caster) {
    quake_area(&caster, caster.pos(), 5);
}

template <summon_type type>
void friendly_picture_card(creature_record& caster) {
    summon_for_card(type, caster, 1, true, caster.pos(), current_level * 3 / 2, {});
}

void lovers_card(creature_record& caster) {
    // If no direction is given the card is spent without effect. The charm's power follows the
    // caster's level but stops at 20.
    if (const auto direction = ask_aim_direction(caster))
        aim_charm_monster_bolt(*direction, std::min<int>(caster.level, 20));
}

void hermit_card(creature_record&) {
    raise_stone_walls_around_player();
}

void judgement_card(creature_record& caster) {
    // The life rating is rerolled in any case; the rest applies only to a caster who has a
    // mutation.
    reroll_life_rating(caster, false);
    if (std::ranges::none_of(caster.mutation_words, [](std::uint32_t word) { return word != 0; })) return;
    show_message("全ての突然変異が治った。");
    caster.mutation_words = {};
    // Worked out after the mutations are cleared, so that the stored figure no longer reflects
    // them.
    caster.regeneration_percent = static_cast<std::int16_t>(mutation_regen_percent(caster));
    caster.update_word |= Update::bonuses;
    // Settles the bonus update flagged above now, not at some later point.
    process_all_pending(caster);
}

void sun_card(creature_record& caster) {
    light_whole_level(caster, false);
}

void world_card(creature_record& caster) {
    if (caster.exp >= max_experience) return;
    show_message("更に経験を積んだような気がする。");
    // Gains a twenty-fifth of the current experience plus one, at most 5000: 1000 points give 41,
    // and 0 still gives 1. The cap is reached from 124975 points on.
    gain_experience(caster, std::min(caster.exp / 25 + 1, 5000));
}

// The bounds must rise from row to row, because the search takes the first match. A roll of 25
// draws the Fool and 26 the strange picture. The huge last bound catches every higher roll, so the
// search cannot come up empty.
constexpr std::array<TarotCard, 24> tarot_deck = {{
    {6, "なんてこった！《死》だ！", death_card},
    {13, "なんてこった！《悪魔》だ！", devil_card},
    {17, "なんてこった！《吊られた男》だ！", hanged_man_card},
    {21, "《不調和の剣》だ。", discord_card},
    {25, "《愚者》だ。", fool_card},
    {29, "奇妙なモンスターの絵だ。", strange_picture_card},
    {32, "《月》だ。", moon_card},
    {37, "《運命の輪》だ。", wheel_of_fortune_card},
    {39, "テレポート・カードだ。", teleport_card<10>},
    {41, "《正義》だ。", justice_card},
    {46, "テレポート・カードだ。", teleport_card<100>},
    {51, "テレポート・カードだ。", teleport_card<200>},
    {59, "《塔》だ。", tower_card},
    {71, "《節制》だ。", temperance_card},
    {79, "《塔》だ。", falling_tower_card},
    {81, "友好的なモンスターの絵だ。", friendly_picture_card<summon_type::mold>},
    {83, "友好的なモンスターの絵だ。", friendly_picture_card<summon_type::bat>},
    {85, "友好的なモンスターの絵だ。", friendly_picture_card<summon_type::vortex>},
    {87, "友好的なモンスターの絵だ。", friendly_picture_card<summon_type::living_coins>},
    {95, "《恋人》だ。", lovers_card},
    {100, "《隠者》だ。", hermit_card},
    {110, "《審判》だ。", judgement_card},
    {119, "《太陽》だ。", sun_card},
    {1 << 30, "《世界》だ。", world_card},
}};

/// Rogues and the greatest casters know how to stack the deck.
int shuffle_roll(const creature_record& caster) {
    switch (caster.class_index) {
    case Class::rogue:
    case Class::high_mage:
    // Gives 1 to 110 plus a fifth of the level. At level 50 that is 11 to 120, which rules out the
    // first card and just brings the last one, at 120, within reach.
    case Class::sorcerer: return random_below(110) + caster.level / 5 + 1;
    default: return random_below(120) + 1;
    }
}

} // namespace

void draw_shuffle_card(creature_record& caster) {
    const int roll = shuffle_roll(caster);
    show_message("あなたはカードを切って一枚引いた...");
    // The lookup result is used unchecked below, which holds only as long as the last row's bound
    // exceeds any roll.
    const auto card = std::ranges::find_if(tarot_deck, [roll](const TarotCard& c) { return roll <= c.last; });
    show_message(card->message);
    card->effect(caster);
}
