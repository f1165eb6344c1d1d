#pragma once

#include <cstdint>
#include <vector>

#include "model/item_ref.h"
#include "model/object.h"

/// Every object of the current floor that lies on a grid or is carried by a monster. Index 0 is never used.
/// It is sized once, at start-up, so references into it stay good.
inline std::vector<object_record> object_list;
inline std::int16_t object_list_capacity = 0;

/// The lowest index that has not been used since the list was last cleared.
inline std::int16_t object_list_top = 1;
inline std::int16_t object_live_count = 0;

/// The index of a record of `object_list`.
inline int object_index(const object_record& listed) {
    return static_cast<int>(&listed - object_list.data());
}

/// The handle of a record of `object_list`.
inline ItemRef floor_item(const object_record& listed) {
    return ItemRef::on_floor(object_index(listed));
}

/// The objects of one pile, top first. The loop's body may remove the object that it is visiting.
class Pile {
public:
    class Iterator {
    public:
        explicit Iterator(int index) { visit(index); }
        object_record& operator*() const { return object_list[index_]; }
        Iterator& operator++() {
            visit(next_);
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void visit(int index) {
            index_ = index;
            next_ = index != 0 ? object_list[index].next_object : 0;
        }

        int index_ = 0;
        int next_ = 0;
    };

    explicit Pile(int first_index) : first_(first_index) {}

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(0); }
    bool empty() const { return first_ == 0; }

    int size() const {
        int count = 0;
        for (Iterator it = begin(); it != end(); ++it) ++count;
        return count;
    }

    /// The topmost object that passes `test`, or null.
    template <typename Test>
    object_record* find(Test test) const {
        for (object_record& object : *this)
            if (test(object)) return &object;
        return nullptr;
    }

private:
    int first_;
};

/// Every record in use, in index order: `for (object_record& object : LiveObjects{})`. The body may remove objects.
struct LiveObjects {
    struct End {};
    struct Iterator {
        int index = 0;

        object_record& operator*() const { return object_list[index]; }
        Iterator& operator++() {
            do ++index;
            while (index < object_list_top && !object_list[index].exists());
            return *this;
        }
        bool operator!=(End) const { return index < object_list_top; }
    };

    Iterator begin() const { return ++Iterator{}; }
    End end() const { return {}; }
};
