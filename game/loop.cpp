// The single main loop: window messages, then every timed phase that is due.
#include <climits>
#include <cstdio>

#include "ai/ai.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

// Null by default; Trace hands the hook the phase number, 1 to 14, as each phase of Run_Phases is
// reached, with 8 coming from inside Network_Write_Phase.
static void (*phase_trace)(int) = nullptr;
void Loop_Set_Phase_Trace(void (*trace)(int)) { phase_trace = trace; }
static inline void Trace(int phase) {
    if (phase_trace) phase_trace(phase);
}

// Most deadlines are set to now and, since phases need now strictly greater, run as soon as the
// clock moves on; the frame counter waits 1000 ms and the game clock 100 ms. Animate_Time is not
// set here.
void Loop_Init_Deadlines() {
    int now = TimerNow();
    AI_Time = Swap_Time = Net_Time = Net_Read_Time = Code_Time = Key_Time = Main_Time = now;
    FrameTimer = now + 1000;
    Real_Time = now + 100;
}

// Each call adds one tick plus one for each whole 100 ms it ran late: with Real_Time 1000 and now
// 1350, time_diff is 3 and seconds grows by 4. Nothing is added while current_act is 4.
void Game_Clock_Phase(int now) {
    int time_diff = (now - Real_Time) / 100;
    if (time_diff < 0) time_diff = 0;
    if (current_act != 4) seconds += 1 + time_diff;
    // With fixed time, minutes and player_seconds still advance, but player_minutes, player_hours
    // and hours never do.
    bool fixed_time = dm_game != 0 || fe_time_selected == 1 || fe_time_selected == 2;
    // Every ten ticks make one minute; seconds then goes back to 0, so 13 ticks add one minute and
    // leave 0.
    if (seconds > 9) {
        int q = seconds / 10;
        minutes += q;
        player_seconds += q;
        seconds = 0;
    }
    if (player_seconds > 59) {
        if (!fixed_time) player_minutes += 1;
        player_seconds = 0;
    }
    if (player_minutes > 59) {
        if (!fixed_time) player_hours += 1;
        player_minutes = 0;
    }
    // minutes goes back to 0 past 59 whether or not time is fixed; hours wrap past 23.
    if (minutes > 59) {
        minutes = 0;
        if (!fixed_time) hours += 1;
    }
    if (hours > 23) hours = 0;
    Real_Time = now + 100;
    // In walk play the light is worked out again on each clock tick.
    if (game_mode == game_mode_code::walk && mode == editor_mode::PLAY_MODE) Calculate_Light();
}

// packetSendPause is forced to 0 outside walk scenes; in walk scenes Run_Phases flips it on each
// pass, so a write can happen on every other pass at most.
static void Network_Write_Phase(int now) {
    if (game_mode != game_mode_code::walk) packetSendPause = 0;
    if (packetSendPause != 0 || dm_game == 0 || now <= Net_Time) return;
    // Net_Time moves on before the go_ahead test, so a blocked pass still waits the full 6 ms
    // before trying again.
    Net_Time = now + 6;
    Trace(8);
    if (go_ahead == 0) return;
    Ping_This(-123, -1, -1, -1.0f, -1.0f);
    // With dm_game 1, outside walk every one of the four clients with a nonzero address is served;
    // in walk only client[0] is served, with index 1 and true.
    if (dm_game == 1) {
        if (game_mode != game_mode_code::walk) {
            for (int i = 0; i < 4; ++i)
                if (!CNetwork::IsSAEqual(client[i], saZero)) MainNetworkReadAndWriteLoop(client[i], i, false);
        } else {
            MainNetworkReadAndWriteLoop(client[0], 1, true);
        }
    } else if (dm_game == 2) {
        MainNetworkReadAndWriteLoop(client[0], 0, false);
    }
    // A peer is dropped once its ping age passes 8000 ms in walk scenes or 4000 ms elsewhere.
    grace_period_time = game_mode == game_mode_code::walk ? 8000 : 4000;
    // Only with dm_game 2: when player 1 goes silent, Host_Left_Game runs.
    if (dm_game == 2 && (others1_status == 2 || others1_status == 4) && p1_active &&
        temp_client1_ping_time > grace_period_time) {
        p1_active = false;
        others1_status = 0;
        Host_Left_Game();
    }
    // Players 2 to MAX_PLAYERS inclusive; the peer slot is freed only when dm_game is 1.
    for (int n = 2; n <= MAX_PLAYERS; ++n) {
        int& status = Player_Status(n);
        if ((status == 2 || status == 4) && Player_Active(n) && Player_Ping_Age(n) > grace_period_time) {
            Player_Active(n) = false;
            status = 0;
            if (dm_game == 1) DeleteClient(n - 1);  // player n's peer slot
        }
    }
}

// The first pass that sees the button down starts a 600 ms timer; mouseheld turns on once the time
// passes, unless on_selected_man is 2. A press at 1000 counts as held from 1601. Releasing clears
// both.
static void Mouse_Hold_Phase(int now) {
    if (mouseleft) {
        if (mouse_held_state == 0) {
            mouse_held_state = 1;
            mouseheld_timer = now + 600;
        }
        if (on_selected_man != 2 && now > mouseheld_timer && mouse_held_state == 1) mouseheld = true;
    } else {
        mouseheld = false;
        mouse_held_state = 0;
    }
}

