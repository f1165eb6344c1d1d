/*
 * Plays whole games through a savefile and back: the Savefile fixture sets up a small game in a
 * temporary folder, make_the_game fills it, forget_the_game clears the memory as a new process
 * would have it, and the expect functions look at what a load brought back. Other tests cut or
 * change the bytes of a good file, stop a save at a chosen step through save_step_hook, or load in
 * a second process. The game lives in globals such as player, saved_floors, species_info and
 * store_list, so a test must clear or alter them between save and load, or it would see the old
 * values and prove nothing.
 */
#include "save/savefile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "core/file.h"
#include "core/format.h"
#include "core/input_options.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "creature/damage.h"
#include "creature/pending.h"
#include "creature/sub_windows.h"
#include "game/loop/passes.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/saved_floor.h"
#include "model/store.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/recall.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "save/floor_file.h"
#include "save/save_files.h"
#include "save/save_stream.h"
#include "support/game_test.h"
#include "support/sub_window_terminals.h"
#include "support/temporary_folder.h"
#include "town/bounty.h"
#include "town/monster_battle.h"
#include "town/store_stock.h"
#include "world/floor/saved_floors.h"
#include "world/generate/generate_floor.h"

namespace {

std::vector<std::uint8_t> file_bytes(const std::string& path) {
    const std::string bytes = open_file_by_name(path, "rb").read_rest();
    return {bytes.begin(), bytes.end()};
}

/// The plain bytes of a savefile after its clear header, without the extension block.
std::string plain_body_of(const std::string& path) {
    const std::vector<std::uint8_t> bytes = file_bytes(path);
    const auto extension = extension_block::find(bytes);
    const std::size_t end = bytes.size() - (extension ? extension->stored_size : 0);
    // Byte 3 of the four-byte header is the seed of the chain, which starts at byte 4. Offsets in
    // the result are therefore 4 less than in the file. The extension block is left out because it
    // is not part of this chain.
    SaveStream stream = SaveStream::reader(std::span(bytes).subspan(4, end - 4), bytes[3]);
    // The stream keeps the plain bytes only while it reads, so the loop runs through to the end
    // before plain() is asked for.
    stream.keep_plain(true);
    while (!stream.at_end()) stream.next_byte();
    return stream.plain();
}

/// The save time and count and the generator's state lie here, and the two sums take 8 bytes somewhere later.
testing::AssertionResult same_but_for_time_and_sums(const std::string& a, const std::string& b) {
    constexpr std::size_t end_of_generator = 280;
    if (a.size() != b.size()) return testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    const auto differs = [&](std::size_t at) { return a[at] != b[at]; };
    // The time, the count and the generator differ between any two saves, and so do the sums over
    // them. Past offset 280 the first difference opens a window of 8 bytes: with a first
    // difference at 1000, bytes up to 1007 may differ, and from 1008 on they must be equal.
    // Without a difference the second loop does not run.
    std::size_t first = end_of_generator;
    while (first < a.size() && !differs(first)) ++first;
    for (std::size_t at = first + 8; at < a.size(); ++at) {
        if (differs(at)) return testing::AssertionFailure() << "bytes differ at " << first << " and " << at;
    }
    return testing::AssertionSuccess();
}

class Savefile : public GameTest {
protected:
    Savefile() {
        savefile_path = folder.path_of("save");
        init_saved_floor_files(true);
        // A turn that the tests know again: after a load, 5000 tells that the file of the first
        // save was read.
        turn_counter = 5000;
        player.name = "テスト";
        create_all_stores();
    }

    /// What a new process has before it loads: no floor, no kept-floor files, no character.
    void forget_the_game() {
        // The files are deleted and the floor wiped while the records and the player are still
        // there; only then are those reset.
        for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
        wipe_floor(player);
        for (saved_floor_record& record : saved_floors) record = {};
        player = {};
        turn_counter = 0;
        // With the limit put back to 100, a unique can only be dead after the load if the file
        // says so.
        for (Species& species : species_info) species.max_alive = 100;
        for (quest_record& quest : quest_list) quest = {};
        // Only the goods go; the stores stay in the list, because home() needs one to find.
        for (store_record& store : store_list) store.stock.clear();
    }

