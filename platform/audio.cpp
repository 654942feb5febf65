// The audio layer on OpenAL Soft, with libsndfile decoding WAV and Ogg
// Vorbis. Effects own one buffer each and borrow voices from a shared pool;
// streams own a source and a small ring of buffers that Audio_Update refills.
#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace {

// Voices shared by all effects: bounded, so a burst of MULTIPLE plays never
// exhausts the device's sources (streams hold theirs on top of these).
constexpr int VOICE_COUNT = 64;
// An effect longer than this is cut: effects are short, and the header's
// frame count is never trusted for the allocation.
constexpr sf_count_t MAX_EFFECT_FRAMES = sf_count_t(1) << 22;
// Stream queue: QUEUE_BUFFERS buffers of 1/BUFFERS_PER_SECOND s each.
// Fewer, larger decodes cost less: each one starts with cold caches.
constexpr int QUEUE_BUFFERS = 6;
constexpr int BUFFERS_PER_SECOND = 10;
constexpr int MIN_BUFFER_FRAMES = 256;
constexpr int MAX_BUFFER_FRAMES = 16384;
// A start queues LOW_WATER_BUFFERS; the updates top the queue up.
constexpr int REFILLS_PER_UPDATE = 2;
constexpr int LOW_WATER_BUFFERS = 2;

struct voice {
    ALuint source = 0;
    int owner = -1;  // effect index, -1 free
    unsigned serial = 0;
};

struct effect_rec {
    bool used = false;
    ALuint buffer = 0;
    bool multiple = false;
    float volume = 1.0f;
    float pan = 0.0f;
    int voice = -1;  // SINGLE: the voice it last started
};

struct stream_rec {
    bool used = false;
    SNDFILE* file = nullptr;
    int channels = 0;
    int rate = 0;
    sf_count_t length = 0;  // frames; 0 when unknown
    ALuint source = 0;
    ALuint buffers[QUEUE_BUFFERS] = {};
    ALuint queue_buf[QUEUE_BUFFERS] = {};
    sf_count_t queue_start[QUEUE_BUFFERS] = {};  // file frame of each queued buffer
    int queue_head = 0;
    int queue_count = 0;
    ALuint spare[QUEUE_BUFFERS] = {};
    int spare_count = 0;
    int buffer_frames = 0;
    sf_count_t decode_pos = 0;  // next frame to decode
    bool playing = false;
    bool repeat = false;
    bool at_end = false;  // decoded to the end with repeat off
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
voice voices[VOICE_COUNT];
unsigned voice_serial = 0;
size_t update_cursor = 0;
std::vector<effect_rec> effects;
std::vector<stream_rec> streams;
std::vector<float> decode_scratch;
std::vector<int16_t> pcm_scratch;

float Clamp(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;  // NaN lands here too
    return v > hi ? hi : v;
}

int16_t To_Pcm(float s) {
    s = Clamp(s, -1.0f, 1.0f);
    return (int16_t)std::lrint(s * 32767.0f);
}

// Folds frames of `channels` samples into `out_channels` (1 or 2) PCM samples.
void Convert(const float* in, sf_count_t frames, int channels, int out_channels, int16_t* out) {
    for (sf_count_t f = 0; f < frames; ++f) {
        const float* fr = in + f * channels;
        if (out_channels == channels) {
            for (int c = 0; c < channels; ++c) out[f * channels + c] = To_Pcm(fr[c]);
        } else {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) sum += fr[c];
            out[f] = To_Pcm(sum / (float)channels);
        }
    }
}

SNDFILE* Open_File(const char* path, SF_INFO* info) {
    if (!path) return nullptr;
    *info = SF_INFO{};
    SNDFILE* f = sf_open(path, SFM_READ, info);
    if (!f) return nullptr;
    if (info->channels < 1 || info->samplerate < 1) {
        sf_close(f);
        return nullptr;
    }
    return f;
}

effect_rec* Effect(int h) {
    if (h < 0 || h >= (int)effects.size() || !effects[h].used) return nullptr;
    return &effects[h];
}

stream_rec* Stream(int h) {
    if (h < 0 || h >= (int)streams.size() || !streams[h].used) return nullptr;
    return &streams[h];
}

