/*
 * Brings monsters to the player who casts a learned summoning power. The caller passes the outcome
 * of the failure roll, and that one flag decides whether the arrivals are pets with the caster as
 * summoner or hostile ones with none. A table row gives each power its messages, kind and group or
 * unique rules, and a Summoning bundles that row with the cast and a level drawn once, which every
 * attempt of the casting shares. Three routines then differ in how often they try and what they
 * fall back on; kin are handled apart, before the table is searched.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "effect/summons.h"
#include "magic/monster_power/learned_summons.h"
#include "model/creature.h"
#include "model/placement_mode.h"
#include "monster/placement/summoning.h"

namespace {

using enum MonsterPower;

// The flags default to false, so a row names only those it needs, in this order.
struct LearnedSummon {
    MonsterPower power;
    const char* message;
    summon_type kind;
    const char* angry_message;
    bool always_group = false;     ///< The species' group comes along whatever the roll.
    bool group_on_failure = false; ///< Only hostile ones come in groups.
    bool may_be_unique = false;
};

constexpr LearnedSummon learned_summons[] = {
    {summon_rocket_demons, "サイバーデーモンを召喚した！", summon_type::rocket_demon,
     "召喚されたサイバーデーモンは怒っている！"},
    {summon_one_monster, "仲間を召喚した。", summon_type::any, "召喚されたモンスターは怒っている！"},
    {summon_many_monsters, "モンスターを召喚した！", summon_type::any, "召喚されたモンスターは怒っている！", false,
     false, true},
    {summon_ants, "アリを召喚した。", summon_type::ant, "召喚されたアリは怒っている！", true},
    {summon_spiders, "蜘蛛を召喚した。", summon_type::spider, "召喚された蜘蛛は怒っている！", true},
    {summon_hounds, "ハウンドを召喚した。", summon_type::hound, "召喚されたハウンドは怒っている！", true},
    {summon_hydras, "ヒドラを召喚した。", summon_type::hydra, "召喚されたヒドラは怒っている！", false, true},
    {summon_angel, "天使を召喚した！", summon_type::angel, "召喚された天使は怒っている！", false, true},
    {summon_demon, "混沌の宮廷から悪魔を召喚した！", summon_type::demon, "召喚されたデーモンは怒っている！", false,
     true},
    {summon_undead, "アンデッドの強敵を召喚した！", summon_type::undead, "召喚されたアンデッドは怒っている！", false,
     true},
    {summon_dragon, "ドラゴンを召喚した！", summon_type::dragon, "召喚されたドラゴンは怒っている！", false, true},
    {summon_greater_undead, "強力なアンデッドを召喚した！", summon_type::greater_undead,
     "召喚された上級アンデッドは怒っている！", false, true, true},
    {summon_ancient_dragons, "古代ドラゴンを召喚した！", summon_type::ancient_dragon,
     "召喚された古代ドラゴンは怒っている！", false, true, true},
    {summon_amberites, "アンバーの王族を召喚した！", summon_type::amberite, "召喚されたアンバーの王族は怒っている！",
     false, true, true},
    // Uniques are always allowed here, and never come in groups.
    {summon_uniques, "特別な強敵を召喚した！", summon_type::unique, "召喚されたユニーク・モンスターは怒っている！"},
};

constexpr const char* nothing_came = "何も現れなかった。";

struct Summoning {
    const PowerCast& cast;
    const LearnedSummon& row;
    bool success;
    int level; ///< Drawn once for the whole casting.

    // A failed cast passes null, so the arrivals belong to nobody.
    creature_record* summoner() const { return success ? &cast.caster : nullptr; }

    // Built anew on each call, since the unique roll below may come out differently every time.
    placement_mode mode() const {
        placement_mode mode = success ? Placement::pet : Placement::never_pet;
        if (row.always_group || (row.group_on_failure && !success)) mode |= Placement::group;
        const int power_level = cast.level;
        // A failed cast admits uniques without a roll. At level 50 a successful one draws 1 to 100
        // and needs less than 5, so 4 in 100; below level 20 the quotient is at most 1 and no draw
        // is low enough.
        if (row.may_be_unique && (!success || 1 + random_below(power_level + 50) < power_level / 10))
            mode |= Placement::allow_unique;
        return mode;
    }

    bool summon(summon_type kind, placement_mode with) const {
        return summon_by_type(summoner(), cast.caster.pos(), level, kind, with);
    }
};

// At level 50 this gives 1 to 25 plus 33, so 34 to 58.
int summoning_level(const creature_record& caster) {
    return 1 + random_below(caster.level / 2) + caster.level * 2 / 3;
}

void summon_one(const Summoning& summoning) {
    if (!summoning.summon(summoning.row.kind, summoning.mode())) {
        show_message(nothing_came);
    } else if (!summoning.success) {
        show_message(summoning.row.angry_message);
    }
}

void summon_crowd(const Summoning& summoning) {
    const int level = summoning.cast.caster.level;
    // Integer division makes the crowd grow in steps: level 1 gives 131 / 1950 + 2 = 2, level 30
    // gives 3350 / 1950 + 2 = 3, and level 50 gives 6550 / 1950 + 2 = 5.
    const int count = ((level + 40) * (level + 40) - 1550) / 1950 + 2;
    bool any_failed = false;
    // Each of the crowd has its own chance of being a unique.
    for (int each = 0; each < count; ++each) {
        const bool came = summoning.summon(summon_type::any, summoning.mode());
        if (came && !summoning.success) show_message(summoning.row.angry_message);
        any_failed |= !came;
    }
    // Said once after the loop, however many attempts failed, and even if others brought
    // something.
    if (any_failed) show_message(nothing_came);
}

// When no unique answers, a greater undead is called in its place.
void summon_uniques_or_undead(const Summoning& summoning) {
    // The row leaves may_be_unique false, so mode() makes no roll and the permission is added here
    // for both attempts.
    const placement_mode mode = summoning.mode() | Placement::allow_unique;
    const char* angry = summoning.row.angry_message;
    bool came = summoning.summon(summon_type::unique, mode);
    if (!came) {
        came = summoning.summon(summon_type::greater_undead, mode);
        // The complaint must name what really came, not the unique that the row speaks of.
        angry = "召喚された上級アンデッドは怒っている！";
    }
    if (!came) {
        show_message(nothing_came);
    } else if (!summoning.success) {
        show_message(angry);
    }
}

} // namespace

bool summon_for_learner(const PowerCast& cast, MonsterPower power, bool success) {
    creature_record& caster = cast.caster;
    const int level = summoning_level(caster);
    // Kin have no row in the table, so they must be caught before the search. The enumerator is
    // written in full because the summoning function has the same name.
    if (power == MonsterPower::summon_kin) {
        show_message("援軍を召喚した。");
        ::summon_kin(caster, level, caster.pos(), success ? Placement::pet : placement_mode{});
        return true;
    }
    const auto row = std::ranges::find(learned_summons, power, &LearnedSummon::power);
    // A power without a row does nothing and still counts as used.
    if (row == std::ranges::end(learned_summons)) return true;
    show_message(row->message);
    // Holds references to the cast and the row, so it must not outlive this call.
    const Summoning summoning{cast, *row, success, level};
    if (power == summon_many_monsters) {
        summon_crowd(summoning);
    } else if (power == summon_uniques) {
        summon_uniques_or_undead(summoning);
    } else {
        summon_one(summoning);
    }
    return true;
}
