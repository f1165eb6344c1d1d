/*
 * Asks the player for one element through a lettered menu and hands the answer to the setter of
 * the brand or of the immunity. Both entry points share one template that draws the rows, reads a
 * single key and turns it into a flag or an empty set. An empty set ends the matter with a message
 * and false, before a setter is reached.
 */
#include "creature/element_menus.h"

#include <span>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/hands.h"
#include "creature/timed_effects.h"

namespace {

template <typename Bit>
struct ElementChoice {
    const char* line;
    Colour colour;
    Bit bit;
    int level = 0; ///< From which it is offered.
};

// The place in the table decides which letter picks an entry, so the order must match the letters
// in the text.
constexpr ElementChoice<AttackBit> brand_choices[] = {
    {"        a) 焼棄", Colour::red, AttackBit::brand_fire},
    {"        b) 凍結", Colour::light_white, AttackBit::brand_cold, 30},
    {"        c) 毒殺", Colour::green, AttackBit::brand_poison, 35},
    {"        d) 溶解", Colour::light_dark, AttackBit::brand_acid, 40},
    {"        e) 電撃", Colour::blue, AttackBit::brand_elec, 45},
};

constexpr ElementChoice<DefenceBit> immunity_choices[] = {
    {"        a) 火炎", Colour::red, DefenceBit::immune_fire},
    {"        b) 冷気", Colour::light_white, DefenceBit::immune_cold},
    {"        c) 酸", Colour::light_dark, DefenceBit::immune_acid},
    {"        d) 電撃", Colour::blue, DefenceBit::immune_elec},
};

constexpr int menu_column = 14;
constexpr int question_row = 1;
constexpr int first_choice_row = 2;
constexpr int last_menu_row = 9;

/// No bit when the key is not that of an element on offer.
template <typename Bit>
Flags<Bit> ask_for_element(std::string_view question, std::span<const ElementChoice<Bit>> choices, int level) {
    for (int row = first_choice_row; row <= last_menu_row; ++row) erase_row(row, menu_column);
    for (int row = first_choice_row; const ElementChoice<Bit>& choice : choices) {
        if (level >= choice.level) put_text_at(menu_column, row, choice.colour, choice.line);
        // The row moves on even past a choice that is withheld, so each letter keeps its own row.
        ++row;
    }
    erase_row(question_row);
    put_text_at_default(menu_column, question_row, question);

    const int index = to_lower(read_key()) - 'a';
    // The level is tested again because a key can name a row that was not drawn. At level 32, 'C'
    // becomes index 2, whose level of 35 is too high, so the answer is empty. The range tests come
    // first and keep the index inside the table.
    if (index < 0 || index >= std::ssize(choices) || level < choices[index].level) return {};
    return choices[index].bit;
}

} // namespace

bool choose_element_brand(creature_record& creature) {
    if (!is_melee_weapon_in_slot(creature, slot::first_hand) && !is_melee_weapon_in_slot(creature, slot::second_hand)) {
        show_message("武器を持たないと魔法剣は使えない。");
        return false;
    }

    const SavedScreen saved;
    const auto element = ask_for_element<AttackBit>("        どの元素攻撃をしますか？", brand_choices, creature.level);
    if (element.none()) {
        show_message("魔法剣を使うのをやめた。");
        return false;
    }
    // At level 40 this is 20, so the brand gets 20 turns plus a roll of the same size.
    const int half_level = creature.level / 2;
    return set_timed_element_brand(creature, element, half_level + roll_die(half_level));
}

bool choose_element_immunity(creature_record& creature, int turns) {
    const SavedScreen saved;
    const auto element =
        ask_for_element<DefenceBit>("        どの元素の免疫をつけますか？", immunity_choices, creature.level);
    if (element.none()) {
        show_message("免疫を付けるのをやめた。");
        return false;
    }
    return set_timed_element_immunity(creature, element, turns);
}
