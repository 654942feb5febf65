// The music step: track states and the cross-fade between scenes.
#include "platform/platform.h"
#include "scene/scene.h"
#include "sound/sound_local.h"

namespace {

using namespace music_track;

// Links a music_track number to its state int (one of the sound_state.cpp globals) and its bank
// stream id. The two flags decide what the stop states 3 and 7 do.
struct track {
    int number;
    int* state;
    int stream;
    bool rewind_on_stop;  // state 3 also rewinds
    bool stop_rewind;     // knows state 7
};

// Music_State_Of returns the first entry with a matching number, and both fade and state handling
// walk tracks in this order. URGENCY has neither flag: state 3 stops it without rewinding, and
// state 7 leaves it untouched.
const track tracks[] = {
    {TITLE, &end_sfx, snd::end_snd, true, false},
    {DUNGEON, &jet_sfx, snd::jet_snd, true, false},
    {BOOT, &war_sfx, snd::war_snd, true, false},
    {FRONT, &lnd_sfx, snd::lnd_snd, true, false},
    {BEACH, &crd_sfx, snd::crd_snd, true, false},
    {BOSS, &army_sfx, snd::army_snd, true, false},
    {CAMP, &fight_sfx, snd::fight_snd, false, true},
    {SAD, &sad_sfx, snd::sad_snd, false, true},
    {DGNB, &dgnb_sfx, snd::dgnb_snd, true, false},
    {FINAL, &final_sfx, snd::final_snd, true, false},
    {DANGERS, &dangers_sfx, snd::dangers_snd, true, false},
    {INTRO, &intro_sfx, snd::intro_snd, true, false},
    {FANFARE, &fanfare_sfx, snd::fanfare_snd, true, false},
    {URGENCY, &urgency_sfx, snd::urgency_snd, false, false},
    {GROOVE, &mini_sfx, snd::mini_snd, false, true},
    {FANFARE2, &fanfare2_sfx, snd::fanfare2_snd, true, false},
    {DEATH, &deathscreen_sfx, snd::deathscreen_snd, true, false},
    {SIEGE, &siege_sfx, snd::siege_snd, true, false},
    {THEATRE, &theatre_sfx, snd::theatre_snd, true, false},
    {CREDITS, &credits_sfx, snd::credits_snd, true, false},
};

// With these two values, each step moves the volumes by music_volume/28 every 50 ms. For example,
// music_volume 0.5 gives steps of about 0.0179 and a fade of about 1400 ms.
constexpr int FADE_STEP_MS = 50;
constexpr float FADE_STEPS = 28.0f;

void Cross_Fade_Step(int now) {
    // Music_Hand_Over_Begin sets music_timer to 0, so the first step runs on the first call after
    // a hand-over.
    if (!music_fade || now <= music_timer) return;
    music_timer = now + FADE_STEP_MS;
    fade_increment = music_volume / FADE_STEPS;
    if (fade_increment <= 0.0f) fade_increment = 0.0f;
    fade_out_volume -= fade_increment;
    fade_in_volume += fade_increment;
    // When the fade-out reaches zero, the fade ends and fade_in_volume snaps to music_volume.
    if (fade_out_volume <= 0.0f) {
        fade_out_volume = 0.0f;
        fade_in_volume = music_volume;
        music_fade = false;
    }
    if (fade_out_volume > 1.0f) fade_out_volume = 1.0f;
    if (fade_in_volume < 0.0f) fade_in_volume = 0.0f;
    if (fade_in_volume > 1.0f) fade_in_volume = 1.0f;
    // Both ends are set exactly, so the last step settles every fading track.
    if (fade_in_volume >= music_volume) {
        fade_out_volume = 0.0f;
        fade_in_volume = music_volume;
        music_fade = false;
    }
    // Only tracks in a fade state get the shared volumes. Because the ends are snapped exactly,
    // the == tests below do fire on the last step.
    for (const track& t : tracks) {
        if (*t.state == music_state::MUSIC_FADE_IN) {
            Stream_Volume(t.stream, fade_in_volume);
            if (fade_in_volume == music_volume) *t.state = music_state::MUSIC_PLAYING;
        } else if (*t.state == music_state::MUSIC_FADE_OUT) {
            Stream_Volume(t.stream, fade_out_volume);
            if (fade_out_volume == 0.0f) *t.state = music_state::MUSIC_STOP;
        }
    }
}

// States 3 and 7: the stops, also carried out on quit.
void Carry_Out_Stop(const track& t) {
    using namespace music_state;
    // State 7 on a track without stop_rewind is left as it is.
    if (*t.state == MUSIC_STOP) {
        Stream_Stop(t.stream);
        if (t.rewind_on_stop) Stream_Rewind(t.stream);
        *t.state = MUSIC_IDLE;
    } else if (*t.state == MUSIC_STOP_REWIND && t.stop_rewind) {
        Stream_Stop(t.stream);
        Stream_Rewind(t.stream);
        *t.state = MUSIC_IDLE;
    }
}

void Track_States() {
    using namespace music_state;
    for (const track& t : tracks) {
        // Stops are carried out first, so a track whose stop this completes is idle before the
        // start checks.
        Carry_Out_Stop(t);
        int& s = *t.state;
        bool title = t.number == TITLE;
        // Fading-in tracks get Stream_Play on every pass; their volume comes from Cross_Fade_Step.
        // Only TITLE acts on MUSIC_RESTART.
        if (s == MUSIC_START || s == MUSIC_FADE_IN || (title && s == MUSIC_RESTART)) Stream_Play(t.stream);
        if (s == MUSIC_START) {
            s = MUSIC_PLAYING;
            // half_volume halves the start volume of every track except INTRO; for example, 0.8
            // becomes 0.4.
            bool half = half_volume && t.number != INTRO;
            Stream_Volume(t.stream, half ? music_volume / 2.0f : music_volume);
        }
        if (title && s == MUSIC_RESTART) {
            s = MUSIC_PLAYING;
            Stream_Rewind(t.stream);
            // A restarted title follows the current cross-fade level, not music_volume.
            Stream_Volume(t.stream, fade_in_volume);
        }
    }
}

}  // namespace

