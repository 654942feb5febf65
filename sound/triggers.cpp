// The trigger phase: one-shot triggers, ambient loop starts and stops.
#include "world/state_game.h"
#include "sound/sound_local.h"

namespace {

// How Fire plays a trigger. PLAIN sets the volume and plays one sound. PLAY_ONLY plays without
// setting the volume. IN_TURN walks its row through a shared counter. RANDOM picks a member by
// Game_Rand. POSITIONAL divides the volume by a factor and pans before it picks.
enum trigger_kind { PLAIN, IN_TURN, RANDOM, POSITIONAL, PLAY_ONLY };

// trigger is the flag that Fire reads and clears. row holds up to four sound ids, of which count
// are used. counter is set only for IN_TURN, and factor and pan only for POSITIONAL; the builders
// leave the other pointers null.
struct one_shot {
    bool* trigger;
    trigger_kind kind;
    int row[4];
    int count;
    int* counter;
    int* factor;
    float* pan;
};

// A single sound with count 1; the unused row entries are zero and are never read.
one_shot Plain(bool* t, int id) { return {t, PLAIN, {id}, 1, nullptr, nullptr, nullptr}; }
one_shot Only(bool* t, int id) { return {t, PLAY_ONLY, {id}, 1, nullptr, nullptr, nullptr}; }
// The count ends at the first optional id left at -1. For example, Turn(t, k, a, b) gives 2, an
// added c gives 3, and all four give 4. A d given while c is -1 is dropped.
one_shot Turn(bool* t, int* counter, int a, int b, int c = -1, int d = -1) {
    return {t, IN_TURN, {a, b, c, d}, c < 0 ? 2 : d < 0 ? 3 : 4, counter, nullptr, nullptr};
}
// The count comes from the same rule as Turn: two to four members.
one_shot Random(bool* t, int a, int b, int c = -1, int d = -1) {
    return {t, RANDOM, {a, b, c, d}, c < 0 ? 2 : d < 0 ? 3 : 4, nullptr, nullptr, nullptr};
}
// Here only a is required, so the count runs from 1 to 4. For example, glass has four members and
// death has one.
one_shot Placed(bool* t, int* factor, float* pan, int a, int b = -1, int c = -1, int d = -1) {
    return {t, POSITIONAL, {a, b, c, d}, b < 0 ? 1 : c < 0 ? 2 : d < 0 ? 3 : 4, nullptr, factor, pan};
}

using namespace snd;

// The one-shot triggers in the order the phase handles them. Only a few
// relations of the order show (siren before stop_siren, laugh before rocket,
// crow2 and the seagull stop before the seagulls); those are kept here and
// below.
const one_shot one_shots[] = {
    Plain(&place_sfx, place_snd),
    Plain(&splatted_sfx, splatted_snd),
    Plain(&monkey_sfx, monkey_snd),
    Plain(&pick_up_sfx, pick_up_snd),
    Plain(&switch_sfx, switch_snd),
    Plain(&potion_up_sfx, potion_up_snd),
    Plain(&cash_up_sfx, cash_up_snd),
    Plain(&whistle_sfx, whistle_snd),
    Plain(&click_sfx, click_snd),
    Plain(&wakeup_sfx, wakeup_snd),
    Plain(&boss_sfx, boss_snd),
    Plain(&hatch_sfx, hatch_snd),
    Plain(&owl_sfx, owl_snd),
    Plain(&crow1_sfx, crow1_snd),
    Plain(&click_off_sfx, click_off_snd),
    Plain(&spark_sfx, spark_snd),
    Plain(&stolen_sfx, stolen_snd),
    Plain(&tink_sfx, tink_snd),
    Plain(&fall_sfx, fall_snd),
    Plain(&sniper_sfx, sniper_snd),
    Plain(&cheer_sfx, cheer_snd),
    Plain(&ping_sfx, ping_snd),
    Plain(&splat_sfx, splat_snd),
    Plain(&cash_sfx, cash_snd),
    Plain(&smash1_sfx, smash1_snd),
    Plain(&beam_sfx, beam_snd),
    Plain(&evil_laugh_sfx, evil_laugh_snd),
    Plain(&sight_sfx, sight_snd),
    Plain(&emypain_sfx, emypain_snd),
    Plain(&coins_sfx, coins_snd),
    Plain(&coins1_sfx, coins1_snd),
    Plain(&dogdie_sfx, dogdie_snd),
    Plain(&water_sfx, water_snd),
    Plain(&ladder_sfx, ladder_snd),
    Plain(&medal_sfx, medal_snd),
    Plain(&chute_sfx, chute_snd),
    Plain(&stamp_sfx, stamp_snd),
    Plain(&ok_sfx, ok_snd),
    Plain(&medikit_sfx, medikit_snd),
    Plain(&beans_sfx, beans_snd),
    Plain(&apple_sfx, apple_snd),
    Plain(&firework_sfx, firework_snd),
    Plain(&zip_sfx, zip_snd),
    Plain(&piss_sfx, piss_snd),
    Plain(&switch_n_sfx, switch_n_snd),
    Plain(&drown_sfx, drown_snd),
    Plain(&radio_sfx, radio_snd),
    Plain(&burn_small_sfx, burn_small_snd),
    Plain(&siren_sfx, siren_snd),
    Plain(&torch_sfx, torch_snd),
    Plain(&lightswitch_sfx, lightswitch_snd),
    Plain(&ready_sfx, ready_snd),
    Plain(&bark_sfx, bark_snd),
    Plain(&buoy_sfx, buoy_snd),
    Plain(&drip_sfx, drip_snd),
    Plain(&shotgun1_sfx, shotgun1_snd),
    Turn(&destroy_sfx, &destroy_sfx_counter, destroy_snd, destroy1_snd),
    Turn(&mgun_sfx, &mgun_sfx_counter, mgun_snd, mgun1_snd),
    Turn(&swim_sfx, &swim_sfx_counter, swim1_snd, swim2_snd),
    Random(&boss_ohh_sfx, boss_ohh_snd, boss_ohh1_snd),
    Plain(&door_open_sfx, door_open),
    Plain(&door_close_sfx, door_close),
    Random(&cough_sfx, cough_snd, cough1_snd, cough2_snd, cough3_snd),
    Placed(&death_sfx, &death_sfx_factor, &death_sfx_pan, death_snd),
    Plain(&ric_sfx, ric1_snd),
    Placed(&ric2_sfx, &ric2_sfx_factor, &ric2_sfx_pan, ric2_snd, ric3_snd),
    Placed(&sniperply_sfx, &sniperply_sfx_factor, &sniperply_sfx_pan, sniperply_snd),
    Placed(&mount_sfx, &mount_sfx_factor, &mount_sfx_pan, mount_snd),
    Random(&cow_sfx, cow_snd, cow1_snd),
    Placed(&chop_sfx, &chop_sfx_factor, &chop_sfx_pan, chop_snd),
    Placed(&glass_sfx, &glass_sfx_factor, &glass_sfx_pan, glass1_snd, glass2_snd, glass3_snd, glass4_snd),
    Random(&laugh_sfx, laugh1_snd, laugh2_snd, laugh3_snd, laugh4_snd),
    Only(&rocket_sfx, laugh4_snd),
    Turn(&gargle_sfx, &gargle_sfx_counter, gargle_snd, gargle1_snd, gargle2_snd),
    Turn(&splash_sfx, &splash_sfx_counter, splash_snd, splash1_snd),
    Turn(&footstep_sfx, &footstep_counter, footstep_snd, footstep1_snd),
    Turn(&softstep_sfx, &softstep_counter, softstep_snd, softstep1_snd),
    Turn(&mudstep_sfx, &mudstep_counter, mudstep_snd, mudstep1_snd),
    Turn(&hardstep_sfx, &hardstep_counter, hardstep_snd, hardstep1_snd),
    Turn(&grassstep_sfx, &grassstep_counter, grassstep_snd, grassstep1_snd),
    Random(&tada_sfx, tada1_snd, tada2_snd, tada3_snd, tada4_snd),
    Only(&backspace_sfx, backspace_snd),
    Turn(&wound_sfx, &wound_sfx_counter, wound_snd, wound1_snd, wound2_snd, wound3_snd),
    Turn(&type_sfx, &type_sfx_counter, type1_snd, type4_snd, type1_snd, type1_snd),
    Turn(&promo_sfx, &promo_sfx_counter, promo1_snd, promo2_snd),
    Turn(&tank_sfx, &tank_sfx_counter, tank1_snd, tank2_snd),
    Placed(&shotgun_sfx, &shotgun_sfx_factor, &shotgun_sfx_pan, shotgun_snd),
    Turn(&clank_sfx, &clank_sfx_counter, clank_snd, clank1_snd),
    Turn(&step_sfx, &step_sfx_counter, step_snd, step1_snd, step2_snd, step3_snd),
};

// The seagulls come after crow2 and the seagull stop of the same tick.
const one_shot seagulls[] = {Plain(&seagull_sfx, seagull_snd), Plain(&seagull2_sfx, seagull2_snd)};

// Does nothing unless the trigger is set, and clears it before playing, so one raised flag gives
// one play and the trigger must be raised again for the next.
void Fire(const one_shot& t) {
    if (!*t.trigger) return;
    *t.trigger = false;
    switch (t.kind) {
        case PLAIN:
            // The volume is set again on every play, so a change of sfx_volume reaches the next
            // play of the sound.
            Fx_Volume(t.row[0], sfx_volume);
            Fx_Play(t.row[0]);
            break;
        case PLAY_ONLY:
            // No volume is set here, so the sound plays at whatever volume it last had.
            Fx_Play(t.row[0]);
            break;
        case IN_TURN: {
            // Every member of the row gets the volume, not just the one played now.
            for (int i = 0; i < t.count; ++i) Fx_Volume(t.row[i], sfx_volume);
            int& c = *t.counter;
            if (c < 0 || c >= t.count) c = 0;  // set from elsewhere out of the row
            Fx_Play(t.row[c]);
            // The counter moves on and wraps after the last member. For example, a footstep row of
            // two plays footstep_snd, then footstep1_snd, then footstep_snd again, with the
            // counter going 0, 1, 0.
            if (++c >= t.count) c = 0;
            break;
        }
        case RANDOM: {
            for (int i = 0; i < t.count; ++i) Fx_Volume(t.row[i], sfx_volume);
            // The member is chosen by the remainder against count. For example, cough has four
            // members, so the index is 0 to 3.
            Fx_Play(t.row[Game_Rand() % t.count]);
            break;
        }
        case POSITIONAL: {
            // A divisor below 1 (never sent on purpose) plays undivided.
            float volume = sfx_volume / (float)(*t.factor < 1 ? 1 : *t.factor);
            // For example, sfx_volume 1.0 with a factor of 4 gives 0.25. Every member gets this
            // volume and the pan, since the member that plays is picked only afterwards.
            for (int i = 0; i < t.count; ++i) {
                Fx_Volume(t.row[i], volume);
                Fx_Pan(t.row[i], *t.pan);
            }
            // Game_Rand is called only for rows of more than one member, so a one-member row such
            // as death_snd draws no random number.
            Fx_Play(t.row[t.count == 1 ? 0 : Game_Rand() % t.count]);
            // A remote sound's distance must not carry over to the next local one.
            *t.pan = 0.0f;
            *t.factor = 1;
            // After the reset, a later plain raise of the same trigger plays centred at
            // sfx_volume.
            break;
        }
    }
}

// REPEAT_KEEP leaves the stream's repeat setting as it was. REPEAT_ON and REPEAT_OFF set it anew
// on each start.
enum repeat_mode { REPEAT_KEEP, REPEAT_ON, REPEAT_OFF };

// In every row of the table below, exactly one of stop and stop_bool is set. Stop_Loop reads stop
// when it is non-null and stop_bool otherwise.
struct ambient_loop {
    bool* start;
    int stream;
    bool rewind_on_start;
    repeat_mode repeat;
    int* stop;            // int stop flag, or
    bool* stop_bool;      // the one bool stop flag
    bool rewind_on_stop;  // rain: stop and rewind without asking
};

// The first row is the only one that rewinds on stop. It is started by untie_sfx and stopped by
// stop_rain_sfx.
const ambient_loop ambient[] = {
    {&untie_sfx, untie_snd, false, REPEAT_KEEP, &stop_rain_sfx, nullptr, true},
    {&waves_sfx, waves_snd, true, REPEAT_ON, &stop_waves_sfx, nullptr, false},
    {&woods_sfx, woods_snd, true, REPEAT_ON, &stop_woods_sfx, nullptr, false},
    {&burn_sfx, burn_snd, true, REPEAT_ON, &stop_burn_sfx, nullptr, false},
    {&snore_sfx, snore_snd, true, REPEAT_OFF, &stop_snore_sfx, nullptr, false},
    {&exhaust_sfx, exhaust_snd, true, REPEAT_ON, &stop_exhaust_sfx, nullptr, false},
    {&tank_track_sfx, tank_track_snd, true, REPEAT_ON, &stop_tank_track_sfx, nullptr, false},
    {&airplane_sfx, airplane_snd, true, REPEAT_ON, &stop_airplane_sfx, nullptr, false},
    {&tank_boss_sfx, tank_boss_snd, true, REPEAT_ON, &stop_tank_boss_sfx, nullptr, false},
    {&wind_sfx, wind_snd, false, REPEAT_KEEP, &stop_wind_sfx, nullptr, false},
    {&train_sfx, train_snd, false, REPEAT_KEEP, &stop_train_sfx, nullptr, false},
    {&battlefield_sfx, battlefield_snd, false, REPEAT_KEEP, &stop_battlefield_sfx, nullptr, false},
    {&tank1_sfx, tank_snd, true, REPEAT_KEEP, nullptr, &stop_tank_sfx, false},
};

// Only a raised start flag does anything. The flag is cleared before the stream is set up and
// played.
void Start_Loop(const ambient_loop& a) {
    if (!*a.start) return;
    *a.start = false;
    // Rows with rewind_on_start false call Stream_Play with no rewind first.
    if (a.rewind_on_start) Stream_Rewind(a.stream);
    Stream_Volume(a.stream, sfx_volume);
    if (a.repeat != REPEAT_KEEP) Stream_Repeat(a.stream, a.repeat == REPEAT_ON);
    Stream_Play(a.stream);
}

void Stop_Loop(const ambient_loop& a) {
    // The int flag counts as raised when it is nonzero.
    bool requested = a.stop ? *a.stop != 0 : *a.stop_bool;
    if (!requested) return;
    if (a.stop) *a.stop = 0;
    else *a.stop_bool = false;
    // A rewinding row stops and rewinds even when the stream is not playing. The other rows stop
    // only a stream that is playing.
    if (a.rewind_on_stop) {
        Stream_Stop(a.stream);
        Stream_Rewind(a.stream);
    } else if (Stream_Playing(a.stream)) {
        Stream_Stop(a.stream);
    }
}

}  // namespace

