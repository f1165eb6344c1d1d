// The workbench of the debug command: an object's copy is rerolled, tweaked or measured, and replaces the object
// only when the developer accepts it.

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "debug/object_debug.h"
#include "debug/object_statistics.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/item_ref.h"
#include "model/location.h"
#include "model/object.h"
#include "object/artifact/random_artifact.h"
#include "object/make/make_mode.h"
#include "object/make/make_object.h"
#include "object/prompt/item_filter.h"
#include "object/prompt/item_prompt.h"
#include "term/screen.h"

namespace {

/// How many objects the roll statistics make, kept from one pass to the next.
constexpr long first_roll_count = 1000000;
/// The roll statistics show their progress for this many rolls, and then at every such step.
constexpr long progress_step = 100;

// Asks on the top row and erases that row afterwards, leaving the rest of the statistics screen as
// it was. Returns the raw key, so callers handle upper and lower case themselves.
int ask_menu_key(std::string_view prompt) {
    show_message();
    clear_line_and_put_text(0, 0, prompt);
    const int key = menu_keys_mode ? read_menu_key() : read_key();
    erase_row(0);
    return key;
}

bool is_artifact(const object_record& object) {
    return object.is_fixed_artifact() || object.is_random_artifact();
}

// Raises the flags for what depends on the player's objects: bonuses, the combining and order of
// the pack, and the windows that show them. It sets bits without clearing others, so requests
// already pending survive.
void mark_pack_changed() {
    player_creature.update_word |= Update::bonuses;
    player_creature.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory | Window::equipment | Window::spells | Window::character;
}

// Frees the fixed artifact that a discarded roll had become, so that it does not count as made
// when no such object exists. Other objects are left alone, which lets callers use it on any roll.
void forget_artifact_made(const object_record& object) {
    if (object.is_fixed_artifact()) a_info[object.name1].made = false;
}

struct RerollKey {
    char key;
    MakeModes mode;
};

// Keys are stored in lower case because the typed key is lowered before the search. The 's' row is
// the one that does not ask for no_fixed_artifact, so a special roll may turn out as a fixed
// artifact.
constexpr RerollKey reroll_keys[] = {
    {'w', MakeMode::no_fixed_artifact | MakeMode::good | MakeMode::great | MakeMode::cursed},
    {'c', MakeMode::no_fixed_artifact | MakeMode::good | MakeMode::cursed},
    {'n', MakeMode::no_fixed_artifact},
    {'g', MakeMode::no_fixed_artifact | MakeMode::good},
    {'e', MakeMode::no_fixed_artifact | MakeMode::good | MakeMode::great},
    {'s', MakeMode::good | MakeMode::great | MakeMode::special},
};

// Starts again from the bare kind, so that magic from the previous roll does not add up with the
// new one.
void reroll_as(object_record& copy, const RerollKey& roll) {
    init_object_from_kind(copy.size, copy, copy.kind);
    enchant_new_object(copy, player_creature, current_level, roll.mode);
    // A special roll has to end as an artifact: if enchanting gave none, a random one is made out
    // of the object.
    if (roll.key == 's' && !is_artifact(copy)) create_artifact(player_creature, copy, false);
}

/// Where an object lies stays with it whatever it is rolled into, and so does the rest of its pile.
void keep_place_of(object_record& copy, const object_record& original) {
    copy.y = original.y;
    copy.x = original.x;
    copy.holder = original.holder;
    copy.marks = original.marks;
    copy.next_object = original.next_object;
}

// Works on a copy of its own, so escape leaves the caller's object as it was before the rerolls,
// while accepting writes the last roll back. Objects that are artifacts on entry are refused, so
// the made mark cleared later comes from a roll and not from the object itself.
void debug_reroll_object(object_record& object) {
    if (is_artifact(object)) return;
    object_record copy = object;
    while (true) {
        print_object_statistics(copy);
        const int key = ask_menu_key("[a]ccept, [w]orthless, [c]ursed, [n]ormal, [g]ood, [e]xcellent, [s]pecial? ");
        if (key == key::escape) return forget_artifact_made(copy);
        if (key == 'a' || key == 'A') {
            object = copy;
            return mark_pack_changed();
        }
        // The mark must be cleared while name1 still holds the artifact's number; zeroing name1
        // first would leave the artifact marked as made.
        forget_artifact_made(copy);
        copy.name1 = 0;
        const int lower = key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
        const auto found = std::ranges::find(reroll_keys, lower, &RerollKey::key);
        if (found != std::end(reroll_keys)) reroll_as(copy, *found);
        // Done after each roll, since an accepted copy overwrites the whole record, with its
        // position and its link to the next object in the pile.
        keep_place_of(copy, object);
    }
}

// Each answer is written at once and the screen redrawn, so cancelling at the third question keeps
// the first two changes. The object here is the workbench's copy, so they can still be dropped
// there.
void debug_tweak_object(object_record& object) {
    if (is_artifact(object)) return;
    constexpr std::pair<const char*, std::int16_t object_record::*> fields[] = {
        {"Enter new 'pval' setting: ", &object_record::pval},
        {"Enter new 'to_a' setting: ", &object_record::toac},
        {"Enter new 'to_h' setting: ", &object_record::tohit},
        {"Enter new 'to_d' setting: ", &object_record::todam},
    };
    for (const auto& [prompt, field] : fields) {
        const auto answer = ask_for_number(prompt, object.*field, 5);
        if (!answer) return;
        object.*field = static_cast<std::int16_t>(*answer);
        print_object_statistics(object);
    }
}

void debug_object_quantity(object_record& object) {
    if (is_artifact(object)) return;
    const auto answer = ask_for_number("Quantity: ", object.number, 2);
    if (!answer) return;
    const int number = std::clamp(*answer, 1, max_stack_size);
    // A rod's pval covers the whole stack, so it is scaled with the number: 3 rods with 30 become
    // 5 rods with 50. This must happen before the number is overwritten, because the old number is
    // the divisor.
    if (object.tval == Tval::rod) object.pval = static_cast<std::int16_t>(object.pval * number / object.number);
    object.number = static_cast<std::uint8_t>(number);
}

/// How the rolled objects compare with the pattern.
struct RollCounts {
    long rolls = 0;
    long correct = 0;
    long matches = 0;
    long better = 0;
    long worse = 0;
    long other = 0;

