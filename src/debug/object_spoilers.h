#pragma once

void write_random_artifact_list();
