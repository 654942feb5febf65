// The sound bank: 161 handles opened once between the loading steps and kept
// until exit, and the audio layer they play through.
#include <string>

#include "platform/platform.h"
#include "scene/scene.h"
#include "sound/sound_local.h"

// Each bank entry's file name is appended directly to this prefix, so the trailing slash is
// needed: "data/SFX/" + "click.wav" gives "data/SFX/click.wav".
const char* const SOUND_DIR = "data/SFX/";

#define KS_SOUND_ENTRY(name, file, kind, group, repeat) {#name, file, kind, group, repeat},
// This table is built from the same list as the snd ids, so sound_bank[id] is always that id's
// entry; #name turns the handle name into a string.
const sound_bank_entry sound_bank[snd::SOUND_COUNT] = {SOUND_BANK_LIST(KS_SOUND_ENTRY)};
#undef KS_SOUND_ENTRY

// Static initialisation fills this with zeros first; handles_start_empty_ below then sets every
// slot to -1, because every operation treats only negative handles as empty.
int sound_handles[snd::SOUND_COUNT] = {};

namespace {

// Aggregate initialisation is positional, so these functions must stay in the same order as the
// members of sound_backend.
const sound_backend platform_audio = {
    Audio_Open_Device,    Audio_Close_Device,   Audio_Open_Effect,    Audio_Open_Stream,
    Audio_Close_Effect,   Audio_Close_Stream,   Audio_Effect_Play,    Audio_Effect_Stop,
    Audio_Effect_Volume,  Audio_Effect_Pan,     Audio_Stream_Play,    Audio_Stream_Stop,
    Audio_Stream_Rewind,  Audio_Stream_Playing, Audio_Stream_Volume,  Audio_Stream_Repeat,
    Audio_Update,
};

// Every backend call goes through this pointer; Sound_Set_Backend swaps it out.
const sound_backend* audio = &platform_audio;
// Sound_Open_Device sets this. It is read after the last group, to report a failure, and by
// Sound_Release, to decide whether to close the device.
bool device_open = false;

// The constructor runs during dynamic initialisation of this file. That comes after sound_handles
// is defined, so every id reads as empty until its group is opened.
struct handles_start_empty {
    handles_start_empty() {
        for (int& h : sound_handles) h = -1;
    }
} handles_start_empty_;

// Chooses the stream or effect close by the entry's kind. An empty handle is skipped, and
// resetting the slot to -1 makes a second close do nothing.
void Close_Handle(int id) {
    int& h = sound_handles[id];
    if (h < 0) return;
    if (Sound_Is_Stream(id)) audio->close_stream(h);
    else audio->close_effect(h);
    h = -1;
}

// Start-up volumes and repeat modes, once the last group is open.
void Set_Start_Volumes() {
    for (int id = 0; id < snd::SOUND_COUNT; ++id) {
        const sound_bank_entry& e = sound_bank[id];
        // Effects only get sfx_volume. The table gives every effect a repeat of false.
        if (!Sound_Is_Stream(id)) {
            Fx_Volume(id, sfx_volume);
            continue;
        }
        // Music plays at music_volume and ambient loops at sfx_volume. Repeat comes from the
        // table; for example, credits_snd is false, so it plays once.
        Stream_Volume(id, e.kind == SOUND_MUSIC ? music_volume : sfx_volume);
        Stream_Repeat(id, e.repeat);
    }
}

}  // namespace

const sound_backend& Sound_Audio() { return *audio; }

void Sound_Set_Backend(const sound_backend* backend) { audio = backend ? backend : &platform_audio; }

// This is the only bounds-checked access. The Fx_ and Stream_ wrappers index sound_handles
// directly, so their id must lie in 0..SOUND_COUNT-1.
int Sound_Handle(int id) { return id >= 0 && id < snd::SOUND_COUNT ? sound_handles[id] : -1; }

// Both ends are inclusive: modes 2, 3, 4 and 5.
bool Audio_Phase_Runs() { return game_mode >= 2 && game_mode <= 5; }

// A -1 handle skips the backend call here, as it does in every wrapper below.
void Fx_Play(int id) {
    if (sound_handles[id] >= 0) audio->effect_play(sound_handles[id]);
}
void Fx_Stop(int id) {
    if (sound_handles[id] >= 0) audio->effect_stop(sound_handles[id]);
}
void Fx_Volume(int id, float volume) {
    if (sound_handles[id] >= 0) audio->effect_volume(sound_handles[id], volume);
}
void Fx_Pan(int id, float pan) {
    if (sound_handles[id] >= 0) audio->effect_pan(sound_handles[id], pan);
}
void Stream_Play(int id) {
    if (sound_handles[id] >= 0) audio->stream_play(sound_handles[id]);
}
void Stream_Stop(int id) {
    if (sound_handles[id] >= 0) audio->stream_stop(sound_handles[id]);
}
void Stream_Rewind(int id) {
    if (sound_handles[id] >= 0) audio->stream_rewind(sound_handles[id]);
}
// The && short-circuit makes an empty handle report false without calling the backend.
bool Stream_Playing(int id) { return sound_handles[id] >= 0 && audio->stream_playing(sound_handles[id]); }
void Stream_Volume(int id, float volume) {
    if (sound_handles[id] >= 0) audio->stream_volume(sound_handles[id], volume);
}
void Stream_Repeat(int id, bool on) {
    if (sound_handles[id] >= 0) audio->stream_repeat(sound_handles[id], on);
}

void Sound_Open_Device() { device_open = audio->open_device(); }

// Scans the whole table on every call and opens only the entries of group k. Any open handle is
// closed first, so opening the same group again replaces its handles.
void Sound_Open_Bank_Group(int k) {
    for (int id = 0; id < snd::SOUND_COUNT; ++id) {
        const sound_bank_entry& e = sound_bank[id];
        if (e.group != k) continue;
        Close_Handle(id);
        std::string path = std::string(SOUND_DIR) + e.file;
        if (Sound_Is_Stream(id)) {
            sound_handles[id] = audio->open_stream(path.c_str());
        } else {
            // SOUND_MULTIPLE maps to AUDIO_MULTIPLE; every other effect kind opens as
            // AUDIO_SINGLE.
            sound_handles[id] =
                audio->open_effect(path.c_str(), e.kind == SOUND_MULTIPLE ? AUDIO_MULTIPLE : AUDIO_SINGLE);
        }
    }
    // Only the last group triggers the device report and the start volumes, so volumes are applied
    // once all handles exist.
    if (k != SOUND_GROUPS) return;
    // A device failure is reported here, after the whole bank has been opened, not in
    // Sound_Open_Device.
    if (!device_open)
        Error_Box("Initialization of Audio Failed.");
    Set_Start_Volumes();
}

void Sound_Stream_Upkeep() { audio->update(); }

void Sound_Release() {
    // Handles close in reverse order of opening, and the device closes only after all of them.
    for (int id = snd::SOUND_COUNT - 1; id >= 0; --id) Close_Handle(id);
    if (device_open) audio->close_device();
    // Clearing the flag means a second call closes no device.
    device_open = false;
}
