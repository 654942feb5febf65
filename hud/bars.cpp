// The HUD's status displays: ammunition strips and their low blink, health
// bars, full health of a unit and the target bar, portraits, the target
// arrow and the message flash.
#include <cmath>
#include <initializer_list>

#include "world/measure.h"
#include "world/state_ai.h"
#include "world/state_game.h"
#include "hud/hud_local.h"
#include "world/state_net.h"
#include "platform/platform.h"
#include "hud/hud_calls.h"
#include "world/item_rules.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/codes.h"
#include "world/world.h"

using namespace item_kind;
using namespace hud_index;

// Alpha given to every visible ammunition strip; Calculate_Bullet_Flash flips it between 0 and 1
// while ammunition is low and sets it back to 1 otherwise.
float bullet_alpha = 1.0f;
// flash_bullets says whether the low-ammunition blink runs; bullet_flash is its current phase,
// true while the strips are hidden.
bool flash_bullets = false, bullet_flash = false;
// TimerNow deadline of the next blink toggle.
int bullet_flash_timer = 0;

namespace {

// Row passes this as Set_Sprite's array argument, so every row change in this file uses the same
// array.
constexpr int HUD_ARRAY = 1;

void Row(int index, int row, int state, bool reset) { Set_Sprite(index, row, state, HUD_ARRAY, reset); }

bool Equipped_Slot() { return Valid_Slot(current_weapon); }

// Row base of the ammunition sheet by the equipped kind; grenades 12.
int Ammo_Row_Base(int kind) {
    // Each kind owns four rows from its base: base + 0 is a full strip and base + n a strip with n
    // rounds gone, as Calculate_Bullets picks them. Any kind not listed, pistols included, uses
    // base 0.
    switch (kind) {
        case ITEM_MACHINE_LEFT: case ITEM_MACHINE_RIGHT: case ITEM_MACHINE_WAS_EQUIPPED: return 16;
        case ITEM_GRENADE: case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: return 12;
        case ITEM_SHOTGUN_LEFT: case ITEM_SHOTGUN_RIGHT: case ITEM_SHOTGUN_WAS_EQUIPPED: return 8;
        case ITEM_RIFLE_LEFT: case ITEM_RIFLE_RIGHT: case ITEM_RIFLE_WAS_EQUIPPED: return 4;
        default: return 0;
    }
}

// Health bar index of a unit: width from its health, the alarm row at 20 or
// less, hidden below zero.
void Bar(int index, int unit, int full, float scale) {
    object& u = sprite[unit];
    // The clamp is written back into the unit, so health above full is lost, not just drawn
    // shorter.
    if (u.score > full) u.score = full;
    object& bar = hud[index];
    // Width is proportional to health: with full 100 and a scale of health_width / 100, a score of
    // 50 gives half of health_width.
    bar.width = (float)u.score * scale;
    // A score of exactly 0 leaves the row as it was; 1..20 shows the alarm row 15, and above 20
    // shows row 14.
    if (u.score != 0) Row(index, u.score <= 20 ? 15 : 14, anim_mode::ANIM_LOOP, false);
    if (u.score < 0) bar.alpha = 0;
}

}  // namespace

void Calculate_Bullets() {
    if (!hud) return;
    // Cleared on every call; Calculate_Bullet_Flash sets it again while ammunition is low.
    flash_bullets = false;
    int c = 0;
    int kind = ITEM_NONE;
    if (Equipped_Slot()) {
        kind = player_inv[current_weapon];
        // In water c stays 0, which hides every strip of a firearm; grenades read their count
        // below and are not affected.
        if (!player_in_water) c = player_inv_value2[current_weapon];
    }
    const int b = Ammo_Row_Base(kind);
    if (b == 12) {
        // The count of the stack is its clip; read, never written here.
        c = player_inv_value[current_weapon];
        // Grenades show one icon per grenade, up to four: icon k shows while more than k are left,
        // on row 15 - k, so two grenades light icons 0 and 1 on rows 15 and 14.
        for (int k = 0; k < 4; ++k) {
            object& o = hud[HUD_AMMO_0 + k];
            if (c > k) {
                o.alpha = bullet_alpha;
                Row(HUD_AMMO_0 + k, 15 - k, anim_mode::ANIM_LOOP, true);
            } else {
                o.alpha = 0;
            }
        }
        return;
    }
    for (int k = 0; k < 4; ++k) {
        object& o = hud[HUD_AMMO_0 + k];
        // Firearms: strip k stands for rounds 4k+1..4k+4. With c = 6, strip 0 is full (row b),
        // strip 1 holds 2 of 4 (row b + 2) and strips 2 and 3 are hidden; 16 or more rounds fill
        // all four.
        if (c > 4 * k) {
            o.alpha = bullet_alpha;
            const int row = c <= 4 * k + 4 ? b + (4 * k + 4 - c) : b;
            Row(HUD_AMMO_0 + k, row, anim_mode::ANIM_LOOP, true);
        } else {
            o.alpha = 0;
        }
    }
}

