// The window procedure: records input state for the phases to read.
#include <cmath>
#include <cstdio>

#include "ai/ai.h"
#include "game/game_local.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

using namespace editor_mode;

// Where the window last saw the pointer, and the view it was read through.
// The camera code that moves the view under the pointer carries the world
// point along; a view set afresh (a new scene's camera and zoom) or moved
// by a screen's script is not, so the pointer is read through it again.
struct pointer_view {
    float zoom, ratio, cam_x, cam_y;
    int width, height;
    bool operator==(const pointer_view& o) const {
        return zoom == o.zoom && ratio == o.ratio && cam_x == o.cam_x && cam_y == o.cam_y && width == o.width &&
               height == o.height;
    }
};
static bool pointer_seen = false;
static int pointer_px = 0, pointer_py = 0;
static pointer_view pointer_read_in{};

static pointer_view View_Now() { return {zoom_factor, sc_ratio, camX, camY, client_width, client_height}; }

static void Read_Pointer(int px, int py) {
    // Mapped from the drawable size, so a resized or high-DPI window still
    // covers -zoom..zoom across.
    int hw = client_width / 2;
    int hh = client_height / 2;
    float mx = hw != 0 ? (float)px / (float)hw : (float)px;
    mx = (mx - 1.0f) * zoom_factor;
    float my = hh != 0 ? (float)py / (float)hh : (float)py;
    my = -((my - 1.0f) * zoom_factor * sc_ratio);
    real_mouseX = mx;
    real_mouseY = my;
    UpdateMouseCursor();
    if (hud) {
        float w = hud27width * 1.3f;
        float h = hud27height * 1.3f;
        object& item = hud[hud_index::HUD_CARRIED];
        item.width = w;
        item.height = h;
        item.x = item.w = mx - w / 2;
        item.y = item.z = my - h / 2;
        object& right = hud[hud_index::HUD_CARRIED_RIGHT];
        right.width = w;
        right.height = h;
        right.x = item.x + w;
        right.y = item.y;
    }
    hud_mouseX = mouseX = mx - camX;
    hud_mouseY = mouseY = my - camY;
    pointer_seen = true;
    pointer_px = px;
    pointer_py = py;
    pointer_read_in = View_Now();
}

static void Mouse_Move(int px, int py) {
    Read_Pointer(px, py);
    mouse_stop = false;
}

void Pointer_Follows_View() {
    if (pointer_seen && !(pointer_read_in == View_Now())) Read_Pointer(pointer_px, pointer_py);
}

void Pointer_Forget() { pointer_seen = false; }

