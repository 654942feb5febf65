// The shooting gallery: seventeen episode 1 scenes where targets rise from a
// wave script and the player shoots them with a pistol of a few rounds. This
// file holds the screen's state, its set-up, the order of one frame, the
// gun, the HUD (clip strips, life and boss bars, face, cursor), the moving
// deck, the back button, losing and leaving.
#include <cmath>
#include <initializer_list>

#include "camp/camp_local.h"
#include "camp/gallery_local.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/mission_table.h"
#include "world/shared_rules.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE_HOLD;
using namespace unit_status;
namespace gs = gallery_sprite;

int gallery_scene = 0, Gallery_Level = 1;
bool pigeon_mode = false;
int gallery_clip = 0, gallery_player_damage = 0;
bool gallery_reloading = false;
int gallery_reload_timer = 0;
bool gallery_finished = false;
int targets_killed = 0;
float gallery_health_width = 0;
int boss_gallery_health = 0, boss_total_score = 0;
float boss_health_width = 0;
float deck_angle = 0;
bool vibrate = false;
bool flashing = false;
int my_flash_timer = 0;
int the_sprite = -1;

namespace {

struct gallery_row {
    int scene, level;
};
// Index order of the gallery scenes with their level; level 4 is pigeon mode, and level 3 hides
// the back button.
constexpr gallery_row SCENES[GALLERY_SCENES] = {
    {8, 1},  {21, 1}, {22, 1}, {23, 1},  {69, 2},  {70, 2},  {71, 2},  {73, 2},  {95, 3},
    {96, 3}, {97, 3}, {98, 3}, {112, 4}, {113, 4}, {114, 4}, {115, 4}, {146, 5},
};

// Where a finished stage leads (episode 1); the pigeon scenes leave by their
// own rules and scene 98 by the boss win.
struct exit_row {
    int from, to;
};
// The train's first stage leads on to its second: its third and the talk
// after it are where the second ends, and no other way reaches them. Its
// boss, like the deck's, ends on the talk of the fight's outcome (the
// professor's escape), which leads on to Betsy.
constexpr exit_row EXITS[] = {{8, 21},  {21, 22}, {22, 40}, {23, 41}, {69, 70},  {70, 71}, {71, 72},
                              {73, 74}, {95, 96}, {96, 97}, {97, 123}, {98, 99}, {146, 145}};

// Where the back button leads by level; level 3 has none.
struct back_row {
    int episode, scene, spawn;
};
// Indexed by level 0..5; an episode of -1 means no way back. Level 2 leads to episode 2 scene 13
// at spawn 23.
constexpr back_row BACK_TO[6] = {{-1, -1, -1}, {3, 3, 21}, {2, 13, 23}, {-1, -1, -1}, {3, 29, 3}, {3, 5, 2}};

// Both tables are indexed by the skill held within 0..3: skill 5 gives a clip of 8 and damage 30,
// skill -1 gives 5 and 10.
constexpr int CLIP[4] = {5, 6, 7, 8};
constexpr int DAMAGE[4] = {10, 15, 20, 30};
// Durations in milliseconds added to TimerNow; FIRST_FRAME_CAP bounds the step f instead.
constexpr int RELOAD_MS = 600, FACE_FIRE_MS = 250, FACE_HIT_MS = 250, DYING_MS = 5000, LEAVE_MS = 3000,
              FIRST_TARGET_MS = 3000, FIRST_FRAME_CAP = 100, BLINK_MS = 50;

int Held_Skill(int skill) { return skill < 0 ? 0 : skill > 3 ? 3 : skill; }

// For an index where Sprite_At fails, returns a scratch object cleared on each such call, so
// writes to it are lost and two such references share one object.
object& S(int i) {
    if (Sprite_At(i)) return sprite[i];
    static object scratch;
    scratch = object{};
    return scratch;
}

void Anim(int i, int anim, int state = ANIM_LOOP) {
    if (Valid_Sprite(i)) Set_Sprite(i, anim, state, 0, false);
}

// x and w move together, as y and z do in Lift, so both coordinates of a sprite keep their
// spacing.
void Shift(int i, float dx) {
    if (!Valid_Sprite(i)) return;
    sprite[i].x += dx;
    sprite[i].w += dx;
}

void Lift(object& o, float dy) {
    o.y += dy;
    o.z += dy;
}

// The boss bar of the boss scenes: frame and bar sprites, -1 none.
void Boss_Bar(int sc, int& frame, int& bar) {
    frame = bar = -1;
    if (sc == 23) frame = 28, bar = 29;
    if (sc == 73) frame = 31, bar = 32;
    if (sc == 98) frame = 30, bar = 31;
}

// The panel, the back button, the HUD range CLIP_LOW..LIFE_BAR and the boss bar stay still while
// the deck moves the rest.
bool Deck_Moves(int i, int sc) {
    if (i == gs::PANEL || i == gs::BACK || (i >= gs::CLIP_LOW && i <= gs::LIFE_BAR)) return false;
    int frame, bar;
    Boss_Bar(sc, frame, bar);
    return i != frame && i != bar;
}

// Besides the fixed HUD sprites, sprites 3, 31 and 49 also stay put while the train scenery
// scrolls.
bool Train_Scrolls(int i) {
    return !(i == gs::PANEL || i == gs::BACK || i == 3 || (i >= gs::CLIP_LOW && i <= gs::LIFE_BAR) || i == 31 ||
             i == 49);
}

// On a wide screen (screen_mode nonzero) the clip strips move 0.2 left and the back button, face
// and life bar 0.2 right.
void Set_Up(int now) {
    if (screen_mode != 0) {
        for (int i : {gs::CLIP_LOW, gs::CLIP_HIGH}) Shift(i, -0.2f);
        for (int i : {gs::BACK, gs::FACE_FRAME, gs::FACE, gs::LIFE_BAR}) Shift(i, 0.2f);
    }
    for (int& t : global_triggers) t = 0;
    S(gs::FACE).status = STATUS_IDLE;
    pigeon_mode = false;
    camY = 0;
    deck_angle = 0;
    Clear_Gallery_Pauses();

    // A scene missing from the table falls back to index 0, which is scene 8 at level 1.
    gallery_scene = Gallery_Scene_Index(scene);
    if (gallery_scene < 0) gallery_scene = 0;
    Gallery_Level = Gallery_Level_Of(gallery_scene);
    pigeon_mode = Gallery_Level == 4;
    if (scene == 8 || scene == 146) stop_waves_sfx = 1;
    if (scene == 69 || scene == 73) train_sfx = true;
    if (Gallery_Level == 3) exhaust_sfx = true;
    if (scene == 112) woods_sfx = true;
    // Counts each entry into scene 115.
    if (scene == 115) ++pigeon_round;

    gallery_index = 0;
    gallery_pause_count = 0;
    gallery_health_width = S(gs::LIFE_BAR).width;
    // Pigeon mode then overrides the skill's clip with PIGEON_CLIP.
    gallery_clip = Gallery_Clip_Size(st_gallery);
    gallery_player_damage = Gallery_Damage(st_gallery);
    if (pigeon_mode) gallery_clip = PIGEON_CLIP;
    gallery_reloading = gallery_paused = gallery_finished = false;
    gallery_timer = 0;
    targets_killed = 0;
    Init_Gallery(gallery_scene);
    Gallery_Boss_Set_Up(now);
    // A back button that cannot lead anywhere (the vehicle chase) is not offered.
    if (Gallery_Level == 3) {
        S(gs::BACK).alpha = 0;
        S(gs::BACK).grab_switch = false;
    }
    // Targets start hidden and fallen, with their start x and w kept in mov_x and end_x;
    // shootables get a score of 3 except in scene 98.
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        if (o.type == frontend_kind::FE_TARGET) {
            o.grab_switch = false;
            o.alpha = 0;
            o.sector = 0;
            o.status = STATUS_FALLEN;
            o.mov_x = o.x;
            o.end_x = o.w;
        } else if (o.type == frontend_kind::FE_SHOOTABLE && scene != 98) {
            o.score = 3;
        }
    }
    // The first target may rise only 3000 ms after set-up.
    gallery_timer = now + FIRST_TARGET_MS;
    title_sequence = 1;
}

