/*
 * Carries out the patron's gifts: a new form, experience, objects, stats, healing, destruction and
 * servants. Each deed hands the work to another module and returns a fixed text for the play
 * record, or an empty one when nothing came of it or nothing is to be noted. Objects are dropped
 * at the servant's position and not put into the pack. Three small helpers are shared by the
 * deeds: one drops a random object, one picks a sword and one summons a pet.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "core/table_lookup.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/kinds.h"
#include "creature/patron/deeds.h"
#include "creature/polymorph.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/destruction.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/location.h"
#include "model/sval.h"
#include "monster/placement/summoning.h"
#include "object/artifact/random_ability.h"
#include "object/drop.h"
#include "object/make/make_object.h"

namespace {

constexpr const char* good_objects_result = "上質なアイテムを手に入れた。";
constexpr const char* great_objects_result = "高級品のアイテムを手に入れた。";
constexpr const char* genocide_result = "モンスターが抹殺された。";

void drop_gift(const creature_record& servant, MakeModes mode) {
    object_record object;
    // When no object could be made, nothing is dropped.
    if (create_random_object(object, mode, object_generation_level))
        drop_object_near(object, never_breaks, servant.pos());
}

/// The higher the level, the further down the list a draw can reach.
int draw_sword(int level) {
    using namespace sval::sword;
    // A sword listed twice is twice as likely. At level 5 the index runs from 0 to 4, which gives
    // a parrying dagger two times in five and nothing better than a rapier.
    static constexpr int swords[] = {dagger,         parrying_dagger, parrying_dagger,  tanto,         rapier,
                                     rapier,         small_sword,     small_sword,      dirk,          dirk,
                                     short_sword,    short_sword,     short_sword,      sabre,         sabre,
                                     cutlass,        cutlass,         wakizashi,        sickle_sword,  curved_sword,
                                     broad_sword,    long_sword,      long_sword,       scimitar,      scimitar,
                                     ninja_sword,    katana,          bastard_sword,    bastard_sword, great_scimitar,
                                     claymore,       war_sword,       two_handed_sword, flamberge,     nodachi,
                                     headsman_sword, giant_sword,     falcon_sword,     chaos_blade};
    // The list has 39 entries, so the chaos blade at index 38 needs level 39. From level 40 on the
    // index can run past the end, which is why the lookup goes through entry_or_last.
    return entry_or_last(swords, random_below(level));
}

PatronResult send_pet(creature_record& servant, summon_type type, const char* result) {
    // No summoner is named, yet Placement::pet puts the newcomer on the player's side.
    if (summon_by_type(nullptr, servant.pos(), current_level, type, Placement::pet)) return result;
    show_message("何も現れなかった...");
    // The empty text keeps a failed summons out of the play record.
    return {};
}

} // namespace

PatronResult grant_new_form(creature_record& servant) {
    polymorph_self(servant);
    return "変異した。";
}

PatronResult grant_experience(creature_record& servant) {
    if (is_android(servant)) {
        show_message("しかし何も起こらなかった。");
        return {};
    }
    // At the maximum there is nothing to gain, so neither a message nor a record follows.
    if (servant.exp >= max_experience) return {};
    show_message("更に経験を積んだような気がする。");
    // Half the present experience and 10 more, up to 100,000: 1,000 points bring 510, and the cap
    // is reached at 199,980. The 10 makes sure that a servant with no experience gains something.
    gain_experience(servant, std::min(servant.exp / 2 + 10, 100'000));
    return "経験値を得た";
}

PatronResult grant_good_object(creature_record& servant) {
    drop_gift(servant, MakeMode::good);
    return good_objects_result;
}

PatronResult grant_great_object(creature_record& servant) {
    drop_gift(servant, make_great);
    return great_objects_result;
}

PatronResult grant_chaos_sword(creature_record& servant) {
    object_record sword = make_plain_object(Tval::sword, draw_sword(servant.level));
    // Both bonuses lie between 3 and 12. The remainder wraps around: on level 10 a roll of 9 gives
    // 12, but a roll of 10 gives 3.
    sword.tohit = 3 + roll_die(current_level) % 10;
    sword.todam = 3 + roll_die(current_level) % 10;
    add_random_resist(sword);
    sword.name2 = ego_id::chaotic;
    drop_object_near(sword, never_breaks, servant.pos());
    return "(混沌)の武器を手に入れた。";
}

PatronResult grant_good_objects(creature_record& servant) {
    drop_good_objects(random_between(2, 3), servant.pos(), false, false);
    return good_objects_result;
}

PatronResult grant_great_objects(creature_record& servant) {
    // Differs from the good objects only in the third argument, which asks for great ones.
    drop_good_objects(random_between(2, 3), servant.pos(), true, false);
    return great_objects_result;
}

PatronResult grant_one_stat(creature_record& servant) {
    increase_stat(servant, random_choice(all_stats));
    return "能力値が上がった。";
}

PatronResult grant_all_stats(creature_record& servant) {
    for (const Stat stat : all_stats) increase_stat(servant, stat);
    return "全能力値が上がった。";
}

PatronResult grant_changed_wounds(creature_record& servant) {
    change_wounds(servant);
    return "傷が変化した。";
}

PatronResult grant_full_healing(creature_record& servant) {
    restore_experience_level(servant);
    // The setters share one signature, so a single loop can bring all six effects to 0.
    for (const auto set : {set_timed_poisoned, set_timed_blind, set_timed_confused, set_timed_hallucination,
                           set_timed_stun, set_timed_cut}) {
        set(servant, 0);
    }
    heal_hit_points(servant, 5000);
    for (const Stat stat : all_stats) restore_stat(servant, stat);
    return "体力が回復した。";
}

PatronResult grant_random_element(creature_record& servant) {
    unleash_random_element(servant);
    return "カオスの力が渦巻いた。";
}

PatronResult grant_destruction(creature_record& servant) {
    obliterate_area(servant, servant.pos(), 25);
    return "ダンジョンが*破壊*された。";
}

// The servant goes unnamed because it is not used; the parameter stays so that the function fits
// the reward table.
PatronResult grant_genocide(creature_record&) {
    genocide_by_symbol(0, false);
    return genocide_result;
}

PatronResult grant_mass_genocide(creature_record&) {
    genocide_nearby(0, false);
    return genocide_result;
}

PatronResult grant_smiting(creature_record& servant) {
    // Four points for each level, so a servant of level 25 strikes with 100.
    project_all_in_view(GF_DISP_ALL, servant.level * 4);
    return {};
}

PatronResult grant_undead_servant(creature_record& servant) {
    return send_pet(servant, summon_type::undead, "アンデッドがペットになった。");
}

PatronResult grant_demon_servant(creature_record& servant) {
    return send_pet(servant, summon_type::demon, "悪魔がペットになった。");
}

PatronResult grant_any_servant(creature_record& servant) {
    return send_pet(servant, summon_type::any, "モンスターがペットになった。");
}
