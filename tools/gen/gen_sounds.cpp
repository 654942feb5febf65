// Sound content: every effect and stream file the sound bank names, made by
// small synthesisers (noise, oscillators, filters, envelopes, a tiny
// sequencer for the music) and written with libsndfile: effects and some
// loops as 16-bit WAV, music and the other loops as Ogg Vorbis. Mono at
// 22050 Hz keeps the set to a few MB and the stream decoding cheap.
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sound/sound.h"
#include "tools/gen/gen.h"

namespace {

// Synthesises the sound files listed in sound_bank and writes them under the sound directory.
// Write_Sounds walks the bank and skips repeated names. It looks each name up in the table from
// Recipes and seeds an rng from a hash of the name. It renders the buffer, blends loops marked as
// seamed, normalises, and writes WAV or Ogg by extension. Recipes combine effect families such as
// Shot, Boom, Metal and Voice, plus the sequencer Music, all drawing from one rng in a fixed
// order, so reordering calls changes the audio. RATE is the sample rate of every buffer.
constexpr int RATE = 22050;
constexpr float PI = 3.14159265f;
using buffer = std::vector<float>;

// ---- Building blocks ---------------------------------------------------------

struct rng {
    uint32_t s;
    // A xorshift state of zero stays zero forever, so a zero seed is replaced by a fixed non-zero
    // one.
    explicit rng(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    // Three xor-shift steps (13, 17, 5) give the next state, and the state is the output, so the
    // sequence depends only on the seed and the number of draws.
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1) that a float holds
    // exactly; a state of 0x80000000 gives 0.5.
    float uni() { return (float)(next() >> 8) / 16777216.0f; }  // 0..1
    float bi() { return uni() * 2.0f - 1.0f; }                   // -1..1
    // Reduces by modulo, so n must be positive; below(5) returns 0..4, which Music turns into a
    // step of -2..+2.
    int below(int n) { return (int)(next() % (uint32_t)n); }
};

// Used as a seed: starts from a fixed basis and, for each byte, xors it in and multiplies by a
// fixed constant, wrapping mod 2^32, so equal names always give equal seeds and runs are
// reproducible.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ (uint8_t)c) * 16777619u;
    return h;
}

// Truncates toward zero: Frames(0.25f) is 5512 frames, since 0.25 × 22050 = 5512.5.
int Frames(float seconds) { return (int)(seconds * RATE); }

// Waveform choice for Osc, also used as the lead and pad sound of a style.
enum wave { SINE, TRI, SQUARE, SAW };

// Only the fractional part of the phase is used, so callers may let phase keep growing; SINE, TRI
// and SAW span -1..1 while SQUARE is held at ±0.7.
float Osc(wave w, float phase) {  // phase in cycles
    float p = phase - std::floor(phase);
    switch (w) {
        case SINE: return std::sin(2.0f * PI * p);
        // Triangle: 1 at p = 0, -1 at p = 0.5, back to 1 at p = 1.
        case TRI: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        case SQUARE: return p < 0.5f ? 0.7f : -0.7f;
        case SAW: return 2.0f * p - 1.0f;
    }
    // Not reached for the four enumerators; it gives the function a return on every path.
    return 0.0f;
}