    std::string text() const {
        return format_text("Rolls: %ld  Correct: %ld  Matches: %ld  Better: %ld  Worse: %ld  Other: %ld", rolls,
                           correct, matches, better, worse, other);
    }
};

// Rolls of another kind are left out of the comparison, though the caller still counts them as
// rolls. Each remaining roll adds to correct and to one of the four outcomes, so those four sum up
// to correct.
void compare_roll(const object_record& rolled, const object_record& pattern, RollCounts& counts) {
    if (rolled.tval != pattern.tval || rolled.sval != pattern.sval) return;
    ++counts.correct;
    const std::array<int, 4> mine = {rolled.pval, rolled.toac, rolled.tohit, rolled.todam};
    const std::array<int, 4> theirs = {pattern.pval, pattern.toac, pattern.tohit, pattern.todam};
    if (mine == theirs && rolled.name1 == pattern.name1) {
        ++counts.matches;
    } else if (std::ranges::equal(mine, theirs, std::greater_equal<>{})) {
        ++counts.better;
    } else if (std::ranges::equal(mine, theirs, std::less_equal<>{})) {
        ++counts.worse;
    } else {
        ++counts.other;
    }
}

/// Whether the developer pressed a key to stop; otherwise the progress is shown.
bool rolling_interrupted(const RollCounts& counts) {
    // Past the first hundred rolls the keyboard is polled just once in a hundred, together with
    // the display, which keeps a run of a million from being slowed by either. A key press may
    // therefore wait for up to a hundred rolls.
    if (counts.rolls >= progress_step && counts.rolls % progress_step != 0) return false;
    if (poll_key() != key::none) {
        discard_keys_pending = true;
        return true;
    }
    clear_line_and_put_text(0, 0, counts.text());
    term_refresh();
    return false;
}

void roll_many(const object_record& pattern, MakeModes mode, long count) {
    RollCounts counts;
    // The roll count is the loop counter itself, so an interrupted run reports the rolls that were
    // finished.
    for (; counts.rolls < count; ++counts.rolls) {
        if (rolling_interrupted(counts)) break;
        object_record rolled;
        create_random_object(rolled, mode, object_generation_level);
        // The rolled object is thrown away at the end of the pass, so a fixed artifact among the
        // rolls must not stay marked as made.
        forget_artifact_made(rolled);
        compare_roll(rolled, pattern, counts);
    }
    show_message(counts.text());
    show_message();
}

struct RollQuality {
    char key;
    MakeModes mode;
    const char* word;
};

constexpr RollQuality roll_qualities[] = {
    {'n', {}, "normal"},
    {'g', MakeMode::good, "good"},
    {'e', MakeMode::good | MakeMode::great, "excellent"},
};

// The pattern's own artifact is marked as not made during the rolls and marked as made again at
// the end. The loop has a single way out, the break on a key outside the table, so the mark is
// restored whenever the menu is left.
void debug_roll_statistics(const object_record& object) {
    long count = first_roll_count;
    forget_artifact_made(object);
    while (true) {
        print_object_statistics(object);
        const int key = ask_menu_key("Roll for [n]ormal, [g]ood, or [e]xcellent treasure? ");
        const int lower = key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
        const auto quality = std::ranges::find(roll_qualities, lower, &RollQuality::key);
        if (quality == std::end(roll_qualities)) break;
        // A cancelled question keeps the count of the previous pass and rolls with it. Text that
        // gives zero or less is raised to one roll.
        if (const auto answer = ask_for_text("Enter number of items to roll: ", format_text("%ld", count), 10))
            count = leading_number(*answer);
        count = std::max(count, 1L);
        show_message_formatted("Creating a lot of %s items. Base level = %d.", quality->word, current_level);
        show_message();
        roll_many(object, quality->mode, count);
    }
    if (object.is_fixed_artifact()) a_info[object.name1].made = true;
}

/// Runs the workbench on a copy; true when the copy is accepted.
bool work_on(object_record& copy) {
    while (true) {
        print_object_statistics(copy);
        switch (ask_menu_key("[a]ccept [s]tatistics [r]eroll [t]weak [q]uantity? ")) {
        case key::escape: return false;
        case 'a':
        case 'A': return true;
        case 's':
        case 'S': debug_roll_statistics(copy); break;
        case 'r': debug_reroll_object(copy); break;
        case 't':
        case 'T': debug_tweak_object(copy); break;
        case 'q':
        case 'Q': debug_object_quantity(copy); break;
        default: break;
        }
    }
}

// The carried weight changes by the difference of the two stacks, so it must be computed before
// the copy overwrites the object. Two items of weight 50 that become five add 150. An object
// outside the inventory leaves the carried weight alone.
void accept_copy(ItemRef item, const object_record& copy) {
    object_record& object = item.object();
    if (item.is_in_inventory()) player_creature.carried_weight += copy.number * copy.wgt - object.number * object.wgt;
    object = copy;
    mark_pack_changed();
    show_message("Changes accepted.");
}

} // namespace

void debug_play_with_object() {
    item_prompt_include_all_hands = true;
    const auto item = prompt_select_item(player_creature, {.question = "Play with which object? ",
                                                           .none_message = "You have nothing to play with.",
                                                           .sources = any_item_source});
    if (!item) return;
    show_message();
    // From here on the work is done on this copy; the real object is written in accept_copy alone,
    // so ignoring the changes needs no undoing.
    object_record copy = item->object();
    bool accepted = false;
    {
        const SavedScreen saved;
        accepted = work_on(copy);
        show_message();
    }
    if (!accepted) return show_message("Changes ignored.");
    accept_copy(*item, copy);
}