bool Ammunition_Low() {
    if (!Equipped_Slot()) return false;
    // Low thresholds per kind: machine gun 10, shotgun 4, rifle 3, grenade 1, pistol 6.
    // ITEM_GRENADE itself falls to default and is never low.
    switch (player_inv[current_weapon]) {
        case ITEM_MACHINE_LEFT: case ITEM_MACHINE_RIGHT: case ITEM_MACHINE_WAS_EQUIPPED:
            return INV_MACHINE_COUNT <= 10;
        case ITEM_SHOTGUN_LEFT: case ITEM_SHOTGUN_RIGHT: case ITEM_SHOTGUN_WAS_EQUIPPED:
            return INV_SHOTGUN_COUNT <= 4;
        case ITEM_RIFLE_LEFT: case ITEM_RIFLE_RIGHT: case ITEM_RIFLE_WAS_EQUIPPED: return INV_RIFLE_COUNT <= 3;
        case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: return INV_GRENADE_COUNT <= 1;
        case ITEM_PISTOL_INV: case ITEM_PISTOL_WAS_EQUIPPED: {
            const int model = player_inv_value[current_weapon];
            // Two pistol models are never low while has_unlimited is set.
            const bool endless = has_unlimited && (model == pistol_model::PISTOL_WESTON ||
                                                   model == pistol_model::PISTOL_MOOR_TRAINING);
            return !endless && INV_PISTOL_COUNT <= 6;
        }
        default: return false;
    }
}

void Calculate_Bullet_Flash() {
    // Outside walk mode, or with no equipped weapon, the blink state is left as it is.
    if (game_mode != game_mode_code::walk || !Equipped_Slot()) return;
    // Refreshes the inventory first so the counts tested below are current.
    hud_calls.calculate_inventory();
    if (Ammunition_Low()) {
        flash_bullets = true;
    } else {
        flash_bullets = false;
        bullet_alpha = 1.0f;
    }
    const int now = TimerNow();
    // Toggles at most once per 150 ms: at now 1000 with a deadline of 900 the strips flip, and the
    // next flip waits until after 1150.
    if (flash_bullets && now > bullet_flash_timer) {
        bullet_flash = !bullet_flash;
        bullet_alpha = bullet_flash ? 0.0f : 1.0f;
        bullet_flash_timer = now + 150;
    }
}

void Calculate_Lifebar() {
    if (!hud || !sprite) return;
    // A vitality of 0 gives scale 0 instead of a division by zero.
    float scale = PLY_VITALITY != 0 ? health_width / (float)PLY_VITALITY : 0.0f;
    if (player_type == 0 && Valid_Sprite(ply_id)) Bar(HUD_HEALTH, ply_id, PLY_VITALITY, scale);
    // With BUDDY_VITALITY 0 the buddy bar reuses the player's scale.
    if (BUDDY_VITALITY != 0) scale = health_width / (float)BUDDY_VITALITY;
    if (player_type == 0 && Valid_Sprite(p1_buddy) && dm_game == 0) Bar(HUD_BUDDY_HEALTH, p1_buddy, BUDDY_VITALITY, scale);
    // Collapses the second bar when its owner is absent: no buddy in a normal game, or no second
    // player in a deathmatch.
    if ((dm_game == 0 && p1_buddy == -1) || (dm_game != 0 && p2_id == -1)) hud[HUD_BUDDY_HEALTH].width = 0;
}

float Calculate_Emybar(int index) {
    if (!sprite || !Valid_Sprite(index)) return 0.0f;
    const int full = Calculate_TotalScore(index);
    const int h = sprite[index].score;
    if (h <= 0) return 0.0f;
    // The player alarms at 20 or less; any other unit alarms at a third of its full health or
    // less, so full 90 alarms from 30 down (integer division: full 100 alarms from 33).
    const bool alarm = index == ply_id ? h <= 20 : full / 3 >= h;
    if (hud) Row(HUD_TARGET_FILL, alarm ? 15 : 14, anim_mode::ANIM_LOOP, false);
    // The ratio of full to current health: full 90 at health 30 gives 3.0. The early return at 0
    // or below leaves the fill row as it was last set.
    return (float)full / (float)h;
}

