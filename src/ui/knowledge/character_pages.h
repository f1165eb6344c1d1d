#pragma once

// Pages of the knowledge menu on the character itself.

void self_knowledge_page();
void weapon_proficiency_page();
void spell_proficiency_page();
void skill_proficiency_page();
void virtues_page();
void dungeons_page();
void autopick_list_page();
