/*
 * Wipes out monsters singly or by a shared trait. The mass versions refuse a sealed floor at once
 * and otherwise run each matching monster through genocide_one(), which tests its resistance,
 * deletes it or lets it shrug the attempt off, and makes the player pay in hit points. The
 * as_spell flag changes the rules throughout: only a spell can fail by level, touches pets and
 * costs anything.
 */
#include "effect/area/genocide.h"

#include <optional>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "effect/area/noise.h"
#include "effect/area/waking.h"
#include "effect/projection/drawing.h"
#include "effect/teleport/level_teleport.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"
#include "save/play_record.h"
#include "term/screen.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

bool resists_genocide(const creature_record& monster, int power, bool as_spell) {
    const Species& species = species_info[monster.species];
    if (species.is_unique() || species.has(Trait::quest_monster) || species.has(Trait::one_alive_at_a_time))
        return true;
    if (is_player_mount(monster) || floor_is_sealed()) return true;
    // Only a spell can fail by level. With power 100 against level 30, the rolls 0 to 29 fail, 30
    // in 100; a level at or above the power always resists.
    return as_spell &&
           (random_below(power) < species.level || monster.monster_flags2.has(MonsterFlag2::spared_by_genocide));
}

void shrug_off_genocide(creature_record& monster) {
    if (passes_sighting_test(monster)) show_message_formatted("%^sには効果がなかった。", describe_creature(monster));
    wake_monster_visibly(monster);
    // Pets are left out: they survive the attempt without turning hostile.
    if (monster.is_friendly() && !monster.is_pet()) {
        if (is_heard(monster)) show_message_formatted("%sは怒った！", describe_creature(monster));
        make_monster_hostile(monster);
    }
    // While this flag is set, resists_genocide() spares the monster from spells of any power,
    // though not from the other uses.
    if (one_in(13)) monster.monster_flags2 |= MonsterFlag2::spared_by_genocide;
}

/// Lets the player watch the hit points fall.
void show_toll() {
    move_cursor_to_grid(player_creature.pos());
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
    process_all_pending(player_creature);
    term_refresh();
    wait_animation_step();
}

template <typename Test>
bool genocide_all(int power, bool as_spell, int cost_sides, std::string_view spell_name, Test is_marked) {
    bool removed = false;
    for (creature_record& monster : living_monsters()) {
        // genocide_one() may delete the monster at hand, so nothing after the call may touch it.
        if (is_marked(monster)) removed |= genocide_one(monster, power, as_spell, cost_sides, spell_name);
    }
    return removed;
}

bool is_nearby(const creature_record& monster) {
    return monster.player_distance <= max_sight;
}

} // namespace

bool genocide_one(creature_record& monster, int power, bool as_spell, int cost_sides, std::string_view spell_name) {
    if (monster.is_pet() && !as_spell) return false;

    const bool removed = !resists_genocide(monster, power, as_spell);
    if (removed) {
        record_named_pet_event(PetEvent::genocided, monster);
        delete_monster_record(monster);
    } else if (as_spell) {
        shrug_off_genocide(monster);
    }
    // Paid for each monster tried, whether it resisted or not. The monster may be gone by now and
    // must not be used below.
    if (as_spell) {
        damage_creature(nullptr, player_creature, DamageKind::genocide, roll_die(cost_sides),
                        format_text("%^sの呪文を唱えた疲労", spell_name));
    }
    show_toll();
    return removed;
}

bool genocide_by_symbol(int power, bool as_spell) {
    // Checked before the prompt, so a sealed floor asks for no key and costs no hit points.
    if (floor_is_sealed()) return false;
    std::optional<int> symbol;
    while (!symbol) symbol = ask_for_key("どの種類(文字)のモンスターを抹殺しますか: ");
    return genocide_all(power, as_spell, 4, "抹殺", [&](const creature_record& monster) {
        return species_info[monster.species].symbol == *symbol;
    });
}

bool genocide_nearby(int power, bool as_spell) {
    return !floor_is_sealed() && genocide_all(power, as_spell, 3, "周辺抹殺", is_nearby);
}

bool genocide_nearby_undead(int power) {
    const auto is_nearby_undead = [](const creature_record& monster) {
        return is_nearby(monster) && is_undead_species(species_info[monster.species]);
    };
    return !floor_is_sealed() && genocide_all(power, true, 3, "アンデッド消滅", is_nearby_undead);
}
