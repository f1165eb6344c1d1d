/*
 * Casts the powers that bring new monsters near the aimed grid. Most traits are plain rows of
 * summonings, run by summon_plainly; kin, angels, uniques, special demons and greater undead have
 * routines of their own, which find_summoning_power tries first. The helpers return how much was
 * placed, and that number decides what a blind player hears. Kin summoning also goes through the
 * shared kin_symbol, which has to be set before the call.
 */
#include <algorithm>
#include <string>

#include "core/message.h"
#include "core/random.h"
#include "creature/traits.h"
#include "effect/aim.h"
#include "effect/summons.h"
#include "model/creature.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/summon_type.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/summoning.h"
#include "monster/spell/cast_context.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// Uniques can come only with the second mode, so the choice of mode in a row decides whether they
// may answer.
constexpr placement_mode in_groups = Placement::group;
constexpr placement_mode in_groups_with_uniques = Placement::group | Placement::allow_unique;
constexpr const char* something_came = "何かが間近に現れた音がする。";
constexpr const char* many_came = "多くのものが間近に現れた音がする。";
constexpr int roll_call_attempts = 30;
constexpr int roll_call_draws = 100;
constexpr int full_summons = 4;

// The count is a number of tries, not a promise. The sum of the results is returned so that
// callers can tell a full success from a partial or empty one.
int summon_many(CastContext& cast, int count, summon_type type, placement_mode mode) {
    int placed = 0;
    for (int i = 0; i < count; ++i) placed += summon_by_type(&cast.caster, cast.aim, cast.rlev, type, mode);
    return placed;
}

// For one exact species: no mode flags are passed, and the caster's level plays no part.
int summon_named(CastContext& cast, int count, int species) {
    int placed = 0;
    for (int i = 0; i < count; ++i) placed += summon_named_species(&cast.caster, cast.aim, species, {});
    return placed;
}

// Silent when nothing came or when the player can see the arrivals.
void tell_heard(const CastContext& cast, int placed, const char* heard) {
    if (cast.blind && placed > 0) show_message(heard);
}

/// The plain summonings: so many of one type, with words to match.
struct Summoning {
    Trait trait;
    const char* seen_message;
    // Tries made by summon_many; fewer monsters may arrive when there is no room or no fitting
    // species.
    int count;
    summon_type type;
    placement_mode mode;
    // Chosen to suit the planned count, not the number that really came.
    const char* heard;
};

constexpr Summoning summonings[] = {
    {Trait::summons_one_monster, "%^sが魔法で仲間を召喚した！", 1, summon_type::any, in_groups_with_uniques,
     something_came},
    {Trait::summons_many_monsters, "%^sが魔法でモンスターを召喚した！", 6, summon_type::any, in_groups_with_uniques,
     many_came},
    {Trait::summons_ants, "%^sが魔法でアリを召喚した。", 6, summon_type::ant, in_groups, many_came},
    {Trait::summons_spiders, "%^sが魔法でクモを召喚した。", 6, summon_type::spider, in_groups, many_came},
    {Trait::summons_hounds, "%^sが魔法でハウンドを召喚した。", 4, summon_type::hound, in_groups, many_came},
    {Trait::summons_hydras, "%^sが魔法でヒドラを召喚した。", 4, summon_type::hydra, in_groups, many_came},
    {Trait::summons_demon, "%^sは魔法で混沌の宮廷から悪魔を召喚した！", 1, summon_type::demon, in_groups,
     something_came},
    {Trait::summons_undead, "%^sが魔法でアンデッドの強敵を召喚した！", 1, summon_type::undead, in_groups,
     something_came},
    {Trait::summons_dragon, "%^sが魔法でドラゴンを召喚した！", 1, summon_type::dragon, in_groups, something_came},
    {Trait::summons_greater_undead, "%^sが魔法で強力なアンデッドを召喚した！", 6, summon_type::greater_undead,
     in_groups_with_uniques, "間近で何か多くのものが這い回る音が聞こえる。"},
    {Trait::summons_ancient_dragons, "%^sが魔法で古代ドラゴンを召喚した！", 4, summon_type::ancient_dragon,
     in_groups_with_uniques, "多くの力強いものが間近に現れた音が聞こえる。"},
    {Trait::summons_amberites, "%^sがアンバーの王族を召喚した！", 4, summon_type::amberite, in_groups_with_uniques,
     "不死の者が近くに現れるのが聞こえた。"},
};

