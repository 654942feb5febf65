// Scene snapshots: what happened in a play level, kept while the player is
// elsewhere. The whole file is read and checked into a scratch copy before
// anything is applied, so a damaged snapshot is kept aside and the level runs
// from its own files. The checks accept every value the game itself holds
// (a texture without a layout, a unit with no animation yet, any tile the
// map reader takes); only what cannot be stored is refused.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "world/measure.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/state_scripts.h"
#include "world/world.h"

namespace {

// The end of the combined id range. fire_target and an effect's linked_sprite are accepted from -1
// up to MAX_SPRITE_REF - 1.
constexpr int MAX_SPRITE_REF = MAX_SPRITES + MAX_FX;  // combined ids end here

// Decides which sprites carry the full 48-field record; the others store only type, sector and
// sector_action. DumpTemp and Parse both call it on the same three values, so writer and reader
// agree on which records follow. Changing it makes older snapshots read out of step.
bool Kept_Kind(int type, int sector, int sector_action) {
    return type == object_kind::UNT || type == object_kind::DOR || type == object_kind::BAG ||
           (type == object_kind::OBJ && sector_action == obj_kind::OBJ_LIGHT1) ||
           (type == object_kind::NON && sector == unit_type::UNIT_LEGS1);
}

// ---- writing ----

void Put_Bool(std::string& s, bool b) { Put_Int(s, b ? 1 : 0); }

// The field order here is the file format. Read_Sprite must read the same fields in the same order
// and kinds, or every later value shifts. Bools go out as 0/1 and special as an int, matching
// Read_Flag and the -128..127 range.
void Put_Sprite(std::string& s, const object& o) {
    Put_Float(s, o.x); Put_Float(s, o.y); Put_Float(s, o.w); Put_Float(s, o.z);
    Put_Float(s, o.width); Put_Float(s, o.height); Put_Float(s, o.box_width); Put_Float(s, o.box_height);
    Put_Int(s, o.score); Put_Bool(s, o.grab_switch); Put_Bool(s, o.mouseover); Put_Bool(s, o.turn_off);
    Put_Int(s, o.fx_id); Put_Int(s, o.id); Put_Bool(s, o.moving); Put_Int(s, o.guys_mine);
    Put_Int(s, o.cur); Put_Int(s, o.frame); Put_Int(s, o.anim); Put_Int(s, o.anim_state);
    Put_Float(s, o.alpha); Put_Float(s, o.light); Put_Int(s, o.linked_sprite); Put_Int(s, o.priority);
    Put_Float(s, o.angle); Put_Int(s, o.onCreate); Put_Int(s, o.onCreate_action); Put_Int(s, o.rank);
    Put_Int(s, o.onDeath_action); Put_Int(s, o.status); Put_Int(s, (int)o.special); Put_Bool(s, o.file_full);
    Put_Float(s, o.mov_x); Put_Float(s, o.mov_y); Put_Float(s, o.end_x); Put_Float(s, o.end_y);
    Put_Int(s, o.grenaded); Put_Bool(s, o.bagging); Put_Int(s, o.fire_target); Put_Bool(s, o.emy_shooting);
    Put_Int(s, o.all_timer); Put_Bool(s, o.splatted); Put_Int(s, o.ai_brain); Put_Int(s, o.ai_brain_timer);
    Put_Int(s, o.col_timer); Put_Bool(s, o.return_fire); Put_Int(s, o.idle_type); Put_Int(s, o.group_id);
}

// Writes an effect's 36 fields in the order Read_Effect reads them. Effects are always written
// whole, with their own type among the fields.
void Put_Effect(std::string& s, const object& o) {
    Put_Float(s, o.width); Put_Float(s, o.height); Put_Float(s, o.box_width); Put_Float(s, o.box_height);
    Put_Float(s, o.x); Put_Float(s, o.y); Put_Float(s, o.w); Put_Float(s, o.z);
    Put_Int(s, o.anim); Put_Int(s, o.cur); Put_Int(s, o.cur_time); Put_Int(s, o.id); Put_Int(s, o.fx_id);
    Put_Float(s, o.alpha); Put_Int(s, o.frame); Put_Int(s, o.type); Put_Int(s, o.anim_state);
    Put_Int(s, o.priority); Put_Bool(s, o.mouseover); Put_Bool(s, o.grab_switch); Put_Int(s, o.linked_sprite);
    Put_Float(s, o.angle); Put_Int(s, o.sector); Put_Float(s, o.light); Put_Int(s, o.sector_action);
    Put_Int(s, o.tile_row); Put_Int(s, o.value); Put_Int(s, o.value1); Put_Int(s, o.value2);
    Put_Int(s, o.item_type); Put_Float(s, o.spin); Put_Float(s, o.distance); Put_Float(s, o.angle2);
    Put_Int(s, o.action_timer); Put_Bool(s, o.turn_off); Put_Int(s, o.sparkle_timer);
}

// ---- reading into scratch ----

struct snap_sprite {
    // These three are written for every sprite, and Apply copies them onto the live sprite whether
    // or not the rest was kept.
    int type, sector, sector_action;
    // Kept_Kind's verdict at parse time; it tells Apply whether rec holds anything to copy.
    bool kept;
    object rec;  // only the 48 saved fields are meaningful
};

// The whole file in scratch form: Parse fills it and Apply only reads it, so nothing live changes
// until every check has passed. LoadTemp allocates it with make_unique.
struct snapshot {
    int width, height;
    std::vector<int> tiles;
    std::vector<unsigned char> sets;
    // The clock reading DumpTemp stored (0..2147483647); Apply measures elapsed time from it.
    long saved_time;
    // The four ids are -1 or below no_sprites, as Read_Sprite_Ref requires.
    int no_sprites, ply_id, p1_id, p1_legs_id, ply_legs_id;
    std::vector<snap_sprite> sprites;
    int no_points;
    a_point points[MAX_POINTS];
    int no_fx;
    std::vector<object> fx;
};

// Only 0 or 1 is accepted, matching Put_Bool; b is left unchanged on failure.
bool Read_Flag(text_reader& r, bool& b) {
    int v;
    if (!Read_Int_In(r, v, 0, 1)) return false;
    b = v != 0;
    return true;
}

// -1 means none. With count 0 the range is -1..-1, so a snapshot without sprites allows only -1.
bool Read_Sprite_Ref(text_reader& r, int& v, int count) { return Read_Int_In(r, v, -1, count - 1); }

// A layout slot, or -1 for a texture without one.
bool Read_Layout_Slot(text_reader& r, int& v) { return Read_Int_In(r, v, -1, MAX_LAYOUTS - 1); }

// Fields that index a table are held to it; texture ids and animation rows
// are checked by every user, as they are when they come from a scene file.
bool Read_Sprite(text_reader& r, object& o) {
    // Read into an int so the -128..127 check happens before the narrowing to char at the end.
    int special = 0;
    // The result of each read is not tested here; the reader's failed flag is checked once at the
    // end. The order must match Put_Sprite field for field.
    Read_Float(r, o.x); Read_Float(r, o.y); Read_Float(r, o.w); Read_Float(r, o.z);
    Read_Float(r, o.width); Read_Float(r, o.height); Read_Float(r, o.box_width); Read_Float(r, o.box_height);
    Read_Int(r, o.score); Read_Flag(r, o.grab_switch); Read_Flag(r, o.mouseover); Read_Flag(r, o.turn_off);
    Read_Layout_Slot(r, o.fx_id); Read_Int(r, o.id);
    Read_Flag(r, o.moving); Read_Int(r, o.guys_mine);
    // A cur of MAX_ANIM_FRAMES, for example, fails the whole snapshot rather than being clamped.
    Read_Int_In(r, o.cur, 0, MAX_ANIM_FRAMES - 1); Read_Int_In(r, o.frame, 0, MAX_CELLS - 1);
    Read_Int(r, o.anim); Read_Int(r, o.anim_state);
    Read_Float(r, o.alpha); Read_Float(r, o.light); Read_Int(r, o.linked_sprite); Read_Int(r, o.priority);
    Read_Float(r, o.angle); Read_Int(r, o.onCreate); Read_Int(r, o.onCreate_action); Read_Int(r, o.rank);
    Read_Int(r, o.onDeath_action); Read_Int(r, o.status); Read_Int_In(r, special, -128, 127);
    Read_Flag(r, o.file_full);
    Read_Float(r, o.mov_x); Read_Float(r, o.mov_y); Read_Float(r, o.end_x); Read_Float(r, o.end_y);
    Read_Int(r, o.grenaded); Read_Flag(r, o.bagging); Read_Int_In(r, o.fire_target, -1, MAX_SPRITE_REF - 1);
    Read_Flag(r, o.emy_shooting);
    Read_Int(r, o.all_timer); Read_Flag(r, o.splatted); Read_Int(r, o.ai_brain); Read_Int(r, o.ai_brain_timer);
    Read_Int(r, o.col_timer); Read_Flag(r, o.return_fire); Read_Int(r, o.idle_type); Read_Int(r, o.group_id);
    // Assigned after all reads. On failure o may hold part of the record, but Parse then drops the
    // whole snapshot.
    o.special = (char)special;
    return !r.failed;
}

// Mirrors Put_Effect's 36 fields. cur, fx_id, frame and linked_sprite are range-checked; the rest
// are taken as read.
bool Read_Effect(text_reader& r, object& o) {
    Read_Float(r, o.width); Read_Float(r, o.height); Read_Float(r, o.box_width); Read_Float(r, o.box_height);
    Read_Float(r, o.x); Read_Float(r, o.y); Read_Float(r, o.w); Read_Float(r, o.z);
    Read_Int(r, o.anim); Read_Int_In(r, o.cur, 0, MAX_ANIM_FRAMES - 1);
    Read_Int(r, o.cur_time); Read_Int(r, o.id);
    Read_Layout_Slot(r, o.fx_id);
    Read_Float(r, o.alpha); Read_Int_In(r, o.frame, 0, MAX_CELLS - 1); Read_Int(r, o.type);
    Read_Int(r, o.anim_state);
    Read_Int(r, o.priority); Read_Flag(r, o.mouseover); Read_Flag(r, o.grab_switch);
    Read_Int_In(r, o.linked_sprite, -1, MAX_SPRITE_REF - 1);
    Read_Float(r, o.angle); Read_Int(r, o.sector); Read_Float(r, o.light); Read_Int(r, o.sector_action);
    Read_Int(r, o.tile_row); Read_Int(r, o.value); Read_Int(r, o.value1); Read_Int(r, o.value2);
    Read_Int(r, o.item_type); Read_Float(r, o.spin); Read_Float(r, o.distance); Read_Float(r, o.angle2);
    Read_Int(r, o.action_timer); Read_Flag(r, o.turn_off); Read_Int(r, o.sparkle_timer);
    return !r.failed;
}

// Reads in DumpTemp's order: map size, cell pairs, save time, sprite count and four ids, the
// sprites, the points, then the effects. Any failure returns false with s partly filled, and
// LoadTemp discards it. Text after the last effect is ignored.
bool Parse(const std::vector<unsigned char>& data, snapshot& s) {
    text_reader r;
    Text_Reader_Init(r, data.data(), data.size());
    // A side of 0 is allowed and gives an empty map. The cap keeps width × height at most
    // MAP_MAX_SIDE squared.
    if (!Read_Int_In(r, s.width, 0, MAP_MAX_SIDE) || !Read_Int_In(r, s.height, 0, MAP_MAX_SIDE)) return false;
    int cells = s.width * s.height;
    s.tiles.assign((size_t)cells, 0);
    s.sets.assign((size_t)cells, 0);
    for (int i = 0; i < cells; ++i) {
        int set = 0;
        // Each cell is a pair: tile, then set flag. A 3 x 2 map needs six pairs, and a file that
        // ends inside them fails. Any int is taken as a tile; only the flag is range-checked.
        if (!Read_Int(r, s.tiles[(size_t)i]) || !Read_Int_In(r, set, 0, 1)) return false;
        s.sets[(size_t)i] = (unsigned char)set;
    }
    int saved = 0;
    // DumpTemp writes this as an int, so 0..2147483647 covers every value it writes; a negative
    // value fails.
    if (!Read_Int_In(r, saved, 0, 2147483647)) return false;
    s.saved_time = saved;

    // The count is checked first because the ranges of the four ids below depend on it.
    if (!Read_Int_In(r, s.no_sprites, 0, MAX_SPRITES)) return false;
    Read_Sprite_Ref(r, s.ply_id, s.no_sprites);
    Read_Sprite_Ref(r, s.p1_id, s.no_sprites);
    Read_Sprite_Ref(r, s.p1_legs_id, s.no_sprites);
    Read_Sprite_Ref(r, s.ply_legs_id, s.no_sprites);
    if (r.failed) return false;
    s.sprites.resize((size_t)s.no_sprites);
    for (snap_sprite& sp : s.sprites) {
        // Reset so that a sprite that is not kept has a zeroed rec; Apply never reads rec then.
        sp.rec = object{};
        // Kept_Kind on these three decides whether a 48-field record follows, the same test
        // DumpTemp used when writing.
        if (!Read_Int(r, sp.type) || !Read_Int(r, sp.sector) || !Read_Int(r, sp.sector_action)) return false;
        sp.kept = Kept_Kind(sp.type, sp.sector, sp.sector_action);
        if (sp.kept && !Read_Sprite(r, sp.rec)) return false;
    }

    if (!Read_Int_In(r, s.no_points, 0, MAX_POINTS)) return false;
    for (int i = 0; i < s.no_points; ++i) {
        a_point& p = s.points[i];
        p = a_point{};
        // Eleven fields per point, in DumpTemp's order; only active is range-checked.
        Read_Float(r, p.x); Read_Float(r, p.y); Read_Int(r, p.anim_state); Read_Int(r, p.anim);
        Read_Flag(r, p.active); Read_Float(r, p.speed); Read_Int(r, p.score);
        Read_Int(r, p.c1); Read_Int(r, p.c2); Read_Int(r, p.c3); Read_Int(r, p.c4);
        if (r.failed) return false;
    }

    // Capped at MAX_FX, the size of the live Fx table that Apply fills.
    if (!Read_Int_In(r, s.no_fx, 0, MAX_FX)) return false;
    s.fx.assign((size_t)s.no_fx, object{});
    for (object& o : s.fx)
        if (!Read_Effect(r, o)) return false;
    return true;
}

// Clock arithmetic on deadlines stays in int without overflowing.
int Shift(int deadline, long elapsed) {
    // Adds the time passed since the save, so a timer stored as a clock reading keeps its distance
    // from now. A deadline of 5000 saved at 4000 and loaded at clock 9000 becomes 10000, still
    // 1000 ahead.
    long v = (long)deadline + elapsed;
    // Clamped to ±2147483647 instead of wrapping.
    if (v > 2147483647L) return 2147483647;
    if (v < -2147483647L) return -2147483647;
    return (int)v;
}

// Frees the map cell under the centre of the door's box and, for the two double kinds, one
// diagonal neighbour a row further on. Apply calls it for doors whose score is 0 or less.
void Free_Doorway(const object& o) {
    int c = World_Cell_At(o.w + o.box_width / 2, o.z + o.box_height / 2);
    // A negative cell index means no map cell, and nothing is changed.
    if (c < 0) return;
    map_col[c] = cell_code::CELL_FREE;
    // With MAP_HEIGHT 64, cell 130 splits into col 2, row 2, so a DOUBLE door also frees
    // Cell_Index(3, 3).
    int col = c % MAP_HEIGHT, row = c / MAP_HEIGHT;
    int second = -1;
    if (o.sector_action == door_type::DOUBLE) second = Cell_Index(col + 1, row + 1);
    if (o.sector_action == door_type::DOUBLE_BACK) second = Cell_Index(col - 1, row + 1);
    // second stays -1 for other door kinds, and a negative Cell_Index result is skipped.
    if (second >= 0) map_col[second] = cell_code::CELL_FREE;
}

// Replaces the live level with the parsed snapshot. It clears the map arrays and counters,
// installs the map, then walks every sprite, copying its saved fields and rebuilding the derived
// lists and counts. Points and effects follow. Stored deadlines move forward through Shift by the
// time spent away.
void Apply(const snapshot& s) {
    // The whole arrays are cleared, not just the old MAP_TILES, so no tile of a larger earlier map
    // survives past the new size.
    std::memset(tiles, 0, sizeof tiles);
    std::memset(map_set, 0, sizeof map_set);
    total_no_bottles = 0;
    total_crow_count = 0;

    MAP_WIDTH = s.width;
    MAP_HEIGHT = s.height;
    MAP_TILES = s.width * s.height;
    for (int i = 0; i < MAP_TILES; ++i) {
        int t = s.tiles[(size_t)i];
        // Bottles are counted from the saved id, before Lab_Tile_Variant may change it.
        if (t == tile_id::TILE_BOTTLE || t == tile_id::TILE_BOTTLE2) ++total_no_bottles;
        tiles[i] = Lab_Tile_Variant(t);
        map_set[i] = s.sets[(size_t)i] != 0;
    }
    // In the training mission the crate goal is rebuilt from the standing crates in the loop
    // below, so it starts at zero here.
    if (Level == level_id::LVL_TRAINING && current_main == mission_id::MISSION_TRAINING) total_success_condition = 0;

    // Both lists are rebuilt from the sprites below, up to 400 and 150 entries.
    for (int& v : player_list) v = 0;
    player_counter = 0;
    for (int& v : door_list) v = 0;
    door_counter = 0;
    enemy_count = 0;

    global_time = s.saved_time;
    // global_time goes back to the save's reading, while elapsed is taken against the current
    // clock; every Shift below adds this gap.
    long elapsed = (long)TimerNow() - s.saved_time;

    no_sprites = s.no_sprites;
    ply_id = s.ply_id;
    p1_id = s.p1_id;
    p1_legs_id = s.p1_legs_id;
    ply_legs_id = s.ply_legs_id;

    for (int i = 0; i < no_sprites; ++i) {
        const snap_sprite& sp = s.sprites[(size_t)i];
        object& o = sprite[i];
        // Copied for every sprite. A sprite that was not kept keeps all its other live fields as
        // they were.
        o.type = sp.type;
        o.sector = sp.sector;
        o.sector_action = sp.sector_action;
        if (sp.kept) {
            const object& n = sp.rec;
            o.x = n.x; o.y = n.y; o.w = n.w; o.z = n.z;
            o.width = n.width; o.height = n.height; o.box_width = n.box_width; o.box_height = n.box_height;
            o.score = n.score; o.grab_switch = n.grab_switch; o.mouseover = n.mouseover; o.turn_off = n.turn_off;
            o.fx_id = n.fx_id; o.id = n.id; o.moving = n.moving; o.guys_mine = n.guys_mine;
            // The sheet slot follows the texture list just loaded.
            if (Is_Sheet_Texture(o.id)) {
                // A slot outside 0..MAX_LAYOUTS - 1, such as -1, leaves the saved fx_id in place.
                int slot = animation_fx[o.id];
                if (slot >= 0 && slot < MAX_LAYOUTS) o.fx_id = slot;
            }
            o.cur = n.cur; o.frame = n.frame; o.anim = n.anim; o.anim_state = n.anim_state;
            o.alpha = n.alpha; o.light = n.light; o.linked_sprite = n.linked_sprite; o.priority = n.priority;
            o.angle = n.angle; o.onCreate = n.onCreate; o.onCreate_action = n.onCreate_action; o.rank = n.rank;
            o.onDeath_action = n.onDeath_action; o.status = n.status; o.special = n.special;
            o.file_full = n.file_full;
            o.mov_x = n.mov_x; o.mov_y = n.mov_y; o.end_x = n.end_x; o.end_y = n.end_y;
            o.grenaded = n.grenaded; o.bagging = n.bagging; o.fire_target = n.fire_target;
            o.emy_shooting = n.emy_shooting;
            // all_timer, ai_brain_timer and col_timer are deadlines, so they are shifted; the
            // other ints are copied as saved.
            o.all_timer = Shift(n.all_timer, elapsed); o.splatted = n.splatted; o.ai_brain = n.ai_brain;
            o.ai_brain_timer = Shift(n.ai_brain_timer, elapsed);
            o.col_timer = Shift(n.col_timer, elapsed); o.return_fire = n.return_fire; o.idle_type = n.idle_type;
            o.group_id = n.group_id;
            // Flash and spotted states are not in the file and start cleared.
            o.flash_target = false;
            o.flash_timer = 0;
            o.dflash_timer = 0;
            o.death_flash = false;
            o.spotted_timer = 0;
            o.spotted = false;
        }

        if (o.type == object_kind::OBJ && o.sector_action == obj_kind::OBJ_LIGHT1 &&
            o.linked_sprite == light_state::LIGHT_ON) {
            ++no_lights_on;
            // Appends only while draw_light_count is 49 or less, so at most 50 lights are listed.
            if (draw_light_count <= 49) LIST_APPEND(draw_light_list, draw_light_count, i);
        }
        if (o.type == object_kind::DOR && o.score <= 0) Free_Doorway(o);
        // Counts units with a positive score, other than the one at ply_id and those whose
        // linked_sprite equals player_type, and only while in_dungeon.
        if (o.type == object_kind::UNT && i != ply_id && o.linked_sprite != player_type && o.score > 0 &&
            in_dungeon)
            ++enemy_count;
        bool seagull = o.sector == unit_type::SEAGULL || o.sector == unit_type::SEAGULL2;
        if (o.type == object_kind::BAG && o.score > 0 && seagull) ++total_crow_count;
        // The course's standing crates are what is left to break; a course
        // asked for fewer (a test's setting) asks no more on the way back.
        if (o.type == object_kind::BAG && o.score > 0 && o.sector != unit_type::SIGNPOST &&
            Level == level_id::LVL_TRAINING && current_main == mission_id::MISSION_TRAINING &&
            total_success_condition < course_crates)
            ++total_success_condition;

        if (o.type == object_kind::UNT || o.type == object_kind::BAG) {
            // A saved alpha is not kept for units and bags: removed ones become invisible and
            // turned off, all others fully opaque.
            if (o.status == unit_status::STATUS_REMOVED) {
                o.alpha = 0;
                o.turn_off = true;
            } else {
                o.alpha = 1;
            }
            // These two unit sectors get a score of 40 on every load, whatever was saved.
            if (o.type == object_kind::UNT &&
                (o.sector == unit_type::UNIT_SKELETON || o.sector == unit_type::UNIT_DEAD_CHIEF))
                o.score = 40;
            // Marks the cell under each other unit with a positive score that is not removed as
            // occupied, skipping the ones at ply_id and p1_buddy.
            if (o.type == object_kind::UNT && o.score > 0 && i != ply_id && i != p1_buddy &&
                o.status != unit_status::STATUS_REMOVED) {
                int c = World_Cell_At(o.w + o.box_width / 2, o.z + o.box_height / 2);
                if (c >= 0) map_col[c] = cell_code::CELL_OCCUPIED;
            }
            // This comes after the removed test above, so a removed bag stays hidden even though
            // its status becomes idle here.
            if (o.type == object_kind::BAG) o.status = unit_status::STATUS_IDLE;
            // Bags with no score get their collision back, except the one at ply_id,
            // UNIT_ARMOUR_TANK and the two seagull sectors.
            if (o.type == object_kind::BAG && o.score <= 0 && i != ply_id &&
                o.sector != unit_type::UNIT_ARMOUR_TANK && !seagull)
                Generate_Object_Collision(i, true);
            // The sprite at ply_id takes its score from old_health, and its grenaded and bagging
            // states are cleared.
            if (i == ply_id) {
                o.grab_switch = true;
                o.score = old_health;
                o.grenaded = death_kind::DEATH_NONE;
                o.bagging = false;
            }
            if (player_counter <= 399 && (o.type == object_kind::UNT || o.score > 0))
                LIST_APPEND(player_list, player_counter, i);
        }
        // Objects with an action and boxes join the list too, under the same cap of 400; a sprite
        // matches at most one of the two appends, since they need different types.
        if (((o.type == object_kind::OBJ && o.sector_action > obj_kind::OBJ_NONE) || o.type == object_kind::BOX) &&
            player_counter <= 399)
            LIST_APPEND(player_list, player_counter, i);
        // In walk mode every door is reset (linked_sprite 1, idle) and listed, up to 150.
        if (game_mode == game_mode_code::walk && o.type == object_kind::DOR) {
            o.linked_sprite = 1;
            o.status = unit_status::STATUS_IDLE;
            if (door_counter <= 149) LIST_APPEND(door_list, door_counter, i);
        }
        // Restarted last, after every field of the sprite is in place.
        if (o.anim_state != anim_mode::ANIM_STOP) {
            Set_Sprite(i, o.anim, o.anim_state, 0, false);
            Animation_System(i, false, false, false, false);
        }
    }

    // The whole table is cleared, so points beyond the new count do not survive from before.
    for (int i = 0; i < MAX_POINTS; ++i) points[i] = a_point{};
    no_points = s.no_points;
    for (int i = 0; i < no_points; ++i) {
        points[i] = s.points[i];
        // A point's score is treated as a deadline and shifted.
        points[i].score = Shift(points[i].score, elapsed);
    }

    no_fx = s.no_fx;
    for (int i = 0; i < no_fx; ++i) {
        object& o = Fx[i];
        const object& n = s.fx[(size_t)i];
        o.width = n.width; o.height = n.height; o.box_width = n.box_width; o.box_height = n.box_height;
        o.x = n.x; o.y = n.y; o.w = n.w; o.z = n.z;
        o.anim = n.anim; o.cur = n.cur; o.cur_time = Shift(n.cur_time, elapsed); o.id = n.id;
        o.fx_id = n.fx_id;
        o.alpha = n.alpha; o.frame = n.frame; o.type = n.type; o.anim_state = n.anim_state;
        o.priority = n.priority; o.mouseover = n.mouseover; o.grab_switch = n.grab_switch;
        o.linked_sprite = n.linked_sprite;
        o.angle = n.angle; o.sector = n.sector; o.light = n.light; o.sector_action = n.sector_action;
        o.tile_row = n.tile_row; o.value = n.value; o.value1 = n.value1; o.value2 = n.value2;
        o.item_type = n.item_type; o.spin = n.spin; o.distance = n.distance; o.angle2 = n.angle2;
        o.action_timer = Shift(n.action_timer, elapsed);
        o.turn_off = n.turn_off;
        // sparkle_timer is shifted only for PKU effects; for the others it is copied as saved.
        o.sparkle_timer = n.type == object_kind::PKU ? Shift(n.sparkle_timer, elapsed) : n.sparkle_timer;
    }
}

}  // namespace

