// Episode 3 level scripts whose counts the medals need: the cellar's enemy
// total (with its line once the cellar medal is shown) and the lamps of the
// supplies beach. The rest of the supplies beach's script is not built yet:
// its block only counts the lamps at setup.
#include "scene/scene.h"
#include "scripts/level_local.h"

namespace {

constexpr int CELLAR_MEDAL = 21, CELLAR_CLEARED_FLAG = 88;

}  // namespace

void Cellar_Block(int) {
    // The setup step never advances: the total follows the units still in
    // the level's sprite list, the player excepted.
    if (title_sequence == 0) {
        int n = 0;
        for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i)
            if (sprite[i].type == object_kind::UNT && i != ply_id) ++n;
        total_cellar_count = n;
    }
    // Said after the show of the cellar medal, once per profile.
    if (fireworks == -1 && global_medals[CELLAR_MEDAL] == 1 && global_objects[CELLAR_CLEARED_FLAG] == 0) {
        Player_Says(message_id::MSG_CELLAR);
        global_objects[CELLAR_CLEARED_FLAG] = 1;
    }
}

void Supplies_Lamps_Block(int) {
    if (title_sequence != 0) return;
    title_sequence = 1;
    total_light_count += Count_Sprites(object_kind::OBJ, true, {obj_kind::OBJ_LIGHT1});
}
