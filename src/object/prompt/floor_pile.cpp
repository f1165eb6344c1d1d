/*
 * Deals with the objects on the creature's square after a step. The pile is surveyed first, which
 * takes the gold at once and leaves a list of object indexes; the length of that list then selects
 * silence, the handling of one object or that of several. Without pickup the rest is only
 * reported.
 */
#include "object/prompt/floor_pile.h"

#include <algorithm>
#include <vector>

#include "core/message.h"
#include "core/prompt.h"
#include "game/move/pickup.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/prompt/item_prompt.h"
#include "world/disturb.h"

namespace {

/// Collects the gold, and gives the indexes of the other objects that the pickup rules have not dealt with.
std::vector<int> survey_pile(creature_record& creature) {
    std::vector<int> indexes;
    for (object_record& object : objects_at(creature.pos())) {
        disturb_player(creature, false);
        if (object.tval == Tval::gold) {
            collect_gold(creature, object);
        } else if (!object.marks.take(ObjectMark::pickup_done)) {
            indexes.push_back(object_index(object));
        }
    }
    return indexes;
}

void handle_single_object(creature_record& creature, int index, bool pickup) {
    const std::string name = describe_object(creature, object_list[index]);
    // The room is checked before the question, so the player is not asked about an object that
    // cannot be carried. The question itself appears only under carry_query_flag.
    if (!pickup) {
        show_message_formatted("%sがある。", name);
    } else if (!pack_has_room_for(creature, object_list[index])) {
        show_message_formatted("ザックには%sを入れる隙間がない。", name);
    } else if (!carry_query_flag || ask_yes_no(format_text("%sを拾いますか? ", name))) {
        carry_floor_object(index, creature);
    }
}

void handle_several_objects(creature_record& creature, const std::vector<int>& indexes, bool pickup) {
    if (!pickup) return show_message_formatted("%d 種のアイテムがある。", indexes.size());

    // Tests each object on its own, so this is only an upper bound on the rounds. With one free
    // slot, three unlike objects count as three, though the first one taken may fill the pack; the
    // hook therefore tests again in every round.
    auto takeable =
        std::ranges::count_if(indexes, [&](int index) { return pack_has_room_for(creature, object_list[index]); });
    if (takeable == 0) return show_message("ザックには床にあるどのアイテムも入らない。");

    for (; takeable > 0; --takeable) {
        const auto item =
            prompt_select_item(creature, {.question = "どれを拾いますか？",
                                          .none_message = "もうザックには床にあるどのアイテムも入らない。",
                                          .sources = ItemSource::floor,
                                          .hook = pack_has_room_for});
        // Leaving the prompt without a choice ends the whole pickup, not just this round.
        if (!item) return;
        carry_floor_object(item->floor_index(), creature);
    }
}

} // namespace

void collect_gold(creature_record& creature, const object_record& coins) {
    show_message_formatted(" $%ld の価値がある%sを見つけた。", coins.pval, describe_object(creature, coins));
    creature.gold += coins.pval;
    redraw_word |= Redraw::gold;
    window_word |= Window::character;
    // Comes last because the message and the sum are read from the coins, whose slot is given up
    // here. The argument has to be the entry in the object list itself, since its index is derived
    // from it.
    free_object_slot(object_index(coins));
}

void handle_floor_pile_with_list(creature_record& creature, bool pickup) {
    const std::vector<int> indexes = survey_pile(creature);
    // Gold no longer counts at this point: coins and one sword are handled as a single object.
    if (indexes.size() == 1) {
        handle_single_object(creature, indexes.front(), pickup);
    } else if (!indexes.empty()) {
        handle_several_objects(creature, indexes, pickup);
    }
}
