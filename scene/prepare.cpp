// The loader's pass over the freshly read sprites: id lists, run-time values
// from editor values, collision stamps, first animation cells; then the HUD
// layout fitted to the scene kind and the screen shape.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ai/ai.h"
#include "game/game.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

namespace {

// frontend_kind values of front-scene sprites
constexpr int FILE_SLOT = 7, FE_START = 16, FE_DUCK = 27, FE_BULLETHOLE = 28, FE_LOGO = 29;
// TYPE_MAP is compared with a start sprite's onDeath_action.
constexpr int FE_MUSIC = 30, FE_SFX = 31, FE_CARD = 33;
constexpr int TYPE_MAP = 7;
// obj_kind values
constexpr int OBJ_NOCOL = 10, OBJ_DRILL = 11, OBJ_WAGES = 15, OBJ_LIGHT = 37, OBJ_LIGHT1 = 38;
// POSE_SHEET serves both as a sprite sheet id and as the index into animation_fx, for posed units
// and HUD entry 32.
constexpr int POSE_SHEET = 29;
// Level number that raises the shotgun unit's score to 1000.
constexpr int LVL_TANK_BOSS = 93;

const char* const HUD_FILE = "scene/episode0/scene3.dat";

// The same mode numbers appear as case labels in Hud_Setup.
bool Walk() { return game_mode == 3; }
bool Front() { return game_mode == 4; }

// Fills one save-slot sprite from its profile file. The defaults are set first, so an unreadable
// slot shows picture 8, rank 0 and not full; file_check_id and hud_name_id end up naming the last
// slot previewed.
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
    // Read into a scratch record: previewing a slot must not touch the live
    // profile's inventory, flags or name.
    profile_preview p{};
    if (Preview_Profile(path, &p)) {
        o.rank = p.rank;
        // At most 7 characters of the name are kept.
        std::snprintf(file_names[slot], sizeof file_names[slot], "%.7s", p.name);
        static const int by_difficulty[3] = {7, 25, 26};
        static const int by_difficulty_act4[3] = {5, 27, 28};
        // Difficulty is clamped to 0..2 for the lookup; example: difficulty 1 in act 4 gives id
        // 27, and difficulty 9 gives 26.
        int d = p.difficulty < 0 ? 0 : (p.difficulty > 2 ? 2 : p.difficulty);
        o.id = p.act == 4 ? by_difficulty_act4[d] : by_difficulty[d];
        // The test uses the unclamped difficulty, so only exactly 2 together with any deaths gets
        // picture 37.
        if (p.difficulty == 2 && p.death_count > 0) o.id = 37;
        o.file_full = true;
    } else {
        std::snprintf(file_names[slot], sizeof file_names[slot], ".........");
    }
}

void Front_Sprite(int i) {
    object& o = sprite[i];
    switch (o.type) {
        case FE_CARD: {
            // Cards fan out by score; a score outside 0..4 keeps the angle from the file.
            static const float fan[5] = {-10, 0, 350, 340, 310};
            if (o.score >= 0 && o.score <= 4) o.angle = fan[o.score];
            o.sector_action = 0;
            break;
        }
        // On the volume sliders the drawn width is the box width scaled by the current volume.
        case FE_MUSIC: o.width = o.box_width * music_volume; break;
        case FE_SFX: o.width = o.box_width * sfx_volume; break;
        case FE_DUCK: duck_guy = i; break;
        case FE_LOGO: logo_sprite = i; break;
        case FE_BULLETHOLE:
            LIST_APPEND(bullethole, bullet_hole_count, i);
            o.mouseover = true;
            break;
        case FE_START:
            // With dm_game 2, a start sprite whose onDeath_action is TYPE_MAP is reset to type 0.
            if (o.onDeath_action == TYPE_MAP && dm_game == 2) o.type = 0;
            break;
        case FILE_SLOT:
            // Slots outside 0..15 keep their file values and get no preview.
            if (o.sector_action >= 0 && o.sector_action <= 15) Slot_Preview(i);
            break;
        default: break;
    }
}