// A scene missing from EXITS stays put. Leaving scene 23 sets global_objects[17] and disables the
// back button so no later click competes with the exit.
void Leave_Finished_Stage() {
    const int to = Gallery_Exit_Scene(scene);
    if (to < 0) return;
    if (scene == 23) {
        global_objects[17] = 1;
        mouseleft = false;
        S(gs::BACK).grab_switch = false;
    }
    Request_Scene(1, to);
    deck_angle = 0;
}

// Levels 1 and 2 bob the deck on a sine wave: at f = 4 on level 1 the angle grows 0.004 and each
// moving sprite rises sin(angle - 3.14) * 0.00012, wrapping at 6.28. Level 3 jolts each moving
// sprite by 0.005, with the sign flipping from one sprite to the next and carried over into the
// next frame. Levels 4 and 5 have no deck.
void Deck(int f) {
    if (Gallery_Level < 1 || Gallery_Level > 3) return;
    const int n = no_sprites < MAX_SPRITES ? no_sprites : MAX_SPRITES;
    if (Gallery_Level == 1 || Gallery_Level == 2) {
        deck_angle += (float)f * (Gallery_Level == 1 ? 0.001f : 0.003f);
        if (deck_angle >= 6.28f) deck_angle = 0;
        const float a = (float)f * (Gallery_Level == 1 ? 0.00003f : 0.00001f);
        const float dy = std::sin(deck_angle - 3.14f) * a;
        for (int i = 0; i < n; ++i)
            if (Deck_Moves(i, scene)) Lift(sprite[i], dy);
        // The train scenery of level 2 scrolls left once the fade passes 0.7, except in scene 73.
        if (Gallery_Level == 2 && fade > 0.7f && scene != 73)
            for (int i = 0; i < n; ++i)
                if (Train_Scrolls(i)) Shift(i, -(float)f * 0.00007f);
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!Deck_Moves(i, scene)) continue;
        Lift(sprite[i], vibrate ? 0.005f : -0.005f);
        vibrate = !vibrate;
    }
}

