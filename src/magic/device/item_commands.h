#pragma once

struct creature_record;

void command_eat();
void command_quaff(creature_record& creature);
void command_read_scroll();
void command_use_staff();
void command_aim_wand();
void command_zap_rod();
void command_activate();

/// Uses any item in the way that suits its type.
void command_use_item();
