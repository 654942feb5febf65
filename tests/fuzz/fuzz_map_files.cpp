// Tile map, points and nodes files over the same bytes; whatever reads is
// written back and must read and write again to the same text.
#include <cstdint>
#include <cstring>

#include "scene/scene_local.h"
#include "tests/fuzz/fuzz_common.h"

static void Round_Trip(bool (*dump)(const char*), bool (*load)(sString), const char* ext) {
    const std::string a = fuzz::Base() + "_a", b = fuzz::Base() + "_b";
    fuzz::Check(dump((a + ext).c_str()), "writer");
    fuzz::Check(load(scene_fixture::Path(a)), "written file reads back");
    fuzz::Check(dump((b + ext).c_str()), "writer");
    fuzz::Check(scene_fixture::Read_Text(a + ext) == scene_fixture::Read_Text(b + ext), ext);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = fuzz::Base();
    for (const char* ext : {".bg", ".pt", ".nde"}) fuzz::Write(base + ext, data, size);
    in_dungeon = size % 2 == 1;
    Level = size % 3 == 0 ? 36 : 1;

    // A broken file keeps what read before the fault, so the sizes hold
    // either way; only a whole file must write back to itself.
    bool map_read = Load_BG(scene_fixture::Path(base));
    fuzz::Check(MAP_WIDTH == MAP_HEIGHT && MAP_WIDTH >= 1 && MAP_WIDTH <= MAP_MAX_SIDE, "map size");
    fuzz::Check(MAP_TILES == MAP_WIDTH * MAP_HEIGHT, "map tiles");
    for (int i = MAP_TILES; i < MAP_MAX_TILES; ++i)
        if (tiles[i] != 0 || map_col[i] != 0) fuzz::Check(false, "a cell past the map is not empty");
    if (map_read && Level != 36) Round_Trip(Dump_BG, Load_BG, ".bg");  // the lab swap is not an identity

    bool points_read = LoadPoints(scene_fixture::Path(base));
    fuzz::Check(no_points >= 0 && no_points <= MAX_POINTS, "points count");
    if (points_read) Round_Trip(DumpPoints, LoadPoints, ".pt");
    bool nodes_read = LoadNodes(scene_fixture::Path(base));
    fuzz::Check(no_nodes >= 0 && no_nodes <= MAX_NODES, "nodes count");
    if (nodes_read) Round_Trip(DumpNodes, LoadNodes, ".nde");
    return 0;
}
