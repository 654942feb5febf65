/*
 * Builds the text of the two statistics columns from the player's counters and places the three
 * text slots that show them; each column function clears out, then appends its labels and values
 * with Text_Append, using ^ between them.
 */
#include "world/stats_columns.h"

#include "world/camp_rules.h"
#include "world/panel_text.h"
#include "world/screen_ops.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_scene.h"

namespace {

constexpr float COLUMN_X[3] = {-0.68f, -0.08f, 0.48f};
constexpr float COLUMN_Y = 0.6f, GLYPH_W = 0.018f, GLYPH_H = 0.05f;
constexpr int FEET_PER_UNIT = 3280;

}  // namespace

const char* Rank_Title(int rank) {
    static const char* const titles[] = {"Grunt", "Private", "Sargeant", "Lieutenant",
                                         "Captain", "Colonel", "Major", "General"};
    // Ranks 0 and 1 give Grunt; from rank 2 each four ranks move one title up, so rank 9 gives (9
    // - 2) / 4 + 1 = 2, Sargeant, and ranks 26..29 give General, the last entry.
    if (rank < 0 || rank > 29) return "";
    if (rank <= 1) return titles[0];
    return titles[(rank - 2) / 4 + 1];
}

void Stats_Left_Column(char* out, int size, bool gold_mark) {
    if (size <= 0) return;
    out[0] = '\0';
    Text_Append(out, size, gold_mark ? "Gold^_%iG^Kill_count^_%i^Times_died^_%i^" : "Gold^_%i^Kill_count^_%i^Times_died^_%i^",
           Carried_Gold(), player_kill_count, player_death_count);
    Text_Append(out, size, "Game_time^");
    // Values of nine or less get a leading 0, so 1 h 5 min 30 s reads _01:05:30.
    Text_Append(out, size, player_hours <= 9 ? "_0%i:" : "_%i:", player_hours);
    Text_Append(out, size, player_minutes <= 9 ? "0%i:" : "%i:", player_minutes);
    Text_Append(out, size, player_seconds <= 9 ? "0%i" : "%i", player_seconds);
}

void Stats_Right_Column(char* out, int size, int complete, bool percent) {
    if (size <= 0) return;
    out[0] = '\0';
    if (player_miles == 0) {
        Text_Append(out, size, "Crates^_%i^Knived^_%i^Walked^_%ift^Complete^_%i", player_crate_count, player_knife_count,
               player_walked, complete);
    } else {
        // Whole units plus the leftover feet as a fraction: 2 units and 1640 ft print 2.5km.
        const double distance = player_miles + (double)player_walked / FEET_PER_UNIT;
        Text_Append(out, size, "Crates^_%i^Knived^_%i^Walked^_%0.1fkm^Complete^_%i", player_crate_count,
               player_knife_count, distance, complete);
    }
    if (percent) Text_Append(out, size, "%c", FONT_PERCENT);
}

void Stats_Place_Columns() {
    for (int k = 0; k < 3; ++k) Place_Text_Slot(k, COLUMN_X[k], COLUMN_Y, GLYPH_W, GLYPH_H);
}
