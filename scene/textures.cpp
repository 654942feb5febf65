// The texture list file, the name substitutions, sheet layouts and the cell
// arithmetic of a sheet. The GL upload lives in texture_gl.cpp.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "world/state_game.h"
#include "world/state_net.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/codes.h"

namespace {

// Kinds loaded colour-keyed.
bool Is_Sprite_Kind(int kind) {
    using namespace texture_kind;
    return kind == TEX_SPRITE || kind == TEX_SHEET || kind == TEX_WORLD_SHEET || kind == TEX_BLENDED;
}

bool One_Of(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (v == x) return true;
    return false;
}

std::string Scene_Path(const sString& s, const char* ext) {
    return std::string(s.s, strnlen(s.s, sizeof s.s)) + ext;
}

}  // namespace

// Each check below tests the running value of n, so an earlier rewrite can feed a later one. For
// example, bg_warp in episode 2, scene 5 becomes bg_beach here, and at night the table further
// down turns that into bg_beachN. A name shorter than cap needs its terminator, while strnlen
// keeps an unterminated buffer from being read past cap.
void Substitute_Texture_Name(char* name, size_t cap) {
    // A null name or zero capacity leaves the buffer untouched.
    if (!name || cap == 0) return;
    std::string n(name, strnlen(name, cap));
    const bool night = daytime;
    // Read once and reused by every story-flag check below, so all of them see the same value.
    const int flag60 = global_objects[60];

    if (n == "Data/gallery/bg_warp") {
        const int s = stats_scene;
        if (stats_episode == 3) {
            // Episode 3 scenes not listed here, such as 1, 8, 10 or 15, keep bg_warp.
            if (One_Of(s, {2, 26, 27, 28})) n = "Data/gallery/fortress_bg";
            else if (One_Of(s, {3, 14, 16, 17, 18, 21})) n = "Data/gallery/bg_beach";
            else if (s == 4) n = "Data/gallery/bg_farms1";
            else if (One_Of(s, {5, 6, 7, 19, 20}) || (s >= 30 && s <= 37)) n = "Data/gallery/bunker_bg";
            else if (One_Of(s, {9, 22})) n = "Data/gallery/bg_cave";
            else if (One_Of(s, {11, 12, 13})) n = "Data/gallery/straw_bg";
            else if (One_Of(s, {23, 29})) n = "Data/gallery/secret_lab";
            else if (One_Of(s, {24, 25})) n = "Data/gallery/tunnel_bg3";
        } else if (stats_episode == 2) {
            // In episode 2 only scenes 1, 2, 4, 5, 8 and 9 are rewritten; any other episode keeps
            // bg_warp.
            if (s == 1) n = "Data/gallery/bg_front";
            else if (s == 2) n = "Data/gallery/bg_village";
            else if (One_Of(s, {4, 9})) n = "Data/gallery/bg_farms1";
            else if (s == 5) n = "Data/gallery/bg_beach";
            else if (s == 8) n = "Data/gallery/bg_garden";
        }
    }
    if (n == "Data/chars/picnic" || n == "Data/chars/camp_tired") {
        // Each matching name uses one Game_Rand draw. A pick of 0 keeps the base name, and a pick
        // of 3 gives "Data/chars/picnic3".
        int pick = Game_Rand() % 5;
        if (pick != 0) n += std::to_string(pick);
    }
    if (n == "Data/chars/green_gunner1" && flag60 != 1) n = "Data/chars/green_gunner_case";
    if (n == "Data/chars/green_gunnerW" && has_crate_equipped) n = "Data/chars/green_gunner_crate";
    if (n == "Data/chars/betsyN" && current_main == 13 && main_mission[13] == 1) n = "Data/chars/drill";
    // A selection of 1 to 7 gives multi_map2 to multi_map8; 0 or any other value keeps multi_map1.
    if (n == "Data/multi/multi_map1" && map_selected >= 1 && map_selected <= 7)
        n = "Data/multi/multi_map" + std::to_string(map_selected + 1);
    if (n == "Data/hud/faces") {
        if (flag60 != 1 && flag60 != 3) n = "Data/hud/faces4";
        // Network portraits win over the story flag.
        if (dm_game != 0 && NET_PLAYER >= 1 && NET_PLAYER <= 4) n = "Data/hud/multi" + std::to_string(NET_PLAYER);
    }
    // The three names are distinct, so at most one branch of this chain applies.
    if (flag60 != 1 && flag60 != 3) {
        if (n == "Data/hud/tent_faces") n = "Data/hud/tent_faces1";
        else if (n == "Data/chars/casino") n = "Data/chars/casino1";
        else if (n == "Data/front/back_head") n = "Data/front/back_head4";
    }
    if (n == "Data/front/char2" && global_objects[58] == 0) n = "Data/front/char4";
    if (n == "Data/front/char3" && global_objects[59] == 0) n = "Data/front/char5";
    // The name is only rewritten when the object flag is 1 and the level is one of these three;
    // elsewhere cave_fx0 stays.
    if (n == "Data/level10/cave_fx0" && global_objects[27] == 1) {
        if (Level == level_id::LVL_CAVE) n = "Data/level10/cave_fx1";
        else if (Level == level_id::LVL_SECRET_LAB) n = "Data/level10/cave_fx2";
        else if (Level == level_id::LVL_BOTTOM_LAB) n = "Data/level10/cave_fx3";
    }
    if (n == "Data/level11/church_fx1" && global_objects[33] == 1) n = "Data/level11/church_fx2";
    // Acts 2, 3 and 4 give news_recruit1, 2 and 3.
    if (n == "Data/gallery/news_recruit" && current_act >= 2 && current_act <= 4)
        n = "Data/gallery/news_recruit" + std::to_string(current_act - 1);
    // global_cards is indexed from zero, so card 36 reads entry 35; a zero entry keeps the generic
    // card name.
    if (n == "Data/cards/card" && card_selected >= 1 && card_selected <= 36 && global_cards[card_selected - 1] != 0)
        n = "Data/cards/card" + std::to_string(card_selected);
    // This runs after the episode and act rewrites above, so a background chosen there also gets
    // its night form.
    if (night) {
        static const char* const night_names[][2] = {
            {"Data/gallery/pkup_s1", "Data/gallery/pkup_s1N"},   {"Data/gallery/pkup_s2", "Data/gallery/pkup_s2N"},
            {"Data/gallery/bg_beach", "Data/gallery/bg_beachN"}, {"Data/gallery/sarge_hq", "Data/gallery/sarge_hqN"},
            {"Data/gallery/bg_front", "Data/gallery/bg_frontN"}, {"Data/gallery/bg_village", "Data/gallery/bg_villageN"},
            {"Data/gallery/jack_bg", "Data/gallery/jack_bgN"},   {"Data/gallery/jack1_bg", "Data/gallery/stars_bg1"},
            {"Data/gallery/bg_farms1", "Data/gallery/bg_farms1N"}, {"Data/gallery/bg_garden", "Data/gallery/bg_gardenN"},
        };
        for (auto& pair : night_names)
            if (n == pair[0]) {
                n = pair[1];
                // No replacement in the table is itself a key, so stopping at the first match
                // loses nothing.
                break;
            }
    }
    if (n == "Data/gallery/tent_bg") {
        // In act 2 the tent background depends on night; act 3 has one version; other acts keep
        // tent_bg.
        if (current_act == 2) n = night ? "Data/gallery/tent_bgN" : "Data/gallery/tent_bgD";
        else if (current_act == 3) n = "Data/gallery/tent_bg3";
    }
    if (n == "Data/gallery/tents2") {
        if (current_act == 2) n = "Data/gallery/tents1";
        else if (current_act == 3) n = "Data/gallery/tents3";
    }
    if (n == "Data/chars/dogman" && current_act == 2) n = "Data/chars/dogmanD";
    if (n == "Data/chars/wages" && current_act == 2) n = "Data/chars/battleship";
    if (n == "Data/gallery/tune_tent") {
        if (current_act == 2) n = "Data/gallery/tune_tentB";
        else if (current_act == 3) n = "Data/gallery/tune_tent3";
    }
    if (n == "Data/gallery/tent_hqD" && night) n = "Data/gallery/tent_hqN";
    if (n == "Data/gallery/tent_hq" && current_act == 3) n = "Data/gallery/tent_hq3";
    // Pages 2 and 3 give tunnel_bg2 and tunnel_bg3; any other page keeps the base name.
    if (n == "Data/gallery/tunnel_bg" && (tunnel_page == 2 || tunnel_page == 3))
        n = "Data/gallery/tunnel_bg" + std::to_string(tunnel_page);
    if (n == "Data/front/cloth") {
        if (medal_page == 2) n = "Data/front/cloth1";
        else if (medal_page == 3) n = "Data/front/cloth3";
    }
    // A result that does not fit with its terminator is dropped, leaving the buffer as it came in.
    if (n.size() < cap) std::memcpy(name, n.c_str(), n.size() + 1);
}

