/*
 * Reads and writes objects and the stores that hold them. An object starts with a mask that tells
 * which optional fields follow, so fields with their usual value take no space. A single field
 * list, `object_fields`, is walked to find the mask, to write and to read, which keeps the three
 * in step. Stores repeat the object format for their stock and check counts and kinds as they
 * read.
 */
#include "save/object_save.h"

#include "core/string_pool.h"
#include "model/artifact.h"
#include "model/ego.h"
#include "model/object.h"
#include "model/object_kind.h"
#include "model/store.h"
#include "save/save_stream.h"

namespace {

// Stands in place of a bit number for fields that are stored whatever their value and have no bit
// in the mask.
constexpr int always = -1;
constexpr std::size_t object_text_buffer = 128;

/// Walks the fields of an object twice: once to find which differ from their usual value, once to store them.
class ObjectFields {
public:
    enum class Pass { find_mask, stream };

    ObjectFields(SaveStream& stream, Pass pass, std::uint32_t mask) : stream_(stream), pass_(pass), mask_(mask) {}
    std::uint32_t mask() const { return mask_; }

    template <typename Value>
    void field(int bit, Value& value, int bytes, std::uint32_t usual = 0) {
        // This pass only collects bits and leaves the stream alone. An object with number 5 sets
        // bit 2, adding 4 to the mask; with the usual number 1 the bit stays clear and the field
        // is left out.
        if (pass_ == Pass::find_mask) {
            if (bit != always && raw_of(value) != usual) mask_ |= 1U << bit;
            return;
        }
        if (bit == always || (mask_ >> bit & 1) != 0) {
            if (bytes == 1) stream_.u8(value);
            if (bytes == 2) stream_.u16(value);
            if (bytes == 4) stream_.u32(value);
        }
        // A cleared record already holds every usual value but the number.
    }

    void shared_text(int bit, std::int16_t& index) {
        if (pass_ == Pass::find_mask) {
            if (index != 0) mask_ |= 1U << bit;
            return;
        }
        if ((mask_ >> bit & 1) == 0) return;
        // The text itself is stored, because an index into the string pool holds only for the
        // running game. On reading, the text is added to the pool and the object gets the new
        // index.
        std::string text(stream_.writing() ? get_shared_string(index) : std::string_view());
        stream_.text(text, object_text_buffer);
        if (stream_.reading()) index = static_cast<std::int16_t>(add_shared_string(text));
    }

private:
    template <typename Value>
    static std::uint32_t raw_of(const Value& value) {
        // Flag sets are compared by their word, other values by conversion. A negative number
        // turns into a large unsigned one, which still differs from a usual value of 0 or 1.
        if constexpr (requires { value.word(); }) {
            return value.word();
        } else {
            return static_cast<std::uint32_t>(value);
        }
    }

    SaveStream& stream_;
    Pass pass_;
    std::uint32_t mask_;
};

/// The fields after the mask and the kind, in file order.
void object_fields(ObjectFields& fields, object_record& object) {
    // The order of the calls, the bit numbers and the byte counts are the file format. Moving one
    // line would make every later field of an existing file read wrongly.
    fields.field(always, object.y, 1);
    fields.field(always, object.x, 1);
    fields.field(0, object.pval, 2);
    fields.field(1, object.discount, 1);
    fields.field(2, object.number, 1, 1);
    fields.field(always, object.wgt, 2);
    fields.field(3, object.name1, 1);
    fields.field(4, object.name2, 2);
    fields.field(5, object.timeout, 4);
    fields.field(6, object.tohit, 2);
    fields.field(7, object.todam, 2);
    fields.field(8, object.toac, 2);
    fields.field(always, object.size, 2);
    fields.field(always, object.size_extra, 2);
    fields.field(9, object.ac, 2);
    fields.field(10, object.dd, 1);
    fields.field(11, object.ds, 1);
    fields.field(12, object.ident, 1);
    fields.field(13, object.marks, 1);
    for (int word = 0; word < 4; ++word) fields.field(14 + word, object.extra_flags.words[word], 4);
    fields.field(18, object.cursed, 4);
    fields.field(19, object.holder, 2);
    fields.field(20, object.xtra1, 1);
    fields.field(21, object.xtra2, 1);
    fields.field(22, object.xtra3, 1);
    fields.field(23, object.xtra4, 2);
    fields.field(24, object.xtra5, 2);
    fields.field(25, object.feeling, 1);
    fields.shared_text(26, object.inscription);
    fields.shared_text(27, object.art_name);
    fields.field(28, object.smith_species, 2);
}

// Bits 0 to 28 are in use. The reader drops the higher ones, so no field is ever looked for on
// their account.
constexpr std::uint32_t defined_mask_bits = (1U << 29) - 1;

void refuse_unknown_rows(const object_record& object) {
    const bool fits = k_info.contains(object.kind) && a_info.contains(object.name1) && e_info.contains(object.name2);
    if (!fits) throw SaveError(stream_error_code, "");
}

} // namespace