// One-pole low-pass, its complement as high-pass.
struct lowpass {
    float a, y = 0.0f;
    // Smoothing coefficient from the cutoff: for 3500 Hz, 2π·3500/22050 ≈ 0.997 and exp(-0.997) ≈
    // 0.369, so a ≈ 0.631; lower cutoffs give a smaller a and slower tracking.
    explicit lowpass(float cutoff) : a(1.0f - std::exp(-2.0f * PI * cutoff / RATE)) {}
    // y moves the fraction a of the way toward each input and persists between calls, so one
    // instance filters one stream and starts from silence.
    float operator()(float x) { return y += a * (x - y); }
};
struct highpass {
    lowpass lp;
    explicit highpass(float cutoff) : lp(cutoff) {}
    // Subtracting the low-passed signal leaves exactly what the low-pass removed.
    float operator()(float x) { return x - lp(x); }
};
// Resonant band-pass (biquad, constant peak gain).
struct bandpass {
    // Only b0 and b2 are stored because this band-pass has no x1 term in its numerator; x1, x2, y1
    // and y2 hold the last two inputs and outputs.
    float b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bandpass(float freq, float q) { Set(freq, q); }
    // Recomputes coefficients without clearing the history, so Sweep, Wind and Step can retune it
    // every frame and the output stays continuous; everything is divided by a0 so the per-sample
    // step needs no division.
    void Set(float freq, float q) {
        // A larger q gives a smaller alpha and so a narrower band that rings longer.
        float w = 2.0f * PI * freq / RATE, alpha = std::sin(w) / (2.0f * q), a0 = 1.0f + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float operator()(float x) {
        // Direct form I: mixes the current and two-back input with the two previous outputs, then
        // shifts the history.
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Attack then exponential decay to about -60 dB at `len` seconds.
float Env(float t, float attack, float len) {
    // Zero outside [0, len), so a caller can pass a len shorter than its buffer and get silence
    // after it.
    if (t < 0.0f || t >= len) return 0.0f;
    if (t < attack) return t / attack;
    // exp(-6.9) ≈ 0.001, so the level reaches about -60 dB at len; the decay span is floored at
    // 1e-4 s so an attack equal to len cannot divide by zero.
    return std::exp(-6.9f * (t - attack) / (len - attack > 1e-4f ? len - attack : 1e-4f));
}

// Adds `in` at frame `at`: wrapped around a loop, or growing the buffer.
void Mix(buffer& out, const buffer& in, int at, float gain = 1.0f, bool wrap = false) {
    // Without wrapping the target grows so the whole input fits: 100 frames mixed at 50 into an
    // 80-frame buffer resize it to 150. A negative start never grows it, and frames before 0 are
    // dropped by the bounds check.
    if (!wrap && at >= 0 && out.size() < (size_t)at + in.size()) out.resize((size_t)at + in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        long j = at + (long)i;
        // With wrapping, frames past the end fold back to the start and the buffer size never
        // changes, which keeps a texture continuous across a loop's seam.
        if (wrap) j %= (long)out.size();
        if (j >= 0 && j < (long)out.size()) out[(size_t)j] += in[i] * gain;
    }
}

// Scales so the largest absolute sample equals peak; a buffer whose peak is at most 1e-6 is left
// as it is so near-silence is not amplified.
void Normalise(buffer& b, float peak) {
    float m = 0.0f;
    for (float s : b) m = std::fmax(m, std::fabs(s));
    if (m > 1e-6f)
        for (float& s : b) s *= peak / m;
}

// Blends the last `fade` frames over the first ones so the file loops without
// a click, then drops them.
void Make_Loop(buffer& b, int fade) {
    // Needs more than two fades' worth of audio; shorter buffers are returned untouched.
    if ((int)b.size() <= 2 * fade) return;
    int n = (int)b.size() - fade;
    for (int i = 0; i < fade; ++i) {
        // At i = 0 the start is replaced by the frame at n; near the end of the fade it is almost
        // all its own sample. With 88200 frames and a 5512-frame fade, n = 82688 and the tail from
        // 82688 on is blended into the first 5512 frames.
        float k = (float)i / (float)fade;
        b[(size_t)i] = b[(size_t)i] * k + b[(size_t)(n + i)] * (1.0f - k);
    }
    // After the tail is dropped, the sample heard right after the last frame is the old b[n], now
    // at index 0, so wrapping playback continues without a jump.
    b.resize((size_t)n);
}

// ---- Effect families -------------------------------------------------------------

// A shot: cracking noise through a falling low-pass, with a body thump.
buffer Shot(rng& r, float len, float bright, float thump, float tail) {
    buffer b((size_t)Frames(len));
    lowpass lp(bright);
    float ph = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        // Crack: noise low-passed at bright Hz, decaying over len × tail seconds, so a tail below
        // 1 ends it before the buffer does.
        float crack = lp(r.bi()) * Env(t, 0.001f, len * tail);
        // Body pitch starts at three times thump and settles toward thump with a 1/40 s time
        // constant: thump 110 gives 330 Hz at t = 0 and about 140 Hz at 50 ms.
        float f = thump * (1.0f + 2.0f * std::exp(-t * 40.0f));
        // Phase is accumulated because the frequency changes; sin(2π f t) with a moving f would
        // jump.
        ph += f / RATE;
        float body = std::sin(2.0f * PI * ph) * Env(t, 0.002f, len * 0.5f);
        b[i] = crack * 1.6f + body * 0.8f;
    }
    return b;
}

buffer Burst(rng& r, int shots, float gap, float len, float bright, float thump) {
    // Spans the last shot's start plus one shot: 4 shots 0.07 s apart, 0.18 s long, give 0.39 s.
    // Each shot's brightness varies by up to ±10% and its tail is fixed at 0.6.
    buffer b((size_t)Frames(gap * (shots - 1) + len));
    for (int k = 0; k < shots; ++k) Mix(b, Shot(r, len, bright * (1.0f + 0.1f * r.bi()), thump, 0.6f), Frames(gap * k));
    return b;
}

// Explosion: a long low rumble with a bright start.
buffer Boom(rng& r, float len, float low, float crackle) {
    buffer b((size_t)Frames(len));
    lowpass lp(low), lp2(low * 0.5f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        float n = r.bi();
        // Two cascaded low-passes, the second at half the cutoff, give a steeper roll-off; the
        // gain of 6 makes up the level they take away.
        float rumble = lp2(lp(n)) * 6.0f * Env(t, 0.01f, len);
        // crackle is the per-frame chance of a pop: 0.004 at 22050 Hz is about 88 a second, faded
        // over 60% of the length.
        float pop = (r.uni() < crackle ? r.bi() : 0.0f) * Env(t, 0.001f, len * 0.6f);
        // Unfiltered noise in the first 80 ms gives the bright start.
        b[i] = rumble + pop * 0.5f + n * 0.4f * Env(t, 0.001f, 0.08f);
    }
    return b;
}

// Metal: a few inharmonic partials ringing down.
buffer Metal(rng& r, float len, float base, int partials, float decay_scale = 1.0f) {
    buffer b((size_t)Frames(len));
    for (int p = 0; p < partials; ++p) {
        // Partial 0 sits exactly on base; partial p sits at base × (1 + p × 1.37–1.68), so base
        // 420 puts partial 1 between about 995 and 1126 Hz.
        float f = base * (1.0f + p * (1.37f + 0.31f * r.uni()));
        float amp = 1.0f / (1.0f + p * 0.6f);
        // Higher partials are quieter (1 / (1 + 0.6p)) and die sooner (length / (1 + 0.4p));
        // decay_scale stretches or shortens every partial's ring.
        float l = len * decay_scale / (1.0f + 0.4f * p);
        for (size_t i = 0; i < b.size(); ++i) {
            float t = (float)i / RATE;
            b[i] += amp * std::sin(2.0f * PI * f * t) * Env(t, 0.001f, l);
        }
    }
    // A 200-frame noise click, about 9 ms, fading linearly, gives the strike; it is cut short on
    // shorter buffers.
    for (size_t i = 0; i < b.size() && i < 200; ++i) b[i] += r.bi() * (1.0f - i / 200.0f);
    return b;
}

// A footstep: a filtered noise thud with a texture for the ground.
buffer Step(rng& r, float len, float cutoff, float grit, float squelch) {
    buffer b((size_t)Frames(len));
    lowpass lp(cutoff);
    // The band centre is drawn even when squelch is 0, so each Step consumes that extra random
    // value and every later draw depends on it.
    bandpass bp(300.0f + 500.0f * r.uni(), 3.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        float n = r.bi();
        float thud = lp(n) * 3.0f * Env(t, 0.004f, len * 0.6f);
        // Grit: sparse random impulses, grit being the per-frame chance of one.
        float g = (r.uni() < grit ? r.bi() : 0.0f) * Env(t, 0.01f, len);
        // Squelch retunes the band from 250 Hz at the start to 850 Hz at the end with Q 4; with
        // squelch 0 the filter still runs but its output is multiplied by zero.
        if (squelch > 0.0f) bp.Set(250.0f + 600.0f * t / len, 4.0f);
        float sq = squelch * bp(n) * 4.0f * Env(t, 0.02f, len);
        b[i] = thud + g * 0.7f + sq;
    }
    return b;
}

// A voice: a buzzing source through two formants, pitch moving from f0 to f1.
buffer Voice(rng& r, float len, float f0, float f1, float form1, float form2, float breath, float attack = 0.02f) {
    buffer b((size_t)Frames(len));
    bandpass a(form1, 5.0f), c(form2, 6.0f);
    float ph = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE, k = t / len;
        float f = f0 + (f1 - f0) * k;
        // Phase carries a 5.5 Hz vibrato of ±1% on top of the linear glide from f0 to f1.
        ph += f * (1.0f + 0.01f * std::sin(2.0f * PI * 5.5f * t)) / RATE;
        // breath 0 is a pure saw and 1 pure noise; the coughs use 0.8–0.9, so they are mostly
        // noise.
        float src = Osc(SAW, ph) * (1.0f - breath) + r.bi() * breath;
        // Linear attack, full level, then a linear fade over the last 30% of len down to zero at
        // the end.
        float env = t < attack ? t / attack : std::fmin(1.0f, (len - t) / (len * 0.3f));
        // Two band-passes stand in for two formants, the first weighted 1.5×; the gain of 3
        // restores level lost in the narrow bands.
        b[i] = (a(src) * 1.5f + c(src)) * env * 3.0f;
    }
    return b;
}

buffer Syllables(rng& r, int count, float gap, float len, float f0, float f1, float form1, float form2, float breath) {
    buffer b((size_t)Frames(gap * (count - 1) + len));
    for (int k = 0; k < count; ++k) {
        // Each syllable is pitched 5% below the one before: the fourth (k = 3) plays at 0.85 × f0.
        // Syllables use a 10 ms attack instead of Voice's default.
        float drift = 1.0f - 0.05f * k;
        Mix(b, Voice(r, len, f0 * drift, f1 * drift, form1, form2, breath, 0.01f), Frames(gap * k));
    }
    return b;
}

// A tone with a pitch glide and a chosen wave.
buffer Glide(float len, float f0, float f1, wave w, float attack, float vibrato = 0.0f) {
    buffer b((size_t)Frames(len));
    float ph = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        // Exponential glide, so equal times give equal intervals: 600 to 2400 Hz over 0.6 s
        // reaches 1200 Hz at 0.3 s. f0 must be non-zero. Vibrato is a 6 Hz wobble of ±vibrato as a
        // fraction of the pitch.
        float f = f0 * std::pow(f1 / f0, t / len) * (1.0f + vibrato * std::sin(2.0f * PI * 6.0f * t));
        ph += f / RATE;
        // Linear attack, then a release over the last 25% of the length.
        float env = t < attack ? t / attack : std::fmin(1.0f, (len - t) / (len * 0.25f));
        b[i] = Osc(w, ph) * env;
    }
    return b;
}

