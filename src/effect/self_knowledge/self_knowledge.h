#pragma once

struct creature_record;

void show_self_knowledge_report(creature_record& creature);

/// Lists the player's timed effects and how long each still lasts.
void show_timed_effects();