// The file is parsed into a heap scratch list, so *list changes only when the whole file parses.
// Substitution runs after parsing, then the result is copied in.
bool Read_Texture_List(const char* filename, texture_list* list) {
    std::vector<unsigned char> data;
    if (!list || Scene_Read_File(filename, data) != FILE_READ) return false;
    std::unique_ptr<texture_list> scratch(new texture_list);
    text_reader r;
    Text_Reader_Init(r, data.data(), data.size());
    // The count is checked against 0 and MAX_TEXTURES before it bounds the loops that index kind
    // and name. A count of 0 yields an empty list and true.
    if (!Read_Int_In(r, scratch->count, 0, MAX_TEXTURES)) return false;
    int animated = 0;
    for (int i = 0; i < scratch->count; ++i) {
        if (!Read_Int(r, scratch->kind[i]) || !Read_Word(r, scratch->name[i], sizeof scratch->name[i])) return false;
        // Each sheet needs its own layout slot in Load_Texture_Pictures, so a list with more than
        // MAX_LAYOUTS sheets is rejected here rather than short of slots later.
        if (Is_Sheet_Kind(scratch->kind[i]) && ++animated > MAX_LAYOUTS) return false;
    }
    for (int i = 0; i < scratch->count; ++i) Substitute_Texture_Name(scratch->name[i], sizeof scratch->name[i]);
    *list = *scratch;
    return true;
}

