// The window procedure: records input state for the phases to read.
#include <cstdio>

#include "ai/ai.h"
#include "game/game.h"
#include "game/sound.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "world/world.h"

static void Mouse_Move(int px, int py) {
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
        object& item = hud[27];
        item.width = w;
        item.height = h;
        item.x = item.w = mx - w / 2;
        item.y = item.z = my - h / 2;
        object& right = hud[28];
        right.width = w;
        right.height = h;
        right.x = item.x + w;
        right.y = item.y;
    }
    hud_mouseX = mouseX = mx - camX;
    hud_mouseY = mouseY = my - camY;
    mouse_stop = false;
}

static void Right_Button_Reload() {
    using namespace unit_status;
    if (mode != 0 || game_mode != 3 || !Valid_Sprite(ply_id) || lock_player) return;
    const object& p = sprite[ply_id];
    if (p.status == STATUS_FALLING || player_in_water || has_crate_equipped || p.on_ladder || p.score <= 0)
        return;
    if (p.status == STATUS_FOOTSHOT) ShotIdle(ply_id);
    bool grenade = current_weapon >= 0 && current_weapon < INV_SLOTS &&
                   player_inv[current_weapon] == ITEM_GRENADE_INV;
    if (!grenade) Reload_Gun();
}

static void Close_Window() {
    if (current_file != -1 && game_mode == 3 && episode != 0) {
        char path[64];
        std::snprintf(path, sizeof path, "data/save/fragfile%i", current_file);
        SaveLevel(path);
    }
    end_sfx = 3;
    quitting = true;
    quit_timer = TimerNow() + 100;
}

int64_t WndProc(unsigned message, uint64_t wParam, int64_t lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
            // Codes outside the table are dropped.
            if (wParam < 256) keys[wParam] = message == WM_KEYDOWN;
            return 0;
        case WM_MOUSEMOVE:
            Mouse_Move(Lo_Word(lParam), Hi_Word(lParam));
            return 1;
        case WM_LBUTTONDOWN:
            UpdateMouseCursor();
            if (!next_scene) mouseleft = true;
            return 1;
        case WM_LBUTTONUP:
            mouseleft = false;
            UpdateMouseCursor();
            return 1;
        case WM_RBUTTONDOWN:
            mouseright = true;
            Right_Button_Reload();
            return 1;
        case WM_RBUTTONUP:
            mouseright = false;
            return 1;
        case WM_MBUTTONDOWN:
            mousemiddle = true;
            return 1;
        case WM_MBUTTONUP:
            mousemiddle = false;
            return 1;
        case WM_MOUSEWHEEL: {
            int delta = (int16_t)(uint16_t)((wParam >> 16) & 0xFFFF);
            if (delta > 0) {
                if (game_mode == 3) Scroll_Next_Weapon(0);
                mousewheel = 1;
            } else if (delta < 0) {
                if (game_mode == 3) Scroll_Next_Weapon(1);
                mousewheel = 2;
            }
            return 1;
        }
        case WM_CLOSE:
            Close_Window();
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
