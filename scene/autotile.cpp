// Autotiling: an empty cell beside an area of one base tile takes the edge
// or corner piece of that base, so hand-painted areas get their borders.
#include "scene/scene.h"
#include "world/codes.h"

namespace {

bool Holds(int index, int base_tile) {
    return index >= 0 && index < MAP_TILES && index < MAP_MAX_TILES && tiles[index] == base_tile;
}

int Autotile_Piece(int g_index, int base_tile) {
    // Neighbours by index offset: at a row's end the right and left
    // neighbours are the ends of the adjacent rows.
    const int w = MAP_WIDTH;
    const bool right = Holds(g_index + 1, base_tile), left = Holds(g_index - 1, base_tile);
    const bool next = Holds(g_index + w, base_tile), prev = Holds(g_index - w, base_tile);
    const bool next_right = Holds(g_index + w + 1, base_tile), next_left = Holds(g_index + w - 1, base_tile);
    const bool prev_left = Holds(g_index - w - 1, base_tile), prev_right = Holds(g_index - w + 1, base_tile);

    using namespace autotile_piece;
    int piece = PIECE_NONE;  // later rules replace earlier ones
    if (right) piece = PIECE_RIGHT;
    if (left) piece = PIECE_LEFT;
    if (next) piece = PIECE_NEXT_ROW;
    if (prev) piece = PIECE_PREV_ROW;
    if (right && next) piece = PIECE_RIGHT_NEXT;
    if (left && next) piece = PIECE_LEFT_NEXT;
    if (right && prev) piece = PIECE_RIGHT_PREV;
    if (left && prev) piece = PIECE_LEFT_PREV;
    if (next_right && !next && !right) piece = PIECE_NEXT_RIGHT_CORNER;
    if (next_left && !next && !left) piece = PIECE_NEXT_LEFT_CORNER;
    if (prev_left && !prev && !left) piece = PIECE_PREV_LEFT_CORNER;
    if (prev_right && !prev && !right) piece = PIECE_PREV_RIGHT_CORNER;
    return piece;
}

}  // namespace

void Generate_Map(int g_index, int base_tile) {
    if (g_index <= 0 || g_index >= MAP_TILES || g_index >= MAP_MAX_TILES) return;
    if (tiles[g_index] != 0) return;  // only empty cells are filled
    int piece = Autotile_Piece(g_index, base_tile);
    if (piece != autotile_piece::PIECE_NONE) tiles[g_index] = base_tile + piece;
}

void Calculate_Edges(int testme, int solid) {
    if (testme < 0 || testme >= MAP_TILES || testme >= MAP_MAX_TILES || tiles[testme] == solid) return;
    int piece = Autotile_Piece(testme, solid);
    if (piece != autotile_piece::PIECE_NONE) tiles[testme] = solid + piece;
}

void Autotile_Map() {
    for (int k = 0; k < autotile_base::table.count; ++k) {
        int base = autotile_base::table.entries[k].value;
        for (int r = 0; r < MAP_HEIGHT; ++r)
            for (int c = 0; c < MAP_WIDTH; ++c) Generate_Map(r * MAP_HEIGHT + c, base);
    }
}
