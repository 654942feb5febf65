// The player's tent (episode 1 scene 25; the act-4 house, scene 170, runs on
// the same screen). Sprites by index: 1, 3, 4, 12, 14..33 furniture (3 is
// also the lamp), 5 medal box, 6 bed, 7 statistics, 8 day or night picture,
// 10 the player's figure, 11 life bar, 13 exit, 35 bicycle, 36 card album.
#include <cstdio>
#include <initializer_list>

#include "camp/camp.h"
#include "camp/camp_local.h"
#include "world/state_game.h"
#include "camp/camp_calls.h"
#include "world/shared_rules.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/mission_table.h"
#include "world/screen_ops.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using namespace valuable_kind;
using anim_mode::ANIM_LOOP;

// Each row ties a valuable item to its tent_objects entry and to up to two furniture sprites,
// where -1 means none; entry 14 is not used by any row.
const tent_piece TENT_PIECES[] = {
    {VALUABLE_SMELLY_SOCK, 0, {4, 12}},   {VALUABLE_LANTERN, 1, {3, -1}},
    {VALUABLE_VODOO_DOLL, 2, {1, -1}},    {VALUABLE_CHILDREN_BOOKS, 3, {14, -1}},
    {VALUABLE_DIRTY_MAGAZINES, 4, {15, -1}}, {VALUABLE_ASHTRAY, 5, {16, 17}},
    {VALUABLE_RUG, 6, {18, -1}},          {VALUABLE_CHAIR, 7, {19, -1}},
    {VALUABLE_DIARY, 8, {20, -1}},        {VALUABLE_GOLF_CLUBS, 9, {21, -1}},
    {VALUABLE_PAINTING, 10, {22, -1}},    {VALUABLE_PIGGY_BANK, 11, {24, -1}},
    {VALUABLE_BIBLE, 12, {27, -1}},       {VALUABLE_FLAG, 13, {26, -1}},
    {VALUABLE_BOG_ROLL, 15, {29, -1}},    {VALUABLE_PLATE, 16, {30, -1}},
    {VALUABLE_TEA_CUP, 17, {31, -1}},     {VALUABLE_OLD_SKULL, 18, {25, -1}},
    {VALUABLE_SNUFF_BOX, 19, {32, -1}},   {VALUABLE_TOY_PLANE, 20, {23, -1}},
    {VALUABLE_POSTER, 21, {33, -1}},
};
const int TENT_PIECE_COUNT = (int)(sizeof TENT_PIECES / sizeof TENT_PIECES[0]);

int was_sleeping_timer = -1;
float tent_health_width = 0;
int tent_flash_timer = 0;

