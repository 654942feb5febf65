/*
 * Turns every source of input into Windows-style platform_msg values for the game's window
 * procedure: quit signals, window loss, test-injected messages and SDL events.
 * Platform_Peek_Message checks them in a fixed order: a pending quit signal (as WM_CLOSE), then
 * the window's loss (as WM_DESTROY), then the injected queue, then SDL's queue through Translate.
 * The file-level flags record what has been delivered, so each signal or loss is reported once.
 * They also record whether a close has been taken, and Platform_Quit_Requested and the message box
 * code read them. Platform_Wait returns at once while any of these messages is still pending, so
 * the loop never sleeps on one.
 */
#include <SDL.h>
#include <signal.h>
#include <time.h>

#include <atomic>
#include <deque>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/platform_local.h"

// Drained before any SDL event; Platform_Post_Quit appends here too, so WM_QUIT arrives after
// messages injected before it.
static std::deque<platform_msg> injected;
// When false, events that Is_Input accepts are still polled but are thrown away.
static bool take_window_input = true;

// A quit signal is only recorded here; the message pump turns it into the
// window's close, and a message box waiting for its answer gives up (it is
// read there from a thread of its own: an atomic, lock-free, so the handler
// may set it).
static std::atomic<int> quit_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
// Set when the signal has been handed out as WM_CLOSE, so one signal yields exactly one WM_CLOSE
// until Platform_Clear_Quit_Request.
static bool quit_signal_delivered = false;
// Set whenever a WM_CLOSE is taken from any source; only Platform_Refuse_Close or
// Platform_Clear_Quit_Request clears it.
static bool close_taken = false;
// Set by Platform_Note_Window_Lost or an injected WM_DESTROY; the delivered flag below keeps
// WM_DESTROY to one report.
static bool window_lost = false;
static bool window_loss_delivered = false;

// Only stores to the lock-free atomic, which is all the handler may do safely.
static void On_Quit_Signal(int) { quit_signal = 1; }