// Steps a selection through count entries, wrapping at both ends.
static int Step_Wrapped(int current, int step, int count) {
    if (count <= 0) return 0;
    int next = current + step;
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

static void Editor_Button(bool forward) {
    int step = forward ? 1 : -1;
    if (mode == WAYPOINT_MODE) pt_selection = Step_Wrapped(pt_selection, step, no_points);
    else if (mode == NODES_MODE) nde_selection = Step_Wrapped(nde_selection, step, no_nodes);
}

static void Editor_Add_At_View_Centre() {
    float cx = -camX, cy = -camY;
    if (mode >= PLACEMENT_MODE && mode <= CAMERA_MODE) {
        if (!sprite || no_sprites >= MAX_SPRITES) return;
        object& o = sprite[no_sprites];
        o = object{};
        o.width = o.box_width = 0.4f;
        o.height = o.box_height = 0.9f;
        o.x = o.w = cx - 0.2f;
        o.y = o.z = cy - 0.45f;
        o.alpha = o.light = 1.0f;
        o.priority = 2;
        o.fx_id = o.anim = -1;
        o.file_full = true;
        selection = no_sprites++;
    } else if (mode == WAYPOINT_MODE || mode == NODES_MODE) {
        bool waypoints = mode == WAYPOINT_MODE;
        a_point* list = waypoints ? points : nodes;
        int& count = waypoints ? no_points : no_nodes;
        int cap = waypoints ? MAX_POINTS : MAX_NODES;
        if (count >= cap) return;
        list[count] = a_point{};
        list[count].x = cx;
        list[count].y = cy;
        list[count].active = true;
        (waypoints ? pt_selection : nde_selection) = count++;
    }
}

static void Editor_Wheel(int step) {
    if (mode == TILING_MODE) {
        mouse_brush += step;
        if (mouse_brush < 0) mouse_brush = 0;
        if (mouse_brush > 511) mouse_brush = 511;
        return;
    }
    if (mode < PLACEMENT_MODE || mode > NODES_MODE || !Valid_Sprite(selection) || numsubmtls <= 0) return;
    object& o = sprite[selection];
    int id = o.id + step;
    if (id < 0) id = 0;
    if (id >= numsubmtls) id = numsubmtls - 1;
    o.id = id;
    o.fx_id = Is_Sheet_Texture(id) ? animation_fx[id] : -1;
}

// A close never loses progress unasked: when the slot cannot be saved, the
// player who closed the window is asked as Escape asks, and may stay. A
// termination, or the window's loss (nothing is left to stay in), cannot wait
// for an answer: it says what was lost and ends the game with an exit code
// that says so too.
static void Close_Window(bool may_stay) {
    if (!Save_Progress_For_Leaving()) {
        // While the question waits the close is no quit request: its box is shown.
        if (may_stay) Platform_Refuse_Close();
        if (!Leave_Without_Saving(may_stay)) return;
        if (!may_stay) Platform_Post_Quit(EXIT_PROGRESS_LOST);
    }
    end_sfx = 3;
    quitting = true;
    quit_timer = TimerNow() + 100;
}

// A key that went down since the keyboard phase last ran, and one whose
// release waits until that phase has seen the press: a quick tap whose down
// and up arrive in one batch of messages is never lost.
static bool key_unseen[256];
static bool key_release_waiting[256];

void Keys_Seen_By_Keyboard_Phase() {
    for (int k = 0; k < 256; ++k) {
        key_unseen[k] = false;
        if (key_release_waiting[k]) {
            key_release_waiting[k] = false;
            keys[k] = false;
        }
    }
}

// The same for the left button: a press the main tick has not yet seen
// keeps mouseleft through its release. A menu that is still fading in takes
// no clicks, so there the press waits until the menu takes them, unless the
// pointer moves on first: a click is not spent where it was not made.
static bool click_unseen = false;
static bool click_release_waiting = false;
static float click_x = 0, click_y = 0;
constexpr float CLICK_SLOP = 0.02f;  // about five pixels of a steady hand

static void Drop_Waiting_Click() {
    if (click_release_waiting) mouseleft = false;
    click_release_waiting = false;
    click_unseen = false;
}

void Click_Seen_By_Main_Tick(bool menu_fading_in) {
    if (menu_fading_in && mouseleft && click_unseen) return;
    Drop_Waiting_Click();
}

int64_t WndProc(unsigned message, uint64_t wParam, int64_t lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
            // Codes outside the table are dropped.
            if (wParam >= 256) return 0;
            if (message == WM_KEYDOWN) {
                keys[wParam] = true;
                key_unseen[wParam] = true;
                key_release_waiting[wParam] = false;
            } else if (key_unseen[wParam] && keys[wParam]) {
                key_release_waiting[wParam] = true;
            } else {
                keys[wParam] = false;
            }
            return 0;
        case WM_MOUSEMOVE:
            Mouse_Move(Lo_Word(lParam), Hi_Word(lParam));
            if (click_release_waiting &&
                (std::fabs(real_mouseX - click_x) > CLICK_SLOP || std::fabs(real_mouseY - click_y) > CLICK_SLOP))
                Drop_Waiting_Click();
            return 1;
        case WM_LBUTTONDOWN:
            UpdateMouseCursor();
            if (!next_scene) {
                mouseleft = true;
                click_unseen = true;
                click_release_waiting = false;
                click_x = real_mouseX;
                click_y = real_mouseY;
            }
            if (mode != PLAY_MODE) Editor_Button(false);
            return 1;
        case WM_LBUTTONUP:
            // A scene that is being left takes no click.
            if (click_unseen && mouseleft && !next_scene) click_release_waiting = true;
            else mouseleft = click_unseen = click_release_waiting = false;
            UpdateMouseCursor();
            return 1;
        case WM_RBUTTONDOWN:
            mouseright = true;
            Reload_Request(false);
            if (mode != PLAY_MODE) Editor_Button(true);
            return 1;
        case WM_RBUTTONUP:
            mouseright = false;
            return 1;
        case WM_MBUTTONDOWN:
            mousemiddle = true;
            return 1;
        case WM_MBUTTONUP:
            mousemiddle = false;
            if (mode != PLAY_MODE) Editor_Add_At_View_Centre();
            return 1;
        case WM_MOUSEWHEEL: {
            int delta = (int16_t)(uint16_t)((wParam >> 16) & 0xFFFF);
            if (delta > 0) {
                if (game_mode == game_mode_code::walk) Scroll_Next_Weapon(0);
                mousewheel = 1;
            } else if (delta < 0) {
                if (game_mode == game_mode_code::walk) Scroll_Next_Weapon(1);
                mousewheel = 2;
            }
            if (delta != 0 && mode != PLAY_MODE) Editor_Wheel(delta > 0 ? 1 : -1);
            return 1;
        }
        case WM_CLOSE:
            Close_Window(!Platform_Quit_Signalled() && !Platform_Window_Lost());
            return 0;
        case WM_DESTROY:
            std::fprintf(stderr, "The game's window was destroyed by another program: the game ends.\n");
            Close_Window(false);
            return 0;
        case WM_SIZE:
            client_width = Lo_Word(lParam);
            client_height = Hi_Word(lParam);
            ReSizeGLScene(client_width, client_height);
            Set_Screen_Ratio();
            return 0;
        case WM_MOVE:
            saved_window_posX = (int16_t)Lo_Word(lParam);
            saved_window_posY = (int16_t)Hi_Word(lParam);
            return 1;
        case WM_ACTIVATE:
            return 0;
        case WM_SYSCOMMAND:
            if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) return 0;
            return 1;
        default:
            return 1;
    }
}