void Mark_Cell(int column, int row, char code) {
    // A negative Cell_Index is skipped.
    int c = Cell_Index(column, row);
    if (c >= 0) map_col[c] = code;
}

void Door_Cells(int i) {
    const object& o = sprite[i];
    // Grid cells are a tenth of a unit: the box centre, shifted by the map start, times 10 and
    // truncated. Example: w 0.3, box width 0.2 and map_startX 0 give column 4.
    int column = (int)((o.w + o.box_width / 2 + map_startX) * 10);
    int row = (int)((o.z + o.box_height / 2 + map_startY) * 10);
    // onCreate 1 stamps code 1, 2 stamps 7, and anything else stamps 6.
    char code = o.onCreate == 1 ? 1 : (o.onCreate == 2 ? 7 : 6);
    Mark_Cell(column, row, code);
    int door_type = o.sector_action;
    // Door types 1 and 2 also mark the diagonal cell one row on, to the right or to the left;
    // types 12 and 13 stamp the object's own collision as well.
    if (door_type == 1) Mark_Cell(column + 1, row + 1, code);
    if (door_type == 2) Mark_Cell(column - 1, row + 1, code);
    if (door_type == 12 || door_type == 13) Generate_Object_Collision(i, false);
}

// Runs after Walk_Start has reset the record, so mov_x and mov_y hold the sprite's own position
// when the heading is set. Later score assignments override earlier ones: rank*20, 1.5 times that
// for a chief (rank 3 gives 90), then the per-kind values, the bomber and mortar values, and last
// the skeleton value.
void Unit_Start(int i, bool has_snapshot) {
    object& o = sprite[i];
    o.alpha = 1.0f;
    if (o.sector == unit_type::UNIT_VEHICLE) {
        a_vehicle = i;
        o.building = true;
    }
    // With a snapshot the position is kept; only a fresh start repositions.
    if (!has_snapshot) Reposition_Unit(i);
    if (in_dungeon && o.linked_sprite != player_type) ++enemy_count;
    // Vehicles are flagged as buildings above, so they always get a collision stamp here.
    if (o.building) Generate_Object_Collision(i, false);
    o.anim_state = 0;
    Set_Heading(i, o.mov_x, o.mov_y, false);
    o.status = unit_status::STATUS_IDLE;
    o.score = o.rank * 20;
    if (o.sector == unit_type::CHIEF) o.score = (int)(1.5f * (float)o.score);
    o.selected = false;
    o.special = 0;
    o.moving = false;

    if (o.sector == unit_type::UNIT_VEHICLE)
        New_FX(o.x, o.y, o.w, o.z, 1, 1, o.box_width, o.box_height, o.width, o.height, 3, 15, 1, 0, 0, 22, i,
               14, 0, 0);
    if (o.sector == unit_type::UNIT_BIRD) {
        New_FX(o.x + o.width / 4, o.y + o.height / 4, o.w + o.box_width / 4, o.z + o.box_height / 4, 11, 1,
               o.box_width / 2, o.box_height / 2, o.width / 2, o.height / 2, 3, 15, 1, 0, 0, 22, i, 2, 0, 0);
        o.rank = 1;
    }
    if (o.sector == unit_type::UNIT_SHARK) {
        // Its swimming direction stays in angle (the record keeps no copy).
        Convert_Dir_To_Angle(i, o.onDeath_action);
    }
    switch (o.sector) {
        case unit_type::UNIT_VEHICLE: o.score = 75; break;
        case unit_type::UNIT_SHOTGUN: o.score = Level == LVL_TANK_BOSS ? 1000 : 100; break;
        case unit_type::UNIT_MACHINE:
        case unit_type::UNIT_GUARD: o.score = 150; break;
        case unit_type::MONKEY:
        case unit_type::DOG:
        case unit_type::BOX: o.score = 10; break;
        default: break;
    }
    ShotIdle(i);
    // Bombers and mortars with a nonzero onDeath_action get bagging instead of a pose; 2 scores
    // rank*60 and 3 scores 50.
    bool stays = o.sector == unit_type::BOMBER || o.sector == unit_type::UNIT_MORTAR;
    if (stays && o.onDeath_action != 0) {
        o.bagging = true;
        if (o.onDeath_action == 2) o.score = o.rank * 60;
        if (o.onDeath_action == 3) o.score = 50;
    }
    // Any other non-shark unit with onDeath_action 0 or more is posed, with onDeath_action as its
    // animation on POSE_SHEET, so a negative value leaves the unit unposed. For a shark the same
    // field is the swimming direction.
    if (!stays && o.sector != unit_type::UNIT_SHARK && o.onDeath_action >= 0) {
        o.status = unit_status::STATUS_POSED;
        o.angle = 1.9f;
        o.moving = false;
        o.anim_state = 2;
        o.id = POSE_SHEET;
        o.fx_id = animation_fx[POSE_SHEET];
        o.anim = o.base_anim = o.onDeath_action;
    }
    // The final score for these two kinds.
    if (o.sector == unit_type::UNIT_SKELETON || o.sector == unit_type::UNIT_DEAD_CHIEF) o.score = 40;
    if (o.sector_action == ai_type::AI_STAND) o.bagging = true;
}

