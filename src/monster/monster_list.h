#pragma once

#include <vector>

#include "model/creature.h"
#include "model/grid.h"

/// The number of slots of `monster_list`.
inline int max_m_idx = 0;

/// The monsters of the floor. Slot 0 is never used, and a slot is free while its species is 0.
inline std::vector<creature_record> monster_list;

/// One past the highest slot handed out so far.
inline int monster_list_end = 1;

inline int live_monster_count = 0;
inline int pet_count = 0;
inline int breeder_count = 0;

/// False once a monster's slot has been emptied. Ask again after anything that can kill or remove it.
inline bool monster_exists(const creature_record& monster) {
    return monster.species != 0;
}

/// The monster on a grid of the floor, or null.
inline creature_record* monster_at(Pos pos) {
    const int index = cell_at(pos).monster_index;
    return index != 0 ? &monster_list[index] : nullptr;
}

/// The monsters of the floor in slot order. Monsters may be added and deleted during the walk.
class LivingMonsters {
public:
    struct End {};

    explicit LivingMonsters(int first, int step) : index_(first), step_(step) { skip_free_slots(); }

    LivingMonsters begin() const { return *this; }
    End end() const { return {}; }
    creature_record& operator*() const { return monster_list[index_]; }
    bool operator!=(End) const { return index_ >= 1 && index_ < monster_list_end; }
    LivingMonsters& operator++() {
        index_ += step_;
        skip_free_slots();
        return *this;
    }

private:
    void skip_free_slots() {
        while (*this != End{} && !monster_exists(**this)) index_ += step_;
    }

    int index_;
    int step_;
};

/// `for (creature_record& monster : living_monsters())`, from slot 1 upward.
inline LivingMonsters living_monsters() {
    return LivingMonsters(1, 1);
}
inline LivingMonsters living_monsters_last_first() {
    return LivingMonsters(monster_list_end - 1, -1);
}

/// A free slot, or 0 when the list is full.
int pop_monster_slot();

/// Removes a monster with what it holds and everything that refers to it.
void delete_monster_record(creature_record& monster);
void delete_monster_at(Pos pos);
void move_monster_slot(int from, int to);

/// Deletes monsters until `slots_to_free` are gone, then packs the list. With 0 it only packs.
void compact_monster_list(int slots_to_free);
void clear_monster_list();
