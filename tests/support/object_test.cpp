/*
 * Sets up a small world by hand instead of loading the shipped tables: empty rows for each table,
 * one walled room and seven object kinds. The tables are sized first, because the room, the object
 * list and the kinds are all written into them or refer to them. Tests then make items from the
 * kind numbers kept in the fixture, or add kinds of their own after these.
 */
#include "support/object_test.h"

#include "core/game_hooks.h"
#include "core/input_options.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/string_pool.h"
#include "model/dungeon.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "model/terrain.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_list.h"

ObjectTest::ObjectTest() {
    seed_random(1);
    rng_simple_mode = false;
    init_string_pool();
    auto_more = true;
    game_hooks.character_exists = game_hooks.player_is_playing = [] { return true; };
    record_ident = false;
    // No pack or equipment that an earlier test left.
    player = {};

    // Room for every row up to the last coin kind, though only the rows that add_kind() fills
    // describe an object. Kinds that a test adds must stay below this size.
    k_info.reset(first_coin_kind + coin_kind_count);
    a_info.reset(256);
    e_info.reset(240);
    species_info.reset(3);
    d_info.reset(1);
    f_info.reset(30);
    f_info[floor_feature].flags = {Terrain::floor, Terrain::drop, Terrain::project, Terrain::los, Terrain::move};

    floor_height = floor_width = room_size;
    for (const Pos pos : floor_area()) {
        // Piles left by an earlier test would point into the new object list.
        cell_at(pos) = {};
        // Inner grids become floor and the outer ring wall, so the 20 by 20 area leaves 18 by 18
        // to stand on.
        cell_at(pos).f_idx = is_inner_grid(pos) ? floor_feature : wall_feature;
    }
    // The capacity must be set before the list is created.
    object_list_capacity = list_capacity;
    create_object_list();
    dungeon_type = 0;
    current_level = object_generation_level = 10;
    player.player_flag = true;
    player.set_pos({1, 1});

    sword = add_kind(Tval::sword, sval::sword::long_sword, "長剣");
    k_info[sword].dice_num = 2;
    k_info[sword].dice_sides = 5;
    arrow = add_kind(Tval::arrow, sval::ammo::normal, "矢");
    k_info[arrow].dice_num = 1;
    k_info[arrow].dice_sides = 4;
    potion = add_kind(Tval::potion, sval::potion::speed, "加速");
    wand = add_kind(Tval::wand, sval::wand::light, "光", 10);
    rod = add_kind(Tval::rod, sval::rod::healing, "治癒", 1000);
    torch = add_kind(Tval::light, sval::light::torch, "松明", 4000);
    mail = add_kind(Tval::hard_armour, sval::hard_armour::chain_mail, "鎖帷子");
    k_info[mail].ac = 14;
}

int ObjectTest::add_kind(Tval tval, int sval, std::string name, int pval) {
    // Numbers start at 1 and follow the order of the calls: the constructor takes 1 to 7, so a
    // test's first own kind is 8.
    const int number = next_kind_++;
    ObjectKind& kind = k_info[number];
    kind.name = std::move(name);
    kind.tval = tval;
    kind.sval = sval;
    kind.pval = pval;
    kind.weight = 10;
    kind.cost = 100;
    kind.aware = true;
    // Comes last because the check is given only the row's number, so the row must already hold
    // what it is judged by.
    kind.easy_know = kind_has_easy_knowledge(number);
    return number;
}

object_record ObjectTest::known(int kind, int number) {
    object_record object = make_plain_object(kind).with_number(number);
    mark_identified(object);
    return object;
}

std::string ObjectTest::last_message() {
    // Age 0 is the newest message.
    return get_recent_message(0);
}
