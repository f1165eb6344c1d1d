#pragma once

void quest_status_command();
