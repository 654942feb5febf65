// The audio layer on OpenAL Soft's null backend (ALSOFT_DRIVERS=null, set
// by CTest) with the generated data tree: the null device mixes in real
// time, on a thread of its own that a loaded machine starves. So a test that
// waits for the sound to get somewhere waits on the sound itself, and only a
// test that holds something still waits a fixed time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "sound/sound_local.h"
#include "tests/test_support.h"

namespace {

constexpr int RATE = 22050;  // the generator's rate

// Real time passes while the streams are fed as the main tick would.
void Pump(int ms) {
    int start = TimerNow();
    while (TimerNow() - start < ms) {
        Audio_Update();
        Platform_Wait(4);
    }
}

// Feeds the streams until the check passes. False after a minute: only a
// hang takes that long, however far behind a busy mixer runs.
template <class Check>
bool Pump_Until(Check check) {
    const int start = TimerNow();
    while (!check()) {
        if (TimerNow() - start > 60000) return false;
        Audio_Update();
        Platform_Wait(4);
    }
    return true;
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Game_State();
        Clock_Use_Fake(false);
        TimerInit();
        ASSERT_TRUE(std::filesystem::exists("data/SFX/song1.ogg"))
            << "generate the data tree first: build/kestrove_gen build/run";
        ASSERT_TRUE(Audio_Open_Device()) << "no audio device (is ALSOFT_DRIVERS=null set?)";
    }
    void TearDown() override { Audio_Close_Device(); }
};

}  // namespace

TEST_F(AudioTest, TheWholeGeneratedBankOpensAndPlays) {
    Audio_Close_Device();
    {
        test_support::Box_Recorder boxes;
        Sound_Set_Backend(nullptr);
        Sound_Open_Device();
        for (int k = 1; k <= SOUND_GROUPS; ++k) Sound_Open_Bank_Group(k);
        EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    }
    for (int id = 0; id < snd::SOUND_COUNT; ++id) EXPECT_GE(Sound_Handle(id), 0) << sound_bank[id].name;

    // Triggers and loops through the real layer.
    int old_mode = game_mode;
    game_mode = 3;
    music_volume = 0.5f;
    mgun_sfx = true;
    Play_Sounds();
    mgun_sfx = true;
    Play_Sounds();  // the second SINGLE handle of the same file: both sound
    EXPECT_EQ(Audio_Effect_Voices(Sound_Handle(snd::mgun_snd)), 1);
    EXPECT_EQ(Audio_Effect_Voices(Sound_Handle(snd::mgun1_snd)), 1);
    waves_sfx = wind_sfx = true;
    end_sfx = music_state::MUSIC_START;
    Play_Music();
    Play_Sounds();
    for (int i = 0; i < 50; ++i) {
        Sound_Stream_Upkeep();
        Platform_Wait(4);
    }
    EXPECT_TRUE(Audio_Stream_Playing(Sound_Handle(snd::waves_snd)));
    EXPECT_TRUE(Audio_Stream_Playing(Sound_Handle(snd::wind_snd)));
    EXPECT_TRUE(Audio_Stream_Playing(Sound_Handle(snd::end_snd)));
    stop_waves_sfx = 1;
    Play_Sounds();
    EXPECT_FALSE(Audio_Stream_Playing(Sound_Handle(snd::waves_snd)));
    EXPECT_TRUE(Audio_Stream_Playing(Sound_Handle(snd::wind_snd)));

    // Quit: the title stops through its state, then everything is released.
    end_sfx = music_state::MUSIC_STOP;
    Music_Quit();
    EXPECT_FALSE(Audio_Stream_Playing(Sound_Handle(snd::end_snd)));
    EXPECT_EQ(Audio_Stream_Position(Sound_Handle(snd::end_snd)), 0);
    Sound_Release();
    EXPECT_FALSE(Audio_Has_Device());
    game_mode = old_mode;
    end_sfx = 0;
    ASSERT_TRUE(Audio_Open_Device());  // for TearDown
}

