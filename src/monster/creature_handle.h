#pragma once

#include "model/creature.h"

/// Refers to a creature across code that may delete it. Once a monster is gone, the handle is empty.
class CreatureHandle {
public:
    CreatureHandle(creature_record* creature = nullptr)
        : creature_(creature), species_(creature != nullptr ? creature->species : 0) {}

    creature_record* get() const {
        if (creature_ == nullptr || creature_ == &player_creature) return creature_;
        return species_ != 0 && creature_->species == species_ ? creature_ : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    creature_record& operator*() const { return *creature_; }
    creature_record* operator->() const { return creature_; }

    /// Still there, and not dead.
    bool is_alive() const { return get() != nullptr && !creature_->is_dead; }
    bool is_player() const { return creature_ == &player_creature; }

private:
    creature_record* creature_;
    int species_;
};