    // The lowest numbered unique, so the same one before and after a load. Number 0 is no
    // candidate and serves as the answer for a table without uniques.
    static int unique_species() {
        for (int number = 1; number < species_info.count(); ++number) {
            if (species_info[number].is_unique()) return number;
        }
        return 0;
    }

    // The list must hold a home, as it does after create_all_stores; the search result is not
    // checked before use.
    static store_record& home() { return *std::ranges::find_if(store_list, &store_record::is_home); }

    // This and the two functions after it use ASSERT checks. In a helper such a check returns from
    // the helper alone, and the calling test goes on.
    void make_the_game();
    void expect_the_game_back();
    static void expect_the_kept_floor();

    TemporaryFolder folder;
};

// The environment variable that hands the savefile's path to the test run in the second process.
constexpr const char* savefile_variable = "QUELLMIRE_ROUND_TRIP_SAVEFILE";
// The first id given out after init_saved_floor_files. make_the_game must therefore create the
// kept floor before the one underfoot.
constexpr int kept_floor_id = 1;

/// A game on a kept floor of a dungeon, with another kept floor, a named pet, a mount, a dead unique, a quest under
/// way and goods at home.
void Savefile::make_the_game() {
    // A kept floor that the player has left, with a monster and an engraving.
    build_floor({"#######", "#.@...#", "#.....#", "#######"});
    saved_floor_record& upper_record = *find_saved_floor(new_saved_floor());
    upper_record.last_visit_turn = 4000;
    add_monster({2, 4});
    engravings.set({2, 2}, "ここに眠る");
    // The floor goes to its own file now, because the next build_floor replaces the floor in
    // memory.
    ASSERT_TRUE(save_floor_file({}, upper_record));

    // The floor underfoot, with a named pet, a mount and a friend that carries something.
    build_floor({"#########", "#.......#", "#...@...#", "#.......#", "#########"});
    player.standing_floor_id = static_cast<std::int16_t>(new_saved_floor());
    find_saved_floor(player.standing_floor_id)->last_visit_turn = 4500;
    creature_record& pet = add_monster({1, 2});
    pet.relation_flags |= Relation::pet;
    // The name is kept as an index into the shared strings. The index may change over a load, so
    // the check afterwards compares the text.
    pet.pet_name_index = static_cast<std::int16_t>(add_shared_string("ポチ"));
    creature_record& mount = add_monster({2, 5});
    mount.relation_flags |= Relation::pet;
    player.mount_index = mount.list_index;
    creature_record& friend_ = add_monster({3, 6});
    friend_.relation_flags |= Relation::friendly;
    // The torch is laid on the monster's cell first and then handed over, which links it into the
    // list of objects that the monster holds.
    give_object_to_monster(add_object_to_grid(make_plain_object(Tval::light, sval::light::torch), {3, 6}),
                           friend_.list_index);
    // Long enough to show a reader that cuts texts at a smaller limit, by its length after the
    // load.
    engravings.set({1, 1}, std::string(250, 'a'));

    const int unique = unique_species();
    species_info[unique].max_alive = 0;
    species_info[unique].lore.total_kills = 1;
    quest_list[1].status = QuestStatus::taken;
    quest_list[1].type = QuestType::kill_number;
    quest_list[1].monster_total = 7;
    ASSERT_TRUE(home_carry(home(), make_plain_object(Tval::light, sval::light::lantern)));
    // Set to the same value before the second save in AGameComesBackWithNothingLost, since a play
    // time that moved on would make the two files differ.
    play_time_mark = 0;
}

void Savefile::expect_the_game_back() {
    EXPECT_EQ(player.name, "テスト");
    ASSERT_NE(find_saved_floor(player.standing_floor_id), nullptr);
    EXPECT_NE(player.standing_floor_id, kept_floor_id);
    EXPECT_EQ(player.pos(), (Pos{2, 4}));
    // Comparing addresses proves two things at once: a monster stands on the mount's cell, and the
    // player's index leads to that very slot.
    ASSERT_EQ(monster_at({2, 5}), &monster_list[player.mount_index]);
    EXPECT_TRUE(monster_list[player.mount_index].is_pet());
    const creature_record* named = monster_at({1, 2});
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->is_pet());
    EXPECT_EQ(get_shared_string(named->pet_name_index), "ポチ");
    const creature_record* carrier = monster_at({3, 6});
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(carrier->is_friendly());
    ASSERT_NE(carrier->held_objects, 0);
    EXPECT_TRUE(object_list[carrier->held_objects].is(Tval::light, sval::light::torch));
    EXPECT_EQ(engravings.at({1, 1}).size(), 250U);
    EXPECT_EQ(species_info[unique_species()].max_alive, 0);
    EXPECT_EQ(species_info[unique_species()].lore.total_kills, 1);
    EXPECT_EQ(quest_list[1].status, QuestStatus::taken);
    EXPECT_EQ(quest_list[1].monster_total, 7);
    ASSERT_EQ(home().stock_count(), 1);
    EXPECT_TRUE(home().stock[0].is(Tval::light, sval::light::lantern));
    // The next floor visited takes its stamp from the counter, so after a load the counter has to
    // stand beyond the stamp of the current floor.
    EXPECT_GT(floor_visit_counter, find_saved_floor(player.standing_floor_id)->visit_stamp);
}