// Notes one after another (frequencies, each `step` long, decaying).
buffer Notes(const std::vector<float>& freqs, float step, float ring, wave w) {
    // Room for every note's start plus one full ring after the last: 2 notes with step 0.08 and
    // ring 0.25 give 0.41 s. A ring longer than step makes notes overlap.
    buffer b((size_t)Frames(step * freqs.size() + ring));
    for (size_t k = 0; k < freqs.size(); ++k) {
        buffer n((size_t)Frames(ring));
        for (size_t i = 0; i < n.size(); ++i) {
            float t = (float)i / RATE;
            // The chosen wave plus a sine an octave up at 0.3; phase is simply freq × t because
            // each note's pitch is fixed.
            n[i] = (Osc(w, freqs[k] * t) + 0.3f * Osc(SINE, 2.0f * freqs[k] * t)) * Env(t, 0.005f, ring);
        }
        Mix(b, n, Frames(step * k));
    }
    return b;
}

// Filtered noise whose band sweeps from f0 to f1.
buffer Sweep(rng& r, float len, float f0, float f1, float q, float attack) {
    buffer b((size_t)Frames(len));
    bandpass bp(f0, q);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        // Band centre moves exponentially from f0 to f1, retuned every frame without resetting the
        // filter's state.
        bp.Set(f0 * std::pow(f1 / f0, t / len), q);
        // Linear attack, then a release over the last 40% of the length; the ×4 below restores the
        // narrow band's level.
        float env = t < attack ? t / attack : std::fmin(1.0f, (len - t) / (len * 0.4f));
        b[i] = bp(r.bi()) * env * 4.0f;
    }
    return b;
}

// Crackle: random pops over a soft hiss.
buffer Crackle(rng& r, float len, float density, float hiss_cut) {
    buffer b((size_t)Frames(len));
    lowpass lp(hiss_cut);
    for (size_t i = 0; i < b.size(); ++i) {
        // Soft hiss under the pops, low-passed at hiss_cut.
        b[i] = lp(r.bi()) * 0.6f;
        if (r.uni() < density) {
            // A pop is a one-partial Metal 10–30 ms long at 800–3800 Hz; its random draws
            // interleave with the hiss draws, so changing either changes both.
            buffer pop = Metal(r, 0.01f + 0.02f * r.uni(), 800.0f + 3000.0f * r.uni(), 1, 0.5f);
            // Wrapped so a pop near the end spills into the start, which keeps Crackle usable as
            // the burn.wav loop.
            Mix(b, pop, (int)i, 0.3f + 0.4f * r.uni(), true);
        }
    }
    return b;
}

// Birds: chirps of a bandpassed buzz (crow) or clean glides (gull, owl).
buffer Caw(rng& r, int caws, float base) {
    // Caws start 0.35 s apart and can last up to 0.27 s, so the last may run past the 0.1 s tail
    // and Mix grows the buffer.
    buffer b((size_t)Frames(0.35f * caws + 0.1f));
    for (int k = 0; k < caws; ++k) {
        // Pitch falls from 1.1 to 0.8 of base; formants at 1300 and 2300 Hz with breath 0.25 give
        // the rasp.
        buffer c = Voice(r, 0.22f + 0.05f * r.uni(), base * 1.1f, base * 0.8f, 1300.0f, 2300.0f, 0.25f, 0.01f);
        Mix(b, c, Frames(0.35f * k));
    }
    return b;
}

buffer Gull(rng& r, int cries, float top) {
    buffer b((size_t)Frames(0.3f * cries + 0.3f));
    for (int k = 0; k < cries; ++k) {
        // Each cry starts 6% lower than the one before, jittered by ±3%, and glides down to 65% of
        // its start.
        float hi = top * (1.0f - 0.06f * k) * (1.0f + 0.03f * r.bi());
        Mix(b, Glide(0.28f, hi, hi * 0.65f, TRI, 0.02f, 0.02f), Frames(0.3f * k), 0.8f);
    }
    return b;
}

// ---- Music -------------------------------------------------------------------------

float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// song() fills this with aggregate initialisers in field order, so adding or reordering fields
// changes how every song below is read.
struct style {
    float bpm;
    int root;                 // midi note of the key
    std::vector<int> scale;   // semitone steps of the mode
    // The number of entries sets the track's length in bars.
    std::vector<int> chords;  // scale degrees, one per bar
    int beats_per_bar;
    wave lead, pad;
    bool drums, march;
    float busy;  // 0..1: how many melody notes
    bool loop;   // loops seamlessly; else a one-shot with a tail
};

// Seven semitone offsets per mode; Degree needs a non-empty scale.
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> PHRYG = {0, 1, 3, 5, 7, 8, 10};

// Maps a scale degree, negative or past an octave, to a MIDI note by floor division: with 7 steps,
// degree 9 gives octave 1, step 2, so root + 12 + scale[2]; degree -1 gives octave -1, step 6, so
// root - 12 + scale[6].
int Degree(const style& s, int degree) {
    int n = (int)s.scale.size();
    int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return s.root + 12 * oct + s.scale[(size_t)(degree - oct * n)];
}

// Renders a note of dur seconds plus a 0.15 s tail and mixes it in at `at` seconds. The level
// ramps up over attack, sags linearly toward about 0.7 by dur, then falls from 0.7 by exp(-30 t),
// about 0.011 by the tail's end. Each note has its own low-pass, so no filter state carries
// between notes.
void Note(buffer& out, float at, float dur, float freq, float amp, wave w, float attack, bool wrap, float bright) {
    buffer n((size_t)Frames(dur + 0.15f));
    lowpass lp(bright);
    for (size_t i = 0; i < n.size(); ++i) {
        float t = (float)i / RATE;
        float env = t < attack ? t / attack
                               : (t < dur ? 1.0f - 0.3f * (t - attack) / dur : 0.7f * std::exp(-(t - dur) * 30.0f));
        n[i] = lp(Osc(w, freq * t)) * env * amp;
    }
    Mix(out, n, Frames(at), 1.0f, wrap);
}

// kind 0 is a kick, 1 a snare, any other value a hat, each rendered to its own short buffer; both
// filters are built for every kind, and only the snare and hat draw from r.
void Drum(buffer& out, rng& r, float at, int kind, bool wrap) {
    float len = kind == 0 ? 0.18f : kind == 1 ? 0.14f : 0.04f;
    buffer d((size_t)Frames(len));
    highpass hp(6000.0f);
    bandpass bp(1800.0f, 1.0f);
    float ph = 0.0f;
    for (size_t i = 0; i < d.size(); ++i) {
        float t = (float)i / RATE;
        if (kind == 0) {  // kick
            // Kick pitch falls from 135 Hz toward 45 Hz with a 1/30 s time constant; phase
            // accumulates because the pitch moves.
            ph += (45.0f + 90.0f * std::exp(-t * 30.0f)) / RATE;
            d[i] = std::sin(2.0f * PI * ph) * Env(t, 0.001f, len) * 0.9f;
        } else if (kind == 1) {  // snare
            d[i] = (bp(r.bi()) * 1.5f + 0.4f * std::sin(2.0f * PI * 190.0f * t)) * Env(t, 0.001f, len) * 0.6f;
        } else {  // hat
            d[i] = hp(r.bi()) * Env(t, 0.001f, len) * 0.25f;
        }
    }
    Mix(out, d, Frames(at), 1.0f, wrap);
}