bool summon_plainly(CastContext& cast, const Summoning& summoning) {
    cast.tell("%^sが何かをつぶやいた。", summoning.seen_message);
    // The summoning happens while the arguments are evaluated, so the monsters are already there
    // when the sound is told.
    tell_heard(cast, summon_many(cast, summoning.count, summoning.type, summoning.mode), summoning.heard);
    return true;
}

// Does the summoning itself and returns the number placed. Species with followers of their own are
// handled first; any other caster calls four tries of monsters sharing its symbol.
int kin_count(CastContext& cast) {
    const int species = cast.species;
    if (species_id::is_among(species, species_id::eagle_callers)) {
        return summon_many(cast, random_below(3) + 5, summon_type::great_eagle, in_groups_with_uniques);
    }
    if (species == species_id::chaos_patron || species == species_id::guardian_caller) {
        const Species& flood = species_info[species_id::flood_lord];
        // While the flood lord can still appear, there is one chance in six of a burst of water
        // beforehand. The guardians are summoned either way.
        if (flood.alive_count < flood.max_alive && one_in(6)) {
            show_message("地面から水が吹き出した！");
            burst_ball_at_target(cast.caster, 0, GF_WATER_FLOW, 3, 8);
        }
        return summon_many(cast, random_below(3) + 3, summon_type::dungeon_guardian, in_groups_with_uniques);
    }
    if (species == species_id::brood_parent) return summon_named(cast, random_below(3) + 1, species_id::brood_spawn);
    if (species == species_id::idol) return summon_named(cast, random_below(3) + 3, species_id::idol_attendant);
    if (species == species_id::louse_king) return summon_many(cast, random_below(3) + 3, summon_type::louse, in_groups);
    // The kin type carries no symbol of its own, so this shared variable must be set just before
    // the summoning; a value left by an earlier caster would bring the wrong kind.
    kin_symbol = species_info[species].symbol;
    return summon_many(cast, 4, summon_type::kin, in_groups);
}

bool call_kin(CastContext& cast) {
    // The same two species are tested in kin_count, so a change to one test needs the other to
    // follow, or words and monsters will disagree.
    if (cast.species == species_id::chaos_patron || cast.species == species_id::guardian_caller) {
        cast.tell("%^sが何かをつぶやいた。", "%^sがダンジョンの主を召喚した。");
    } else if (!cast.blind) {
        show_message_formatted("%^sは魔法で%sを召喚した。", cast.name,
                               species_info[cast.species].is_unique() ? "手下" : "仲間");
    } else {
        show_message_formatted("%^sが何かをつぶやいた。", cast.name);
    }
    tell_heard(cast, kin_count(cast), many_came);
    return true;
}

bool summon_angels(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^sが魔法で天使を召喚した！");
    const Species& own = species_info[cast.species];
    // Only a unique gains from its level: at level 80 it makes 1 + 80 / 40 = 3 tries, below level
    // 40 just one.
    const int count = own.is_unique() ? 1 + own.level / 40 : 1;
    const int placed = summon_many(cast, count, summon_type::angel, in_groups);
    // Goes by the number that came, so three tries with one success sound like a single arrival.
    tell_heard(cast, placed, placed < 2 ? something_came : many_came);
    return true;
}

bool summon_uniques(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^sが魔法で特別な強敵を召喚した！");
    // Uniques are tried first, and the tries that failed are made up below: with one unique
    // placed, three tries of the fill type follow.
    const int uniques = summon_many(cast, full_summons, summon_type::unique, in_groups_with_uniques);
    const Flags<SummonMark> side = cast.caster.summon_marks;
    // A caster marked both good and evil calls anything, and one marked only good calls angels.
    // The last case covers evil alone and also no mark at all.
    const summon_type fill = side.has(SummonMark::evil) && side.has(SummonMark::good) ? summon_type::any
                             : side.has(SummonMark::good)                             ? summon_type::angel
                                                                                      : summon_type::greater_undead;
    const int others = summon_many(cast, full_summons - uniques, fill, in_groups_with_uniques);
    if (cast.blind && uniques + others > 0) {
        // A single unique is enough for the stronger wording, even if the rest are ordinary
        // monsters.
        show_message_formatted("多くの%sが間近に現れた音が聞こえる。", uniques > 0 ? "力強いもの" : "もの");
    }
    return true;
}

