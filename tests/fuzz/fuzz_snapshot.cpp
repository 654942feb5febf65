// Scene snapshots: a snapshot that does not read changes nothing; one that
// reads leaves every count and id inside its array and writes back to a
// snapshot that reads to the same text again.
#include <cstdint>
#include <cstring>

#include "game/game.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "tests/fuzz/fuzz_common.h"
#include "tests/test_snapshot_state.h"
#include "world/world.h"

namespace {

// Gives every input the same starting scene. It has three sprites, with sprite 0 a unit that is
// both ply_id and p1_id, while the legs and buddy ids are -1. There are no points or effects, the
// map is full-size with an empty collision grid, and the start is at 7.5, 7.5.
void Fresh_Scene() {
    std::memset(sprite, 0, sizeof(object) * MAX_SPRITES);
    std::memset(Fx, 0, sizeof(object) * MAX_FX);
    no_sprites = 3;
    sprite[0].type = object_kind::UNT;
    ply_id = p1_id = 0;
    p1_legs_id = ply_legs_id = p1_buddy = -1;
    no_points = no_fx = 0;
    MAP_WIDTH = MAP_HEIGHT = MAP_MAX_SIDE;
    MAP_TILES = MAP_MAX_TILES;
    map_startX = map_startY = 7.5f;
    std::memset(map_col, 0, sizeof map_col);
    Level = 1;
    game_mode = 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once per process: the fake clock is switched on and moved 1000000 past the timer's
    // start before the object arrays are allocated, and a failed allocation aborts every later
    // run.
    static bool ready = [] {
        Clock_Use_Fake(true);
        TimerInit();
        Clock_Fake_Advance(1000000);
        return Allocate_Objects();
    }();
    if (!ready) std::abort();
    const std::string in = fuzz::Base() + "_in.tmp", a = fuzz::Base() + "_a.tmp", b = fuzz::Base() + "_b.tmp";
    Fresh_Scene();
    // Odd input sizes load with in_dungeon set and even sizes without, so both readings get
    // exercised.
    in_dungeon = size % 2 == 1;
    fuzz::Write(in, data, size);

    // Taken after Fresh_Scene, so a rejected snapshot is compared with the reset scene rather than
    // with whatever the previous input left.
    std::string before = Snapshot_Live_State();
    if (!LoadTemp(in.c_str())) {
        fuzz::Check(Snapshot_Live_State() == before, "a snapshot that does not read changed the scene");
        return 0;
    }
    fuzz::Check(no_sprites >= 0 && no_sprites <= MAX_SPRITES, "sprite count");
    // Each player and legs id must be -1 or index a sprite below no_sprites.
    for (int id : {ply_id, p1_id, p1_legs_id, ply_legs_id})
        fuzz::Check(id == -1 || (id >= 0 && id < no_sprites), "sprite id");
    fuzz::Check(no_points >= 0 && no_points <= MAX_POINTS, "point count");
    fuzz::Check(no_fx >= 0 && no_fx <= MAX_FX, "effect count");
    fuzz::Check(MAP_WIDTH >= 0 && MAP_WIDTH <= MAP_MAX_SIDE && MAP_TILES == MAP_WIDTH * MAP_HEIGHT, "map size");

    fuzz::Check(DumpTemp(a.c_str()), "writer");
    // Guarded by Valid_Sprite so sprite is indexed only with an id it accepts.
    if (Valid_Sprite(ply_id)) old_health = sprite[ply_id].score;
    fuzz::Check(LoadTemp(a.c_str()), "a written snapshot reads back");
    fuzz::Check(DumpTemp(b.c_str()), "writer");
    // The two written files are compared, not the input: an input that reads may differ in text
    // from what DumpTemp writes.
    fuzz::Check(scene_fixture::Read_Text(a) == scene_fixture::Read_Text(b), "snapshot round trip");
    return 0;
}
