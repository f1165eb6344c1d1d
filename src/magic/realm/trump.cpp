/*
 * Holds the spells of the trump realm as one table, trump_spells, which trump_realm_spell passes
 * on with the spell number and the mode. A monster card runs through call_through_card, which
 * shows its message and settles type and count, and then through summon_for_card, which rolls the
 * level, sets the pet or hostile flags and makes the tries. The phantom servant and the ancient
 * dragon have no SummonCard and go to summon_for_card directly. Spells that ask for a target or a
 * direction return false when the player declines, before anything takes effect.
 */
#include "magic/realm/trump.h"

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/brand.h"
#include "effect/item/fetch.h"
#include "effect/item/identify.h"
#include "effect/projection/path.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/power/mutation.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "magic/realm/wild_magic.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/target.h"
#include "monster/placement/summoning.h"

namespace {

/// A card that calls monsters: as a pet when cast, and hostile when the cast fails.
struct SummonCard {
    // Shown before the summoning, whether the cast worked or failed.
    const char* concentration;
    summon_type type;
    // Differs from `type` for the animal card alone: animal_companion when cast, animal when
    // failed.
    summon_type type_when_failed;
    std::optional<summon_type> beastmaster_type; ///< None: a BeastMaster calls the same.
    placement_mode mode;
    // Shown when the cast failed and something did come. When nothing came, summon_for_card has
    // already said so.
    const char* anger;
    int (*count)(int level) = nullptr; ///< None: one try.
};

// One more try for each ten levels past 15: levels 15 to 24 give 1, level 25 gives 2, level 50
// gives 35 / 10 + 1 = 4. At level 5 it is -1 + 1 = 0, and summon_for_card then makes no try and
// reports that nobody answered.
int several_monsters(int level) {
    return (level - 15) / 10 + 1;
}

// From 2 to level / 7 + 1 tries: at level 50, level / 7 is 7, so 2 to 8.
int exploding_monsters(int level) {
    return random_below(level / 7) + 2;
}

constexpr SummonCard spider_card = {
    "あなたは蜘蛛のカードに集中する...", summon_type::spider, summon_type::spider, std::nullopt, Placement::group,
    "召喚された蜘蛛は怒っている！"};
constexpr SummonCard animal_card = {
    "あなたは動物のカードに集中する...", summon_type::animal_companion, summon_type::animal, std::nullopt, {},
    "召喚された動物は怒っている！"};
constexpr SummonCard kamikaze_card = {"あなたはカミカゼのカードに集中する...",
                                      summon_type::exploder,
                                      summon_type::exploder,
                                      summon_type::living_exploder,
                                      {},
                                      "召喚されたモンスターは怒っている！",
                                      exploding_monsters};
constexpr SummonCard undead_card = {
    "あなたはアンデッドのカードに集中する...", summon_type::undead, summon_type::undead, std::nullopt, {},
    "召喚されたアンデッドは怒っている！"};
constexpr SummonCard reptile_card = {
    "あなたは爬虫類のカードに集中する...", summon_type::hydra, summon_type::hydra, std::nullopt, {},
    "召喚された爬虫類は怒っている！"};
constexpr SummonCard monster_card = {
    "あなたはモンスターのカードに集中する...", summon_type::any, summon_type::any, summon_type::living, {},
    "召喚されたモンスターは怒っている！",      several_monsters};
constexpr SummonCard hound_card = {
    "あなたはハウンドのカードに集中する...", summon_type::hound, summon_type::hound, std::nullopt, Placement::group,
    "召喚されたハウンドは怒っている！"};
constexpr SummonCard cyberdemon_card = {"あなたはサイバーデーモンのカードに集中する...",
                                        summon_type::rocket_demon,
                                        summon_type::rocket_demon,
                                        std::nullopt,
                                        {},
                                        "召喚されたサイバーデーモンは怒っている！"};
constexpr SummonCard dragon_card = {
    "あなたはドラゴンのカードに集中する...", summon_type::dragon, summon_type::dragon, std::nullopt, {},
    "召喚されたドラゴンは怒っている！"};
constexpr SummonCard demon_card = {
    "あなたはデーモンのカードに集中する...", summon_type::demon, summon_type::demon, std::nullopt, {},
    "召喚されたデーモンは怒っている！"};
// A hostile call keeps allow_unique as it stands, while for a pet summon_for_card strikes it out
// on nearly every roll.
constexpr SummonCard greater_undead_card = {"あなたは強力なアンデッドのカードに集中する...",
                                            summon_type::greater_undead,
                                            summon_type::greater_undead,
                                            std::nullopt,
                                            Placement::allow_unique,
                                            "召喚された上級アンデッドは怒っている！"};

void call_through_card(creature_record& caster, const SummonCard& card, bool pet, Pos pos) {
    show_message(card.concentration);
    summon_type type = pet ? card.type : card.type_when_failed;
    // Comes after the choice between pet and hostile, so the BeastMaster's type replaces either
    // one and also decides what a failed cast brings.
    if (caster.class_index == Class::beastmaster && card.beastmaster_type) type = *card.beastmaster_type;
    const int count = card.count != nullptr ? card.count(caster.level) : 1;
    // Level 0 leaves the level to summon_for_card. The call must stand before `!pet`, since it
    // does the summoning for pets too.
    if (summon_for_card(type, caster, count, pet, pos, 0, card.mode) && !pet) show_message(card.anger);
}

// The card is a template argument so that each card yields a plain function of the form the spell
// table takes. The result is true even when nobody came, because the card has been played.
template <const SummonCard& card>
bool cast_card(creature_record& caster) {
    call_through_card(caster, card, true, caster.pos());
    return true;
}

// Calls at the caster's own position. That holds for the kamikaze card too, which asks for a
// target when cast but not when it fails.
template <const SummonCard& card>
void fail_card(creature_record& caster) {
    call_through_card(caster, card, false, caster.pos());
}

/// The caster's usual level of summons.
int card_summon_level(int level) {
    // At level 50 this is 0 to 24, plus 33, plus 1: from 34 to 58. It is at least 1, so it never
    // looks like the 0 that asks summon_for_card for a roll.
    return random_below(level / 2) + 2 * level / 3 + 1;
}

bool cast_shuffle(creature_record& caster) {
    draw_shuffle_card(caster);
    return true;
}

bool cast_reset_recall(creature_record&) {
    return reset_recall_depth();
}

// Must use the same level * 15 as fetch, or the menu shows another weight limit than the spell
// applies.
std::string fetch_info(const creature_record& caster) {
    return spell_info_weight(caster.level * 15);
}

void fetch(creature_record& caster, int direction) {
    fetch_object(caster, direction, caster.level * 15, false);
}

// The target has to be settled first, because target_pos is where the monsters are called.
// Declining it ends the spell before the card's message.
bool cast_kamikaze_card(creature_record& caster) {
    if (!interactive_target(caster, TargetMode::target)) return false;
    check_current_target(); // where a targeted monster stands now
    call_through_card(caster, kamikaze_card, true, target_pos);
    return true;
}

bool cast_phantom_servant(creature_record& caster) {
    // Half as much again as the usual level: at level 50, 34 to 58 becomes 51 to 87. Passing it
    // explicitly keeps summon_for_card from rolling its own.
    const int level = card_summon_level(caster.level) * 3 / 2;
    if (summon_for_card(summon_type::phantom_servant, caster, 1, true, caster.pos(), level, {})) {
        show_message("御用でございますか、御主人様？");
    }
    return true;
}

/// A direction for a spell that may be aimed at one's own pets.
std::optional<int> ask_direction_at_pets(creature_record& caster) {
    // The setting covers the question alone and ends when this returns, so later prompts treat
    // pets as before.
    const ScopedValue pets_allowed(target_pet, true);
    return ask_aim_direction(caster);
}

bool cast_haste_monster(creature_record& caster) {
    const auto direction = ask_direction_at_pets(caster);
    if (!direction) return false;
    aim_haste_monster_bolt(*direction);
    return true;
}

bool cast_swap_places(creature_record& caster) {
    std::optional<int> direction;
    {
        // The inner block limits the override to the prompt, so it is gone before the swap runs.
        const ScopedValue unlimited(projection_range_override, -1);
        direction = ask_aim_direction(caster);
    }
    // Stands ahead of the check for a declined direction, so the override is 0 on both ways out.
    projection_range_override = 0;
    if (!direction) return false;
    swap_places_with_target(caster, *direction);
    return true;
}

bool cast_trump_brand(creature_record& caster) {
    add_weapon_brand(caster, WeaponBrand::unstable);
    return true;
}

// Shared by the info text and the cast so that they agree: 210 at level 1, 700 at level 50.
int monster_healing(const creature_record& caster) {
    return caster.level * 10 + 200;
}

std::string heal_monster_info(const creature_record& caster) {
    return spell_info_healing(0, monster_healing(caster));
}

bool cast_heal_monster(creature_record& caster) {
    const auto direction = ask_direction_at_pets(caster);
    if (!direction) return false;
    aim_heal_monster_bolt(*direction, monster_healing(caster));
    return true;
}

// The figure is for each meteor and repeats the level * 2 that cast_meteors passes on. Change both
// together.
std::string meteor_info(const creature_record& caster) {
    return format_text("損傷:各%d", caster.level * 2);
}

bool cast_meteors(creature_record& caster) {
    cast_meteor_swarm(caster, caster.level * 2);
    return true;
}

// Calls a single pet with no SummonCard, since there is no hostile version to describe: its row in
// the table has no function for a failed cast. The result of the summoning is ignored, and
// summon_for_card itself reports when nobody came.
bool cast_ancient_dragon_card(creature_record& caster) {
    show_message("あなたは古代ドラゴンのカードに集中する...");
    const summon_type type =
        caster.class_index == Class::beastmaster ? summon_type::living_ancient_dragon : summon_type::ancient_dragon;
    summon_for_card(type, caster, 1, true, caster.pos(), 0, Placement::allow_unique);
    return true;
}

// A row gives name, description, info function or nullptr, cast function and, for most monster
// cards, the function for a failed cast. Where info and cast take template numbers, as in
// range_info<4, 0> and cast_teleport<4, 0>, both must be given the same ones.
constexpr RealmSpells trump_spells = {{
    {"ショート・テレポート", "すぐ近くのどこかへ瞬時に移る。", range_info<0, short_teleport_distance>,
     cast_teleport<0, short_teleport_distance>},
    {"蜘蛛のカード", "蜘蛛の描かれたカードから蜘蛛の群れを呼び出す。", nullptr, cast_card<spider_card>,
     fail_card<spider_card>},
    {"シャッフル", "カードを一枚引き、その絵柄が告げる何かが起こる。良い札ばかりではない。", random_effect_info,
     cast_shuffle},
    {"フロア・リセット", "帰還の呪文が戻る先の階を選び直す。", nullptr, cast_reset_recall},
    {"テレポート", "遠く離れたどこかへ瞬時に移る。", range_info<4, 0>, cast_teleport<4, 0>},
    {"感知のカード", "しばらくの間、心の声で周りの怪物の居場所がわかる。",
     duration_info<telepathy_base, telepathy_sides>, cast_telepathy},
    {"テレポート・モンスター", "当たった怪物をどこかへ飛ばす光線を放つ。耐えられることもある。", level_power_info,
     aimed<teleport_monster_beam>},
    {"動物のカード", "動物のカードから、獣を一匹呼び出す。", nullptr, cast_card<animal_card>, fail_card<animal_card>},
    {"移動のカード", "離れた所にある品物を一つ、足元へ引き寄せる。重すぎる物は動かない。", fetch_info, aimed<fetch>},
    {"カミカゼのカード", "近づくと爆発したり増えたりする怪物を、狙った場所に呼び出す。", nullptr, cast_kamikaze_card,
     fail_card<kamikaze_card>},
    {"幻霊召喚", "仕えてくれる幽霊を一体呼び出す。", nullptr, cast_phantom_servant},
    {"スピード・モンスター", "狙った怪物一体の動きを速める。仲間を助けるのに使う。", nullptr, cast_haste_monster},
    {"テレポート・レベル", "床か天井を抜けて、一つ上か下の階へ移る。", nullptr, cast_level_teleport},
    {"次元の扉", "扉を開き、そう遠くない好きな場所へ移る。", dimension_door_info, cast_dimension_door},
    {"帰還の呪文", "しばらく後、ダンジョンからは地上へ、地上からは潜った最も深い階へ帰る。", delay_info, cast_recall},
    {"怪物追放", "見えている怪物をみなどこかへ飛ばす。耐えられることもある。", quadruple_level_power_info,
     cast_banish_all},
    {"位置交換のカード", "狙った怪物と自分の居場所を入れ替える。", nullptr, cast_swap_places},
    {"アンデッドのカード", "死者のカードから、アンデッドを一体呼び出す。", nullptr, cast_card<undead_card>,
     fail_card<undead_card>},
    {"爬虫類のカード", "爬虫類のカードから、ヒドラを一体呼び出す。", nullptr, cast_card<reptile_card>,
     fail_card<reptile_card>},
    {"モンスターのカード", "何が出るかわからない怪物を、術者の力に応じて何体か呼び出す。", nullptr,
     cast_card<monster_card>, fail_card<monster_card>},
    {"ハウンドのカード", "猟犬のカードから、ハウンドの群れを呼び出す。", nullptr, cast_card<hound_card>,
     fail_card<hound_card>},
    {"トランプの刃", "手にした武器に、斬った相手をどこかへ飛ばすカードの力を宿す。", nullptr, cast_trump_brand},
    {"人間トランプ", "体が生きたカードとなり、勝手に、あるいは望んで瞬間移動する変異を得る。", nullptr,
     cast_living_trump},
    {"サイバーデーモンのカード", "機械仕掛けの悪魔、サイバーデーモンを一体呼び出す。", nullptr,
     cast_card<cyberdemon_card>, fail_card<cyberdemon_card>},
    {"予見のカード", "周りの怪物、罠、扉、階段、財宝、品物をまとめて探り当てる。", detection_radius_info,
     cast_detect_everything},
    {"知識のカード", "品物一つの力を隅々まで明らかにする。", nullptr, cast_full_identify},
    {"回復モンスター", "狙った怪物一体の傷を大きく癒す。仲間を助けるのに使う。", heal_monster_info, cast_heal_monster},
    {"ドラゴンのカード", "竜のカードから、ドラゴンを一体呼び出す。", nullptr, cast_card<dragon_card>,
     fail_card<dragon_card>},
    {"隕石のカード", "自分の周りに、いくつもの隕石を降らせる。", meteor_info, cast_meteors},
    {"デーモンのカード", "悪魔のカードから、デーモンを一体呼び出す。", nullptr, cast_card<demon_card>,
     fail_card<demon_card>},
    {"地獄のカード", "地獄のカードから、強大なアンデッドを一体呼び出す。", nullptr, cast_card<greater_undead_card>,
     fail_card<greater_undead_card>},
    {"古代ドラゴンのカード", "古代竜のカードから、恐るべき古の竜を一体呼び出す。失敗しても何も来ない。", nullptr,
     cast_ancient_dragon_card},
}};

} // namespace

