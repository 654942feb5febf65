// What a hit leaves on the map and in the counters: the cells a pushed or
// killed unit leaves in a lake stay water, the supplies level's hidden
// magazines stay where they fell, and the village's crow count lives with the
// profile, not with the scene.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/scene_load.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "tests/test_combat_fixture.h"

using namespace unit_type;
using namespace unit_status;

namespace {

constexpr int CELL_PLY = 0, SHARK = 5, SHOOTER = 7;

class CombatCells : public combat_fixture::Combat {
  protected:
    void SetUp() override {
        Combat::SetUp();
        Player(CELL_PLY, -2.0f, -2.0f);
    }
    // A lake of water tiles, 9 x 9 cells centred on the cell under (x, y).
    static void Lake(float x, float y) {
        int column = 0, row = 0;
        ASSERT_TRUE(World_Column_Row(x, y, column, row));
        lake.clear();
        for (int r = row - 4; r <= row + 4; ++r)
            for (int c = column - 4; c <= column + 4; ++c) {
                int cell = Cell_Index(c, r);
                ASSERT_GE(cell, 0);
                tiles[cell] = tile_id::TILE_WATER_FIRST + (c + r) % 4;
                map_col[cell] = cell_code::CELL_WATER;
                lake.push_back(cell);
            }
    }
    // Lake cells that no longer say water, unit-held cells aside.
    static int Dry_Lake_Cells() {
        int dry = 0;
        for (int cell : lake) dry += map_col[cell] != cell_code::CELL_WATER && map_col[cell] != cell_code::CELL_OCCUPIED;
        return dry;
    }
    // A shark whose box centre sits 0.01 short of the right edge of its cell,
    // so a push to the right carries it into the next one.
    static object& Shark_At_Cell_Edge(float x, float y, int score) {
        int column = 0, row = 0;
        EXPECT_TRUE(World_Column_Row(x, y, column, row));
        float edge = Cell_Centre_X(column) + 0.04f;
        object& s = Unit(SHARK, UNIT_SHARK, edge, Cell_Centre_Y(row), 1, 1, score);
        map_col[Unit_Cell(SHARK)] = cell_code::CELL_OCCUPIED;
        Unit(SHOOTER, GUNNER, edge - 0.5f, Cell_Centre_Y(row), 0);
        return s;
    }
    static std::vector<int> lake;
};
std::vector<int> CombatCells::lake;

TEST_F(CombatCells, AKnockBackInALakeLeavesWaterBehind) {
    Lake(0.5f, 0.5f);
    Shark_At_Cell_Edge(0.5f, 0.5f, 100);
    const int before = Unit_Cell(SHARK);
    Knock_Back(SHOOTER, SHARK, 10);
    ASSERT_NE(Unit_Cell(SHARK), before) << "the push crosses into the next cell";
    EXPECT_EQ(map_col[before], cell_code::CELL_WATER);
    EXPECT_EQ(map_col[Unit_Cell(SHARK)], cell_code::CELL_WATER) << "water under the living shark too";
    EXPECT_EQ(Dry_Lake_Cells(), 0);
}

TEST_F(CombatCells, AKillInALakeFreesNoWaterCell) {
    Lake(0.5f, 0.5f);
    for (int kind : {UNIT_SHARK, GUNNER}) {
        SCOPED_TRACE(kind);
        object& s = Shark_At_Cell_Edge(0.5f, 0.5f, 1);
        s.sector = kind;
        Man_Shot(attack_code::SHOT_BLAST, SHARK, SHOOTER, bullet_kind::BULLET_GRENADE, 10);
        ASSERT_LE(s.score, 0);
        ASSERT_EQ(s.status, STATUS_DYING);
        EXPECT_EQ(Dry_Lake_Cells(), 0);
        for (int cell : lake) map_col[cell] = cell_code::CELL_WATER;
    }
    // On dry land the same kill leaves every cell it touched free.
    for (int cell : lake) {
        tiles[cell] = 0;
        map_col[cell] = cell_code::CELL_FREE;
    }
    object& s = Shark_At_Cell_Edge(0.5f, 0.5f, 1);
    s.sector = GUNNER;
    Man_Shot(attack_code::SHOT_BLAST, SHARK, SHOOTER, bullet_kind::BULLET_GRENADE, 10);
    ASSERT_LE(s.score, 0);
    for (int cell : lake) EXPECT_EQ(map_col[cell], cell_code::CELL_FREE) << cell;
}

TEST_F(CombatCells, TheHiddenMagazinesLieUntilTaken) {
    Level = level_id::LVL_SUPPLIES;
    global_objects[28] = 0;
    tent_objects[4] = 0;
    int cell = World_Cell_At(0.3f, 0.3f);
    tiles[cell] = tile_id::TILE_BOTTLE;
    map_set[cell] = true;
    Break_Pane(cell, 0.3f, 0.3f);
    int magazines = -1;
    for (int i = 0; i < no_fx; ++i)
        if (Fx[i].type == fx_type::FX_ITEM && Fx[i].item_type == item_kind::ITEM_VALUABLE &&
            Fx[i].value == valuable_kind::VALUABLE_DIRTY_MAGAZINES)
            magazines = i;
    ASSERT_NE(magazines, -1);
    EXPECT_EQ(Fx[magazines].anim_state, anim_mode::ANIM_LOOP);
    // Long after its animation would have played once, it is still there.
    Run_For(3000);
    bool still = false;
    for (int i = 0; i < no_fx; ++i)
        still |= Fx[i].type == fx_type::FX_ITEM && Fx[i].value == valuable_kind::VALUABLE_DIRTY_MAGAZINES &&
                 !Fx[i].turn_off && !Fx[i].mouseover && Fx[i].grab_switch;
    EXPECT_TRUE(still);
}

TEST_F(CombatCells, TheVillageCrowCountOutlivesASceneLoadButNotAProfileLoad) {
    crow_kill_count = village_crow_kill_count = 3;
    Reset_Scene_First_Block();
    EXPECT_EQ(crow_kill_count, 0);
    EXPECT_EQ(village_crow_kill_count, 3);

    const std::string path = testing::TempDir() + "village_crows_" + std::to_string(getpid());
    ASSERT_TRUE(SaveLevel(path.c_str()));
    village_crow_kill_count = 5;
    EXPECT_TRUE(LoadLevel(path.c_str(), false));
    EXPECT_EQ(village_crow_kill_count, 0);
    std::remove((path + ".sav").c_str());
}

}  // namespace
