/*
 * Sends an attack from its start toward a target and applies it to what it reaches.
 * `launch_projection` builds a `Flight`, lays the path and hands both to one of the two special
 * flights or to `Projection`. `Projection::run` walks the path, gathers the struck grids, then
 * treats terrain, objects, monsters and the player in that order. Flags changed while handling
 * monsters decide what happens to the player, so that order must stay. Reflection calls
 * `launch_projection` again from inside a running projection, while `projection_tally` and
 * `projection_origin` are shared globals.
 */
#include "effect/projection/projection.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/pending.h"
#include "creature/sighting.h"
#include "creature/traits.h"
#include "effect/projection/animation.h"
#include "effect/projection/blast.h"
#include "effect/projection/flight.h"
#include "effect/projection/mirror_rays.h"
#include "effect/projection/on_grid.h"
#include "effect/projection/on_monster.h"
#include "effect/projection/on_objects.h"
#include "effect/projection/on_player.h"
#include "effect/projection/path.h"
#include "effect/projection/reflection.h"
#include "effect/projection/tally.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/species_id.h"
#include "model/trait.h"
#include "monster/creature_handle.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"

namespace {

/// Bolts and beams, and whatever is marked so, hit either the rider or the mount. A blast catches both.
constexpr projection_flags hits_only_one_of_a_pair = PROJ_BEAM | PROJ_REFLECTABLE | PROJ_AIMED_AT_MOUNT;

int normal_range_of(const CreatureHandle& caster) {
    // Only an attack with a caster gets the range that can double; a trap keeps the plain maximum.
    return caster ? normal_projection_range() : max_projection_range;
}

/// Light and disintegration get through more terrain than other effects do.
projection_flags flags_implied_by(const Flight& flight) {
    const bool streams = flight.is_breath || flight.flags.has(PROJ_BEAM);
    // Disintegration always affects terrain, but only a breath or beam of it also travels by the
    // disintegration rules. A ball of it is stopped like any other.
    if (flight.effect == GF_DISINTEGRATE) return streams ? PROJ_AFFECT_GRIDS | PROJ_DISINTEGRATE : PROJ_AFFECT_GRIDS;
    if (streams && is_one_of(flight.effect, GF_LITE, GF_LITE_WEAK)) return PROJ_LOS_PATH;
    return {};
}

const char* reflection_message(const creature_record& monster) {
    if (is_one_of(monster.species, species_id::fist_master, species_id::fist_rival))
        return "「その技、指二本でお返しする。」";
    if (monster.species == species_id::time_tyrant) return "「届くと思ったか。持ち主のもとへ帰れ！」";
    return "攻撃は跳ね返った！";
}

void throw_hurt_rider() {
    creature_record& player = player_creature;
    if (!player.is_riding()) return;

    // The name is taken while `mount_index` still points at the mount, because both messages are
    // shown after a fall.
    const std::string mount = describe_creature(monster_list[player.mount_index]);
    // A copy, so the second test uses the figures as they stood before any fall.
    const ProjectionTally tally = projection_tally;
    if (tally.mount_damage_taken > 0 && fall_off_mount(player, tally.mount_damage_taken, false)) {
        show_message_formatted("%^sに振り落とされた！", mount);
    }
    // Riding is asked again because the first test may already have thrown the player.
    if (player.is_riding() && tally.rider_damage_taken > 0 && fall_off_mount(player, tally.rider_damage_taken, false)) {
        show_message_formatted("%^sから落ちてしまった！", mount);
    }
}

/// A bolt, beam, ball or breath: flies, bursts, and hands its grids to the four handlers in turn.
class Projection {
public:
    explicit Projection(const Flight& flight) : flight_(flight), animation_(flight.effect) {
        // Named before the attack does anything, so the name is at hand later whatever happens to
        // the caster. Without a caster it stays empty.
        if (flight.caster) caster_name_ = describe_creature(*flight.caster, describe_as_killer);
    }

    bool run(std::span<const Pos> path) {
        fly(path);
        collect_blast();
        if (blast_.grids.empty()) return false;
        // `PROJ_NO_DRAW` hides a ball or bolt but not the cone of a breath.
        if (is_cone() || !flight_.flags.has(PROJ_NO_DRAW)) animation_.show_blast(blast_);

        process_update_flags(player_creature, true);
        if (flight_.flags.has(PROJ_AFFECT_GRIDS)) affect_grids();
        // Settles whatever the changes to terrain left pending before objects and creatures are
        // treated.
        process_update_flags(player_creature, true);
        if (flight_.flags.has(PROJ_AFFECT_OBJECTS)) affect_objects();
        if (flight_.flags.has(PROJ_AFFECT_CREATURES)) {
            // Must run before `affect_player`: it chooses between mount and rider and records a
            // hit on the rider in the flags.
            affect_monsters();
            affect_player();
        }
        throw_hurt_rider();
        return noticed_;
    }

private:
    creature_record* caster() const { return flight_.caster.get(); }

