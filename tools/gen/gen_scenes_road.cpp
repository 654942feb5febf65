// Scenes of the scene road: the camp (episode 2 scene 0, where the buddy
// joins) and the death screens of episode 0 (the farms, reached through the
// roadway's east exit, are with the other outdoor levels).
#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"

namespace {
constexpr int N = MAP_MAX_SIDE;

// Open ground inside a ring of trees, with a gap for each exit.
void Ground(Scene& s, int fill, int gap_c0, int gap_c1, int gap_r0, int gap_r1) {
    s.map(N);
    unsigned seed = 7u + (unsigned)s.number;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            seed = seed * 1103515245u + 12345u;
            int roll = (int)((seed >> 16) % 100);
            int t = roll < 6 ? tile::GROUND_DECOR + roll % 5 : fill;
            bool edge = r < 3 || c < 3 || r >= N - 3 || c >= N - 3;
            bool gap = c >= gap_c0 && c <= gap_c1 && r >= gap_r0 && r <= gap_r1;
            if (edge && !gap) t = tile::TREE + (int)(seed % 16);
            s.tiles[(size_t)(r * N + c)] = t;
            s.sheets[(size_t)(r * N + c)] = 0;
        }
}

// Episode 2 scene 0: the camp. Quiet, lit, the road north to the roadway,
// the tent and the tunnels beside the hero; the buddy joins the player here (point 0 is also where a fallen buddy
// comes back).
bool Write_Camp(const std::string& root) {
    Scene s = Play_Scene(2, 0, music_track::CAMP);
    Ground(s, tile::GROUND, 70, 78, N - 3, N - 1);
    for (int r = 3; r < N - 3; ++r)
        for (int c = 72; c <= 76; ++c) s.tiles[(size_t)(r * N + c)] = tile::ROAD;
    s.add(Play_Exit(Cell_Edge(70), Cell_Edge(N - 3), 0.9f, 0.3f, SLOT_PROPS, level_id::LVL_ROADWAY, 0));
    // The tent's door a few steps south of where the hero stands, the way
    // into the tunnels a few steps east; both lead back to that spot.
    s.add(Play_Exit(Cell_Edge(72), Cell_Edge(61), 0.5f, 0.15f, SLOT_PROPS, level_id::LVL_TENT, 0));
    s.add(Play_Exit(Cell_Edge(83), Cell_Edge(67), 0.15f, 0.6f, SLOT_PROPS, level_id::LVL_TUNNEL, 2));
    object lamp = Play_Thing(70, 70, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
    lamp.sector_action = obj_kind::OBJ_LIGHT1;
    lamp.linked_sprite = light_state::LIGHT_ON;
    s.add(lamp);
    object crate = Play_Thing(80, 72, 0.14f, 0.14f, SLOT_PROPS, prop::CRATE, object_kind::BAG);
    crate.sector = unit_type::BOX;
    s.add(crate);
    s.point(Cell_Centre(74), Cell_Centre(70), point_type::CAM_P1, direction_code::UP);
    s.point(Cell_Centre(74), Cell_Centre(140), point_type::CAM_P1, direction_code::DOWN);  // arriving from the roadway
    s.point(Cell_Centre(74), Cell_Centre(70), point_type::CAM_P1, direction_code::DOWN);   // back from the tunnels
    s.texts.push_back({0, "_", "_"});
    return Write_Scene(root, s);
}

bool Write_Road_Scenes(const std::string& root) {
    return Write_Camp(root);
}

Gen_Register reg("scene road", 60, Write_Road_Scenes);
}  // namespace
