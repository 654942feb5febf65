// The tunnel board (episode 1 scene 31): three pages of four destinations,
// each open once its story flag is set. Sprites by index: 2 lamp, 3 water
// drop, 4 summer camp, 5..8 the page's destinations, 10..12 the page
// buttons (11 also carries the act's picture), 15..17 the mission markers.
#include <initializer_list>

#include "camp/camp.h"
#include "camp/camp_local.h"
#include "world/state_game.h"
#include "camp/camp_calls.h"
#include "world/shared_rules.h"
#include "scene/scene.h"
#include "world/mission_table.h"
#include "world/screen_ops.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

// tunnel_sequence 0 means not set up yet; 1 to 3 are the steps of the drip cycle.
int tunnel_sequence = 0, tunnel_sequence_timer = 0;

namespace {

using anim_mode::ANIM_LOOP;

constexpr int LAMP = 2, DROP = 3, CAMP = 4, FIRST_STOP = 5, LAST_STOP = 8, FIRST_PAGE_BUTTON = 10,
              FIRST_MARKER = 15, LAST_MARKER = 17, PICTURE = 11;
constexpr int TUNNEL_SCENE = 31, DRIP_WAIT = 4000, DRIP_FALL = 200;

// Indexed as [page - 1][sprite - 5] by Tunnel_Stop; each entry's flag opens it and its episode,
// scene and spawn give where it leads.
const tunnel_stop STOPS[3][4] = {
    {{14, "Pebble^Beach", 1, 3, 3, 17}, {13, "Light^House", 1, 3, 3, 2}, {3, "Pebble^Bay", 1, 3, 16, 0},
     {16, "Boat^Yard", 1, 3, 18, 0}},
    {{40, "Cinema", 0, 2, 13, 24}, {41, "Train^Yard", 1, 2, 13, 25}, {42, "Palace", 0, 2, 8, 1},
     {43, "Coastal^Town", 1, 2, 5, 0}},
    {{47, "Vineyard", 0, 2, 9, 7}, {46, "River^Bank", 1, 2, 9, 8}, {48, "Missile^Silo", 1, 2, 1, 11},
     {49, "Trench", 0, 3, 24, 0}},
};

// Any index outside global_objects reads as closed rather than being read.
bool Flag(int k) { return k >= 0 && k < GLOBAL_OBJECTS && global_objects[k] == 1; }

object& S(int i) {
    if (sprite && Valid_Sprite(i)) return sprite[i];
    static object scratch;
    scratch = object{};
    return scratch;
}

void Show(int i, int anim) {
    if (sprite && Valid_Sprite(i)) Set_Sprite(i, anim, ANIM_LOOP, 0, false);
}

// All markers are hidden first, so at most one shows, and only for an accepted main mission.
void Set_Up() {
    for (int i = FIRST_MARKER; i <= LAST_MARKER; ++i) S(i).alpha = 0;
    if (Mission_State(current_main) == mission_state::MISSION_ACCEPTED) {
        const int marker = Tunnel_Marker(current_main, tunnel_page);
        if (marker >= 0) S(marker).alpha = 1;
    }
    // In acts 2 and 3 the picture sprite takes the texture two ids past its own.
    if (current_act == 2 || current_act == 3) Set_Texture(PICTURE, S(PICTURE).id + 2);
    stop_waves_sfx = 1;
    tunnel_sequence = 1;
}

// State 1 replays the opening animation of every open destination and arms a 4000 ms wait. State 2
// drops the water for 200 ms, and state 3 returns to 1. So the cycle repeats about every 4.2 s for
// as long as the board is shown.
void Drip(int now) {
    if (tunnel_sequence == 1) {
        S(DROP).alpha = 0;
        S(CAMP).alpha = 0;
        for (int i = FIRST_STOP; i <= LAST_STOP; ++i) {
            const tunnel_stop* t = Tunnel_Stop(tunnel_page, i);
            if (t && Flag(t->flag) && Valid_Sprite(i))
                Set_Sprite(i, sprite[i].base_anim + 1, anim_mode::ANIM_ONCE_HOLD, 0, true);
        }
        tunnel_sequence_timer = now + DRIP_WAIT;
        tunnel_sequence = 2;
    } else if (tunnel_sequence == 2 && Deadline_Passed(tunnel_sequence_timer, now)) {
        S(DROP).alpha = 1;
        if (Valid_Sprite(DROP)) Set_Sprite(DROP, 0, anim_mode::ANIM_ONCE_HOLD, 0, true);
        drip_sfx = true;
        tunnel_sequence_timer = now + DRIP_FALL;
        tunnel_sequence = 3;
    } else if (tunnel_sequence == 3 && Deadline_Passed(tunnel_sequence_timer, now)) {
        tunnel_sequence = 1;
    }
}

void Go(int ep, int sc, int spawn) {
    Request_Scene(ep, sc, spawn);
    switch_n_sfx = true;
    mouseleft = false;
}

void Camp_Button() {
    if (!Mouse_Over(CAMP)) return;
    Set_Caption("Summer_Camp", 0, true);
    if (!mouseleft) return;
    // The default is the camp in episode 2. Outside act 1 with flag 32 unset it goes to episode 1
    // scene 48. In act 3 with flag 88 unset the later test wins and sends the player to scene 79.
    int ep = 2, sc = Camp_Scene();
    if (current_act != 1 && global_objects[32] == 0) {
        ep = 1;
        sc = 48;
    }
    if (current_act == 3 && global_objects[88] == 0) {
        ep = 1;
        sc = 79;
    }
    Go(ep, sc, 2);
}

// A closed destination still shows the "Closed" caption but ignores clicks. Slot 7 is the one slot
// whose caption gets false as its third argument.
void Stops() {
    for (int i = FIRST_STOP; i <= LAST_STOP; ++i) {
        if (!Mouse_Over(i)) continue;
        const tunnel_stop* t = Tunnel_Stop(tunnel_page, i);
        const bool open = t && Flag(t->flag);
        if (open) Set_Caption(t->caption, t->length, i != 7);
        else Set_Caption("Closed", 0, i != 7);
        if (open && mouseleft) Go(t->episode, t->scene, t->spawn);
    }
}

void Page_Buttons() {
    static const char* const names[3] = {"Beach^Tunnels", "Village^Tunnels", "Farmland^Tunnels"};
    for (int k = 0; k < 3; ++k) {
        const int i = FIRST_PAGE_BUTTON + k;
        // Only a page button whose grab_switch is set is handled.
        if (!S(i).grab_switch || !Camp_Page_Button(i, k + 1, names[k])) continue;
        tunnel_page = k + 1;
        // The board scene is requested again so that Set_Up and the drip cycle redraw the new
        // page.
        Request_Scene(1, TUNNEL_SCENE);
    }
}

void Lamp() {
    // Like the tent lamp, grab_switch true means off, and clicks are ignored mid-fade.
    if (!(fade == 0.5f || fade == 1.0f)) return;
    const bool over = Mouse_Over(LAMP);
    Cursor_Hint(over);
    if (!over || !mouseleft) return;
    mouseleft = false;
    lightswitch_sfx = true;
    object& lamp = S(LAMP);
    const bool turn_off = !lamp.grab_switch;
    lamp.grab_switch = turn_off;
    Show(LAMP, turn_off ? 1 : 0);
    fade = turn_off ? 0.5f : 1.0f;
}

}  // namespace