int* Music_State_Of(int track) {
    for (const auto& t : tracks)
        if (t.number == track) return t.state;
    // NON, or any number without an entry, falls through to nullptr.
    return nullptr;
}

void Play_Music() {
    // Outside modes 2 to 5 the states are left unchanged until the phase runs again.
    if (!Audio_Phase_Runs()) return;
    // The clamp is kept in music_volume itself, so it reaches the settings.
    if (music_volume <= 0.05f) music_volume = 0.0f;
    else if (music_volume >= 1.0f) music_volume = 1.0f;
    // Zero volume skips both the fade and the states. For example, 0.04 is clamped to 0 and
    // returns here, so pending requests wait.
    if (music_volume == 0.0f) return;
    Cross_Fade_Step(TimerNow());
    Track_States();
}

void Title_Music_Volume(float volume) { Stream_Volume(snd::end_snd, volume); }

void Music_Quit() {
    // Only the stop states are acted on; starts and fades are ignored.
    for (const track& t : tracks) Carry_Out_Stop(t);
}

void Music_Hand_Over_Begin() {
    music_timer = 0;
    fade_increment = 0.0f;
    fade_out_volume = music_volume;
    fade_in_volume = 0.0f;
    music_fade = true;
    old_song = current_song;
    old_music_loop = music_loop;
    // Every track is asked to stop; Music_Select_Track then overrides the states of the new and
    // old tracks.
    for (const track& t : tracks) *t.state = music_state::MUSIC_STOP;
}

void Music_Select_Track() {
    if (int* s = Music_State_Of(music_loop)) {
        *s = music_state::MUSIC_START;
        current_song = music_loop;
        // If the same song continues, it stays at MUSIC_START. A different song fades in instead.
        if (old_song != music_loop) *s = music_state::MUSIC_FADE_IN;
    }
    // If music_loop has no track, current_song keeps the value just copied into old_song, so
    // nothing fades out and the old track simply stops.
    if (int* o = Music_State_Of(old_song); o && old_song != current_song) *o = music_state::MUSIC_FADE_OUT;
}