bool summon_for_card(summon_type type, creature_record& caster, int count, bool pet, Pos pos, int level,
                     placement_mode mode) {
    const int caster_level = caster.level;
    // Rolled once here, so all tries of one call share the same level.
    if (level == 0) level = card_summon_level(caster_level);
    if (pet) {
        mode |= Placement::pet;
        // Takes uniques away from a pet call unless the roll falls below a tenth of the level. At
        // level 50 the roll is 1 to 100 and must be under 5, so uniques stay possible 4 times in
        // 100; below level 20 the limit is at most 1 and they never are.
        if (mode.has(Placement::allow_unique) && random_below(caster_level + 50) + 1 >= caster_level / 10) {
            mode &= ~placement_mode{Placement::allow_unique};
        }
    } else {
        // A failed card must not bring a friend by luck. allow_unique is left alone here, so the
        // hostile call can bring a unique where the card permits it.
        mode |= Placement::never_pet;
    }

    bool came = false;
    // `|=` does not stop at the first success, so all tries are made. A count of 0 or less makes
    // none and ends in the message below.
    for (int attempt = 0; attempt < count; ++attempt) came |= summon_by_type(&caster, pos, level, type, mode);
    if (!came) show_message("誰もあなたのカードの呼び声に答えない。");
    return came;
}

void become_living_trump(creature_record& caster) {
    constexpr int random_teleport_roll = 12;
    constexpr int teleport_at_will_roll = 77;
    // One time in seven it is the random teleport, otherwise the one at will. The message depends
    // on add_mutation reporting success.
    if (add_mutation(caster, one_in(7) ? random_teleport_roll : teleport_at_will_roll, true)) {
        show_message("あなたは生きているカードに変わった。");
    }
}

SpellResult trump_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(trump_spells, creature, spell, mode);
}
