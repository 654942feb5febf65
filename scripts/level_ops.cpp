// Switches and rules every level script shares: objects hidden, shown and
// removed, map points, targets that explode, kill-count medals, patrol
// guards, the accomplished pose, the enemy counter and wipe, ambushes and
// thuds.
#include <cstdio>

#include "world/state_ai.h"
#include "world/measure.h"
#include "world/state_game.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/level_local.h"
#include "world/state_sound.h"

// Service table these helpers call to show a unit's message, award a medal, spawn guys and shake
// the camera.
level_services level_calls;
// A remark queued by Target_Explodes: speak_txt marks it pending and speak_timer holds the time
// after which Pending_Remark says it.
bool speak_txt = false;
int speak_timer = 0;
int thud_timer = 0;

// Every helper below goes through this test, so a bad index or a null sprite array makes each of
// them do nothing.
bool Level_Sprite(int i) { return sprite && Valid_Sprite(i); }

// Stamp writes the sprite's collision (false to Generate_Object_Collision) and Clear erases it
// (true).
void Stamp_Sprite(int i) {
    if (Level_Sprite(i)) Generate_Object_Collision(i, false);
}

void Clear_Sprite(int i) {
    if (Level_Sprite(i)) Generate_Object_Collision(i, true);
}

// Collision is cleared before the flags change, so a removed object leaves nothing blocking
// behind. mouseover set true is the same hiding that Hide_Sprite uses, and turn_off is added on
// top.
void Remove_Sprite(int i) {
    if (!Level_Sprite(i)) return;
    Clear_Sprite(i);
    sprite[i].mouseover = true;
    sprite[i].turn_off = true;
}

// With stamp, hiding also erases the collision and showing writes it back; without it the
// collision stays as it was.
void Hide_Sprite(int i, bool stamp) {
    if (!Level_Sprite(i)) return;
    sprite[i].mouseover = true;
    if (stamp) Clear_Sprite(i);
}

void Show_Sprite(int i, bool stamp) {
    if (!Level_Sprite(i)) return;
    sprite[i].mouseover = false;
    if (stamp) Stamp_Sprite(i);
}

void Set_Moving(int i, bool moving) {
    if (Level_Sprite(i)) sprite[i].moving = moving;
}

void Set_Alpha(int i, float alpha) {
    if (Level_Sprite(i)) sprite[i].alpha = alpha;
}

// An index outside either the loaded point count or the array is ignored.
void Point_On(int n, bool on) {
    if (n >= 0 && n < no_points && n < MAX_POINTS) points[n].active = on;
}

float Unit_Centre_X(const object& o) { return o.w + o.box_width / 2; }
float Unit_Centre_Y(const object& o) { return o.z + o.box_height / 2; }

void Player_Says(int message) {
    if (Level_Sprite(ply_id)) level_calls.display_message(ply_id, message);
}

// A sprite counts when its type matches and its sector_action (by_action) or its sector equals any
// listed value. The break counts it once even if a value repeats, and an empty list gives 0.
int Count_Sprites(int type, bool by_action, std::initializer_list<int> values) {
    if (!sprite) return 0;
    int n = 0;
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        if (sprite[i].type != type) continue;
        const int kind = by_action ? sprite[i].sector_action : sprite[i].sector;
        for (int v : values)
            if (kind == v) {
                ++n;
                break;
            }
    }
    return n;
}

void Kill_Count_Medal(int slot, int counter, int total) {
    // A level with nothing of the kind has nothing to earn. The award itself
    // announces only a medal not yet won.
    if (total > 0 && counter >= total) level_calls.award_medal(slot);
}

namespace {
char* Target_Flag(const level_target& t) {
    return t.flag >= 0 && t.flag < GLOBAL_OBJECTS ? &global_objects[t.flag] : nullptr;
}
}  // namespace

void Show_Target_Destroyed(const level_target& t) {
    char* flag = Target_Flag(t);
    if (!flag || *flag != 1 || !Level_Sprite(t.sprite)) return;
    object& o = sprite[t.sprite];
    Set_Sprite(t.sprite, o.base_anim + 1, anim_mode::ANIM_ONCE_HOLD, 0, true);
    o.score = 0;
}

