// The loader's pass over the freshly read sprites: id lists, run-time values
// from editor values, collision stamps, first animation cells; then the HUD
// layout fitted to the scene kind and the screen shape.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ai/ai.h"
#include "player/player.h"
#include "world/measure.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "render/render.h"
#include "game/scene_load.h"
#include "scene/scene_files.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/world.h"

namespace {

using namespace obj_kind;
using namespace hud_index;

// Posed units use this slot, and so does the buddy portrait in networked walk scenes.
constexpr int POSE_SHEET = 29;  // texture slot of the pose sheet in play scenes

// Every game mode reads its HUD from this one file.
const char* const HUD_FILE = "scene/episode0/scene3.dat";

bool Walk() { return game_mode == game_mode_code::walk; }
bool Front() { return game_mode == game_mode_code::front; }

// The slot number comes from sector_action; the caller passes only 0 to 15. The sprite shows the
// empty picture until LoadLevel reads the save, and file_check_id and hud_name_id end up naming
// the last slot previewed.
void Slot_Preview(int i) {
    object& o = sprite[i];
    int slot = o.sector_action;
    char path[64];
    std::snprintf(path, sizeof path, "data/save/fragfile%i", slot);
    o.file_full = false;
    o.rank = 0;
    o.id = 8;  // the empty-slot picture
    file_check_id = i;
    hud_name_id = slot;
    slot_damaged[slot] = false;
    // The preview fills the slot's rank and name without touching the live
    // profile's inventory, flags or name.
    profile_preview p{};
    if (LoadLevel(path, true, &p)) {
        static const int by_difficulty[3] = {7, 25, 26};
        static const int by_difficulty_act4[3] = {5, 27, 28};
        // Used directly as the index into the three-entry tables, so only 0 to 2 can be read.
        // Difficulty 1 gives picture 25, or 27 when act is 4.
        int d = p.difficulty;  // 0..2
        o.id = p.act == 4 ? by_difficulty_act4[d] : by_difficulty[d];
        // Hard saves with any death show picture 37 whatever the act.
        if (d == difficulty::DIFFICULTY_HARD && p.death_count > 0) o.id = 37;
        o.file_full = true;
    } else if (Profile_Damaged(path)) {
        // Shown as damaged, not as free: a new game there keeps the file aside.
        slot_damaged[slot] = true;
        // A save that loads keeps its file_names entry; only a damaged or free slot gets a fixed
        // name.
        std::snprintf(file_names[slot], sizeof file_names[slot], "DAMAGED");
    } else {
        std::snprintf(file_names[slot], sizeof file_names[slot], ".........");
    }
}

void Front_Sprite(int i) {
    object& o = sprite[i];
    using namespace frontend_kind;
    switch (o.type) {
        case FE_CARD: {
            static const float fan[5] = {-10, 0, 350, 340, 310};
            // Scores 0 to 4 choose the fan angle, e.g. 2 gives 350; any other score keeps the
            // angle it had.
            if (o.score >= 0 && o.score <= 4) o.angle = fan[o.score];
            o.sector_action = 0;
            break;
        }
        // The bar's width is its box width scaled by the volume: a box of 0.4 at 0.5 volume is 0.2
        // wide.
        case FE_MUSIC: o.width = o.box_width * music_volume; break;
        case FE_SFX: o.width = o.box_width * sfx_volume; break;
        case FE_DUCK: duck_guy = i; break;
        case FE_LOGO: logo_sprite = i; break;
        case FE_BULLETHOLE:
            LIST_APPEND(bullethole, bullet_hole_count, i);
            o.mouseover = true;
            break;
        case FE_START:
            // With dm_game 2, a start button that leads to the map becomes NON.
            if (o.onDeath_action == button_target::TYPE_MAP && dm_game == 2) o.type = NON;
            break;
        case frontend_kind::FILE:
            if (o.sector_action >= 0 && o.sector_action <= 15) Slot_Preview(i);
            break;
        default: break;
    }
}

void Mark_Cell(int column, int row, char code) {
    int c = Cell_Index(column, row);
    // A negative cell index means off the map, and nothing is written.
    if (c >= 0) map_col[c] = code;
}

void Door_Cells(int i) {
    const object& o = sprite[i];
    int column, row;
    // The cell is the one under the centre of the door's box; DUCKABLE cover marks a wall,
    // SHOOTTHRU an obstacle, anything else occupied.
    if (World_Column_Row(o.w + o.box_width / 2, o.z + o.box_height / 2, column, row)) {
        char code = o.onCreate == cover_kind::DUCKABLE    ? cell_code::CELL_WALL
                    : o.onCreate == cover_kind::SHOOTTHRU ? cell_code::CELL_OBSTACLE
                                                          : cell_code::CELL_OCCUPIED;
        Mark_Cell(column, row, code);
        // Double doors also mark the diagonal neighbour, one column right or left and one row
        // further.
        if (o.sector_action == door_type::DOUBLE) Mark_Cell(column + 1, row + 1, code);
        if (o.sector_action == door_type::DOUBLE_BACK) Mark_Cell(column - 1, row + 1, code);
    }
    // Trees get a collision stamp even when their centre lies off the map.
    if (o.sector_action == door_type::TYPE_TREE || o.sector_action == door_type::TYPE_GOLDTREE)
        Generate_Object_Collision(i, false);
}

void Unit_Start(int i, bool has_snapshot) {
    object& o = sprite[i];
    o.alpha = 1.0f;
    if (o.sector == unit_type::UNIT_VEHICLE) {
        // The vehicle is recorded and marked as a building, so the collision stamp below covers
        // it.
        a_vehicle = i;
        o.building = true;
    }
    // With a snapshot the saved position stands; only a fresh scene places units again.
    if (!has_snapshot) Reposition_Unit(i);
    if (in_dungeon && o.linked_sprite != player_type) ++enemy_count;
    if (o.building) Generate_Object_Collision(i, false);
    o.anim_state = anim_mode::ANIM_STOP;
    Set_Heading(i, o.mov_x, o.mov_y, false);
    o.status = unit_status::STATUS_IDLE;
    // The base score is rank times 20 and a chief gets half again: rank 3 gives 60, then 90. Later
    // lines overwrite it for many kinds, and the last write wins.
    o.score = o.rank * 20;
    if (o.sector == unit_type::CHIEF) o.score = (int)(1.5f * (float)o.score);
    o.selected = false;
    o.special = 0;
    o.moving = false;

    if (o.sector == unit_type::UNIT_VEHICLE)
        New_FX(o.x, o.y, o.w, o.z, 1, anim_mode::ANIM_ONCE, o.box_width, o.box_height, o.width, o.height, 3,
               fx_type::FX_EFFECT, 1, 0, 0, fx_state::FX_STATE_ATTACHED, i, 14, 0, 0);
    if (o.sector == unit_type::UNIT_BIRD) {
        New_FX(o.x + o.width / 4, o.y + o.height / 4, o.w + o.box_width / 4, o.z + o.box_height / 4, 11,
               anim_mode::ANIM_ONCE, o.box_width / 2, o.box_height / 2, o.width / 2, o.height / 2, 3,
               fx_type::FX_EFFECT, 1, 0, 0, fx_state::FX_STATE_ATTACHED, i, 2, 0, 0);
        // The bird's rank is set after its score was taken from the old rank.
        o.rank = 1;
    }
    if (o.sector == unit_type::UNIT_SHARK) {
        // Its swimming direction stays in angle (the record keeps no copy).
        Convert_Dir_To_Angle(i, o.onDeath_action);
    }
    switch (o.sector) {
        case unit_type::UNIT_VEHICLE: o.score = 75; break;
        // The shotgun unit is worth 1000 on the tank boss level and 100 elsewhere.
        case unit_type::UNIT_SHOTGUN: o.score = Level == level_id::LVL_TANK_BOSS ? 1000 : 100; break;
        case unit_type::UNIT_MACHINE:
        case unit_type::UNIT_GUARD: o.score = 150; break;
        case unit_type::MONKEY:
        case unit_type::DOG:
        case unit_type::BOX: o.score = 10; break;
        default: break;
    }
    ShotIdle(i);
    // Bombers and mortars with a nonzero death action keep their place and are marked bagging;
    // action 2 gives rank times 60 and action 3 gives 50.
    bool stays = o.sector == unit_type::BOMBER || o.sector == unit_type::UNIT_MORTAR;
    if (stays && o.onDeath_action != 0) {
        o.bagging = true;
        if (o.onDeath_action == 2) o.score = o.rank * 60;
        if (o.onDeath_action == 3) o.score = 50;
    }
    // Any other unit except sharks, with a death action of 0 or more, stands posed: it takes a
    // cell from the pose sheet, and the death action sets which animation plays.
    if (!stays && o.sector != unit_type::UNIT_SHARK && o.onDeath_action >= 0) {
        o.status = unit_status::STATUS_POSED;
        o.angle = 1.9f;
        o.moving = false;
        o.anim_state = anim_mode::ANIM_LOOP;
        o.id = POSE_SHEET;
        o.fx_id = animation_fx[POSE_SHEET];
        o.anim = o.base_anim = o.onDeath_action;
    }
    // Skeletons and dead chiefs end at 40 whatever was set above.
    if (o.sector == unit_type::UNIT_SKELETON || o.sector == unit_type::UNIT_DEAD_CHIEF) o.score = 40;
    if (o.sector_action == ai_type::AI_STAND) o.bagging = true;
}

// Sets the run-time fields back on each load; base_anim takes anim before the light and ladder
// lines below change it, and mov and end start at x and y, so no unit has a target.
void Walk_Start(int i, bool has_snapshot) {
    object& o = sprite[i];
    o.cur = 0; o.file_full = true; o.flash_target = false; o.flash_timer = 0; o.dflash_timer = 0;
    o.death_flash = false; o.moving = false; o.special = 0; o.fire_target = -1; o.emy_shooting = false;
    o.bombs_away = false; o.all_timer = 0; o.node_counter = 0; o.turn_off = false;
    o.depth = 0; o.guys_mine = -1; o.on_mud = false; o.building = false; o.tar_angle = 0; o.turning = false;
    o.bagging = false; o.splatted = false; o.on_ladder = false; o.group_id = -1; o.reload_timer = 0;
    o.mercy = false; o.base_anim = o.anim; o.mov_x = o.end_x = o.x; o.mov_y = o.end_y = o.y;
    o.grenaded = death_kind::DEATH_NONE; o.spotted_timer = 0; o.spotted = false; o.status = unit_status::STATUS_IDLE;
    o.col_timer = 0; o.light = 1.0f; o.ai_brain = brain_mode::BRAIN_NORMAL; o.ai_brain_timer = 0;
    o.return_fire = false; o.idle_type = idle_kind::IDLE_NORMAL;
    // Every node entry starts at -1, meaning empty.
    for (int& n : o.node_list) n = -1;

    if (o.type == object_kind::OBJ && o.sector_action == OBJ_LIGHT1 &&
        (o.linked_sprite == light_state::LIGHT_OFF || o.linked_sprite == light_state::LIGHT_ON))
        Set_Sprite(i, o.base_anim + o.linked_sprite, anim_mode::ANIM_LOOP, 0, true);
    if (o.type == object_kind::TRI || o.type == object_kind::LAD || o.type == object_kind::SWI)
        LIST_APPEND(trigger_list, trigger_counter, i);
    if (o.type == object_kind::LAD) {
        // A ladder with rank -1 is invisible.
        if (o.rank == -1) o.alpha = 0;
        // A linked ladder, or one with score -1, moves on one cell and has grab_switch cleared.
        if (o.linked_sprite != 0 || o.score == -1) {
            o.anim += 1;
            o.grab_switch = false;
        }
    }
    if (o.type == object_kind::DOR) Door_Cells(i);
    if (o.type == object_kind::UNT) Unit_Start(i, has_snapshot);
}

// Stops at no_sprites or MAX_SPRITES, whichever is smaller. The type-specific work runs first and
// Walk_Start last, and Walk_Start sets many fields back, building among them.
void Sprite_Pass(bool has_snapshot) {
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        o.turn_off = false;
        o.flash_target = false;
        if (Front()) Front_Sprite(i);

        if (Walk() && Is_Lamp(o)) {
            LIST_APPEND(light_list, light_count, i);
            using namespace light_state;
            // Plain lights are on by day or in a dungeon; OBJ_LIGHT1 keeps the state from the
            // file, and each lit one is counted. Any lit lamp goes on the draw list.
            if (o.sector_action == OBJ_LIGHT) o.linked_sprite = (daytime || in_dungeon) ? LIGHT_ON : LIGHT_OFF;
            if (o.sector_action == OBJ_LIGHT1 && o.linked_sprite == LIGHT_ON) ++no_lights_on;
            if (o.linked_sprite == LIGHT_ON) LIST_APPEND(draw_light_list, draw_light_count, i);
        }
        if (Walk() && o.type == object_kind::BUD) {
            LIST_APPEND(cpatrol_list, cpatrol_count, i);
            // Anims below 4 use the chaser set and the rest the runner set.
            Set_Sprite(i, o.anim < 4 ? chasers : runners, anim_mode::ANIM_LOOP, 0, true);
        }
        // Scrolling textures are moved by the unit loop, so a level's are listed too.
        if (o.type == object_kind::UNT || Front() || (Walk() && o.type == object_kind::SCR))
            LIST_APPEND(player_list, player_counter, i);
        if (Walk() && o.type == object_kind::BAG) {
            o.linked_sprite = 1;
            // A grabbable bag gets a collision stamp unless it is a tunnel; kinds not listed below
            // are worth 40.
            if (o.grab_switch && o.sector != unit_type::TUNNEL) Generate_Object_Collision(i, false);
            switch (o.sector) {
                case unit_type::UNIT_BARREL: o.score = 1; break;
                case unit_type::UNIT_ARMOUR_TURRET: o.score = 35; break;
                case unit_type::UNIT_ARMOUR_TANK: o.score = 50; break;
                case unit_type::UNIT_BOSS: o.score = o.sector_action == ai_type::AI_BIG_BOSS ? 800 : 300; break;
                case unit_type::SIGNPOST: o.score = o.sector_action == ai_type::AI_DOOR ? 1 : 20; break;
                case unit_type::SEAGULL:
                case unit_type::SEAGULL2:
                    o.score = 1;
                    ++total_crow_count;
                    break;
                default: o.score = 40; break;
            }
            LIST_APPEND(player_list, player_counter, i);
        }
        // Set inside the loop, before the wages test reads it, so it holds for every sprite of
        // scene 0/4.
        if (episode == 0 && scene == 4) first_time_playing = true;
        if (Walk() && o.type == object_kind::OBJ && o.grab_switch) {
            int kind = o.sector_action;
            using namespace mission_id;
            // mouseover is set true for a hidden pickup, and a hidden one gets no collision stamp.
            bool hide = (kind > OBJ_NONE && o.sector != MISSION_NONE && o.sector != MISSION_GIVER) ||
                        (kind == OBJ_WAGES && first_time_playing) || (kind == OBJ_DRILL && current_act != 1) ||
                        (kind == OBJ_NONE && o.sector == MISSION_T_COMPLETE && main_mission[MISSION_SUPPLIES] == 1) ||
                        (kind == OBJ_NONE && o.sector == MISSION_T_START && main_mission[MISSION_TRAINING] == 0);
            o.mouseover = hide;
            if (!hide) Generate_Object_Collision(i, false);
        }
        if (Walk() && o.type == object_kind::OBJ && o.sector_action > OBJ_NONE) {
            LIST_APPEND(player_list, player_counter, i);
            // A visible OBJ_NOCOL object is stamped with true.
            if (o.sector_action == OBJ_NOCOL && !o.mouseover) Generate_Object_Collision(i, true);
        }
        if (Walk() && o.type == object_kind::DOR) {
            o.linked_sprite = 1;
            LIST_APPEND(door_list, door_counter, i);
        }
        if (Walk()) Walk_Start(i, has_snapshot);
        // Every sprite in walk and front scenes is set to its current animation and given one
        // animation step.
        Set_Sprite(i, o.anim, o.anim_state, 0, true);
        Animation_System(i, false, false, false, false);
    }
}