TEST_F(AudioTest, StopKeepsThePositionAndRewindReturnsToTheStart) {
    int s = Audio_Open_Stream("data/SFX/song1.ogg");
    ASSERT_GE(s, 0);
    Audio_Stream_Repeat(s, true);
    const int started = TimerNow();
    Audio_Stream_Play(s);
    EXPECT_TRUE(Audio_Stream_Playing(s));
    ASSERT_TRUE(Pump_Until([&] { return Audio_Stream_Position(s) > RATE / 10; }));
    int64_t played = Audio_Stream_Position(s);
    // The mixer renders no more than the time since the start (and a few
    // ms of its own step): the position runs at the file's rate.
    EXPECT_LE(played, (int64_t)(TimerNow() - started + 50) * RATE / 1000);

    Audio_Stream_Stop(s);
    EXPECT_FALSE(Audio_Stream_Playing(s));
    int64_t kept = Audio_Stream_Position(s);
    EXPECT_NEAR((double)kept, (double)played, RATE * 0.05);
    Pump(200);
    EXPECT_EQ(Audio_Stream_Position(s), kept) << "a stopped stream holds still";

    Audio_Stream_Play(s);  // resumes
    EXPECT_TRUE(Pump_Until([&] { return Audio_Stream_Position(s) > kept + RATE / 20; }));
    Audio_Stream_Play(s);  // no effect on a playing stream
    EXPECT_GT(Audio_Stream_Position(s), kept);

    Audio_Stream_Rewind(s);  // while playing: back to the start, still playing
    EXPECT_TRUE(Audio_Stream_Playing(s));
    EXPECT_LT(Audio_Stream_Position(s), RATE / 10);
    Audio_Stream_Stop(s);
    Audio_Stream_Rewind(s);
    EXPECT_EQ(Audio_Stream_Position(s), 0);
    EXPECT_FALSE(Audio_Stream_Playing(s));
}

TEST_F(AudioTest, RepeatLoopsAndAOneShotStreamEnds) {
    // ping.wav is 0.6 s: short enough to pass its end while we watch.
    int s = Audio_Open_Stream("data/SFX/ping.wav");
    ASSERT_GE(s, 0);
    const int64_t length = (int64_t)(0.6 * RATE);

    Audio_Stream_Repeat(s, true);
    Audio_Stream_Play(s);
    // Past its end it goes on from the start: the position falls back.
    int64_t last = 0;
    EXPECT_TRUE(Pump_Until([&] {
        int64_t now = Audio_Stream_Position(s);
        bool wrapped = now < last;
        last = now;
        return wrapped;
    })) << "the position never wrapped to the start (last " << last << ")";
    EXPECT_TRUE(Audio_Stream_Playing(s));
    EXPECT_LT(Audio_Stream_Position(s), length);

    Audio_Stream_Rewind(s);
    Audio_Stream_Repeat(s, false);
    EXPECT_TRUE(Pump_Until([&] { return !Audio_Stream_Playing(s); })) << "a one-shot stream never ended";
    EXPECT_NEAR((double)Audio_Stream_Position(s), (double)length, RATE * 0.01);
    Audio_Stream_Play(s);  // at its end it stays ended
    Pump(50);
    EXPECT_FALSE(Audio_Stream_Playing(s));
    Audio_Stream_Rewind(s);
    Audio_Stream_Play(s);
    EXPECT_TRUE(Audio_Stream_Playing(s));
}

TEST_F(AudioTest, AStallLongerThanTheQueueOnlyLeavesAGap) {
    int s = Audio_Open_Stream("data/SFX/rain.ogg");
    ASSERT_GE(s, 0);
    Audio_Stream_Repeat(s, true);
    Audio_Stream_Play(s);
    Pump(100);
    Platform_Wait(100);  // a stall the queue covers
    int64_t before = Audio_Stream_Position(s);
    EXPECT_TRUE(Pump_Until([&] { return Audio_Stream_Position(s) > before; }));
    Platform_Wait(700);  // longer than the queue: the source runs dry
    Audio_Update();
    EXPECT_TRUE(Audio_Stream_Playing(s));
    int64_t after = Audio_Stream_Position(s);
    EXPECT_TRUE(Pump_Until([&] { return Audio_Stream_Position(s) > after; })) << "the stream stays stalled at " << after;
}

TEST_F(AudioTest, EveryStreamOfTheBankPlaysAtOnce) {
    std::vector<int> streams;
    for (const sound_bank_entry& e : sound_bank) {
        if (e.kind != SOUND_MUSIC && e.kind != SOUND_AMBIENT) continue;
        int s = Audio_Open_Stream((std::string(SOUND_DIR) + e.file).c_str());
        ASSERT_GE(s, 0) << e.file;
        Audio_Stream_Repeat(s, true);
        Audio_Stream_Volume(s, 0.2f);
        Audio_Stream_Play(s);
        streams.push_back(s);
    }
    ASSERT_EQ(streams.size(), 33u);
    EXPECT_TRUE(Pump_Until([&] {
        for (int s : streams)
            if (Audio_Stream_Position(s) == 0) return false;
        return true;
    }));
    for (int s : streams) {
        EXPECT_TRUE(Audio_Stream_Playing(s));
        EXPECT_GT(Audio_Stream_Position(s), 0);
    }
}

