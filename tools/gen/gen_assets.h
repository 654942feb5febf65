// Names of the generated pictures (paths under the run directory, without
// extension), shared by the art writers and the scene writers, and the
// tile numbers the game gives a meaning.
#pragma once

// ---- Tile sheets (16 x 32 tiles) -----------------------------------------------
constexpr const char* TILES_OUTDOOR = "data/tiles/outdoor";
constexpr const char* TILES_TOWN = "data/tiles/town";
constexpr int TILE_PX = 32;

namespace tile {
// Plain ground and its decorations (free), the mine and its crater.
constexpr int GROUND = 0, GROUND_DECOR = 5, GROUND_RARE = 10, MARKER = 13, MINE = 14, CRATER = 15;
// Mud (slows, sinks) with its edges (shallow puddles) and tracks.
constexpr int MUD = 16, MUD_TRACKS = 29;
// Autotiled blocks: base + 1..12 are the edge pieces (Generate_Map order).
constexpr int HOLE = 32, WALL = 48, ROCK = 64, ROCK_MINE = 78, HEDGE = 80;
// Obstacle blocks (96..287) and free ground blocks (288..479).
constexpr int TREE = 96, FENCE = 112, ROOF = 128, HOUSE = 144, SANDBAG = 160, CRATES = 176, WIRE = 192,
              BRICK = 208, BOULDER = 224, LOGS = 240, WRECK = 256, SHORE_ROCK = 272;
constexpr int SAND = 288, ROAD = 304, PATH = 320, COBBLE = 336, PLANKS = 352, FLOOR = 368, VILLAGE = 384,
              CARPET = 400, GRASS = 416, MEADOW = 432, FIELD = 448, GRAVEL = 464;
constexpr int DEEP_WATER = 480, SHALLOWS = 484, FIRE_PIT = 496, FOUNTAIN = 498, FLAG = 500;
constexpr int BOTTLE = 502, WINDOW = 504, POT = 506, SMALL_CRATE = 508, LADDER = 510, LADDER_TOP = 511;
}  // namespace tile
