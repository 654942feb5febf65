/*
 * Checks how the sound bank is opened, silenced and released on the recording fake, and that the
 * static table names only WAV or OGG files under the sound directory. Before each test the fixture
 * opens the device and then groups 1 to SOUND_GROUPS, setting fake_audio::group first. Each fake
 * open therefore records its path, playback kind and group at the index that is its handle. Tests
 * that need other start-up conditions release the bank, reset the fake and open it again while
 * watching the fake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_sound_fake.h"
#include "tests/test_support.h"

using namespace snd;

namespace {
// Counts the recorded opens tagged with one group. The bool comparison adds 1 for each match, so a
// group that was never opened gives 0.
int Count_Group(const fake_audio& a, int group) {
    int n = 0;
    for (const fake_open& o : a.opens) n += o.group == group;
    return n;
}
}  // namespace

TEST_F(FakeSoundTest, OpensEveryHandleInItsGroupWithItsPlaybackKind) {
    // 161 is both 128 effects plus 33 streams and the sum of the per-group counts:
    // 104+24+3+4+2+8+3+13.
    ASSERT_EQ(audio.opens.size(), 161u);
    int effects = 0, streams = 0;
    // Streams are opened with playback -1 and effects with AUDIO_SINGLE or AUDIO_MULTIPLE, so the
    // sign of playback splits the two counts.
    for (const fake_open& o : audio.opens) (o.playback < 0 ? streams : effects)++;
    EXPECT_EQ(effects, 128);
    EXPECT_EQ(streams, 33);
    const int per_group[] = {104, 24, 3, 4, 2, 8, 3, 13};
    // Groups are numbered from 1, so group g reads entry g - 1 of per_group.
    for (int g = 1; g <= 8; ++g) EXPECT_EQ(Count_Group(audio, g), per_group[g - 1]) << "group " << g;

    // Rows where the file, kind or group is easy to get wrong.
    struct row {
        int id;
        const char* path;
        int playback;
        int group;
    } rows[] = {
        {door_open, "data/SFX/victory.wav", AUDIO_SINGLE, 1},
        {cheer_snd, "data/SFX/victory.wav", AUDIO_MULTIPLE, 1},
        {mgun1_snd, "data/SFX/mgun.wav", AUDIO_SINGLE, 1},
        {death_snd, "data/SFX/pistol.wav", AUDIO_MULTIPLE, 1},
        {evil_laugh_snd, "data/SFX/laugh4.wav", AUDIO_SINGLE, 1},
        {laugh4_snd, "data/SFX/laugh4.wav", AUDIO_MULTIPLE, 1},
        {swim1_snd, "data/SFX/swim2.wav", AUDIO_MULTIPLE, 1},
        {coins_snd, "data/SFX/coins1.wav", AUDIO_MULTIPLE, 1},
        {drown_snd, "data/SFX/drown1.wav", AUDIO_MULTIPLE, 1},
        {wound_snd, "data/SFX/land1.wav", AUDIO_SINGLE, 2},
        {seagull_snd, "data/SFX/seagull2.wav", AUDIO_SINGLE, 2},
        {drip_snd, "data/SFX/drip.wav", AUDIO_SINGLE, 2},
        {end_snd, "data/SFX/song1.ogg", -1, 3},
        {credits_snd, "data/SFX/credits.ogg", -1, 4},
        {army_snd, "data/SFX/boss.ogg", -1, 5},
        {fanfare2_snd, "data/SFX/fanfare2.ogg", -1, 6},
        {dangers_snd, "data/SFX/dungeon_danger.ogg", -1, 7},
        {untie_snd, "data/SFX/rain.ogg", -1, 8},
        {burn_snd, "data/SFX/burn.wav", -1, 8},
        {tank_snd, "data/SFX/tank_engine.ogg", -1, 8},
    };
    // The fake hands out open indices as handles, so opens[h] is the record of the open that
    // produced h. The ASSERT stops before indexing with -1.
    for (const row& r : rows) {
        int h = Sound_Handle(r.id);
        ASSERT_GE(h, 0) << sound_bank[r.id].name;
        EXPECT_EQ(audio.opens[h].path, r.path) << sound_bank[r.id].name;
        EXPECT_EQ(audio.opens[h].playback, r.playback) << sound_bank[r.id].name;
        EXPECT_EQ(audio.opens[h].group, r.group) << sound_bank[r.id].name;
    }
    // Within the run, handles are opened in table order.
    for (int id = 1; id < SOUND_COUNT; ++id) EXPECT_LT(Sound_Handle(id - 1), Sound_Handle(id));
}

TEST_F(FakeSoundTest, StartUpGivesVolumesAndRepeatModes) {
    // Releases the fixture's bank so the start-up can be watched from an empty fake with the
    // volumes chosen here.
    Sound_Release();
    audio = fake_audio{};
    sfx_volume = 0.25f;
    music_volume = 0.75f;
    Sound_Open_Device();
    for (int k = 1; k <= 7; ++k) Sound_Open_Bank_Group(k);
    // Groups 1 to 7 send no volume or repeat calls; every setting is sent once group 8 opens.
    EXPECT_TRUE(audio.calls.empty()) << "settings wait for the last group";
    Sound_Open_Bank_Group(8);

    // Streams in this set get repeat 0 and play once; every other music or ambient stream gets
    // repeat 1.
    const std::set<int> once = {credits_snd, fanfare_snd, fanfare2_snd, snore_snd, tank_snd};
    for (int id = 0; id < SOUND_COUNT; ++id) {
        const char* name = sound_bank[id].name;
        // Music takes music_volume (0.75 here); every other kind takes sfx_volume (0.25).
        float want = sound_bank[id].kind == SOUND_MUSIC ? 0.75f : 0.25f;
        EXPECT_FLOAT_EQ(Last(id, "volume"), want) << name;
        if (sound_bank[id].kind == SOUND_SINGLE || sound_bank[id].kind == SOUND_MULTIPLE) {
            // Effects never receive a repeat call, so Last finds none and returns NAN.
            EXPECT_TRUE(std::isnan(Last(id, "repeat"))) << name;
        } else {
            EXPECT_EQ(Last(id, "repeat"), once.count(id) ? 0.0f : 1.0f) << name;
        }
    }
    EXPECT_TRUE(Plays().empty());
}

TEST_F(FakeSoundTest, WithoutADeviceTheFailureIsShownOnceAfterTheLastGroup) {
    Sound_Release();
    audio = fake_audio{};
    // Open_Device then returns false, so device_open stays false and every Open returns -1.
    audio.device_ok = false;
    {
        test_support::Box_Recorder boxes;
        Sound_Open_Device();
        for (int k = 1; k <= 7; ++k) Sound_Open_Bank_Group(k);
        EXPECT_EQ(boxes.Count(), 0u);
        Sound_Open_Bank_Group(8);
        // Seven failed groups show nothing; the single box appears only when group 8 opens.
        ASSERT_EQ(boxes.Count(), 1u);
        const auto& box = boxes.Boxes()[0];
        EXPECT_EQ(box.text, "Initialization of Audio Failed.");
        EXPECT_EQ(box.caption, "ERROR");
        EXPECT_EQ(box.flags, MB_OK | MB_ICONEXCLAMATION);
    }

    // Every handle is empty: the game runs on silently, requests still clear.
    for (int id = 0; id < SOUND_COUNT; ++id) EXPECT_EQ(Sound_Handle(id), -1);
    // With every handle at -1, the requests are still consumed without any backend call. The flags
    // clear, the mgun counter still steps to 1 and the title state moves from MUSIC_START to
    // MUSIC_PLAYING.
    death_sfx = mgun_sfx = waves_sfx = true;
    end_sfx = music_state::MUSIC_START;
    Tick();
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_FALSE(death_sfx || mgun_sfx || waves_sfx);
    EXPECT_EQ(mgun_sfx_counter, 1);
    EXPECT_EQ(end_sfx, music_state::MUSIC_PLAYING);
}

TEST_F(FakeSoundTest, AMissingFileSilencesOnlyItsHandles) {
    Sound_Release();
    audio = fake_audio{};
    // Per the rows above, mgun.wav backs both mgun_snd and mgun1_snd, and waves.ogg backs
    // waves_snd. Three handles fail, so 161 - 3 = 158 opens.
    audio.missing = {"data/SFX/mgun.wav", "data/SFX/waves.ogg"};
    Sound_Open_Device();
    for (int k = 1; k <= SOUND_GROUPS; ++k) Sound_Open_Bank_Group(k);
    EXPECT_EQ(Sound_Handle(mgun_snd), -1);
    EXPECT_EQ(Sound_Handle(mgun1_snd), -1);
    EXPECT_EQ(Sound_Handle(waves_snd), -1);
    EXPECT_EQ(audio.opens.size(), 158u);
    audio.calls.clear();

    mgun_sfx = death_sfx = waves_sfx = true;
    Tick();
    EXPECT_EQ(Plays(), std::vector<std::string>{"death_snd"});
    EXPECT_FALSE(mgun_sfx);
    EXPECT_FALSE(waves_sfx);
    EXPECT_EQ(mgun_sfx_counter, 1);
}

TEST_F(FakeSoundTest, ReleaseClosesInReverseOrderThenTheDevice) {
    std::vector<int> handles;
    // Handles are collected from the last id down to the first, the order the closes must follow.
    for (int id = SOUND_COUNT - 1; id >= 0; --id) handles.push_back(Sound_Handle(id));
    Sound_Release();
    EXPECT_EQ(audio.closed, handles);
    // The device is closed once, after every handle.
    EXPECT_EQ(audio.device_closes, 1);
    for (int id = 0; id < SOUND_COUNT; ++id) EXPECT_EQ(Sound_Handle(id), -1);
}

TEST(SoundBank, EveryFileLiesUnderTheSoundDirectoryAndIsWavOrOgg) {
    EXPECT_STREQ(SOUND_DIR, "data/SFX/");
    for (const sound_bank_entry& e : sound_bank) {
        std::string f = e.file;
        // Checking for more than four characters keeps the substr of the last four in range.
        ASSERT_GT(f.size(), 4u);
        std::string ext = f.substr(f.size() - 4);
        bool stream = e.kind == SOUND_MUSIC || e.kind == SOUND_AMBIENT;
        // Effects are WAV; streams OGG or WAV.
        EXPECT_TRUE(ext == ".wav" || (stream && ext == ".ogg")) << e.name;
        // Groups must lie in 1..SOUND_GROUPS, the range the fixture's open loop covers.
        EXPECT_GE(e.group, 1);
        EXPECT_LE(e.group, SOUND_GROUPS);
    }
}
