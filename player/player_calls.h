// The calls of other subsystems the hero's input and inventory code makes, in
// one table it is handed. A test swaps an entry for a recorder and puts the
// table back.
#pragma once

struct player_services;
// The real calls, wired by game/calls.cpp.
extern const player_services player_wired;

struct player_services {
    void (*toggle_fullscreen)() = player_wired.toggle_fullscreen;
};
extern player_services player_calls;
