#pragma once

struct creature_record;

/// Forgets the map, and every carried object that is not fully known. Always true.
bool forget_object_knowledge(creature_record& creature);
