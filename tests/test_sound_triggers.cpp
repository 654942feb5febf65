/*
 * Checks how request variables set during a tick become effect and ambient-stream calls. Each Tick
 * runs Play_Music and then Play_Sounds, and a request is cleared in the tick that serves it. Plain
 * triggers map one flag to one handle, in-turn rows step a counter through several handles, and
 * random rows draw from the game generator. Positional requests divide the volume and set the pan
 * before playing, then reset their factor and pan. Ambient loops have their own start and stop
 * rules, and Sound_Scene_Reset clears most pending requests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "test_sound_fake.h"

using namespace snd;
using strings = std::vector<std::string>;

TEST_F(FakeSoundTest, EveryPlainTriggerPlaysItsOwnHandleAtTheEffectVolume) {
    struct plain {
        const char* stem;
        bool* trigger;
    };
// P(stem) pairs the stem's text with the address of stem_sfx, so a row names both the flag and,
// with _snd added, its handle.
#define P(stem) {#stem, &stem##_sfx}
    const plain plains[] = {
        P(place), P(splatted), P(monkey), P(pick_up), P(switch), P(potion_up), P(cash_up), P(whistle),
        P(click), P(wakeup), P(boss), P(hatch), P(owl), P(crow1), P(click_off), P(spark), P(stolen),
        P(tink), P(fall), P(sniper), P(cheer), P(ping), P(splat), P(cash), P(smash1), P(beam),
        P(evil_laugh), P(sight), P(emypain), P(coins), P(coins1), P(dogdie), P(water), P(ladder),
        P(medal), P(chute), P(stamp), P(ok), P(medikit), P(beans), P(apple), P(firework), P(zip),
        P(piss), P(switch_n), P(drown), P(radio), P(burn_small), P(siren), P(torch), P(lightswitch),
        P(ready), P(bark), P(buoy), P(seagull), P(seagull2), P(drip), P(shotgun1),
    };
#undef P
    for (const plain& p : plains) {
        audio.calls.clear();
        // sfx_volume is set again on every row so that the value sent is known.
        sfx_volume = 0.3f;
        *p.trigger = true;
        Tick();
        EXPECT_FALSE(*p.trigger) << p.stem;
        std::string handle = std::string(p.stem) + "_snd";
        EXPECT_EQ(Plays(), strings{handle}) << p.stem;
        EXPECT_EQ(Ops("volume"), strings{handle}) << p.stem;
        // The first logged call carries 0.3, so the volume is set before the play.
        EXPECT_FLOAT_EQ(audio.calls.front().value, 0.3f) << p.stem;
    }
    // Irregular names.
    for (auto [trigger, handle] : {std::pair{&door_open_sfx, "door_open"}, {&door_close_sfx, "door_close"},
                                   {&ric_sfx, "ric1_snd"}, {&crow2_sfx, "crow2_snd"}}) {
        // These flags' handles do not follow the stem_sfx to stem_snd pattern.
        audio.calls.clear();
        *trigger = true;
        Tick();
        EXPECT_EQ(Plays(), strings{handle});
    }
}

TEST_F(FakeSoundTest, ManyRequestsInOneTickPlayOnce) {
    death_sfx = true;
    death_sfx = true;
    // A bool holds only one request, so three sets give one play, and the second tick finds the
    // flag already cleared.
    death_sfx = true;
    Tick();
    Tick();
    EXPECT_EQ(Plays(), strings{"death_snd"});
}

TEST_F(FakeSoundTest, InTurnRowsCycleAcrossTicks) {
    struct row {
        bool* trigger;
        int ticks;
        strings want;
    } rows[] = {
        {&destroy_sfx, 5, {"destroy_snd", "destroy1_snd", "destroy_snd", "destroy1_snd", "destroy_snd"}},
        {&type_sfx, 8,
         {"type1_snd", "type4_snd", "type1_snd", "type1_snd", "type1_snd", "type4_snd", "type1_snd", "type1_snd"}},
        {&clank_sfx, 4, {"clank_snd", "clank1_snd", "clank_snd", "clank1_snd"}},
        {&mgun_sfx, 3, {"mgun_snd", "mgun1_snd", "mgun_snd"}},
        {&gargle_sfx, 4, {"gargle_snd", "gargle1_snd", "gargle2_snd", "gargle_snd"}},
        {&wound_sfx, 5, {"wound_snd", "wound1_snd", "wound2_snd", "wound3_snd", "wound_snd"}},
        {&step_sfx, 5, {"step_snd", "step1_snd", "step2_snd", "step3_snd", "step_snd"}},
        {&swim_sfx, 2, {"swim1_snd", "swim2_snd"}},
        {&grassstep_sfx, 3, {"grassstep_snd", "grassstep1_snd", "grassstep_snd"}},
        {&tank_sfx, 2, {"tank1_snd", "tank2_snd"}},
    };
    // Each row requests once per tick. type cycles type1, type4, type1, type1 and repeats every
    // four ticks, while swim and tank start from their handles with suffix 1.
    for (const row& r : rows) {
        audio.calls.clear();
        for (int i = 0; i < r.ticks; ++i) {
            *r.trigger = true;
            Tick();
        }
        EXPECT_EQ(Plays(), r.want) << r.want[0];
    }
    // Every handle of the row gets the effect volume before the play.
    audio.calls.clear();
    wound_sfx = true;
    Tick();
    // All four wound handles receive the volume, though only one plays.
    EXPECT_EQ(Ops("volume"), (strings{"wound_snd", "wound1_snd", "wound2_snd", "wound3_snd"}));
}

TEST_F(FakeSoundTest, AnOutOfRangeCounterRestartsTheRow) {
    // 9 and -2 lie outside their rows. Each row restarts at its first handle and leaves the
    // counter at 1.
    step_sfx_counter = 9;
    footstep_counter = -2;
    step_sfx = footstep_sfx = true;
    Tick();
    EXPECT_EQ(Plays(), (strings{"footstep_snd", "step_snd"}));
    EXPECT_EQ(step_sfx_counter, 1);
    EXPECT_EQ(footstep_counter, 1);
}

TEST_F(FakeSoundTest, RandomRowsDrawFromTheGameGenerator) {
    const strings cough_row = {"cough_snd", "cough1_snd", "cough2_snd", "cough3_snd"};
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Game_Srand(seed);
        // Reseeding after the draw lets the trigger make the same draw; it plays handle
        // Game_Rand() % 4.
        int expect = Game_Rand() % 4;
        Game_Srand(seed);
        audio.calls.clear();
        cough_sfx = true;
        Tick();
        ASSERT_EQ(Plays(), strings{cough_row[(size_t)expect]}) << "seed " << seed;
        seen.insert(Plays()[0]);
    }
    // Across the 40 seeds, each of the four handles came up at least once.
    EXPECT_EQ(seen.size(), 4u);
    // The two-handle rows only ever play one of their own.
    for (int i = 0; i < 30; ++i) {
        audio.calls.clear();
        boss_ohh_sfx = cow_sfx = true;
        Tick();
        strings p = Plays();
        ASSERT_EQ(p.size(), 2u);
        EXPECT_TRUE(p[0] == "boss_ohh_snd" || p[0] == "boss_ohh1_snd") << p[0];
        EXPECT_TRUE(p[1] == "cow_snd" || p[1] == "cow1_snd") << p[1];
    }
}

TEST_F(FakeSoundTest, PositionalPlayDividesTheVolumeAndPansThenReturnsToPlain) {
    sfx_volume = 0.8f;
    // 0.8 / 4 = 0.2, and the pan of -1 is sent before the play. Afterwards the factor returns to 1
    // and the pan to 0.
    death_sfx_factor = 4;
    death_sfx_pan = -1.0f;
    death_sfx = true;
    Tick();
    EXPECT_EQ(On(death_snd), (strings{"volume 0.2", "pan -1", "play"}));
    EXPECT_EQ(death_sfx_factor, 1);
    EXPECT_EQ(death_sfx_pan, 0.0f);

    // The next local shot is centred and at the full effect volume.
    audio.calls.clear();
    death_sfx = true;
    Tick();
    EXPECT_EQ(On(death_snd), (strings{"volume 0.8", "pan 0", "play"}));
}

TEST_F(FakeSoundTest, PositionalRowsPlaceEveryHandleAndPickOne) {
    sfx_volume = 0.6f;
    // 0.6 / 3 = 0.2, and the pan of 0.5 goes to all four glass handles, though only one of them
    // plays.
    glass_sfx_factor = 3;
    glass_sfx_pan = 0.5f;
    glass_sfx = true;
    Tick();
    for (int id : {glass1_snd, glass2_snd, glass3_snd, glass4_snd}) {
        EXPECT_FLOAT_EQ(Last(id, "volume"), 0.2f) << sound_bank[id].name;
        EXPECT_FLOAT_EQ(Last(id, "pan"), 0.5f) << sound_bank[id].name;
    }
    strings p = Plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].compare(0, 5, "glass"), 0);
    EXPECT_EQ(glass_sfx_factor, 1);

    // A divisor of 0 never divides by zero.
    audio.calls.clear();
    // With a factor of 0 the volume stays the plain 0.6.
    chop_sfx_factor = 0;
    chop_sfx = true;
    Tick();
    EXPECT_FLOAT_EQ(Last(chop_snd, "volume"), 0.6f);
}

TEST_F(FakeSoundTest, EachPlayReadsTheEffectVolumeAfresh) {
    sfx_volume = 0.9f;
    ping_sfx = true;
    Tick();
    sfx_volume = 0.1f;
    ping_sfx = true;
    // The second play reads the new 0.1 instead of the earlier 0.9.
    Tick();
    EXPECT_EQ(On(ping_snd), (strings{"volume 0.9", "play", "volume 0.1", "play"}));
    // rocket and backspace play without touching the volume.
    audio.calls.clear();
    // rocket plays laugh4_snd; neither rocket nor backspace sets a volume.
    rocket_sfx = backspace_sfx = true;
    Tick();
    EXPECT_EQ(Plays(), (strings{"laugh4_snd", "backspace_snd"}));
    EXPECT_TRUE(Ops("volume").empty());
}

TEST_F(FakeSoundTest, LaughAndRocketInOneTickBothSound) {
    Game_Srand(3);
    laugh_sfx = rocket_sfx = true;
    Tick();
    strings p = Plays();
    ASSERT_EQ(p.size(), 2u);
    // With the generator fixed, laugh's own pick plays first and rocket's laugh4_snd follows it.
    EXPECT_EQ(p[1], "laugh4_snd");
}

TEST_F(FakeSoundTest, RequestsMadeOutsidePlayWaitForIt) {
    // Modes 0 and 1 skip the audio phase, so the flags and the music state are left as set.
    for (int m : {0, 1}) {
        game_mode = m;
        death_sfx = waves_sfx = true;
        end_sfx = music_state::MUSIC_START;
        Tick();
        Tick();
        EXPECT_TRUE(audio.calls.empty()) << "mode " << m;
        EXPECT_TRUE(death_sfx && waves_sfx);
        EXPECT_EQ(end_sfx, music_state::MUSIC_START);
    }
    game_mode = 4;
    Tick();
    Tick();
    // Mode 4 serves them, music first, because Tick runs Play_Music before Play_Sounds.
    EXPECT_EQ(Plays(), (strings{"end_snd", "death_snd", "waves_snd"}));
}

TEST_F(FakeSoundTest, TeddyRoarPlaysOnOneOnly) {
    // Only the value 1 plays and then drops to 0; the value 3 is left as it is.
    teddy_roar_sfx = 3;
    Tick();
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(teddy_roar_sfx, 3);
    teddy_roar_sfx = 1;
    Tick();
    EXPECT_EQ(Plays(), strings{"teddy_roar_snd"});
    EXPECT_EQ(teddy_roar_sfx, 0);
}

TEST_F(FakeSoundTest, SirenAndItsStopInOneTickLeaveItSilent) {
    siren_sfx = stop_siren = true;
    Tick();
    // Within one tick the start is served before the stop, so the siren plays and is then stopped.
    EXPECT_EQ(On(siren_snd), (strings{"volume 0.5", "play", "stop"}));
    EXPECT_FALSE(stop_siren);
}

TEST_F(FakeSoundTest, CrowSilencesSeagullsBeforeASeagullOfTheSameTick) {
    crow2_sfx = seagull_sfx = true;
    stop_seagull_sfx = 1;
    Tick();
    strings order;
    for (const fake_call& c : audio.calls)
        if (c.op != "volume") order.push_back(c.op + " " + sound_bank[c.id].name);
    // crow2 plays, and stop_seagull stops both seagull handles twice. The seagull requested in the
    // same tick plays after that, so it is heard.
    EXPECT_EQ(order, (strings{"play crow2_snd", "stop seagull_snd", "stop seagull2_snd", "stop seagull_snd",
                              "stop seagull2_snd", "play seagull_snd"}));
    EXPECT_EQ(stop_seagull_sfx, 0);
}

TEST_F(FakeSoundTest, AmbientStartActionsFollowTheirLoop) {
    sfx_volume = 0.4f;
    struct row {
        bool* start;
        int stream;
        strings want;
    } rows[] = {
        {&untie_sfx, untie_snd, {"volume 0.4", "play"}},
        {&waves_sfx, waves_snd, {"rewind", "volume 0.4", "repeat 1", "play"}},
        {&snore_sfx, snore_snd, {"rewind", "volume 0.4", "repeat 0", "play"}},
        {&tank_boss_sfx, tank_boss_snd, {"rewind", "volume 0.4", "repeat 1", "play"}},
        {&wind_sfx, wind_snd, {"volume 0.4", "play"}},
        {&battlefield_sfx, battlefield_snd, {"volume 0.4", "play"}},
        {&tank1_sfx, tank_snd, {"rewind", "volume 0.4", "play"}},
    };
    // waves, snore and tank_boss rewind and set repeat (0 only for snore) before playing. tank1
    // rewinds without a repeat call, and untie, wind and battlefield only set the volume and play.
    for (const row& r : rows) {
        audio.calls.clear();
        *r.start = true;
        Tick();
        EXPECT_FALSE(*r.start);
        EXPECT_EQ(On(r.stream), r.want) << sound_bank[r.stream].name;
    }
}

TEST_F(FakeSoundTest, AmbientStopsAskFirstExceptTheRain) {
    stop_woods_sfx = 1;  // not playing: left alone
    stop_rain_sfx = 1;   // stopped and rewound whatever its state
    stop_tank_sfx = true;
    // stop_tank_sfx clears even though the tank stream, which is not playing, gets no call.
    Tick();
    EXPECT_TRUE(On(woods_snd).empty());
    EXPECT_EQ(On(untie_snd), (strings{"stop", "rewind"}));
    EXPECT_TRUE(On(tank_snd).empty());
    EXPECT_EQ(stop_woods_sfx, 0);
    EXPECT_EQ(stop_rain_sfx, 0);
    EXPECT_FALSE(stop_tank_sfx);

    burn_sfx = true;
    Tick();
    audio.calls.clear();
    stop_burn_sfx = 1;
    Tick();
    // A stop_burn request while burn is playing sends one stop with no rewind.
    EXPECT_EQ(On(burn_snd), strings{"stop"});
    EXPECT_FALSE(Playing(burn_snd));
}

TEST_F(FakeSoundTest, ALoopStartedAndStoppedInOneTickEndsStopped) {
    struct row {
        bool* start;
        int* stop;
        int stream;
    } rows[] = {{&waves_sfx, &stop_waves_sfx, waves_snd}, {&wind_sfx, &stop_wind_sfx, wind_snd},
                {&train_sfx, &stop_train_sfx, train_snd}, {&untie_sfx, &stop_rain_sfx, untie_snd}};
    for (const row& r : rows) {
        *r.start = true;
        *r.stop = 1;
        // A start and a stop requested together leave the stream not playing after one tick.
        Tick();
        EXPECT_FALSE(Playing(r.stream)) << sound_bank[r.stream].name;
    }
    tank1_sfx = stop_tank_sfx = true;
    Tick();
    EXPECT_FALSE(Playing(tank_snd));
}

TEST_F(FakeSoundTest, ALoopKeepsItsStartVolumeAndResumesWhereItStopped) {
    sfx_volume = 0.7f;
    wind_sfx = true;
    Tick();
    sfx_volume = 0.2f;
    // Later volume changes are not applied to a loop that is already running.
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(On(wind_snd), (strings{"volume 0.7", "play"}));
    stop_wind_sfx = 1;
    Tick();
    wind_sfx = true;
    // The restart reads the current 0.2 and, with no rewind, resumes where the loop stopped.
    Tick();
    // No rewind between the stop and the next start: it goes on from there.
    EXPECT_EQ(On(wind_snd), (strings{"volume 0.7", "play", "stop", "volume 0.2", "play"}));
}

TEST_F(FakeSoundTest, SceneResetClearsRequestsButTheKeptOnes) {
    click_sfx = switch_n_sfx = death_sfx = seagull2_sfx = crow2_sfx = tank1_sfx = stop_siren = true;
    waves_sfx = true;
    teddy_roar_sfx = 1;
    splash_sfx_counter = wound_sfx_counter = mgun_sfx_counter = 1;
    // The click and switch_n requests survive the reset; the others listed are cleared.
    Sound_Scene_Reset();
    EXPECT_TRUE(click_sfx);
    EXPECT_TRUE(switch_n_sfx);
    EXPECT_FALSE(death_sfx || seagull2_sfx || crow2_sfx || tank1_sfx || stop_siren);
    EXPECT_TRUE(waves_sfx) << "ambient starts other than tank1 are the loader's";
    // teddy_roar becomes 3, a value that does not play.
    EXPECT_EQ(teddy_roar_sfx, 3);
    EXPECT_EQ(splash_sfx_counter, 0);
    EXPECT_EQ(wound_sfx_counter, 0);
    // The splash and wound counters return to 0, while the mgun counter keeps 1.
    EXPECT_EQ(mgun_sfx_counter, 1);
}
