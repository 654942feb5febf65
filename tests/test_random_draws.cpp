// The game's random draws over many passes of the running loop: a rifleman
// firing at the player throws a grenade about one attack in eight, and the
// draws of one pass do not repeat those of an earlier one. Each run draws
// its own rolls, however long its start-up took.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ai/ai.h"
#include "game/game_local.h"
#include "tests/play_level_fixture.h"
#include "world/combat_local.h"

namespace {

using namespace play_level;

struct Attacks {
    static int& Shooter() {
        static int s = -1;
        return s;
    }
    static bool& Seen() {
        static bool b = false;
        return b;
    }
    static bool& Threw() {
        static bool b = false;
        return b;
    }
    static void Record(int index, int status) {
        if (index == Shooter()) {
            Seen() = true;
            if (status == unit_status::STATUS_THROW) Threw() = true;
        }
        Rank_Timer(index, status);
    }
};

class RandomDraws : public Play_Level {
  protected:
    combat_services saved;
    void SetUp() override {
        Play_Level::SetUp();
        saved = combat_calls;
    }
    void TearDown() override {
        combat_calls = saved;
        Play_Level::TearDown();
    }
};

TEST_F(RandomDraws, RiflemenThrowAGrenadeAboutOneAttackInEight) {
    // The nearest rifleman to the player's arrival fights him from close by.
    object& p = sprite[ply_id];
    int shooter = -1;
    for (int i = 0; i < no_sprites; ++i) {
        const object& u = sprite[i];
        if (i != ply_id && u.type == object_kind::UNT && u.sector == unit_type::GUNNER && u.score > 0) {
            shooter = i;
            break;
        }
    }
    ASSERT_GE(shooter, 0);
    object& s = sprite[shooter];
    // Face to face on open ground, a few steps apart, the rifleman awake.
    const float dx = (p.w + 0.45f) - s.w, dy = p.z - s.z;
    s.x += dx, s.w += dx, s.y += dy, s.z += dy;
    s.onDeath_action = -1;
    Attacks::Shooter() = shooter;
    combat_calls.rank_timer = Attacks::Record;

    int attacks = 0, grenades = 0;
    // A pass every 2 ms: every phase still runs in each pass.
    for (int ms = 0; ms < 600000 && attacks < 250; ms += 2) {
        Attacks::Seen() = Attacks::Threw() = false;
        // No drawing: only the loop's other phases and their draws. The tick's
        // fade-in lights the screen again once its timer is past, so each pass
        // starts dark.
        fade = 0;
        Main_Loop_Pass();
        Clock_Fake_Advance(2);
        if (Attacks::Seen()) {
            ++attacks;
            grenades += Attacks::Threw() ? 1 : 0;
        }
        // Neither side may fall: the player is healed, the rifleman kept in place.
        p.score = player_health = PLY_VITALITY;
        ply_dead = false;
        s.score = 60;
        reloading = false;
    }
    ASSERT_GE(attacks, 200) << "the rifleman kept fighting";
    const double share = (double)grenades / attacks;
    EXPECT_NEAR(share, 1.0 / 8, 0.06) << grenades << " grenades in " << attacks << " attacks";
}

TEST_F(RandomDraws, PassesDoNotRepeatTheirDraws) {
    // A draw taken after each pass of the loop: with the generator drawn on,
    // a run of 2048 passes gives far more than a handful of distinct values,
    // and the draws 512 passes apart are not the same.
    fade = 0;
    std::vector<int> draws;
    for (int k = 0; k < 2048; ++k) {
        Main_Loop_Pass();
        Clock_Fake_Advance(1);
        draws.push_back(Game_Rand());
    }
    std::set<int> distinct(draws.begin(), draws.end());
    EXPECT_GT(distinct.size(), 1500u);
    int same = 0;
    for (size_t k = 512; k < draws.size(); ++k) same += draws[k] % 8 == draws[k - 512] % 8;
    EXPECT_LT(same, (int)(draws.size() - 512) / 4) << "rolls 512 passes apart agree";
}

// Runs whose start-ups took the same time (the clock reads the same when the
// generator is seeded) still draw different rolls; a seed given by hand
// still replays its draws.
TEST(RunSeed, StartsOfTheSameLengthDrawDifferentRolls) {
    test_support::Fake_Clock clock{1234};
    auto first_rolls = [] {
        std::vector<int> rolls;
        for (int k = 0; k < 8; ++k) rolls.push_back(Game_Rand());
        return rolls;
    };
    std::set<std::vector<int>> runs;
    std::set<int> ids;
    for (int run = 0; run < 6; ++run) {
        Seed_Random_Draws();
        ids.insert(uniqueServerID);
        runs.insert(first_rolls());
    }
    EXPECT_EQ(runs.size(), 6u);
    EXPECT_GT(ids.size(), 1u) << "network game ids differ between runs";
    Game_Srand(9);
    const std::vector<int> a = first_rolls();
    Game_Srand(9);
    EXPECT_EQ(first_rolls(), a);
}

}  // namespace
