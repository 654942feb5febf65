/*
 * Translates between numeric codes and their names through code_table arrays, and defines one
 * table for each code family through the KS_CODE_TABLE macros. Code_Name maps a value to its name,
 * and Code_Value maps back, accepting either an entry's name or its identifier. Both scan the
 * table linearly and stop at the first match, so when a value or name appears twice, the earlier
 * entry wins.
 */
#include "world/codes.h"

#include <cstring>

// Returns nullptr when no entry has the value. An entry whose name is null also returns nullptr,
// so the caller can't tell that case from a missing value.
const char* Code_Name(const code_table& table, int value) {
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].value == value) return table.entries[i].name;
    return nullptr;
}

// A null name, or one that matches no entry, gives fallback. An entry without a name can still be
// matched through its ident, which is compared without a null check, so each entry must have an
// ident.
int Code_Value(const code_table& table, const char* name, int fallback) {
    if (!name) return fallback;
    for (int i = 0; i < table.count; ++i) {
        const code_entry& e = table.entries[i];
        if ((e.name && std::strcmp(e.name, name) == 0) || std::strcmp(e.ident, name) == 0) return e.value;
    }
    return fallback;
}

// Each line defines the table for one namespace from its list macro. The NAMED form also passes a
// string, "game_mode" or "global_flag" here, next to the namespace.
KS_CODE_TABLE(object_kind, OBJECT_KIND_LIST)
KS_CODE_TABLE(unit_type, UNIT_TYPE_LIST)
KS_CODE_TABLE(ai_type, AI_TYPE_LIST)
KS_CODE_TABLE(unit_status, UNIT_STATUS_LIST)
KS_CODE_TABLE(death_kind, DEATH_KIND_LIST)
KS_CODE_TABLE(blast_kind, BLAST_KIND_LIST)
KS_CODE_TABLE(anim_mode, ANIM_MODE_LIST)
KS_CODE_TABLE(brain_mode, BRAIN_MODE_LIST)
KS_CODE_TABLE(idle_kind, IDLE_KIND_LIST)
KS_CODE_TABLE_NAMED(game_mode_code, "game_mode", GAME_MODE_LIST)
KS_CODE_TABLE(scene_kind, SCENE_KIND_LIST)
KS_CODE_TABLE(music_track, MUSIC_TRACK_LIST)
KS_CODE_TABLE(music_state, MUSIC_STATE_LIST)
KS_CODE_TABLE(editor_mode, EDITOR_MODE_LIST)
KS_CODE_TABLE(brush_size, BRUSH_SIZE_LIST)
KS_CODE_TABLE(copy_switch, COPY_SWITCH_LIST)
KS_CODE_TABLE(frontend_kind, FRONTEND_KIND_LIST)
KS_CODE_TABLE(obj_kind, OBJ_KIND_LIST)
KS_CODE_TABLE(door_type, DOOR_TYPE_LIST)
KS_CODE_TABLE(message_id, MESSAGE_ID_LIST)
KS_CODE_TABLE(mission_id, MISSION_ID_LIST)
KS_CODE_TABLE(level_id, LEVEL_ID_LIST)
KS_CODE_TABLE(hit_type, HIT_TYPE_LIST)
KS_CODE_TABLE(player_slot, PLAYER_SLOT_LIST)
KS_CODE_TABLE(linked_kind, LINKED_KIND_LIST)
KS_CODE_TABLE(light_state, LIGHT_STATE_LIST)
KS_CODE_TABLE(light_kind, LIGHT_KIND_LIST)
KS_CODE_TABLE(pickup_kind, PICKUP_KIND_LIST)
KS_CODE_TABLE(bin_type, BIN_TYPE_LIST)
KS_CODE_TABLE(switch_requirement, SWITCH_REQUIREMENT_LIST)
KS_CODE_TABLE(box_content, BOX_CONTENT_LIST)
KS_CODE_TABLE(sleep_kind, SLEEP_KIND_LIST)
KS_CODE_TABLE(movable_kind, MOVABLE_KIND_LIST)
KS_CODE_TABLE(direction_code, DIRECTION_CODE_LIST)
KS_CODE_TABLE(zap_type, ZAP_TYPE_LIST)
KS_CODE_TABLE(cover_kind, COVER_KIND_LIST)
KS_CODE_TABLE(shark_speed, SHARK_SPEED_LIST)
KS_CODE_TABLE(sector_command, SECTOR_COMMAND_LIST)
KS_CODE_TABLE(key_colour, KEY_COLOUR_LIST)
KS_CODE_TABLE(death_fx_kind, DEATH_FX_KIND_LIST)
KS_CODE_TABLE(ply_health, PLY_HEALTH_LIST)
KS_CODE_TABLE(bouncy_switch, BOUNCY_SWITCH_LIST)
KS_CODE_TABLE(spawn_switch, SPAWN_SWITCH_LIST)
KS_CODE_TABLE(tall_flag, TALL_FLAG_LIST)
KS_CODE_TABLE(ladder_visibility, LADDER_VISIBILITY_LIST)
KS_CODE_TABLE(portal_flag, PORTAL_FLAG_LIST)
KS_CODE_TABLE(button_switch, BUTTON_SWITCH_LIST)
KS_CODE_TABLE(move_switch, MOVE_SWITCH_LIST)
KS_CODE_TABLE(reset_switch, RESET_SWITCH_LIST)
KS_CODE_TABLE(dspawn_point, DSPAWN_POINT_LIST)
KS_CODE_TABLE(hallway, HALLWAY_LIST)
KS_CODE_TABLE_NAMED(global_flag_label, "global_flag", GLOBAL_FLAG_LIST)
KS_CODE_TABLE(button_target, BUTTON_TARGET_LIST)
KS_CODE_TABLE(mp_map, MP_MAP_LIST)
KS_CODE_TABLE(mp_time, MP_TIME_LIST)
KS_CODE_TABLE(kill_limit, KILL_LIMIT_LIST)
KS_CODE_TABLE(point_type, POINT_TYPE_LIST)
KS_CODE_TABLE(sale_kind, SALE_KIND_LIST)
KS_CODE_TABLE(map_colour, MAP_COLOUR_LIST)
KS_CODE_TABLE(sprite_role, SPRITE_ROLE_LIST)
KS_CODE_TABLE(fx_type, FX_TYPE_LIST)
KS_CODE_TABLE(fx_state, FX_STATE_LIST)
KS_CODE_TABLE(item_kind, ITEM_KIND_LIST)
KS_CODE_TABLE(valuable_id, VALUABLE_ID_LIST)
KS_CODE_TABLE(book_kind, BOOK_KIND_LIST)
KS_CODE_TABLE(texture_kind, TEXTURE_KIND_LIST)
KS_CODE_TABLE(hud_index, HUD_INDEX_LIST)
KS_CODE_TABLE(tile_id, TILE_ID_LIST)
KS_CODE_TABLE(cell_code, CELL_CODE_LIST)
