#pragma once

#include <string>

#include "core/file_descriptor.h"

struct creature_record;

/// The score file, in the folder that every player of the machine shares.
std::string score_file_path();

/// Open while a game ends.
inline FileDescriptor score_file;

/// Builds the character's score record, inserts it and shows it. False when the score file is not open.
bool record_final_score(creature_record& creature);

/// Shows where a living character would stand, without changing the file.
void predict_score_rank(const creature_record& creature);
