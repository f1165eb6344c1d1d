#pragma once

// Pages of the knowledge menu on what the character has met. Each is shown in the pager and then thrown away.

void known_artifacts_page();
void living_uniques_page();
void kill_count_page();
void wanted_list_page();
void current_pets_page();
void home_items_page();
void equipment_resistance_page();

/// An order for `sort_with_hooks` over artifact numbers: by tval, sval and level, then by number.
bool artifact_compare_hook(int a, int b);