void Hud_Frames() {
    for (int h = 0; h < MAX_HUD; ++h) {
        object& o = hud[h];
        int cell = Layout_Cell(o.fx_id, o.anim, o.cur);
        // A negative cell keeps the frame read from the file.
        if (cell >= 0) o.frame = cell;
    }
}

void Shift_Hud(std::initializer_list<int> ids, float dx, float dy) {
    for (int h : ids) {
        // x moves with w and y with z, so the paired corners stay in step.
        hud[h].x += dx;
        hud[h].w += dx;
        hud[h].y += dy;
        hud[h].z += dy;
    }
}

void Walk_Hud_Layout() {
    // Screen mode 2 lowers the left-hand panels by 0.035.
    if (screen_mode == 2)
        Shift_Hud({HUD_PORTRAIT, HUD_PANEL_PLAYER, HUD_HEALTH, HUD_PANEL_BUDDY, HUD_BUDDY_HEALTH, HUD_BUDDY_PORTRAIT,
                   HUD_PANEL_CLOCK, HUD_PANEL_DIM},
                  0, 0.035f);
    // Screen mode 0 spreads the panels outward: the radar and player groups move 0.2 right, the
    // buddy, bag and inventory groups 0.2 left.
    if (screen_mode == 0) {
        Shift_Hud({HUD_PANEL_RADAR_FOOT, HUD_PANEL_RADAR, HUD_RADAR, HUD_STATS}, 0.2f, -0.02f);
        Shift_Hud({HUD_PORTRAIT, HUD_PANEL_PLAYER, HUD_HEALTH}, 0.2f, 0.05f);
        Shift_Hud({HUD_PANEL_CLOCK, HUD_PANEL_DIM}, 0, 0.05f);
        Shift_Hud({HUD_BUDDY_HEALTH, HUD_PANEL_BUDDY, HUD_BUDDY_PORTRAIT}, -0.2f, 0.05f);
        Shift_Hud({HUD_PANEL_BAG, HUD_PANEL_INVENTORY, HUD_QUIT}, -0.2f, -0.02f);
        for (int h = HUD_INV_0; h <= HUD_INV_15; ++h) Shift_Hud({h}, -0.2f, -0.02f);
    }
}

