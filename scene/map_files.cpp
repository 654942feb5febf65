// Tile map (.bg), points (.pt) and nodes (.nde) files and their writers.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/codes.h"

namespace {

bool In(int t, int first, int last) { return t >= first && t <= last; }

}  // namespace

char Collision_Of_Tile(int t) {
    using namespace tile_id;
    if (t == TILE_BLANK && in_dungeon) return cell_code::CELL_WALL;
    if (In(t, TILE_OBSTACLE_FIRST, TILE_OBSTACLE_LAST) || In(t, TILE_SOLID_FIRST, TILE_SOLID_LAST))
        return cell_code::CELL_OBSTACLE;
    if (In(t, TILE_WATER_FIRST, TILE_WATER_LAST)) return cell_code::CELL_WATER;
    return cell_code::CELL_FREE;
}

namespace {

void Clear_Grid() {
    std::memset(tiles, 0, sizeof tiles);
    std::memset(map_col, 0, sizeof map_col);
    std::memset(map_set, 0, sizeof map_set);
    total_no_bottles = 0;
}

// One cell of the map as read: its picture, and the collision code and
// bottle count the stored id gives.
void Set_Cell(int i, int t) {
    map_col[i] = Collision_Of_Tile(t);
    if (t == tile_id::TILE_BOTTLE || t == tile_id::TILE_BOTTLE2) ++total_no_bottles;
    tiles[i] = Lab_Tile_Variant(t);
}

// Reads the cells into the cleared grid; a file that stops early or goes
// wrong keeps the cells before that point. Returns the cells read whole.
int Read_Cells(text_reader& r) {
    for (int i = 0; i < MAP_TILES; ++i) {
        int t = 0, set = 0;
        if (!Read_Int(r, t)) return i;
        Set_Cell(i, t);
        if (!Read_Int(r, set)) return i;
        map_set[i] = set != 0;
    }
    return MAP_TILES;
}

const int POINT_FIELDS = 11;

// Reads the count and the records into the cleared table. A count outside
// 0..capacity is held to it; a record that stops early keeps the values
// before that point. False when anything did not read as written.
bool Read_Points(text_reader& r, a_point* out, int capacity, int& count) {
    count = 0;
    int n = 0;
    if (!Read_Int(r, n)) return false;
    count = n < 0 ? 0 : (n > capacity ? capacity : n);
    for (int i = 0; i < count; ++i) {
        a_point& p = out[i];
        int active = 0;
        Read_Float(r, p.x);
        Read_Float(r, p.y);
        Read_Int(r, p.anim_state);
        Read_Int(r, p.anim);
        Read_Int(r, active);
        Read_Float(r, p.speed);
        Read_Int(r, p.score);
        Read_Int(r, p.c1);
        Read_Int(r, p.c2);
        Read_Int(r, p.c3);
        Read_Int(r, p.c4);
        p.active = active != 0;
    }
    return !r.failed && n == count;
}

// Shared by points and nodes. Every record is cleared first, so nothing of
// the previous scene stays. A missing file: message, count kept, true. A
// broken file: message, what read is kept, false.
bool Load_Point_File(sString sfilename, const char* ext, const char* message, a_point* table, int capacity,
                     int& count, bool clear_active) {
    std::string path = std::string(sfilename.s, strnlen(sfilename.s, sizeof sfilename.s)) + ext;
    std::vector<unsigned char> data;
    file_read_result got = Scene_Read_File(path.c_str(), data);
    std::memset(table, 0, sizeof(a_point) * (size_t)capacity);
    if (got == FILE_MISSING) {
        Error_Box(message);
        return true;
    }
    text_reader r;
    Text_Reader_Init(r, data.data(), data.size());
    bool whole = got == FILE_READ && Read_Points(r, table, capacity, count);
    if (got != FILE_READ) count = 0;
    if (clear_active)
        for (int i = 0; i < count; ++i) table[i].active = false;
    if (!whole) Error_Box(message);
    return whole;
}

bool Dump_Point_File(const char* filename, const char* message, const a_point* table, int capacity, int count) {
    if (count < 0) count = 0;
    if (count > capacity) count = capacity;
    std::string out;
    out.reserve((size_t)count * POINT_FIELDS * 10 + 8);
    Put_Int(out, count);
    for (int i = 0; i < count; ++i) {
        const a_point& p = table[i];
        Put_Float(out, p.x);
        Put_Float(out, p.y);
        Put_Int(out, p.anim_state);
        Put_Int(out, p.anim);
        Put_Int(out, p.active ? 1 : 0);
        Put_Float(out, p.speed);
        Put_Int(out, p.score);
        Put_Int(out, p.c1);
        Put_Int(out, p.c2);
        Put_Int(out, p.c3);
        Put_Int(out, p.c4);
    }
    if (!Write_File_Atomic(filename, out))
        Error_Box(message);
    return true;
}

}  // namespace

