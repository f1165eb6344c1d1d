/*
 * Applies one world step of wounds, terrain, light and mount auras to the player, then the
 * pattern's effects, then regeneration. A short-lived object looks up the terrain once, runs the
 * hazards in a fixed order and remembers whether any of them did harm. That answer and the
 * pattern's are handed to the regeneration, which therefore has to come last.
 */
#include "game/world_step/environment.h"

#include "core/message.h"
#include "core/random.h"
#include "creature/bonuses.h"
#include "creature/damage.h"
#include "creature/resistance.h"
#include "creature/traits.h"
#include "game/world_step/pattern.h"
#include "game/world_step/regeneration.h"
#include "magic/power/mutation.h"
#include "model/ego_id.h"
#include "model/game_time.h"
#include "model/location.h"
#include "monster/monster_list.h"
#include "object/describe/describe_object.h"
#include "world/grid_terrain.h"

namespace {

/// The share of a damage that gets through is counted in thousandths.
constexpr int full_rate = 1000;

// A cut must exceed a threshold to reach its damage: 100 costs 16 points, 101 costs 32, and 10 or
// less costs 1.
int bleeding_damage(int cut) {
    // The first match wins, so the thresholds must stay in descending order.
    constexpr std::pair<int, int> damage_above_cut[] = {{1000, 200}, {200, 80}, {100, 32}, {50, 16}, {25, 7}, {10, 3}};
    for (const auto& [threshold, damage] : damage_above_cut) {
        if (cut > threshold) return damage;
    }
    return 1;
}

/// Rounds hundredths of a hit point up or down at random.
int from_hundredths(int hundredths) {
    // 250 hundredths give 2 points and an even chance of a third, so small amounts are not lost to
    // rounding over many steps.
    return hundredths / 100 + percent_chance(hundredths % 100);
}

/// What one world step of wounds and surroundings does to the player.
class Exposure {
public:
    explicit Exposure(creature_record& player) : player_(player), ground_(feature_at(player.pos())) {}

    /// True when anything did harm.
    bool suffer() {
        // Invulnerability skips wounds and liquids altogether. Light and rock test it inside their
        // own methods, because light still shows the lamp's message.
        if (!shielded()) suffer_wounds();
        if (creature_has_trait(Trait::weak_to_light, player_) && !player_.resists(Resist::light)) suffer_light();
        if (ground_.has(Terrain::chaos_tainted)) suffer_chaos();
        if (!shielded()) suffer_liquids();
        if (is_drowning()) {
            show_message("溺れている！");
            hurt(roll_die(player_.level), "溺れ");
        }
        if (player_.is_riding()) suffer_mount_auras();
        // Ground that can be neither walked on nor flown over counts as solid rock.
        if (!ground_.has(Terrain::move) && !ground_.has(Terrain::can_fly)) suffer_rock();
        return was_hurt_;
    }

private:
    bool shielded() const { return player_.is_invulnerable(); }
    const std::string& ground_name() const { return apparent_feature_at(player_.pos()).name; }

    void hurt(int damage, std::string_view cause) {
        damage_creature(nullptr, player_, DamageKind::hazard, damage, cause);
        // The mark is set whatever the amount, even when the defences have brought it down to 0.
        was_hurt_ = true;
    }

    // The resisted rate is in thousandths: at 666, a roll of 50 becomes 33.
    int after_resistance(int damage, Resist element, int resisted_rate) const {
        if (player_.immune_all) return 0;
        return player_.resists(element) ? damage * resisted_rate / full_rate : damage;
    }

    /// For acid, electricity and cold, to which the player can be weak as well as resistant.
    int after_defences(int damage, Resist element) const {
        if (player_.immune_all) return 0;
        // Weaknesses build on each other before resistance cuts the result to a third. A player
        // with all three weaknesses to cold goes from 1000 to 2000, 3000 and 4000; resistance
        // makes that 1333, so 30 damage ends as 39.
        int rate = full_rate;
        if (element == Resist::cold && creature_has_trait(Trait::weak_to_cold, player_)) rate *= 2;
        if (creature_has_mutation(player_, Trait::mut_weak_to_elements)) rate += rate / 2;
        if (player_.defence_bits.has(DefenceBit::form_demon)) rate += rate / 3;
        if (player_.resists(element)) rate /= 3;
        return damage * rate / full_rate;
    }

    void suffer_wounds() {
        if (player_.timed_poisoned != 0) hurt(1, "毒");
        if (player_.timed_cut != 0) hurt(bleeding_damage(player_.timed_cut), "致命傷");
    }

