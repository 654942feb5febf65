// Renders through OpenAL Soft's wave-file backend and listens to the result:
// a triggered effect really sounds (on the side its pan names) and a stopped
// loop really falls silent. OpenAL reads its driver and configuration once
// per process, so the rendering runs in a child copy of this test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "sound/sound_local.h"

namespace {

namespace fs = std::filesystem;
constexpr int OUT_RATE = 22050;

// Child: opens the bank on the wave device and plays a fixed programme: a
// centred loop for 1 s, its stop, 0.7 s later a pistol shot panned left.
void Render() {
    Clock_Use_Fake(false);
    TimerInit();
    Sound_Set_Backend(nullptr);
    Sound_Open_Device();
    int t0 = TimerNow();
    for (int k = 1; k <= SOUND_GROUPS; ++k) Sound_Open_Bank_Group(k);
    game_mode = 3;
    sfx_volume = 1.0f;

    auto run_until = [&](int ms) {
        while (TimerNow() - t0 < ms) {
            Sound_Stream_Upkeep();
            Play_Music();
            Play_Sounds();
            Platform_Wait(4);
        }
    };
    int start = TimerNow() - t0 + 200;
    run_until(start);
    waves_sfx = true;
    run_until(start + 1000);
    stop_waves_sfx = 1;
    run_until(start + 1700);
    death_sfx_pan = -1.0f;  // a remote shot on the left
    death_sfx = true;
    run_until(start + 2300);
    Sound_Release();  // closes the device: the wave file is complete
}

struct pcm {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// A 16-bit PCM WAV file, as the wave backend writes it.
bool Read_Wav(const std::string& path, pcm* out) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) { return (unsigned)(uint8_t)d[at] | (unsigned)(uint8_t)d[at + 1] << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (d.size() < 12 || std::string(d.data(), 4) != "RIFF" || std::string(d.data() + 8, 4) != "WAVE") return false;
    size_t at = 12;
    int bits = 0;
    while (at + 8 <= d.size()) {
        std::string id(d.data() + at, 4);
        size_t len = u32(at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= d.size()) {
            out->channels = (int)u16(body + 2);
            out->rate = (int)u32(body + 4);
            bits = (int)u16(body + 14);
        } else if (id == "data") {
            // The size is patched at close; read what is there in any case.
            size_t end = (len == 0 || body + len > d.size()) ? d.size() : body + len;
            for (size_t i = body; i + 1 < end; i += 2) out->samples.push_back((int16_t)u16(i));
            return bits == 16 && out->channels > 0;
        }
        at = body + len + (len & 1);
    }
    return false;
}

// Root mean square of one channel per 10 ms block.
std::vector<double> Envelope(const pcm& p, int channel) {
    size_t block = (size_t)p.rate / 100, frames = p.samples.size() / (size_t)p.channels;
    std::vector<double> out;
    for (size_t a = 0; a + block <= frames; a += block) {
        double sum = 0.0;
        for (size_t f = a; f < a + block; ++f) {
            double s = p.samples[f * p.channels + channel] / 32768.0;
            sum += s * s;
        }
        out.push_back(std::sqrt(sum / (double)block));
    }
    return out;
}

}  // namespace

TEST(AudioWave, TriggeredEffectSoundsAndStoppedLoopFallsSilent) {
    if (std::getenv("KESTROVE_WAVE_CHILD")) {
        Render();
        return;
    }
    ASSERT_TRUE(fs::exists("data/SFX/pistol.wav")) << "generate the data tree first: build/kestrove_gen build/run";
    fs::path dir = fs::temp_directory_path() / ("kestrove_wave_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string conf = (dir / "alsoft.conf").string(), wav = (dir / "out.wav").string();
    std::string log = (dir / "child.log").string();
    // No dither: silence is exactly zero.
    std::ofstream(conf) << "[general]\nchannels = stereo\nsample-type = int16\ndither = false\nfrequency = "
                        << OUT_RATE << "\n[wave]\nfile = " << wav << "\n";

    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string cmd = "KESTROVE_WAVE_CHILD=1 ALSOFT_DRIVERS=wave ALSOFT_CONF='" + conf + "' '" + self +
                      "' --gtest_filter=AudioWave.TriggeredEffectSoundsAndStoppedLoopFallsSilent > '" + log +
                      "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream child_log(log);
    std::string log_text((std::istreambuf_iterator<char>(child_log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(rc, 0) << log_text;

    pcm p;
    ASSERT_TRUE(Read_Wav(wav, &p)) << log_text;
    ASSERT_EQ(p.channels, 2);
    ASSERT_EQ(p.rate, OUT_RATE);
    // The mixer runs on its own clock, which a loaded machine drags: the
    // checks follow the sound itself rather than the wall clock. The loop
    // is centred and the shot hard left, so the right channel carries the
    // loop alone.
    std::vector<double> left = Envelope(p, 0), right = Envelope(p, 1);
    const double loud = 0.01, silent = 1e-4;
    int loop_blocks = 0, loop_end = -1;
    for (int i = 0; i < (int)right.size(); ++i) {
        loop_blocks += right[i] > loud;
        if (right[i] > silent) loop_end = i;
    }
    // A starved mixer renders less of the loop than the second it played.
    EXPECT_GE(loop_blocks, 10) << "the loop sounded";
    ASSERT_GE(loop_end, 0);
    int shot = -1;
    for (int i = loop_end + 2; i < (int)left.size() && shot < 0; ++i)
        if (left[i] > loud) shot = i;
    ASSERT_GE(shot, 0) << "the triggered shot sounds after the loop stopped";
    double shot_left = 0.0, shot_right = 0.0, after_loop_right = 0.0, gap_left = 0.0;
    for (int i = shot; i < shot + 30 && i < (int)left.size(); ++i) {
        shot_left = std::max(shot_left, left[i]);
        shot_right = std::max(shot_right, right[i]);
    }
    for (int i = loop_end + 2; i < (int)right.size(); ++i) after_loop_right = std::max(after_loop_right, right[i]);
    for (int i = loop_end + 2; i < shot; ++i) gap_left = std::max(gap_left, left[i]);
    EXPECT_LT(after_loop_right, silent) << "the stopped loop stays silent to the end";
    EXPECT_LT(gap_left, silent) << "nothing sounds between the stop and the shot";
    EXPECT_GT(shot_left, 0.05) << "the shot is loud";
    EXPECT_LT(shot_right, silent) << "panned to the left";
    fs::remove_all(dir);
}
