// The mouse step of the input phase: what the pointer is over and where a
// shot would land, the enemy health bar, dropping the carried item, clicked
// pickups, the cursor picture and the camera's look-ahead toward the pointer.
#include <cmath>
#include <initializer_list>

#include "world/state_ai.h"
#include "world/measure.h"
#include "world/shared_rules.h"
#include "world/state_game.h"
#include "player/player_calls.h"
#include "platform/keys.h"
#include "player/control_local.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/world.h"
#include "world/state_hud.h"

using namespace hover_kind;
using namespace hit_zone;
using namespace object_kind;
using namespace unit_type;

// ---- Hover boxes ------------------------------------------------------------------------

hover_box Pickup_Box(const object& fx, float m) {
    // The middle half of the item picture, trimmed by a quarter on each side and then widened by
    // m. Example: width 0.2 gives an x range from x+0.05-m to x+0.15+m.
    float qw = fx.width / 4, qh = fx.height / 4;
    return {fx.x + qw - m, fx.x + fx.width - qw + m, fx.y + qh - m, fx.y + fx.height - qh + m};
}

hover_box Shootable_Box(const object& o, float m) {
    // A single door's margin becomes its whole box width.
    if (o.type == DOR && o.sector_action == door_type::TYPE_SINGLE_DOOR) m = o.box_width;
    hover_box b{o.w - m, o.w + o.box_width + m, o.z - m, o.z + o.box_height + m};
    if (o.type == BAG) {
        // Most bags reach four box heights up. A boss is lowered to 1.5 afterwards, since it also
        // passes the first test.
        if (o.sector != SEAGULL && o.sector != SEAGULL2 && o.sector != TUNNEL) b.top = o.z + 4 * o.box_height + m;
        if (o.sector == UNIT_BOSS) b.top = o.z + 1.5f * o.box_height + m;
    } else if (o.type == DOR) {
        switch (o.sector_action) {
            case door_type::BARREL: b.top = o.z + 3 * o.box_height + m; break;
            case door_type::TYPE_SINGLE_DOOR: b.top = o.z + 5 * o.box_height + m; break;
            case door_type::DOUBLE:
            case door_type::DOUBLE_BACK:
                // Double doors use the drawn picture, pulled in by m at the sides and by one box
                // height at the bottom and top.
                b = {o.x + m, o.x + o.width - m, o.y + o.box_height, o.y + o.height - o.box_height};
                break;
            default: break;
        }
    }
    return b;
}

hover_box Ladder_Box(const object& o) { return {o.x, o.w + o.box_width, o.y, o.z + o.box_height}; }

hover_box Usable_Box(const object& o, float m, bool open_world) {
    // Outside the open world, lights and switches sit on the wall, so their box covers only four
    // to six box heights up.
    bool on_wall = !open_world && (o.sector_action == obj_kind::OBJ_LIGHT1 || o.sector_action == obj_kind::OBJ_SWITCH);
    if (on_wall) return {o.w - m, o.w + o.box_width + m, o.z - m + 4 * o.box_height, o.z + 6 * o.box_height + m};
    return {o.w - m, o.w + o.box_width + m, o.z - m, o.z + 4 * o.box_height + m};
}

float Unit_Margin(const object& u, float m) {
    bool big = u.sector == UNIT_SHOTGUN || u.sector == UNIT_MACHINE || u.sector == UNIT_GUARD;
    // Shotgunners, machine gunners and guards get the wide margin, which is also used for their
    // head band in Aim_At.
    return big ? HOVER_MARGIN_WIDE : m;
}

hover_box Unit_Box(const object& u, float m) {
    m = Unit_Margin(u, m);
    // Monkeys, dogs and boxes are one box height tall; other units are four.
    bool low = u.sector == MONKEY || u.sector == DOG || u.sector == unit_type::BOX;
    float tall = low ? 1.0f : 4.0f;
    return {u.w - m, u.w + u.box_width + m, u.z - m, u.z + tall * u.box_height + m};
}

// Below one box height the caller's zone stands. Above it the zone is body; above three heights it
// is head, but only inside a band narrowed to m/2 each side, else false. Example: z 0, box height
// 0.05: my 0.03 keeps foot, 0.1 gives body, 0.17 gives head if centred.
bool Hit_Zone(const object& o, float m, float mx, float my, int& zone) {
    if (my > o.z + o.box_height) zone = TARGET_BODY;
    if (my > o.z + 3 * o.box_height) {
        if (o.w - m / 2 < mx && mx < o.w + o.box_width + m / 2) zone = TARGET_HEAD;
        else return false;
    }
    return true;
}