// Loads the kept floor over the floor in play, so it must come after expect_the_game_back, which
// looks at the latter.
void Savefile::expect_the_kept_floor() {
    ASSERT_TRUE(load_saved_floor(*find_saved_floor(kept_floor_id), {}));
    EXPECT_EQ(engravings.at({2, 2}), "ここに眠る");
    EXPECT_NE(monster_at({2, 4}), nullptr);
}

TEST_F(Savefile, AGameComesBackWithNothingLost) {
    make_the_game();
    ASSERT_TRUE(save_game_file());
    // Taken before the second save, which writes over the same path.
    const std::string first_save = plain_body_of(savefile_path);
    forget_the_game();
    ASSERT_EQ(load_savefile(), 0);
    expect_the_game_back();

    // Saving what was loaded gives the same file again, if no second of play has passed.
    play_time_mark = 0;
    ASSERT_TRUE(save_game_file());
    EXPECT_TRUE(same_but_for_time_and_sums(first_save, plain_body_of(savefile_path)));
    expect_the_kept_floor();
}

TEST_F(Savefile, AGameComesBackInANewProcess) {
    make_the_game();
    ASSERT_TRUE(save_game_file());
    // As the game does when it ends.
    for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
    // On Linux this link leads to the running test program, which is started again with a filter
    // for the one test below.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = format_text("%s='%s' '%s' --gtest_filter=Savefile.ReadInANewProcess", savefile_variable,
                                            savefile_path, program);
    // The command sets the variable for the child alone. A Google Test program ends with 0 only if
    // no test failed, so a failed check over there shows here. The temporary folder lives until
    // this test ends, so the child still finds the file.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

/// The second half of the test above; it does nothing on its own.
TEST_F(Savefile, ReadInANewProcess) {
    const char* path = std::getenv(savefile_variable);
    if (path == nullptr) GTEST_SKIP();
    // The fixture has already set a path in a folder of its own; it is replaced by that of the
    // first process before the load.
    savefile_path = path;
    ASSERT_EQ(load_savefile(), 0);
    expect_the_game_back();
    expect_the_kept_floor();
}

/// The floor in play, slot for slot.
struct FloorPicture {
    std::vector<std::pair<int, Pos>> monsters;
    std::vector<object_record> objects;
    std::vector<std::uint16_t> cell_info;

    static FloorPicture now() {
        FloorPicture picture;
        // Runs over all slots up to the end of the list, dead ones included, so a save that packed
        // the list in play would change the picture.
        for (int index = 0; index < monster_list_end; ++index) {
            picture.monsters.emplace_back(monster_list[index].species, monster_list[index].pos());
        }
        picture.objects.assign(object_list.begin(), object_list.begin() + object_list_top);
        for (const Pos pos : floor_area()) picture.cell_info.push_back(cell_at(pos).info.word());
        return picture;
    }
    friend bool operator==(const FloorPicture&, const FloorPicture&) = default;
};

