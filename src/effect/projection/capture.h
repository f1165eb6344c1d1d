#pragma once

struct CapturedMonster {
    int species = 0;
    int hp = 0;
    int base_max_hp = 0;
    int speed = 0;
    int pet_name_index = 0;
};

/// The monster that `GF_CAPTURE` caught last, for the capture ball to take in.
inline CapturedMonster capture_record;