// -1 leaves the zone from Hit_Zone; otherwise the kind always takes the returned zone.
int Zone_Override(const object& o, bool is_bag) {
    const int k = o.sector;
    if (is_bag) {
        if (k == UNIT_ARMOUR_TURRET || k == UNIT_ARMOUR_TANK || k == SIGNPOST || k == TUNNEL || k == UNIT_BOSS ||
            k == UNIT_BARREL)
            return TARGET_BODY;
        if (k == SEAGULL || k == SEAGULL2) return TARGET_HEAD;
        return -1;
    }
    bool turret = (k == BOMBER || k == UNIT_MORTAR) && o.onDeath_action == movable_kind::TURRET;
    if (turret || k == UNIT_ARMOUR_TURRET || k == UNIT_ARMOUR_TANK || k == MONKEY || k == DOG || k == unit_type::BOX ||
        k == UNIT_BOSS)
        return TARGET_BODY;
    return -1;
}

// A weapon that cannot pick its spot: the machine gun without its sight and the shotgun.
static bool Weapon_Hits_Body() { return (has_machine_equipped && !has_sight) || has_shotgun_equipped; }

// ---- Cursor -------------------------------------------------------------------------------

int Cursor_Row(const cursor_inputs& in, bool& radar_reset) {
    using namespace cursor_row;
    int row = -1;
    const bool alive = !in.player_dead;
    // Reported to the caller, which restarts the radar animation whenever the plain pointer rule
    // applies.
    radar_reset = in.unit_selected == -1 && !in.reloading && alive && !in.on_pickup;
    if (radar_reset) row = CURSOR_POINTER;
    // With a unit selected and nothing under the pointer, Ctrl forces the aim row; over the play
    // field it shows fire while the hero is firing, else aim.
    if (!in.reloading && alive && !in.carried && in.unit_selected != -1 && in.hover == HOVER_NONE && !in.on_pickup) {
        if (in.ctrl) row = CURSOR_AIM;
        else if (in.hud_corner && in.has_player) row = in.player_firing ? CURSOR_FIRE : CURSOR_AIM;
        else if (!in.hud_corner) row = CURSOR_POINTER;
    }
    if (in.on_pickup && !in.reloading && alive && in.hover != HOVER_UNIT && in.hud_corner)
        row = in.hover == HOVER_USABLE ? CURSOR_USE : CURSOR_PICKUP;
    if (!in.reloading && !in.carried && !in.on_pickup && in.hud_corner && alive) {
        if (in.hover == HOVER_OBJECT) row = CURSOR_TARGET;
        else if (in.hover == HOVER_LADDER) row = CURSOR_FIRE;
        else if (in.hover == HOVER_UNIT && in.stored_target != -1) {
            // A target with no score left, or a barrel, gets the plain target row; a living one
            // shows the zone row unless the body zone is chosen.
            if (in.target_score <= 0 || in.target_is_barrel) row = CURSOR_TARGET;
            else row = in.zone == TARGET_BODY ? CURSOR_TARGET : CURSOR_TARGET_ZONE;
        }
    }
    if (in.on_hud_buttons) row = CURSOR_POINTER;
    if (in.reloading && alive) row = CURSOR_RELOAD;
    if (in.player_dead) row = CURSOR_POINTER;
    // -1 when no rule applied; the caller then keeps the current picture.
    return row;
}

static void Choose_Cursor() {
    cursor_inputs in{};
    in.reloading = reloading;
    in.player_dead = ply_dead;
    in.on_pickup = on_pickup;
    in.carried = mouse_grabbed;
    in.ctrl = keys[VK_CONTROL];
    in.hud_corner = hud_corner;
    in.has_player = Valid_Sprite(ply_id);
    in.player_firing = in.has_player && sprite[ply_id].status == unit_status::STATUS_FIRE;
    in.on_hud_buttons = on_hud_buttons;
    in.unit_selected = unit_selected;
    in.hover = on_selected_man;
    in.stored_target = stored_target;
    in.zone = targeted;
    // With no valid target, score and barrel keep the values given by in{}.
    if (Valid_Sprite(stored_target)) {
        in.target_score = sprite[stored_target].score;
        in.target_is_barrel = sprite[stored_target].sector == UNIT_BARREL;
    }
    bool radar_reset = false;
    int row = Cursor_Row(in, radar_reset);
    if (radar_reset) hud[hud_index::HUD_RADAR].anim = 0;
    // The last rule that applies wins: only its row is set, so the picture's
    // animation is not restarted by an earlier rule each pass.
    if (row >= 0) Set_Sprite(hud_index::HUD_CURSOR, row, anim_mode::ANIM_LOOP, 1, false);
}