// Fires once per target: the flag must still be 0 and the sprite's score below 1. A type of 0
// keeps the previous exploding_type. Setting the flag to 1 makes later frames skip the target and
// lets Show_Target_Destroyed restore it on the next visit. Returns true only when it fires.
bool Target_Explodes(const level_target& t, int preset, int type, bool remark) {
    char* flag = Target_Flag(t);
    if (!flag || *flag != 0 || !Level_Sprite(t.sprite) || sprite[t.sprite].score >= 1) return false;
    const int now = TimerNow();
    exploding_id = t.sprite;
    exploding_timer = now + 100;
    exploding_count = preset;
    if (type) exploding_type = type;
    *flag = 1;
    if (remark) {
        speak_txt = true;
        speak_timer = now + REMARK_DELAY;
    }
    return true;
}

// Polled each frame: the remark is said on the first frame strictly after speak_timer, and
// clearing speak_txt makes it a single remark.
void Pending_Remark() {
    if (!speak_txt || !(TimerNow() > speak_timer)) return;
    speak_txt = false;
    Player_Says(message_id::MSG_EXPLODE);
}

// guard is read by reference, so the current leg is seen as it changes. A dead (score 0 or less)
// or spotted unit stops patrolling. Example: guard equal to a checks only the leg from b back to
// a.
void Patrol_Guard(int unit, int a, int b, const int& guard) {
    if (!Level_Sprite(unit) || sprite[unit].score <= 0 || sprite[unit].spotted) return;
    if (guard != a) Check_Patrol(unit, a, b);
    if (guard != b) Check_Patrol(unit, b, a);
}

void Accomplish(int pose_ms) { Accomplished_Pose(pose_ms); }

// Position (when the HUD exists), size and alpha are set on every call. While held_while_falling
// is set and the player is falling in a hole, the text keeps its old number.
void Enemy_Counter(int count, bool held_while_falling) {
    font& c = counter[ENEMY_COUNTER_SLOT];
    if (hud) {
        c.x = hud[hud_index::HUD_RADAR].x + 0.12f;
        c.y = hud[hud_index::HUD_RADAR].y + 0.06f;
    }
    c.width = 0.01f;
    c.height = 0.03f;
    c.alpha = 1;
    if (held_while_falling && falling_in_hole) return;
    std::snprintf(c.word, sizeof c.word, "%i", count);
}

void Enemy_Wipe() {
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        if (o.type != object_kind::UNT || o.linked_sprite == player_type) continue;
        o.status = unit_status::STATUS_REMOVED;
        o.score = 0;
        Generate_Object_Collision(i, true);
        o.turn_off = true;
    }
    enemy_count = 0;
}

// One-shot per ambush: the trigger slot must be 0, the point valid, and the player's centre within
// AMBUSH_REACH of that point. Up to AMBUSH_SPAWNS groups spawn, then the slot is set to 1 so later
// calls skip it.
void Proximity_Ambush(const level_ambush& a) {
    if (!Level_Sprite(ply_id) || a.slot < 0 || a.slot >= GLOBAL_TRIGGERS || global_triggers[a.slot] != 0) return;
    if (a.point < 0 || a.point >= no_points || a.point >= MAX_POINTS) return;
    const object& p = sprite[ply_id];
    if (!(Node_Distance1(Unit_Centre_X(p), Unit_Centre_Y(p), points[a.point].x, points[a.point].y) <= AMBUSH_REACH))
        return;
    Player_Says(message_id::MSG_AMBUSH);
    stolen_sfx = true;
    for (int k = 0; k < a.spawn_count && k < AMBUSH_SPAWNS; ++k)
        level_calls.spawn_a_guy(a.spawns[k].count, a.spawns[k].point, false, a.spawns[k].kind);
    global_triggers[a.slot] = 1;
}

// After each shake the next is allowed Game_Rand() % n later, e.g. 0..499 for n 500. An n of 0 or
// less allows another on the next later tick.
void Thuds(int n) {
    const int now = TimerNow();
    if (!(now > thud_timer)) return;
    level_calls.camera_shake(2);
    clank_sfx = true;
    thud_timer = now + (n > 0 ? Game_Rand() % n : 0);
}