// Appends ".tmp" to the base path: episode 3, scene 20 gives "scene/episode3/scene20.tmp". If the
// base path fills the buffer, n is size - 1 and the suffix shrinks to nothing.
void Snapshot_Path(char* out, int size, int episode_no, int scene_no) {
    if (size <= 0) return;
    Scene_Base_Path(out, size, episode_no, scene_no);
    size_t n = std::strlen(out);
    std::snprintf(out + n, (size_t)size - n, ".tmp");
}

// Writes the live level in the format Parse reads, and replaces the file through
// Write_File_Atomic. The map size, counts and the four ids are clamped to the ranges Parse
// accepts. Returns false when the tables are absent or the write fails.
bool DumpTemp(const char* filename) {
    if (!sprite || !Fx) return false;
    std::string s;
    s.reserve(1u << 20);
    int w = MAP_WIDTH, h = MAP_HEIGHT;
    // An out-of-range map is written as 0 x 0 with no cells, rather than as a size Parse would
    // refuse.
    if (w < 0 || h < 0 || w > MAP_MAX_SIDE || h > MAP_MAX_SIDE) w = h = 0;
    Put_Int(s, w);
    Put_Int(s, h);
    for (int i = 0; i < w * h; ++i) {
        Put_Int(s, tiles[i]);
        Put_Int(s, map_set[i] ? 1 : 0);
    }
    // Saving also updates the live global_time.
    global_time = TimerNow();
    Put_Int(s, (int)global_time);

    int count = no_sprites < 0 ? 0 : (no_sprites > MAX_SPRITES ? MAX_SPRITES : no_sprites);
    // An id outside 0..count - 1 is written as -1: with 10 sprites, a ply_id of 12 goes out as -1.
    auto ref = [count](int id) { return (id >= 0 && id < count) ? id : -1; };
    Put_Int(s, count);
    Put_Int(s, ref(ply_id));
    Put_Int(s, ref(p1_id));
    Put_Int(s, ref(p1_legs_id));
    Put_Int(s, ref(ply_legs_id));
    for (int i = 0; i < count; ++i) {
        const object& o = sprite[i];
        Put_Int(s, o.type);
        Put_Int(s, o.sector);
        Put_Int(s, o.sector_action);
        if (Kept_Kind(o.type, o.sector, o.sector_action)) Put_Sprite(s, o);
    }

    // These two clamps change the live counts, not only what is written.
    if (no_points > MAX_POINTS) no_points = MAX_POINTS;
    if (no_fx > MAX_FX) no_fx = MAX_FX;
    int np = no_points < 0 ? 0 : no_points;
    Put_Int(s, np);
    for (int i = 0; i < np; ++i) {
        const a_point& p = points[i];
        Put_Float(s, p.x); Put_Float(s, p.y); Put_Int(s, p.anim_state); Put_Int(s, p.anim);
        Put_Int(s, p.active ? 1 : 0); Put_Float(s, p.speed); Put_Int(s, p.score);
        Put_Int(s, p.c1); Put_Int(s, p.c2); Put_Int(s, p.c3); Put_Int(s, p.c4);
    }
    int nf = no_fx < 0 ? 0 : no_fx;
    Put_Int(s, nf);
    for (int i = 0; i < nf; ++i) Put_Effect(s, Fx[i]);
    return Write_File_Atomic(filename, s);
}

