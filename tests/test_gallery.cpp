// The shooting gallery on its generated scenes, by mouse: the gun (reload on
// an empty clip, the pigeon clip), the face, the deck's first frame, pause
// marks, hits to kill by skill, overlapping targets and objects, an
// innocent's cost, the boss bar and weak spot, the cannons, the clay
// rotation and its end, and every scene played through its waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "camp/gallery_local.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_played_tree.h"
#include "world/world.h"

namespace {

using namespace unit_status;
using namespace gallery_behaviour;
namespace gs = gallery_sprite;

struct Gallery : scene_fixture::Played_Scene_Test {
    // Fixture over Played_Scene_Test on the gallery screen. Opened puts health, skill, difficulty
    // and act at fixed values and seeds the game's random numbers. The load hooks clear next_scene
    // so a scene change left by an earlier load cannot satisfy a later assertion.
    Gallery() : Played_Scene_Test("scene/episode1/scene8.dat", "gallery", 30000) {}
    void Opened() override {
        // PLY_VITALITY and old_health both start at 60, the baseline that the innocent and
        // cannonball tests measure health loss against.
        PLY_VITALITY = 60;
        old_health = 60;
        st_gallery = 0;
        current_difficulty = 0;
        current_act = 1;
        // A fixed seed makes every random choice in the scenes repeat from run to run.
        Game_Srand(5);
    }
    void Before_Load() override { next_scene = false; }
    void Loaded() override { next_scene = false; }
    // Loads 1/sc and runs its first frame.
    void Open(int sc) {
        Load(1, sc);
        // Pointing away before the first frame keeps that frame from hovering or firing on
        // anything.
        ASSERT_EQ(game_mode, game_mode_code::front);
        Point_Away();
        Tick(16);
    }
    void Tick(int ms = 16) {
        // The fake clock and the gallery step advance by the same ms, so TimerNow() and the frame
        // time stay in step.
        Clock_Fake_Advance(ms);
        Run_Gallery(ms);
    }
    void Point_At(int i) {
        // w and z are the left and bottom of the hit box, so this aims at its centre: w 0.2 with
        // box_width 0.1 gives mouseX 0.25.
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
    // Open sky, off the panel and every target.
    void Point_Away() {
        mouseX = -0.95f;
        mouseY = 0.7f;
    }
    void Click_At(int i) {
        // The button is held for exactly one frame and then released, so each call fires at most
        // one shot.
        Point_At(i);
        mouseleft = true;
        Tick();
        mouseleft = false;
    }
    // Live effects drawn over sprite i (an explosion when a ball is shot).
    static int Blasts_Of(int i) {
        int n = 0;
        // Counts the effects linked to sprite i that are still on, so a test can compare before
        // and after a click.
        for (int k = 0; k < no_fx; ++k)
            if (Fx[k].linked_sprite == i && !Fx[k].turn_off) ++n;
        return n;
    }
    // Sprite i rises as a wave entry of kind now.
    void Raise(int i, int kind) {
        // Builds a one-entry wave at slot 0. Count 1 and index 0 make Gallery_Launch raise sprite
        // i next, and the cleared pause and zero timer keep the launch from being held back.
        gallery_sequence[0] = i;
        gallery_innocent[0] = kind;
        gallery_direction[0] = 0;
        gallery_id[0] = -1;
        gallery_count = 1;
        gallery_index = 0;
        gallery_paused = false;
        gallery_timer = 0;
        Gallery_Launch(TimerNow());
    }
};

TEST_F(Gallery, AClickWithAnEmptyClipReloadsInsteadOfFiring) {
    Open(8);
    // An empty clip with no sound flags set, so the click frame shows what one empty click
    // triggers.
    gallery_clip = 0;
    click_sfx = death_sfx = false;
    mouseleft = true;
    Tick();
    EXPECT_TRUE(gallery_reloading);
    EXPECT_EQ(gallery_clip, 0);
    EXPECT_TRUE(click_sfx);
    EXPECT_FALSE(death_sfx) << "no shot left the gun";
    // The gallery consumes the button, so holding it does not restart the reload on the next
    // frame.
    EXPECT_FALSE(mouseleft);
    EXPECT_EQ(hud[hud_index::HUD_CURSOR].anim, cursor_row::CURSOR_RELOAD);
    // The reload starts on the click frame. It is still running 590 ms later and finished by 610
    // ms, and it refills the clip to 5.
    Tick(590);
    EXPECT_TRUE(gallery_reloading);
    Tick(20);
    EXPECT_FALSE(gallery_reloading);
    EXPECT_EQ(gallery_clip, 5);
    EXPECT_TRUE(cash_up_sfx);
    // A right click reloads a clip that is not empty too.
    gallery_clip = 2;
    mouseright = true;
    Tick();
    EXPECT_TRUE(gallery_reloading);
}

TEST_F(Gallery, ThePigeonClipHoldsThreeAndOnlyClicksWhenEmpty) {
    Open(112);
    ASSERT_TRUE(pigeon_mode);
    EXPECT_EQ(gallery_clip, 3);
    // Five shots on a three-round clip: the first three play death_sfx as real shots, and the last
    // two only click. The reload flag must stay off throughout.
    for (int shot = 1; shot <= 5; ++shot) {
        click_sfx = death_sfx = false;
        mouseleft = true;
        Tick();
        EXPECT_EQ(gallery_clip, 3 - shot);
        EXPECT_EQ(death_sfx, shot <= 3) << shot;
        EXPECT_EQ(click_sfx, shot > 3) << shot;
        EXPECT_FALSE(gallery_reloading) << "no reload in the clay shoot";
    }
    mouseright = true;
    Tick();
    EXPECT_FALSE(gallery_reloading);
}

TEST_F(Gallery, TheFaceTakesItsHurtSetAtThirtyHealth) {
    Open(8);
    struct row {
        int health, status;
        bool reloading;
        int anim;
    } rows[] = {{31, STATUS_IDLE, false, 1},  {30, STATUS_IDLE, false, 7}, {31, STATUS_HIT, false, 2},
                {20, STATUS_FIRE, false, 9},  {60, STATUS_IDLE, true, 4},  {10, STATUS_DYING, false, 11}};
    for (const row& r : rows) {
        old_health = r.health;
        sprite[gs::FACE].status = r.status;
        gallery_reloading = r.reloading;
        Hud_Face_Unit_Gallery();
        EXPECT_EQ(sprite[gs::FACE].anim, r.anim) << r.health << " " << r.status;
    }
}

TEST_F(Gallery, TheFirstFrameAfterALongLoadMovesTheDeckByAtMostATenthOfASecond) {
    Load(1, 8);
    Point_Away();
    const float y = sprite[2].y, bar = sprite[gs::LIFE_BAR].y;
    // A 5000 ms first frame moves deck_angle by only 0.1. sprite 2 moves by sin(0.1 - 3.14) * 100
    // * 0.00003, which is about -0.1014 * 0.003, or -0.0003.
    Clock_Fake_Advance(5000);
    Run_Gallery(5000);
    EXPECT_NEAR(deck_angle, 0.1f, 1e-5);
    EXPECT_NEAR(sprite[2].y - y, std::sin(0.1f - 3.14f) * 100 * 0.00003f, 1e-6);
    EXPECT_EQ(sprite[gs::LIFE_BAR].y, bar) << "the HUD does not rock";
    const float later = sprite[2].y;
    // A 200 ms frame adds 0.2 to the angle, giving 0.3. After the first frame, the angle grows by
    // one per second of frame time.
    Tick(200);
    EXPECT_NEAR(deck_angle, 0.3f, 1e-5) << "later frames use their whole time";
    EXPECT_NE(sprite[2].y, later);
}

TEST_F(Gallery, APauseMarkHoldsLaunchingUntilThatManyTargetsAreDone) {
    Open(8);  // marks 3 and 6
    Clear_Gallery_Pauses();
    gallery_pause[0] = 3;
    gallery_pause[1] = 6;
    gallery_pause_count = 0;
    struct step {
        int launched, killed;
        bool paused;
        int mark;
    } steps[] = {{2, 0, false, 0}, {3, 0, true, 0}, {3, 2, true, 0}, {3, 3, false, 1}, {5, 4, false, 1},
                 {6, 4, true, 1},  {6, 6, false, 2}, {7, 7, false, 2}};
    for (const step& s : steps) {
        gallery_index = s.launched;
        targets_killed = s.killed;
        Gallery_Pause_Step();
        EXPECT_EQ(gallery_paused, s.paused) << s.launched << "/" << s.killed;
        EXPECT_EQ(gallery_pause_count, s.mark) << s.launched << "/" << s.killed;
    }
}

TEST_F(Gallery, OneAtATimeOnTheShipsBossStage) {
    Open(23);
    ASSERT_EQ(gallery_count, 22);
    EXPECT_EQ(boss_total_score, 660);
    // Open already ran 16 ms, so 2990 more gives 3006 ms with no launch, and 20 more gives 3026 ms
    // with one launch.
    Tick(2990);
    EXPECT_EQ(gallery_index, 0) << "the first boss comes 3 s after the screen opens";
    Tick(20);
    EXPECT_EQ(gallery_index, 1);
    Tick(5000);
    EXPECT_EQ(gallery_index, 1) << "the second boss waits for the first";
    const int first = gallery_sequence[0];
    // Forcing the first boss into dying with score 0 and a fresh all_timer lets the next two
    // frames count it done. Only then is the second launched, 2100 ms later.
    sprite[first].score = 0;
    sprite[first].status = STATUS_DYING;
    sprite[first].all_timer = TimerNow();
    Tick();
    Tick();
    EXPECT_EQ(targets_killed, 1) << first << " " << sprite[first].status << " " << sprite[first].alpha;
    Tick(2100);
    EXPECT_EQ(gallery_index, 2);
}

TEST_F(Gallery, HitsToKillFollowTheGallerySkill) {
    struct row {
        int skill, kind, hits;
    } rows[] = {{0, wave_kind::ENEMY, 1},  {0, wave_kind::BOSS, 3}, {0, wave_kind::RUNNER, 4},
                {1, wave_kind::RUNNER, 3}, {3, wave_kind::RUNNER, 2}, {3, wave_kind::BOSS, 1}};
    for (const row& r : rows) {
        st_gallery = r.skill;
        Open(8);
        Raise(6, r.kind);
        ASSERT_EQ(sprite[6].alpha, 1.0f);
        int hits = 0;
        // The clip is refilled before every click so no reload swallows a shot. The limit of 10
        // ends the loop if the target never dies.
        while (sprite[6].status != STATUS_DYING && hits < 10) {
            gallery_clip = 5;
            Click_At(6);
            ++hits;
        }
        EXPECT_EQ(hits, r.hits) << "skill " << r.skill << " kind " << r.kind;
    }
}

TEST_F(Gallery, OneClickHitsEveryTargetUnderItButOneObject) {
    Open(8);
    Raise(6, wave_kind::BOSS);
    Raise(7, wave_kind::BOSS);
    // Copying position and box makes sprite 7 lie exactly under sprite 6, so one click lands on
    // both.
    for (int i : {7}) {
        sprite[i].x = sprite[6].x, sprite[i].y = sprite[6].y;
        sprite[i].w = sprite[6].w, sprite[i].z = sprite[6].z;
    }
    Click_At(6);
    EXPECT_EQ(sprite[6].score, 20);
    EXPECT_EQ(sprite[7].score, 20);
    EXPECT_EQ(gallery_clip, 4) << "one shot for the two";

    // Two crates on one spot: the first takes the shot and the click.
    const int a = 15, b = 16;
    // Whole-object copy: b gets a's box, so the click point is inside both crates.
    sprite[b] = sprite[a];
    sprite[a].score = sprite[b].score = 3;
    sprite[a].grab_switch = sprite[b].grab_switch = true;
    Click_At(a);
    EXPECT_EQ(sprite[a].score, 2);
    EXPECT_EQ(sprite[b].score, 3);
    EXPECT_EQ(gallery_clip, 3);
}

TEST_F(Gallery, ShootingAnInnocentCostsHealthAndNoCry) {
    for (int difficulty : {0, 1, 2}) {
        current_difficulty = difficulty;
        old_health = 60;
        Open(8);
        Raise(4, wave_kind::INNOCENT);
        stolen_sfx = step_sfx = emypain_sfx = false;
        Click_At(4);
        // From 60 health, an innocent costs 5 at difficulty 0 and 6 at difficulty 1 or 2.
        EXPECT_EQ(old_health, difficulty == 0 ? 55 : 54);
        EXPECT_TRUE(stolen_sfx);
        EXPECT_EQ(sprite[4].status, STATUS_DYING);
        EXPECT_FALSE(step_sfx || emypain_sfx);
        EXPECT_TRUE(red_swipe);
    }
}

TEST_F(Gallery, AnInnocentLeftAloneDucksAndLeavesWithoutFiring) {
    Open(8);
    Raise(4, wave_kind::INNOCENT);
    // 6200 ms in 50 ms steps is long enough for an untouched innocent to fall, fade to alpha 0 and
    // count as done.
    for (int t = 0; t < 6200; t += 50) Tick(50);
    EXPECT_EQ(old_health, 60) << "it never fires";
    EXPECT_EQ(sprite[4].status, STATUS_FALLEN);
    EXPECT_EQ(sprite[4].alpha, 0.0f);
    EXPECT_GE(targets_killed, 1);
}

TEST_F(Gallery, TheBossBarNeverDividesByAnEmptyTotal) {
    Open(23);
    // With a total of 0, the bar width stays 0. With 330 of 660 left, it is exactly half of
    // boss_health_width.
    boss_total_score = 0;
    boss_gallery_health = 0;
    Calculate_Gallery_Lifebar();
    EXPECT_EQ(sprite[29].width, 0.0f);
    boss_total_score = 660;
    boss_gallery_health = 330;
    Calculate_Gallery_Lifebar();
    EXPECT_NEAR(sprite[29].width, boss_health_width / 2, 1e-6);
}

TEST_F(Gallery, TheWeakSpotNeverTakesTheBossBelowEmpty) {
    Open(98);
    object& boss = sprite[gs::BOSS_98];
    EXPECT_EQ(boss.score, 600);
    EXPECT_FALSE(boss.grab_switch) << "the hatch starts shut";
    // With the hatch opened by hand and only 5 points left, one hit clears the boss. Its score and
    // the boss health stop at 0.
    boss.grab_switch = true;
    boss.score = 5;
    boss_gallery_health = 5;
    gallery_index = 6;
    Click_At(gs::BOSS_98);
    EXPECT_EQ(boss.score, 0);
    EXPECT_EQ(boss_gallery_health, 0);
    // The frame after the boss reaches 0 moves on to scene 99.
    Tick();
    EXPECT_TRUE(next_scene) << "the boss is beaten";
    EXPECT_EQ(scene, 99);
}

TEST_F(Gallery, CannonsFireFasterAsTheBossWeakens) {
    struct row {
        int health, total, ms;
    } rows[] = {{600, 600, 5000}, {300, 600, 5000}, {299, 600, 3000}, {199, 600, 2000},
                {149, 600, 1500}, {0, 600, 1500},   {0, 0, 5000}};
    for (const row& r : rows) EXPECT_EQ(Cannon_Interval(r.health, r.total), r.ms) << r.health << "/" << r.total;
}

TEST_F(Gallery, TheLastBossStageStartsItsCannonsAfresh) {
    // A timer far in the past would fire at once if it were kept. The check below expects opening
    // scene 98 to set it in the future.
    cannon_timer = 0;  // left long past by an earlier stage
    Open(98);
    EXPECT_GT(cannon_timer, TimerNow());
}

TEST_F(Gallery, AThrownBallLandsOnThePlayerUnlessShot) {
    for (bool shoot : {false, true}) {
        SCOPED_TRACE(shoot ? "shot in flight" : "left alone");
        Open(73);
        old_health = 60;
        // A cannon timer of 0 makes the next frame fire a ball. Then the one ball that became
        // visible, out of 33 to 35, is found.
        cannon_timer = 0;
        Tick();
        int ball = -1;
        for (int i : {33, 34, 35})
            if (sprite[i].alpha == 1.0f) ball = i;
        ASSERT_NE(ball, -1);
        EXPECT_GT(cannon_timer, TimerNow());
        // The next shot is pushed a long way off, so the rest of the test watches this ball alone.
        cannon_timer = TimerNow() + 1000000;  // this ball alone
        const float start_z = sprite[ball].z;
        if (shoot) {
            // 300 ms of flight puts the ball in the air and moving before it is shot.
            for (int t = 0; t < 300; t += 20) Tick(20);
            ASSERT_EQ(sprite[ball].alpha, 1.0f) << "still in the air";
            ASSERT_NE(sprite[ball].z, start_z) << "and moving";
            const int clip = gallery_clip;
            ASSERT_GT(clip, 0);
            Click_At(ball);
            EXPECT_EQ(gallery_clip, clip - 1);
            EXPECT_EQ(sprite[ball].alpha, 0.0f) << "shot down";
            EXPECT_FALSE(sprite[ball].grab_switch);
        }
        sight_sfx = false;
        // Runs until the ball disappears, for at most 8000 ms, whether it was shot or landed.
        for (int t = 0; t < 8000 && sprite[ball].alpha == 1.0f; t += 20) Tick(20);
        EXPECT_EQ(sprite[ball].alpha, 0.0f);
        EXPECT_FALSE(sprite[ball].grab_switch);
        // Long after the ball would have landed, only the unshot one has hurt.
        for (int t = 0; t < 3000; t += 20) Tick(20);
        if (shoot) {
            EXPECT_EQ(old_health, 60);
            EXPECT_FALSE(sight_sfx);
        } else {
            EXPECT_LT(old_health, 60);
        }
    }
}

// A ball waiting in its cannon is not there to be shot: a click where it is
// stored spends nothing and blows nothing up. Once fired it can be hit.
TEST_F(Gallery, AStoredBallCannotBeHitUntilFired) {
    struct row {
        int sc;
        std::vector<int> balls;
    } rows[] = {{73, {33, 34, 35}}, {98, {22, 23}}};
    for (const row& r : rows)
        for (int ball : r.balls) {
            Open(r.sc);
            // The cannon is held back for 60 s so the stored ball stays stored during the click.
            cannon_timer = TimerNow() + 60000;
            ASSERT_EQ(sprite[ball].alpha, 0.0f);
            boss_sfx = false;
            const int blasts = Blasts_Of(ball);
            Click_At(ball);
            EXPECT_EQ(Blasts_Of(ball), blasts) << "scene " << r.sc << " ball " << ball;
            EXPECT_FALSE(boss_sfx) << "scene " << r.sc << " ball " << ball;
            EXPECT_EQ(sprite[ball].alpha, 0.0f);
        }
    // For contrast, a fired ball from scene 73 gains exactly one blast when clicked and
    // disappears.
    Open(73);
    cannon_timer = 0;
    Tick();
    int ball = -1;
    for (int i : {33, 34, 35})
        if (sprite[i].alpha == 1.0f) ball = i;
    ASSERT_NE(ball, -1);
    const int blasts = Blasts_Of(ball);
    Click_At(ball);
    EXPECT_EQ(Blasts_Of(ball), blasts + 1);
    EXPECT_EQ(sprite[ball].alpha, 0.0f) << "shot down";
}

TEST_F(Gallery, TheClayShootRunsTwoPassesOfFourThrowsThenLeaves) {
    pigeon_round = 0;
    targets_shot = 0;
    // The throws cycle 112, 113, 114, 115 twice, with each scene run for up to 8000 ms until it
    // moves on.
    const int expected[] = {113, 114, 115, 112, 113, 114, 115};
    int sc = 112;
    for (int next : expected) {
        Open(sc);
        for (int t = 0; t < 8000 && !next_scene; t += 50) Tick(50);
        ASSERT_TRUE(next_scene) << "scene " << sc;
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, next) << "after " << sc;
        sc = next;
    }
    // With pigeon_round at 2 after the two passes, finishing scene 115 leaves the shoot for
    // episode 3, scene 29, spawn 3.
    Open(115);
    EXPECT_EQ(pigeon_round, 2);
    for (int t = 0; t < 8000 && !next_scene; t += 50) Tick(50);
    ASSERT_TRUE(next_scene);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 29);
    EXPECT_EQ(current_spawn, 3);
}

