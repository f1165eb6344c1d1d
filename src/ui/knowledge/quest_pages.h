#pragma once

/// The quests under way, finished and failed, as a page of the pager.
void quest_knowledge_page();

/// The same page from the map, over a saved screen.
void quest_status_command();