    /// A breath that cannot leave the breather's grid is a ball.
    bool is_cone() const { return flight_.is_breath && !walk_.empty(); }

    int distance_of(const BlastGrid& grid) const {
        // In a cone, distance is measured from the line of the breath, so grids along its axis
        // count as close however far they lie from the breather.
        return is_cone() ? distance_to_line(grid.pos, flight_.start, blast_.centre) : grid.ring;
    }

    void fly(std::span<const Pos> path) {
        const bool drawn = !flight_.is_breath && !flight_.flags.has(PROJ_NO_DRAW | PROJ_NO_BOLT_DRAW);
        // If the very first grid is blocked, the centre stays here and the attack bursts on its
        // own start.
        blast_.centre = flight_.start;
        for (const Pos pos : path) {
            // What explodes does so in front of a wall; bolts and beams strike it.
            if (flight_.radius > 0 && grid_blocks_projection(pos, flight_.flags)) break;
            // Drawn before the centre moves, since the step runs from the old centre to the new
            // grid.
            if (drawn) animation_.show_step(blast_.centre, pos, flight_.flags.has(PROJ_BEAM));
            walk_.push_back(pos);
            blast_.centre = pos;
        }
    }

    void collect_blast() {
        if (flight_.flags.has(PROJ_BEAM)) {
            blast_.grids.push_back({flight_.start, 0});
            for (const Pos pos : walk_) blast_.grids.push_back({pos, 0});
        }
        // A walk longer than the normal range ends without a burst. A beam keeps the grids it
        // crossed; anything else has none, and `run` returns false.
        if (std::ssize(walk_) > normal_range_of(flight_.caster)) return;

        // The last grid of a beam comes back as the centre of the explosion.
        if (!blast_.grids.empty()) blast_.grids.pop_back();
        if (is_cone()) {
            breath_cone_shape(blast_, flight_.start, walk_, flight_.radius, flight_.effect);
        } else {
            add_ball_shape(blast_, flight_.radius, flight_.effect);
        }
    }

    void affect_grids() {
        for (const BlastGrid& grid : blast_.grids) {
            // The `|=` makes the call for each grid; a short-circuiting `||` would stop treating
            // grids once something was noticed.
            noticed_ |= project_on_grid(caster(), distance_of(grid), grid.pos, flight_.damage, flight_.effect);
        }
    }

    void affect_objects() {
        for (const BlastGrid& grid : blast_.grids) noticed_ |= project_on_objects(caster(), grid.pos, flight_.effect);
    }

    void affect_monsters() {
        // Judged once, before any creature is struck, so the answer is the same for the whole
        // blast. An attack without a caster counts as visible.
        const bool caster_visible = !flight_.caster || passes_sighting_test(*flight_.caster);
        for (const BlastGrid& grid : blast_.grids) {
            creature_record* monster = monster_at(grid.pos);
            // Reflection replaces the hit: the monster that turns a bolt back is not harmed by it.
            if (monster != nullptr && reflects(*monster)) {
                turn_back_from(*monster);
            } else if (const std::optional<int> distance = distance_for_monster(grid)) {
                noticed_ |= project_on_creature(caster(), *distance, grid.pos, flight_.damage, flight_.effect,
                                                flight_.flags, caster_visible);
            }
        }
        if (flight_.tracks_hit) track_single_monster_hit();
    }

    bool reflects(const creature_record& monster) const {
        // One struck grid means a bolt, so neither a spreading burst nor a beam of several grids
        // can be turned back.
        if (blast_.grids.size() != 1 || !flight_.flags.has(PROJ_REFLECTABLE)) return false;
        if (!creature_has_trait(Trait::reflects_bolts, monster)) return false;
        if (is_player_mount(monster) && flight_.flags.has(PROJ_HIT_RIDER)) return false;
        // A bolt from anyone but the player must have walked two grids or more, so an adjacent
        // caster's is not reflected. Beyond that, 1 bolt in 10 gets through.
        return (flight_.caster.is_player() || walk_.size() >= 2) && !one_in(10);
    }

