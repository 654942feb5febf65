// The scene text file and the layout of the text slots.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/codes.h"

namespace {

// Parse target that keeps the globals untouched until the whole file has read. multi_frames alone
// holds MAX_SCENE_TEXTS squared ints, and LoadText allocates the struct with new.
struct text_scratch {
    int texts, multis;
    int multi_txt[MAX_SCENE_TEXTS];
    int multi_frames[MAX_SCENE_TEXTS][MAX_SCENE_TEXTS];
    int face[MAX_SCENE_TEXTS];
    sString a[MAX_SCENE_TEXTS], b[MAX_SCENE_TEXTS];
};

// Both counts are range-checked, and the failed flag is tested before they drive any loop. Each
// multi_txt[i] is also bounded, so the multi_frames[i][j] writes stay inside the array.
bool Read_Texts(text_reader& r, text_scratch& t) {
    Read_Int_In(r, t.texts, 0, MAX_SCENE_TEXTS);
    Read_Int_In(r, t.multis, 0, MAX_SCENE_TEXTS);
    if (r.failed) return false;
    for (int i = 0; i < t.multis; ++i) Read_Int_In(r, t.multi_txt[i], 0, MAX_SCENE_TEXTS);
    if (r.failed) return false;
    for (int i = 0; i < t.multis; ++i)
        for (int j = 0; j < t.multi_txt[i]; ++j) Read_Int(r, t.multi_frames[i][j]);
    // Each text is a face id followed by two words, each bounded by its sString buffer.
    for (int i = 0; i < t.texts; ++i) {
        Read_Int(r, t.face[i]);
        Read_Word(r, t.a[i].s, sizeof t.a[i].s);
        Read_Word(r, t.b[i].s, sizeof t.b[i].s);
    }
    return !r.failed;
}

// Only the first multis and texts entries are overwritten; higher slots keep the previous scene's
// values.
void Commit(const text_scratch& t) {
    for (int i = 0; i < t.multis; ++i) {
        multi_txt[i] = t.multi_txt[i];
        for (int j = 0; j < t.multi_txt[i]; ++j) multi_frames[i][j] = t.multi_frames[i][j];
    }
    for (int i = 0; i < t.texts; ++i) {
        hud_face_id[i] = t.face[i];
        hud_text_A[i] = t.a[i];
        hud_text_B[i] = t.b[i];
    }
}

// id is reset to 0 each time a slot is placed.
void Place(font& f, float x, float y, float width, float height, float alpha) {
    f.x = x;
    f.y = y;
    f.width = width;
    f.height = height;
    f.id = 0;
    f.alpha = alpha;
}

void Lay_Out_Slots() {
    // In game mode, counters 0 and 1 start showing "0", and counter 2 moves from (-0.7, 0.88) to
    // (0, -0.65).
    const bool game = game_mode == game_mode_code::game;
    Place(counter[0], -0.85f, 0.75f, 0.02f, 0.05f, 1);
    Place(counter[1], 0.7f, 0.75f, 0.02f, 0.05f, 1);
    if (game) {
        std::strcpy(counter[0].word, "0");
        std::strcpy(counter[1].word, "0");
    }
    Place(counter[2], game ? 0.0f : -0.7f, game ? -0.65f : 0.88f, 0.02f, 0.04f, 1);
    Place(counter[3], -0.74f, -0.83f, 0.035f, 0.07f, 1);
    Place(counter[4], 0.0f, 0.0f, 0.02f, 0.06f, 1);
    Place(counter[5], 0.84f, -0.87f, 0.02f, 0.04f, 1);
    Place(counter[6], -0.95f, 0.85f, 0.02f, 0.04f, 1);
    const float choice_y[6] = {0.25f, 0.1f, -0.05f, -0.2f, -0.35f, -0.5f};
    // Six choice rows 0.15 apart, from 0.25 down to -0.5, placed with alpha 0.
    for (int k = 0; k < 6; ++k) Place(counter[7 + k], -0.5f, choice_y[k], 0.03f, 0.06f, 0);
    // The remaining counters get zero position and size with full alpha.
    for (int k = 13; k < MAX_TEXT_SLOTS; ++k) Place(counter[k], 0, 0, 0, 0, 1);

    const float editor_xy[8][2] = {{-0.95f, 0.88f}, {-0.95f, 0.95f}, {-0.95f, 0.81f}, {-0.25f, -0.9f},
                                   {-0.95f, 0.74f}, {-0.28f, -0.82f}, {-0.95f, 0.6f}, {-0.95f, 0.53f}};
    for (int k = 0; k < 8; ++k) Place(text[k], editor_xy[k][0], editor_xy[k][1], 0.02f, 0.05f, 1);
    std::strcpy(text[3].word, "Placement mode");
    std::strcpy(text[4].word, "Editing...");
    std::snprintf(text[5].word, sizeof text[5].word, "Keyframe[%i]", 0);
    std::snprintf(text[6].word, sizeof text[6].word, "Game Mode : %i", game_mode);
    std::snprintf(text[7].word, sizeof text[7].word, "Fading : %i", fade_in);
    static const char* const panel[15] = {"score : 0",     "Anims [0][0]",   "Linked : [0]", "Priority : [0]",
                                          "Type : NON",    "C-BOX : 0",      "Mouse_over : 0", "Sector : 0",
                                          "Action : 0",    "rank : 0",       "Action : 0",   "onCreate : 0",
                                          "Action : 0",    "Light : 0",      "Global : 0"};
    for (int k = 0; k < 15; ++k) {
        // Panel rows step down by 0.1: row 0 sits at 0.43 and row 14 at -0.97.
        Place(text[8 + k], -0.95f, 0.43f - 0.1f * (float)k, 0.02f, 0.05f, 1);
        std::strcpy(text[8 + k].word, panel[k]);
    }
}

}  // namespace

bool LoadText(sString sfilename) {
    // Both tables are cleared before reading, so every slot word starts empty and Lay_Out_Slots
    // refills the fixed ones even when loading fails.
    std::memset(text, 0, sizeof text);
    std::memset(counter, 0, sizeof counter);
    // strnlen stops at the buffer end, so a name with no terminator still gives a bounded path.
    std::string path = std::string(sfilename.s, strnlen(sfilename.s, sizeof sfilename.s)) + ".txt";
    std::vector<unsigned char> data;
    file_read_result got = Scene_Read_File(path.c_str(), data);
    bool broken = got == FILE_BROKEN;
    if (got == FILE_READ) {
        std::unique_ptr<text_scratch> t(new text_scratch);
        text_reader r;
        Text_Reader_Init(r, data.data(), data.size());
        // Commit runs only after a full parse; a partial one only marks the load broken.
        if (Read_Texts(r, *t)) Commit(*t);
        else broken = true;
    }
    // A missing or broken file leaves the previous scene's texts in the tables.
    if (got != FILE_READ || broken)
        Error_Box("Couldn't load sceneX.txt");
    Lay_Out_Slots();
    // A missing file returns true even though the box is shown; only FILE_BROKEN or a failed parse
    // returns false.
    return !broken;
}