namespace {

constexpr int DOLL = 1, LAMP = 3, SOCK = 4, MEDAL_BOX = 5, BED = 6, STATS = 7, DAY_NIGHT = 8, FIGURE = 10,
              LIFE_BAR = 11, EXIT = 13, BICYCLE = 35, ALBUM = 36, LAST_FURNITURE = 33, EXTRA = 37;
constexpr int FLASH_MS = 3000, WAKE_MS = 2000, BEAT_MS = 150, STAR_SLOT = 39;
constexpr int ALBUM_SCENE = 18, MEDALS_SCENE = 24, TENT_STATS_SCENE = 26;

// An invalid index returns a static scratch object that is wiped on every call, so writes to a
// sprite that is not on screen are dropped.
object& S(int i) {
    if (Valid_Sprite(i)) return sprite[i];
    static object scratch;
    scratch = object{};
    return scratch;
}

void Anim(int i, int anim) {
    if (Valid_Sprite(i)) Set_Sprite(i, anim, ANIM_LOOP, 0, false);
}

bool In_House() { return scene == HOUSE_SCENE; }

bool Socks_Placed() { return tent_objects[0] == 2; }

void Show_Piece(const tent_piece& p, float alpha) {
    for (int i : p.sprites)
        if (i >= 0) S(i).alpha = alpha;
}

void Flash_Piece(const tent_piece& p, int now) {
    for (int i : p.sprites)
        if (i >= 0) S(i).flash_timer = now + FLASH_MS;
}

// Every card held is removed and marked in global_cards, and the album flashes. Each valuable
// entry runs 0 (not handed in), 1 (handed in on this visit) and 2 (placed). An entry that just
// reached 1 flashes and becomes 2 at once; a piece already at 2 is shown outright, because Set_Up
// hid all furniture before this call.
void Hand_In(int now) {
    for (int card = 0; card < CARDS; ++card) {
        if (!Has_This_Item(item_kind::ITEM_CARD, card)) continue;
        camp_calls.remove_item(item_kind::ITEM_CARD, card, -1, true);
        global_cards[card] = 1;
        S(ALBUM).flash_timer = now + FLASH_MS;
        cash_sfx = true;
    }
    for (int k = 0; k < TENT_PIECE_COUNT; ++k) {
        const tent_piece& p = TENT_PIECES[k];
        char& entry = tent_objects[p.entry];
        if (Has_This_Item(item_kind::ITEM_VALUABLE, p.valuable)) {
            camp_calls.remove_item(item_kind::ITEM_VALUABLE, p.valuable, -1, true);
            entry = 1;
        }
        if (entry == 1) {
            Flash_Piece(p, now);
            cash_sfx = true;
            entry = 2;
        } else if (entry == 2) {
            Show_Piece(p, 1);
        }
    }
}

// Runs once per visit while title_sequence is 0, and it ends by setting the sequence to 1 so that
// Buttons takes over from the next tick.
void Set_Up(int now) {
    for (int* stop : {&stop_waves_sfx, &stop_seagull_sfx, &stop_wind_sfx, &stop_woods_sfx, &stop_exhaust_sfx,
                      &stop_train_sfx, &stop_battlefield_sfx, &stop_tank_boss_sfx, &stop_airplane_sfx})
        *stop = 1;
    was_sleeping_timer = -1;
    if (was_sleeping) {
        Anim(FIGURE, 2);
        // The figure keeps its waking animation until this deadline, and Buttons then puts it back
        // to animation 0.
        was_sleeping_timer = now + WAKE_MS;
    }
    was_sleeping = false;
    // The bar's width on entry is kept as its full width, and Size_Life_Bar scales every later
    // width from it.
    tent_health_width = S(LIFE_BAR).width;
    tent_flash_timer = 0;
    // In the house the stored health is reset to full vitality, so the bar starts full there.
    if (In_House()) old_health = PLY_VITALITY;
    // Integer division: with vitality 100 and old health 20, 100 / 20 = 5 > 3, so the figure takes
    // animation 4; a health of 0 takes it as well, and the old_health > 0 test keeps the division
    // from being by zero.
    if (old_health == 0 || (old_health > 0 && PLY_VITALITY / old_health > 3)) Anim(FIGURE, 4);
    Anim(DOLL, 0);
    // The bicycle only appears after main mission 1 and while the ride back is open.
    S(BICYCLE).alpha = current_main > 1 && Ride_Back_Open() ? 1.0f : 0.0f;
    for (int i : {DOLL, LAMP, SOCK, 12}) S(i).alpha = 0;
    for (int i = 14; i <= LAST_FURNITURE; ++i) S(i).alpha = 0;
    S(ALBUM).alpha = 0;
    S(EXTRA).alpha = 0;
    Hand_In(now);
    title_sequence = 1;
}

// Buttons calls this each tick before any hover writes a caption, so a caption lasts only while
// its button is hovered.
void Clear_Caption() {
    counter[5].word[0] = '\0';
    counter[0].word[0] = '\0';
    counter[0].alpha = 0;
}

// The exit is handled only while its own grab_switch is set. The house goes back to the title
// through a fade; the tent goes back to the camp scene.
void Exit_Button() {
    if (!S(EXIT).grab_switch) return;
    if (!Mouse_Over(EXIT)) {
        Anim(EXIT, 0);
        button_snd = false;
        return;
    }
    Anim(EXIT, 1);
    Set_Caption(In_House() ? "Back_to^Title" : "Leave_Tent", In_House() ? 1 : 0, false);
    if (!button_snd) {
        radio_sfx = true;
        button_snd = true;
    }
    if (!mouseleft) return;
    if (In_House()) {
        Request_Scene_Faded(0, 1, 5);
        return;
    }
    Request_Scene(2, Camp_Scene(), 0);
    switch_n_sfx = true;
    mouseleft = false;
    // The bed moves flag 60 from 2 to 3; leaving the tent turns it from 3 back to 1 and queues
    // mission 26.
    if (global_objects[60] == 3) {
        global_objects[60] = 1;
        new_mission = 26;
    }
}

// A button whose hover sound is latched on its own grab_switch (1: the
// pointer is away, the sound may play).
bool Latched_Hover(int i) {
    object& o = S(i);
    if (!Mouse_Over(i)) {
        o.grab_switch = true;
        return false;
    }
    if (o.grab_switch) {
        radio_sfx = true;
        o.grab_switch = false;
    }
    return true;
}

// Setting title_sequence to 2 stops Buttons from running on the following ticks while the new
// scene loads.
void Leave_To(int sc) {
    Request_Scene(1, sc);
    pick_up_sfx = true;
    title_sequence = 2;
}

void Refresh_Party() {
    camp_calls.calculate_stats();
    buddy_health = BUDDY_VITALITY;
    ply_buddy_dead = false;
}

void Bicycle_Button() {
    if (S(BICYCLE).alpha != 1.0f || !Latched_Hover(BICYCLE)) return;
    Set_Caption("Cycle_to^Last_mission", 1, false);
    // A click does nothing until a ride-back target has been recorded, meaning both values differ
    // from -1.
    if (!mouseleft || cycle_episode == -1 || cycle_scene == -1) return;
    int ep = cycle_episode, sc = cycle_scene;
    // Works on copies, so the stored target itself is left unchanged.
    Bicycle_Target(ep, sc);
    Request_Scene(ep, sc, cycle_spawn);
    Refresh_Party();
    pick_up_sfx = true;
    title_sequence = 2;
    counter[5].word[0] = '\0';
}

// The medal box and the album: hover sound while the picture still shows
// its idle look.
void Picture_Button(int i, const char* caption, int length, int destination) {
    if (!Mouse_Over(i)) {
        Anim(i, 0);
        return;
    }
    // The hover sound plays only on the first hovered tick, because Anim switches the picture to
    // animation 1 right after.
    if (S(i).anim == 0) radio_sfx = true;
    Anim(i, 1);
    Set_Caption(caption, length, true);
    if (mouseleft) Leave_To(destination);
}

void Bed_Button() {
    // The bed answers only when fade is above 0.7, so it is dead while the lamp is off (fade 0.5).
    if (!(fade > 0.7f)) return;
    if (!Latched_Hover(BED)) {
        Anim(BED, 0);
        return;
    }
    Set_Caption("Go_to_sleep", 0, true);
    if (!mouseleft) return;
    Request_Scene_Faded(1, TENT_SCENE, 3);
    pick_up_sfx = true;
    snore_sfx = true;
    was_sleeping = true;
    title_sequence = 2;
    counter[5].word[0] = '\0';
    Anim(BED, 1);
    Anim(DOLL, 0);
    Refresh_Party();
    old_health = PLY_VITALITY;
    S(FIGURE).alpha = 0;
    // The clock is put right at once: a profile saved before the clock's
    // next step must not hold an hour past 23.
    hours = (hours + 6) % 24;
    // When flag 60 is at 2, the modulo result is replaced by a fixed early-morning time, and the
    // flag moves to 3.
    if (global_objects[60] == 2) {
        global_objects[60] = 3;
        hours = 5;
        minutes = 15;
        daytime = false;
    }
}

void Stats_Button() {
    if (!Latched_Hover(STATS)) return;
    char text[64];
    // %.7s writes at most seven characters of the name.
    std::snprintf(text, sizeof text, "%.7s&s^Stats", player_name);
    Set_Caption(text, 1, false);
    if (!mouseleft) return;
    Leave_To(TENT_STATS_SCENE);
    counter[5].word[0] = '\0';
}

// title_sequence is tested again before each button, because a click earlier in the same tick
// (bicycle, pictures, bed) sets it to 2, and the later buttons must then not act.
void Buttons(int now) {
    Clear_Caption();
    Calculate_Tent_Lifebar();
    if (was_sleeping_timer != -1 && Deadline_Passed(was_sleeping_timer, now)) {
        Anim(FIGURE, 0);
        was_sleeping_timer = -1;
    }
    Anim(DAY_NIGHT, daytime ? 1 : 0);
    Exit_Button();
    if (title_sequence == 1) Bicycle_Button();
    if (title_sequence == 1) Picture_Button(MEDAL_BOX, "Medal_Box", 0, MEDALS_SCENE);
    if (title_sequence == 1 && S(ALBUM).alpha == 1.0f) Picture_Button(ALBUM, "Collectible^Cards", 1, ALBUM_SCENE);
    if (title_sequence == 1) Bed_Button();
    if (title_sequence == 1) Stats_Button();
    camp_calls.message_limits();
}

// Every BEAT_MS each flashing sprite toggles its alpha and spawns a star. When its own 3000 ms
// deadline passes, it is left fully shown with flash_timer 0, so a flash gives about 20 toggles.
// The beat timer is shared by all sprites and is re-armed only after the loop.
void Flashing(int now) {
    const bool beat = Deadline_Passed(tent_flash_timer, now);
    // Bounded by both the scene's sprite count and the array size.
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        if (o.flash_timer == 0) continue;
        if (beat) {
            o.alpha = o.alpha == 0 ? 1.0f : 0.0f;
            Create_Star_Effect(o.x + o.width / 2, o.y + o.height / 2, Game_Rand() % 2 ? 0.15f : 0.1f, STAR_SLOT);
        }
        if (Deadline_Passed(o.flash_timer, now)) {
            o.alpha = 1;
            o.flash_timer = 0;
        }
    }
    if (beat) tent_flash_timer = now + BEAT_MS;
}

