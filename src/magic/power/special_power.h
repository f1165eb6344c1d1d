#pragma once

void command_special_power();

void stop_song_and_chants();
