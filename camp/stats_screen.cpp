// The statistics screen (episode 1 scene 52) and the columns it shares with
// the tent's statistics page: three text columns rewritten every tick and
// a button back to the game.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "camp/camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/shared_rules.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

constexpr float COLUMN_X[3] = {-0.68f, -0.08f, 0.48f};
constexpr float COLUMN_Y = 0.6f, GLYPH_W = 0.018f, GLYPH_H = 0.05f;
constexpr int FEET_PER_UNIT = 3280;
constexpr int RETURN_BUTTON = 1;

// Appends to out (capacity size) what printf makes of format.
__attribute__((format(printf, 3, 4))) void Append(char* out, int size, const char* format, ...) {
    const int used = (int)std::strlen(out);
    if (used >= size - 1) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(out + used, (size_t)(size - used), format, args);
    va_end(args);
}

}  // namespace

const char* Rank_Title(int rank) {
    static const char* const titles[] = {"Grunt", "Private", "Sargeant", "Lieutenant",
                                         "Captain", "Colonel", "Major", "General"};
    if (rank < 0 || rank > 29) return "";
    if (rank <= 1) return titles[0];
    return titles[(rank - 2) / 4 + 1];
}

int Carried_Gold() {
    if (current_gold < 0 || current_gold >= INV_SLOTS) return 0;
    return player_inv_value[current_gold];
}

void Stats_Left_Column(char* out, int size, bool gold_mark) {
    if (size <= 0) return;
    out[0] = '\0';
    Append(out, size, gold_mark ? "Gold^_%iG^Kill_count^_%i^Times_died^_%i^" : "Gold^_%i^Kill_count^_%i^Times_died^_%i^",
           Carried_Gold(), player_kill_count, player_death_count);
    Append(out, size, "Game_time^");
    Append(out, size, player_hours <= 9 ? "_0%i:" : "_%i:", player_hours);
    Append(out, size, player_minutes <= 9 ? "0%i:" : "%i:", player_minutes);
    Append(out, size, player_seconds <= 9 ? "0%i" : "%i", player_seconds);
}

void Stats_Right_Column(char* out, int size, int complete, bool percent) {
    if (size <= 0) return;
    out[0] = '\0';
    if (player_miles == 0) {
        Append(out, size, "Crates^_%i^Knived^_%i^Walked^_%ift^Complete^_%i", player_crate_count, player_knife_count,
               player_walked, complete);
    } else {
        const double distance = player_miles + (double)player_walked / FEET_PER_UNIT;
        Append(out, size, "Crates^_%i^Knived^_%i^Walked^_%0.1fkm^Complete^_%i", player_crate_count,
               player_knife_count, distance, complete);
    }
    if (percent) Append(out, size, "%c", FONT_PERCENT);
}

void Stats_Place_Columns() {
    for (int k = 0; k < 3; ++k) {
        font& f = counter[k];
        f.x = COLUMN_X[k];
        f.y = COLUMN_Y;
        f.width = GLYPH_W;
        f.height = GLYPH_H;
        f.alpha = 1;
    }
}

void Run_Stats(int) {
    Stats_Left_Column(counter[0].word, (int)sizeof counter[0].word, false);
    int secrets = 0, medals = 0, cards = 0;
    for (int k = 0; k < 4; ++k) secrets += global_objects[k] == 1;
    for (int k = 0; k < 12; ++k) medals += global_medals[k] == 1;
    for (int k = 0; k < 12; ++k) cards += global_cards[k] != 0;
    std::snprintf(counter[1].word, sizeof counter[1].word, "Secrets^_%i of 4^Medals^_%i of 12^Cards^_%i of 12^Rank^%s%s",
                  secrets, medals, cards, Rank_Title(player_rank)[0] ? "_" : "", Rank_Title(player_rank));
    const float complete = (float)(secrets + medals + cards) / 28.0f * 100.0f;
    Stats_Right_Column(counter[2].word, (int)sizeof counter[2].word, (int)complete, true);
    Stats_Place_Columns();
    counter[5].word[0] = '\0';
    if (!sprite || !Valid_Sprite(RETURN_BUTTON) || sprite[RETURN_BUTTON].alpha != 1.0f) return;
    if (!Mouse_Over(RETURN_BUTTON)) {
        Set_Sprite(RETURN_BUTTON, 0, anim_mode::ANIM_LOOP, 0, false);
        return;
    }
    Set_Caption("Return^to_game", 1, false);
    Set_Sprite(RETURN_BUTTON, 1, anim_mode::ANIM_LOOP, 0, false);
    if (!mouseleft) return;
    Request_Scene(stats_episode, stats_scene);
    in_stats = true;
    mouseleft = false;
}
