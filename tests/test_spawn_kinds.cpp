// The kinds a travel spawn brings, level by level: over many seeds every
// kind the table allows at each place in the group comes up, and no other;
// with its texture, its extra rank and whether it stands a row higher.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "render/render.h"
#include "scene/scene.h"
#include "tests/world_fixture.h"

namespace {

using namespace world_fixture;
using namespace unit_type;
using namespace level_id;

// One unit as a spawn made it, with a strict order over all four fields so outcomes can be kept in
// a std::set per place in the group.
struct outcome {
    // Copied from the unit's sector.
    int kind = -1;  // -1: the table made nothing
    // Copied from the unit's id.
    int texture = 0;
    // Rank above the level's ordinary unit, without a bomber's own extra rank.
    int rank_up = 0;
    // True when the unit stands on a row of the other parity than an ordinary unit put on an even
    // row.
    bool raised = false;
    bool operator<(const outcome& o) const {
        if (kind != o.kind) return kind < o.kind;
        if (texture != o.texture) return texture < o.texture;
        if (rank_up != o.rank_up) return rank_up < o.rank_up;
        return raised < o.raised;
    }
    // Built from operator< so equality and set order always agree.
    bool operator==(const outcome& o) const { return !(*this < o) && !(o < *this); }
};

// Renders a set in its own order for failure messages; kinds print as numbers, e.g. "{3 tex 18 +0}
// " for a unit of kind 3 with texture 18.
std::string Show_Outcomes(const std::set<outcome>& s) {
    std::string out;
    for (const outcome& o : s)
        out += "{" + std::to_string(o.kind) + " tex " + std::to_string(o.texture) + " +" + std::to_string(o.rank_up) +
               (o.raised ? " raised" : "") + "} ";
    return out;
}

// Kind -1, texture 0, no extra rank, not raised: stands for a spawn that made no unit at all.
const outcome NO_OUTCOME{};
// Arguments come in a different order from the fields: raised before rank_up, which defaults to 0.
outcome O(int kind, int texture, bool raised, int rank_up = 0) { return {kind, texture, rank_up, raised}; }

class SpawnKinds : public World_Test {
  protected:
    void SetUp() override {
        World_Test::SetUp();
        player = Player(75, 75);
        Put(player, 0, 0);
        // The plain unit's row parity is the reference for "raised", so whichever parity the level
        // gives an unraised unit, only a shift of one row counts.
        sprite[player].angle = 0;  // the group comes ahead on the right
        camX = camY = 0;
        zoom_factor = 1.0f;
        in_dungeon = false;
        // Spawning ground on even rows only: a unit placed a row higher
        // stands on an odd one.
        for (int r = 0; r < MAP_HEIGHT; ++r)
            for (int c = 0; c < MAP_WIDTH; ++c) tiles[Cell(c, r)] = r % 2 ? 0 : tile_id::TILE_SPAWN_GROUND_FIRST;
    }
    // Tests may turn in_open_world on; it is cleared before the shared state is reset.
    void TearDown() override {
        in_open_world = false;
        World_Test::TearDown();
    }
    // The rank an ordinary unit gets on this level, and the parity of the
    // row a unit put on a cell centre of an even row is read on.
    static void Plain_Unit(int& rank, int& parity) {
        // Counts kept so the probe unit can be removed again without a trace.
        const int before = no_sprites, listed = player_counter;
        const float x = Cell_Centre_X(20), y = Cell_Centre_Y(40);
        // The probe needs a free cell, or New_Sprite would refuse it.
        ASSERT_EQ(map_col[Cell(20, 40)], cell_code::CELL_FREE);
        int u = New_Sprite(x, y, x, y, 0, 1, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::UNT, 1.0f, -1, 0, GUNNER, 1, 18,
                           -1, -1.0f, sprite_role::ROLE_UNIT);
        ASSERT_GE(u, 0);
        rank = sprite[u].rank;
        parity = Row_Of(sprite[u]) % 2;
        // The probe is undone and its cell set free again, so later spawns see the map as it was.
        Undo(before, listed);
        map_col[Cell(20, 40)] = cell_code::CELL_FREE;
    }
    static int Row_Of(const object& s) {
        int column = 0, row = 0;
        // A position off the map fails here and leaves row at 0.
        EXPECT_TRUE(World_Column_Row(s.x, s.y, column, row));
        return row;
    }
    // Clears every slot made since `before` and rolls back both counts; this holds only while
    // spawns append at the end of the array.
    static void Undo(int before, int listed) {
        for (int i = before; i < no_sprites; ++i) sprite[i] = object{};
        no_sprites = before;
        player_counter = listed;
    }
    // Per place in the group, every outcome seen over `seeds` travel spawns of
    // `number` units; `check_group` sees each whole group.
    std::vector<std::set<outcome>> Spawns(int number, bool special, int seeds,
                                          void (*check_group)(const std::vector<outcome>&) = nullptr) {
        std::vector<std::set<outcome>> seen;
        int base = 0, parity = 0;
        Plain_Unit(base, parity);
        // Snapshot of the collision map, put back after every seed so cells taken by one group
        // never block the next.
        std::vector<char> grid(map_col, map_col + MAP_MAX_TILES);
        for (int seed = 1; seed <= seeds; ++seed) {
            const int before = no_sprites, listed = player_counter;
            no_points = 0;
            // A special point 1.4 ahead of the player marks a special zone for this spawn.
            if (special) {
                points[no_points] = a_point{};
                points[no_points].c1 = point_type::SPECIAL_PNT;
                points[no_points].x = 1.4f;
                points[no_points].y = 0.0f;
                ++no_points;
            }
            // Seeds 1 to `seeds` in turn, so each run of a test spawns the same groups.
            Game_Srand((unsigned)seed);
            Spawn_A_Guy(number, -1, false, 0);
            std::vector<outcome> group;
            for (int i = before; i < no_sprites; ++i) {
                const object& s = sprite[i];
                EXPECT_EQ(s.linked_sprite, 1) << "an enemy";
                // Row parity is compared to the plain unit's; a bomber's rank is taken one lower,
                // so a bomber that merely has its kind's usual rank shows +0.
                group.push_back(O(s.sector, s.id, Row_Of(s) % 2 != parity, s.rank - base - (s.sector == BOMBER ? 1 : 0)));
            }
            // An empty group counts as one NO_OUTCOME at place 0, so "nobody came" shows up among
            // place 0's outcomes.
            if (group.empty()) group.push_back(NO_OUTCOME);
            if (check_group) check_group(group);
            for (size_t k = 0; k < group.size(); ++k) {
                // Places grow with the largest group seen, so a longer group adds places that
                // Expect_Places then checks.
                if (seen.size() <= k) seen.resize(k + 1);
                seen[k].insert(group[k]);
            }
            Undo(before, listed);
            std::copy(grid.begin(), grid.end(), map_col);
        }
        return seen;
    }
    int player = -1;
};

void Expect_Places(const std::vector<std::set<outcome>>& seen, const std::vector<std::set<outcome>>& want) {
    // The sizes must match, so a place no group should reach makes the test fail.
    ASSERT_EQ(seen.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k)
        EXPECT_TRUE(seen[k] == want[k])
            << "place " << k << ": seen " << Show_Outcomes(seen[k]) << " want " << Show_Outcomes(want[k]);
}

// Animal groups are animals throughout.
void All_Or_No_Dogs(const std::vector<outcome>& g) {
    int dogs = 0;
    for (const outcome& o : g) dogs += o.kind == DOG;
    EXPECT_TRUE(dogs == 0 || dogs == (int)g.size());
}
void All_Or_No_Monkeys(const std::vector<outcome>& g) {
    int monkeys = 0;
    for (const outcome& o : g) monkeys += o.kind == MONKEY;
    EXPECT_TRUE(monkeys == 0 || monkeys == (int)g.size());
    // Groups of more than three must be all monkeys.
    if (g.size() > 3) {
        EXPECT_EQ(monkeys, (int)g.size()) << "only animal groups grow";
    }
}

TEST_F(SpawnKinds, TheHighwaySendsSoldiersADogAloneAndAMortarThird) {
    Level = LVL_HIGHWAY;
    Expect_Places(Spawns(1, false, 200), {{O(GUNNER, 18, false), O(DOG, 25, true)}});
    const outcome soldier = O(GUNNER, 18, false);
    // Three soldiers' places: the third is always a mortar, and a dog never comes when three are
    // asked for.
    Expect_Places(Spawns(3, false, 200), {{soldier}, {soldier}, {O(UNIT_MORTAR1, 28, false)}});
    // The special zone turns the third place into a machine gun.
    Expect_Places(Spawns(3, true, 200), {{soldier}, {soldier}, {O(UNIT_MACHINE, 33, false)}});
}

TEST_F(SpawnKinds, TheFarmsMixInBombersAndTheVillageSometimesNobody) {
    Level = LVL_FARMS;
    const std::set<outcome> farms = {O(GUNNER, 18, false), O(BOMBER, 28, true)};
    Expect_Places(Spawns(2, false, 200), {farms, farms});
    Level = LVL_VILLAGE;
    // A single spawn in the village is a soldier or nothing at all.
    Expect_Places(Spawns(1, false, 200), {{O(GUNNER, 18, false), NO_OUTCOME}});
}

TEST_F(SpawnKinds, TheTownSendsChiefsOrAPackOfDogs) {
    Level = LVL_TOWN;
    const std::set<outcome> first = {O(GUNNER, 18, false), O(CHIEF, 20, false), O(DOG, 25, true)};
    Expect_Places(Spawns(3, false, 300, All_Or_No_Dogs),
                  {first, first, {O(UNIT_MORTAR1, 28, false), O(DOG, 25, true)}});
}

// A cellar level in the open world uses the outdoor table: soldiers, dogs and a mortar third.
TEST_F(SpawnKinds, TheOpenWorldCountsAsOutdoors) {
    Level = LVL_CELLAR;
    in_open_world = true;
    const outcome dog = O(DOG, 25, true);
    Expect_Places(Spawns(3, false, 200, All_Or_No_Dogs),
                  {{O(GUNNER, 18, false), dog}, {O(GUNNER, 18, false), dog}, {O(UNIT_MORTAR1, 28, false), dog}});
}

TEST_F(SpawnKinds, IndoorsSailorsSoldiersAndMonkeysAndShotgunsOnlyByTheSea) {
    const outcome monkey = O(MONKEY, 20, true), soldier = O(GUNNER, 18, true), sailor = O(SAILOR, 23, true);
    Level = LVL_CELLAR;
    const std::set<outcome> cellar = {soldier, sailor, monkey};
    Expect_Places(Spawns(3, false, 300, All_Or_No_Monkeys), {cellar, cellar, cellar});

    Level = LVL_BAY;
    const std::set<outcome> bay = {O(UNIT_SHOTGUN, 33, true), soldier, sailor, monkey};
    // The bay allows up to six places; places 3 to 5 only ever hold monkeys, and shotguns come
    // only at places 0 and 1.
    Expect_Places(Spawns(3, false, 400, All_Or_No_Monkeys),
                  {bay, bay, cellar, {monkey}, {monkey}, {monkey}});
}

TEST_F(SpawnKinds, ASpecialZoneIndoorsBringsShieldsAndVeteransOfHigherRank) {
    Level = LVL_CELLAR;
    // A shield comes with one extra rank in a special zone.
    const outcome monkey = O(MONKEY, 20, true), shield = O(SHIELD, 26, true, 1);
    // Veterans use texture 24 and one extra rank; the third place holds a sailor veteran instead
    // of a soldier veteran.
    Expect_Places(Spawns(3, true, 300, All_Or_No_Monkeys),
                  {{shield, O(GUNNER, 24, true, 1), monkey},
                   {shield, O(GUNNER, 24, true, 1), monkey},
                   {shield, O(SAILOR, 24, true, 1), monkey}});
}

}  // namespace