    void suffer_light() {
        // The sun burns only on the surface, by day, on a grid that glows undimmed.
        if (current_level == 0 && is_daytime() && !shielded() && cell_at(player_.pos()).is_glowing_undimmed()) {
            show_message_formatted("日光が%sの肉体を焼き焦がした！", player_.name);
            hurt(1, "日光");
        }
        const object_record& light = player_.inventory[slot::light];
        // A light of darkness does not burn its bearer.
        if (!light.exists() || light.name2 == ego_id::light_darkness) return;
        const std::string name = short_object_name(light);
        show_message_formatted("%sがあなたの肉体を焼き焦がした！", name);
        if (!shielded()) hurt(1, format_text("%sを装備したダメージ", name));
    }

    void suffer_chaos() {
        const int damage = after_resistance(20 + random_below(50), Resist::chaos, 666);
        show_message("混沌に身を蝕まれた！");
        hurt(damage, "混沌に蝕まれたダメージ");
    }

    /// In hundredths of a hit point.
    int roll_liquid_damage() const {
        // Deep liquid starts at 60 hit points, shallow at 30, before any defence.
        return ground_.has(Terrain::deep) ? 6000 + random_below(4000) : 3000 + random_below(2000);
    }

    void hurt_by_liquid(int hundredths, std::string_view message) {
        const int damage = from_hundredths(hundredths);
        show_message_formatted(message, ground_name());
        hurt(damage, ground_name());
    }

    void suffer_lava() {
        // Fliers are out of reach of shallow lava. Over deep lava they take a fifth of the damage:
        // 6000 hundredths left after resistance become 1200, or 12 points.
        if (player_.can_fly && !ground_.has(Terrain::deep)) return;
        const int hundredths = damage_after_resistance(Element::fire, player_, roll_liquid_damage());
        if (!player_.can_fly) return hurt_by_liquid(hundredths, "%sで火傷した！");
        show_message("熱で火傷した！");
        hurt(from_hundredths(hundredths / 5), format_text("%sの上を浮遊したダメージ", ground_name()));
    }

    void suffer_liquids() {
        if (ground_.has(Terrain::lava) && !player_.immune_fire) suffer_lava();
        // Lava has to be handled before this exit because it can hurt fliers; the swamps cannot.
        if (player_.can_fly) return;
        if (ground_.has(Terrain::poison_swamp)) {
            hurt_by_liquid(after_resistance(roll_liquid_damage(), Resist::poison, 333), "%sに毒された！");
        }
        if (ground_.has(Terrain::acid_swamp) && !player_.immune_acid) {
            hurt_by_liquid(after_defences(roll_liquid_damage(), Resist::acid), "%sに焼かれた！");
        }
    }

    // Only a player loaded beyond capacity drowns, and flying or swimming prevents it.
    bool is_drowning() const {
        return ground_.has(Terrain::water) && ground_.has(Terrain::deep) && !player_.can_fly && !player_.can_swim &&
               player_.carried_weight > carrying_capacity(player_);
    }

    void suffer_mount_auras() {
        const creature_record& mount = monster_list[player_.mount_index];
        // Each aura starts from half the level of the mount's species and is tested separately, so
        // a mount with two auras can hurt twice in a step.
        const int damage = species_info[mount.species].level / 2;
        if (creature_has_trait(Trait::burns_on_touch, mount) && !player_.immune_fire) {
            show_message("熱い！");
            hurt(damage_after_resistance(Element::fire, player_, damage), "炎のオーラ");
        }
        if (creature_has_trait(Trait::shocks_on_touch, mount) && !player_.immune_elec) {
            show_message("痛い！");
            hurt(after_defences(damage, Resist::elec), "電気のオーラ");
        }
        if (creature_has_trait(Trait::freezes_on_touch, mount) && !player_.immune_cold) {
            show_message("冷たい！");
            hurt(after_defences(damage, Resist::cold), "冷気のオーラ");
        }
    }

    void suffer_rock() {
        if (shielded() || player_.timed_wraith_form != 0 || player_.timed_pass_wall != 0) return;
        // A fifth of the level plus 1, so 7 at level 30.
        const int damage = player_.level / 5 + 1;
        // Someone who can pass walls is hurt only while the hit points cover the damage; anyone
        // else is crushed however few are left.
        if (!player_.can_pass_walls) {
            show_message("崩れた岩に押し潰された！");
            hurt(damage, "硬い岩");
        } else if (player_.hp >= damage) {
            show_message("体の分子が分解した気がする！");
            hurt(damage, "密度");
        }
    }

    creature_record& player_;
    const Feature& ground_;
    bool was_hurt_ = false;
};

} // namespace

void apply_environment_damage() {
    creature_record& player = player_creature;
    // Both results are stored first because C++ does not fix the order in which call arguments are
    // evaluated.
    const bool hurt = Exposure(player).suffer();
    const bool on_pattern = walk_pattern_effects(player);
    regenerate_player(player, hurt, on_pattern);
}