void Back_Button() {
    object& b = S(gs::BACK);
    if (!(fade >= 0.7f) || !b.grab_switch) return;
    if (!Mouse_Over(gs::BACK)) {
        Anim(gs::BACK, 0);
        return;
    }
    Anim(gs::BACK, 1);
    Set_Caption("Back", 0, false);
    if (!mouseleft) return;
    switch_n_sfx = true;
    mouseleft = false;
    // A level outside 1..5 is read as 3, which has no destination; the click is still used up.
    const int level = Gallery_Level >= 1 && Gallery_Level <= 5 ? Gallery_Level : 3;
    const back_row& to = BACK_TO[level];
    if (to.episode < 0) return;
    b.grab_switch = false;
    // The spawn is stored before the scene request so the next scene places the player there.
    current_spawn = to.spawn;
    Request_Scene(to.episode, to.scene);
}

// A left click not over the panel fires. With an empty clip outside pigeon mode it turns into a
// reload through mouseright; while reloading it does nothing. Below zero rounds it only clicks. A
// shot that hit nothing leaves an effect at the pointer.
void Gun(const gallery_pass& pass, int now) {
    if (mouseleft && !pass.panel) {
        bool reload = false;
        if (gallery_clip == 0 && !gallery_reloading && !pigeon_mode) {
            reload = true;
            mouseright = true;
            click_sfx = true;
        }
        if (!gallery_reloading && !reload) {
            --gallery_clip;
            if (gallery_clip < 0) {
                click_sfx = true;
            } else {
                Gallery_Face_Fires(now);
                death_sfx = true;
                if (!pass.hit)
                    New_FX(mouseX - 0.1f, mouseY - 0.1f, mouseX - 0.1f, mouseY - 0.1f, 0, anim_mode::ANIM_ONCE, 0.2f,
                           0.2f, 0.2f, 0.2f, 1, fx_type::FX_EFFECT, 1, 0, 0, fx_state::FX_STATE_PLAIN, -1, 2, 0, 0);
            }
        }
        mouseleft = false;
    }
    // Reloading takes 600 ms and is never started in pigeon mode.
    if (!pigeon_mode && mouseright && !gallery_reloading) {
        gallery_reloading = true;
        gallery_reload_timer = now + RELOAD_MS;
        mouseright = false;
        potion_up_sfx = true;
    }
    if (hud) {
        const int cursor = hud_index::HUD_CURSOR;
        if (gallery_reloading) {
            Set_Sprite(cursor, cursor_row::CURSOR_RELOAD, ANIM_LOOP, 1, false);
        } else {
            if (!pass.panel) Set_Sprite(cursor, cursor_row::CURSOR_TARGET_ZONE, ANIM_LOOP, 1, false);
            Set_Sprite(cursor, pass.hover ? cursor_row::CURSOR_TARGET : cursor_row::CURSOR_AIM, ANIM_LOOP, 1, false);
            if (pass.panel) Set_Sprite(cursor, cursor_row::CURSOR_POINTER, ANIM_LOOP, 1, false);
        }
    }
    // A finished reload refills the clip to the skill's full size.
    if (gallery_reloading && Deadline_Passed(gallery_reload_timer, now)) {
        gallery_clip = Gallery_Clip_Size(st_gallery);
        cash_up_sfx = true;
        gallery_reloading = false;
        S(gs::FACE).status = STATUS_IDLE;
    }
    object& face = S(gs::FACE);
    // The face returns to idle once its fire or hit timer passes, but not while reloading.
    if (!gallery_reloading && Deadline_Passed(face.all_timer, now)) face.status = STATUS_IDLE;
}

}  // namespace

