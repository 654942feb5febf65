// The scene sprite file and the HUD layout (same format), and its writer.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/world.h"

namespace {

// Header fields in file order; count is how many records follow. Load_Scene_Sprites copies all
// nine into scene globals, while LoadHud uses only count.
struct sprite_header {
    int game_mode, count, keyframes, time, fade_in, fade_out, shake, music, kind;
};

// The 34 values of one record, in file order.
struct sprite_record {
    float quad[8];  // x y width height w z box_width box_height
    float uv[8];    // u0 v0 u1 v1 u2 v2 u3 v3
    int id, score, anim_state, anim;
    float alpha;
    int linked_sprite, priority, type;
    // Both are read as ints. Apply_Record turns any non-zero value into true, and DumpScene writes
    // them back as 1 or 0.
    int grab_switch, mouseover;
    int sector, sector_action, onCreate, onCreate_action, rank, onDeath_action;
    float light;
    int global_flag;
};

// Reads the nine integers in file order. Read_Int_In limits count to the range 0..max_count, which
// also bounds the later resize and the writes into sprite or hud. Only the result of the last read
// is returned.
bool Read_Header(text_reader& r, sprite_header& h, int max_count) {
    Read_Int(r, h.game_mode);
    Read_Int_In(r, h.count, 0, max_count);
    Read_Int(r, h.keyframes);
    Read_Int(r, h.time);
    Read_Int(r, h.fade_in);
    Read_Int(r, h.fade_out);
    Read_Int(r, h.shake);
    Read_Int(r, h.music);
    return Read_Int(r, h.kind);
}

// Reads 8 quad floats, 8 uv floats, then 18 scalars, giving the 34 values. The order must match
// DumpScene exactly, or a dumped file reads back with every later field shifted.
bool Read_Record(text_reader& r, sprite_record& k) {
    for (float& f : k.quad) Read_Float(r, f);
    for (float& f : k.uv) Read_Float(r, f);
    Read_Int(r, k.id);
    Read_Int(r, k.score);
    Read_Int(r, k.anim_state);
    Read_Int(r, k.anim);
    Read_Float(r, k.alpha);
    Read_Int(r, k.linked_sprite);
    Read_Int(r, k.priority);
    Read_Int(r, k.type);
    Read_Int(r, k.grab_switch);
    Read_Int(r, k.mouseover);
    Read_Int(r, k.sector);
    Read_Int(r, k.sector_action);
    Read_Int(r, k.onCreate);
    Read_Int(r, k.onCreate_action);
    Read_Int(r, k.rank);
    Read_Int(r, k.onDeath_action);
    Read_Float(r, k.light);
    return Read_Int(r, k.global_flag);
}

// Reads the whole file into scratch; FILE_READ only when every record is whole.
file_read_result Read_Sprite_File(const char* filename, int max_count, sprite_header& h,
                                  std::vector<sprite_record>& records) {
    // The bytes and parsed records stay in local or caller-owned storage. Both callers write the
    // game's tables only after FILE_READ.
    std::vector<unsigned char> data;
    file_read_result got = Scene_Read_File(filename, data);
    // Any other result from Scene_Read_File is passed through unchanged to the caller.
    if (got != FILE_READ) return got;
    text_reader r;
    Text_Reader_Init(r, data.data(), data.size());
    if (!Read_Header(r, h, max_count)) return FILE_BROKEN;
    // Sized from the header before any record is read. A header claiming 3 records with only two
    // whole ones returns FILE_BROKEN at the third Read_Record.
    records.resize((size_t)h.count);
    for (sprite_record& k : records)
        if (!Read_Record(r, k)) return FILE_BROKEN;
    return FILE_READ;
}

// Fields every reader copies; the callers add score, base_anim and scene_score.
void Apply_Record(object& o, const sprite_record& k) {
    o.x = k.quad[0];
    o.y = k.quad[1];
    o.width = k.quad[2];
    o.height = k.quad[3];
    o.w = k.quad[4];
    o.z = k.quad[5];
    o.box_width = k.quad[6];
    o.box_height = k.quad[7];
    // uv interleaves the four corners' pairs: corner c takes uv[2c] and uv[2c+1], so corner 2
    // reads uv[4] and uv[5].
    for (int c = 0; c < 4; ++c) {
        o.u[c] = k.uv[2 * c];
        o.v[c] = k.uv[2 * c + 1];
    }
    o.id = k.id;
    o.anim_state = k.anim_state;
    o.anim = k.anim;
    o.alpha = k.alpha;
    o.linked_sprite = k.linked_sprite;
    o.priority = k.priority;
    o.type = k.type;
    o.grab_switch = k.grab_switch != 0;
    o.mouseover = k.mouseover != 0;
    o.sector = k.sector;
    o.sector_action = k.sector_action;
    o.onCreate = k.onCreate;
    o.onCreate_action = k.onCreate_action;
    o.rank = k.rank;
    o.onDeath_action = k.onDeath_action;
    o.light = k.light;
    o.global_flag = k.global_flag;
    // fx_id is set only for ids Is_Sheet_Texture accepts; any other id leaves the object's fx_id
    // as it was.
    if (Is_Sheet_Texture(k.id)) o.fx_id = animation_fx[k.id];
}

}  // namespace