    void turn_back_from(creature_record& monster) {
        const Pos aim = reflected_aim(monster.pos(), flight_.start);
        if (passes_sighting_test(monster)) show_message(reflection_message(monster));
        // For any monster but the mount, the returning bolt is marked for the rider half the time.
        // For the mount the flag ends up off, and `affect_player` then spares the rider, as the
        // bolt is reflectable.
        flight_.flags.set(PROJ_HIT_RIDER, monster.pos() != player_creature.pos() && !one_in(2));
        // The monster becomes the caster and the path starts from its grid. Damage and power are
        // unchanged, and the new flight can be reflected in its turn.
        launch_projection(&monster, 0, aim, flight_.damage, flight_.effect, flight_.flags, flight_.power);
    }

    /// Nothing when the grid holds the player's mount and the rider takes the hit in its place.
    std::optional<int> distance_for_monster(const BlastGrid& grid) {
        const int distance = distance_of(grid);
        if (!flight_.caster || !player_creature.is_riding() || grid.pos != player_creature.pos()) return distance;

        projection_flags& flags = flight_.flags;
        if (!flags.has(PROJ_HIT_RIDER)) {
            // An attack aimed at this very grid, or marked for the mount, strikes the mount at its
            // true distance.
            if (grid.pos == flight_.target || flags.has(PROJ_AIMED_AT_MOUNT)) return distance;
            if (flags.has(PROJ_BEAM | PROJ_REFLECTABLE)) {
                // A bolt or beam that merely passes through picks one of the pair by an even
                // chance. Choosing the rider is stored in the flags, where `affect_player` finds
                // it.
                if (one_in(2)) return distance;
                flags.set(PROJ_HIT_RIDER);
            }
        }
        if (flags.has(hits_only_one_of_a_pair)) return std::nullopt;
        // A blast catches both, with the one not singled out counted a grid further off. A ball
        // centred on the pair's grid thus reaches the mount at distance 0 and the rider at 1.
        return distance + 1;
    }

    /// A player who is thrown into the rest of the blast is not hit again.
    void affect_player() {
        const auto grid = std::ranges::find(blast_.grids, player_creature.pos(), &BlastGrid::pos);
        if (grid == blast_.grids.end()) return;

        int distance = distance_of(*grid);
        if (player_creature.is_riding() && !flight_.flags.has(PROJ_HIT_RIDER)) {
            // Without the rider flag, a bolt or beam belongs to the mount, so the player is left
            // alone.
            if (flight_.flags.has(hits_only_one_of_a_pair)) return;
            ++distance;
        }
        noticed_ |= project_on_player(caster(), caster_name_, distance, grid->pos, flight_.damage, flight_.effect,
                                      flight_.flags, flight_.power);
    }

    // The flags of this copy change during the run, both on reflection and when the rider is
    // chosen over the mount.
    Flight flight_;
    ProjectionAnimation animation_;
    std::string caster_name_;
    std::vector<Pos> walk_;
    Blast blast_;
    bool noticed_ = false;
};

} // namespace

bool launch_projection(creature_record* caster, int radius, Pos target, int damage, effect_type effect,
                       projection_flags flags, MonsterPower power) {
    // Taken and cleared before anything can return, so an override serves one launch and does not
    // leak into a reflected one.
    const int range_override = std::exchange(projection_range_override, 0);
    // The sign of the radius carries meaning: -3 is a breath of radius 3, and 3 is a ball. Without
    // a caster, or under `PROJ_NO_FLIGHT`, the attack starts on its target.
    Flight flight{
        .caster = caster,
        .start = caster != nullptr && !flags.has(PROJ_NO_FLIGHT) ? caster->pos() : target,
        .target = target,
        .range = range_override > 0 ? range_override : normal_range_of(caster),
        .radius = std::abs(radius),
        .damage = damage,
        .effect = effect,
        .flags = flags.without(PROJ_NO_TRACK | PROJ_NO_FLIGHT),
        .power = power,
        .is_breath = radius < 0,
        .tracks_hit = caster == &player_creature && !flags.has(PROJ_NO_TRACK),
    };
    if (!is_on_floor(flight.start)) return false;
    // With no way to travel there is no direction in which to pass the target.
    if (flight.start == target) flight.flags.clear(PROJ_PASS_TARGET);
    // Added before the path is laid, because `projection_path` and the wall test both go by these
    // flags.
    flight.flags |= flags_implied_by(flight);

    // Each launch keeps its own tally, so a reflected bolt does not mix its damage with that of
    // the flight it came from.
    const ScopedValue own_tally(projection_tally, {});
    // Recorded before the attack can move the player.
    projection_origin = player_creature.pos();
    std::vector<Pos> path = projection_path(flight.start, target, flight.range, flight.flags);
    if (caster != nullptr) process_all_pending(*caster);

    if (effect == GF_SEEKER) return fly_seeker(flight, std::move(path));
    if (effect == GF_SUPER_RAY) return fly_super_ray(flight, std::move(path));
    return Projection(flight).run(path);
}