TEST_F(Gallery, AClayHitCountsAndTheCounterKeepsTwoCells) {
    targets_shot = 7;
    Open(112);
    // The count fills two cells: 7 is padded with an underscore and 12 fills both. Setting
    // targets_shot and ticking redraws the counter.
    EXPECT_STREQ(counter[1].word, "TARGETS^_7-24");
    Click_At(33);
    EXPECT_EQ(targets_shot, 8);
    EXPECT_FALSE(sprite[33].grab_switch);
    targets_shot = 12;
    Tick();
    EXPECT_STREQ(counter[1].word, "TARGETS^12-24");
}

TEST_F(Gallery, AClayHitInFlightCountsOnceAndFliesOnBroken) {
    targets_shot = 0;
    Open(112);
    const int clay = 33;
    const int throw_at = pigeon_timer;
    while (!pigeon_launched && TimerNow() < throw_at + 100) Tick(20);
    ASSERT_TRUE(pigeon_launched);
    for (int t = 0; t < 400; t += 20) Tick(20);
    ASSERT_TRUE(sprite[clay].grab_switch);
    const int clip = gallery_clip;
    ASSERT_GT(clip, 0);
    Click_At(clay);
    EXPECT_EQ(targets_shot, 1);
    EXPECT_EQ(gallery_clip, clip - 1);
    EXPECT_FALSE(sprite[clay].grab_switch);
    EXPECT_EQ(sprite[clay].anim, 1) << "its broken picture";
    EXPECT_TRUE(smash1_sfx);
    // It keeps its course and can no longer be hit.
    const float y0 = sprite[clay].y, x0 = sprite[clay].x;
    for (int t = 0; t < 200; t += 20) Tick(20);
    EXPECT_EQ(sprite[clay].alpha, 1.0f);
    EXPECT_NE(sprite[clay].y, y0);
    EXPECT_GT(sprite[clay].x, x0) << "clay 33 drifts right here";
    // The hit box follows the clay's movement, so z tracks y.
    EXPECT_EQ(sprite[clay].z, sprite[clay].y) << "its box follows";
    Click_At(clay);
    EXPECT_EQ(targets_shot, 1);
}