bool summon_special_demons(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^sがサイバーデーモンを召喚した！");
    // No count is taken from this call, so a blind player hears the muttering but no arrival.
    summon_special_group(&cast.caster, cast.aim);
    return true;
}

bool free_for_roll_call(Pos pos, const CastContext& cast) {
    // The floor test comes first, so that the grid is not looked up for a position outside it. The
    // caster's own grid is refused separately.
    return is_on_floor(pos) && grid_has(pos, Terrain::place) && cell_at(pos).monster_index == 0 &&
           pos != cast.caster.pos();
}

std::optional<Pos> roll_call_grid(const CastContext& cast, Pos candidate, Pos centre) {
    // The candidate is preferred when it is usable, and must also not be the player's grid.
    if (grid_allows_summoning(candidate) && free_for_roll_call(candidate, cast) && candidate != cast.player.pos()) {
        return candidate;
    }
    // Up to 100 random grids near the centre are tried, so a crowded spot ends in nullopt and not
    // in an endless search.
    for (int draw = 0; draw < roll_call_draws; ++draw) {
        const Pos pos = random_grid_near(centre, 2);
        if (free_for_roll_call(pos, cast)) return pos;
    }
    return std::nullopt;
}

/// A leader calls its riders one by one, each next to the last.
bool call_the_roll(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^s「我が騎士団よ、集え！」");
    show_message();
    // The centre is where the random search is made, the candidate the grid tried first; both
    // begin at the aimed grid and move on with each rider placed.
    Pos centre = cast.aim;
    Pos candidate = cast.aim;
    int members = 0;
    for (int attempt = 0; attempt < roll_call_attempts; ++attempt) {
        const std::optional<Pos> grid = roll_call_grid(cast, candidate, centre);
        // With no grid left near the centre, further attempts would search the same place, so the
        // roll call ends early.
        if (!grid) break;
        // A failed placement uses up one of the 30 attempts but moves neither the centre nor the
        // count.
        if (!summon_named_species(&cast.caster, *grid, species_id::roll_call_rider, {})) continue;
        centre = *grid;
        // Taken from the rider's real position. While the rider stands there the grid is not free,
        // so the next one is normally drawn near the new centre.
        candidate = monster_list[last_placed_monster].pos();
        ++members;
        show_message_formatted(members == 1 ? "「一番槍、%d名参上！」" : "「続いて%d名目、参上！」", members);
        show_message();
    }
    // Reports the riders actually placed, so the total may be 0.
    show_message_formatted("「総勢%d名、揃いました！」", members);
    show_message();
    return true;
}

bool summon_greater_undead(CastContext& cast) {
    const Species& riders = species_info[species_id::roll_call_rider];
    // Demands room for at least three more riders: with a limit of 10, seven alive still allow the
    // call (9 < 10), but eight do not.
    if (species_id::is_among(cast.species, species_id::roll_callers) && riders.alive_count + 2 < riders.max_alive) {
        return call_the_roll(cast);
    }
    // The result is used without a test against the end, so the greater undead row must stay in
    // summonings.
    return summon_plainly(cast, *std::find_if(std::begin(summonings), std::end(summonings), [](const Summoning& s) {
                              return s.trait == Trait::summons_greater_undead;
                          }));
}

} // namespace

std::optional<PowerEffect> find_summoning_power(Trait trait) {
    // These cases must come before the table search: greater undead also has a row there, and
    // finding it directly would skip the roll call.
    switch (trait) {
    case Trait::summons_kin: return PowerEffect{false, call_kin};
    case Trait::summons_rocket_demons: return PowerEffect{false, summon_special_demons};
    case Trait::summons_angel: return PowerEffect{false, summon_angels};
    case Trait::summons_greater_undead: return PowerEffect{false, summon_greater_undead};
    case Trait::summons_uniques: return PowerEffect{false, summon_uniques};
    default: break;
    }
    const auto found = std::find_if(std::begin(summonings), std::end(summonings),
                                    [trait](const Summoning& summoning) { return summoning.trait == trait; });
    if (found == std::end(summonings)) return std::nullopt;
    const Summoning* summoning = &*found;
    // The row outlives the lambda because the table is constexpr at namespace scope. Like all
    // summonings here it is not direct-only.
    return PowerEffect{false, [summoning](CastContext& cast) { return summon_plainly(cast, *summoning); }};
}
