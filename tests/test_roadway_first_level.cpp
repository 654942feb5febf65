// The roadway as a first level: no enemy has a place where the hero arrives
// in view (by the units' own sight check, facing him); walking north up the
// road from the camp's arrival the first enemies to see him are at most two
// riflemen of the lowest rank, with no other enemy near enough to join them
// and cover close by; all the way up the road only one more such pair sees
// him, and every other post lies beyond earshot of a fight on the road; and
// the supply boxes say what they hold and can be pointed at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/ai_local.h"
#include "tests/play_level_fixture.h"
#include "tools/gen/gen_fx.h"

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
    // The arrival from the camp: the first arrival point, at the road's south end.
    static int Camp_Arrival() {
        for (int j = 0; j < no_points; ++j)
            if (points[j].c1 == point_type::CAM_P1) return j;
        return -1;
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
    const int start = Camp_Arrival();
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

TEST_F(RoadwayFirstLevel, UpTheWholeRoadTwoPairsOfRiflemenSeeHimAndNoOtherPostHearsAFight) {
    const int start = Camp_Arrival();
    ASSERT_GE(start, 0);
    const float x = points[start].x;
    // Up to the road's north end, short of the village's exit: every awake
    // enemy that sees him, by where he first does.
    const float north = map_startY - 1.2f;
    std::vector<int> seen;
    std::vector<float> first_seen_at;
    for (float y = points[start].y; y < north; y += 0.05f) {
        Put_Player(x, y);
        for (int i : Seen_By()) {
            if (sprite[i].onDeath_action != -1 || std::find(seen.begin(), seen.end(), i) != seen.end()) continue;
            seen.push_back(i);
            first_seen_at.push_back(y);
        }
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), 4u);
    for (size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(sprite[seen[k]].sector, unit_type::GUNNER) << seen[k];
        EXPECT_EQ(sprite[seen[k]].rank, 1) << seen[k];
        // In pairs: the second of a pair within a few steps of the first.
        if (k % 2 == 1) {
            EXPECT_LT(first_seen_at[k] - first_seen_at[k - 1], 1.0f) << seen[k];
        }
    }
    // A fight's noise lies where the hero stands; a unit walks to a noise
    // within 1.8 (1.6 in a window), a posed one within 0.5.
    for (int i : Enemies()) {
        if (std::find(seen.begin(), seen.end(), i) != seen.end()) continue;
        const object& u = sprite[i];
        const float reach = u.onDeath_action == -1 ? 1.8f : 0.5f;
        const float ux = Box_Centre_X(u), uy = Box_Centre_Y(u);
        const float ny = std::min(std::max(uy, points[start].y), north);
        EXPECT_GT(Node_Distance1(ux, uy, x, ny), reach) << "unit " << i << " hears a fight on the road";
    }
}

TEST_F(RoadwayFirstLevel, TheSupplyBoxesSayWhatTheyHoldAndCanBePointedAt) {
    int boxes = 0;
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        const int kind = o.sector_action;
        if (o.type != object_kind::OBJ || (kind != obj_kind::OBJ_PISTOL && kind != obj_kind::OBJ_RIFLE)) continue;
        ++boxes;
        EXPECT_EQ(o.base_anim, Supply_Prop(kind)) << "box " << i;
        EXPECT_NE(Supply_Prop(kind), prop::SUPPLY) << "box " << i << " labelled as ammunition";
        EXPECT_GT(o.score, 0) << "box " << i << " has no message: it cannot be pointed at";
    }
    EXPECT_GE(boxes, 3);
    // The box beside the arrival holds the pistol.
    EXPECT_EQ(sprite[37].sector_action, obj_kind::OBJ_PISTOL);
}

}  // namespace