// Each phase reads the clock again and runs only when now is strictly past its deadline, then sets
// the next deadline from now, not from the old one, so a late phase runs once and does not catch
// up in a burst.
void Run_Phases() {
    int now = TimerNow();
    if (now > Real_Time) {
        Trace(1);
        Game_Clock_Phase(now);
    }

    now = TimerNow();
    if (now > FrameTimer) {
        Trace(2);
        // Refreshed every 100 ms while a player exists, then emptied if the FPS counter is off.
        if (ply_id != -1)
            std::snprintf(counter[6].word, sizeof counter[6].word,
                          "KEY_FORWARD:%i^KEY_BACKWARD:%i^KEY_LEFTWARD:%i^KEY_RIGHTWARD:%i",
                          (int)KEY_FORWARD, (int)KEY_BACKWARD, (int)KEY_LEFTWARD, (int)KEY_RIGHTWARD);
        if (!fps_counter) counter[6].word[0] = 0;
        FrameTimer = now + 100;
    }

    now = TimerNow();
    if (now > Animate_Time) {
        Trace(3);
        Animate(-1, -1);
        Animate_Time = now + 12;
    }

    now = TimerNow();
    // Drawing and presenting take turns: a draw runs only while double_main_code is 0, and a
    // present only while it is 1, after which it is set back to 0.
    if (fade != 0 && double_main_code == 0 && now > AI_Time) {
        Trace(4);
        DrawGLScene(false);
        AI_Time = now + 1;
    }

    now = TimerNow();
    if (fade != 0 && double_main_code == 1 && now > Swap_Time) {
        Trace(5);
        Present_Frame();
        double_main_code = 0;
        Swap_Time = now + 10;
    }

    now = TimerNow();
    if (now > Key_Time) {
        Trace(6);
        Editor_Switch_Keys(keys);
        // The key handler is given the ms since the previous key pass.
        Key_Handler(keys, sprite, now - Key_Start);
        Keys_Seen_By_Keyboard_Phase();
        if (!gallery_mode_active) Mouse_Code(f_rate1);
        Key_Start = now;
        Key_Time = now + 1;
    }

    now = TimerNow();
    if (dm_game != 0 && now > Net_Read_Time) {
        Trace(7);
        Net_Read_Time = now + 1;
        mainNetworkReadLoop(nullptr, 0, client[0]);
    }

    Network_Write_Phase(TimerNow());

    now = TimerNow();
    if (mode == editor_mode::PLAY_MODE && now > Code_Time) {
        Trace(9);
        // AI is skipped while text is selected, and while quitting outside the front end;
        // Code_Start moves on either way, so the next call's delta covers one interval only.
        if (!text_select && (!quit_active || game_mode == game_mode_code::front)) AI(now - Code_Start);
        Code_Start = now;
        Code_Time = now + 1;
    }

    Trace(10);
    Mouse_Hold_Phase(TimerNow());
    Trace(11);
    UpdateMouseCursor();
    if (mode == editor_mode::PLAY_MODE) {
        Trace(12);
        // Walk scenes and scene 0/3 zoom 0.1 past org_zoom_factor.
        bool wide = game_mode == game_mode_code::walk || (episode == 0 && scene == 3);
        zoom_factor = wide ? org_zoom_factor + 0.1f : org_zoom_factor;
    }
    now = TimerNow();
    Trace(13);
    // The generator is seeded once at start-up and drawn on: seeding from the
    // clock every pass would hand out the same rolls again 512 ms later.
    if (now > Main_Time) {
        Trace(14);
        // The gap between main ticks, which the next key pass hands to Mouse_Code.
        f_rate1 = now - Main_Start;
        Main_Start = now;
        Main_Time = now + 4;
        Pointer_Follows_View();
        Main_Tick_Body();
        Click_Seen_By_Main_Tick(game_mode == game_mode_code::front && c_fade_in != 0 && fade < 0.7f && !next_scene);
    }
    // Flipped on each pass; Network_Write_Phase uses it to skip every other pass in walk scenes.
    packetSendPause ^= 1;
}

// Milliseconds until the earliest phase with a deadline becomes due.
static int Ms_Until_Due() {
    int now = TimerNow();
    int nearest = INT_MAX;
    auto consider = [&](int deadline) {
        // A phase runs once now is greater than its deadline.
        long long wait = (long long)deadline + 1 - now;
        if (wait < nearest) nearest = wait < 0 ? 0 : (int)wait;
    };
    consider(Real_Time);
    consider(FrameTimer);
    consider(Animate_Time);
    if (fade != 0 && double_main_code == 0) consider(AI_Time);
    if (fade != 0 && double_main_code == 1) consider(Swap_Time);
    consider(Key_Time);
    if (dm_game != 0) {
        consider(Net_Read_Time);
        consider(Net_Time);
    }
    if (mode == editor_mode::PLAY_MODE) consider(Code_Time);
    consider(Main_Time);
    return nearest == INT_MAX ? 1 : nearest;
}

// Returns 0 once done is set, or else the ms until the next phase is due.
int Main_Loop_Pass() {
    if (done) return 0;
    platform_msg msg;
    // A bounded batch: a flood of mouse moves cannot starve the phases.
    for (int handled = 0; handled < MESSAGE_BATCH && Platform_Peek_Message(&msg); ++handled) {
        if (msg.message == WM_QUIT) {
            // Only the quit message carries an exit code; other messages'
            // wParams (key codes) are not one.
            last_wparam = (int)msg.wParam;
            done = true;
            end_sfx = 3;  // the title music stops with the game
            return 0;
        }
        // done is checked after each message because WndProc may set it; in fullscreen the cursor
        // is grabbed again after every message.
        WndProc(msg.message, msg.wParam, msg.lParam);
        if (fullscreen) Platform_Grab_Cursor(true);
        if (done) return 0;
    }
    Run_Phases();
    return Ms_Until_Due();
}

// A wait of 0 means a phase is already overdue, so the next pass starts with no sleep.
void Main_Loop() {
    while (!done) {
        int wait = Main_Loop_Pass();
        if (!done && wait > 0) Platform_Wait(wait);
    }
}
