#include "model/building.h"
#include "model/creature.h"
#include "town/building.h"

namespace {

const creature_record& player = player_creature;

/// The standing by the player's class, first race and both realms. A played unique, who has neither race nor class,
/// reads entry 0 for its class and is not admitted by its race.
template <typename Admits>
bool admits(const building_record& building, Admits admitted) {
    if (admitted(building.member_classes[class_row(player.class_index)])) return true;
    if (is_real(player.race1) && admitted(building.member_races[static_cast<int>(player.race1)])) return true;
    for (const Realm realm : {player.first_realm, player.second_realm}) {
        if (is_magic_realm(realm) && admitted(building.member_realms[static_cast<int>(realm)])) return true;
    }
    return false;
}

} // namespace

bool is_building_member(const building_record& building) {
    return admits(building, [](Membership standing) { return standing == Membership::member; });
}

bool is_building_customer(const building_record& building) {
    if (admits(building, [](Membership standing) { return standing != Membership::none; })) return true;
    if (player.class_index != Class::sorcerer) return false;
    for (int realm = 1; realm <= magic_realm_count; ++realm) {
        if (building.member_realms[realm] != Membership::none) return true;
    }
    return false;
}

int building_action_price(const building_record& building, int slot) {
    return is_building_member(building) ? building.member_costs[slot] : building.other_costs[slot];
}
