#include "world/stats_columns.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "world/camp_rules.h"
#include "world/screen_ops.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_scene.h"

namespace {

constexpr float COLUMN_X[3] = {-0.68f, -0.08f, 0.48f};
constexpr float COLUMN_Y = 0.6f, GLYPH_W = 0.018f, GLYPH_H = 0.05f;
constexpr int FEET_PER_UNIT = 3280;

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
    for (int k = 0; k < 3; ++k) Place_Text_Slot(k, COLUMN_X[k], COLUMN_Y, GLYPH_W, GLYPH_H);
}
