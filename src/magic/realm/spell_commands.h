#pragma once

#include <string_view>

#include "model/tval.h"

void browse_command();
void study_command();
void cast_command();

/// What a class with this kind of book calls its spells.
std::string_view spell_noun_for_class(Tval book_kind);