bool Voice_Busy(const voice& v) {
    if (v.owner < 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice_Release(voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.owner = -1;
}

// A free voice, or the one started longest ago when all are busy.
int Take_Voice() {
    int oldest = 0;
    for (int i = 0; i < VOICE_COUNT; ++i) {
        if (!Voice_Busy(voices[i])) return i;
        if (voices[i].serial - voices[oldest].serial > 0x80000000u) oldest = i;
    }
    return oldest;
}

void Apply_Pan(ALuint source, float pan) {
    // Direction only: the distance model is off, so the gain stays put.
    float x = Clamp(pan, -1.0f, 1.0f);
    alSource3f(source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
}

bool Owns(const effect_rec& e, int index, int v) {
    return v >= 0 && v < VOICE_COUNT && voices[v].owner == index && e.used;
}

// ---- Streams ---------------------------------------------------------------

// Decodes up to buffer_frames frames at decode_pos, wrapping to the start
// when repeat is on. Returns the frames written to pcm_scratch.
int Decode(stream_rec& s) {
    int out_channels = s.channels == 2 ? 2 : 1;
    size_t need = (size_t)s.buffer_frames * (size_t)s.channels;
    if (decode_scratch.size() < need) decode_scratch.resize(need);
    if (pcm_scratch.size() < (size_t)s.buffer_frames * 2) pcm_scratch.resize((size_t)s.buffer_frames * 2);
    int done = 0;
    bool wrapped = false;
    bool direct = s.channels == out_channels;
    while (done < s.buffer_frames && !s.at_end) {
        int16_t* out = pcm_scratch.data() + (size_t)done * out_channels;
        sf_count_t got = direct ? sf_readf_short(s.file, out, s.buffer_frames - done)
                                : sf_readf_float(s.file, decode_scratch.data(), s.buffer_frames - done);
        if (got > 0) {
            if (!direct) Convert(decode_scratch.data(), got, s.channels, out_channels, out);
            done += (int)got;
            s.decode_pos += got;
            wrapped = false;
            continue;
        }
        // End of file: wrap once; a file that yields nothing after a wrap ends.
        if (s.repeat && !wrapped && sf_seek(s.file, 0, SEEK_SET) == 0) {
            if (s.length <= 0) s.length = s.decode_pos;
            s.decode_pos = 0;
            wrapped = true;
            continue;
        }
        s.at_end = true;
    }
    return done;
}

// Decodes and queues up to `most` more buffers; returns how many.
int Queue_More(stream_rec& s, int most = QUEUE_BUFFERS) {
    int out_channels = s.channels == 2 ? 2 : 1;
    ALenum format = out_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    int queued = 0;
    while (queued < most && s.spare_count > 0 && !s.at_end) {
        sf_count_t start = s.decode_pos;
        int frames = Decode(s);
        if (frames <= 0) break;
        ALuint b = s.spare[--s.spare_count];
        alBufferData(b, format, pcm_scratch.data(), frames * out_channels * (int)sizeof(int16_t), s.rate);
        alSourceQueueBuffers(s.source, 1, &b);
        int slot = (s.queue_head + s.queue_count) % QUEUE_BUFFERS;
        s.queue_buf[slot] = b;
        s.queue_start[slot] = start;
        ++s.queue_count;
        ++queued;
    }
    return queued;
}

// Returns how many buffers had finished playing.
int Unqueue_Processed(stream_rec& s) {
    ALint processed = 0;
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
    int done = 0;
    while (done < processed && s.queue_count > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(s.source, 1, &b);
        s.queue_head = (s.queue_head + 1) % QUEUE_BUFFERS;
        --s.queue_count;
        s.spare[s.spare_count++] = b;
        ++done;
    }
    return done;
}

sf_count_t Played_Position(const stream_rec& s) {
    if (s.queue_count == 0) return s.decode_pos;
    ALint offset = 0;
    alGetSourcei(s.source, AL_SAMPLE_OFFSET, &offset);
    sf_count_t pos = s.queue_start[s.queue_head] + offset;
    if (s.length > 0 && pos >= s.length) pos = s.repeat ? pos % s.length : s.length;
    return pos;
}

// Halts the source, drops the queue and moves the decoder to pos.
void Reset_Queue(stream_rec& s, sf_count_t pos) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    s.queue_head = s.queue_count = 0;
    s.spare_count = QUEUE_BUFFERS;
    for (int i = 0; i < QUEUE_BUFFERS; ++i) s.spare[i] = s.buffers[i];
    if (sf_seek(s.file, pos, SEEK_SET) >= 0) {
        s.decode_pos = pos;
    } else {
        // Past the end (a finished one-shot stream): it stays finished.
        s.decode_pos = s.length > 0 ? s.length : pos;
    }
    s.at_end = !s.repeat && s.length > 0 && s.decode_pos >= s.length;
}

void Start(stream_rec& s) {
    Queue_More(s, LOW_WATER_BUFFERS);
    if (s.queue_count == 0) {
        s.playing = false;
        return;
    }
    alSourcePlay(s.source);
    s.playing = true;
}

void Free_Stream(stream_rec& s) {
    if (!s.used) return;
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    alDeleteSources(1, &s.source);
    alDeleteBuffers(QUEUE_BUFFERS, s.buffers);
    sf_close(s.file);
    s = stream_rec{};
}

void Free_Effect(int index) {
    effect_rec& e = effects[index];
    if (!e.used) return;
    for (voice& v : voices)
        if (v.owner == index) Voice_Release(v);
    alDeleteBuffers(1, &e.buffer);
    e = effect_rec{};
}

}  // namespace

// ---- Device ------------------------------------------------------------------

bool Audio_Open_Device() {
    if (device) return true;
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        return false;
    }
    alDistanceModel(AL_NONE);
    alGetError();
    for (voice& v : voices) {
        v = voice{};
        alGenSources(1, &v.source);
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    if (alGetError() != AL_NO_ERROR) {
        Audio_Close_Device();
        return false;
    }
    return true;
}

bool Audio_Has_Device() { return device != nullptr; }

void Audio_Close_Device() {
    if (!device) return;
    for (stream_rec& s : streams) Free_Stream(s);
    for (int i = 0; i < (int)effects.size(); ++i) Free_Effect(i);
    streams.clear();
    effects.clear();
    for (voice& v : voices) {
        if (v.source) alDeleteSources(1, &v.source);
        v = voice{};
    }
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

// ---- Effects -----------------------------------------------------------------

int Audio_Open_Effect(const char* path, int playback) {
    if (!device) return -1;
    SF_INFO info;
    SNDFILE* f = Open_File(path, &info);
    if (!f) return -1;

    // Mono, so that the pan can place it.
    std::vector<int16_t> pcm;
    constexpr sf_count_t CHUNK = 1024;
    std::vector<float> in((size_t)(CHUNK * info.channels));
    sf_count_t total = 0;
    while (total < MAX_EFFECT_FRAMES) {
        sf_count_t want = MAX_EFFECT_FRAMES - total < CHUNK ? MAX_EFFECT_FRAMES - total : CHUNK;
        sf_count_t got = sf_readf_float(f, in.data(), want);
        if (got <= 0) break;
        pcm.resize((size_t)(total + got));
        Convert(in.data(), got, info.channels, 1, pcm.data() + total);
        total += got;
    }
    sf_close(f);
    if (total == 0) return -1;

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), (ALsizei)(total * (sf_count_t)sizeof(int16_t)),
                 info.samplerate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        alGetError();
        return -1;
    }
    int h = 0;
    while (h < (int)effects.size() && effects[h].used) ++h;
    if (h == (int)effects.size()) effects.emplace_back();
    effect_rec& e = effects[h];
    e = effect_rec{};
    e.used = true;
    e.buffer = buffer;
    e.multiple = playback == AUDIO_MULTIPLE;
    return h;
}

