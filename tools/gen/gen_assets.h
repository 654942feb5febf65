// Names of the generated pictures (paths under the run directory, without
// extension), shared by the art writers and the scene writers, and the
// tile numbers the game gives a meaning.
#pragma once

#include "world/codes.h"

// ---- Tile sheets (16 x 32 tiles) -----------------------------------------------
constexpr const char* TILES_OUTDOOR = "data/tiles/outdoor";
constexpr const char* TILES_TOWN = "data/tiles/town";
constexpr int TILE_PX = 32;

// The pictures sit where the game's tile ranges (tile_id) want them; the
// blocks between are the generator's own layout.
namespace tile {
using namespace tile_id;
// Plain ground and its decorations (free), the mine and its crater.
constexpr int GROUND = TILE_BLANK, GROUND_DECOR = 5, GROUND_RARE = 10, MARKER = 13, MINE = TILE_MINE,
              CRATER = TILE_MINE_SPENT;
// Mud (slows, sinks) with its edges (shallow puddles) and tracks.
constexpr int MUD = TILE_MUD_FIRST, MUD_TRACKS = 29;
// Autotiled blocks: base + 1..12 are the edge pieces (Generate_Map order).
constexpr int HOLE = TILE_OBSTACLE_FIRST, WALL = 48, ROCK = 64, ROCK_MINE = 78, HEDGE = 80;
// Obstacle blocks (96..287) and free ground blocks (288..479); GRASS is the
// ground hunters may spawn on.
constexpr int TREE = 96, FENCE = 112, ROOF = 128, HOUSE = 144, SANDBAG = 160, CRATES = 176, WIRE = 192,
              BRICK = 208, BOULDER = 224, LOGS = 240, WRECK = 256, SHORE_ROCK = 272;
constexpr int SAND = TILE_OBSTACLE_LAST + 1, ROAD = 304, PATH = 320, COBBLE = 336, PLANKS = 352, FLOOR = 368,
              VILLAGE = 384, CARPET = 400, GRASS = TILE_SPAWN_GROUND_FIRST, MEADOW = TILE_SPAWN_GROUND_LAST + 1,
              FIELD = 448, GRAVEL = 464;
constexpr int DEEP_WATER = TILE_WATER_FIRST, SHALLOWS = TILE_WATER_LAST + 1, FIRE_PIT = TILE_SOLID_FIRST,
              FOUNTAIN = 498, FLAG = 500;
// Glass: the two bottles count as bottles; the window and pot break too.
constexpr int BOTTLE = TILE_BOTTLE, WINDOW = TILE_BOTTLE2, POT = TILE_PANE, SMALL_CRATE = TILE_PANE2,
              LADDER = TILE_LADDER, LADDER_TOP = TILE_LADDER_TOP;
}  // namespace tile