TEST_F(Savefile, ASaveLeavesTheFloorInPlayAsItWas) {
    add_monster({1, 2});
    creature_record& gone = add_monster({1, 3});
    add_monster({1, 4});
    const int first_object = add_object_to_grid(make_plain_object(Tval::light, sval::light::torch), {2, 2});
    add_object_to_grid(make_plain_object(Tval::light, sval::light::lantern), {2, 3});
    // Holes in both lists, as in the middle of an action.
    delete_monster_record(gone);
    free_object_slot(first_object);
    const FloorPicture before = FloorPicture::now();

    ASSERT_TRUE(save_game_file());
    EXPECT_EQ(FloorPicture::now(), before);

    forget_the_game();
    ASSERT_EQ(load_savefile(), 0);
    // The file holds the lists packed.
    EXPECT_EQ(monster_list_end, 3);
    EXPECT_EQ(object_list_top, 2);
    EXPECT_NE(monster_at({1, 4}), nullptr);
    EXPECT_TRUE(object_list[1].is(Tval::light, sval::light::lantern));
}

TEST_F(Savefile, AFloorReadKeepsNoObjectLinkOfASlotBeforeIt) {
    make_the_game();
    ASSERT_TRUE(save_game_file());
    forget_the_game();
    ASSERT_EQ(load_savefile(), 0);
    // A refused read links the objects that it read to the slots of monsters that it never reached, past the end
    // of the list, which the next floor's wipe does not reach either.
    wipe_floor(player);
    // Plants such a leftover link by hand in a slot that the kept floor's monster will fill.
    monster_list[1].held_objects = 99;
    ASSERT_TRUE(load_saved_floor(*find_saved_floor(kept_floor_id), {}));
    for (const creature_record& monster : living_monsters()) {
        // Follows the chain of held objects until the index 0. The check is an ASSERT so that a
        // stray link ends the test instead of leading on through foreign objects.
        for (int held = monster.held_objects; held != 0; held = object_list[held].next_object) {
            ASSERT_EQ(object_list[held].holder, monster.list_index) << "monster " << monster.list_index;
        }
    }
}

TEST_F(Savefile, AUniqueSlainInPlayStaysDeadAfterALoad) {
    const int unique = unique_species();
    creature_record& victim = add_monster({1, 2}, unique);
    // One blow need not kill, so hit points and invulnerability are set back before each, and the
    // limit of 100 keeps a monster that cannot die from holding up the test.
    for (int blow = 0; blow < 100 && monster_exists(victim); ++blow) {
        victim.hp = 1;
        victim.timed_invulnerable = 0;
        damage_creature(&player, victim, DamageKind::direct, 30000, {});
    }
    ASSERT_FALSE(monster_exists(victim));
    ASSERT_TRUE(save_game_file());

    forget_the_game();
    ASSERT_EQ(load_savefile(), 0);
    // The cell is free again and terrain is ignored, so the refusal can only come from the
    // species. The ordinary monster after it shows that placing as such works.
    EXPECT_EQ(place_single_monster(nullptr, {1, 2}, unique, Placement::ignore_terrain), nullptr);
    EXPECT_NO_THROW(add_monster({1, 3})) << "an ordinary species still comes";
}

TEST_F(Savefile, AFileWithoutItsExtensionBlockLoadsWithDefaults) {
    creature_record& pet = add_monster({1, 2});
    pet.relation_flags |= Relation::pet;
    species_info[pet.species].lore.sightings = 9;
    ASSERT_TRUE(save_game_file());
    std::vector<std::uint8_t> bytes = file_bytes(savefile_path);
    // The block lies at the end of the file and outside the main sums, so cutting it off leaves a
    // body that still passes its check.
    bytes.resize(bytes.size() - extension_block::find(bytes)->stored_size);
    delete_file_by_name(savefile_path);
    open_file_by_name(savefile_path, "wb").write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});

    forget_the_game();
    ASSERT_EQ(load_savefile(), 0);
    EXPECT_EQ(player.name, "テスト");
    ASSERT_NE(monster_at({1, 2}), nullptr);
    EXPECT_FALSE(monster_at({1, 2})->is_pet());
    // The name comes from the main body, the pet and the sightings from the block. forget_the_game
    // does not touch the sightings, so the 9 is still in memory and the zero has to be set by the
    // load.
    EXPECT_EQ(species_info[monster_at({1, 2})->species].lore.sightings, 0);
}