// Builds a track from a style: for each chord in turn it lays a three-note pad, a bass line, a
// random-walk melody and optional drums into one buffer. All random draws come from r in the fixed
// order of these loops, so one seed always gives the same track and any change in order shifts
// every later note.
buffer Music(const style& s, uint32_t seed) {
    rng r(seed);
    // 112 bpm gives 0.536 s a beat, a 2.14 s bar in 4/4, and 8.57 s for four chords.
    float beat = 60.0f / s.bpm;
    float bar = beat * s.beats_per_bar;
    float body = bar * s.chords.size();
    // A loop is exactly the chords' length, with tails wrapped to the start; a one-shot gets 1.5 s
    // extra, enough for the closing chord's 1.2 s plus its 0.15 s tail.
    buffer out((size_t)Frames(s.loop ? body : body + 1.5f));
    bool wrap = s.loop;
    // The melody starts on degree 7–11, an octave or more above the root.
    int melody = 7 + r.below(5);
    for (size_t c = 0; c < s.chords.size(); ++c) {
        float t0 = bar * c;
        int d = s.chords[c];
        // Pad: the chord held for the bar.
        for (int k = 0; k < 3; ++k)
            Note(out, t0, bar * 0.95f, Midi(Degree(s, d + 2 * k)), 0.10f, s.pad, 0.05f, wrap, 1500.0f);
        // Bass: root on the beats (on and off in a march).
        for (int b = 0; b < s.beats_per_bar; ++b) {
            // In a march odd beats play d + 4, the chord's fifth; the 24 semitones below drop the
            // bass two octaves.
            int deg = (s.march && b % 2) ? d + 4 : d;
            Note(out, t0 + beat * b, beat * 0.7f, Midi(Degree(s, deg) - 24), 0.30f, TRI, 0.005f, wrap, 800.0f);
        }
        // Melody: a random walk on the scale near the chord, eighth notes.
        for (int e = 0; e < s.beats_per_bar * 2; ++e) {
            // A draw is made for every slot, even on-beats where it is ignored; off-beats survive
            // with chance busy, then every slot survives with chance 0.3 + busy, so busy of 0.7 or
            // more never drops a slot here.
            if (r.uni() > s.busy && e % 2) continue;
            if (r.uni() > 0.3f + s.busy) continue;
            // Steps of -2..+2 degrees; leaving 5..14 resets to 5–7 at the bottom or 12–14 at the
            // top.
            melody += r.below(5) - 2;
            if (melody < 5) melody = 5 + r.below(3);
            if (melody > 14) melody = 14 - r.below(3);
            // On-beat notes last 0.9 beat, off-beat ones 0.45.
            float len = beat * (e % 2 ? 0.45f : 0.9f);
            Note(out, t0 + beat * 0.5f * e, len, Midi(Degree(s, melody)), 0.16f, s.lead, 0.01f, wrap, 3500.0f);
        }
        if (s.drums) {
            for (int b = 0; b < s.beats_per_bar; ++b) {
                float t = t0 + beat * b;
                // Kick on even beats, snare on odd ones, hats on each beat and half-beat; a march
                // adds a snare pickup three quarters into the bar's last beat.
                if (b % 2 == 0) Drum(out, r, t, 0, wrap);
                else Drum(out, r, t, 1, wrap);
                Drum(out, r, t, 2, wrap);
                Drum(out, r, t + beat * 0.5f, 2, wrap);
                if (s.march && b == s.beats_per_bar - 1) Drum(out, r, t + beat * 0.75f, 1, wrap);
            }
        }
    }
    // Non-looping tracks end on the tonic triad, degrees 0, 2 and 4, starting at body and held 1.2
    // s inside the 1.5 s tail.
    if (!s.loop) {
        // A closing chord on the tonic.
        for (int k = 0; k < 3; ++k) Note(out, body, 1.2f, Midi(Degree(s, 2 * k)), 0.15f, s.lead, 0.01f, false, 3000.0f);
    }
    return out;
}

// ---- Ambient loops -------------------------------------------------------------------

buffer Rain(rng& r, float len) {
    // Noise band-limited to about 400–3000 Hz as the bed, plus drops at a 0.002 per-frame chance,
    // some 44 a second, each a 30 ms sine falling to 1500 Hz and wrapped across the seam.
    buffer b((size_t)Frames(len));
    lowpass lp(3000.0f);
    highpass hp(400.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        b[i] = hp(lp(r.bi())) * 0.5f;
        if (r.uni() < 0.002f)
            Mix(b, Glide(0.03f, 2500.0f + 2000.0f * r.uni(), 1500.0f, SINE, 0.002f), (int)i, 0.2f, true);
    }
    return b;
}

buffer Waves(rng& r, float len) {
    buffer b((size_t)Frames(len));
    lowpass lp(900.0f);
    // The swell period is len/2, so exactly two cycles fit and the level matches at both ends of
    // the loop.
    float swell = 2.0f * PI / (len / 2.0f);  // two swells per loop
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        float s = 0.5f + 0.5f * std::sin(swell * t);
        // Squaring the 0..1 swell gives 0.2 in the troughs and 1.8 at the crest, with narrow
        // peaks.
        b[i] = lp(r.bi()) * (0.2f + 1.6f * s * s);
    }
    return b;
}

buffer Wind(rng& r, float len) {
    buffer b((size_t)Frames(len));
    bandpass bp(500.0f, 2.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = (float)i / RATE;
        // Centre wanders 400 ± 250 Hz twice per loop plus ±80 Hz at 0.7 Hz, retuned every frame.
        bp.Set(400.0f + 250.0f * std::sin(2.0f * PI * t / len * 2.0f) + 80.0f * std::sin(2.0f * PI * 0.7f * t), 3.0f);
        // Level swings 1 ± 0.5 over three cycles per loop.
        b[i] = bp(r.bi()) * (1.0f + 0.5f * std::sin(2.0f * PI * t / len * 3.0f));
    }
    return b;
}

buffer Woods(rng& r, float len) {
    // Wind at 30% as the bed, then six three-note chirps at 2.5–4 kHz placed at random times and
    // wrapped.
    buffer b = Wind(r, len);
    for (float& s : b) s *= 0.3f;
    for (int k = 0; k < 6; ++k) {
        float f = 2500.0f + 1500.0f * r.uni();
        buffer chirp = Notes({f, f * 1.2f, f}, 0.07f, 0.08f, SINE);
        Mix(b, chirp, Frames(r.uni() * len), 0.35f, true);
    }
    return b;
}

// An engine: a pulsing low buzz at `rpm` firings per second.
buffer Engine(rng& r, float len, float rpm, float tone, float rough) {
    buffer b((size_t)Frames(len));
    lowpass lp(tone);
    float ph = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        // ph counts firings; each one is a pulse decaying from 1 to e^-8 before the next. A saw at
        // half the firing rate adds a lower buzz, rough scales noise on the pulses, and the sum is
        // low-passed at tone.
        ph += rpm / RATE;
        float pulse = std::exp(-8.0f * (ph - std::floor(ph)));
        b[i] = lp(pulse * (1.0f + rough * r.bi()) + Osc(SAW, ph * 0.5f) * 0.3f);
    }
    return b;
}

buffer Tracks(rng& r, float len) {
    // Engine at 28 firings a second, then a three-partial clank every 0.125 s, 24 of them over 3
    // s, wrapped so late clanks carry over.
    buffer b = Engine(r, len, 28.0f, 700.0f, 0.4f);
    for (float t = 0.0f; t < len; t += 0.125f)
        Mix(b, Metal(r, 0.08f, 300.0f + 80.0f * r.uni(), 3, 0.5f), Frames(t), 0.25f, true);
    return b;
}

buffer Battle(rng& r, float len) {
    buffer b((size_t)Frames(len));
    // Eight booms and fourteen bursts of 1–4 shots at random times, all wrapped across the seam,
    // mixed at low gains.
    for (int k = 0; k < 8; ++k) Mix(b, Boom(r, 0.9f, 250.0f, 0.002f), Frames(r.uni() * len), 0.25f, true);
    for (int k = 0; k < 14; ++k)
        Mix(b, Burst(r, 1 + r.below(4), 0.09f, 0.12f, 2500.0f, 120.0f), Frames(r.uni() * len), 0.15f, true);
    return b;
}

