// Renders through OpenAL Soft's wave-file backend and listens to the result:
// a triggered effect really sounds (on the side its pan names) and a stopped
// loop really falls silent. OpenAL reads its driver and configuration once
// per process, so the rendering runs in a child copy of this test binary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/sound.h"
#include "platform/platform.h"
#include "scene/scene.h"

namespace {

namespace fs = std::filesystem;
constexpr int OUT_RATE = 22050;

// Child: opens the bank on the wave device and plays a fixed programme,
// noting when (ms after the device opened) each request went out.
void Render(const std::string& marks_path) {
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
    waves_sfx = true;  // loop on
    run_until(start + 1);
    int loop_on = TimerNow() - t0;
    run_until(start + 800);
    stop_waves_sfx = 1;  // loop off
    run_until(start + 801);
    int loop_off = TimerNow() - t0;
    run_until(start + 1500);
    death_sfx_pan = -1.0f;  // a remote pistol shot on the left
    death_sfx = true;
    run_until(start + 1501);
    int shot = TimerNow() - t0;
    run_until(start + 2100);
    std::ofstream(marks_path) << loop_on << " " << loop_off << " " << shot << "\n";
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

// Root mean square of one channel over [from_ms, to_ms).
double Rms(const pcm& p, int channel, int from_ms, int to_ms) {
    size_t a = (size_t)from_ms * p.rate / 1000, b = (size_t)to_ms * p.rate / 1000;
    double sum = 0.0;
    size_t n = 0;
    for (size_t f = a; f < b && (f + 1) * p.channels <= p.samples.size(); ++f, ++n) {
        double s = p.samples[f * p.channels + channel] / 32768.0;
        sum += s * s;
    }
    return n ? std::sqrt(sum / n) : -1.0;
}

}  // namespace

TEST(AudioWave, TriggeredEffectSoundsAndStoppedLoopFallsSilent) {
    if (const char* marks = std::getenv("KESTROVE_WAVE_MARKS")) {
        Render(marks);
        return;
    }
    ASSERT_TRUE(fs::exists("data/SFX/pistol.wav")) << "generate the data tree first: build/kestrove_gen build/run";
    fs::path dir = fs::temp_directory_path() / ("kestrove_wave_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string conf = (dir / "alsoft.conf").string(), wav = (dir / "out.wav").string();
    std::string marks = (dir / "marks.txt").string(), log = (dir / "child.log").string();
    std::ofstream(conf) << "[general]\nchannels = stereo\nsample-type = int16\ndither = false\nfrequency = " << OUT_RATE
                        << "\n[wave]\nfile = " << wav << "\n";

    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string cmd = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + conf + "' KESTROVE_WAVE_MARKS='" + marks + "' '" + self +
                      "' --gtest_filter=AudioWave.TriggeredEffectSoundsAndStoppedLoopFallsSilent > '" +
                      log + "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream child_log(log);
    std::string log_text((std::istreambuf_iterator<char>(child_log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(rc, 0) << log_text;

    int loop_on = 0, loop_off = 0, shot = 0;
    std::ifstream(marks) >> loop_on >> loop_off >> shot;
    ASSERT_GT(shot, loop_off);
    pcm p;
    ASSERT_TRUE(Read_Wav(wav, &p)) << log_text;
    ASSERT_EQ(p.channels, 2);
    ASSERT_EQ(p.rate, OUT_RATE);

    // Windows keep well clear of the moments of change.
    double loop_l = Rms(p, 0, loop_on + 150, loop_off - 100), loop_r = Rms(p, 1, loop_on + 150, loop_off - 100);
    double quiet_l = Rms(p, 0, loop_off + 200, shot - 100), quiet_r = Rms(p, 1, loop_off + 200, shot - 100);
    double shot_l = Rms(p, 0, shot - 50, shot + 450), shot_r = Rms(p, 1, shot - 50, shot + 450);
    EXPECT_GT(loop_l, 0.01) << "the loop sounds";
    EXPECT_GT(loop_r, 0.01) << "the loop sounds, centred";
    EXPECT_LT(quiet_l, 1e-4) << "the stopped loop is silent";
    EXPECT_LT(quiet_r, 1e-4) << "the stopped loop is silent";
    EXPECT_GT(shot_l, 0.01) << "the triggered shot sounds";
    EXPECT_GT(shot_l, 3.0 * shot_r) << "panned to the left";
    fs::remove_all(dir);
}