void Walk_Start(int i, bool has_snapshot) {
    object& o = sprite[i];
    o.cur = 0; o.file_full = true; o.flash_target = false; o.flash_timer = 0; o.dflash_timer = 0;
    o.death_flash = false; o.moving = false; o.special = 0; o.fire_target = -1; o.emy_shooting = false;
    o.bombs_away = false; o.all_timer = 0; o.node_counter = 0; o.turn_off = false;
    o.depth = 0; o.guys_mine = -1; o.on_mud = false; o.building = false; o.tar_angle = 0; o.turning = false;
    o.bagging = false; o.splatted = false; o.on_ladder = false; o.group_id = -1; o.reload_timer = 0;
    // Move and end targets start at the current position, and base_anim at the file's anim.
    o.mercy = false; o.base_anim = o.anim; o.mov_x = o.end_x = o.x; o.mov_y = o.end_y = o.y;
    o.grenaded = 0; o.spotted_timer = 0; o.spotted = false; o.status = unit_status::STATUS_IDLE;
    o.col_timer = 0; o.light = 1.0f; o.ai_brain = 0; o.ai_brain_timer = 0; o.return_fire = false;
    o.idle_type = 0;
    for (int& n : o.node_list) n = -1;

    // A LIGHT1 lamp shows base_anim plus linked_sprite, for linked_sprite 0 or 1.
    if (o.type == object_kind::OBJ && o.sector_action == OBJ_LIGHT1 &&
        (o.linked_sprite == 0 || o.linked_sprite == 1))
        Set_Sprite(i, o.base_anim + o.linked_sprite, 2, 0, true);
    if (o.type == object_kind::TRI || o.type == object_kind::LAD || o.type == object_kind::SWI)
        LIST_APPEND(trigger_list, trigger_counter, i);
    // Ladders of rank -1 are invisible; a linked ladder, or one with score -1, uses the next
    // animation and has grab_switch cleared.
    if (o.type == object_kind::LAD) {
        if (o.rank == -1) o.alpha = 0;
        if (o.linked_sprite != 0 || o.score == -1) {
            o.anim += 1;
            o.grab_switch = false;
        }
    }
    if (o.type == object_kind::DOR) Door_Cells(i);
    if (o.type == object_kind::UNT) Unit_Start(i, has_snapshot);
}