void Hud_Face_Unit(int loop, int slot) {
    if (!hud || !sprite) return;
    using namespace unit_status;
    const int portrait = slot == 0 ? HUD_PORTRAIT : HUD_BUDDY_PORTRAIT;
    // Base row 0 for slots 0 and 2 (slot 2 draws on the buddy portrait), 12 for the buddy. +6
    // picks the wounded set at score 1..30, only for the player or p1_buddy. Offsets within a set:
    // +1 calm, +2 hit, +3 action, +4 reload or weapon change, +5 dying.
    int b = slot == 1 ? 12 : 0;
    const object* u = Valid_Sprite(loop) ? &sprite[loop] : nullptr;
    const bool dying = u && u->status == STATUS_DYING;
    if (u && loop == ply_id && PLY_VITALITY != 0 && u->score != 0 && u->score <= 30) b += 6;
    else if (u && loop == p1_buddy && BUDDY_VITALITY != 0 && u->score != 0 && u->score <= 30) b += 6;
    // A dead player's portrait is left as it is unless the unit is still dying; a dead buddy holds
    // row 25.
    if (slot == 0 && ply_dead && !dying) return;
    if (slot == 1 && ply_buddy_dead && !dying) {
        Row(portrait, 25, anim_mode::ANIM_ONCE_HOLD, false);
        return;
    }
    if (!u) return;
    switch (u->status) {
        case STATUS_IDLE: case STATUS_WALK: case STATUS_ALERT:
            // While the player reloads the calm row is skipped, because the reload row set after
            // the switch replaces it.
            if (!(slot == 0 && reloading)) Row(portrait, b + 1, anim_mode::ANIM_LOOP, false);
            break;
        case STATUS_HIT: case STATUS_FOOTSHOT: Row(portrait, b + 2, anim_mode::ANIM_ONCE_HOLD, true); break;
        case STATUS_FALLING: case STATUS_FIRE: case STATUS_KNIFE: case STATUS_THROW:
            Row(portrait, b + 3, anim_mode::ANIM_ONCE_HOLD, true);
            break;
        case STATUS_DYING: Row(portrait, b + 5, anim_mode::ANIM_ONCE_HOLD, false); break;
        case STATUS_MERCY: Row(portrait, b + 5, anim_mode::ANIM_ONCE_HOLD, true); break;
        default: break;
    }
    // Runs after the status switch, so the reload row wins over any row set there.
    if (slot == 0 && (reloading || (next_weapon != -1 && loop == ply_id)))
        Row(portrait, b + 4, anim_mode::ANIM_LOOP, false);
}

void Calculate_Target_Arrow() {
    if (!hud) return;
    object& arrow = hud[HUD_ARROW];
    arrow.alpha = 0;
    if (arrow_point == -1 || !sprite || !Valid_Sprite(arrow_point) || quit_active) return;
    const object& t = sprite[arrow_point];
    // x1, y1 is the view centre in world coordinates; x2, y2 is the centre of the target's box.
    const float x1 = -camX, y1 = -camY;
    const float x2 = t.w + t.box_width / 2, y2 = t.z + t.box_height / 2;
    const float a = std::atan2(y2 - y1, x2 - x1);
    const float d = Node_Distance(x1, y1, x2, y2);
    // The arrow sits on a circle of radius 1 / 1.9 around the origin, in the target's direction.
    const float dx = std::cos(a) / 1.9f, dy = std::sin(a) / 1.9f;
    // Uses 3.14 for pi, and negative angles are wrapped: -pi/2 becomes about 270 degrees.
    float degrees = a * 180.0f / 3.14f;
    if (degrees < 0) degrees += 360.0f;
    // Shown only when the target is farther than 0.36 from the view centre; otherwise the arrow
    // stays hidden, since alpha was already set to 0.
    if (d > 0.36f) arrow.alpha = 1.0f;
    arrow.angle = degrees;
    // Offsets by half the arrow's size so that its centre, not its corner, lies on the circle.
    arrow.x = dx - arrow.width / 2;
    arrow.y = dy - arrow.height / 2;
}

void Message_Fx() {
    msg_fx = true;
    // msg_fx stays on until this deadline, 50 ms from now.
    msg_fx_timer = TimerNow() + 50;
}