TEST_F(Savefile, DamageFailsTheLoadAtOnce) {
    ASSERT_TRUE(save_game_file());
    const std::vector<std::uint8_t> whole = file_bytes(savefile_path);
    const auto rewrite = [this](std::vector<std::uint8_t> bytes) {
        delete_file_by_name(savefile_path);
        open_file_by_name(savefile_path, "wb").write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    };
    const auto extension_size = extension_block::find(whole)->stored_size;
    struct Case {
        const char* what;
        std::size_t keep;
        // Zero means that no byte is changed; the file is then only cut to its first `keep` bytes.
        std::size_t flip;
        int code;
    };
    const std::size_t body_end = whole.size() - extension_size;
    const Case cases[] = {
        {"cut in the header", 3, 0, -1},
        {"cut in the floors", body_end / 2, 0, -1},
        {"a changed word of the generator", whole.size(), 40, sums_error_code},
        {"a changed sum of the extension", whole.size(), whole.size() - 12, sums_error_code},
    };
    for (const Case& damage : cases) {
        std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + damage.keep);
        // The chain decodes a byte with the one before it, so one changed bit alters two plain
        // bytes: a flip at 40 changes bytes 40 and 41. No length or count is hit there, so the
        // read runs to the end and only the sums tell.
        if (damage.flip != 0) bytes[damage.flip] ^= 0x10;
        rewrite(bytes);
        EXPECT_EQ(load_savefile(), damage.code) << damage.what;
    }
}

