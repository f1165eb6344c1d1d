// Keeps a target without sources of its own from being empty.
