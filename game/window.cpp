// The window and its OpenGL 1.x state: creation, destruction, projection.
#include <GL/gl.h>

#include "game/game_local.h"
#include "game/scene_load.h"
#include "scene/scene.h"

// Opens the game window through the platform layer, falling back from a refused fullscreen request
// to a window if the player agrees. It then sets an orthographic projection for the drawable size
// and the fixed blend state, and loads the opening scene. A failed creation tears the window down
// before its error box; a failed video change restores the last working size and ends the game.
static bool first_window = true;
static int pfd_bits = 0;  // colour depth of the first request, kept for the run

static void Window_Failure(const char* text) {
    KillGLWindow();
    Error_Box(text);
}

int CreateGLWindow(const char* title, int width, int height, int bits, bool fullscreenflag) {
    // The position is read from the old fullscreen flag before the new one is stored, so a window
    // leaving fullscreen opens at the origin.
    int posx = fullscreen ? 0 : saved_window_posX;
    int posy = fullscreen ? 0 : saved_window_posY;
    fullscreen = fullscreenflag;
    if (first_window) {
        pfd_bits = bits;
        first_window = false;
    }

    const char* error = nullptr;
    bool made = Platform_Create_Window(title, posx, posy, width, height, fullscreen, &error);
    if (!made && fullscreen) {
        int answer = Platform_Message_Box(
            "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?",
            "Open GL", MB_YESNO | MB_ICONEXCLAMATION, IDYES);
        if (answer != IDYES) {
            Platform_Message_Box("Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP, IDOK);
            return 0;
        }
        fullscreen = false;
        made = Platform_Create_Window(title, saved_window_posX, saved_window_posY, width, height, false, &error);
    }
    if (!made) {
        Window_Failure(error ? error : "Window Creation Error.");
        return 0;
    }
    Platform_Show_Cursor(false);
    // The loop paces frames itself; a blocking swap would stretch its phases.
    Platform_Set_Swap_Interval(0);

    int dw = width, dh = height;
    Platform_Drawable_Size(&dw, &dh);
    // A drawable that reports no size falls back to the requested size, so the viewport is never
    // empty.
    if (dw <= 0 || dh <= 0) {
        dw = width;
        dh = height;
    }
    client_width = dw;
    client_height = dh;
    ReSizeGLScene(dw, dh);
    if (!InitGL()) {
        Window_Failure("Initialization Failed.");
        return 0;
    }
    // Every window made here, including one made by a video change, restarts at episode 10, scene
    // 0.
    episode = 10;
    scene = 0;
    LoadScene(10, 0, false);
    return 1;
}

void KillGLWindow() {
    Platform_Show_Cursor(true);
    Platform_Grab_Cursor(false);
    Platform_Destroy_Window();
}

int InitGL() {
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DITHER);
    glDisable(GL_DEPTH_TEST);
    return 1;
}

void ReSizeGLScene(int width, int height) {
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view spans -zoom..zoom across and sc_ratio times that vertically, whatever the width and
    // height passed; those set only the viewport.
    glOrtho(-zoom_factor, zoom_factor, -zoom_factor * sc_ratio, zoom_factor * sc_ratio, -zoom_factor,
            zoom_factor);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Toggle_Fullscreen() {
    if (!Platform_Has_Window()) return;
    // The flag flips only once the platform has switched; the cursor is grabbed while fullscreen.
    if (!Platform_Set_Fullscreen(!fullscreen)) return;
    fullscreen = !fullscreen;
    Platform_Grab_Cursor(fullscreen);
    int dw = 0, dh = 0;
    Platform_Drawable_Size(&dw, &dh);
    if (dw > 0 && dh > 0) {
        client_width = dw;
        client_height = dh;
        ReSizeGLScene(dw, dh);
    }
}

bool Apply_Video_Change() {
    // The current size is kept so it can be restored if the new size fails.
    int width = sc_width, height = sc_height;
    KillGLWindow();
    if (CreateGLWindow(WINDOW_TITLE, new_sc_width, new_sc_height, sc_bits, fullscreen)) {
        SaveCFG();
        return true;
    }
    // The settings saved at shutdown keep the size that worked, so the next
    // start opens its window.
    new_sc_width = width;
    new_sc_height = height;
    Set_Screen_Ratio();
    done = true;
    return false;
}

void GetDesktopResolution(int& horizontal, int& vertical) {
    Platform_Desktop_Size(&horizontal, &vertical);
}