void UpdateMouseCursor() {
    if (!hud) return;
    object& c = hud[hud_index::HUD_CURSOR];
    const float W = hud1width, H = hud1height;
    // The cell is centred on the screen-space pointer.
    c.x = c.w = real_mouseX - W / 2;
    c.y = c.z = real_mouseY - H / 2;
    using namespace cursor_row;
    // The arrow pictures have their tip up and left of the cell's centre.
    if (c.anim == CURSOR_POINTER || c.anim == CURSOR_FIRE || c.anim == CURSOR_PICKUP || c.anim == CURSOR_AIM) {
        c.x += W / 6;
        c.y -= H / 6;
    }
    c.width = W;
    c.height = H;
}

// ---- Map cell under the pointer, the way ahead ------------------------------------------


float Calculate_Offset(bool is_a_sprite) { return is_a_sprite ? 0.0f : HOVER_MARGIN; }

// Walks from the sprite's centre toward (x2, y2) in steps of 0.005. The step's length is 0.005 up
// to rounding, so n comes to about 2, and three points up to about 0.015 ahead are tested. A
// target at the centre itself is tested along +x, since atan2(0, 0) is 0.
bool Get_Next_Tile(int k, float x2, float y2) {
    if (!Valid_Sprite(k)) return false;
    const object& s = sprite[k];
    float x = Centre_X(s), y = Centre_Y(s);
    // The sprite's own cell reads as free for the test and then gets back
    // exactly what it held (a buddy or a player need not have claimed it).
    const int own = World_Cell_At(x, y);
    const char held = own >= 0 ? map_col[own] : 0;
    if (own >= 0) map_col[own] = cell_code::CELL_FREE;
    float angle = std::atan2(y2 - y, x2 - x);
    float sx = 0.005f * std::cos(angle), sy = 0.005f * std::sin(angle);
    float length = Node_Distance(0, 0, sx, sy);
    int n = length > 0 ? (int)(0.01f / length) : 0;
    bool clear = true;
    for (int j = 0; j <= n && clear; ++j) {
        x += sx;
        y += sy;
        // Off the grid is no way to walk.
        int cell = World_Cell_At(x, y);
        // Free and water cells both let the hero pass.
        clear = cell >= 0 && (map_col[cell] == cell_code::CELL_FREE || map_col[cell] == cell_code::CELL_WATER);
    }
    if (own >= 0) map_col[own] = held;
    return clear;
}

// ---- The steps of the mouse pass ------------------------------------------------------

