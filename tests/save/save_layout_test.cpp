/*
 * Checks the byte layout of saves from both ends: bytes put together by hand are compared with
 * what the writers give, and hand-made or broken bytes are fed to the readers. The stream tests
 * work on chained bytes with a one-byte seed, while the object, inventory, store and floor-table
 * tests go through plain_bytes_of and read_plain_bytes, which leave the chain out. HandMadeFloor
 * writes a floor file whose sums come from chained and not from the code under test. So a changed
 * field order or width fails here even when writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/file.h"
#include "core/path.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/fixed_features.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/saved_floor.h"
#include "model/store.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "save/creature_save.h"
#include "save/floor_file.h"
#include "save/floor_file_body.h"
#include "save/floor_marks.h"
#include "save/floor_save.h"
#include "save/load_notes.h"
#include "save/object_save.h"
#include "save/save_floors.h"
#include "save/save_stream.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "term/screen.h"
#include "world/floor/saved_floors.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The chain and the sums, worked out here on their own, for files put together by hand.
Bytes chained(std::uint8_t seed, const Bytes& plain) {
    Bytes stored;
    std::uint8_t chain = seed;
    std::uint32_t plain_sum = 0;
    std::uint32_t encoded_sum = 0;
    const auto put = [&](std::uint8_t byte) {
        // The byte stored last is the key for the next one: with seed 0x77 a plain 1 is stored as
        // 0x76, and a plain 0 repeats the byte before it.
        chain ^= byte;
        stored.push_back(chain);
        plain_sum += byte;
        encoded_sum += chain;
    };
    for (const std::uint8_t byte : plain) put(byte);
    // Each total is copied before it is stored, because put goes on adding to the running sums
    // while the four bytes go out, low byte first.
    const std::uint32_t plain_total = plain_sum;
    for (int i = 0; i < 4; ++i) put(static_cast<std::uint8_t>(plain_total >> (8 * i)));
    // This sum also covers the four stored bytes of the plain sum. With seed 0x77 and the single
    // plain byte 1, the stored bytes so far are 0x76 and four times 0x77, so it is 118 + 4 * 119 =
    // 594.
    const std::uint32_t encoded_total = encoded_sum;
    for (int i = 0; i < 4; ++i) put(static_cast<std::uint8_t>(encoded_total >> (8 * i)));
    return stored;
}

// Low byte first: 0x1234 becomes 0x34, 0x12. Higher bits are dropped, so -1 becomes 0xFF, 0xFF.
void u16(Bytes& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low word first, which together with u16 gives the four bytes from lowest to highest: 100 becomes
// 100, 0, 0, 0.
void u32(Bytes& bytes, std::uint32_t value) {
    u16(bytes, static_cast<int>(value & 0xFFFF));
    u16(bytes, static_cast<int>(value >> 16));
}

TEST(SaveStream, ChainsEveryByteToTheOneBefore) {
    SaveStream stream = SaveStream::writer(0x5A);
    for (int i = 0; i < 3; ++i) stream.constant(0, 1);
    stream.constant(0x1234, 2);
    std::string text = "ab";
    stream.text(text, 128);
    // The three zero bytes leave the chain at the seed, the word goes low byte first, and the last
    // entry repeats the one before it because the text ends with a zero byte.
    const std::string expected = {0x5A,
                                  0x5A,
                                  0x5A,
                                  0x5A ^ 0x34,
                                  0x5A ^ 0x34 ^ 0x12,
                                  0x5A ^ 0x34 ^ 0x12 ^ 'a',
                                  0x5A ^ 0x34 ^ 0x12 ^ 'a' ^ 'b',
                                  0x5A ^ 0x34 ^ 0x12 ^ 'a' ^ 'b'};
    EXPECT_EQ(stream.stored(), expected);

    const Bytes stored(stream.stored().begin(), stream.stored().end());
    SaveStream reader = SaveStream::reader(stored, 0x5A);
    reader.skip(3);
    std::int16_t word = 0;
    reader.u16(word);
    std::string cut;
    // The limit of 2 counts the ending zero, so only "a" is kept. The reader still has to take the
    // "b" and the zero from the stream, or the next field would start in the middle of this text;
    // at_end below shows that it does.
    reader.text(cut, 2);
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(cut, "a");
    EXPECT_TRUE(reader.at_end());
    EXPECT_THROW(reader.next_byte(), SaveError);
}

TEST(SaveStream, SignedFieldsGetTheirSignBack) {
    SaveStream writer = SaveStream::writer(0);
    std::int16_t pval = -3;
    std::int32_t narrow = -2;
    writer.u16(pval);
    // A 32-bit field stored in two bytes: -2 goes out as 0xFFFE and would come back as 65534 if
    // the reader did not extend the sign.
    writer.u16(narrow);
    const Bytes stored(writer.stored().begin(), writer.stored().end());
    SaveStream reader = SaveStream::reader(stored, 0);
    std::int16_t read_pval = 0;
    std::int32_t read_narrow = 0;
    reader.u16(read_pval);
    reader.u16(read_narrow);
    EXPECT_EQ(read_pval, -3);
    EXPECT_EQ(read_narrow, -2);
}

TEST(SaveStream, AnUndecidedTextCodeIsSettledByTheFirstJapaneseString) {
    const std::string euc = convert_sjis_to_euc("日本");
    SaveStream writer = SaveStream::writer(0);
    // The "abc" comes first because plain ASCII reads the same in either code and so must leave
    // the choice open. The second Japanese string shows that the code, once settled, also serves
    // the strings after it.
    for (std::string text : {std::string("abc"), euc, euc}) writer.text(text, 128);
    const Bytes stored(writer.stored().begin(), writer.stored().end());
    SaveStream reader = SaveStream::reader(stored, 0);
    reader.text_code = SaveTextCode::undecided;
    std::string text;
    reader.text(text, 128);
    EXPECT_EQ(reader.text_code, SaveTextCode::undecided);
    for (int i = 0; i < 2; ++i) {
        reader.text(text, 128);
        EXPECT_EQ(text, "日本");
        EXPECT_EQ(reader.text_code, SaveTextCode::euc_jp);
    }
}

using SaveLayout = GameTest;

Bytes plain_of_object(const object_record& object) {
    const std::string plain = plain_bytes_of([&object](SaveStream& stream) { write_save_object(stream, object); });
    return {plain.begin(), plain.end()};
}

TEST_F(SaveLayout, AnObjectStoresOnlyWhatDiffersFromTheUsual) {
    object_record torch = make_plain_object(Tval::light, sval::light::torch);
    // These fields are cleared because a value other than zero in them could add an optional field
    // and its bit; what remains is the shortest form of an object.
    torch.xtra4 = 0;
    torch.timeout = 0;
    torch.ident.clear();
    torch.dd = torch.ds = 0;
    Bytes one;
    // The leading word holds one bit for each optional field that follows, and none is set here.
    // The fixed part is 4 + 2 + 2 + 2 + 2 + 2 = 14 bytes.
    u32(one, 0);
    u16(one, torch.kind);
    one.insert(one.end(), {0, 0});
    u16(one, torch.wgt);
    u16(one, torch.size);
    u16(one, torch.size_extra);
    ASSERT_EQ(torch.pval, 0);
    EXPECT_EQ(plain_of_object(torch), one);
    EXPECT_EQ(one.size(), 14U);

    const Bytes five = plain_of_object(torch.with_number(5));
    EXPECT_EQ(five[0], 0x4); // The number's bit.
    // The count sits right behind the flag word, the kind and the two zero bytes, at 4 + 2 + 2 =
    // 8. It takes one byte, so the object grows from 14 to 15.
    EXPECT_EQ(five[8], 5);
    EXPECT_EQ(five.size(), 15U);

    object_record read;
    const std::string plain(five.begin(), five.end());
    read_plain_bytes(plain, [&read](SaveStream& stream) { read_save_object(stream, read); });
    EXPECT_EQ(read, torch.with_number(5));
}

/// A floor file of three rows by four columns put together by hand: rock around two cells of floor.
class HandMadeFloor : public GameTest {
protected:
    HandMadeFloor() {
        savefile_path = folder.path_of("save");
        init_saved_floor_files(true);
        floor_id = new_saved_floor();
        // Depth 1 and turn 100 appear again as fixed values in plain_with. Change them in both
        // places, or the writer's bytes no longer match the hand-made ones.
        record().depth = 1;
        record().last_visit_turn = 100;
    }

    // Looked up afresh on each call; floor_id must name a floor that is still in the table, since
    // the result is not checked for null.
    saved_floor_record& record() { return *find_saved_floor(floor_id); }

    /// The plain bytes up to the sums; `objects` follows the engravings and holds the object count and the objects.
    Bytes plain_with(const Bytes& objects) {
        Bytes plain;
        u32(plain, floor_files_stamp);
        u16(plain, floor_id);
        plain.push_back(record().file_number);
        u16(plain, 1);
        u32(plain, 100);
        u32(plain, record().visit_stamp);
        u16(plain, 0);
        u16(plain, 0);
        u16(plain, 1);      // Level base.
        u16(plain, 0);      // Breeders.
        u16(plain, 1);      // The player's row,
        u16(plain, 1);      // and column.
        u16(plain, 3);      // Height,
        u16(plain, 4);      // width,
        plain.push_back(0); // and feeling.
        u16(plain, 2);      // Templates: rock, then the lit floor.
        // A template is four words, the second of which is the terrain.
        for (const int value : {0, int{terrain_permanent}, 0, 0, 2, int{floor_feature}, 0, 0}) u16(plain, value);
        // Pairs of a cell count and a template number, row by row: 5 of rock, 2 of floor, 5 of
        // rock, together the 3 * 4 cells. Cells 5 and 6 are the floor, which in rows of four are
        // {1, 1} and {1, 2}.
        plain.insert(plain.end(), {5, 0, 2, 1, 5, 0}); // Runs.
        plain.insert(plain.end(), 12, 0);              // No engravings.
        plain.insert(plain.end(), objects.begin(), objects.end());
        // The lists are stored with their end index, and slot 0 is never used, so 1 means empty
        // and 2 means one entry. The object count in `objects` follows the same rule.
        u16(plain, 1); // No monsters.
        return plain;
    }

    void write_file(const Bytes& plain) {
        // The seed stands in the clear as the first byte and starts the chain of the rest; the
        // seed itself is not part of either sum.
        Bytes file = {0x77};
        const Bytes body = chained(0x77, plain);
        file.insert(file.end(), body.begin(), body.end());
        const std::string path = saved_floor_path(record().file_number);
        delete_file_by_name(path);
        open_file_by_name(path, "wb").write({reinterpret_cast<const char*>(file.data()), file.size()});
    }

    TemporaryFolder folder;
    int floor_id = 0;
    const FeatureId floor_feature = feature("FLOOR");
};

TEST_F(HandMadeFloor, LoadsAndTheWriterMakesTheSame) {
    Bytes no_objects;
    u16(no_objects, 1);
    const Bytes plain = plain_with(no_objects);
    write_file(plain);

    ASSERT_TRUE(load_saved_floor(record(), FloorFileMode::keep_file));
    EXPECT_EQ(floor_height, 3);
    EXPECT_EQ(floor_width, 4);
    EXPECT_EQ(player.pos(), (Pos{1, 1}));
    EXPECT_EQ(cell_at({1, 2}).f_idx, floor_feature);
    EXPECT_EQ(cell_at({1, 3}).f_idx, terrain_permanent);
    EXPECT_EQ(monster_list_end, 1);

    // The writer's file holds the same plain bytes, before its extension block.
    const std::string written = write_floor_file_body(record());
    const Bytes written_bytes(written.begin(), written.end());
    const auto extension = extension_block::find(written_bytes);
    ASSERT_TRUE(extension);
    // The writer chooses its own seed, so the stored bytes cannot be compared with the file above.
    // The plain bytes are chained again from the seed that the writer put first.
    const Bytes expected = chained(written_bytes[0], plain);
    EXPECT_EQ(Bytes(written_bytes.begin() + 1, written_bytes.end() - extension->stored_size), expected);
}

TEST_F(HandMadeFloor, AnObjectHeldByNoMonsterOfTheFloorIsRefused) {
    object_record torch = make_plain_object(Tval::light, sval::light::torch);
    // This is one of the two floor cells, so the place of the torch gives no reason for a refusal
    // and only the holder decides.
    torch.set_pos({1, 2});
    for (const int holder : {0, 1, -1, 5}) {
        torch.holder = static_cast<std::int16_t>(holder);
        Bytes objects;
        u16(objects, 2);
        const Bytes one = plain_of_object(torch);
        objects.insert(objects.end(), one.begin(), one.end());
        write_file(plain_with(objects));
        // The file holds no monster at all, so only an object on the floor fits it.
        EXPECT_EQ(load_saved_floor(record(), FloorFileMode::keep_file), holder == 0) << holder;
    }
}

TEST_F(SaveLayout, ABrokenFloorSectionIsRefusedWithItsNote) {
    ASSERT_FALSE(d_info.contains(255));
    // The start of a floor section up to the count of records; a case adds records after it where
    // it needs them.
    const auto section = [](int dungeon, int count) {
        Bytes bytes;
        u16(bytes, 1); // The next floor id.
        bytes.push_back(static_cast<std::uint8_t>(dungeon));
        bytes.push_back(static_cast<std::uint8_t>(count));
        return bytes;
    };
    // The table's first record names a floor kept in another slot's file.
    Bytes slipped_record = section(dungeon_type, max_saved_floors);
    u16(slipped_record, 1);
    slipped_record.push_back(5);
    // A record takes 17 bytes, as in plain_with: 2 for the floor id, 1 for the file number and
    // these 14. Slot 0 with file number 5 is the mismatch under test.
    slipped_record.insert(slipped_record.end(), 14, 0);
    const std::vector<FloorMarks> other_floor = {FloorMarks{.floor_id = 3}};
    struct Case {
        const char* what;
        Bytes plain;
        const std::vector<FloorMarks>* marks;
    };
    const Case cases[] = {
        {"more records than the table holds", section(dungeon_type, max_saved_floors + 1), nullptr},
        {"a record in a slot unlike its file", slipped_record, nullptr},
        {"a dungeon beyond the table", section(255, 0), nullptr},
        {"marks of another floor", section(dungeon_type, 0), &other_floor},
    };
    for (const Case& each : cases) {
        // The screen and the state of the notes are cleared for each case, so that the message
        // found below cannot be left from the case before.
        term_clear_all();
        reset_load_notes();
        int code = 0;
        const std::string plain(each.plain.begin(), each.plain.end());
        read_plain_bytes(plain, [&](SaveStream& stream) {
            // A refusal stops in the middle of the section; the loop after it takes the bytes that
            // are left, so that the stream still ends at its end.
            code = read_save_floors(stream, each.marks);
            while (!stream.at_end()) stream.next_byte();
        });
        EXPECT_EQ(code, static_cast<int>(FloorReadError::floor_broken)) << each.what;
        EXPECT_TRUE(screen_shows("保存されたフロアのダンジョンデータが壊れています！")) << each.what;
    }
}

TEST_F(SaveLayout, TemplateNumbersOf255AndMoreTakeExtraBytes) {
    // 300 cells used once each, then a template for all the rest, which becomes template 0.
    floor_height = 3;
    floor_width = 240;
    for (int cell = 0; cell < 3 * 240; ++cell) {
        // Cells 0 to 299 get the values 1 to 300, a template apiece; the other 420 cells share the
        // value 0. That makes 301 templates, with the most used one first.
        const std::int16_t special = cell < 300 ? static_cast<std::int16_t>(cell + 1) : 0;
        cell_at({cell / 240, cell % 240}) = {.f_idx = terrain_permanent, .special = special};
    }
    const std::string written = write_floor_file_body(saved_floor_record{});
    const Bytes bytes(written.begin(), written.end());
    SaveStream stream = SaveStream::reader(std::span(bytes).subspan(1), bytes[0]);
    stream.keep_plain(true);
    while (!stream.at_end()) stream.next_byte();
    // The stamp, the floor's record, the fields from level base to feeling, the template count,
    // and then 301 templates of 8 bytes.
    constexpr std::size_t runs_at = 4 + 17 + 13 + 2 + 301 * 8;
    const std::string runs = stream.plain().substr(runs_at);
    const auto run_at = [&runs](std::size_t offset, std::size_t size) {
        return Bytes(runs.begin() + static_cast<long>(offset), runs.begin() + static_cast<long>(offset + size));
    };
    EXPECT_EQ(run_at(0, 2), (Bytes{0, 0})); // The first run may be empty.
    EXPECT_EQ(run_at(2, 2), (Bytes{1, 1}));
    // Templates 1 to 254 take two bytes a run. From 255 on, the number is stored as 255 and a
    // further byte with the rest: 255 as 255, 0 and 300 as 255, 45.
    EXPECT_EQ(run_at(2 + 254 * 2, 3), (Bytes{1, 255, 0}));
    EXPECT_EQ(run_at(2 + 254 * 2 + 45 * 3, 3), (Bytes{1, 255, 45}));
    // A run's count has one byte, so the 420 cells of template 0 are split into 255 and 165.
    EXPECT_EQ(run_at(2 + 254 * 2 + 46 * 3, 4), (Bytes{255, 0, 165, 0}));
}

TEST_F(SaveLayout, ThePackTakesItsOverflowSlotButNoMore) {
    for (const int entries : {24, 25}) {
        const std::string plain = plain_bytes_of([entries](SaveStream& stream) {
            // The slot number of a pack entry is not used; only its count matters.
            for (int i = 0; i < entries; ++i) {
                stream.constant(0, 2);
                write_save_object(stream, make_plain_object(Tval::light, sval::light::torch));
            }
            // The word 0xFFFF in place of a slot number ends the inventory.
            stream.constant(0xFFFF, 2);
        });
        creature_record creature;
        CreatureReadError result = CreatureReadError::none;
        read_plain_bytes(plain, [&](SaveStream& stream) {
            result = read_save_inventory(stream, creature);
            while (!stream.at_end()) stream.next_byte();
        });
        if (entries == 24) {
            EXPECT_EQ(result, CreatureReadError::none);
            EXPECT_EQ(creature.pack_count, 24);
            EXPECT_TRUE(creature.inventory[slot::overflow].exists());
        } else {
            EXPECT_EQ(result, CreatureReadError::pack_overflow);
        }
    }
}

// Each worn object fills its own slot, so a record that names one slot twice cannot come from a save: taken, it
// would count two worn objects and the weight of one that is gone.
TEST_F(SaveLayout, AnEquipmentSlotNamedTwiceIsRefused) {
    const std::string plain = plain_bytes_of([](SaveStream& stream) {
        for (const int kind : {sval::light::lantern, sval::light::torch}) {
            stream.constant(slot::light, 2);
            write_save_object(stream, make_plain_object(Tval::light, kind));
        }
        stream.constant(0xFFFF, 2);
    });
    creature_record creature;
    CreatureReadError result = CreatureReadError::none;
    read_plain_bytes(plain, [&](SaveStream& stream) {
        result = read_save_inventory(stream, creature);
        while (!stream.at_end()) stream.next_byte();
    });
    // The test asks only for a refusal and not for a certain code; the count and weight in the
    // message show what was taken if there is none.
    EXPECT_NE(result, CreatureReadError::none)
        << "equipment count " << creature.equip_count << ", weight " << creature.carried_weight;
}

TEST_F(SaveLayout, AStoreTakesItsNameFromItsPresetRow) {
    store_record store;
    store.name = 999;
    // Two objects are stored for a store that may hold one: the reader must keep the first and
    // drop the second. The stored name 999 must give way to the store number 3 passed to the
    // reader.
    store.stock_capacity = 1;
    store.kinds = {1, 2};
    store.stock = {make_plain_object(Tval::light, sval::light::torch),
                   make_plain_object(Tval::light, sval::light::lantern)};
    const std::string plain = plain_bytes_of([&store](SaveStream& stream) { write_save_store(stream, store); });
    store_record read;
    read_plain_bytes(plain, [&read](SaveStream& stream) { read_save_store(stream, read, 3); });
    EXPECT_EQ(read.name, 3U);
    ASSERT_EQ(read.stock_count(), 1);
    EXPECT_TRUE(read.stock[0].is(Tval::light, sval::light::torch));
    EXPECT_EQ(read.kinds, store.kinds);
}

} // namespace
