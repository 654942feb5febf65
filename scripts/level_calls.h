// The calls of other subsystems the level scripts make, in one table they
// are handed. A test swaps an entry for a recorder and puts the table back.
#pragma once

struct level_services;
// The real calls, wired by game/calls.cpp.
extern const level_services level_wired;

struct level_services {
    int (*display_message)(int index, int message) = level_wired.display_message;
    int (*camera_shake)(int type) = level_wired.camera_shake;
    bool (*award_medal)(int medal) = level_wired.award_medal;
    void (*shell_landed)(float x, float y, int shooter, int f_rate, int type) = level_wired.shell_landed;
    int (*man_shot)(int guy_status, int guy_shot, int guy_shooting, int bullet_type, int f_rate) = level_wired.man_shot;
    void (*set_heading)(int loop, float x1, float y1, bool hulk_ladder) = level_wired.set_heading;
    bool (*spawn_a_guy)(int number, int best_point, bool buddy, int trap) = level_wired.spawn_a_guy;
};
extern level_services level_calls;
