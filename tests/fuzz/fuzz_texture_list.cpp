// The texture list file and the sheet layout description.
#include <cstdint>
#include <cstring>
#include <memory>

#include "scene/scene_local.h"
#include "tests/fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::Base() + ".txd";
    fuzz::Write(path, data, size);
    std::unique_ptr<texture_list> list(new texture_list);
    // The impossible count marks the list, so a failed read can be shown to have left it
    // untouched.
    list->count = -5;
    if (Read_Texture_List(path.c_str(), list.get())) {
        fuzz::Check(list->count >= 0 && list->count <= MAX_TEXTURES, "list count");
        int animated = 0;
        for (int i = 0; i < list->count; ++i) {
            animated += Is_Sheet_Kind(list->kind[i]);
            // A name passes if its last slot is the terminator or it is no longer than
            // TEXTURE_NAME_MAX.
            fuzz::Check(list->name[i][TEXTURE_NAME_MAX] == 0 || std::strlen(list->name[i]) <= TEXTURE_NAME_MAX, "name");
        }
        // Entries of a sheet kind are counted, since there may be no more of them than layout
        // slots.
        fuzz::Check(animated <= MAX_LAYOUTS, "animated count");
    } else {
        fuzz::Check(list->count == -5, "failed list changed");
    }

    // Value-initialised so every count and table starts at zero before Read_Layout runs.
    std::unique_ptr<animation_texture> layout(new animation_texture{});
    if (Read_Layout(data, size, layout.get())) {
        const animation_texture& l = *layout;
        fuzz::Check(l.frames >= 0 && l.frames <= MAX_CELLS && l.no_of_anims >= 0 && l.no_of_anims <= MAX_ANIMS, "counts");
        for (int a = 0; a < l.no_of_anims; ++a) {
            fuzz::Check(l.anim_frames[a] >= 0 && l.anim_frames[a] <= MAX_ANIM_FRAMES, "frames");
            for (int j = 0; j < l.anim_frames[a]; ++j) fuzz::Check(l.anims[a][j] >= 0 && l.anims[a][j] < l.frames, "cell");
        }
        sheet_cell c;
        // n runs from -1 to frames inclusive, one past each end, and any cell Sheet_Cell accepts
        // must lie inside the column and row grid.
        for (int n = -1; n <= l.frames; ++n)
            if (Sheet_Cell(l, n, c)) {
                bool in_grid = c.column >= 0 && c.column < c.per_row && c.row >= 0 && c.row < c.rows;
                fuzz::Check(in_grid, "cell in grid");
            }
        // The sheet animation reads it through the table.
        a_texture[0] = l;
        // Both loops also go one past each end, -1 and the count, and Layout_Delay gets only a
        // cell that Layout_Cell returned as non-negative.
        for (int a = -1; a <= l.no_of_anims; ++a)
            for (int j = -1; j <= Layout_Frames(0, a); ++j) {
                int cell = Layout_Cell(0, a, j);
                if (cell >= 0) Layout_Delay(0, cell);
            }
    }
    return 0;
}
