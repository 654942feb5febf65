// The roadway as a first level: no enemy has a place where the hero arrives
// in view (by the units' own sight check, facing him), and walking north up
// the road from the camp's arrival the first enemies to see him are at most
// two riflemen of the lowest rank, with no other enemy near enough to join
// them and cover close by.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/ai_local.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

class RoadwayFirstLevel : public Play_Level {
  protected:
    static void Put_Player(float cx, float cy) {
        object& p = sprite[ply_id];
        const float dx = cx - (p.w + p.box_width / 2), dy = cy - (p.z + p.box_height / 2);
        p.x += dx, p.w += dx, p.y += dy, p.z += dy;
    }
    static std::vector<int> Enemies() {
        std::vector<int> out;
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (i != ply_id && u.type == object_kind::UNT && u.linked_sprite != sprite[ply_id].linked_sprite &&
                u.score > 0 && u.sector_action != ai_type::AI_BUDDY)
                out.push_back(i);
        }
        return out;
    }
    // The enemies that spot the player where he stands, each turned to him
    // first (a sleeper wakes, a guard turns round).
    static std::vector<int> Seen_By() {
        std::vector<int> seen;
        const object& p = sprite[ply_id];
        for (int i : Enemies()) {
            object& u = sprite[i];
            const float keep_angle = u.angle;
            const int keep_target = u.fire_target;
            u.angle = std::atan2(Box_Centre_Y(p) - Box_Centre_Y(u), Box_Centre_X(p) - Box_Centre_X(u));
            u.fire_target = -1;
            AI_Check_For_Enemies(i);
            if (u.fire_target == ply_id) seen.push_back(i);
            u.angle = keep_angle;
            u.fire_target = keep_target;
        }
        return seen;
    }
};

// The arrival check over the roadway and the two levels it leads to.
class EarlyLevelArrivals : public RoadwayFirstLevel, public ::testing::WithParamInterface<int> {
  public:
    EarlyLevelArrivals() { level_scene = GetParam(); }
};

TEST_P(EarlyLevelArrivals, NoEnemySeesAPlaceWhereTheHeroArrives) {
    int arrivals = 0;
    for (int j = 0; j < no_points; ++j) {
        if (points[j].c1 != point_type::CAM_P1) continue;
        ++arrivals;
        Put_Player(points[j].x, points[j].y);
        for (int i : Seen_By())
            ADD_FAILURE() << "unit " << i << " at " << Box_Centre_X(sprite[i]) << "," << Box_Centre_Y(sprite[i])
                          << " sees the arrival point " << j;
    }
    EXPECT_GE(arrivals, 1);
}

INSTANTIATE_TEST_SUITE_P(RoadwayVillageFarms, EarlyLevelArrivals, ::testing::Values(4, 2, 9));

TEST_F(RoadwayFirstLevel, TheFirstFightUpTheRoadIsTwoRiflemenAtMost) {
    // The arrival from the camp: the first arrival point, at the road's south end.
    int start = -1;
    for (int j = 0; j < no_points && start < 0; ++j)
        if (points[j].c1 == point_type::CAM_P1) start = j;
    ASSERT_GE(start, 0);
    const float x = points[start].x;
    std::vector<int> first;
    float y = points[start].y;
    // The first awake enemies to see him (one placed in a pose, asleep or
    // idling, is a target, not a fight).
    for (; y < map_startY - 0.3f && first.empty(); y += 0.05f) {
        Put_Player(x, y);
        for (int i : Seen_By())
            if (sprite[i].onDeath_action == -1) first.push_back(i);
    }
    ASSERT_FALSE(first.empty()) << "nobody on the road at all";
    EXPECT_LE(first.size(), 2u);
    for (int i : first) {
        EXPECT_EQ(sprite[i].sector, unit_type::GUNNER) << i;
        EXPECT_EQ(sprite[i].rank, 1) << i;
    }
    // Nobody else close enough to join in: an alarm brings the enemies
    // about the first ones, so none but them within twice a guard's sight.
    int group = 0;
    for (int i : Enemies()) {
        const object& u = sprite[i];
        bool near = false;
        for (int f : first)
            near = near || Node_Distance1(Box_Centre_X(u), Box_Centre_Y(u), Box_Centre_X(sprite[f]),
                                          Box_Centre_Y(sprite[f])) < 2.4f;
        if (near) {
            ++group;
            EXPECT_EQ(sprite[i].rank, 1) << "unit " << i << " joins the first fight";
        }
    }
    EXPECT_LE(group, 2) << "the first fight, seen at y " << y;
    // Cover near the fight: an obstacle cell within a unit of the hero there.
    bool cover = false;
    for (int r = -10; r <= 10 && !cover; ++r)
        for (int c = -10; c <= 10 && !cover; ++c) {
            const int cell = World_Cell_At(x + c * 0.1f, y + r * 0.1f);
            cover = cell >= 0 && map_col[cell] != cell_code::CELL_FREE && tiles[cell] >= tile_id::TILE_OBSTACLE_FIRST &&
                    tiles[cell] <= tile_id::TILE_OBSTACLE_LAST;
        }
    EXPECT_TRUE(cover) << "no cover within a unit of y " << y;
}

}  // namespace