void Audio_Close_Effect(int effect) {
    if (Effect(effect)) Free_Effect(effect);
}

void Audio_Effect_Play(int effect) {
    effect_rec* e = Effect(effect);
    if (!e) return;
    int v = (!e->multiple && Owns(*e, effect, e->voice)) ? e->voice : Take_Voice();
    voice& vo = voices[v];
    alSourceStop(vo.source);
    if (vo.owner != effect || e->multiple) alSourcei(vo.source, AL_BUFFER, (ALint)e->buffer);
    alSourcef(vo.source, AL_GAIN, e->volume);
    Apply_Pan(vo.source, e->pan);
    alSourceRewind(vo.source);
    alSourcePlay(vo.source);
    vo.owner = effect;
    vo.serial = ++voice_serial;
    e->voice = v;
}

void Audio_Effect_Stop(int effect) {
    if (!Effect(effect)) return;
    for (voice& v : voices)
        if (v.owner == effect) Voice_Release(v);
}

void Audio_Effect_Volume(int effect, float volume) {
    effect_rec* e = Effect(effect);
    if (!e) return;
    e->volume = Clamp(volume, 0.0f, 1.0f);
    if (!e->multiple && Owns(*e, effect, e->voice)) alSourcef(voices[e->voice].source, AL_GAIN, e->volume);
}

void Audio_Effect_Pan(int effect, float pan) {
    effect_rec* e = Effect(effect);
    if (!e) return;
    e->pan = Clamp(pan, -1.0f, 1.0f);
    if (!e->multiple && Owns(*e, effect, e->voice)) Apply_Pan(voices[e->voice].source, e->pan);
}

int Audio_Effect_Voices(int effect) {
    if (!Effect(effect)) return 0;
    int n = 0;
    for (const voice& v : voices)
        if (v.owner == effect && Voice_Busy(v)) ++n;
    return n;
}

// ---- Streams -------------------------------------------------------------------