buffer Train(rng& r, float len) {
    // Slow 4 Hz engine at 60%, then every half second a falling noise sweep and, a quarter second
    // later, a short metallic clank: eight of each over 4 s.
    buffer b = Engine(r, len, 4.0f, 400.0f, 0.6f);
    for (float& s : b) s *= 0.6f;
    for (float t = 0.0f; t < len; t += 0.5f) {
        Mix(b, Sweep(r, 0.2f, 900.0f, 500.0f, 1.5f, 0.01f), Frames(t), 0.5f, true);
        Mix(b, Metal(r, 0.1f, 500.0f, 2, 0.6f), Frames(t + 0.25f), 0.3f, true);
    }
    return b;
}

buffer Snore(rng& r) {
    // Three breaths 2 s apart: a 1 s low breathy voice with a 0.3 s attack, then at +1.1 s a
    // rising noise whistle; the last ends at 5.7 s, inside the 6 s buffer.
    buffer b((size_t)Frames(6.0f));
    for (int k = 0; k < 3; ++k) {
        Mix(b, Voice(r, 1.0f, 70.0f, 60.0f, 500.0f, 900.0f, 0.6f, 0.3f), Frames(2.0f * k), 0.8f);
        Mix(b, Sweep(r, 0.6f, 1200.0f, 1800.0f, 2.0f, 0.2f), Frames(2.0f * k + 1.1f), 0.2f);
    }
    return b;
}

// ---- The file table ---------------------------------------------------------------

struct recipe {
    bool seam;  // a loop whose end must be blended into its start
    // Called with an rng seeded from the file name; recipes that ignore it give the same audio
    // regardless.
    std::function<buffer(rng&)> make;
};