int Gallery_Exit_Scene(int from) {
    for (const exit_row& e : EXITS)
        if (e.from == from) return e.to;
    return -1;
}

// ep and sc are written only when true is returned; the spawn is not handed back.
bool Gallery_Back_Destination(int level, int& ep, int& sc) {
    if (level < 0 || level > 5 || BACK_TO[level].episode < 0) return false;
    ep = BACK_TO[level].episode;
    sc = BACK_TO[level].scene;
    return true;
}

int Gallery_Scene_Number(int index) { return index >= 0 && index < GALLERY_SCENES ? SCENES[index].scene : -1; }

int Gallery_Scene_Index(int sc) {
    for (int k = 0; k < GALLERY_SCENES; ++k)
        if (SCENES[k].scene == sc) return k;
    return -1;
}

int Gallery_Level_Of(int index) { return index >= 0 && index < GALLERY_SCENES ? SCENES[index].level : 0; }

int Gallery_Clip_Size(int skill) { return CLIP[Held_Skill(skill)]; }
int Gallery_Damage(int skill) { return DAMAGE[Held_Skill(skill)]; }

void Gallery_Face_Fires(int now) {
    object& face = S(gs::FACE);
    face.status = STATUS_FIRE;
    face.all_timer = now + FACE_FIRE_MS;
}

// Costs 5 health at difficulty 0, else 6; the face shows the hit for 250 ms and the red swipe
// lasts 100 ms.
void Gallery_Player_Hit(int now) {
    old_health -= current_difficulty == 0 ? 5 : 6;
    object& face = S(gs::FACE);
    face.status = STATUS_HIT;
    face.all_timer = now + FACE_HIT_MS;
    red_swipe = true;
    swipe_color = 1;
    red_timer = now + 100;
}

// Acts once: ply_dead blocks repeats. Losing sends level 2 to episode 0 scene 15, levels 3 and 4
// to scene 8, and the rest to scene 14.
void Gallery_Loss_Test(int now) {
    if (ply_dead || old_health >= 1) return;
    red_swipe = false;
    ply_dead = true;
    Record_Ride_Back();
    object& face = S(gs::FACE);
    face.status = STATUS_DYING;
    face.all_timer = now + DYING_MS;
    const int to = Gallery_Level == 2 ? 15 : (Gallery_Level == 3 || Gallery_Level == 4) ? 8 : 14;
    Request_Scene(0, to);
}