void Play_Sounds() {
    // When the phase does not run, no flag is read or cleared, so every trigger raised stays set
    // for a later tick.
    if (!Audio_Phase_Runs()) return;
    for (const one_shot& t : one_shots) Fire(t);

    // crow2 cuts off both seagull sounds. The seagull triggers are fired after this, so a seagull
    // raised in the same tick still plays.
    if (crow2_sfx) {
        crow2_sfx = false;
        Fx_Volume(crow2_snd, sfx_volume);
        Fx_Play(crow2_snd);
        Fx_Stop(seagull_snd);
        Fx_Stop(seagull2_snd);
    }
    // An int flag. Any nonzero value stops both seagulls and resets it to 0.
    if (stop_seagull_sfx) {
        stop_seagull_sfx = 0;
        Fx_Stop(seagull_snd);
        Fx_Stop(seagull2_snd);
    }
    for (const one_shot& t : seagulls) Fire(t);
    // Only the value 1 roars, and the roar sets the value to 0. The 3 set by the scene reset never
    // plays.
    if (teddy_roar_sfx == 1) {
        teddy_roar_sfx = 0;
        Fx_Volume(teddy_roar_snd, sfx_volume);
        Fx_Play(teddy_roar_snd);
    }

    // Every start before every stop: a loop started and stopped in one tick
    // ends stopped.
    for (const ambient_loop& a : ambient) Start_Loop(a);
    for (const ambient_loop& a : ambient) Stop_Loop(a);
    // This runs after the one-shots, so a siren raised and stopped in the same tick is started and
    // then stopped at once.
    if (stop_siren) {
        stop_siren = false;
        Fx_Stop(siren_snd);
    }
}

// Clears every one-shot trigger, including the seagulls and crow2, except for click and switch_n.
// Of the ambient start flags, only tank1 is cleared, and no stop flag is touched.
void Sound_Scene_Reset() {
    // These two are saved first because the loop below clears them along with the rest.
    bool keep_click = click_sfx, keep_switch_n = switch_n_sfx;
    for (const one_shot& t : one_shots) *t.trigger = false;
    for (const one_shot& t : seagulls) *t.trigger = false;
    crow2_sfx = false;
    click_sfx = keep_click;
    switch_n_sfx = keep_switch_n;
    teddy_roar_sfx = 3;  // the loader sets it to 1 for the scenes that roar
    tank1_sfx = false;
    stop_siren = false;
    // Only these two turn counters start over. The others keep their place, and Fire puts any
    // out-of-range value back to 0.
    splash_sfx_counter = 0;
    wound_sfx_counter = 0;
}
