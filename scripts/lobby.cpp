// The scripted screens around network play: the second menu (0/7), the
// server-address screen (0/22), the lobby (0/23), the result screen (0/25)
// and the map intro (1/160). They decide when a network game is closed and
// when a match starts from zero; the buttons are the front end's.
#include "world/camp_rules.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "scripts/script_calls.h"
#include "world/state_net.h"
#include "world/net_players.h"
#include "scene/scene.h"
#include "scripts/scripts_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

int Deathmatch_Scene(int map) {
    static const int scenes[DEATHMATCH_MAPS] = {52, 53, 56, 57, 60, 59};
    return map >= 0 && map < DEATHMATCH_MAPS ? scenes[map] : -1;
}

// ---- Second menu 0/7 ------------------------------------------------------------------
// The main menu's camp without its opening: 4 the figure, 16 the sergeant
// (extra A), 17 a picture kept hidden, 19 the dog (extra B).
void Second_Menu_Block(int) {
    const int now = TimerNow();
    if (start_sequence == 0) {
        // Coming back here from a network game ends it.
        Remove_Temps(0);
        network_selected = 0;
        script_calls.network_close();
        dm_game = net_role::NET_SINGLE;
        Reset_Shop_Specials();
        start_sequence = 1;
    }
    Cursor_Hint((Mouse_Over(16) && Scene_Sprite(16).anim != 2) || (Mouse_Over(4) && Scene_Sprite(4).anim != 4) ||
                (Mouse_Over(19) && Scene_Sprite(19).anim != 4));
    Menu_Extra(16, 1, 2, true, stolen_sfx, start_sequence, 1, start_timer, 2000, now);
    Menu_Extra(19, 0, 1, false, bark_sfx, start_sequence1, 0, start_timer1, 200, now);
    if (title_sequence == 0) Scene_Sprite(17).alpha = 0;
    Menu_Figure(4, 0, now);
}

// ---- Server address 0/22 (once per visit) ---------------------------------------------
// A client that loses its host is sent here: this is where its game ends.
void Address_Screen_Block(int) {
    if (title_sequence != 0) return;
    Remove_Temps(0);
    text_selected = false;
    script_calls.network_close();
    title_sequence = 1;
}

// ---- Lobby 0/23 -------------------------------------------------------------------------
// 11 the map, 29 the time of day, 31 the radar and 32 the kill limit: their
// pictures follow the settings; 12 the banner (host or client), 23 the hint
// that the pictures are buttons, 25..28 the four player slots.
namespace {

struct lobby_option {
    int sprite;
    int first_slot;
    int choices;
    const int* value;
};
const lobby_option LOBBY_OPTIONS[] = {{11, LOBBY_MAP_SLOT, LOBBY_MAP_CHOICES, &map_selected},
                                      {29, LOBBY_TIME_SLOT, LOBBY_OPTION_CHOICES, &fe_time_selected},
                                      {31, LOBBY_RADAR_SLOT, LOBBY_OPTION_CHOICES, &fe_radar_selected},
                                      {32, LOBBY_KILLS_SLOT, LOBBY_OPTION_CHOICES, &fe_kills_selected}};
constexpr int LOBBY_BANNER = 12, LOBBY_HINT = 23, LOBBY_FIRST_SLOT_SPRITE = 25;

void Lobby_Option_Pictures() {
    // A value the table has no picture for leaves the picture as it was.
    for (const lobby_option& o : LOBBY_OPTIONS) {
        int v = *o.value;
        if (v >= 0 && v < o.choices) Scene_Sprite(o.sprite).id = o.first_slot + v;
    }
}

void Lobby_Enter() {
    if (dm_game == net_role::NET_HOST) {
        // The host announces itself again; its order brings the clients back.
        script_calls.turn_on_udp_broadcast();
        ping_this_order = net_order::NET_ORDER_LOBBY;
    }
    script_calls.reset_match_state();
    const int banner = Scene_Sprite(LOBBY_BANNER).base_anim;
    if (dm_game == net_role::NET_HOST) {
        Show(LOBBY_BANNER, banner, ANIM_ONCE, true);
    } else if (dm_game == net_role::NET_CLIENT) {
        Show(LOBBY_BANNER, banner + 1, ANIM_ONCE, true);
        // A client sees the host's settings but cannot change them.
        for (const lobby_option& o : LOBBY_OPTIONS) Scene_Sprite(o.sprite).type = frontend_kind::NON;
        Scene_Sprite(LOBBY_HINT).alpha = 0;
    }
    title_sequence = 1;
}

}  // namespace

void Lobby_Block(int) {
    Lobby_Option_Pictures();
    if (title_sequence == 0) {
        Lobby_Enter();
        return;
    }
    if (dm_game == net_role::NET_SINGLE) return;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        int i = LOBBY_FIRST_SLOT_SPRITE + n - 1;
        Show(i, Scene_Sprite(i).base_anim + (Player_Active(n) ? 1 : 0), ANIM_ONCE, true);
    }
}

// ---- Result screen 0/25 (once per visit) -------------------------------------------------
// 12 the banner, 11 the medal or the wreath, 21 the soldier.
void Results_Block(int) {
    if (title_sequence != 0) return;
    game_over = false;
    Remove_Temps(0);
    // Read before the scores are cleared; the loader chose the music by the same test.
    const bool won = my_kills >= no_game_kills;
    Show(12, Scene_Sprite(12).base_anim + (won ? 0 : 1), ANIM_ONCE, true);
    Show(11, Scene_Sprite(11).base_anim + (won ? 0 : 1), ANIM_ONCE, true);
    Show(21, Scene_Sprite(21).base_anim + (won ? 1 : 0), ANIM_ONCE, true);
    script_calls.reset_match_state();
    title_sequence = 1;
}

// ---- Map intro 1/160 ----------------------------------------------------------------------
// 4 the picture of the chosen map, one row per map; 8 s later the map itself.
void Map_Intro_Block(int) {
    const int now = TimerNow();
    if (title_sequence == 0) {
        // Only a map that exists names a row of the preview.
        if (Deathmatch_Scene(map_selected) >= 0) Show(4, map_selected, ANIM_LOOP, false);
        title_timer = now + 8000;
        title_sequence = 1;
    } else if (title_sequence == 1 && now > title_timer) {
        int sc = Deathmatch_Scene(map_selected);
        if (sc >= 0) Request_Scene(3, sc);
        title_sequence = 2;
    }
}
