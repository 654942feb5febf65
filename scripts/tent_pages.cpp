// The tent's two scripts: its statistics page (episode 1 scene 26) and the
// hint cursor over the tent's usable pictures (episode 1 scene 25).
#include <cstdio>
#include <initializer_list>

#include "world/state_camp.h"
#include "world/stats_columns.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/scripts_local.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

// Rebuilt from zero on every Tent_Stats_Page call; only its integer part reaches the right column.
float complete_rate = 0;

namespace {

constexpr int RETURN_BUTTON = 1;
constexpr int PAGE_MEDALS = 24;

// Weight of medal m in the completion score.
int Medal_Weight(int m) { return (m >= 2 && m <= 7) || (m >= 12 && m <= 19) ? 5 : 1; }

}  // namespace

void Tent_Stats_Page(int) {
    Stats_Left_Column(counter[0].word, (int)sizeof counter[0].word, true);
    int furniture = 0, medals = 0;
    complete_rate = 0;
    for (int k = 0; k < TENT_FURNITURE; ++k)
        if (tent_objects[k] == 2) {
            ++furniture;
            complete_rate += 1;
        }
    for (int m = 0; m < PAGE_MEDALS; ++m)
        if (global_medals[m] != 0) {
            ++medals;
            complete_rate += (float)Medal_Weight(m);
        }
    std::snprintf(counter[1].word, sizeof counter[1].word,
                  "Furniture^_%i of 20^Medals^_%i of 24^Casino^_%iG^Rank^(%i)%s", furniture, medals, casino_won,
                  player_rank, Rank_Title(player_rank));
    Stats_Right_Column(counter[2].word, (int)sizeof counter[2].word, (int)complete_rate, false);
    Stats_Place_Columns();
    counter[5].word[0] = '\0';
    // Away from the button its sprite goes back to row 0, and button_snd is cleared so the next
    // hover plays the sound again.
    if (!Mouse_Over(RETURN_BUTTON)) {
        if (sprite && Valid_Sprite(RETURN_BUTTON)) Set_Sprite(RETURN_BUTTON, 0, anim_mode::ANIM_LOOP, 0, false);
        button_snd = false;
        return;
    }
    Set_Sprite(RETURN_BUTTON, 1, anim_mode::ANIM_LOOP, 0, false);
    Set_Caption(current_act == 4 ? "Return^to_House" : "Return^to_Tent", 1, false);
    // button_snd latches, so radio_sfx fires once per hover rather than on every tick.
    if (!button_snd) {
        radio_sfx = true;
        button_snd = true;
    }
    if (!mouseleft) return;
    Request_Scene(1, current_act == 4 ? HOUSE_SCENE : TENT_SCENE);
    // The click is used up here, so it does not act again on the next tick.
    mouseleft = false;
    sprite[RETURN_BUTTON].grab_switch = false;
}

void Tent_Pointer_Hint(int) {
    bool over = false;
    for (int i : {6, 7, 5, 35, 3})
        if (Scene_Sprite(i).alpha == 1.0f && Mouse_Over(i)) over = true;
    Cursor_Hint(over && fade >= 1.0f);
}
