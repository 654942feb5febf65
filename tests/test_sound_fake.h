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

// The bank opened on the fake, in game mode 3 on the fake clock.
class FakeSoundTest : public ::testing::Test {
  protected:
    fake_audio audio;
    test_support::Fake_Clock fake_clock;

    void SetUp() override {
        test_support::Reset_Game_State();
        fake = &audio;
        Sound_Set_Backend(&fake_backend);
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
        test_support::Reset_Game_State();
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