void Lamp() {
    object& lamp = S(LAMP);
    // The lamp reacts only while it is shown and the fade rests exactly at one of its two levels,
    // so it ignores clicks during a fade.
    if (lamp.alpha != 1.0f || !(fade == 0.5f || fade == 1.0f)) return;
    if (!mouseleft || !Mouse_Over(LAMP)) return;
    mouseleft = false;
    lightswitch_sfx = true;
    // grab_switch holds the lamp's off state: true means off.
    const bool turn_off = !lamp.grab_switch;
    lamp.grab_switch = turn_off;
    Anim(LAMP, turn_off ? 1 : 0);
    Anim(DOLL, turn_off ? 1 : 0);
    if (Socks_Placed()) S(SOCK).alpha = turn_off ? 0.0f : 1.0f;
    fade = turn_off ? 0.5f : 1.0f;
    // The value 6 keeps Buttons from running while the tent is dark; turning the lamp back on
    // restores 1.
    title_sequence = turn_off ? 6 : 1;
}

}  // namespace

// Only episode 1 targets are remapped: scenes 95 and 96 go to 93, and 97 and 98 go to 97. Every
// other value passes through unchanged.
void Bicycle_Target(int& ep, int& sc) {
    if (ep != 1) return;
    if (sc == 95 || sc == 96) sc = 93;
    else if (sc == 97 || sc == 98) sc = 97;
}