// The high strip shows rounds 5..8 with animation 8 - clip, and the low strip rounds 1..4 with 4 -
// clip. A clip of 6 gives high animation 2 and a full low strip; at 0 both are hidden.
void Calculate_Gallery_Bullets() {
    object& high = S(gs::CLIP_HIGH);
    object& low = S(gs::CLIP_LOW);
    high.alpha = gallery_clip >= 5 ? 1.0f : 0.0f;
    if (gallery_clip >= 5 && gallery_clip <= 8) Anim(gs::CLIP_HIGH, 8 - gallery_clip);
    low.alpha = gallery_clip >= 1 ? 1.0f : 0.0f;
    if (gallery_clip >= 1 && gallery_clip <= 4) Anim(gs::CLIP_LOW, 4 - gallery_clip);
    else if (gallery_clip > 4) Anim(gs::CLIP_LOW, 0);
}

void Calculate_Gallery_Lifebar() {
    Size_Life_Bar(gs::LIFE_BAR, gallery_health_width);
    int frame, bar;
    Boss_Bar(scene, frame, bar);
    if (!Valid_Sprite(bar)) return;
    // A stage without a boss total shows an empty bar rather than dividing by it.
    sprite[bar].width =
        boss_total_score != 0 ? (float)boss_gallery_health * boss_health_width / (float)boss_total_score : 0.0f;
}

// The later tests override the earlier ones, so reloading outranks dying, fire and hit. At 30
// health or less the row shifts by 6, so firing at 20 health shows animation 9.
void Hud_Face_Unit_Gallery() {
    const object& face = S(gs::FACE);
    const int o = PLY_VITALITY != 0 && old_health <= 30 ? 6 : 0;
    int anim = -1, state = ANIM_LOOP;
    if (!gallery_reloading && face.status == STATUS_IDLE) anim = o + 1;
    if (face.status == STATUS_HIT) anim = o + 2, state = ANIM_ONCE_HOLD;
    if (face.status == STATUS_FIRE) anim = o + 3, state = ANIM_ONCE_HOLD;
    if (face.status == STATUS_DYING) anim = o + 5, state = ANIM_ONCE_HOLD;
    if (gallery_reloading) anim = o + 4, state = ANIM_LOOP;
    if (anim >= 0) Anim(gs::FACE, anim, state);
}

void Run_Gallery(int f_rate) {
    if (!sprite) return;
    const int now = TimerNow();
    int f = f_rate;
    if (title_sequence == 0) {
        Set_Up(now);
        // The step on the set-up frame is capped at 100 so the deck moves only a bounded amount on
        // that frame.
        if (f > FIRST_FRAME_CAP) f = FIRST_FRAME_CAP;
    }
    // A finished stage holds for 3000 ms, then leaves unless a scene change is already pending.
    if (gallery_finished && Deadline_Passed(title_timer, now) && !next_scene) Leave_Finished_Stage();
    Calculate_Gallery_Bullets();
    Calculate_Gallery_Lifebar();
    if (pigeon_mode) Gallery_Pigeon_Counter();
    Gallery_Launch(now);
    // Scene 98 restarts its waves when all targets fall instead of finishing.
    if (!pigeon_mode && !gallery_finished && targets_killed == gallery_count) {
        if (scene == 98) {
            Gallery_98_Restart();
        } else {
            gallery_finished = true;
            title_timer = now + LEAVE_MS;
        }
    }
    if (scene == 98) Gallery_98_Rules(now);
    Deck(f);
    if (Deadline_Passed(my_flash_timer, now)) {
        flashing = !flashing;
        my_flash_timer = now + BLINK_MS;
    }
    Gallery_Pause_Step();
    gallery_pass pass{};
    if (pigeon_mode) Gallery_Pigeons(f, now);
    if (scene == 98 || scene == 73) Gallery_Cannons(f, now);
    Hud_Face_Unit_Gallery();
    pass.panel = Mouse_Over(gs::PANEL);
    // The sprite rules fill pass with hit and hover before Gun reads them, so this loop must run
    // before Gun.
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) Gallery_Sprite_Rules(i, f, now, pass);
    counter[5].word[0] = '\0';
    Back_Button();
    Gun(pass, now);
}
