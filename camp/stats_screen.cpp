// The statistics screen (episode 1 scene 52): three text columns rewritten
// every tick and a button back to the game.
#include <cstdio>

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

// Sprite index of the button back to the game; it is handled only while the sprite is valid and
// fully opaque.
constexpr int RETURN_BUTTON = 1;

}  // namespace

void Run_Stats(int) {
    Stats_Left_Column(counter[0].word, (int)sizeof counter[0].word, false);
    int secrets = 0, medals = 0, cards = 0;
    // Each collection counts only the fully held entries: objects and medals must equal 1, while
    // any non-zero card counts.
    for (int k = 0; k < 4; ++k) secrets += global_objects[k] == 1;
    for (int k = 0; k < 12; ++k) medals += global_medals[k] == 1;
    for (int k = 0; k < 12; ++k) cards += global_cards[k] != 0;
    // The underscore before the rank title is written only when the title has text, so an empty
    // title leaves no stray separator.
    std::snprintf(counter[1].word, sizeof counter[1].word, "Secrets^_%i of 4^Medals^_%i of 12^Cards^_%i of 12^Rank^%s%s",
                  secrets, medals, cards, Rank_Title(player_rank)[0] ? "_" : "", Rank_Title(player_rank));
    // The total is the sum of the three maxima (4 + 12 + 12 = 28), so 2 secrets, 6 medals and 6
    // cards give 14 / 28 * 100 = 50; the int cast below truncates, so 13 items show 46.
    const float complete = (float)(secrets + medals + cards) / 28.0f * 100.0f;
    Stats_Right_Column(counter[2].word, (int)sizeof counter[2].word, (int)complete, true);
    Stats_Place_Columns();
    counter[5].word[0] = '\0';
    // A faded-in or missing button is ignored, so no caption or click is read until it is fully
    // shown.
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
    // The click is consumed here so the scene requested above is not triggered again by the same
    // press.
    mouseleft = false;
}
