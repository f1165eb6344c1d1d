/*
 * Lets a creature pick a town it has visited and prepares the departure by moving the wilderness
 * position and raising the flags for leaving. The list and the key prompt apply the same test, so
 * a key is accepted only for a town that was listed.
 */
#include "town/town_teleport.h"

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/town.h"
#include "model/wilderness.h"
#include "town/building.h"
#include "town/indoors.h"

namespace {

/// The altar's camp is reached only on foot.
constexpr int unreachable_town = 5;

bool is_offered(const creature_record& creature, int town) {
    if (town < 1 || town >= town_list.count() || town == unreachable_town || town == current_town) return false;
    return creature.has_visited_town(town);
}

bool list_towns(const creature_record& creature) {
    bool any = false;
    for (int town = 1; town < town_list.count(); ++town) {
        if (!is_offered(creature, town)) continue;
        // The letter and the row both follow the town's number, so towns not offered leave gaps:
        // town 3 is 'c' on row 8.
        put_text_at_default(5, town + 5, format_text("%c) %-20s", 'a' + town - 1, town_list[town].name));
        any = true;
    }
    return any;
}

std::optional<int> choose_town(const creature_record& creature) {
    clear_line_and_put_text(0, 0, "どこに行きますか:");
    while (true) {
        const int key = read_key();
        if (key == key::escape) return std::nullopt;
        // Reverses the lettering of the list, 'c' giving 3. Other keys yield numbers that
        // is_offered refuses, and the loop reads on.
        const int town = key - 'a' + 1;
        if (is_offered(creature, town)) return town;
    }
}

void move_to_town_square(int town) {
    for (const Pos square : wilderness_area()) {
        // The scan doesn't stop at a match, so the last square with this town counts; without one
        // the position stays.
        if (wilderness_at(square).town == town) wilderness_position = square;
    }
}

} // namespace

bool choose_town_teleport(creature_record& creature) {
    if (current_level != 0) {
        show_message("この魔法は地上でしか使えない！");
        return false;
    }
    if (in_arena || in_monster_battle) {
        show_message("この魔法は外でしか使えない！");
        return false;
    }
    const SavedScreen saved;
    clear_building_rows(4, 10);
    if (town_list.count() < 2 || !list_towns(creature)) {
        show_message("まだ行けるところがない。");
        discard_keys_pending = true;
        return false;
    }
    const std::optional<int> town = choose_town(creature);
    if (!town) return false;
    move_to_town_square(*town);
    creature.leaving_floor = true;
    creature.place_at_start_building = true;
    leave_building = true;
    return true;
}
