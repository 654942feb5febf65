// The scene sprite file and the HUD layout; a file that reads is written
// back and must read and write again to the same text.
#include <cstdint>
#include <cstring>

#include "scene/scene_local.h"
#include "tests/fuzz/fuzz_common.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once. Each texture index i gets texture_fx i % 5, and only indices whose fifth is 2 to
    // 4 get a layout, i % MAX_LAYOUTS. For example, 7 gives fx 2 and layout 7 % MAX_LAYOUTS, while
    // 6 gives fx 1 and layout -1.
    static bool ready = [] {
        if (!Allocate_Objects()) std::abort();
        for (int i = 0; i < MAX_TEXTURES; ++i) {
            texture_fx[i] = i % 5;
            animation_fx[i] = i % 5 >= 2 && i % 5 <= 4 ? i % MAX_LAYOUTS : -1;
        }
        return true;
    }();
    (void)ready;
    const std::string in = fuzz::Base() + ".dat", a = fuzz::Base() + "_a.dat", b = fuzz::Base() + "_b.dat";
    fuzz::Write(in, data, size);

    // The same bytes are also read as a HUD layout. The result is ignored, and only the count and
    // each entry's anim and fx_id ranges are checked.
    LoadHud(in.c_str());
    fuzz::Check(hud_no_sprites >= 0 && hud_no_sprites <= MAX_HUD, "hud count");
    for (int k = 0; k < hud_no_sprites; ++k)
        fuzz::Check(hud[k].anim >= 0 && hud[k].anim < MAX_ANIMS && hud[k].fx_id >= 0 && hud[k].fx_id < MAX_LAYOUTS, "hud anim");

    if (Load_Scene_Sprites(in.c_str())) {
        fuzz::Check(no_sprites >= 0 && no_sprites <= MAX_SPRITES, "sprite count");
        DumpScene(a.c_str());
        fuzz::Check(Load_Scene_Sprites(a.c_str()), "written scene reads back");
        DumpScene(b.c_str());
        fuzz::Check(scene_fixture::Read_Text(a) == scene_fixture::Read_Text(b), "scene round trip");
    } else {
        // A rejected scene file must leave the sprite count at 0.
        fuzz::Check(no_sprites == 0, "failed scene keeps sprites");
    }
    return 0;
}