// Width = old_health * full_width / vitality. For example, full width 200, vitality 100 and old
// health 50 give 100. A vitality of 0 gives width 0, and a health of 0 hides the bar instead of
// picking an animation.
void Size_Life_Bar(int i, float full_width) {
    if (!Valid_Sprite(i)) return;
    object& bar = sprite[i];
    const float factor = PLY_VITALITY != 0 ? full_width / (float)PLY_VITALITY : 0.0f;
    bar.width = (float)old_health * factor;
    if (old_health > 0) {
        // Animation 15 is used once vitality exceeds three times the health, e.g. 100 / 20 = 5;
        // otherwise 14 is used.
        Anim(i, PLY_VITALITY / old_health > 3 ? 15 : 14);
    } else {
        bar.alpha = 0;
    }
}

void Calculate_Tent_Lifebar() { Size_Life_Bar(LIFE_BAR, tent_health_width); }

// Set_Up runs on the first tick and Buttons runs while the sequence is 1. Flashing and the lamp
// run on every tick, so flashes continue in the dark and after a scene change has been requested.
void Run_Tent(int) {
    if (!sprite) return;
    const int now = TimerNow();
    if (title_sequence == 0) Set_Up(now);
    if (title_sequence == 1) Buttons(now);
    Flashing(now);
    Lamp();
}
