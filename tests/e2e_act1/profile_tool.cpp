// Reads a save profile through the game's own profile code and prints what
// the first-act playthrough checks, "name value" a line.
//   e2e_act1_profile PATH    PATH is the slot's file without ".sav"
// Exit code 1 when the file is not a whole profile.
#include <cstdio>

#include "scene/scene_local.h"
#include "world/codes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 1;
    }
    profile_record r{};
    if (!Profile_Read(argv[1], r)) {
        std::fprintf(stderr, "%s.sav is not a whole profile\n", argv[1]);
        return 1;
    }
    std::printf("name %.15s\n", r.name);
    std::printf("act %d\n", r.current_act);
    std::printf("current_main %d\n", r.current_main);
    std::printf("training %d\n", r.main_mission[mission_id::MISSION_TRAINING]);
    // The radio antennas, the mission Betsy gives after the training.
    std::printf("mission2 %d\n", r.main_mission[2]);
    std::printf("gold %d\n", r.current_gold);
    std::printf("experience %d\n", r.player_experience);
    // The inventory as kind:value pairs, slot by slot.
    std::printf("inventory");
    for (int k = 0; k < 16; ++k) std::printf(" %d:%d", r.inv[k], r.inv_value[k]);
    std::printf("\n");
    bool pistol = false;
    for (int k = 0; k < 16; ++k)
        pistol = pistol || r.inv[k] == item_kind::ITEM_PISTOL || r.inv[k] == item_kind::ITEM_PISTOL_INV;
    std::printf("pistol %d\n", pistol ? 1 : 0);
    std::printf("tent_flag %d\n", r.global_objects[60]);
    // The sergeant's debriefing: the training reported, grenades trained.
    std::printf("reported_flag %d\n", r.global_objects[66]);
    std::printf("grenade_flag %d\n", r.global_objects[29]);
    return 0;
}
