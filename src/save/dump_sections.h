/*
 * Declares the section writers of the character dump, each of which appends its text to a File
 * that the caller has opened.
 */
#pragma once

// The sections of the character dump, in the order in which it writes them.

class File;
struct creature_record;

// Draws the sheet pages on the terminal and copies them from there, so the screen's contents are
// lost.
void dump_sheet_pages(File& file, creature_record& creature);
// Writes nothing while the creature lives.
void dump_last_messages(File& file, const creature_record& creature);
void dump_option_settings(File& file);
void dump_recall_depths(File& file);
void dump_quest_section(File& file);
void dump_arena_record(File& file);
void dump_kills(File& file);
void dump_karma(File& file, const creature_record& creature);
void dump_former_races(File& file, const creature_record& creature);
void dump_former_realms(File& file, const creature_record& creature);
void dump_class_magic(File& file, const creature_record& creature);
void dump_mutations(File& file, const creature_record& creature);
void dump_pets(File& file, const creature_record& creature);
void dump_equipment_and_pack(File& file, const creature_record& creature);