// Builds the name-to-recipe table Write_Sounds looks up; fx marks a one-shot and loop a seamed
// loop. Both assign through operator[], so a repeated name replaces the earlier entry. Names must
// match sound_bank exactly, extension included, because the extension picks the output format.
std::map<std::string, recipe> Recipes() {
    std::map<std::string, recipe> m;
    auto fx = [&](const char* name, std::function<buffer(rng&)> f) { m[name] = {false, f}; };
    auto loop = [&](const char* name, std::function<buffer(rng&)> f) { m[name] = {true, f}; };

    // Guns and bangs.
    fx("pistol.wav", [](rng& r) { return Shot(r, 0.35f, 3500.0f, 110.0f, 0.5f); });
    fx("mgun.wav", [](rng& r) { return Burst(r, 4, 0.07f, 0.18f, 4000.0f, 90.0f); });
    fx("KG60.wav", [](rng& r) { return Shot(r, 0.45f, 5000.0f, 140.0f, 0.4f); });
    fx("KG60A.wav", [](rng& r) { return Burst(r, 3, 0.09f, 0.25f, 3000.0f, 70.0f); });
    fx("sniper.wav", [](rng& r) { return Shot(r, 0.9f, 7000.0f, 80.0f, 0.9f); });
    fx("shotgun.wav", [](rng& r) { return Shot(r, 0.6f, 2200.0f, 60.0f, 0.8f); });
    fx("shotgun1.wav", [](rng& r) {
        buffer b = Metal(r, 0.1f, 900.0f, 3);
        Mix(b, Metal(r, 0.12f, 700.0f, 3), Frames(0.15f));
        // Pads with silence to exactly 0.35 s after the second click grew the buffer to about 0.27
        // s.
        b.resize((size_t)Frames(0.35f));
        return b;
    });
    fx("big_gun.wav", [](rng& r) { return Shot(r, 0.8f, 1200.0f, 45.0f, 0.9f); });
    fx("bang.wav", [](rng& r) { return Shot(r, 0.3f, 1800.0f, 70.0f, 0.6f); });
    fx("tank1.wav", [](rng& r) { return Boom(r, 1.0f, 300.0f, 0.001f); });
    fx("tank2.wav", [](rng& r) { return Boom(r, 1.1f, 220.0f, 0.003f); });
    // Explosions, crashes, metal.
    fx("boss_explosion.wav", [](rng& r) { return Boom(r, 2.0f, 180.0f, 0.004f); });
    fx("destroyb.wav", [](rng& r) {
        buffer b = Boom(r, 1.2f, 400.0f, 0.01f);
        Mix(b, Metal(r, 0.6f, 350.0f, 5), Frames(0.05f), 0.4f);
        return b;
    });
    fx("smash1.wav", [](rng& r) {
        buffer b = Boom(r, 0.6f, 900.0f, 0.02f);
        Mix(b, Metal(r, 0.5f, 1800.0f, 6), 0, 0.3f);
        return b;
    });
    fx("fireworks.wav", [](rng& r) {
        buffer b = Glide(0.6f, 600.0f, 2400.0f, TRI, 0.05f);
        for (float& s : b) s *= 0.3f;
        Mix(b, Boom(r, 0.9f, 1200.0f, 0.05f), Frames(0.55f));
        return b;
    });
    fx("exp1.wav", [](rng& r) { return Metal(r, 0.5f, 420.0f, 5); });
    fx("exp2.wav", [](rng& r) { return Metal(r, 0.55f, 350.0f, 5); });
    fx("hatch.wav", [](rng& r) {
        buffer b = Sweep(r, 0.5f, 300.0f, 700.0f, 8.0f, 0.2f);
        Mix(b, Metal(r, 0.3f, 200.0f, 4), Frames(0.45f));
        return b;
    });
    fx("mine_down.wav", [](rng& r) { return Step(r, 0.4f, 250.0f, 0.0f, 0.0f); });
    fx("ladder.wav", [](rng& r) { return Metal(r, 0.2f, 650.0f, 3, 0.6f); });
    fx("land1.wav", [](rng& r) { return Step(r, 0.3f, 180.0f, 0.02f, 0.0f); });
    fx("chop.wav", [](rng& r) {
        buffer b = Sweep(r, 0.12f, 2000.0f, 600.0f, 1.0f, 0.01f);
        Mix(b, Step(r, 0.2f, 400.0f, 0.0f, 0.0f), Frames(0.08f));
        return b;
    });
    // Footsteps on each ground.
    fx("step1.wav", [](rng& r) { return Step(r, 0.18f, 900.0f, 0.01f, 0.0f); });
    fx("step2.wav", [](rng& r) { return Step(r, 0.17f, 1000.0f, 0.01f, 0.0f); });
    fx("step3.wav", [](rng& r) { return Step(r, 0.22f, 300.0f, 0.0f, 0.0f); });
    fx("step4.wav", [](rng& r) { return Step(r, 0.2f, 350.0f, 0.0f, 0.0f); });
    fx("step5.wav", [](rng& r) {
        buffer b = Step(r, 0.12f, 2500.0f, 0.0f, 0.0f);
        Mix(b, Metal(r, 0.08f, 1500.0f, 2), 0, 0.4f);
        return b;
    });
    fx("step6.wav", [](rng& r) {
        buffer b = Step(r, 0.12f, 2800.0f, 0.0f, 0.0f);
        Mix(b, Metal(r, 0.08f, 1300.0f, 2), 0, 0.4f);
        return b;
    });
    fx("step8.wav", [](rng& r) { return Step(r, 0.3f, 300.0f, 0.0f, 0.8f); });
    fx("step9.wav", [](rng& r) { return Step(r, 0.32f, 280.0f, 0.0f, 0.9f); });
    fx("step10.wav", [](rng& r) { return Step(r, 0.25f, 500.0f, 0.15f, 0.0f); });
    fx("step11.wav", [](rng& r) { return Step(r, 0.27f, 450.0f, 0.18f, 0.0f); });
    // Cries, voices, coughs.
    fx("die1.wav", [](rng& r) { return Voice(r, 0.4f, 180.0f, 110.0f, 700.0f, 1200.0f, 0.2f); });
    fx("die2.wav", [](rng& r) { return Voice(r, 0.5f, 200.0f, 100.0f, 600.0f, 1000.0f, 0.25f); });
    fx("die3.wav", [](rng& r) { return Voice(r, 0.35f, 240.0f, 150.0f, 800.0f, 1300.0f, 0.2f); });
    fx("die4.wav", [](rng& r) { return Voice(r, 0.6f, 160.0f, 80.0f, 500.0f, 900.0f, 0.3f); });
    fx("boss_ohh.wav", [](rng& r) { return Voice(r, 0.9f, 95.0f, 70.0f, 450.0f, 800.0f, 0.1f, 0.08f); });
    fx("boss_ohh1.wav", [](rng& r) { return Voice(r, 1.0f, 85.0f, 110.0f, 400.0f, 750.0f, 0.1f, 0.08f); });
    fx("emypain.wav", [](rng& r) { return Voice(r, 0.3f, 220.0f, 170.0f, 650.0f, 1100.0f, 0.3f); });
    fx("pain1.wav", [](rng& r) { return Voice(r, 0.25f, 300.0f, 240.0f, 800.0f, 1400.0f, 0.2f); });
    fx("pain2.wav", [](rng& r) { return Voice(r, 0.3f, 260.0f, 300.0f, 750.0f, 1300.0f, 0.2f); });
    fx("pain3.wav", [](rng& r) { return Voice(r, 0.35f, 230.0f, 180.0f, 700.0f, 1150.0f, 0.25f); });
    fx("pain4.wav", [](rng& r) { return Voice(r, 0.3f, 280.0f, 200.0f, 850.0f, 1500.0f, 0.2f); });
    fx("laugh1.wav", [](rng& r) { return Syllables(r, 4, 0.16f, 0.12f, 220.0f, 200.0f, 800.0f, 1200.0f, 0.4f); });
    fx("laugh2.wav", [](rng& r) { return Syllables(r, 5, 0.13f, 0.1f, 260.0f, 240.0f, 850.0f, 1300.0f, 0.4f); });
    fx("laugh3.wav", [](rng& r) { return Syllables(r, 3, 0.2f, 0.15f, 180.0f, 170.0f, 700.0f, 1100.0f, 0.35f); });
    fx("laugh4.wav", [](rng& r) { return Syllables(r, 5, 0.22f, 0.18f, 100.0f, 90.0f, 500.0f, 900.0f, 0.3f); });
    fx("cough.wav", [](rng& r) { return Syllables(r, 2, 0.2f, 0.14f, 150.0f, 120.0f, 900.0f, 1800.0f, 0.85f); });
    fx("cough1.wav", [](rng& r) { return Syllables(r, 3, 0.17f, 0.12f, 170.0f, 130.0f, 1000.0f, 2000.0f, 0.85f); });
    fx("cough2.wav", [](rng& r) { return Syllables(r, 1, 0.2f, 0.2f, 140.0f, 110.0f, 800.0f, 1600.0f, 0.9f); });
    fx("cough3.wav", [](rng& r) { return Syllables(r, 4, 0.14f, 0.1f, 160.0f, 140.0f, 950.0f, 1900.0f, 0.8f); });
    // Makes a recipe that multiplies a 0.8 s voice by a 0..1 tremolo at rate Hz; rate and f are
    // captured by value so each file keeps its own.
    auto gargle = [](float rate, float f) {
        return [rate, f](rng& r) {
            buffer b = Voice(r, 0.8f, f, f * 0.9f, 500.0f, 1000.0f, 0.3f);
            for (size_t i = 0; i < b.size(); ++i) b[i] *= 0.5f + 0.5f * std::sin(2.0f * PI * rate * i / RATE);
            return b;
        };
    };
    fx("gargle.wav", gargle(18.0f, 120.0f));
    fx("gargle1.wav", gargle(24.0f, 140.0f));
    fx("gargle2.wav", gargle(14.0f, 100.0f));
    fx("drown1.wav", [](rng& r) {
        buffer b((size_t)Frames(1.0f));
        // Nine bubbles 0.1 s apart, each a 60 ms chirp rising to 900 Hz; the last ends at 0.86 s,
        // inside the 1 s buffer.
        for (int k = 0; k < 9; ++k)
            Mix(b, Glide(0.06f, 300.0f + 500.0f * r.uni(), 900.0f, SINE, 0.005f), Frames(k * 0.1f), 0.6f);
        return b;
    });
    fx("whistle.wav", [](rng&) {
        buffer b = Glide(0.25f, 1800.0f, 2200.0f, SINE, 0.02f);
        Mix(b, Glide(0.35f, 2200.0f, 1500.0f, SINE, 0.02f), Frames(0.28f));
        return b;
    });
    // Animals.
    fx("crow1.wav", [](rng& r) { return Caw(r, 2, 520.0f); });
    fx("crow2.wav", [](rng& r) { return Caw(r, 3, 460.0f); });
    fx("seagull1.wav", [](rng& r) { return Gull(r, 3, 1700.0f); });
    fx("seagull2.wav", [](rng& r) { return Gull(r, 2, 1400.0f); });
    fx("owl.wav", [](rng&) {
        buffer b = Glide(0.35f, 380.0f, 340.0f, SINE, 0.08f);
        Mix(b, Glide(0.5f, 360.0f, 320.0f, SINE, 0.08f), Frames(0.45f));
        return b;
    });
    fx("cow.wav", [](rng& r) { return Voice(r, 1.2f, 110.0f, 95.0f, 400.0f, 700.0f, 0.1f, 0.2f); });
    fx("cow1.wav", [](rng& r) { return Voice(r, 1.0f, 130.0f, 100.0f, 500.0f, 800.0f, 0.1f, 0.15f); });
    fx("monkey1.wav", [](rng& r) { return Syllables(r, 6, 0.09f, 0.08f, 500.0f, 700.0f, 1200.0f, 2500.0f, 0.2f); });
    fx("bark1.wav", [](rng& r) { return Syllables(r, 2, 0.25f, 0.12f, 400.0f, 250.0f, 900.0f, 1600.0f, 0.5f); });
    fx("dogdie.wav", [](rng&) { return Glide(0.8f, 900.0f, 300.0f, TRI, 0.03f, 0.03f); });
    // Interface and pickups.
    fx("click.wav", [](rng& r) { return Metal(r, 0.04f, 2500.0f, 2, 0.5f); });
    fx("back_space.wav", [](rng& r) { return Metal(r, 0.05f, 1600.0f, 2, 0.5f); });
    fx("type1.wav", [](rng& r) { return Metal(r, 0.06f, 1900.0f, 3, 0.4f); });
    fx("type4.wav", [](rng& r) { return Metal(r, 0.08f, 1200.0f, 3, 0.4f); });
    fx("ok.wav", [](rng&) { return Notes({Midi(72), Midi(79)}, 0.08f, 0.25f, SINE); });
    fx("back_button.wav", [](rng&) { return Notes({Midi(76), Midi(69)}, 0.08f, 0.2f, TRI); });
    fx("ping.wav", [](rng&) { return Notes({1760.0f}, 0.1f, 0.5f, SINE); });
    fx("pw_tink.wav", [](rng& r) { return Metal(r, 0.25f, 3200.0f, 3); });
    fx("stamp.wav", [](rng& r) {
        buffer b = Step(r, 0.2f, 600.0f, 0.0f, 0.0f);
        Mix(b, Sweep(r, 0.1f, 3000.0f, 2000.0f, 1.0f, 0.01f), 0, 0.3f);
        return b;
    });
    fx("medal.wav", [](rng& r) {
        buffer b = Metal(r, 1.0f, 880.0f, 4, 1.5f);
        Mix(b, Notes({Midi(84), Midi(88), Midi(91)}, 0.06f, 0.6f, SINE), 0, 0.5f);
        return b;
    });
    fx("cash.wav", [](rng& r) {
        buffer b = Metal(r, 0.08f, 700.0f, 3);
        Mix(b, Metal(r, 0.6f, 2600.0f, 3, 1.5f), Frames(0.1f));
        return b;
    });
    // n tinks about 70 ms apart with up to 20 ms jitter and ±20% pitch, in a buffer that leaves
    // 0.3 s after the last start.
    auto coins = [](int n, float base) {
        return [n, base](rng& r) {
            buffer b((size_t)Frames(0.1f * n + 0.3f));
            for (int k = 0; k < n; ++k)
                Mix(b, Metal(r, 0.25f, base * (1.0f + 0.2f * r.bi()), 3), Frames(0.07f * k + 0.02f * r.uni()), 0.6f);
            return b;
        };
    };
    fx("coins.wav", coins(3, 3000.0f));
    fx("coins1.wav", coins(5, 3600.0f));
    fx("change.wav", [](rng& r) { return Crackle(r, 0.3f, 0.01f, 6000.0f); });
    fx("reload.wav", [](rng& r) {
        buffer b = Metal(r, 0.06f, 1100.0f, 3, 0.5f);
        Mix(b, Metal(r, 0.06f, 1300.0f, 3, 0.5f), Frames(0.18f));
        return b;
    });
    fx("reloaded.wav", [](rng& r) {
        buffer b = Sweep(r, 0.15f, 1500.0f, 3000.0f, 2.0f, 0.02f);
        Mix(b, Metal(r, 0.1f, 900.0f, 4), Frames(0.15f));
        return b;
    });
    fx("whoosh.wav", [](rng& r) { return Sweep(r, 0.35f, 400.0f, 2500.0f, 1.5f, 0.15f); });
    fx("beam.wav", [](rng&) { return Glide(0.6f, 300.0f, 1500.0f, SQUARE, 0.05f, 0.05f); });
    fx("light_switch.wav", [](rng& r) {
        buffer b = Metal(r, 0.03f, 3000.0f, 2, 0.5f);
        Mix(b, Metal(r, 0.03f, 2600.0f, 2, 0.5f), Frames(0.06f));
        return b;
    });
    fx("zip.wav", [](rng& r) { return Sweep(r, 0.3f, 1500.0f, 5000.0f, 4.0f, 0.02f); });
    fx("fly.wav", [](rng& r) {
        buffer b = Crackle(r, 0.5f, 0.002f, 5000.0f);
        Mix(b, Notes({1000.0f, 1000.0f}, 0.12f, 0.08f, SQUARE), Frames(0.1f), 0.3f);
        return b;
    });
    fx("stolen.wav", [](rng&) { return Notes({Midi(72), Midi(68), Midi(63)}, 0.12f, 0.3f, SQUARE); });
    fx("apple.wav", [](rng& r) { return Crackle(r, 0.25f, 0.02f, 2500.0f); });
    fx("medikit.wav", [](rng&) { return Notes({Midi(67), Midi(71), Midi(74), Midi(79)}, 0.06f, 0.3f, TRI); });
    fx("beans.wav", [](rng& r) { return Syllables(r, 3, 0.15f, 0.1f, 120.0f, 110.0f, 400.0f, 800.0f, 0.7f); });
    fx("piss.wav", [](rng& r) { return Sweep(r, 1.2f, 2500.0f, 2000.0f, 3.0f, 0.1f); });
    fx("torch.wav", [](rng& r) {
        buffer b = Sweep(r, 0.6f, 300.0f, 900.0f, 0.8f, 0.1f);
        Mix(b, Crackle(r, 0.6f, 0.004f, 1500.0f), 0, 0.4f);
        return b;
    });
    fx("burn_small.wav", [](rng& r) { return Crackle(r, 0.6f, 0.006f, 1200.0f); });
    fx("siren.wav", [](rng&) {
        buffer b = Glide(0.8f, 600.0f, 1200.0f, TRI, 0.05f);
        Mix(b, Glide(0.8f, 1200.0f, 600.0f, TRI, 0.02f), Frames(0.8f));
        return b;
    });
    fx("grenade.wav", [](rng& r) { return Metal(r, 0.35f, 2000.0f, 3); });
    fx("buoy.wav", [](rng& r) { return Metal(r, 1.5f, 330.0f, 4, 1.5f); });
    fx("drip.wav", [](rng&) { return Glide(0.12f, 900.0f, 2000.0f, SINE, 0.003f); });
    fx("victory.wav", [](rng&) { return Notes({Midi(60), Midi(64), Midi(67), Midi(72)}, 0.1f, 0.4f, SQUARE); });
    fx("wakeup.wav", [](rng&) {
        return Notes({Midi(72), Midi(76), Midi(72), Midi(76), Midi(79)}, 0.09f, 0.2f, SQUARE);
    });
    fx("heal.wav", [](rng&) { return Glide(0.7f, 400.0f, 1600.0f, TRI, 0.1f, 0.03f); });
    fx("falling.wav", [](rng&) { return Glide(1.0f, 1800.0f, 400.0f, SINE, 0.05f); });
    // Water, glass, ricochets, splats.
    fx("splash.wav", [](rng& r) { return Sweep(r, 0.5f, 3000.0f, 600.0f, 0.7f, 0.01f); });
    fx("swim1.wav", [](rng& r) { return Sweep(r, 0.35f, 700.0f, 1400.0f, 1.0f, 0.1f); });
    fx("swim2.wav", [](rng& r) { return Sweep(r, 0.4f, 600.0f, 1100.0f, 1.0f, 0.12f); });
    fx("splatted.wav", [](rng& r) { return Step(r, 0.3f, 700.0f, 0.05f, 1.0f); });
    fx("splat.wav", [](rng& r) { return Step(r, 0.2f, 900.0f, 0.05f, 0.7f); });
    for (int k = 1; k <= 4; ++k) {
        // m[name] copies the key into a std::string, so name can go out of scope; base is captured
        // by value: 2450, 2900, 3350 and 3800 Hz for k = 1..4.
        std::string name = "glass" + std::to_string(k) + ".wav";
        float base = 2000.0f + 450.0f * k;
        fx(name.c_str(), [base](rng& r) {
            buffer b = Metal(r, 0.5f, base, 7, 0.8f);
            Mix(b, Crackle(r, 0.4f, 0.02f, 8000.0f), 0, 0.5f);
            return b;
        });
    }
    fx("ric1.wav", [](rng& r) {
        buffer b = Glide(0.35f, 3200.0f, 1400.0f, SINE, 0.002f);
        Mix(b, Shot(r, 0.1f, 6000.0f, 300.0f, 0.3f), 0, 0.4f);
        return b;
    });
    fx("ric2.wav", [](rng& r) {
        buffer b = Glide(0.45f, 2600.0f, 900.0f, SINE, 0.002f, 0.01f);
        Mix(b, Shot(r, 0.1f, 6000.0f, 300.0f, 0.3f), 0, 0.4f);
        return b;
    });
    fx("ric3.wav", [](rng& r) {
        buffer b = Glide(0.3f, 4000.0f, 2000.0f, TRI, 0.002f);
        Mix(b, Shot(r, 0.1f, 6000.0f, 300.0f, 0.3f), 0, 0.4f);
        return b;
    });

    // Ambient loops.
    loop("burn.wav", [](rng& r) { return Crackle(r, 4.0f, 0.004f, 900.0f); });
    // A one-shot among the loops, so it is not blended; Snore keeps all three breaths inside its 6
    // s.
    fx("snore.wav", [](rng& r) { return Snore(r); });
    // Like every loop entry it loses 0.25 s when Write_Sounds blends its seam, so 3 s becomes
    // about 2.75 s.
    loop("airplane.wav", [](rng& r) { return Engine(r, 3.0f, 60.0f, 1500.0f, 0.15f); });
    loop("wind.wav", [](rng& r) { return Wind(r, 5.0f); });
    loop("rain.ogg", [](rng& r) { return Rain(r, 4.0f); });
    loop("waves.ogg", [](rng& r) { return Waves(r, 6.0f); });
    loop("woods.ogg", [](rng& r) { return Woods(r, 6.0f); });
    loop("exhaust.ogg", [](rng& r) { return Engine(r, 3.0f, 18.0f, 500.0f, 0.3f); });
    loop("tank_track.ogg", [](rng& r) { return Tracks(r, 3.0f); });
    loop("tank.ogg", [](rng& r) { return Engine(r, 3.0f, 12.0f, 350.0f, 0.5f); });
    loop("battle.ogg", [](rng& r) { return Battle(r, 6.0f); });
    loop("train.ogg", [](rng& r) { return Train(r, 4.0f); });
    // A one-shot with a 0.8 s linear fade-in: the gain is i / 17640, capped at 1, so it starts
    // from silence.
    fx("tank_engine.ogg", [](rng& r) {
        buffer b = Engine(r, 3.0f, 10.0f, 350.0f, 0.5f);
        for (size_t i = 0; i < b.size(); ++i) b[i] *= std::fmin(1.0f, (float)i / Frames(0.8f));
        return b;
    });

    // Music: a style per track.
    auto song = [&](const char* name, style s) {
        // Looping songs wrap their note tails themselves: no seam to blend.
        m[name] = {false, [s, name](rng&) { return Music(s, Hash(name)); }};
    };
    // Fields in order: bpm, root MIDI note, scale, chord degrees per bar, beats per bar, lead and
    // pad waves, drums, march, busy, loop. song1 is 112 bpm on root 55 (about 196 Hz), four bars
    // of 4/4; Music seeds itself from the name and ignores the rng passed in.
    song("song1.ogg", {112, 55, MAJOR, {0, 5, 3, 4}, 4, SQUARE, SAW, true, true, 0.6f, true});
    song("dungeon.ogg", {70, 45, MINOR, {0, 5, 0, 4}, 4, TRI, SAW, false, false, 0.3f, true});
    song("siege.ogg", {100, 50, MINOR, {0, 0, 5, 6}, 4, SQUARE, SAW, true, true, 0.5f, true});
    song("boot.ogg", {120, 57, MAJOR, {0, 3, 4, 0}, 4, SQUARE, TRI, true, true, 0.6f, true});
    song("front.ogg", {108, 52, DORIAN, {0, 6, 3, 4}, 4, SAW, SAW, true, true, 0.55f, true});
    // Three beats per bar and eight chords; with no drums, beats_per_bar shapes only the bass and
    // melody.
    song("theatre.ogg", {132, 60, MAJOR, {0, 4, 1, 4, 0, 3, 4, 0}, 3, TRI, SINE, false, false, 0.7f, true});
    // loop is false, so this track gets the closing chord and a 1.5 s tail instead of wrapping.
    song("credits.ogg", {90, 55, MAJOR, {0, 5, 3, 4, 0, 5, 3, 4}, 4, TRI, SINE, false, false, 0.5f, false});
    song("beach.ogg", {104, 62, MAJOR, {0, 3, 4, 3}, 4, TRI, SINE, true, false, 0.65f, true});
    song("boss.ogg", {150, 45, PHRYG, {0, 1, 0, 6}, 4, SAW, SAW, true, false, 0.8f, true});
    song("camp.ogg", {92, 60, MAJOR, {0, 4, 5, 3}, 4, SINE, TRI, false, false, 0.45f, true});
    song("camp_destroyed.ogg", {76, 57, MINOR, {0, 3, 5, 4}, 4, SINE, TRI, false, false, 0.35f, true});
    song("intro.ogg", {84, 50, DORIAN, {0, 3, 0, 6}, 4, TRI, SAW, false, false, 0.4f, true});
    song("groove.ogg", {116, 53, DORIAN, {0, 3, 0, 4}, 4, SQUARE, TRI, true, false, 0.75f, true});
    song("death.ogg", {60, 48, MINOR, {0, 5, 3, 4}, 4, SINE, SAW, false, false, 0.25f, true});
    song("urgency.ogg", {160, 52, MINOR, {0, 0, 5, 4}, 4, SQUARE, SAW, true, false, 0.9f, true});
    // Two bars at 126 bpm: 0.476 s a beat, 3.81 s of chords, 5.31 s with the tail.
    song("fanfare.ogg", {126, 60, MAJOR, {0, 4}, 4, SQUARE, SAW, true, true, 0.8f, false});
    song("fanfare2.ogg", {118, 55, MAJOR, {0, 3, 4}, 4, SQUARE, SAW, true, true, 0.8f, false});
    song("dungeonb.ogg", {66, 43, PHRYG, {0, 1, 0, 5}, 4, TRI, SAW, false, false, 0.3f, true});
    song("final_mission.ogg", {138, 47, MINOR, {0, 5, 6, 4}, 4, SAW, SAW, true, true, 0.7f, true});
    song("dungeon_danger.ogg", {96, 44, PHRYG, {0, 1, 4, 1}, 4, SQUARE, SAW, true, false, 0.5f, true});
    return m;
}