void write_save_object(SaveStream& stream, const object_record& object) {
    // The field list takes values it may change, so both passes work on a copy of the constant
    // object.
    object_record copy = object;
    ObjectFields finder(stream, ObjectFields::Pass::find_mask, 0);
    object_fields(finder, copy);
    std::uint32_t mask = finder.mask();
    // The mask goes first, as the reader cannot tell which fields follow without it.
    stream.u32(mask);
    stream.u16(copy.kind);
    ObjectFields writer(stream, ObjectFields::Pass::stream, mask);
    object_fields(writer, copy);
}

void read_save_object(SaveStream& stream, object_record& object) {
    std::uint32_t mask = 0;
    stream.u32(mask);
    stream.u16(object.kind);
    // Must come before the kind is used as an index in the next lines.
    if (!k_info.contains(object.kind)) throw SaveError(stream_error_code, "");
    object.tval = k_info[object.kind].tval;
    object.sval = k_info[object.kind].sval;
    // The writer leaves out a number of 1, so it has to be set before the fields are read. The
    // other optional fields have 0 as their usual value and are not touched when absent, so the
    // caller must pass a cleared record.
    object.number = 1;
    ObjectFields reader(stream, ObjectFields::Pass::stream, mask & defined_mask_bits);
    object_fields(reader, object);
    // The artifact and ego numbers are known only now that the fields have been read.
    refuse_unknown_rows(object);
}

namespace {

/// The fields that the file holds in this order and the store keeps as they are.
template <typename Store>
void plain_store_fields(SaveStream& stream, Store& store) {
    stream.u32(store.wealth);
    stream.u32(store.closed_until);
    stream.u16(store.insult_count);
    stream.u16(store.owner);
}

/// The store's name is the preset row of its number, whatever the file says.
void take_name_from_preset(store_record& store, int store_number) {
    store.name = static_cast<std::uint32_t>(store_number);
}

} // namespace

void write_save_store(SaveStream& stream, const store_record& store) {
    store_record copy = store;
    stream.u32(copy.name);
    plain_store_fields(stream, copy);
    stream.constant(store.stock_count(), 2);
    stream.u16(copy.stock_capacity);
    // The number of kinds is written twice, because the format has both a count and a capacity,
    // and the reader wants the first to be no larger than the second.
    stream.constant(store.kind_count(), 2);
    stream.constant(store.kind_count(), 2);
    stream.u16(copy.good_buys);
    stream.u16(copy.bad_buys);
    stream.u32(copy.last_visit);
    stream.u32(copy.flags);
    stream.u8(copy.level);
    for (const object_record& object : store.stock) write_save_object(stream, object);
    for (std::int16_t kind : copy.kinds) stream.u16(kind);
}

void read_save_store(SaveStream& stream, store_record& store, int store_number) {
    // The stored name is read only to move past its four bytes.
    stream.constant(0, 4);
    take_name_from_preset(store, store_number);
    plain_store_fields(stream, store);
    const int stock_count = static_cast<int>(stream.constant(0, 2));
    std::uint16_t capacity = 0;
    stream.u16(capacity);
    const int kind_count = static_cast<int>(stream.constant(0, 2));
    const int kind_capacity = static_cast<int>(stream.constant(0, 2));
    constexpr int most_stock = 32767;
    // The capacity is read as unsigned and kept as signed 16 bits; a value above 32767 would turn
    // negative there.
    if (capacity > most_stock || kind_count > kind_capacity) throw SaveError(stream_error_code, "");
    store.stock_capacity = static_cast<std::int16_t>(capacity);
    stream.u16(store.good_buys);
    stream.u16(store.bad_buys);
    stream.u32(store.last_visit);
    stream.u32(store.flags);
    stream.u8(store.level);

    store.stock.clear();
    for (int i = 0; i < stock_count; ++i) {
        object_record object;
        read_save_object(stream, object);
        // Every stored object is read even when the store is full, or the stream would be out of
        // step for the kinds that follow. With 30 objects and a capacity of 24, the last 6 are
        // read and dropped.
        if (store.stock_count() < store.stock_capacity) store.stock.push_back(object);
    }
    store.kinds.assign(kind_count, 0);
    for (std::int16_t& kind : store.kinds) {
        stream.u16(kind);
        if (!k_info.contains(kind)) throw SaveError(stream_error_code, "");
    }
}