bool LoadTemp(const char* filename) {
    if (!sprite || !Fx) return false;
    std::vector<unsigned char> data;
    // Accepts files up to 64 MiB.
    file_read_result got = Scene_Read_File(filename, data, 64u << 20);
    // A missing snapshot is the normal case: no message, and the level uses its scene files.
    if (got == FILE_MISSING) return false;
    if (got == FILE_BROKEN) {
        // Unreadable is not damaged: the file stays for the next visit.
        std::fprintf(stderr, "%s could not be read; the level starts from its scene files\n", filename);
        return false;
    }
    // Everything is parsed into scratch first, so a failure leaves the live level untouched.
    auto snap = std::make_unique<snapshot>();
    if (!Parse(data, *snap)) {
        // A damaged snapshot would only fail again next time: it goes aside.
        std::string kept;
        if (Keep_Aside(filename, &kept)) {
            std::fprintf(stderr, "%s is damaged (kept as %s); the level starts from its scene files\n", filename,
                         kept.c_str());
            Tell_Kept_Aside(kept.c_str());
        } else {
            std::fprintf(stderr, "%s is damaged; the level starts from its scene files\n", filename);
        }
        return false;
    }
    Apply(*snap);
    return true;
}

// True only if the file opens for reading; a file that exists but cannot be opened counts as
// absent.
bool HasTemp(const char* filename) {
    FILE* f = std::fopen(filename, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

namespace {
// A snapshot that is not there is gone already: only another failure counts.
bool Remove_File(const char* path) { return std::remove(path) == 0 || errno == ENOENT; }
}  // namespace

// The 64-byte buffer holds paths such as "scene/episode3/scene60.tmp"; Snapshot_Path truncates
// anything longer.
bool Remove_Snapshot(int episode_no, int scene_no) {
    char path[64];
    Snapshot_Path(path, sizeof path, episode_no, scene_no);
    return Remove_File(path);
}

// Type 2 removes only episode 3, scene 20. Type 0 removes everything: episode 2, scenes 0-14,
// episode 3, scenes 0-60 except 20, then 3/20. Any other type removes all but 3/20. Returns true
// only if every removal succeeded or the file was already gone.
bool Remove_Temps(int type) {
    bool all = true;
    if (type != 2) {
        // The call comes before && so that a failure does not short-circuit the remaining
        // removals; each snapshot is still tried.
        for (int sc = 0; sc <= 14; ++sc) all = Remove_Snapshot(2, sc) && all;
        for (int sc = 0; sc <= 60; ++sc)
            if (sc != 20) all = Remove_Snapshot(3, sc) && all;
    }
    if (type == 0 || type == 2) all = Remove_Snapshot(3, 20) && all;
    return all;
}
