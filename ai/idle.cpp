// Back to idle, the medic's revival, and the unit-list operations nothing
// in the game calls.
#include "ai/ai_local.h"
#include "world/unit_rules.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "world/state_scripts.h"
#include "world/world.h"

// Revives a unit still on the field: one pleading for mercy at any score, or any other with a
// score below 1; it comes back idle, alerted, spotted until 12000 timer ticks from now, with its
// full score recalculated.
void Respawn_Enemy(int index) {
    if (!sprite || !Valid_Sprite(index)) return;
    object& u = sprite[index];
    if (u.status == unit_status::STATUS_REMOVED || u.status == unit_status::STATUS_CORPSE) return;
    bool pleading = u.status == unit_status::STATUS_MERCY;
    // A unit that is not pleading and keeps a score of 1 or more is still standing, so nothing
    // changes.
    if (u.score >= 1 && !pleading) return;
    if (!pleading && u.linked_sprite != player_type) ++enemy_count;  // the dead enemy counts again
    int now = TimerNow();
    u.alpha = 1;
    u.priority = 2;
    u.update = true;
    u.status = unit_status::STATUS_IDLE;
    u.anim_state = anim_mode::ANIM_STOP;
    u.turn_off = false;
    u.score = Calculate_TotalScore(index);
    u.mercy = false;
    u.spotted_timer = now + 12000;
    u.spotted = true;
    u.ai_brain = brain_mode::BRAIN_ALERTED;
    // Skeletons and the dead chief come back without returning fire.
    u.return_fire = u.sector != unit_type::UNIT_SKELETON && u.sector != unit_type::UNIT_DEAD_CHIEF;
    u.fire_target = -1;
    u.reload_timer = 0;
    u.emy_shoot = 0;
    u.group_id = -2;  // never a patient again
    ShotIdle(index);
}

void Remove_From_List(int index) {
    if (!sprite || !Valid_Sprite(index)) return;
    sprite[index].flash_target = false;
    sprite[index].flash_timer = 0;
    sprite[index].dflash_timer = 0;
    // The same number names the list position.
    if (index >= PLAYER_LIST_MAX) return;
    // Entries after index move down one place, so the list stays packed from slot 0.
    for (int i = index; i < PLAYER_LIST_MAX - 1; ++i) player_list[i] = player_list[i + 1];
    if (player_counter > 0) --player_counter;
}

// These do nothing, and those returning int always give -1.
void Get_Target(int) {}
void Hud_Signal(float) {}
int Navigate_Point(int, bool) { return -1; }
int Get_Closest_Node(int) { return -1; }
void Alert_Buddies(int, float) {}
int Search_area(int, int, bool) { return -1; }
void Check_EMY_State(int) {}