namespace {

// Shows the hovered or hit object's health bar over it (hud[44] frame, hud[45] fill).
void Enemy_Bar() {
    object& frame = hud[hud_index::HUD_TARGET_FRAME];
    object& fill = hud[hud_index::HUD_TARGET_FILL];
    // Hidden at the start of every pass; shown only while the timer runs, the target is alive and
    // it is not a signpost or tunnel.
    frame.alpha = fill.alpha = 0;
    if (!Valid_Sprite(hud_target_health)) return;
    const object& t = sprite[hud_target_health];
    bool sign = t.type == BAG && (t.sector == SIGNPOST || t.sector == TUNNEL);
    if (t.score <= 0 || sign || TimerNow() >= hud_target_health_timer) return;
    frame.alpha = 1;
    // Sprite positions are in world space; adding the camera offset places the bar in screen
    // space.
    frame.x = t.x + camX;
    frame.y = t.y + camY + t.height;
    frame.width = t.width;
    frame.height = t.height / 6;
    // The fill is inset by a tenth of the width and a fifth of the height. Example: a frame 0.2
    // wide gives a fill 0.16 wide before the division below.
    float mx = frame.width / 10, my = frame.height / 5;
    fill.alpha = 1;
    fill.x = frame.x + mx;
    fill.y = frame.y + my;
    fill.width = frame.width - 2 * mx;
    fill.height = frame.height - 2 * my;
    float e = player_calls.calculate_emybar(hud_target_health);
    // The fill width is divided by calculate_emybar's result; a result of zero or less hides the
    // fill.
    fill.width = e > 0 ? fill.width / e : 0;
}

// The HUD panels that take the pointer off the play field while shown.
constexpr int PLAY_FIELD_COVERS[] = {
    hud_index::HUD_PANEL_PLAYER,      hud_index::HUD_STATS,        hud_index::HUD_PANEL_BAG,
    hud_index::HUD_PANEL_RADAR,       hud_index::HUD_PANEL_RADAR_FOOT, hud_index::HUD_PANEL_BUDDY,
    hud_index::HUD_BUDDY_HEALTH,      hud_index::HUD_PANEL_INVENTORY,  hud_index::HUD_QUIT,
    hud_index::HUD_INV_15,            hud_index::HUD_PANEL_CLOCK,      hud_index::HUD_PANEL_DIM};

bool Over_Play_Field() {
    // The pointer is moved into the panels' space by the camera offset. Only panels at full alpha
    // block it, so a fading panel does not.
    float tx = hud_mouseX + camX, ty = hud_mouseY + camY;
    for (int i : PLAY_FIELD_COVERS) {
        const object& h = hud[i];
        if (h.alpha == 1.0f && hover_box{h.w, h.w + h.box_width, h.z, h.z + h.box_height}.Holds(tx, ty)) return false;
    }
    return true;
}

// The item on the mouse goes down beside the player when clicked over the
// play field; it stays on the mouse when it cannot (no player, a sell point,
// no free cell, a full effect table).
void Drop_Carried_Item() {
    using namespace item_kind;
    if (!hud_corner || !mouse_grabbed || !mouseleft) return;
    // The ammo crate never drops this way; Dump_Crate handles it.
    if (mouse_inv == ITEM_VALUABLE && mouse_inv_value == valuable_kind::VALUABLE_AMMO_CRATE) return;
    // Only for player_type 0. Near a sell point only gold can be dropped.
    if (Valid_Sprite(ply_id) && player_type == 0 && (!near_sell || mouse_inv == ITEM_GOLD)) {
        object& p = sprite[ply_id];
        const float cx = Centre_X(p), cy = Centre_Y(p);
        if (New_FX(cx, cy, cx, cy, 13, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 3, fx_type::FX_ITEM, 1.0f,
                   mouse_inv_value, mouse_inv, fx_state::FX_STATE_PLAIN, -1, 2, mouse_inv_value1, mouse_inv_value2)) {
            // Dropping cancels a reload in progress and returns the hero to idle.
            if (reloading) {
                ShotIdle(ply_id);
                p.anim_state = 0;
                p.update = true;
                p.fire_target = -1;
                reloading = false;
            }
            if (mouse_inv != 0) PickUp_Sfx(mouse_inv);
            GUN_SPECIAL = GUN_SPECIAL2 = 0;
            // An item marked as equipped empties its equipment slot when dropped.
            switch (mouse_inv) {
                case ITEM_RIFLE_WAS_EQUIPPED:
                case ITEM_MACHINE_WAS_EQUIPPED:
                case ITEM_SHOTGUN_WAS_EQUIPPED:
                case ITEM_PISTOL_WAS_EQUIPPED:
                case ITEM_GRENADE_WAS_EQUIPPED: current_weapon = -1; break;
                case ITEM_HELMET_WAS_EQUIPPED: current_helmet = -1; break;
                case ITEM_MEDAL_WAS_EQUIPPED: current_medal = -1; break;
                case ITEM_BOOTS_WAS_EQUIPPED: current_boot = -1; break;
                default: break;
            }
            mouse_inv = mouse_inv_value = mouse_inv_value1 = 0;
            mouse_grabbed = false;
        }
    }
    // Totals are recalculated and the click is consumed even when the drop failed.
    Calculate_Inventory();
    player_calls.calculate_bullets();
    Calculate_Stats();
    mouseleft = mouseheld = false;
}

// The blink of the old highlighted target ends shown.
void Unflash_Old_Target() {
    if (object* o = Combined_Object(flash_on)) o->alpha = 1;
}

// target_flash_timer is set to toggle_at and the longer timer to 300 ticks from now.
void Start_Target_Flash(int k, int toggle_at) {
    Unflash_Old_Target();
    flash_on = k;
    target_flash_timer = toggle_at;
    target_flash_mtimer = TimerNow() + 300;
}

// No hovering or aiming while reloading or while a weapon switch is pending.
bool Free_To_Aim() { return !reloading && next_weapon == -1; }

void Upkeep(int k, int now) {
    object& o = sprite[k];
    if (o.type == UNT) o.tile_row = Unit_Cell(k);
    // A highlight ends once its timer passes.
    if (o.flash_target && now > o.flash_timer) {
        o.flash_target = false;
        o.flash_timer = 0;
    }
    bool blinks = o.type == UNT || o.type == BAG || o.type == DOR;
    // A death blink toggles alpha every 50 ticks. flash_no_count is one counter for all sprites,
    // and the toggle that takes it past 3 ends this sprite's blinking.
    if (blinks && o.death_flash && !o.flash_target && now > o.dflash_timer) {
        o.alpha = o.alpha > 0 ? 0.0f : 1.0f;
        o.dflash_timer = now + 50;
        if (++flash_no_count > 3) o.death_flash = false;
    }
    // A unit that is not blinking is forced fully visible.
    if (o.type == UNT && !o.death_flash) o.alpha = 1;
}

void Count_On_Ground(const object& e) {
    using namespace item_kind;
    switch (e.item_type) {
        // A dropped pistol counts its loaded rounds in value2; ammo and food count their value.
        case ITEM_PISTOL: INV_PISTOL_ADD += e.value2; break;
        case ITEM_PISTOL_AMMO: INV_PISTOL_ADD += e.value; break;
        case ITEM_RIFLE_AMMO: INV_RIFLE_ADD += e.value; break;
        case ITEM_SHOTGUN_AMMO: INV_SHOTGUN_ADD += e.value; break;
        case ITEM_MACHINE_AMMO: INV_MACHINE_ADD += e.value; break;
        case ITEM_BEANS:
        case ITEM_HEALTH_KIT:
        case ITEM_APPLE:
        case ITEM_BREAD:
        case ITEM_FISH: INV_HEALTH_ADD += e.value; break;
        default: break;
    }
}

void Pickup_Hover(int k) {
    // Every visible item pickup is counted toward the ground totals, whether or not the pointer is
    // over it.
    const int i = Combined_Fx_Index(k);
    object& e = Fx[i];
    if (e.type != fx_type::FX_ITEM || e.mouseover || e.turn_off) return;
    e.flash_target = false;
    Count_On_Ground(e);
    // A unit or object already under the pointer takes precedence over pickups.
    if (on_selected_man == HOVER_UNIT || on_selected_man == HOVER_OBJECT || !Valid_Sprite(ply_id) || !Free_To_Aim())
        return;
    if (!Pickup_Box(e, fx_offset).Holds(mouseX, mouseY)) return;
    on_pickup = true;
    // The highlight and HUD check are skipped while the button is held.
    if (!mouseheld) e.flash_target = true;
    pkp_msg_target = i;
    if (!mouseheld) player_calls.hud_check();
    // Acts only on the press edge, when the button is down but not yet held.
    if (mouseleft && !mouseheld) {
        // Marked for collection; taken now when within reach, else on the way.
        Start_Target_Flash(k, 0);
        ply_pickup_target = i;
        Pickup_Check(ply_id, ply_pickup_target, 0);
    }
}

// The BAG kinds aimed at like units (by zone).
bool Armoured_Bag(int kind) {
    return kind == UNIT_ARMOUR_HEAD || kind == UNIT_DUMMY || kind == UNIT_ARMOUR_FULL || kind == UNIT_ARMOUR_TURRET ||
           kind == UNIT_BOSS || kind == UNIT_ARMOUR_TANK;
}

// The hit-zone rule, then the kind's and the weapon's overrides.
void Aim_At(const object& o, float m, bool is_bag) {
    // A pointer outside the head band drops the target. The overrides still rewrite targeted, but
    // with no target stored it is not used.
    if (!Hit_Zone(o, m, mouseX, mouseY, targeted)) {
        on_selected_man = HOVER_NONE;
        stored_target = -1;
    }
    int zone = Zone_Override(o, is_bag);
    if (zone >= 0) targeted = zone;
    if (Weapon_Hits_Body()) targeted = TARGET_BODY;
}

void Shootable_Hover(int k) {
    const object& o = sprite[k];
    bool kind = o.type == DOR || (o.type == BAG && !o.moving) ||
                (o.type == OBJ && o.sector_action == obj_kind::OBJ_SCARE) ||
                o.sector_action == obj_kind::OBJ_RESCUE || o.sector_action == obj_kind::OBJ_SCARECROW;
    // Priority 3, a cleared grab_switch or no score left make the object unshootable.
    if (!kind || o.score <= 0 || o.priority == 3 || !o.grab_switch || o.turn_off) return;
    if (!Shootable_Box(o, fx_offset).Holds(mouseX, mouseY)) return;
    on_pickup = false;
    // Doors and plain objects are always hit in the body.
    if (o.type != BAG) {
        on_selected_man = HOVER_OBJECT;
        stored_target = k;
        targeted = TARGET_BODY;
        return;
    }
    if (o.sector == UNIT_BOSS) {
        hud_target_health = k;
        // The boss bar's timer is refreshed each pass while hovered, so the bar goes 10 ticks
        // after the pointer leaves.
        hud_target_health_timer = TimerNow() + 10;
    }
    // stored_target is cleared each pass in Mouse_Code, so a held button over a bag leaves it
    // untargeted.
    if (mouseheld) return;
    stored_target = k;
    // Armoured kinds are aimed at like units, starting at the foot zone.
    on_selected_man = Armoured_Bag(o.sector) ? HOVER_UNIT : HOVER_OBJECT;
    targeted = Armoured_Bag(o.sector) ? TARGET_FOOT : TARGET_BODY;
    Aim_At(o, fx_offset, true);
}

void Ladder_Hover(int k) {
    const object& o = sprite[k];
    if (o.type != LAD || !o.grab_switch || o.turn_off || !Ladder_Box(o).Holds(mouseX, mouseY)) return;
    on_selected_man = HOVER_LADDER;
    stored_target = k;
}

bool Usable_Kind(int kind) {
    using namespace obj_kind;
    return kind != OBJ_NONE && kind != OBJ_SHOP && kind != OBJ_LIGHT && kind != OBJ_NOCOL && kind != OBJ_SEAGULL &&
           kind != OBJ_SEAGULL2 && kind != OBJ_VAN_SHADOW && kind != OBJ_SCARE;
}

void Usable_Hover(int k) {
    const object& o = sprite[k];
    if (o.type != OBJ || o.mouseover || o.score <= 0 || o.turn_off || o.linked_sprite == linked_kind::LINKED_DOG ||
        !Usable_Kind(o.sector_action))
        return;
    if (!Usable_Box(o, fx_offset, in_open_world).Holds(mouseX, mouseY)) return;
    on_selected_man = HOVER_USABLE;
    stored_target = k;
    // Setting on_pickup makes Cursor_Row show the use picture.
    on_pickup = true;
}

void Unit_Hover(int k) {
    using namespace unit_status;
    const object& u = sprite[k];
    if (u.type != UNT || u.mouseover || u.turn_off || (u.sector == DUCK && u.status == STATUS_IDLE) ||
        u.sector == UNIT_BIRD || u.status == STATUS_FALLEN || u.status == STATUS_CORPSE ||
        u.status == STATUS_REMOVED || u.onDeath_action == movable_kind::TANK_TOP)
        return;
    // A unit whose linked_sprite equals player_type is never hovered.
    if (!Unit_Box(u, fx_offset).Holds(mouseX, mouseY) || u.linked_sprite == player_type) return;
    on_selected_man = HOVER_UNIT;
    if (u.score > 0) on_pickup = false;
    stored_target = k;
    targeted = TARGET_FOOT;
    // The unit's own margin is passed, so wide units also get a wider head band.
    Aim_At(u, Unit_Margin(u, fx_offset), false);
}

}  // namespace