// Fields are read in a fixed order: size, column, frames, animation count, rythm flag, frames per
// animation, one delay per frame, then each animation's cell indices. The work is done on a copy,
// so a failed read leaves *layout unchanged.
bool Read_Layout(const void* data, size_t size, animation_texture* layout) {
    if (!layout) return false;
    std::unique_ptr<animation_texture> l(new animation_texture(*layout));
    text_reader r;
    Text_Reader_Init(r, data, size);
    int rythm = 0;
    Read_Float(r, l->width);
    Read_Float(r, l->height);
    Read_Int(r, l->column);
    Read_Int_In(r, l->frames, 0, MAX_CELLS);
    Read_Int_In(r, l->no_of_anims, 0, MAX_ANIMS);
    Read_Int(r, rythm);
    // Frames and animation count are checked before they bound the loops below.
    if (r.failed) return false;
    // Any nonzero value sets rythm.
    l->rythm = rythm != 0;
    for (int a = 0; a < l->no_of_anims; ++a) Read_Int_In(r, l->anim_frames[a], 0, MAX_ANIM_FRAMES);
    for (int n = 0; n < l->frames; ++n) Read_Int(r, l->delay[n]);
    if (r.failed) return false;
    // Every cell an animation shows lies on the sheet.
    for (int a = 0; a < l->no_of_anims; ++a)
        for (int j = 0; j < l->anim_frames[a]; ++j) Read_Int_In(r, l->anims[a][j], 0, l->frames - 1);
    if (r.failed) return false;
    *layout = *l;
    return true;
}

// Reads name + ".dat" into layout; the warning box when it cannot.
static bool Load_Layout_File(const std::string& path, animation_texture* layout) {
    std::vector<unsigned char> data;
    // A missing file and a malformed layout both give the same warning.
    if (Scene_Read_File(path.c_str(), data) != FILE_READ || !Read_Layout(data.data(), data.size(), layout)) {
        Error_Box("Couldn't load texture.dat");
        return false;
    }
    return true;
}

// An explicit id picks that slot. With -1 the running g_fx_id is used and then advanced, so
// g_fx_id 2 returns 2 and leaves 3. An out-of-range slot returns -1 without advancing.
int LoadAnim(sString sfilename, int /*texture_id*/, int the_tex_id) {
    int slot = the_tex_id != -1 ? the_tex_id : g_fx_id;
    if (slot < 0 || slot >= MAX_LAYOUTS) return -1;
    // A failed load still advances g_fx_id.
    Load_Layout_File(Scene_Path(sfilename, ".dat"), &a_texture[slot]);  // a failure keeps the slot as it was
    if (the_tex_id == -1) ++g_fx_id;
    return slot;
}

// Sheet entries take the next layout slot in list order, and anim_fx maps each entry to its slot
// or to -1. A bad layout only warns, but a picture that fails to load, or that the sink refuses,
// stops the loop with false.
bool Load_Texture_Pictures(const texture_list& list, animation_texture* layouts, int* layout_count, int* anim_fx,
                           picture_sink sink, void* context) {
    int slot = 0;
    bool ok = true;
    for (int i = 0; i < list.count && i < MAX_TEXTURES; ++i) {
        std::string name(list.name[i], strnlen(list.name[i], sizeof list.name[i]));
        // Once the slots run out, a sheet entry is treated like a plain one and gets -1.
        if (Is_Sheet_Kind(list.kind[i]) && slot < MAX_LAYOUTS) {
            anim_fx[i] = slot;
            Load_Layout_File(name + ".dat", &layouts[slot]);
            ++slot;
        } else {
            anim_fx[i] = -1;
        }
        // Each entry starts from a zeroed picture; the reader copies its result in only on
        // success.
        Texture picture{};
        std::string file = name + ".tga";
        bool loaded = Is_Sprite_Kind(list.kind[i]) ? sLoadTGA(&picture, file.c_str()) : LoadTGA(&picture, file.c_str());
        if (!loaded || !sink(i, &picture, context)) {
            ok = false;
            break;
        }
    }
    // The count covers the slots used so far, even after an early stop.
    if (layout_count) *layout_count = slot;
    return ok;
}
