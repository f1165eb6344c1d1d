#include "ui/knowledge/quest_pages.h"

#include "core/saved_screen.h"

void quest_status_command() {
    const SavedScreen saved;
    quest_knowledge_page();
}