// The clays shrink as they fly off; on every scene of the shoot each of them
// must still be big enough to hit on the last frame of its throw.
TEST_F(Gallery, EveryClayCanBeHitUntilItsThrowEnds) {
    for (int sc : {112, 113, 114, 115})
        for (unsigned seed : {1u, 7u, 12345u}) {
            Game_Srand(seed);
            targets_shot = 0;
            pigeon_round = 0;
            Open(sc);
            // Waits for the launch for up to 4000 ms, then records the smallest box of the three
            // clays on every frame until 80 ms before pigeon_timer.
            for (int t = 0; t < 4000 && !pigeon_launched; t += 16) Tick();
            ASSERT_TRUE(pigeon_launched) << sc;
            float smallest = 1;
            while (TimerNow() + 80 < pigeon_timer) {
                Tick();
                for (int c : {28, 32, 33}) {
                    smallest = std::min({smallest, sprite[c].box_width, sprite[c].box_height});
                    EXPECT_EQ(sprite[c].box_width, sprite[c].width) << "the box follows the clay";
                }
            }
            // A box of at least 0.05 is the size needed here. All three clays must still count a
            // hit just before the throw ends.
            EXPECT_GE(smallest, 0.05f) << "scene " << sc << " seed " << seed;
            for (int c : {28, 32, 33}) {
                const int before = targets_shot;
                Click_At(c);
                EXPECT_EQ(targets_shot, before + 1) << "clay " << c << " in scene " << sc << " seed " << seed;
            }
            ASSERT_FALSE(next_scene) << "the throw ended before the last shot";
        }
}