void Hud_By_Kind() {
    static const int few[] = {HUD_PANEL_RADAR, HUD_CURSOR, HUD_RADAR, HUD_INV_4};
    static const int play[] = {HUD_PANEL_RADAR, HUD_CURSOR, HUD_RADAR, HUD_PORTRAIT, HUD_HEALTH,
                               HUD_AMMO_0, HUD_AMMO_1, HUD_AMMO_2, HUD_AMMO_3, HUD_PANEL_RADAR_FOOT,
                               HUD_PANEL_BUDDY, HUD_BUDDY_PORTRAIT, HUD_STATS, HUD_PANEL_PLAYER, HUD_ALARM_A,
                               HUD_BUDDY_HEALTH, HUD_QUIT, HUD_PANEL_INVENTORY, HUD_PANEL_BAG, HUD_ALARM_B,
                               HUD_ALARM_C};
    auto show_only = [](const int* list, int n) {
        // Only entries up to HUD_CLIP_DIGIT are hidden; later entries keep the alpha from the
        // file.
        for (int h = 0; h <= HUD_CLIP_DIGIT; ++h) hud[h].alpha = 0;
        for (int k = 0; k < n; ++k) hud[list[k]].alpha = 1;
    };
    using namespace scene_kind;
    switch (g_type) {
        // Scene kinds not listed keep every alpha from the file.
        case NON: case STS: show_only(few, 4); break;
        case BLK: case SLI: case FLL: case FLY: case OLD:
            show_only(play, (int)(sizeof play / sizeof play[0]));
            break;
        default: break;
    }
    // Without a buddy its panel, portrait and bar are hidden, but in a network game the panel is
    // shown again.
    if (has_buddy == 0) hud[HUD_PANEL_BUDDY].alpha = hud[HUD_BUDDY_PORTRAIT].alpha = hud[HUD_BUDDY_HEALTH].alpha = 0;
    if (dm_game != 0) hud[HUD_PANEL_BUDDY].alpha = 1;
}

