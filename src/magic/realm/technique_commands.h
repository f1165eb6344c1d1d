#pragma once

void command_use_technique();
void command_learn_technique();