// Any page outside 1..3, such as 0 or 4, falls back to page 1.
int Tunnel_Page_Held(int page) { return page >= 1 && page <= 3 ? page : 1; }

// Returns nullptr for a page outside 1..3 or a sprite outside 5..8.
const tunnel_stop* Tunnel_Stop(int page, int slot_sprite) {
    if (page < 1 || page > 3 || slot_sprite < FIRST_STOP || slot_sprite > LAST_STOP) return nullptr;
    return &STOPS[page - 1][slot_sprite - FIRST_STOP];
}

// Returns the marker sprite for a mission on a page, or -1. For mission 13 on page 2 with flags 40
// and 41 both set, marker 15 wins, while missions 10 to 12 prefer 16 in the same case.
int Tunnel_Marker(int mission, int page) {
    switch (mission) {
        case 4: return page == 1 ? 17 : -1;
        case 5: return page == 1 && Flag(14) ? 15 : -1;
        case 6:
        case 7: return page == 1 && Flag(13) ? 16 : -1;
        case 9: return page == 2 && Flag(40) ? 15 : -1;
        case 10:
        case 11:
        case 12:
            if (page != 2) return -1;
            return Flag(41) ? 16 : Flag(40) ? 15 : -1;
        case 13:
            if (page != 2) return -1;
            return Flag(40) ? 15 : Flag(41) ? 16 : -1;
        default: return -1;
    }
}

void Run_Tunnel(int) {
    if (!sprite) return;
    // The page a tunnel exit or a profile left outside the board shows the first.
    tunnel_page = Tunnel_Page_Held(tunnel_page);
    const int now = TimerNow();
    if (tunnel_sequence == 0) Set_Up();
    Drip(now);
    // While a scene is already requested or the lamp is off, no button is read. Each later button
    // is also skipped once an earlier one has requested a scene in this tick.
    if (!next_scene && fade != 0.5f) {
        counter[5].word[0] = '\0';
        Camp_Button();
        if (!next_scene) Stops();
        if (!next_scene) Page_Buttons();
        camp_calls.message_limits();
    }
    Lamp();
}