void Hover_Pass() {
    const int now = TimerNow();
    fx_offset = Calculate_Offset(false);
    // var5 lists the combined indices of visible entries; at most MAX_VISIBLE are scanned.
    int count = new_no_sprites < MAX_VISIBLE ? new_no_sprites : MAX_VISIBLE;
    for (int n = 0; n < count; ++n) {
        const int k = var5[n];
        if (Combined_Is_Fx(k)) {
            // Effect entries are tested only as pickups.
            if (Valid_Fx(Combined_Fx_Index(k))) Pickup_Hover(k);
            continue;
        }
        if (!Valid_Sprite(k)) continue;
        Upkeep(k, now);
        // After a unit is hovered, the remaining sprites skip the object, ladder and usable tests.
        // Unit_Hover still runs for them, so the last hovered unit in the list is the one kept.
        if (on_selected_man != HOVER_UNIT && Free_To_Aim()) {
            Shootable_Hover(k);
            if (on_selected_man != HOVER_UNIT) Ladder_Hover(k);
            if (on_selected_man != HOVER_UNIT && !mouseheld) Usable_Hover(k);
        }
        if (Free_To_Aim()) Unit_Hover(k);
    }
}

// ---- Camera ------------------------------------------------------------------------------

lean_rect Lean_Rect_Of(const object& o) { return {o.x, o.y, o.x + o.width, o.y + o.height}; }

