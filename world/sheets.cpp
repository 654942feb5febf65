// Sheet layouts: which textures are sheets and the cell arithmetic of one.
#include "world/codes.h"
#include "world/state_scene.h"

bool Is_Sheet_Kind(int kind) {
    using namespace texture_kind;
    return kind == TEX_OPAQUE_SHEET || kind == TEX_SHEET || kind == TEX_WORLD_SHEET;
}

bool Is_Sheet_Texture(int id) { return id >= 0 && id < MAX_TEXTURES && Is_Sheet_Kind(texture_fx[id]); }

// layout.column gives the rows (0 counts as 1) and must be 1, 2, 4 or 8; the frames are spread
// evenly over them. Example: 12 frames in 4 rows give 3 per row, so n = 7 is column 1, row 2,
// while n = 12 would need a fifth row and fails.
bool Sheet_Cell(const animation_texture& layout, int n, sheet_cell& cell) {
    int rows = layout.column == 0 ? 1 : layout.column;
    if (rows != 1 && rows != 2 && rows != 4 && rows != 8) return false;
    int per_row = layout.frames / rows;
    if (per_row < 1) per_row = 1;
    if (n < 0 || n / per_row >= rows) return false;
    cell = {n % per_row, n / per_row, per_row, rows};
    return true;
}

int Layout_Frames(int fx_id, int anim) {
    if (fx_id < 0 || fx_id >= MAX_LAYOUTS) return 0;
    const animation_texture& l = a_texture[fx_id];
    // Both the animation count and the frame count are clamped to the table sizes. Layout_Cell
    // indexes a_texture only after this check, so bad layout data reads no entry past the arrays.
    int anims = l.no_of_anims < MAX_ANIMS ? l.no_of_anims : MAX_ANIMS;
    if (anim < 0 || anim >= anims) return 0;
    int frames = l.anim_frames[anim];
    if (frames < 0) return 0;
    return frames < MAX_ANIM_FRAMES ? frames : MAX_ANIM_FRAMES;
}

int Layout_Cell(int fx_id, int anim, int cur) {
    if (cur < 0 || cur >= Layout_Frames(fx_id, anim)) return -1;
    return a_texture[fx_id].anims[anim][cur];
}

int Layout_Delay(int fx_id, int cell) {
    if (fx_id < 0 || fx_id >= MAX_LAYOUTS || cell < 0 || cell >= MAX_CELLS) return 0;
    return a_texture[fx_id].delay[cell];
}
