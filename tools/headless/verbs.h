#pragma once

#include "headless/arguments.h"

// Each verb gives the exit code of the program.

int play_verb(Arguments& arguments);
int floors_verb(Arguments& arguments);
int damage_verb(Arguments& arguments);
int soak_verb(Arguments& arguments);
int check_data_verb(Arguments& arguments);
