// Standard unit sizes by kind, the recentring of units made at run time and
// the claim of the cell a unit stands on.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/ai.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace unit_type;

// The fixture rebuilds the global game state around each test: SetUp resets it and allocates the
// sprite table, and TearDown frees the table and resets again so no test sees another's sprites or
// map cells.
class RepositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // A sprite of kind at (x, y), 0.1 square with a 0.05 box at its corner.
    int Make(int kind, float x, float y, bool from_file, int type = object_kind::UNT) {
        // Each call appends at no_sprites, so sprites made in one test get consecutive indices.
        int i = no_sprites++;
        object& o = sprite[i];
        // The box corner (w, z) starts on the quad corner (x, y), so any later gap between them
        // comes from Reposition_Unit.
        o.x = x, o.y = y, o.w = x, o.z = y;
        o.width = o.height = 0.1f;
        o.box_width = o.box_height = 0.05f;
        o.sector = kind;
        o.type = type;
        o.file_full = from_file;
        return i;
    }
    // Maps a world point to a map cell index at 0.1 per cell with the origin at -7.5; for example
    // (0, 0) gives 75 * MAP_HEIGHT + 75.
    static int Cell(float x, float y) { return (int)((y + 7.5f) * 10) * MAP_HEIGHT + (int)((x + 7.5f) * 10); }
};

TEST_F(RepositionTest, SizeByKind) {
    struct row {
        int kind;
        float width, height;
    };
    const row rows[] = {
        {GUNNER, 0.275f, 0.285f}, {UNIT_LEGS1, 0.275f, 0.285f}, {MONKEY, 0.2f, 0.2f},
        {DOG, 0.2f, 0.2f},        {BOX, 0.25f, 0.25f},          {UNIT_SHOTGUN, 0.28f, 0.28f},
        {UNIT_MACHINE, 0.28f, 0.28f}, {UNIT_GUARD, 0.28f, 0.28f}, {UNIT_BIRD, 0.1f, 0.1f},
        {UNIT_VEHICLE, 0.1f, 0.1f},
    };
    for (const row& r : rows) {
        int i = Make(r.kind, 1.0f, 2.0f, true);
        Reposition_Unit(i);
        const object& o = sprite[i];
        // Every kind listed changes size, except the last two, which keep Make's 0.1.
        EXPECT_FLOAT_EQ(o.width, r.width) << "kind " << r.kind;
        EXPECT_FLOAT_EQ(o.height, r.height) << "kind " << r.kind;
        // A unit from the scene file stays where the file put it.
        EXPECT_FLOAT_EQ(o.x, 1.0f) << "kind " << r.kind;
        EXPECT_FLOAT_EQ(o.y, 2.0f) << "kind " << r.kind;
    }
}

TEST_F(RepositionTest, FileUnitGetsTheStandardBoxUnderItsQuad) {
    int i = Make(GUNNER, 1.0f, 2.0f, true);
    Reposition_Unit(i);
    const object& o = sprite[i];
    EXPECT_FLOAT_EQ(o.box_width, 0.05f);
    EXPECT_FLOAT_EQ(o.box_height, 0.05f);
    // The box is centred under the quad and one seventh of its height up: w = 1 + 0.1375 - 0.025 =
    // 1.1125 and z = 2 + 0.285 / 7, about 2.0407.
    EXPECT_FLOAT_EQ(o.w, 1.0f + 0.275f / 2 - 0.025f);
    EXPECT_FLOAT_EQ(o.z, 2.0f + 0.285f / 7);
}

TEST_F(RepositionTest, RunTimeUnitIsCentredOnWhereItWasMade) {
    for (int kind : {GUNNER, DOG, UNIT_GUARD}) {
        int i = Make(kind, -3.0f, 0.5f, false);
        Reposition_Unit(i);
        const object& o = sprite[i];
        // Made at run time, the box centre lands back on the creation point: w + 0.025 = -3.
        EXPECT_NEAR(o.w + o.box_width / 2, -3.0f, 1e-5) << "kind " << kind;
        EXPECT_NEAR(o.z + o.box_height / 2, 0.5f, 1e-5) << "kind " << kind;
        // The quad moved with its box: the box still sits under the quad's middle.
        EXPECT_NEAR(o.w, o.x + o.width / 2 - 0.025f, 1e-5) << "kind " << kind;
        EXPECT_NEAR(o.z, o.y + o.height / 7, 1e-5) << "kind " << kind;
    }
    // A kind that keeps its size is not moved either.
    int bird = Make(UNIT_BIRD, -3.0f, 0.5f, false);
    Reposition_Unit(bird);
    EXPECT_FLOAT_EQ(sprite[bird].x, -3.0f);
    EXPECT_FLOAT_EQ(sprite[bird].w, -3.0f);
}

TEST_F(RepositionTest, ClaimsTheCellUnderItsBoxCentreExceptPlayersBuddyBodiesAndVehicles) {
    struct row {
        const char* what;
        int kind, type;
        int role;  // 0 none, 1 player 1, 2 player 3, 3 buddy
        bool claims;
    };
    const row rows[] = {
        {"enemy", GUNNER, object_kind::UNT, 0, true},
        {"legs", UNIT_LEGS1, object_kind::NON, 0, true},
        {"player 1", GUNNER, object_kind::UNT, 1, false},
        {"player 3", GUNNER, object_kind::UNT, 2, false},
        {"buddy", UNIT_BUDDY, object_kind::UNT, 3, false},
        {"body", GUNNER, object_kind::BOD, 0, false},
        {"vehicle", UNIT_VEHICLE, object_kind::UNT, 0, false},
        {"duck", DUCK, object_kind::UNT, 0, false},
    };
    // Starting at -6 and stepping 0.5, the eight rows take x from -5.5 to -2.0, one cell each, so
    // no two units share a cell.
    float x = -6.0f;
    for (const row& r : rows) {
        x += 0.5f;
        int i = Make(r.kind, x, 1.0f, false, r.type);
        // The player and buddy globals are set before Reposition_Unit, which needs them in place
        // to decide whether the cell is claimed.
        if (r.role == 1) p1_id = i;
        if (r.role == 2) p3_id = i;
        if (r.role == 3) p1_buddy = i;
        Reposition_Unit(i);
        const object& o = sprite[i];
        int cell = Cell(o.w + o.box_width / 2, o.z + o.box_height / 2);
        // A claimed cell holds 6, while any other cell keeps the 0 left by the reset.
        EXPECT_EQ(map_col[cell], r.claims ? 6 : 0) << r.what;
    }
}

TEST_F(RepositionTest, UnitOffTheGridWritesNoCell) {
    // Filling every cell with 1 makes a write of any value show.
    std::memset(map_col, 1, sizeof map_col);
    // Both x values put the box centre off the grid sideways.
    for (float x : {-9.0f, 7.6f}) {
        int i = Make(GUNNER, x, 0.0f, false);
        Reposition_Unit(i);
    }
    int i = Make(GUNNER, 0.0f, 8.0f, false);  // above the top row
    Reposition_Unit(i);
    // ASSERT stops at the first changed cell instead of reporting every cell.
    for (int k = 0; k < MAP_MAX_TILES; ++k) ASSERT_EQ(map_col[k], 1) << "cell " << k;
}

}  // namespace