int Audio_Open_Stream(const char* path) {
    if (!device) return -1;
    SF_INFO info;
    SNDFILE* f = Open_File(path, &info);
    if (!f) return -1;
    // One buffer must decode: a file with a valid header but no audio
    // counts as broken.
    std::vector<float> probe((size_t)info.channels);
    if (sf_readf_float(f, probe.data(), 1) != 1 || sf_seek(f, 0, SEEK_SET) != 0) {
        sf_close(f);
        return -1;
    }

    alGetError();
    stream_rec s;
    s.used = true;
    s.file = f;
    s.channels = info.channels;
    s.rate = info.samplerate;
    s.length = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : 0;
    int bf = info.samplerate / BUFFERS_PER_SECOND;
    s.buffer_frames = bf < MIN_BUFFER_FRAMES ? MIN_BUFFER_FRAMES : bf > MAX_BUFFER_FRAMES ? MAX_BUFFER_FRAMES : bf;
    // Many channels (folded to mono) would make the decode buffer huge.
    if (s.buffer_frames * info.channels > MAX_BUFFER_FRAMES * 2)
        s.buffer_frames = MAX_BUFFER_FRAMES * 2 / info.channels > 0 ? MAX_BUFFER_FRAMES * 2 / info.channels : 1;
    alGenSources(1, &s.source);
    alGenBuffers(QUEUE_BUFFERS, s.buffers);
    if (alGetError() != AL_NO_ERROR) {
        if (s.source) alDeleteSources(1, &s.source);
        alDeleteBuffers(QUEUE_BUFFERS, s.buffers);
        alGetError();
        sf_close(f);
        return -1;
    }
    alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    s.spare_count = QUEUE_BUFFERS;
    for (int i = 0; i < QUEUE_BUFFERS; ++i) s.spare[i] = s.buffers[i];

    int h = 0;
    while (h < (int)streams.size() && streams[h].used) ++h;
    if (h == (int)streams.size()) streams.emplace_back();
    streams[h] = s;
    return h;
}

void Audio_Close_Stream(int stream) {
    if (stream_rec* s = Stream(stream)) Free_Stream(*s);
}

void Audio_Stream_Play(int stream) {
    stream_rec* s = Stream(stream);
    if (!s || s->playing) return;
    Start(*s);
}

void Audio_Stream_Stop(int stream) {
    stream_rec* s = Stream(stream);
    if (!s) return;
    sf_count_t pos = Played_Position(*s);
    Reset_Queue(*s, pos);
    s->playing = false;
}

void Audio_Stream_Rewind(int stream) {
    stream_rec* s = Stream(stream);
    if (!s) return;
    bool was_playing = s->playing;
    Reset_Queue(*s, 0);
    s->playing = false;
    if (was_playing) Start(*s);
}

bool Audio_Stream_Playing(int stream) {
    stream_rec* s = Stream(stream);
    return s && s->playing;
}

void Audio_Stream_Volume(int stream, float volume) {
    if (stream_rec* s = Stream(stream)) alSourcef(s->source, AL_GAIN, Clamp(volume, 0.0f, 1.0f));
}

void Audio_Stream_Repeat(int stream, bool on) {
    stream_rec* s = Stream(stream);
    if (!s) return;
    s->repeat = on;
    if (on && s->at_end) {
        // It had decoded to its end: go on from the start.
        if (sf_seek(s->file, 0, SEEK_SET) == 0) {
            s->decode_pos = 0;
            s->at_end = false;
        }
    }
}

int64_t Audio_Stream_Position(int stream) {
    stream_rec* s = Stream(stream);
    return s ? (int64_t)Played_Position(*s) : 0;
}

void Audio_Update() {
    if (!device || streams.empty()) return;
    // Streams started together empty their buffers together: a budget per
    // call, shared round-robin, spreads the decoding over the ticks. A
    // stream running low is filled whatever the budget.
    int budget = REFILLS_PER_UPDATE;
    size_t n = streams.size();
    update_cursor = (update_cursor + 1) % n;
    for (size_t k = 0; k < n; ++k) {
        stream_rec& s = streams[(update_cursor + k) % n];
        if (!s.used || !s.playing) continue;
        Unqueue_Processed(s);
        // A full queue is still playing: a source that ran dry has every
        // buffer processed.
        if (s.spare_count == 0) continue;
        int most = s.queue_count < LOW_WATER_BUFFERS ? QUEUE_BUFFERS : budget;
        int queued = Queue_More(s, most);
        budget = queued >= budget ? 0 : budget - queued;
        ALint state = AL_STOPPED;
        alGetSourcei(s.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) continue;
        if (s.queue_count > 0) {
            alSourcePlay(s.source);  // ran dry during a stall: go on
        } else {
            s.playing = false;  // reached its end
        }
    }
}
