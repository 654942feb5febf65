// The save profile the camp end-to-end test plays with, written and read
// through the game's own profile code.
//   e2e_camp_profile write PATH   a new game's hero in act 1 at 2 at night, carrying card 4,
//                                 with two skill points to spend
//   e2e_camp_profile show PATH    the fields the test checks, "name value" a line
// PATH is the slot's file without ".sav". Exit code 1 on any failure.
#include <cstdio>
#include <cstring>
#include <string>

#include "game/game.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scene/scene_local.h"
#include "world/codes.h"

namespace {

constexpr int CARRIED_CARD = 4;

int Write(const char* path) {
    current_file = -1;
    Init_Player();
    std::snprintf(player_name, sizeof player_name, "REX");
    profile_record r{};
    Profile_Gather(r);
    r.episode = 2;
    r.scene = 0;
    r.current_act = 1;
    r.level_up_points = 2;
    r.hours = 2;  // night: sleep wakes the hero by day
    r.minutes = 0;
    for (int k = 0; k < 16; ++k) {
        if (r.inv[k] != 0) continue;
        r.inv[k] = item_kind::ITEM_CARD;
        r.inv_value[k] = r.inv_copy[k][0] = CARRIED_CARD;
        break;
    }
    const std::string text = Profile_Text(r);
    profile_record back{};
    if (!Profile_Parse(text.data(), text.size(), back)) {
        std::fprintf(stderr, "the written profile does not read back\n");
        return 1;
    }
    const std::string file = std::string(path) + ".sav";
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

int Show(const char* path) {
    profile_record r{};
    if (!Profile_Read(path, r)) {
        std::fprintf(stderr, "%s.sav is not a whole profile\n", path);
        return 1;
    }
    int cards_carried = 0;
    for (int k = 0; k < 16; ++k) cards_carried += r.inv[k] == item_kind::ITEM_CARD;
    std::printf("level_up_points %d\n", r.level_up_points);
    std::printf("heart %d\n", r.player_skills[0]);
    std::printf("deaths %d\n", r.player_death_count);
    std::printf("album_card %d\n", r.global_cards[CARRIED_CARD]);
    std::printf("cards_carried %d\n", cards_carried);
    std::printf("hours %d\n", r.hours);
    // The clock's minutes advanced since the profile was written (at 2:00):
    // the play time counts them too.
    std::printf("played_minutes %d\n", r.player_hours * 3600 + r.player_minutes * 60 + r.player_seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) return Write(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "show") == 0) return Show(argv[2]);
    std::fprintf(stderr, "usage: %s write|show PATH\n", argv[0]);
    return 1;
}
