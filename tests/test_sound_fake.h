// A recording fake of the audio layer for the sound bank's tests: it logs
// every call, keeps a playing flag per stream and can refuse the device or
// single files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "sound/sound_local.h"
#include "tests/test_support.h"

struct fake_call {
    std::string op;  // "play", "stop", "volume", "pan", "rewind", "repeat", ...
    int id;          // bank id of the handle, -1 for device calls
    float value;
};

struct fake_open {
    std::string path;
    int playback;  // AUDIO_SINGLE, AUDIO_MULTIPLE, or -1 for a stream
    int group;     // the group the test said it was opening
};

struct fake_audio {
    bool device_ok = true;
    bool device_open = false;
    std::set<std::string> missing;
    std::vector<fake_open> opens;  // index = handle
    std::vector<fake_call> calls;
    std::map<int, bool> playing;  // per stream handle
    std::vector<int> closed;      // handles in the order closed
    int group = 0;
    int device_closes = 0;
};

inline fake_audio* fake = nullptr;

// Bank id of an audio handle (the fake hands out open indices).
inline int Fake_Id(int handle) {
    for (int id = 0; id < snd::SOUND_COUNT; ++id)
        if (Sound_Handle(id) == handle) return id;
    return -1;
}

namespace fake_ops {
inline void Log(const char* op, int h, float v = 0.0f) { fake->calls.push_back({op, Fake_Id(h), v}); }
inline bool Open_Device() { return fake->device_open = fake->device_ok; }
inline void Close_Device() { ++fake->device_closes; }
inline int Open(const char* path, int playback) {
    if (!fake->device_open || fake->missing.count(path)) return -1;
    fake->opens.push_back({path, playback, fake->group});
    return (int)fake->opens.size() - 1;
}
inline int Open_Effect(const char* path, int playback) { return Open(path, playback); }
inline int Open_Stream(const char* path) { return Open(path, -1); }
inline void Close(int h) { fake->closed.push_back(h); }
inline void Effect_Play(int h) { Log("play", h); }
inline void Effect_Stop(int h) { Log("stop", h); }
inline void Effect_Volume(int h, float v) { Log("volume", h, v); }
inline void Effect_Pan(int h, float p) { Log("pan", h, p); }
inline void Stream_Play(int h) {
    Log("play", h);
    fake->playing[h] = true;
}
inline void Stream_Stop(int h) {
    Log("stop", h);
    fake->playing[h] = false;
}
inline void Stream_Rewind(int h) { Log("rewind", h); }
inline bool Stream_Playing(int h) { return fake->playing[h]; }
inline void Stream_Volume(int h, float v) { Log("volume", h, v); }
inline void Stream_Repeat(int h, bool on) { Log("repeat", h, on ? 1.0f : 0.0f); }
inline void Update() {}
}  // namespace fake_ops

inline const sound_backend fake_backend = {
    fake_ops::Open_Device,   fake_ops::Close_Device,   fake_ops::Open_Effect,   fake_ops::Open_Stream,
    fake_ops::Close,         fake_ops::Close,          fake_ops::Effect_Play,   fake_ops::Effect_Stop,
    fake_ops::Effect_Volume, fake_ops::Effect_Pan,     fake_ops::Stream_Play,   fake_ops::Stream_Stop,
    fake_ops::Stream_Rewind, fake_ops::Stream_Playing, fake_ops::Stream_Volume, fake_ops::Stream_Repeat,
    fake_ops::Update,
};

