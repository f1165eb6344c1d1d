/*
 * Carries out the player's cast command from the first checks to the payment. `cast_command` rules
 * out blindness, confusion and a full set of chants, has the player pick a book and then a spell,
 * and gathers the facts in a `Casting` that the later helpers share. The cost is accepted before
 * the failure roll, while mana and the turn are taken after the effect. A failed spell is
 * therefore paid for like a successful one, and a spell cancelled at its own prompt costs nothing.
 */
#include <string>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/area/in_view.h"
#include "effect/spell/spell_cost.h"
#include "game/exact_points.h"
#include "magic/mind/mind_power.h"
#include "magic/realm/chant.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_choice.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/spell_table.h"
#include "magic/realm/wild_magic.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/song.h"
#include "model/sound.h"
#include "model/sval.h"
#include "monster/horror.h"
#include "object/books.h"
#include "object/prompt/item_prompt.h"
#include "world/sight/seeing.h"

namespace {

/// The level from which a caster of hexes may stop a chant to make room for another.
constexpr int chant_stopping_level = 35;

// Filled in stages: `cast_command` sets the player, book and realm first, the spell once it is
// chosen, and then the row and the cost, which depend on the spell.
struct Casting {
    creature_record& player;
    // The book itself may be gone once the spell has taken effect.
    Tval book_tval;
    int book_sval;
    Realm realm;
    // Index within the realm, not the position in the book: with eight spells to a book, the third
    // spell of the book with sval 1 is 8 + 2 = 10.
    int spell = 0;
    spell_row row{};
    int cost = 0;
};

const char* casting_verb(Tval book_kind) {
    switch (book_kind) {
    case Tval::life_book: return "詠唱する";
    case Tval::music_book: return "歌う";
    default: return "唱える";
    }
}

void discard_keys() {
    discard_keys_pending = true;
}

/// Gives false, with the reason, when the player cannot cast now.
bool can_cast(creature_record& player) {
    if (player.first_realm == Realm::none && !casts_without_study(player)) {
        show_message("呪文を唱えられない！");
        return false;
    }
    // Standing on a grid the player cannot see counts as blindness even when `timed_blind` is 0. A
    // ForceTrainer is offered the force powers instead, and the result is still false because no
    // book spell follows.
    if (player.timed_blind != 0 || !player_sees_grid(player, player.pos())) {
        if (player.class_index == Class::forcetrainer) {
            ask_force_training_browse(false);
        } else {
            show_message("目が見えない！");
            discard_keys();
        }
        return false;
    }
    if (player.timed_confused != 0) {
        show_message("混乱していて唱えられない！");
        discard_keys();
        return false;
    }
    if (player.first_realm == Realm::hex && chant_limit_reached()) {
        show_message("これ以上新しい呪文を詠唱することはできない。");
        discard_keys();
        // Below level 35 the `&&` stops here, so no chant can be given up. From 35 on, the result
        // of `command_stop_chant` decides whether casting goes on.
        return player.level >= chant_stopping_level && command_stop_chant();
    }
    return true;
}

std::optional<ItemRef> choose_spell_book(creature_record& player) {
    const ItemPrompt prompt{.question = "どの呪文書を使いますか? ",
                            .none_message = "呪文書がない！",
                            .sources = pack_or_floor,
                            .tval = class_book_kind(player)};
    if (player.class_index != Class::forcetrainer) return prompt_select_item(player, prompt);
    // Checked before the item prompt, so that a ForceTrainer without a usable book still reaches
    // the force powers.
    if (lacks_usable_book()) {
        ask_force_training_browse(false);
        return std::nullopt;
    }
    const ItemOrForce answer = prompt_select_item_or_force(player, prompt);
    if (answer.force) command_mind_power();
    return answer.item;
}

// A class that casts without study takes the realm from the book. For the others the second realm
// is tested, and any book that does not match it is cast as the first realm.
Realm casting_realm(const creature_record& player, const object_record& book) {
    if (casts_without_study(player)) return realm_of_book(book.tval);
    return book.tval == book_tval(player.second_realm) ? player.second_realm : player.first_realm;
}

/// False when the player does not go on with a spell that costs more mana than there is.
bool accepts_cost(const Casting& casting) {
    if (casting.cost <= casting.player.mana) return true;
    if (flush_failure) discard_keys();
    const Tval book_kind = class_book_kind(casting.player);
    show_message_formatted("その%sを%sのに十分なマジックポイントがない。", class_spell_noun(casting.player),
                           book_kind == Tval::life_book ? "詠唱する" : "唱える");
    // With `over_exert` off the answer is no without a question. A yes here lets `pay_for_spell`
    // end in `overexert`.
    return over_exert && ask_yes_no("それでも挑戦しますか? ");
}

// For the fourth book, half of the backlashes are a horror shock in place of the damage. Otherwise
// the damage is one six-sided die more than the book's sval, so sval 2 rolls 3d6. Spells from 16
// on may also drain experience, 16 * 250 = 4000 at the least, unless `hold_life` prevents it.
void death_backlash(Casting& casting) {
    creature_record& player = casting.player;
    if (casting.book_sval == sval::book::fourth && one_in(2)) {
        horror_shock_effects(player, nullptr, true);
        return;
    }
    show_message("痛い！");
    damage_creature(nullptr, player, DamageKind::direct, roll_dice(casting.book_sval + 1, 6), "暗黒魔法の逆流");
    if (casting.spell > 15 && one_in(6) && !player.hold_life) lose_experience(player, casting.spell * 250);
}

void react_to_failure(Casting& casting) {
    if (flush_failure) discard_keys();
    show_message_formatted("%sをうまく唱えられなかった！", class_spell_noun(casting.player));
    request_sound_effect(Sound::fail);
    // The spell gets its own chance to react to the failure before the backlash of the book kind;
    // the result is not needed.
    dispatch_realm_spell(casting.player, casting.realm, casting.spell, spell_mode::failed);

    switch (casting.book_tval) {
    case Tval::chaos_book:
        // The die starts at 1 and the comparison is strict, so spells 0 and 1 cannot backfire
        // here, and spell 31 does so on 30 rolls of 100. Music rolls 200, which halves that
        // chance.
        if (roll_die(100) < casting.spell) {
            show_message("カオス的な効果を発生した！");
            wild_magic_effect(casting.player, casting.spell);
        }
        break;
    case Tval::death_book:
        if (roll_die(100) < casting.spell) death_backlash(casting);
        break;
    case Tval::music_book:
        if (roll_die(200) < casting.spell) {
            show_message("いやな音が響いた");
            provoke_nearby_monsters(&casting.player);
        }
        break;
    default: break;
    }
}

// The higher the rank, the smaller the gain and the deeper the floor it takes. Between novice and
// skilled on floor 20, a level 29 player gains 8 (30 > 29) and a level 30 player nothing. From
// expert on, only the first realm still grows, and the floor itself must exceed the spell's level.
int proficiency_gain(const creature_record& player, int value, int spell_level, bool first_realm) {
    const int floor = current_level;
    if (value < spell_exp::novice) return 60;
    if (value < spell_exp::skilled) return floor > 4 && floor + 10 > player.level ? 8 : 0;
    if (value < spell_exp::expert) return floor + 5 > player.level && floor + 5 > spell_level ? 2 : 0;
    if (value < spell_exp::master && first_realm) {
        return floor + 5 > player.level && floor > spell_level ? 1 : 0;
    }
    return 0;
}

void reward_success(Casting& casting) {
    creature_record& player = casting.player;
    const bool first_realm = casting.realm == player.first_realm;
    if (!casts_without_study(player)) {
        std::uint32_t& worked = player.spell_worked_bits[first_realm ? 0 : 1];
        // The bit marks a spell that has worked before, so the experience is given once per spell.
        // The shift binds tighter than `&`, and the index must stay below 32 to fit the word.
        if ((worked & 1U << casting.spell) == 0) {
            worked |= 1U << casting.spell;
            gain_experience(player, casting.row.level * casting.row.exp);
            window_word |= Window::object_recall;
        }
    }
    if (!m_info[class_row(player.class_index)].spell_flags.has(MagicFlag::gains_proficiency)) return;
    // The first realm fills the first half of the array and any other realm the second, the same
    // layout that `slot_of` gives when studying.
    std::int16_t& value = player.spell_proficiency[casting.spell + (first_realm ? 0 : spells_per_realm)];
    value = static_cast<std::int16_t>(value + proficiency_gain(player, value, casting.row.level, first_realm));
}

void overexert(creature_record& player, int cost) {
    set_exact_mana(player, 0);
    show_message("精神を集中しすぎて気を失ってしまった！");
    // Adds to any paralysis already running. A cost of 10 adds 1 plus 0 to 50, so between 1 and
    // 51.
    set_timed_paralyzed(player, player.timed_paralyzed + 1 + random_below(5 * cost + 1));
    if (!percent_chance(50)) return;
    show_message("体を悪くしてしまった！");
    const int amount = 16 + random_below(10);
    reduce_stat_values(amount, player, Stat::constitution, percent_chance(25));
}

void pay_for_spell(creature_record& player, int cost) {
    command_energy = normal_action_energy;
    // Compared with the mana left after the effect, not the amount `accepts_cost` saw. With a cost
    // of 5, 12 mana becomes 7, while 3 mana leads to `overexert`.
    if (player.mana >= cost) {
        player.mana -= cost;
    } else {
        overexert(player, cost);
    }
    redraw_word |= Redraw::mana;
    window_word |= Window::spells | Window::character;
}

/// False when the spell was cancelled at one of its own prompts.
bool attempt_spell(Casting& casting) {
    // The roll is 0 to 99, so a chance of 25 fails on 0 to 24. A failure returns true so that the
    // caller still charges for it.
    if (random_below(100) < realm_spell_fail_chance(casting.player, casting.realm, casting.spell)) {
        react_to_failure(casting);
        return true;
    }
    // An empty optional means cancelled; a result holding an empty text still counts as cast.
    if (!dispatch_realm_spell(casting.player, casting.realm, casting.spell, spell_mode::cast)) return false;
    reward_success(casting);
    return true;
}

} // namespace