/// Runs a save in a child that dies at the step; the savefile must load afterwards.
void save_and_die_at(SaveStep step) {
    const pid_t child = fork();
    if (child == 0) {
        // A static, because the hook below captures nothing and still has to know the step.
        static SaveStep fatal_step;
        fatal_step = step;
        save_step_hook = [](SaveStep now) {
            // _exit runs no destructors or exit handlers, so the child dies in the middle of its
            // work, as a killed process does, and does not remove the temporary folder that the
            // parent still uses.
            if (now == fatal_step) _exit(0);
            return true;
        };
        save_game_file();
        // Reached only if the save ended without passing the step; the status 1 makes the check in
        // the parent fail.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not reach the step";
}

TEST_F(Savefile, AProcessKilledAtAnyStepOfASaveLeavesASavefileThatLoads) {
    ASSERT_TRUE(save_game_file());
    for (const SaveStep step : {SaveStep::created, SaveStep::half_written, SaveStep::written, SaveStep::old_kept,
                                SaveStep::replaced, SaveStep::finished}) {
        // A turn per step, from 6000 on, marks the save that is cut short.
        turn_counter = 6000 + index_of(step);
        save_and_die_at(step);
        // The savefile has to load by itself, without help from what the dead process left beside
        // it.
        for (const char* leftover : {".new", ".old"}) delete_file_by_name(savefile_path + leftover);
        turn_counter = 0;
        EXPECT_EQ(load_savefile(), 0) << index_of(step);
        // 5000 means that the first file still stands, 6000 or more that a new one took its place.
        // The exact step is not asked for, since a later round may find the file of an earlier
        // one.
        EXPECT_TRUE(turn_counter == 5000 || turn_counter >= 6000) << index_of(step);
        for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
    }
}

TEST_F(Savefile, AFailedWriteKeepsTheOldSavefileAndSaysSo) {
    ASSERT_TRUE(save_game_file());
    const std::vector<std::uint8_t> old = file_bytes(savefile_path);
    // The steps replaced and finished are missing here, because the old file is no longer the one
    // at the path by then.
    for (const SaveStep step : {SaveStep::created, SaveStep::half_written, SaveStep::written, SaveStep::old_kept}) {
        static SaveStep failing;
        failing = step;
        // A hook that returns false makes the save fail at that step, while the process lives on
        // and has to tidy up after itself.
        save_step_hook = [](SaveStep now) { return now != failing; };
        turn_counter = 7000;
        EXPECT_FALSE(save_game_file()) << index_of(step);
        save_step_hook = nullptr;
        EXPECT_EQ(file_bytes(savefile_path), old) << index_of(step);
        EXPECT_FALSE(file_exists(savefile_path + ".new")) << index_of(step);
    }
    // Cleared first, so that the 5000 below must come from the file and not from memory; 7000
    // would mean that a failed save got through.
    turn_counter = 0;
    EXPECT_EQ(load_savefile(), 0);
    EXPECT_EQ(turn_counter, 5000);
}

TEST_F(Savefile, SpeciesNumbersOutsideTheTableAreRefused) {
    const int beyond = species_info.count();
    struct Case {
        const char* what;
        std::int16_t* field;
        int value;
        bool loads;
    };
    // A paid bounty is stored as the species number plus bounty_paid_offset, so the offset has to
    // come off before the number is checked against the table. `beyond` is the first number that
    // the table lacks.
    const Case cases[] = {
        {"a paid bounty", &wanted_species[0], bounty_paid_offset + 1, true},
        {"a bounty", &wanted_species[0], beyond, false},
        {"a paid bounty", &wanted_species[1], bounty_paid_offset + beyond, false},
        {"today's target", &today_target_species, -1, false},
        {"a fighter of the battle", &battle_species[2], beyond, false},
    };
    for (const Case& entry : cases) {
        // The value is put back right after the save, so that the load can meet the bad number
        // only in the file.
        const std::int16_t kept = *entry.field;
        *entry.field = static_cast<std::int16_t>(entry.value);
        ASSERT_TRUE(save_game_file()) << entry.what;
        *entry.field = kept;
        EXPECT_EQ(load_savefile() == 0, entry.loads) << entry.what;
        // A refused load has read the number already.
        *entry.field = kept;
    }
}

TEST_F(Savefile, AStoreBeyondThePresetsKeepsItsGoodsWithoutAName) {
    store_record extra = home();
    extra.stock = {make_plain_object(Tval::light, sval::light::lantern)};
    store_list.push_back(extra);
    const int number = store_count() - 1;
    ASSERT_TRUE(save_game_file());
    // Without this the store would still be in memory; now the load has to make room for it again.
    store_list.pop_back();
    ASSERT_EQ(load_savefile(), 0);
    ASSERT_EQ(store_count(), number + 1);
    // A store gets its name from the preset row of its own number, and this number has none.
    EXPECT_FALSE(store_pre_info.contains(static_cast<int>(store_list[number].name)));
    ASSERT_EQ(store_list[number].stock_count(), 1);
    EXPECT_TRUE(store_list[number].stock[0].is(Tval::light, sval::light::lantern));
}

TEST_F(Savefile, ALoadLeavesNothingOfTheInventoryBeforeIt) {
    player.inventory.fill({});
    ASSERT_TRUE(save_game_file());
    // One object in the pack and one worn, neither of which is in the file. The load must empty
    // both slots and count the weight anew instead of adding to the old one.
    player.inventory[5] = make_plain_object(Tval::light, sval::light::torch);
    player.inventory[slot::light] = make_plain_object(Tval::light, sval::light::lantern);
    ASSERT_EQ(load_savefile(), 0);
    EXPECT_TRUE(std::ranges::none_of(player.inventory, &object_record::exists));
    EXPECT_EQ(player.carried_weight, 0);
}

TEST_F(Savefile, ADeadCharacterLeavesItsNameToANewOne) {
    player.is_dead = true;
    const std::uint16_t lives = lives_count;
    ASSERT_TRUE(save_game_file());
    // Cleared so that a set flag afterwards could only come from opening the file. It must stay
    // clear, because a dead character leaves nobody to play on with.
    character_loaded_flag = false;
    forget_the_game();
    ASSERT_TRUE(open_saved_game());
    EXPECT_FALSE(player.is_dead);
    EXPECT_FALSE(character_loaded_flag);
    // Opening the file of a dead character counts one more life, and its name stays for the
    // character to come.
    EXPECT_EQ(lives_count, lives + 1);
    EXPECT_EQ(player.name, "テスト");
}

TEST_F(Savefile, AMissingSavefileIsRefusedWithItsReason) {
    savefile_path = folder.path_of("none");
    EXPECT_FALSE(open_saved_game());
    EXPECT_TRUE(said("エラー(セーブファイルを開けません。)"));
}

/// A load runs before play begins, so its more-prompts wait for a key even when the file's own options skip them:
/// the refusal stays on the screen until the player has read it.
TEST_F(Savefile, ARefusedSavefileWaitsUntilItsReasonIsRead) {
    // Saved with the game, so the file itself asks for prompts to be skipped.
    auto_more = true;
    ASSERT_TRUE(save_game_file());
    const std::vector<std::uint8_t> whole = file_bytes(savefile_path);
    struct Case {
        const char* what;
        std::size_t keep;
        std::size_t flip;
    };
    const Case cases[] = {
        {"cut in the floors", whole.size() / 2, 0},
        {"a changed word of the generator", whole.size(), 40},
    };
    const auto answer = screen.on_keys_exhausted;
    for (const Case& damage : cases) {
        std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + damage.keep);
        if (damage.flip != 0) bytes[damage.flip] ^= 0x10;
        delete_file_by_name(savefile_path);
        open_file_by_name(savefile_path, "wb").write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        forget_the_game();
        std::string shown;
        // Called when the game wants a key and none is left. It notes what the screen shows at
        // that moment and then lets the usual answer go on. If no prompt waited, `shown` would
        // stay empty and the check below would fail.
        screen.on_keys_exhausted = [&] {
            shown += screen.screen_text();
            answer();
        };
        EXPECT_FALSE(open_saved_game()) << damage.what;
        EXPECT_TRUE(contains_text(shown, "エラー(セーブファイルを解析出来ません。)")) << damage.what;
        // Refusing a file must not change it on disk.
        EXPECT_EQ(file_bytes(savefile_path), bytes) << damage.what;
    }
    // The hook above refers to locals of this test, so it must not stay in place after the test
    // ends.
    screen.on_keys_exhausted = answer;
}

