/*
 * Carries out the samurai's sword techniques and answers for their names and descriptions. A table
 * ties each technique number to its texts and to a cast function, which asks for a direction or
 * target, strikes through the melee or projection code, and adds any movement or after-effect. A
 * cast returns false when it was cancelled or refused before taking effect, and true once it has
 * been carried out, even if it hit nothing. That answer decides whether the command charges mana
 * and a turn, so prompts have to come before lasting changes.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "creature/damage.h"
#include "creature/hands.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/teleport.h"
#include "game/command/throw.h"
#include "game/melee/melee.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/species_rules.h"
#include "object/object_flags.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

/// The grid next to the player in the direction asked for; none when cancelled or aimed at the player's own grid.
std::optional<Pos> ask_grid_ahead(creature_record& samurai) {
    // A cancelled prompt and the player's own grid both end as no grid, so callers have a single
    // case to turn into a free cancel.
    const auto direction = ask_plain_direction(samurai);
    if (!direction || *direction == direction_here) return std::nullopt;
    return step_from(samurai.pos(), *direction);
}

bool has_monster(Pos pos) {
    // The bounds test comes first, so the monster lookup is not made for a grid on or past the
    // map's edge; such a grid counts as empty.
    return is_inner_grid(pos) && monster_at(pos) != nullptr;
}

/// The grid ahead when a monster stands there; otherwise says so.
std::optional<Pos> ask_monster_ahead(creature_record& samurai) {
    const auto ahead = ask_grid_ahead(samurai);
    if (!ahead) return std::nullopt;
    if (!has_monster(*ahead)) {
        show_message("その方向にはモンスターはいません。");
        return std::nullopt;
    }
    return ahead;
}

// The technique is a template argument so that each instance is a plain function fitting the
// table's cast pointer, which has no room for an extra parameter. It returns true after the blow
// whatever its outcome.
template <MeleeTechnique technique>
bool strike_monster_ahead(creature_record& samurai) {
    const auto ahead = ask_monster_ahead(samurai);
    if (!ahead) return false;
    melee_attack_grid(samurai, *ahead, technique);
    return true;
}

// True means refused, with the message already shown; callers then return false, so the attempt
// costs neither mana nor a turn.
bool refuse_while_riding(const creature_record& samurai) {
    if (!samurai.is_riding()) return false;
    show_message("乗馬中には無理だ。");
    return true;
}

bool no_melee_here() {
    return dungeon_has(DungeonFlag::no_melee);
}

bool flying_slash(creature_record& samurai) {
    // The short range has to be set before the prompt so that aiming already works with it. A
    // cancelled prompt puts it back to 0, or the limit of 2 would carry over to a later
    // projection.
    projection_range_override = 2;
    const auto direction = ask_aim_direction(samurai);
    if (!direction) {
        projection_range_override = 0;
        return false;
    }
    // The argument that holds damage for other projections holds the technique's index here,
    // paired with GF_ATTACK. Replacing it with a damage figure would select another technique.
    aim_bolt_from_player(*direction, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES, GF_ATTACK,
                         index_of(MeleeTechnique::flying_slash));
    return true;
}

bool rain_of_cuts(creature_record& samurai) {
    // The eight directions in order round the player, so that neighbours in the array are
    // neighbours on the map. The player's own grid, direction 5, is missing and is therefore
    // refused below as a cancel.
    constexpr std::array<int, 8> circle = {2, 3, 6, 9, 8, 7, 4, 1};
    const auto direction = ask_plain_direction(samurai);
    if (!direction) return false;
    const auto found = std::ranges::find(circle, *direction);
    if (found == circle.end()) return false;
    const int at = static_cast<int>(found - circle.begin());
    for (const int turn : {0, -1, 1}) {
        // Adding 8 keeps the index from going negative. Direction 8 is at index 4 and gives 8, 9
        // and 7; direction 2 is at index 0 and gives 2, then 1 from index 7, then 3.
        const Pos pos = step_from(samurai.pos(), circle[(at + turn + 8) % 8]);
        if (has_monster(pos)) {
            melee_attack_grid(samurai, pos);
        } else {
            show_message("攻撃は空を切った。");
        }
    }
    return true;
}

// The throw's own answer is passed on, so a throw that reports false is not charged.
bool boomerang(creature_record& samurai) {
    return throw_object(samurai, 1, true);
}

bool sense_killing_intent(creature_record& samurai) {
    reveal_monsters_with_minds(samurai);
    return true;
}

// Strikes nothing itself: it only raises the flag that marks the samurai as ready to counter.
bool counter_stance(creature_record& samurai) {
    if (refuse_while_riding(samurai)) return false;
    show_message("相手の攻撃に対して身構えた。");
    samurai.counter_ready = true;
    return true;
}

/// A grid that the samurai may step onto and that holds no trap.
bool free_to_pass(const creature_record& samurai, Pos pos) {
    return creature_can_enter_feature(cell_at(pos).f_idx, {}, samurai) && !grid_has(pos, Terrain::trap);
}

bool strike_and_pass(creature_record& samurai) {
    if (refuse_while_riding(samurai)) return false;
    const auto ahead = ask_monster_ahead(samurai);
    if (!ahead) return false;
    melee_attack_grid(samurai, *ahead);
    // The grid one step further on the same line: from column 10 with the monster in column 11,
    // this is column 12.
    const Pos beyond = *ahead + (*ahead - samurai.pos());
    // The pass needs both grids to be enterable and free of traps, and the far one to be
    // unoccupied. The monster struck need not have fallen. If any test fails the blow still
    // counts, and the samurai stays put. The bounds test has to precede the lookups at the far
    // grid.
    if (free_to_pass(samurai, *ahead) && is_inner_grid(beyond) && free_to_pass(samurai, beyond) &&
        monster_at(beyond) == nullptr) {
        show_message();
        move_creature_to_grid(samurai, beyond, teleport_arrival);
    }
    return true;
}

/// Pushes a monster along a line, up to `steps` grids, while the grids are open and free. True when it moved.
bool knock_back(creature_record& monster, Pos step, int steps) {
    // The landing grid is worked out first and the monster is moved once at the end, so it does
    // not pass through the grids between. With 5 steps and a wall on the third grid, it lands on
    // the second.
    const Pos start = monster.pos();
    Pos to = start;
    for (int moved = 0; moved < steps; ++moved) {
        const Pos next = to + step;
        // The player's position is tested separately from the monster lookup, so a monster is
        // never pushed onto the player.
        if (!is_inner_grid(next) || !grid_has(next, Terrain::place) || monster_at(next) != nullptr ||
            next == player_creature.pos()) {
            break;
        }
        to = next;
    }
    if (to == start) return false;
    relocate_monster(monster, to);
    // A monster that gives off light or darkness takes it along, so the lighting has to be worked
    // out again after the move.
    if (has_light_trait(monster) || has_darkness_trait(monster)) player_creature.update_word |= Update::monster_light;
    return true;
}

bool wind_blast(creature_record& samurai) {
    const auto ahead = ask_monster_ahead(samurai);
    if (!ahead) return false;
    melee_attack_grid(samurai, *ahead);
    // Where the dungeon forbids melee the push is left out as well, but the technique still counts
    // as used.
    if (no_melee_here()) return true;
    // The monster is looked up only after the blow, because the blow may have killed it and left
    // the grid empty. Its name is then taken before the push changes where it stands.
    creature_record* monster = monster_at(*ahead);
    if (monster == nullptr) return true;
    const std::string name = describe_creature(*monster);
    if (knock_back(*monster, *ahead - samurai.pos(), 5)) show_message_formatted("%sを吹き飛ばした！", name);
    return true;
}

// Below level 45 the item is identified, from 45 on it is identified fully. Either way a false
// answer from the item choice leaves the technique uncharged.
bool judge_weapon(creature_record& samurai) {
    return samurai.level < 45 ? identify_chosen_item(samurai) : fully_identify_chosen_item(samurai);
}

bool rock_smash(creature_record& samurai) {
    const auto ahead = ask_grid_ahead(samurai);
    if (!ahead) return false;
    if (has_monster(*ahead)) melee_attack_grid(samurai, *ahead, MeleeTechnique::rock_breaker);
    // The rock is tested whether or not a monster was struck, so one use can do both. Breaking it
    // opens the grid, which is why the flow is marked for renewal. Striking at neither monster nor
    // rock is still charged.
    if (grid_has(*ahead, Terrain::hurt_rock)) {
        alter_grid_by_action(*ahead, Terrain::hurt_rock);
        samurai.update_word |= Update::flow;
    }
    return true;
}

bool reckless_blow(creature_record& samurai) {
    if (!strike_monster_ahead<MeleeTechnique::all_out>(samurai)) return false;
    // Set only after the blow was dealt, so a cancelled prompt does not leave the samurai exposed.
    samurai.reckless_attack = true;
    return true;
}

bool close_in(creature_record& samurai) {
    return dash_into_melee(samurai);
}

bool blood_whirl(creature_record& samurai) {
    const int cut = samurai.timed_cut;
    // The wound is deepened before any blow falls, and remains even if no monster is near. A cut
    // of 200 becomes 500, one of 300 becomes 600 and one of 400 becomes 800; from 300 on, doubling
    // adds at least as much as the flat 300.
    set_timed_cut(samurai, cut >= 300 ? cut * 2 : cut + 300);
    for (const int direction : neighbour_directions) {
        const Pos pos = step_from(samurai.pos(), direction);
        if (!has_monster(pos)) continue;
        creature_record& monster = *monster_at(pos);
        // An unseen monster in a grid that blocks projections, such as one inside a wall, is
        // skipped without a message, so its presence is not given away.
        if (!monster.is_visible && !grid_has(pos, Terrain::project)) continue;
        if (species_is_living(monster.species)) {
            melee_attack_grid(samurai, pos, MeleeTechnique::blood_whirl);
        } else {
            show_message_formatted("%sには効果がない！", describe_creature(monster));
        }
    }
    return true;
}

bool earth_shaker(creature_record& samurai) {
    const auto ahead = ask_grid_ahead(samurai);
    if (!ahead) return false;
    if (has_monster(*ahead)) {
        melee_attack_grid(samurai, *ahead, MeleeTechnique::earthquake);
    } else {
        // With no monster ahead the quake is centred on the samurai, not on the chosen grid, with
        // radius 10. The direction then serves only to confirm the use.
        quake_area(&samurai, samurai.pos(), 10);
    }
    return true;
}

/// The shock wave of a mighty swing: the weapons' dice and to-dam, by their blows. The second form counts the
/// samurai's own to-dam too, and strikes harder.
int swing_damage(const creature_record& samurai, bool with_own_bonus) {
    int damage = 0;
    int hands = 0;
    for (const int hand : {0, 1}) {
        const int which = slot::of_hand(hand);
        // The loop ends at the first hand without a melee weapon, so the second hand counts only
        // beside an armed first one.
        if (!is_melee_weapon_in_slot(samurai, which)) break;
        const object_record& weapon = samurai.inventory[which];
        // Works in hundredths: 50 times dice times (sides + 1) is 100 times the average roll. For
        // 2d5 this is 600, an average of 6.
        int base = weapon.dd * (weapon.ds + 1) * 50;
        if (weapon.name1 == artifact_id::verse_sword || weapon.name1 == artifact_id::chain_sword) {
            base = base * 5 / 3;
        } else if (object_flag_words(weapon).has(ObjectFlag::vorpal)) {
            base = base * 11 / 9;
        }
        int strength = base + weapon.todam * 100;
        if (with_own_bonus) strength += samurai.hand_to_dam[hand] * 100;
        // The first form divides by 200, halving the result; the second divides by 100. For a 2d5
        // weapon with to-dam 10 and 3 blows, the first gives (600 + 1000) * 3 / 200 = 24. With an
        // own to-dam of 5, the second gives 2100 * 3 / 100 = 63.
        damage += strength * samurai.blows[hand] / (with_own_bonus ? 100 : 200);
        ++hands;
    }
    // Two weapons in the first form keep only seven tenths of their sum, so 24 and 24 make 33
    // rather than 48.
    if (!with_own_bonus && hands == 2) damage = damage * 7 / 10;
    return damage;
}

bool earth_runner(creature_record& samurai) {
    const auto direction = ask_aim_direction(samurai);
    if (!direction) return false;
    show_message("武器を大きく振り下ろした。");
    aim_bolt_from_player(*direction, beam_flags, GF_FORCE, swing_damage(samurai, false));
    return true;
}

bool war_cry(creature_record& samurai) {
    show_message("雄叫びをあげた！");
    // One roll from 1 to three times the level, so up to 90 at level 30.
    project_all_in_view(GF_SOUND, random_below(samurai.level * 3) + 1);
    provoke_nearby_monsters(&samurai);
    return true;
}

/// One stage of the three: strike, then drive the monster back a grid and follow it. False when it ends there.
bool drive_back(creature_record& samurai, Pos ahead, Pos step) {
    melee_attack_grid(samurai, ahead, MeleeTechnique::triple_strike);
    creature_record* monster = monster_at(ahead);
    if (no_melee_here() || monster == nullptr) return false;
    const Pos beyond = ahead + step;
    // A monster with no room behind it stays where it is, and so does the samurai. The answer is
    // still true, so the next stage strikes it again on the same grid.
    if (!is_inner_grid(beyond) || monster_at(beyond) != nullptr || !species_can_enter_cell(beyond, monster->species)) {
        return true;
    }
    relocate_monster(*monster, beyond);
    // The monster has already been moved back. If the samurai cannot enter the grid it left, a gap
    // remains between them and the series ends.
    if (!creature_can_enter_feature(cell_at(ahead).f_idx, {}, samurai)) return false;
    return move_creature_to_grid(samurai, ahead, teleport_arrival);
}

bool triple_stage_attack(creature_record& samurai) {
    auto ahead = ask_monster_ahead(samurai);
    if (!ahead) return false;
    const Pos step = *ahead - samurai.pos();
    for (int stage = 0; stage < 3; ++stage) {
        if (stage > 0) {
            show_message();
            // Worked out again from the samurai's present position: after a successful drive both
            // have moved one step, and after a blocked one neither has. The step itself stays that
            // of the first stage.
            ahead = samurai.pos() + step;
            if (!has_monster(*ahead)) break;
        }
        if (!drive_back(samurai, *ahead, step)) break;
    }
    return true;
}

bool bewilder(creature_record& samurai) {
    show_message("武器を不規則に揺らした．．．");
    // Three separate waves, each at four times the level: 120 apiece at level 30.
    for (int wave = 0; wave < 3; ++wave) project_all_in_view(GF_ENGETSU, samurai.level * 4);
    return true;
}

/// Dashes from one monster to the next while each falls and mana lasts. The command charges the first dash.
bool hundred_cuts(creature_record& samurai) {
    constexpr int first_dash_cost = 35;
    constexpr int further_dash_cost = 8;
    bool first = true;
    for (;;) {
        int struck = 0;
        if (!dash_into_melee(samurai, nullptr, &struck)) {
            // Only a first dash that fails is a free cancel. After one dash has been made, a
            // further failure merely ends the series.
            if (first) return false;
            break;
        }
        // Mana is taken during the series so that the stop below sees the true remainder. From 60
        // the dashes leave 25, 17, 9 and 1, so at most four are made.
        samurai.mana = std::max(samurai.mana - (first ? first_dash_cost : further_dash_cost), 0);
        first = false;
        // The dash reports the index of the monster it struck; a list entry whose species is now 0
        // holds no monster any more, which means that it fell.
        const bool killed = struck != 0 && monster_list[struck].species == 0;
        if (!killed) break;
        redraw_word |= Redraw::mana;
        // Cleared so that the last dash's direction is not carried into the next. The loop stays
        // inside one command, so pending updates also have to be worked off here.
        command_direction = 0;
        process_all_pending(samurai);
        if (samurai.mana <= further_dash_cost) break;
    }
    // Hands back the first dash's mana, because the command subtracts the technique's cost after
    // this returns true. The constant therefore has to agree with the cost in the technique's
    // table row, or the total will be off.
    samurai.mana += first_dash_cost;
    return true;
}

bool dragon_flight(creature_record& samurai) {
    const auto destination = pick_grid_with_cursor(samurai);
    if (!destination) return false;
    // The destination must be at most 10 grids away, within reach of a projection and fit to land
    // on. A bad choice or a bar on teleporting still returns true, so unlike a cancelled cursor it
    // costs mana and the turn.
    if (!player_can_teleport_onto(samurai, *destination) || grid_distance(samurai.pos(), *destination) >= 11 ||
        !projection_reaches(samurai.pos(), *destination)) {
        show_message("失敗！");
    } else if (samurai.no_teleport) {
        show_message("不思議な力がテレポートを防いだ！");
    } else {
        // The beam has to be launched before the jump, since it starts from the samurai's present
        // grid and cuts what lies on the way. As in the flying slash, the damage argument holds a
        // technique index.
        launch_projection(&samurai, 0, *destination, index_of(MeleeTechnique::dragon_leap), GF_ATTACK,
                          PROJ_BEAM | PROJ_AFFECT_CREATURES);
        teleport_player_near_grid(*destination);
    }
    return true;
}

bool double_strike(creature_record& samurai) {
    const auto direction = ask_direction(samurai);
    if (!direction || *direction == direction_here) return false;
    const Pos ahead = step_from(samurai.pos(), *direction);
    if (!has_monster(ahead)) {
        show_message("その方向にはモンスターはいません。");
        return false;
    }
    melee_attack_grid(samurai, ahead);
    // The first blow may have emptied the grid. The technique is then complete and charged, with
    // no second blow. Otherwise pending updates are handled before striking again.
    if (!has_monster(ahead)) return true;
    process_all_pending(samurai);
    melee_attack_grid(samurai, ahead);
    return true;
}

bool tiger_strike(creature_record& samurai) {
    const auto ahead = ask_grid_ahead(samurai);
    if (!ahead) return false;
    if (no_melee_here()) {
        show_message("なぜか攻撃することができない。");
        return true;
    }
    show_message("武器を大きく振り下ろした。");
    // Aimed at a grid that projections cannot enter, such as a wall, the blast does not spread and
    // affects only that grid.
    const int radius = grid_has(*ahead, Terrain::project) ? 5 : 0;
    // Half as much again as the second form of the swing: 63 becomes 94.
    launch_projection(&samurai, radius, *ahead, swing_damage(samurai, true) * 3 / 2, GF_METEOR,
                      PROJ_NO_TRACK | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES);
    return true;
}

bool demon_blade(creature_record& samurai) {
    if (!strike_monster_ahead<MeleeTechnique::undead_bane>(samurai)) return false;
    // The backlash of 101 to 200 comes after the blow and does not depend on whether it hit. It
    // can exceed the hit points left, and a cancelled direction avoids it.
    damage_creature(nullptr, samurai, DamageKind::hazard, random_below(100) + 101, "慶雲鬼忍剣を使った衝撃");
    return true;
}

bool seppuku(creature_record& samurai) {
    if (!ask_yes_no("本当に自殺しますか？")) return false;
    clear_line_and_put_text(0, 0, "確認のため '@' を押して下さい。");
    // Waiting keys are dropped before the second confirmation, so that keys typed ahead cannot
    // answer it. Any key but '@' cancels without cost.
    discard_keys_pending = true;
    const int key = read_key();
    clear_line_and_put_text(0, 0, "");
    if (key != '@') return false;

    // Remembered before the damage and written back as 1 afterwards, so that a winner still counts
    // as one whatever the death handling does to the flag.
    const bool won = winner_flag != 0;
    if (!won) show_message("散り際の美しさこそ、剣に生きた者の誇り。");
    damage_creature(nullptr, samurai, DamageKind::cutting, 9999, "Seppuku");
    if (won) winner_flag = 1;
    return true;
}

// A row's position is the technique's number, which also picks its learned bit, its menu letter,
// its book and its row of level and mana. Moving a row here alone would give it another
// technique's cost and mix up what saved characters know. The null third field means that no
// numbers are shown; the steps left out default to null.
constexpr RealmSpells sword_techniques = {{
    {"飛飯綱", "二つ先の怪物まで、跳びかかって斬りつける。", nullptr, flying_slash},
    {"五月雨斬り", "狙った方向とその両隣の三方を、続けざまに斬る。", nullptr, rain_of_cuts},
    {"ブーメラン", "武器を投げつける。うまくいけば手元に戻ってくる。", nullptr, boomerang},
    {"焔霊", "炎をまとった一撃。炎に耐えない相手には大きな傷を負わせる。", nullptr,
     strike_monster_ahead<MeleeTechnique::fire>},
    {"殺気感知", "周りにいる、心を持つ怪物の気配を感じ取る。", nullptr, sense_killing_intent},
    {"みね打ち", "刃を返して打ち、傷つけずに朦朧とさせる。", nullptr,
     strike_monster_ahead<MeleeTechnique::stunning_blow>},
    {"カウンター", "身構え、殴りかかってきた相手に斬り返す。斬り返すたびに気力を使う。", nullptr, counter_stance},
    {"払い抜け", "斬りつけながら、相手の向こう側へ駆け抜ける。", nullptr, strike_and_pass},
    {"サーペンツタン", "毒を帯びた一撃。毒に耐えない相手には大きな傷を負わせる。", nullptr,
     strike_monster_ahead<MeleeTechnique::poison>},
    {"斬魔剣弐の太刀", "命を持たない邪悪な者だけを斬る一撃。ほかの者には効かない。", nullptr,
     strike_monster_ahead<MeleeTechnique::evil_cleaver>},
    {"裂風剣", "斬りつけた相手を、風のような一撃で後ろへ吹き飛ばす。", nullptr, wind_blast},
    {"刀匠の目利き", "武器か防具一つの正体を見抜く。腕が上がれば隅々まで見通す。", nullptr, judge_weapon},
    {"破岩斬", "岩をも断つ一撃。岩を砕き、石の体を持つ怪物には大きな傷を負わせる。", nullptr, rock_smash},
    {"乱れ雪月花", "凍てつく連撃。冷気に耐えない相手には大きな傷を負わせる。", nullptr,
     strike_monster_ahead<MeleeTechnique::cold>},
    {"急所突き", "急所を狙う一撃。決まれば一撃で倒すが、外れればかすり傷しか負わせない。", nullptr,
     strike_monster_ahead<MeleeTechnique::vital_point>},
    {"魔神斬り", "必ず会心となる一撃。ただし、かわされやすい。", nullptr,
     strike_monster_ahead<MeleeTechnique::reckless_critical>},
    {"捨て身", "守りを捨てた渾身の一撃。次の番まで、受ける傷が大きくなる。", nullptr, reckless_blow},
    {"雷撃鷲爪斬", "雷をまとった一撃。電撃に耐えない相手には非常に大きな傷を負わせる。", nullptr,
     strike_monster_ahead<MeleeTechnique::lightning>},
    {"入身", "一気に間合いを詰め、そのまま斬りつける。", nullptr, close_in},
    {"赤流渦", "自らを傷つけ、その深さに応じた力で周りの生き物すべてを斬る。", nullptr, blood_whirl},
    {"激震撃", "地を打つ一撃で大地を揺るがす。", nullptr, earth_shaker},
    {"地走り", "地を走る衝撃波を放ち、並んだ敵をまとめて打つ。", nullptr, earth_runner},
    {"気迫の雄叫び", "雄叫びで見えている敵をみな打ちすえる。周りの怪物は目を覚まし、怒りだす。", nullptr, war_cry},
    {"無双三段", "三段にわたる猛攻で、相手を押し込みながら斬り進む。", nullptr, triple_stage_attack},
    {"吸血鬼の牙", "相手の命を吸い取り、自分の傷を癒す。命を持たない者には効かない。", nullptr,
     strike_monster_ahead<MeleeTechnique::life_drain>},
    {"幻惑", "刃を不規則に揺らし、見えている目覚めた怪物を朦朧、混乱、眠りに誘う。", nullptr, bewilder},
    {"百人斬り", "倒すたびに次の怪物へ斬り込み続ける。続けるほどに気力を使う。", nullptr, hundred_cuts},
    {"天翔龍閃", "選んだ場所へ飛び、途中にいる怪物をみな斬り払う。", nullptr, dragon_flight},
    {"二重の剣撃", "一度の番に、二度斬りつける。", nullptr, double_strike},
    {"虎伏絶刀勢", "渾身の一撃を振り下ろし、周りの怪物までなぎ倒す。", nullptr, tiger_strike},
    {"慶雲鬼忍剣", "身を削る凄まじい一撃。アンデッドには特に効くが、自らも傷を負う。", nullptr, demon_blade},
    {"切腹", "「生き恥をさらすより、潔く散れ。」", nullptr, seppuku},
}};

} // namespace

// Techniques have no numbers and no running effect, so the other modes give the empty text without
// a table lookup. Only a cancelled cast gives no value.
SpellResult sword_technique(creature_record& creature, int spell, spell_mode mode) {
    switch (mode) {
    case spell_mode::name:
    case spell_mode::description:
    case spell_mode::cast: return answer_spell_mode(sword_techniques, creature, spell, mode);
    default: return std::string();
    }
}
