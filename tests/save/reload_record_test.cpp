/*
 * Tests a file of small numbered slots kept per character. The key comes from the savefile's base
 * name and the player's class, personality and age, so the tests change those fields to move
 * between records. Reading a slot of a record that does not exist gives 0, and writing one adds
 * the record.
 */
#include "save/reload_record.h"

#include <filesystem>

#include "core/directories.h"
#include "core/path.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "support/game_test.h"

namespace {

class ReloadRecord : public LibraryTest {
protected:
    ReloadRecord() {
        savefile_base_name = "Ann";
        player_creature.class_index = Class::warrior;
        player_creature.personality = Personality::ordinary;
        player_creature.age = 20;
    }

    static std::uintmax_t file_size() { return std::filesystem::file_size(build_file_path(data_dir, "z_info_j.raw")); }
};

TEST_F(ReloadRecord, AFirstWriteMakesOneRecordWhoseOtherSlotsAreZero) {
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::time_at_load), 0U);
    ASSERT_TRUE(write_reload_record_slot(ReloadSlot::time_at_load, 0x12345678));
    // One record takes 140 bytes, so the later size of 280 means two records.
    EXPECT_EQ(file_size(), 140U);
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::time_at_load), 0x12345678U);
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::time_at_save), 0U);
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::reload_count), 0U);
}

TEST_F(ReloadRecord, TheKeyJoinsClassPersonalityAndAgeWithoutSeparators) {
    write_reload_record_slot(ReloadSlot::reload_count, 3);
    player_creature.age = 21;
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::reload_count), 0U);
    write_reload_record_slot(ReloadSlot::reload_count, 4);
    EXPECT_EQ(file_size(), 280U);

    // Class 1 with personality 23 and class 12 with personality 3 give the same text.
    player_creature.class_index = Class::warrior;
    player_creature.personality = static_cast<Personality>(23);
    write_reload_record_slot(ReloadSlot::reload_count, 9);
    player_creature.class_index = Class::tourist;
    player_creature.personality = Personality::pious;
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::reload_count), 9U);
    // Going back to the first key must find its own value, untouched by the writes under the other
    // key.
    player_creature.age = 20;
    player_creature.class_index = Class::warrior;
    player_creature.personality = Personality::ordinary;
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::reload_count), 3U);
}

TEST_F(ReloadRecord, ARecordCutShortIsReplacedAtItsStart) {
    write_reload_record_slot(ReloadSlot::time_at_save, 7);
    // One whole record stands in the file, so this lengthens it to 140 bytes and a piece of 60.
    // The new record must start at 140 and cover that piece, giving 280 bytes, not 340.
    std::filesystem::resize_file(build_file_path(data_dir, "z_info_j.raw"), 200);
    player_creature.age = 30;
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::time_at_save), 0U);
    write_reload_record_slot(ReloadSlot::time_at_save, 8);
    EXPECT_EQ(file_size(), 280U);
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::time_at_save), 8U);
    player_creature.age = 20;
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::time_at_save), 7U);
}

TEST_F(ReloadRecord, AKeyLongerThanItsFieldStillFindsItsRecord) {
    // The name alone is longer than a whole record. Writing and reading must shorten the key in
    // the same way, or the value would not be found again.
    savefile_base_name = std::string(200, 'x');
    write_reload_record_slot(ReloadSlot::reload_count, 5);
    EXPECT_EQ(read_reload_record_slot(ReloadSlot::reload_count), 5U);
    EXPECT_EQ(file_size(), 140U);
}

} // namespace