// Every sound request global back to its starting value.
inline void Reset_Sound_Globals() {
    for (int* s : {&end_sfx, &jet_sfx, &war_sfx, &lnd_sfx, &crd_sfx, &army_sfx, &fight_sfx, &sad_sfx,
                   &dgnb_sfx, &final_sfx, &dangers_sfx, &intro_sfx, &fanfare_sfx, &urgency_sfx, &mini_sfx,
                   &fanfare2_sfx, &deathscreen_sfx, &siege_sfx, &theatre_sfx, &credits_sfx})
        *s = 0;
    Sound_Scene_Reset();
    click_sfx = switch_n_sfx = false;
    teddy_roar_sfx = 0;
    for (int* c : {&destroy_sfx_counter, &mgun_sfx_counter, &swim_sfx_counter, &gargle_sfx_counter,
                   &splash_sfx_counter, &wound_sfx_counter, &type_sfx_counter, &promo_sfx_counter,
                   &tank_sfx_counter, &clank_sfx_counter, &step_sfx_counter, &footstep_counter,
                   &softstep_counter, &mudstep_counter, &hardstep_counter, &grassstep_counter})
        *c = 0;
    for (int* f : {&death_sfx_factor, &shotgun_sfx_factor, &sniperply_sfx_factor, &mount_sfx_factor,
                   &chop_sfx_factor, &ric2_sfx_factor, &glass_sfx_factor})
        *f = 1;
    for (float* p : {&death_sfx_pan, &shotgun_sfx_pan, &sniperply_sfx_pan, &mount_sfx_pan, &chop_sfx_pan,
                     &ric2_sfx_pan, &glass_sfx_pan})
        *p = 0.0f;
    for (bool* b : {&untie_sfx, &waves_sfx, &woods_sfx, &burn_sfx, &snore_sfx, &exhaust_sfx, &tank_track_sfx,
                    &airplane_sfx, &tank_boss_sfx, &wind_sfx, &train_sfx, &battlefield_sfx, &tank1_sfx,
                    &stop_tank_sfx, &stop_siren})
        *b = false;
    for (int* s : {&stop_rain_sfx, &stop_waves_sfx, &stop_woods_sfx, &stop_burn_sfx, &stop_snore_sfx,
                   &stop_exhaust_sfx, &stop_tank_track_sfx, &stop_airplane_sfx, &stop_tank_boss_sfx,
                   &stop_wind_sfx, &stop_train_sfx, &stop_battlefield_sfx, &stop_seagull_sfx})
        *s = 0;
    half_volume = music_fade = false;
    music_timer = 0;
    fade_increment = fade_in_volume = fade_out_volume = 0.0f;
    current_song = old_song = old_music_loop = 0;
    music_loop = 0;
}

// The bank opened on the fake, in game mode 3 on the fake clock.
class FakeSoundTest : public ::testing::Test {
  protected:
    fake_audio audio;
    test_support::Fake_Clock fake_clock;

    void SetUp() override {
        fake = &audio;
        Sound_Set_Backend(&fake_backend);
        Reset_Sound_Globals();
        sfx_volume = 0.5f;
        music_volume = 0.5f;
        game_mode = 3;
        Game_Srand(1);
        Sound_Open_Device();
        for (int k = 1; k <= SOUND_GROUPS; ++k) {
            audio.group = k;
            Sound_Open_Bank_Group(k);
        }
        audio.calls.clear();
    }
    void TearDown() override {
        Sound_Release();
        Sound_Set_Backend(nullptr);
        Reset_Sound_Globals();
        game_mode = 0;
        fake = nullptr;
    }

    void Tick() {
        Play_Music();
        Play_Sounds();
    }
    // Names of the handles the calls of one kind touched, in order.
    std::vector<std::string> Ops(const char* op) const {
        std::vector<std::string> out;
        for (const fake_call& c : audio.calls)
            if (c.op == op) out.push_back(c.id >= 0 ? sound_bank[c.id].name : "?");
        return out;
    }
    std::vector<std::string> Plays() const { return Ops("play"); }
    // The calls on one handle, as "op" or "op value".
    std::vector<std::string> On(int id) const {
        std::vector<std::string> out;
        for (const fake_call& c : audio.calls) {
            if (c.id != id) continue;
            if (c.op == "volume" || c.op == "pan" || c.op == "repeat") {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%s %g", c.op.c_str(), c.value);
                out.push_back(buf);
            } else {
                out.push_back(c.op);
            }
        }
        return out;
    }
    // The last value of one kind given to a handle; NAN when none.
    float Last(int id, const char* op) const {
        float v = NAN;
        for (const fake_call& c : audio.calls)
            if (c.id == id && c.op == op) v = c.value;
        return v;
    }
    bool Playing(int id) const {
        auto it = audio.playing.find(Sound_Handle(id));
        return it != audio.playing.end() && it->second;
    }
};
