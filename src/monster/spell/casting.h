#pragma once

#include <optional>
#include <span>

#include "model/effect_type.h"
#include "model/monster_power.h"
#include "model/pos.h"
#include "model/trait.h"

struct creature_record;

/// True when the monster spent its action on a power, even one that failed.
bool monster_cast_spell_at_player(creature_record& caster, creature_record& target);

/// A power fit for the situation, chosen from the castable traits; none when no rule picks one.
std::optional<Trait> choose_monster_spell(creature_record& caster, const creature_record& target,
                                          std::span<const Trait> castable);

/// Whether the player has effects worth dispelling, as the caster sees them.
bool player_has_dispellable_effects(const creature_record& player, const creature_record& caster);

/// An open grid next to `pos` that a projection from the caster reaches, looked for from the caster's side.
std::optional<Pos> find_grid_toward_player(const creature_record& caster, Pos pos);

/// The last open grid on the path from `from` toward `to`.
Pos trace_spell_path_end(Pos from, Pos to);

/// A bolt at the target creature's grid. True when the player noticed it.
bool monster_bolt_at(creature_record& target, int damage, MonsterPower power, creature_record& caster,
                     effect_type effect, bool learnable);

/// A psychic beam at the target creature's grid. True when the player noticed it.
bool monster_beam_at(bool learnable, creature_record& target, creature_record& caster, int damage);