int Lab_Tile_Variant(int t) {
    using namespace tile_id;
    if (Level != level_id::LVL_SECRET_LAB && Level != level_id::LVL_BOTTOM_LAB) return t;
    constexpr int unlit = TILE_UNLIT_FIRST - TILE_BURNING_FIRST;
    static_assert(TILE_UNLIT2_FIRST - TILE_BURNING2_FIRST == unlit, "both burning rows have their unlit row below");
    if (global_objects[20] == 1 &&
        (In(t, TILE_UNLIT_FIRST, TILE_UNLIT_LAST) || In(t, TILE_UNLIT2_FIRST, TILE_UNLIT2_LAST)))
        return t - unlit;
    if (global_objects[20] == 0 &&
        (In(t, TILE_BURNING_FIRST, TILE_BURNING_LAST) || In(t, TILE_BURNING2_FIRST, TILE_BURNING2_LAST)))
        return t + unlit;
    return t;
}

bool Load_BG(sString sfilename) {
    std::string path = std::string(sfilename.s, strnlen(sfilename.s, sizeof sfilename.s)) + ".bg";
    std::vector<unsigned char> data;
    file_read_result got = Scene_Read_File(path.c_str(), data);
    // Whatever the file holds, nothing of the previous scene's map stays.
    Clear_Grid();
    if (got == FILE_MISSING) return true;  // an empty map of the previous dimensions
    text_reader r;
    Text_Reader_Init(r, data.data(), data.size());
    int width = 0, height = 0;
    bool size_ok = got == FILE_READ && Read_Int_In(r, width, 1, MAP_MAX_SIDE) &&
                   Read_Int_In(r, height, 1, MAP_MAX_SIDE) && width == height;  // the row stride is the height
    if (!size_ok) {
        std::fprintf(stderr, "%s has no usable map size; the map is empty\n", path.c_str());
        return false;
    }
    MAP_WIDTH = width;
    MAP_HEIGHT = height;
    MAP_TILES = width * height;
    int cells = Read_Cells(r);
    if (cells < MAP_TILES) {
        std::fprintf(stderr, "%s is broken at cell %i of %i; the cells after it are empty\n", path.c_str(), cells,
                     MAP_TILES);
        return false;
    }
    return true;
}

bool Dump_BG(const char* filename) {
    int cells = MAP_WIDTH * MAP_HEIGHT;
    if (MAP_WIDTH < 0 || MAP_HEIGHT < 0 || cells > MAP_MAX_TILES) cells = 0;
    std::string out;
    out.reserve((size_t)cells * 6 + 16);
    Put_Int(out, MAP_WIDTH);
    Put_Int(out, MAP_HEIGHT);
    for (int i = 0; i < cells; ++i) {
        Put_Int(out, tiles[i]);
        Put_Int(out, map_set[i] ? 1 : 0);
    }
    return Write_File_Atomic(filename, out);
}

bool LoadPoints(sString sfilename) {
    return Load_Point_File(sfilename, ".pt", "Couldn't load scene.pnt", points, MAX_POINTS, no_points, true);
}

bool LoadNodes(sString sfilename) {
    return Load_Point_File(sfilename, ".nde", "Couldn't load scene.nde", nodes, MAX_NODES, no_nodes, false);
}

bool DumpPoints(const char* filename) {
    return Dump_Point_File(filename, "Couldn't dump sceneX.pnt", points, MAX_POINTS, no_points);
}

bool DumpNodes(const char* filename) {
    return Dump_Point_File(filename, "Couldn't dump sceneX.nde", nodes, MAX_NODES, no_nodes);
}