bool Load_Scene_Sprites(const char* filename) {
    sprite_header h;
    std::vector<sprite_record> records;
    // The header globals are not touched when the table is null or the file is not read in full.
    if (!sprite || Read_Sprite_File(filename, MAX_SPRITES, h, records) != FILE_READ) {
        // Never keep the previous scene's sprites under the new scene's textures.
        no_sprites = 0;
        // The system's own words, then which scene's file it was.
        std::string text = std::string("Couldn't load sceneX.dat\n") + (filename ? filename : "");
        Error_Box(text.c_str());
        return false;
    }
    // Header values reach the globals only after every record has parsed.
    game_mode = h.game_mode;
    no_sprites = h.count;
    no_of_keyframes = h.keyframes;
    game_time = h.time;
    fade_in = h.fade_in;
    fade_out = h.fade_out;
    scene_shake = h.shake;
    music_loop = h.music;
    g_type = h.kind;
    // score and base_anim are set here, not in Apply_Record, because HUD objects keep their own.
    // scene_score is increased by each record's score, so two records with 10 and 5 add 15.
    for (int k = 0; k < h.count; ++k) {
        object& o = sprite[k];
        Apply_Record(o, records[(size_t)k]);
        o.score = records[(size_t)k].score;
        o.base_anim = o.anim;
        scene_score += o.score;
    }
    return true;
}

int LoadHud(const char* filename) {
    sprite_header h;
    std::vector<sprite_record> records;
    // A null hud table is treated like a missing file and takes the same reporting path.
    file_read_result got = hud ? Read_Sprite_File(filename, MAX_HUD, h, records) : FILE_MISSING;
    if (got != FILE_READ) {
        // Every scene load reads the layout again: one box a run is enough.
        static std::vector<std::string> reported;
        const std::string name = filename ? filename : "";
        // reported is a function static, so each distinct filename raises at most one box for the
        // whole run.
        if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
            reported.push_back(name);
            Error_Box("Couldn't load hud.dat");
        }
    } else {
        hud_no_sprites = h.count;
        for (int k = 0; k < h.count; ++k) {
            object& o = hud[k];
            Apply_Record(o, records[(size_t)k]);  // a HUD object keeps its own score
            // Values outside the ranges become 0, so an anim of -1 or of MAX_ANIMS both end as 0,
            // while in-range values are kept as read.
            if (o.anim < 0 || o.anim >= MAX_ANIMS) o.anim = 0;
            if (o.cur < 0 || o.cur >= MAX_ANIM_FRAMES) o.cur = 0;
            if (o.fx_id < 0 || o.fx_id >= MAX_LAYOUTS) o.fx_id = 0;
        }
    }
    // The message geometry is copied from the HUD_MESSAGE entry even after a failed load, taking
    // whatever that entry already held.
    if (hud) {
        const object& message = hud[hud_index::HUD_MESSAGE];
        message_x = message.x;
        message_y = message.y;
        message_width = message.width;
        message_height = message.height;
    }
    // Returns 1 in every case; failure shows only through Error_Box.
    return 1;
}

int DumpScene(const char* filename) {
    std::string out;
    // Record count clamped to 0..MAX_SPRITES: a no_sprites of -2 writes no records, and anything
    // above MAX_SPRITES writes exactly MAX_SPRITES.
    int count = no_sprites < 0 ? 0 : (no_sprites > MAX_SPRITES ? MAX_SPRITES : no_sprites);
    if (!sprite) count = 0;
    // Same order Read_Header reads. The clamped count is written so the header agrees with the
    // records that follow.
    for (int v : {game_mode, count, no_of_keyframes, game_time, fade_in, fade_out, scene_shake, music_loop, g_type})
        Put_Int(out, v);
    for (int k = 0; k < count; ++k) {
        const object& o = sprite[k];
        for (float f : {o.x, o.y, o.width, o.height, o.w, o.z, o.box_width, o.box_height}) Put_Float(out, f);
        for (int c = 0; c < 4; ++c) {
            Put_Float(out, o.u[c]);
            Put_Float(out, o.v[c]);
        }
        Put_Int(out, o.id);
        Put_Int(out, o.score);
        Put_Int(out, o.anim_state);
        Put_Int(out, o.anim);
        Put_Float(out, o.alpha);
        Put_Int(out, o.linked_sprite);
        Put_Int(out, o.priority);
        Put_Int(out, o.type);
        // Booleans go out as 1 or 0, which the reader's non-zero test turns back into the same
        // value.
        Put_Int(out, o.grab_switch ? 1 : 0);
        Put_Int(out, o.mouseover ? 1 : 0);
        Put_Int(out, o.sector);
        Put_Int(out, o.sector_action);
        Put_Int(out, o.onCreate);
        Put_Int(out, o.onCreate_action);
        Put_Int(out, o.rank);
        Put_Int(out, o.onDeath_action);
        Put_Float(out, o.light);
        Put_Int(out, o.global_flag);
    }
    if (!Write_File_Atomic(filename, out))
        Error_Box("Couldn't dump sceneX.dat");
    // The status text is set even when the write failed, and snprintf keeps it within the word
    // buffer.
    std::snprintf(text[4].word, sizeof text[4].word, "Dumped scene%i...", scene);
    return 1;
}