/// A refused read leaves the character as it was before it: the reason is shown with the sub-windows drawn, and a
/// character half read would be drawn there, riding a monster of a floor that was never read.
TEST_F(Savefile, ARefusedSavefileLeavesTheCharacterAsItWasBeforeTheRead) {
    make_the_game();
    ASSERT_TRUE(save_game_file());
    const std::vector<std::uint8_t> whole = file_bytes(savefile_path);
    // Cut in the floors, which come after the character.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.end() - whole.size() / 8);
    delete_file_by_name(savefile_path);
    open_file_by_name(savefile_path, "wb").write({reinterpret_cast<const char*>(cut.data()), cut.size()});
    forget_the_game();
    player.name = "前の者";

    EXPECT_FALSE(open_saved_game());
    EXPECT_EQ(player.name, "前の者");
    // The saved character rides, so a mount index other than 0 would have come from the refused
    // file.
    EXPECT_EQ(player.mount_index, 0);
    EXPECT_FALSE(player.is_riding());
}

/// What each sub-window shows once every view is drawn afresh, but for those that change between two drawings of the
/// same game: the messages gain the reason of a refusal, and the character sheet counts the seconds of play.
std::map<int, std::vector<std::vector<TermCell>>> steady_sub_windows() {
    // These numbers follow the order of the views in the test below, where window N shows views[N
    // - 1]; changing that order means changing them too.
    constexpr int character_window = 4;
    constexpr int message_window = 5;
    // Every view is marked as out of date, so that process_window_flags draws them all and the
    // result does not rest on an earlier drawing.
    window_word |= all_window_contents;
    process_window_flags();
    std::map<int, std::vector<std::vector<TermCell>>> shown;
    for (int window = 1; window < window_count; ++window) {
        if (window != character_window && window != message_window) {
            shown[window] = window_terminals[window]->screen_buffer.rows;
        }
    }
    return shown;
}

