// The scene editor's mouse steps of the main tick: painting, erasing,
// copying and pasting tiles in tiling mode, picking a sprite with a click in
// the sprite modes; and saving the edited scene with the scene writers.
#include <algorithm>
#include <cstdio>

#include "game/game_local.h"
#include "platform/keys.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "world/world.h"

int mouse_brush_size = 0;
bool mouse_copy = false;
int mouse_copied[BRUSH_COPY_CELLS];
int mouse_set_copied[BRUSH_COPY_CELLS];
int selection_candidate = 0;
bool editor_allowed = false;

namespace {

constexpr int TILE_BLOCK = 16;  // tile pictures per sheet row

bool In_Grid(int index) { return index >= 0 && index < MAP_TILES && index < MAP_MAX_TILES; }

// The upper half of a picture two cells high.
bool Tall_Tile(int tile) {
    for (int k = 0; k < tall_tile_block::table.count; ++k) {
        int first = tall_tile_block::table.entries[k].value;
        if (tile >= first && tile < first + TILE_BLOCK) return true;
    }
    return false;
}

// Side of the brush square in cells.
int Brush_Side() { return 1 << std::max(0, std::min(3, mouse_brush_size)); }

// Cell e of the brush square (row by row from the mouse cell). Only the index
// is bounded: a square past the right edge goes on at the next row's start.
int Brush_Cell(int e, int side) {
    int r = e / side, c = e % side;
    return (mouse_row_y + r) * MAP_HEIGHT + mouse_row_x + c;
}

void Set_Cell(int index, int tile, bool sheet) {
    tiles[index] = tile;
    map_set[index] = sheet;
}

// The 2 x 2 block of the larger brushes; cell 0 is never part of it.
void Block_2x2(int tile, bool sheet) {
    int k = mouse_row_y * MAP_HEIGHT + mouse_row_x;
    for (int index : {k, k + 1, k + MAP_HEIGHT, k + MAP_HEIGHT + 1})
        if (index > 0 && In_Grid(index)) Set_Cell(index, tile, sheet);
}

}  // namespace

void Editor_Tile_Painting() {
    const int side = Brush_Side();
    const int mouse_cell = mouse_row_y * MAP_HEIGHT + mouse_row_x;
    const bool sheet = tileset_selected != 0;

    if (mouse_copy && mouseleft) {
        for (int e = 0; e < side * side; ++e) {
            int index = Brush_Cell(e, side);
            if (!In_Grid(index)) continue;
            mouse_copied[e] = tiles[index];
            mouse_set_copied[e] = map_set[index] ? 1 : 0;
        }
        pick_up_sfx = true;
        mouseleft = false;
    }
    if (mouse_copy && mouseright) {
        for (int e = 0; e < side * side; ++e) {
            int index = Brush_Cell(e, side);
            if (In_Grid(index)) Set_Cell(index, mouse_copied[e], mouse_set_copied[e] != 0);
        }
        place_sfx = true;
        mouseright = false;
    }
    // Painting and erasing go on while the button is held.
    if (!mouse_copy && mouseleft) {
        if (mouse_brush_size == 0) {
            if (In_Grid(mouse_cell)) {
                int below = mouse_cell + MAP_HEIGHT;
                if (Tall_Tile(mouse_brush) && (mouse_row_y + 1) * MAP_HEIGHT < MAP_TILES && In_Grid(below))
                    Set_Cell(below, mouse_brush + TILE_BLOCK, sheet);
                Set_Cell(mouse_cell, mouse_brush, sheet);
            }
        } else {
            Block_2x2(mouse_brush, sheet);
        }
    }
    if (!mouse_copy && mouseright) {
        if (mouse_brush_size == 0) {
            if (In_Grid(mouse_cell)) Set_Cell(mouse_cell, 0, false);
        } else {
            Block_2x2(0, false);
        }
    }
}

void Editor_Click_Selection() {
    if (next_scene) return;
    if (mouseleft) {
        // The last hit in drawing order is the sprite drawn on top.
        int n = std::min({original_no_sprites, var3_count, MAX_VISIBLE});
        for (int k = 0; k < n; ++k) {
            int j = var3[k];
            if (!Valid_Sprite(j)) continue;
            const object& o = sprite[j];
            bool hit = o.x < mouseX && mouseX < o.x + o.width && o.y < mouseY && mouseY < o.y + o.height;
            if (hit && j != selection) selection_candidate = j;
        }
    }
    selection = selection_candidate;
    mouseleft = false;
}

bool Editor_Save_Scene() {
    char base[200], path[220];
    Scene_Base_Path(base, sizeof base, episode, scene);
    std::snprintf(path, sizeof path, "%s.dat", base);
    // A walk scene's loader shows a derived row (a lit lamp its next row, a
    // linked ladder its next one) and keeps the stored row in base_anim; the
    // stored row goes back into the file, or every save and load would move
    // such sprites on by a row.
    const bool walk = game_mode == game_mode_code::walk && sprite;
    const int count = walk ? std::max(0, std::min(no_sprites, MAX_SPRITES)) : 0;
    static int shown[MAX_SPRITES];
    for (int i = 0; i < count; ++i) {
        shown[i] = sprite[i].anim;
        sprite[i].anim = sprite[i].base_anim;
    }
    DumpScene(path);
    for (int i = 0; i < count; ++i) sprite[i].anim = shown[i];
    std::snprintf(path, sizeof path, "%s.bg", base);
    bool ok = Dump_BG(path);
    std::snprintf(path, sizeof path, "%s.pt", base);
    DumpPoints(path);
    std::snprintf(path, sizeof path, "%s.nde", base);
    DumpNodes(path);
    return ok;
}

void Editor_Switch_Keys(bool* keys) {
    if (!editor_allowed) return;
    for (int m = editor_mode::PLACEMENT_MODE; m <= editor_mode::TILING_MODE; ++m) {
        int key = VK_F2 + (m - editor_mode::PLACEMENT_MODE);
        if (keys[key]) {
            keys[key] = false;
            mode = m;
        }
    }
    if (keys[VK_F9]) {
        keys[VK_F9] = false;
        mode = editor_mode::PLAY_MODE;
    }
    // Read before the keyboard step: in edit mode it clears the movement letters.
    if (mode != editor_mode::PLAY_MODE && keys[VK_CONTROL] && keys[(int)'S']) {
        keys[(int)'S'] = false;
        char base[200], text[300];
        Scene_Base_Path(base, sizeof base, episode, scene);
        if (Editor_Save_Scene())
            std::snprintf(text, sizeof text, "Saved %s (.dat, .bg, .pt, .nde).", base);
        else
            std::snprintf(text, sizeof text, "Could not write %s.bg; the scene is not saved whole.", base);
        Platform_Message_Box(text, "Scene editor", MB_OK, IDOK);
    }
}