TEST_F(AudioTest, SinglePlaybackRestartsAndMultipleOverlaps) {
    int single = Audio_Open_Effect("data/SFX/boss_explosion.wav", AUDIO_SINGLE);
    int multiple = Audio_Open_Effect("data/SFX/boss_explosion.wav", AUDIO_MULTIPLE);
    ASSERT_GE(single, 0);
    ASSERT_GE(multiple, 0);
    for (int i = 0; i < 3; ++i) {
        Audio_Effect_Play(single);
        Audio_Effect_Play(multiple);
    }
    Pump(20);
    EXPECT_EQ(Audio_Effect_Voices(single), 1);
    EXPECT_EQ(Audio_Effect_Voices(multiple), 3);
    Audio_Effect_Volume(multiple, 0.5f);
    Audio_Effect_Pan(multiple, -1.0f);
    Audio_Effect_Play(multiple);
    EXPECT_EQ(Audio_Effect_Voices(multiple), 4);
    Audio_Effect_Stop(multiple);
    EXPECT_EQ(Audio_Effect_Voices(multiple), 0);
    EXPECT_EQ(Audio_Effect_Voices(single), 1);
    Audio_Effect_Stop(single);
    EXPECT_EQ(Audio_Effect_Voices(single), 0);

    // A short effect ends by itself.
    int click = Audio_Open_Effect("data/SFX/click.wav", AUDIO_MULTIPLE);
    ASSERT_GE(click, 0);
    Audio_Effect_Play(click);
    EXPECT_TRUE(Pump_Until([&] { return Audio_Effect_Voices(click) == 0; }));
}

TEST_F(AudioTest, ABurstOfPlaysNeverRunsOutOfVoices) {
    int e = Audio_Open_Effect("data/SFX/boss_explosion.wav", AUDIO_MULTIPLE);
    int other = Audio_Open_Effect("data/SFX/buoy.wav", AUDIO_SINGLE);
    ASSERT_GE(e, 0);
    for (int i = 0; i < 200; ++i) Audio_Effect_Play(e);
    Audio_Effect_Play(other);  // still gets a voice: the oldest is taken
    EXPECT_EQ(Audio_Effect_Voices(other), 1);
    EXPECT_GT(Audio_Effect_Voices(e), 10);
}

TEST_F(AudioTest, MissingAndBrokenFilesGiveEmptyHandlesThatDoNothing) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kestrove_audio_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string garbage = (dir / "garbage.ogg").string();
    std::ofstream(garbage) << "OggS but not really a vorbis stream at all";
    std::string empty = (dir / "empty.wav").string();
    std::ofstream(empty).close();

    for (const std::string& path : {std::string("data/SFX/not_there.wav"), garbage, empty}) {
        EXPECT_EQ(Audio_Open_Effect(path.c_str(), AUDIO_SINGLE), -1) << path;
        EXPECT_EQ(Audio_Open_Stream(path.c_str()), -1) << path;
    }
    EXPECT_EQ(Audio_Open_Effect(nullptr, AUDIO_SINGLE), -1);
    for (int h : {-1, 7777}) {
        Audio_Effect_Play(h);
        Audio_Effect_Stop(h);
        Audio_Effect_Volume(h, 1.0f);
        Audio_Effect_Pan(h, 1.0f);
        Audio_Stream_Play(h);
        Audio_Stream_Stop(h);
        Audio_Stream_Rewind(h);
        Audio_Stream_Volume(h, 1.0f);
        Audio_Stream_Repeat(h, true);
        EXPECT_FALSE(Audio_Stream_Playing(h));
        EXPECT_EQ(Audio_Stream_Position(h), 0);
        EXPECT_EQ(Audio_Effect_Voices(h), 0);
        Audio_Close_Effect(h);
        Audio_Close_Stream(h);
    }
    // A closed handle is empty too.
    int s = Audio_Open_Stream("data/SFX/waves.ogg");
    ASSERT_GE(s, 0);
    Audio_Stream_Play(s);
    Audio_Close_Stream(s);
    EXPECT_FALSE(Audio_Stream_Playing(s));
    fs::remove_all(dir);
}

TEST_F(AudioTest, WithoutADeviceNothingOpens) {
    Audio_Close_Device();
    EXPECT_FALSE(Audio_Has_Device());
    EXPECT_EQ(Audio_Open_Effect("data/SFX/click.wav", AUDIO_SINGLE), -1);
    EXPECT_EQ(Audio_Open_Stream("data/SFX/song1.ogg"), -1);
    Audio_Update();
    ASSERT_TRUE(Audio_Open_Device());
    EXPECT_TRUE(Audio_Open_Device()) << "a second open keeps the device";
}