void Sprite_Pass(bool has_snapshot) {
    // Also bounded by MAX_SPRITES, so a count from the file larger than the array is not followed.
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        o.turn_off = false;
        o.flash_target = false;
        if (Front()) Front_Sprite(i);

        bool lamp = o.type == object_kind::OBJ && (o.sector_action == OBJ_LIGHT || o.sector_action == OBJ_LIGHT1);
        if (Walk() && lamp) {
            LIST_APPEND(light_list, light_count, i);
            // An OBJ_LIGHT lamp is lit (linked_sprite 1) in daytime or in a dungeon and off
            // otherwise; lit LIGHT1 lamps are counted, and every lit lamp joins the draw list.
            if (o.sector_action == OBJ_LIGHT) o.linked_sprite = (daytime || in_dungeon) ? 1 : 0;
            if (o.sector_action == OBJ_LIGHT1 && o.linked_sprite == 1) ++no_lights_on;
            if (o.linked_sprite == 1) LIST_APPEND(draw_light_list, draw_light_count, i);
        }
        if (Walk() && o.type == object_kind::BUD) {
            LIST_APPEND(cpatrol_list, cpatrol_count, i);
            // Buddies with anim below 4 take the chasers sheet, the others runners.
            Set_Sprite(i, o.anim < 4 ? chasers : runners, 2, 0, true);
        }
        if (o.type == object_kind::UNT || Front()) LIST_APPEND(player_list, player_counter, i);
        if (Walk() && o.type == object_kind::BAG) {
            o.linked_sprite = 1;
            if (o.grab_switch && o.sector != unit_type::TUNNEL) Generate_Object_Collision(i, false);
            switch (o.sector) {
                case unit_type::UNIT_BARREL: o.score = 1; break;
                case unit_type::UNIT_ARMOUR_TURRET: o.score = 35; break;
                case unit_type::UNIT_ARMOUR_TANK: o.score = 50; break;
                case unit_type::UNIT_BOSS: o.score = o.sector_action == ai_type::AI_BIG_BOSS ? 800 : 300; break;
                case unit_type::SIGNPOST: o.score = o.sector_action == 4 ? 1 : 20; break;
                case unit_type::SEAGULL:
                case unit_type::SEAGULL2:
                    o.score = 1;
                    ++total_crow_count;
                    break;
                default: o.score = 40; break;
            }
            LIST_APPEND(player_list, player_counter, i);
        }
        // Set before the hide test below reads it; nothing here clears it.
        if (episode == 0 && scene == 4) first_time_playing = true;
        if (Walk() && o.type == object_kind::OBJ && o.grab_switch) {
            int kind = o.sector_action;
            // mouseover doubles as the hidden flag: a hidden grab object gets no collision stamp,
            // and an OBJ_NOCOL object below is stamped only when it is not hidden.
            bool hide = (kind > 0 && o.sector != 0 && o.sector != -1) ||
                        (kind == OBJ_WAGES && first_time_playing) || (kind == OBJ_DRILL && current_act != 1) ||
                        (kind == 0 && o.sector == -2 && main_mission[3] == 1) ||
                        (kind == 0 && o.sector == -3 && main_mission[1] == 0);
            o.mouseover = hide;
            if (!hide) Generate_Object_Collision(i, false);
        }
        if (Walk() && o.type == object_kind::OBJ && o.sector_action > 0) {
            LIST_APPEND(player_list, player_counter, i);
            if (o.sector_action == OBJ_NOCOL && !o.mouseover) Generate_Object_Collision(i, true);
        }
        if (Walk() && o.type == object_kind::DOR) {
            o.linked_sprite = 1;
            LIST_APPEND(door_list, door_counter, i);
        }
        // Walk_Start may change anim (ladders, posed units), so it runs before the first cell is
        // set from anim.
        if (Walk()) Walk_Start(i, has_snapshot);
        Set_Sprite(i, o.anim, o.anim_state, 0, true);
        Animation_System(i, false, false, false, false);
    }
}

void Hud_Frames() {
    for (int h = 0; h < MAX_HUD; ++h) {
        object& o = hud[h];
        // A negative cell leaves the frame from the file.
        int cell = Layout_Cell(o.fx_id, o.anim, o.cur);
        if (cell >= 0) o.frame = cell;
    }
}

// Both coordinate pairs, x/w and y/z, move by the same amount, so each entry keeps its size.
void Shift_Hud(std::initializer_list<int> ids, float dx, float dy) {
    for (int h : ids) {
        hud[h].x += dx;
        hud[h].w += dx;
        hud[h].y += dy;
        hud[h].z += dy;
    }
}

