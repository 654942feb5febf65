/*
 * Drives the music state machine through scene hand-overs on the fake backend and fake clock. The
 * tests check each track's state variable and the stream calls that state produces. Load_Scene
 * repeats the loader's steps in order: begin the hand-over, set music_loop, clear current_song,
 * set half_volume, then select the track. A load only changes states, and the stream calls come
 * from ticks, so tests call Run or Tick before reading On or Playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_sound_fake.h"

using namespace snd;
using namespace music_state;
using strings = std::vector<std::string>;

namespace {
class MusicTest : public FakeSoundTest {
  protected:
    // The scene loader's hand-over for a scene whose header names `loop`.
    void Load_Scene(int loop, int level_scene = 1) {
        Music_Hand_Over_Begin();
        music_loop = loop;
        current_song = 0;
        // Only level scene 0 halves the volume; the default of 1 leaves it full.
        half_volume = level_scene == 0;
        // Selection reads music_loop, current_song and half_volume, so it must run after they are
        // set.
        Music_Select_Track();
    }
    // Ticks every 5 ms (the main tick's pace) for `ms` milliseconds.
    void Run(int ms) {
        // The clock is advanced before each tick, so the first tick already sees 5 ms pass.
        // Run(2000) makes 400 ticks.
        for (int t = 0; t < ms; t += 5) {
            Clock_Fake_Advance(5);
            Tick();
        }
    }
};
}  // namespace

TEST_F(MusicTest, StateNumbersAndTrackNamesMatchTheTables) {
    // A track number maps to the address of its state variable. Numbers with no track, such as 0,
    // 20, 22, -1 and 99, map to nullptr.
    EXPECT_EQ(Music_State_Of(music_track::TITLE), &end_sfx);
    EXPECT_EQ(Music_State_Of(music_track::CAMP), &fight_sfx);
    EXPECT_EQ(Music_State_Of(music_track::GROOVE), &mini_sfx);
    EXPECT_EQ(Music_State_Of(music_track::CREDITS), &credits_sfx);
    for (int none : {0, 20, 22, -1, 99}) EXPECT_EQ(Music_State_Of(none), nullptr) << none;
    // Code_Name looks up a name by number in the table it is given.
    EXPECT_STREQ(Code_Name(music_track::table, 15), "GROOVE");
    EXPECT_STREQ(Code_Name(music_state::table, 7), "MUSIC_STOP_REWIND");
}

TEST_F(MusicTest, CrossFadeFromBeachToDungeonStepByStep) {
    music_volume = 0.875f;
    Load_Scene(music_track::BEACH);
    Run(2000);
    ASSERT_EQ(crd_sfx, MUSIC_PLAYING);
    ASSERT_TRUE(Playing(crd_snd));
    audio.calls.clear();

    Load_Scene(music_track::DUNGEON);
    // The new track fades in and the playing one fades out. war_sfx, which is not playing, gets a
    // plain stop.
    EXPECT_EQ(jet_sfx, MUSIC_FADE_IN);
    EXPECT_EQ(crd_sfx, MUSIC_FADE_OUT);
    EXPECT_EQ(war_sfx, MUSIC_STOP);

    // Every 50 ms (a step is due once now passes its deadline) jet_snd rises
    // and crd_snd falls by 0.875 / 28 = 0.03125.
    for (int step = 1; step <= 28; ++step) {
        audio.calls.clear();
        // Step 1 comes one 5 ms tick after the load. Each later step adds 51 ms on top of the 5 ms
        // tick in between, so its deadline has passed.
        Clock_Fake_Advance(step == 1 ? 5 : 51);
        Tick();
        // At step 10, for example, jet_snd is at 0.3125 and crd_snd is at 0.875 - 0.3125 = 0.5625.
        EXPECT_FLOAT_EQ(Last(jet_snd, "volume"), 0.03125f * step) << "step " << step;
        EXPECT_FLOAT_EQ(Last(crd_snd, "volume"), 0.875f - 0.03125f * step) << "step " << step;
        if (step < 28) {
            EXPECT_EQ(jet_sfx, MUSIC_FADE_IN) << "step " << step;
            EXPECT_EQ(crd_sfx, MUSIC_FADE_OUT) << "step " << step;
            EXPECT_TRUE(Playing(crd_snd));
            // A tick between two steps changes no volume.
            audio.calls.clear();
            Clock_Fake_Advance(5);
            Tick();
            EXPECT_TRUE(std::isnan(Last(jet_snd, "volume")));
        }
    }
    // The last step settles both on the same tick.
    EXPECT_EQ(jet_sfx, MUSIC_PLAYING);
    EXPECT_FALSE(music_fade);
    // In the final step crd_snd reaches 0 and is stopped and rewound on the same tick, so its next
    // start is from the beginning.
    EXPECT_EQ(On(crd_snd), (strings{"volume 0", "stop", "rewind"}));
    EXPECT_EQ(crd_sfx, MUSIC_IDLE);
    EXPECT_TRUE(Playing(jet_snd));
    EXPECT_FALSE(Playing(crd_snd));
}

TEST_F(MusicTest, TheSameTrackGoesOnAcrossScenes) {
    music_volume = 0.8f;
    Load_Scene(music_track::BEACH);
    Run(100);
    audio.calls.clear();
    // Loading the same track again, with level scene 0, gives MUSIC_START rather than a fade.
    Load_Scene(music_track::BEACH, 0);
    EXPECT_EQ(crd_sfx, MUSIC_START);
    Run(2000);
    // Played again (no effect on a playing stream) at half volume, never
    // stopped or rewound.
    EXPECT_EQ(On(crd_snd), (strings{"play", "volume 0.4"}));
    EXPECT_EQ(crd_sfx, MUSIC_PLAYING);
    EXPECT_TRUE(Playing(crd_snd));
}

TEST_F(MusicTest, AFadedInTrackEndsAtFullVolumeEvenInAHalfVolumeScene) {
    music_volume = 0.6f;
    Load_Scene(music_track::BOOT);
    Run(100);
    Load_Scene(music_track::FRONT, 0);
    Run(2000);
    // FRONT faded in during a half-volume scene still ends at the full 0.6, not 0.3.
    EXPECT_FLOAT_EQ(Last(lnd_snd, "volume"), 0.6f);
    // INTRO never takes the half.
    Load_Scene(music_track::INTRO, 0);
    Run(2000);
    audio.calls.clear();
    Load_Scene(music_track::INTRO, 0);
    Run(100);
    // Loading INTRO again in a half-volume scene sets it to the full 0.6.
    EXPECT_FLOAT_EQ(Last(intro_snd, "volume"), 0.6f);
}

TEST_F(MusicTest, CampMusicResumesUnlessAScriptRewoundIt) {
    Load_Scene(music_track::CAMP);
    Run(500);
    audio.calls.clear();
    Load_Scene(music_track::BEACH);
    Run(2000);
    Load_Scene(music_track::CAMP);
    Run(2000);
    EXPECT_EQ(fight_sfx, MUSIC_PLAYING);
    EXPECT_TRUE(Playing(fight_snd));
    // Faded out and stopped, then played again: never rewound between, so
    // it resumes where it stopped.
    strings camp = On(fight_snd);
    // Finds the first stop and then requires a play somewhere after it.
    auto stop = std::find(camp.begin(), camp.end(), "stop");
    ASSERT_NE(stop, camp.end());
    EXPECT_NE(std::find(stop, camp.end(), "play"), camp.end());
    EXPECT_EQ(std::count(camp.begin(), camp.end(), "rewind"), 0);
    // The beach track, by contrast, starts over next time.
    strings beach = On(crd_snd);
    // The beach track ended its fade-out with a rewind.
    EXPECT_EQ(beach.back(), "rewind");

    audio.calls.clear();
    // Setting state 7 by hand stops and rewinds the camp track at once and leaves it idle.
    fight_sfx = MUSIC_STOP_REWIND;
    Tick();
    EXPECT_EQ(On(fight_snd), (strings{"stop", "rewind"}));
    EXPECT_EQ(fight_sfx, MUSIC_IDLE);
}

TEST_F(MusicTest, StateSevenIsOnlyForTheCampTracks) {
    // jet_snd is not a camp track, so the tick ignores state 7 and leaves it set.
    jet_sfx = MUSIC_STOP_REWIND;
    Tick();
    EXPECT_TRUE(On(jet_snd).empty());
    EXPECT_EQ(jet_sfx, MUSIC_STOP_REWIND);
    urgency_sfx = MUSIC_STOP;
    sad_sfx = MUSIC_STOP;
    lnd_sfx = MUSIC_STOP;
    Tick();
    EXPECT_EQ(On(urgency_snd), strings{"stop"});
    EXPECT_EQ(On(sad_snd), strings{"stop"});
    // urgency_snd and sad_snd answer MUSIC_STOP with a stop alone, while lnd_snd also rewinds.
    EXPECT_EQ(On(lnd_snd), (strings{"stop", "rewind"}));
}

TEST_F(MusicTest, NoTrackFadesTheOldOneOutAndStartsNothing) {
    Load_Scene(music_track::SIEGE);
    Run(2000);
    // NON and the trackless ids 20 and 25 all select nothing, leaving current_song at 0.
    for (int none : {(int)music_track::NON, 20, 25}) {
        Load_Scene(music_track::SIEGE);
        Run(2000);
        audio.calls.clear();
        Load_Scene(none);
        EXPECT_EQ(current_song, 0);
        Run(2000);
        EXPECT_EQ(Plays(), strings{}) << none;
        // The old track fades out to a stop and no stream plays in its place.
        EXPECT_FALSE(Playing(siege_snd)) << none;
    }
}

TEST_F(MusicTest, ATrackStillFadingOutStopsAtOnceOnTheNextLoad) {
    Load_Scene(music_track::BEACH);
    Run(2000);
    Load_Scene(music_track::DUNGEON);
    Run(300);  // mid-fade
    ASSERT_EQ(crd_sfx, MUSIC_FADE_OUT);
    // A third load while crd is still fading out turns its fade into a plain MUSIC_STOP. jet,
    // which was fading in, now fades out and army fades in.
    Load_Scene(music_track::BOSS);
    EXPECT_EQ(crd_sfx, MUSIC_STOP);
    audio.calls.clear();
    Run(5);
    // The stop takes effect on the next tick as a stop and a rewind.
    EXPECT_EQ(On(crd_snd), (strings{"stop", "rewind"}));
    EXPECT_EQ(jet_sfx, MUSIC_FADE_OUT);
    EXPECT_EQ(army_sfx, MUSIC_FADE_IN);
}

TEST_F(MusicTest, TitleRestartRewindsAtTheFadeVolume) {
    Load_Scene(music_track::TITLE);
    Run(2000);
    audio.calls.clear();
    end_sfx = MUSIC_RESTART;
    current_song = 1;
    Tick();
    // With current_song 1, state 4 plays and rewinds the title and sets the fade volume 0.5.
    EXPECT_EQ(On(end_snd), (strings{"play", "rewind", "volume 0.5"}));
    EXPECT_EQ(end_sfx, MUSIC_PLAYING);
    // Other tracks ignore state 4.
    jet_sfx = MUSIC_RESTART;
    Tick();
    EXPECT_TRUE(On(jet_snd).empty());
}

TEST_F(MusicTest, VolumeClampAndSilentMusic) {
    struct row {
        float set, want;
    } rows[] = {{0.03f, 0.0f}, {0.05f, 0.0f}, {0.06f, 0.06f}, {1.0f, 1.0f}, {1.7f, 1.0f}};
    for (const row& r : rows) {
        music_volume = r.set;
        Tick();
        EXPECT_FLOAT_EQ(music_volume, r.want) << r.set;
    }
    // Not clamped while the phase does not run.
    game_mode = 1;
    music_volume = 0.03f;
    Tick();
    EXPECT_FLOAT_EQ(music_volume, 0.03f);

    // At 0 the music step waits; the triggers still run.
    game_mode = 3;
    music_volume = 0.0f;
    audio.calls.clear();
    Load_Scene(music_track::BEACH);
    death_sfx = true;
    Run(500);
    // At volume 0 the death trigger still plays while crd_snd waits in MUSIC_FADE_IN.
    EXPECT_EQ(Plays(), strings{"death_snd"});
    EXPECT_EQ(crd_sfx, MUSIC_FADE_IN);
    music_volume = 0.5f;
    Run(2000);
    // Once the volume is non-zero, the waiting fade runs on to MUSIC_PLAYING.
    EXPECT_EQ(crd_sfx, MUSIC_PLAYING);
}

TEST_F(MusicTest, ALoadOutsidePlayLeavesTheRequestsPending) {
    // Mode 0 skips the audio phase, so the load's requests stay pending: camp to fade in, title to
    // stop.
    game_mode = 0;
    Load_Scene(music_track::CAMP);
    Run(2000);
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(fight_sfx, MUSIC_FADE_IN);
    EXPECT_EQ(end_sfx, MUSIC_STOP);
    game_mode = 4;
    Run(2000);
    EXPECT_EQ(fight_sfx, MUSIC_PLAYING);
    EXPECT_EQ(end_sfx, MUSIC_IDLE);
    EXPECT_TRUE(Playing(fight_snd));
}

TEST_F(MusicTest, QuitStopsTheTitleMusicEvenWhenNoAudioPhaseRuns) {
    Load_Scene(music_track::TITLE);
    Run(2000);
    ASSERT_TRUE(Playing(end_snd));
    // The quit message: state stop, then no further tick; music at 0 or a
    // mode without the audio phase must not keep it playing.
    music_volume = 0.0f;
    game_mode = 0;
    end_sfx = MUSIC_STOP;
    audio.calls.clear();
    // Music_Quit handles end_sfx directly rather than through a tick, so it works at volume 0 and
    // in mode 0.
    Music_Quit();
    EXPECT_EQ(On(end_snd), (strings{"stop", "rewind"}));
    EXPECT_EQ(end_sfx, MUSIC_IDLE);
    EXPECT_FALSE(Playing(end_snd));
    // Nothing else starts on the way out.
    EXPECT_EQ(Plays(), strings{});
}

TEST_F(MusicTest, TheFrontEndGivesTheTitleItsNewVolume) {
    // The title receives the new volume without waiting for a tick.
    Title_Music_Volume(0.3f);
    EXPECT_EQ(On(end_snd), strings{"volume 0.3"});
}

TEST_F(MusicTest, OneShotTrackStaysPlayingStateAfterItsEnd) {
    Load_Scene(music_track::FANFARE);
    Run(2000);
    EXPECT_EQ(fanfare_sfx, MUSIC_PLAYING);
    // Marks the stream as ended. Nothing polls it back to idle, so no call follows and the state
    // stays MUSIC_PLAYING.
    audio.playing[Sound_Handle(fanfare_snd)] = false;  // the file has ended
    audio.calls.clear();
    Run(500);
    EXPECT_TRUE(On(fanfare_snd).empty());
    EXPECT_EQ(fanfare_sfx, MUSIC_PLAYING);
}
