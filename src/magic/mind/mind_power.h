#pragma once

void command_mind_power();
void browse_mind_powers();