void cast_command() {
    creature_record& player = player_creature;
    if (!can_cast(player)) return;
    const std::optional<ItemRef> item = choose_spell_book(player);
    if (!item) return;
    // This reference must not be used after `attempt_spell`, which is why the tval and sval are
    // copied into the `Casting`.
    const object_record& book = **item;

    Casting casting{player, book.tval, book.sval, casting_realm(player, book)};
    player.recall_object_kind = book.kind;
    window_word |= Window::object_recall;
    process_all_pending(player);

    int spell = spell_choice_cancelled;
    // On false, `spell` tells a book with nothing to cast from a player who backed out, and only
    // the first gets a message.
    if (!choose_spell_from_book(spell, book.sval, casting_verb(class_book_kind(player)), true, casting.realm)) {
        if (spell == spell_choice_none) {
            show_message_formatted("その本には知っている%sがない。", class_spell_noun(player));
        }
        return;
    }
    casting.spell = spell;
    // Refused before the cost is looked at, so choosing a running chant again takes neither mana
    // nor a turn.
    if (book.tval == Tval::hex_book && player.first_realm == Realm::hex && player.chants(static_cast<Hex>(spell))) {
        show_message("その呪文はすでに詠唱中だ。");
        return;
    }

    casting.row = realm_spell_row(player.class_index, casting.realm, spell);
    casting.cost = adjusted_spell_mana_cost(player, casting.realm, spell, casting.row.mana);
    if (!accepts_cost(casting)) return;
    if (!attempt_spell(casting)) return;
    pay_for_spell(player, casting.cost);
}