// Every mode loads the same file. The front end then hides all but the cursor, and the cursor is
// centred on the mouse.
void Hud_Setup() {
    if (!hud) return;
    using namespace game_mode_code;
    switch (game_mode) {
        case game:
        case front:
            LoadHud(HUD_FILE);
            Hud_Frames();
            health_width = hud[HUD_HEALTH].width;
            msg_left = true;
            break;
        case walk:
            LoadHud(HUD_FILE);
            if (dm_game != 0) {
                hud[HUD_BUDDY_PORTRAIT].id = POSE_SHEET;
                hud[HUD_BUDDY_PORTRAIT].fx_id = animation_fx[POSE_SHEET];
            }
            Hud_Frames();
            Walk_Hud_Layout();
            break;
        case world: LoadHud(HUD_FILE); break;
        case cine:
            LoadHud(HUD_FILE);
            for (int h = 0; h < MAX_HUD; ++h) hud[h].alpha = 0;
            break;
        default: break;
    }
    if (Front()) {
        for (int h = 0; h < MAX_HUD; ++h) hud[h].alpha = 0;
        hud[HUD_CURSOR].alpha = 1;
    }
    object& cursor = hud[HUD_CURSOR];
    cursor.x = cursor.w = mouseX - cursor.width / 2;
    cursor.y = cursor.z = mouseY - cursor.height / 2;
    if (Walk()) Hud_By_Kind();
    // These sizes are read in every mode, including those for which no layout was loaded in this
    // call.
    bullet_start_y = hud[HUD_AMMO_3].y;
    bullet_bottom_y = bullet_start_y - hud[HUD_AMMO_3].height;
    hud27width = hud[HUD_CARRIED].width;
    hud27height = hud[HUD_CARRIED].height;
    hud1width = cursor.width;
    hud1height = cursor.height;
    if (Front()) {
        hud[HUD_SFX_SLIDER].width = hud[HUD_SFX_SLIDER].box_width * sfx_volume;
        hud[HUD_MUSIC_SLIDER].width = hud[HUD_MUSIC_SLIDER].box_width * music_volume;
    }
}

}  // namespace

// The sprite pass runs only for walk and front scenes; the HUD is set up in any mode.
void Prepare_Sprites_And_Hud(bool has_snapshot) {
    if (!sprite) return;
    if (Walk() || Front()) Sprite_Pass(has_snapshot);
    Hud_Setup();
}