namespace {
bool Overlaps(const lean_rect& a, const lean_rect& b) {
    // Strict tests: rectangles that only touch do not overlap.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
float Clamp_To(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// Tries leans from full to none in twentieths, keeping the first that fits. k of 0 always fits, so
// an offset is always written. Example: pointer_x 0.8 gives want_x 0.4; if the full lean fits,
// off_x is -0.4.
void Look_Ahead_Offset(const lean_view& v, float& off_x, float& off_y) {
    const float mid_x = (v.hero.x0 + v.hero.x1) / 2, mid_y = v.hero.y0;
    // Half way toward where the pointer would be with the view on the hero;
    // the pointer is read in view units, so the lean is the same whatever
    // the camera does meanwhile.
    const float want_x = v.pointer_x / 2, want_y = v.pointer_y / 2;
    const float half_w = v.zoom, half_h = v.zoom * v.ratio;
    // The view centre's range: the camera follow keeps the view on the map.
    const float centre_x_lo = -(v.map_start_x - v.zoom), centre_x_hi = -(v.zoom - 0.05f * v.map_width);
    const float centre_y_lo = -(v.map_start_y - half_h), centre_y_hi = -(half_h - 0.05f * v.map_height);
    // The longest lean, in twentieths, that leaves the hero whole on screen
    // and clear of every panel once the view has come to rest.
    for (int k = 20; k >= 0; --k) {
        const float t = k / 20.0f;
        float cx = mid_x + want_x * t, cy = mid_y + want_y * t;
        if (centre_x_lo <= centre_x_hi) cx = Clamp_To(cx, centre_x_lo, centre_x_hi);
        if (centre_y_lo <= centre_y_hi) cy = Clamp_To(cy, centre_y_lo, centre_y_hi);
        // The hero's rectangle relative to the view centre, which is the space the panels and half
        // sizes use.
        const lean_rect on_screen{v.hero.x0 - cx, v.hero.y0 - cy, v.hero.x1 - cx, v.hero.y1 - cy};
        bool clear = k == 0;
        if (!clear) {
            clear = on_screen.x0 >= -half_w && on_screen.x1 <= half_w && on_screen.y0 >= -half_h &&
                    on_screen.y1 <= half_h;
            for (int i = 0; clear && i < v.panel_count; ++i) clear = !Overlaps(on_screen, v.panels[i]);
        }
        if (clear) {
            off_x = -want_x * t;
            off_y = -want_y * t;
            break;
        }
    }
    // Since the lean is at most half the pointer, these caps bite only when the pointer is beyond
    // ±1.4 in x or ±1.2 in y.
    if (off_x >= 0.7f) off_x = 0.7f;
    if (off_x <= -0.7f) off_x = -0.7f;
    if (off_y >= 0.6f) off_y = 0.6f;
    if (off_y <= -0.6f) off_y = -0.6f;
}

void Camera_Look_Ahead() {
    if (!Valid_Sprite(ply_id)) return;
    lean_view v;
    v.hero = Lean_Rect_Of(sprite[ply_id]);
    v.pointer_x = real_mouseX;
    v.pointer_y = real_mouseY;
    v.zoom = zoom_factor;
    v.ratio = sc_ratio;
    v.map_start_x = map_startX;
    v.map_start_y = map_startY;
    v.map_width = (float)MAP_WIDTH;
    v.map_height = (float)MAP_HEIGHT;
    // The panels of the play screen that are shown.
    for (int h : {hud_index::HUD_PANEL_RADAR, hud_index::HUD_PANEL_RADAR_FOOT, hud_index::HUD_PANEL_PLAYER,
                  hud_index::HUD_PANEL_BUDDY, hud_index::HUD_PANEL_INVENTORY, hud_index::HUD_PANEL_BAG}) {
        // Hidden panels, indices past the HUD table, and panels beyond LEAN_PANELS_MAX are left
        // out.
        if (!hud || h >= hud_no_sprites || hud[h].alpha <= 0 || v.panel_count >= LEAN_PANELS_MAX) continue;
        v.panels[v.panel_count++] = Lean_Rect_Of(hud[h]);
    }
    // Zeroed first so the lean is computed afresh each pass.
    camX_OFFSET = camY_OFFSET = 0;
    Look_Ahead_Offset(v, camX_OFFSET, camY_OFFSET);
    Get_Mouse_Row();
}

// A pointer within the outer 8% of the half view scrolls by 0.004 per frame unit, while the camera
// stays on the map and within 0.25 of the hero. mouseX and mouseY move with the view so the
// pointer stays put on screen. Example: f_rate 5 gives a step of 0.02.
void Edge_Scroll(int f_rate) {
    if (!Valid_Sprite(ply_id)) return;
    const object& p = sprite[ply_id];
    constexpr float EDGE = 0.92f;  // of the half view
    const float step = 0.004f * (float)f_rate;
    const float zy = zoom_factor * sc_ratio;
    if (mouseX < -camX - EDGE * zoom_factor && camX < map_startX - zoom_factor - step && camX < 0.25f - p.w) {
        camX += step;
        mouseX -= step;
    }
    if (mouseX > EDGE * zoom_factor - camX && camX > zoom_factor - map_startX + step && camX > -(p.w + 0.25f)) {
        camX -= step;
        mouseX += step;
    }
    if (mouseY < -camY - EDGE * zy && camY < map_startY - 0.75f * zy - step && camY < 0.25f - p.z) {
        camY += step;
        mouseY -= step;
    }
    if (mouseY > EDGE * zy - camY && camY > zy - map_startY + step && camY > -(p.z + 0.25f)) {
        camY -= step;
        mouseY += step;
    }
}

// ---- The step ---------------------------------------------------------------------------

void Mouse_Code(int f_rate) {
    if (f_rate < 1) f_rate = 1;
    Get_Mouse_Row();
    const bool walk = game_mode == game_mode_code::walk;
    // In play mode only walk and front modes go on; outside play mode the step always runs.
    if (mode == editor_mode::PLAY_MODE && !walk && game_mode != game_mode_code::front) return;
    if (!sprite || !hud || !Fx) return;
    Enemy_Bar();
    // The hover state is rebuilt from nothing each pass; Hover_Pass and the cursor read only this
    // pass's findings.
    on_selected_man = HOVER_NONE;
    on_pickup = false;
    stored_target = -1;
    hud_corner = Over_Play_Field();
    if (ply_id != -1) unit_selected = ply_id;
    if (walk) {
        // A click first cancels any pending pickup; Pickup_Hover may set a new one below.
        if (mouseleft) ply_pickup_target = -1;
        Drop_Carried_Item();
        // Zeroed so that Hover_Pass counts visible ground ammo afresh for the loot choices.
        INV_PISTOL_ADD = INV_RIFLE_ADD = INV_SHOTGUN_ADD = INV_MACHINE_ADD = INV_HEALTH_ADD = 0;
        pkp_msg_target = -1;
        if (unit_selected != -1 && !ply_dead) Hover_Pass();
        // Runs after the hover pass, so firing and the knife see this pass's target and zone.
        if (CONTROL_SCHEME == control_scheme::SCHEME_MOUSE || CONTROL_SCHEME == control_scheme::SCHEME_KEYBOARD)
            Run_Keyboard(f_rate);
        Choose_Cursor();
    }
    // Walking leans the camera toward the pointer; front mode and the editor scroll at the screen
    // edges instead.
    if (game_mode != game_mode_code::front && !mouse_stop && !cutscene) {
        if (walk) Camera_Look_Ahead();
        else Edge_Scroll(f_rate);
    }
}
