#pragma once

void mutation_turn_effects();
void curse_turn_effects();