// Opens path as mono at RATE, either Ogg Vorbis or 16-bit PCM WAV, and writes the floats, which
// libsndfile converts to the file's format. Returns false if the open fails or fewer than b.size()
// frames are written; the file is closed either way.
bool Write(const std::string& path, const buffer& b, bool ogg) {
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 1;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        // With no handle, sf_strerror(nullptr) reports the error from the failed open.
        std::fprintf(stderr, "gen_sounds: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    if (ogg) {
        // Quality on libsndfile's 0..1 scale, set before any frames are written.
        double quality = 0.3;
        sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    bool ok = sf_writef_float(f, b.data(), (sf_count_t)b.size()) == (sf_count_t)b.size();
    sf_close(f);
    return ok;
}

// Renders each name in sound_bank once, in bank order. A name with no recipe stops the run with
// false, and files written before it stay on disk. Per file the steps are seed, render, blend the
// seam, normalise, write, so the blend cannot push the level past the normalised peak.
bool Write_Sounds(const std::string& root) {
    // File names are appended to dir directly below, with no separator added.
    std::string dir = root + "/" + std::string(SOUND_DIR);
    if (!Gen_Make_Dirs(dir)) return false;
    std::map<std::string, recipe> recipes = Recipes();
    std::set<std::string> done;
    for (const sound_bank_entry& e : sound_bank) {
        std::string file = e.file;
        // insert reports false for a name already rendered, so duplicates in the bank are skipped.
        if (!done.insert(file).second) continue;
        auto it = recipes.find(file);
        if (it == recipes.end()) {
            std::fprintf(stderr, "gen_sounds: no recipe for %s\n", file.c_str());
            return false;
        }
        // Seeded from the name alone, so a file's audio does not depend on which other files exist
        // or in what order.
        rng r(Hash(file));
        buffer b = it->second.make(r);
        // Seamed loops lose Frames(0.25f) = 5512 frames into the crossfade.
        if (it->second.seam) Make_Loop(b, Frames(0.25f));
        // Only a trailing lower-case ".ogg" selects Vorbis; every other name is written as WAV.
        bool ogg = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
        // Vorbis overshoots a little on noisy sounds: leave it headroom.
        Normalise(b, ogg ? 0.7f : 0.85f);
        if (!Write(dir + file, b, ogg)) return false;
    }
    return true;
}

}  // namespace

// Static object whose constructor registers Write_Sounds under "sounds" during static
// initialisation.
static Gen_Register reg("sounds", 50, Write_Sounds);
