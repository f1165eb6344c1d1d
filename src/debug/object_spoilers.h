#pragma once

/// The table of every object kind, "obj-desc.spo".
void write_object_spoilers();

/// The abilities of every fixed artifact, "artifact.spo".
void write_artifact_spoilers();

/// The random artifacts that the player carries and knows, "randifact.txt".
void write_random_artifact_list();