TEST_F(Gallery, TheVehiclesBackButtonIsNotOffered) {
    Open(95);
    // In scene 95 the back button is hidden, and a click on it does nothing.
    EXPECT_EQ(sprite[gs::BACK].alpha, 0.0f);
    Click_At(gs::BACK);
    EXPECT_FALSE(next_scene);
    Open(8);
    Tick(2000);  // the fade is up
    // In scene 8, after the fade is up, the back button leads to episode 3, scene 3, spawn 21.
    fade = 1;
    Click_At(gs::BACK);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 3);
    EXPECT_EQ(current_spawn, 21);
}

TEST_F(Gallery, LosingGoesToTheDeathScreenOfTheLevel) {
    Open(69);
    // Zero health on the next frame kills the player, sets the face to dying, and loads episode 0,
    // scene 15.
    old_health = 0;
    Tick();
    EXPECT_TRUE(ply_dead);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 15);
    EXPECT_EQ(sprite[gs::FACE].status, STATUS_DYING);
}

// Every gallery scene plays its waves to their end: each target that rises
// is shot (innocents are left alone), the boss behind the hatch is shot
// while it shows, and the clay shoot throws until it moves on.
TEST_F(Gallery, EveryGalleryScenePlaysItsWavesToTheEnd) {
    for (int index = 0; index < GALLERY_SCENES; ++index) {
        const int sc = Gallery_Scene_Number(index);
        pigeon_round = 0;
        Open(sc);
        int t = 0;
        for (; t < 240000 && !next_scene; t += 50) {
            // Health, a full clip and no reload are set again each step, so the run never dies or
            // stalls on a reload.
            old_health = 60;
            gallery_clip = 5;
            gallery_reloading = false;
            // Aims at the first live target each 50 ms frame, with innocents and bonuses skipped.
            // In scene 98 it also aims at the boss while the boss can be grabbed.
            for (int i = 0; i < no_sprites; ++i) {
                const object& o = sprite[i];
                const bool target = o.type == frontend_kind::FE_TARGET && o.sector_action != GALLERY_INNOCENT &&
                                    o.sector_action != GALLERY_BONUS;
                if (o.grab_switch && o.score > 0 && (target || (i == gs::BOSS_98 && sc == 98))) {
                    Point_At(i);
                    mouseleft = true;
                    break;
                }
            }
            Tick(50);
            mouseleft = false;
            Point_Away();
        }
        ASSERT_TRUE(next_scene) << "scene " << sc << " did not finish: " << gallery_index << "/" << gallery_count
                                << " launched, " << targets_killed << " done, boss " << boss_gallery_health;
        // Level 4 scenes are only required to finish. Other scenes must also have every entry done
        // and stay in episode 1, with scene 98 excused from the count.
        if (Gallery_Level_Of(index) != 4) {
            EXPECT_EQ(targets_killed >= gallery_count || sc == 98, true) << sc;
            EXPECT_EQ(episode, 1) << sc;
        }
        // Cleared so the next scene's run does not start as already finished.
        next_scene = false;
    }
}

}  // namespace
