#pragma once

struct creature_record;
struct object_record;

/// Where an item is: in a slot of a creature's inventory (pack or equipment), or in the object list.
/// It names the place, so it goes stale when the pack is reordered or the object is removed.
class ItemRef {
public:
    static constexpr ItemRef in_inventory(creature_record& owner, int slot) { return {&owner, slot}; }
    static constexpr ItemRef on_floor(int object_index) { return {nullptr, object_index}; }

    /// From an item number: a slot of `owner`, or the negated index of a floor object.
    static constexpr ItemRef from_number(creature_record& owner, int number) {
        return number >= 0 ? in_inventory(owner, number) : on_floor(-number);
    }
    constexpr int number() const { return is_on_floor() ? -index_ : index_; }

    constexpr bool is_on_floor() const { return owner_ == nullptr; }
    constexpr bool is_in_inventory() const { return owner_ != nullptr; }
    bool is_in_pack() const;
    bool is_worn() const;

    /// Only for an item in an inventory.
    constexpr creature_record& owner() const { return *owner_; }
    constexpr int slot() const { return index_; }

    /// Only for an item on the floor: its index in `object_list`.
    constexpr int floor_index() const { return index_; }

    object_record& object() const;
    object_record& operator*() const { return object(); }
    object_record* operator->() const { return &object(); }

    friend constexpr bool operator==(ItemRef, ItemRef) = default;

private:
    constexpr ItemRef(creature_record* owner, int index) : owner_(owner), index_(index) {}

    creature_record* owner_;
    int index_;
};