void Platform_Catch_Quit_Signals() {
    // Ours, not SDL's: SDL's would wait for the next event pump to notice.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = On_Quit_Signal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The window's close waiting in the queue, not yet taken.
static bool Close_Queued() {
    // Before SDL's event subsystem is up there is no queue to look into.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event e[16];
    if (SDL_PeepEvents(e, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
    // Peeks without removing anything, and looks at only the first 16 queued window events.
    int n = SDL_PeepEvents(e, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (e[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    return false;
}

// A refused close clears only close_taken, so a quit signal or a lost window still counts here.
bool Platform_Quit_Requested() { return quit_signal != 0 || close_taken || window_lost || Close_Queued(); }

bool Platform_Quit_Signalled() { return quit_signal != 0; }

bool Platform_Window_Lost() { return window_lost; }

void Platform_Note_Window_Lost() { window_lost = true; }

void Platform_Refuse_Close() { close_taken = false; }

void Platform_Clear_Quit_Request() {
    quit_signal = 0;
    quit_signal_delivered = false;
    close_taken = false;
    window_lost = window_loss_delivered = false;
}

void Platform_Inject_Message(const platform_msg& msg) { injected.push_back(msg); }

void Platform_Take_Window_Input(bool take) { take_window_input = take; }

// The user's own input, as opposed to what the window system says of the
// window itself.
static bool Is_Input(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
            return true;
        case SDL_WINDOWEVENT:
            return e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        default:
            return false;
    }
}

void Platform_Post_Quit(int exit_code) {
    // The exit code travels in wParam.
    injected.push_back(platform_msg{WM_QUIT, (uint64_t)exit_code, 0});
}

int Platform_Key_To_VK(int key) {
    // Letters and digits map by offset, e.g. SDLK_c gives 'A' + 2 = 'C'; SDLK_KP_0 lies outside
    // the KP_1..KP_9 range and is mapped in the switch.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    // SDLK_KP_3 gives VK_NUMPAD0 + 3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
        case SDLK_LALT: case SDLK_RALT: return VK_MENU;
        case SDLK_PAUSE: return VK_PAUSE;
        case SDLK_CAPSLOCK: return VK_CAPITAL;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_END: return VK_END;
        case SDLK_HOME: return VK_HOME;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_INSERT: return VK_INSERT;
        case SDLK_DELETE: return VK_DELETE;
        case SDLK_KP_0: return VK_NUMPAD0;
        case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
        case SDLK_KP_PLUS: return VK_ADD;
        case SDLK_KP_MINUS: return VK_SUBTRACT;
        case SDLK_KP_PERIOD: return VK_DECIMAL;
        case SDLK_KP_DIVIDE: return VK_DIVIDE;
        case SDLK_SEMICOLON: return VK_OEM_1;
        case SDLK_EQUALS: return VK_OEM_PLUS;
        case SDLK_COMMA: return VK_OEM_COMMA;
        case SDLK_MINUS: return VK_OEM_MINUS;
        case SDLK_PERIOD: return VK_OEM_PERIOD;
        case SDLK_SLASH: return VK_OEM_2;
        case SDLK_BACKQUOTE: return VK_OEM_3;
        case SDLK_LEFTBRACKET: return VK_OEM_4;
        case SDLK_BACKSLASH: return VK_OEM_5;
        case SDLK_RIGHTBRACKET: return VK_OEM_6;
        case SDLK_QUOTE: return VK_OEM_7;
        default: return -1;
    }
}

// Window coordinates (points) to drawable pixels, so the mouse maps onto
// what is drawn on a high-DPI screen.
static void To_Drawable(SDL_Window* win, int* x, int* y) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(win, &ww, &wh);
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    // A zero size from either query leaves the coordinates as they are. The 64-bit product avoids
    // overflow. Example: an 800x600 window with a 1600x1200 drawable turns x = 100 into 200.
    if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
        *x = (int)((long long)*x * dw / ww);
        *y = (int)((long long)*y * dh / wh);
    }
}

static bool Translate(const SDL_Event& e, platform_msg* m) {
    switch (e.type) {
        case SDL_QUIT:
            *m = {WM_CLOSE, 0, 0};
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int vk = Platform_Key_To_VK(e.key.keysym.sym);
            // Keys that Platform_Key_To_VK maps to -1 produce no message, and the loop polls the
            // next event.
            if (vk < 0 || vk > 255) return false;  // outside the key table: dropped
            *m = {e.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, (uint64_t)vk, 0};
            return true;
        }
        case SDL_MOUSEMOTION: {
            int x = e.motion.x, y = e.motion.y;
            SDL_Window* w = SDL_GetWindowFromID(e.motion.windowID);
            if (w) To_Drawable(w, &x, &y);
            // Clamped because Make_LParam keeps 16 bits: an x of -1 would otherwise arrive as
            // 65535.
            if (x < 0) x = 0;
            if (y < 0) y = 0;
            *m = {WM_MOUSEMOVE, 0, Make_LParam(x, y)};
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            int x = e.button.x, y = e.button.y;
            SDL_Window* w = SDL_GetWindowFromID(e.button.windowID);
            if (w) To_Drawable(w, &x, &y);
            unsigned id;
            if (e.button.button == SDL_BUTTON_LEFT) id = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            else if (e.button.button == SDL_BUTTON_RIGHT) id = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            else if (e.button.button == SDL_BUTTON_MIDDLE) id = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
            else return false;
            *m = {id, 0, Make_LParam(x < 0 ? 0 : x, y < 0 ? 0 : y)};
            return true;
        }
        case SDL_MOUSEWHEEL: {
            int dy = e.wheel.y;
            // Flipped wheels are negated so a positive dy always means the same direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            if (dy == 0) return false;
            // Only the sign is kept: every step is ±120. The delta goes in wParam's high 16 bits,
            // so -120 (0xFF88) becomes 0xFF880000.
            int delta = dy > 0 ? 120 : -120;
            *m = {WM_MOUSEWHEEL, (uint64_t)((uint32_t)(uint16_t)(int16_t)delta << 16), 0};
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    *m = {WM_CLOSE, 0, 0};
                    return true;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    // Counted for Platform_Exposure_Count, but the game gets no message for it.
                    Platform_Note_Exposure();
                    return false;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    Platform_Note_Exposure();
                    int dw = e.window.data1, dh = e.window.data2;
                    // data1/data2 are the window size in points; Platform_Drawable_Size replaces
                    // them with pixels, and the point size is used only if that query gives no
                    // positive size.
                    Platform_Drawable_Size(&dw, &dh);
                    if (dw <= 0 || dh <= 0) dw = e.window.data1, dh = e.window.data2;
                    *m = {WM_SIZE, 0, Make_LParam(dw, dh)};
                    return true;
                }
                case SDL_WINDOWEVENT_MOVED:
                    *m = {WM_MOVE, 0, Make_LParam(e.window.data1, e.window.data2)};
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    *m = {WM_ACTIVATE, e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1u : 0u, 0};
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

static bool Take_Window_Loss(platform_msg* msg) {
    // Reports the loss only once; later calls return false until Platform_Clear_Quit_Request.
    if (!window_lost || window_loss_delivered) return false;
    window_loss_delivered = true;
    *msg = {WM_DESTROY, 0, 0};
    return true;
}

bool Platform_Peek_Message(platform_msg* msg) {
    // Checked before everything else, so a signal overtakes queued messages; it counts as a taken
    // close for Platform_Quit_Requested.
    if (quit_signal && !quit_signal_delivered) {
        quit_signal_delivered = true;
        close_taken = true;
        *msg = {WM_CLOSE, 0, 0};
        return true;
    }
    if (Take_Window_Loss(msg)) return true;
    if (!injected.empty()) {
        *msg = injected.front();
        injected.pop_front();
        if (msg->message == WM_CLOSE) close_taken = true;
        // An injected WM_DESTROY also counts as already delivered, so Take_Window_Loss does not
        // report it a second time.
        if (msg->message == WM_DESTROY) window_lost = window_loss_delivered = true;
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event e;
    // Events the game has no message for are skipped here.
    while (SDL_PollEvent(&e)) {
        // Dropped input does not end the loop; polling goes on to the next event.
        if (!take_window_input && Is_Input(e)) continue;
        if (Translate(e, msg)) {
            if (msg->message == WM_CLOSE) close_taken = true;
            return true;
        }
    }
    // The window's loss is seen while the events are read.
    return Take_Window_Loss(msg);
}

void Platform_Wait(int ms) {
    if (ms <= 0) return;
    // Something is already waiting for Platform_Peek_Message, so sleeping would only delay it.
    if (!injected.empty() || (quit_signal && !quit_signal_delivered) || (window_lost && !window_loss_delivered))
        return;
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        // A null event pointer waits for an event without removing it from the queue.
        SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    // Example: ms = 1500 sleeps {1 s, 500000000 ns}.
    timespec ts{ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}