std::string differing_windows(const std::map<int, std::vector<std::vector<TermCell>>>& a,
                              const std::map<int, std::vector<std::vector<TermCell>>>& b) {
    std::string windows;
    for (const auto& [window, rows] : a) {
        // Both maps must have the same windows, as two results of steady_sub_windows have, for
        // at() throws on a missing one. No difference gives an empty string, differences in 2 and
        // 7 give " 2 7".
        if (b.at(window) != rows) windows += format_text(" %d", window);
    }
    return windows;
}

/// The reason for a refusal is shown with every sub-window drawn, as a sub-window resized before the load asks. A file
/// refused in any block leaves nothing half read for them to draw: each shows what it showed before the read.
TEST_F(Savefile, ARefusedSavefileLeavesNothingHalfReadForTheSubWindows) {
    const SubWindowTerminals sub_windows;
    const Flags<Window> views[] = {
        Window::inventory | Window::monster_recall,
        Window::equipment | Window::object_recall,
        Window::spells,
        Window::character,
        Window::messages,
        Window::overhead,
        Window::dungeon_view,
    };
    const auto masks = window_masks;
    // Window 0 is left alone. The list of views must have an entry for each of the others, that is
    // window_count - 1.
    for (int window = 1; window < window_count; ++window) window_masks[window] = views[window - 1];
    make_the_game();
    // Gives the monster recall view a species to show; forget_the_game leaves it set, so the view
    // has something in it at every cut.
    tracked_species = monster_list[player.mount_index].species;
    ASSERT_TRUE(save_game_file());
    const std::vector<std::uint8_t> whole = file_bytes(savefile_path);

    // Cuts all through the file, and close together in its last quarter, where the floors lie.
    constexpr std::size_t coarse_cuts = 32;
    constexpr std::size_t fine_cuts = 512;
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 1; cut < coarse_cuts; ++cut) cuts.push_back(whole.size() * cut / coarse_cuts);
    for (std::size_t cut = fine_cuts * 3 / 4; cut < fine_cuts; ++cut) cuts.push_back(whole.size() * cut / fine_cuts);
    int refused = 0;
    for (const std::size_t keep : cuts) {
        delete_file_by_name(savefile_path);
        open_file_by_name(savefile_path, "wb").write({reinterpret_cast<const char*>(whole.data()), keep});
        forget_the_game();
        player.name = "前の者";
        // Taken after the clearing and for each cut, since this is the state that the refused read
        // has to leave behind.
        const auto before = steady_sub_windows();
        // What the file keeps after its sums is read by nobody.
        if (open_saved_game()) continue;
        ++refused;
        EXPECT_EQ(player.name, "前の者") << "cut at " << keep;
        EXPECT_EQ(differing_windows(steady_sub_windows(), before), "") << "cut at " << keep << " of " << whole.size();
    }
    // Guards against a test that proves nothing because nearly every cut loaded: more than 16 have
    // to be refused.
    EXPECT_GT(refused, coarse_cuts / 2);
    window_masks = masks;
    tracked_species = 0;
}

TEST_F(Savefile, ACompressedSavefileKeepsTheFortyNewestMessages) {
    compress_savefile = true;
    for (int number = 1; number <= 100; ++number) add_to_message_log(format_text("報告%d", number));
    ASSERT_TRUE(save_game_file());
    // The log is emptied so that the messages counted below can only come from the file.
    clear_message_log();
    ASSERT_EQ(load_savefile(), 0);
    ASSERT_EQ(message_count(), 40);
    EXPECT_EQ(get_recent_message(0), "報告100");
    // Index 0 is the newest message, so index 39 is number 100 - 39 = 61, and numbers 1 to 60 are
    // gone.
    EXPECT_EQ(get_recent_message(39), "報告61");
}

} // namespace
