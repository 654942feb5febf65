// The calls of other subsystems the drawing code makes, in one table it is
// handed. A test swaps an entry for a recorder and puts the table back.
#pragma once

struct render_services;
// The real calls, wired by game/calls.cpp.
extern const render_services render_wired;

struct render_services {
    // The hero's remark at dusk and dawn.
    int (*display_message)(int index, int message) = render_wired.display_message;
};
extern render_services render_calls;
