#pragma once

struct creature_record;

void search_adjacent_grids(creature_record& creature);
void search_command();