void Walk_Hud_Layout() {
    // Screen shape 2 shifts one group vertically; shape 0 moves some groups 0.2 right and others
    // 0.2 left, with small vertical shifts.
    if (screen_mode == 2) Shift_Hud({4, 36, 5, 30, 38, 32, 54, 55}, 0, 0.035f);
    if (screen_mode == 0) {
        Shift_Hud({29, 0, 3, 33}, 0.2f, -0.02f);
        Shift_Hud({4, 36, 5}, 0.2f, 0.05f);
        Shift_Hud({54, 55}, 0, 0.05f);
        Shift_Hud({38, 30, 32}, -0.2f, 0.05f);
        Shift_Hud({50, 49, 46}, -0.2f, -0.02f);
        for (int h = 11; h <= 26; ++h) Shift_Hud({h}, -0.2f, -0.02f);
    }
}

void Hud_By_Kind() {
    // g_type 0 and 7 show only the short list, the play kinds show the long one, and every other
    // kind keeps the alphas from the HUD file; only the first 60 entries are hidden first.
    static const int few[] = {0, 1, 3, 15};
    static const int play[] = {0, 1, 3, 4, 5, 7, 8, 9, 10, 29, 30, 32, 33, 36, 37, 38, 46, 49, 50, 52, 53};
    auto show_only = [](const int* list, int n) {
        for (int h = 0; h < 60; ++h) hud[h].alpha = 0;
        for (int k = 0; k < n; ++k) hud[list[k]].alpha = 1;
    };
    switch (g_type) {
        case 0: case 7: show_only(few, 4); break;
        case 4: case 10: case 11: case 12: case 13: show_only(play, (int)(sizeof play / sizeof play[0])); break;
        default: break;
    }
    // Runs after the lists, so without a buddy 30, 32 and 38 are hidden, but any dm_game shows 30
    // again.
    if (has_buddy == 0) hud[30].alpha = hud[32].alpha = hud[38].alpha = 0;
    if (dm_game != 0) hud[30].alpha = 1;
}

void Hud_Setup() {
    if (!hud) return;
    switch (game_mode) {
        case 1:
        case 4:
            LoadHud(HUD_FILE);
            Hud_Frames();
            // Read only after the frames are set.
            health_width = hud[5].width;
            msg_left = true;
            break;
        case 3:
            LoadHud(HUD_FILE);
            // In dm games HUD entry 32 takes the pose sheet before the frames are computed.
            if (dm_game != 0) {
                hud[32].id = POSE_SHEET;
                hud[32].fx_id = animation_fx[POSE_SHEET];
            }
            Hud_Frames();
            Walk_Hud_Layout();
            break;
        case 5: LoadHud(HUD_FILE); break;
        case 2:
            LoadHud(HUD_FILE);
            // Mode 2 loads the HUD but hides every entry.
            for (int h = 0; h < MAX_HUD; ++h) hud[h].alpha = 0;
            break;
        default: break;
    }
    // The front screen hides everything but entry 1, whatever its mode case set.
    if (Front()) {
        for (int h = 0; h < MAX_HUD; ++h) hud[h].alpha = 0;
        hud[1].alpha = 1;
    }
    // Entry 1 is centred on the mouse in every mode.
    hud[1].x = hud[1].w = mouseX - hud[1].width / 2;
    hud[1].y = hud[1].z = mouseY - hud[1].height / 2;
    if (Walk()) Hud_By_Kind();
    // The bullet column runs down from hud[10]'s top by its height; these values and the sizes
    // below are cached after all layout shifts.
    bullet_start_y = hud[10].y;
    bullet_bottom_y = bullet_start_y - hud[10].height;
    hud27width = hud[27].width;
    hud27height = hud[27].height;
    hud1width = hud[1].width;
    hud1height = hud[1].height;
    if (Front()) {
        hud[42].width = hud[42].box_width * sfx_volume;
        hud[43].width = hud[43].box_width * music_volume;
    }
}

}  // namespace

// Without sprites nothing is prepared, not even the HUD; modes other than walk and front skip the
// sprite pass but still set up the HUD.
void Prepare_Sprites_And_Hud(bool has_snapshot) {
    if (!sprite) return;
    if (Walk() || Front()) Sprite_Pass(has_snapshot);
    Hud_Setup();
}
