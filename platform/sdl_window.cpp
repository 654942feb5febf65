#include <GL/glx.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_local.h"

static SDL_Window* window = nullptr;
static SDL_GLContext context = nullptr;
static bool video_up = false;
static unsigned present_count = 0, exposure_count = 0;

// Copying a rectangle of the back buffer to the window, on X with a GL that
// offers it; the back buffer stays as drawn.
using copy_sub_buffer_fn = void (*)(Display*, GLXDrawable, int, int, int, int);
static copy_sub_buffer_fn copy_sub_buffer = nullptr;
static Display* x_display = nullptr;
static ::Window x_window = 0;
// The connection whose window another program destroyed: errors of a
// window not there are expected on it from then on.
static Display* lost_display = nullptr;

// The window's size at the last whole swap: the GL takes a new size of the
// window in at a swap, so a copy of part of the back buffer before it would
// be taken from a buffer of the old size.
static int swapped_w = -1, swapped_h = -1;

// The windowed geometry full screen returns to.
static int windowed_x = 0, windowed_y = 0, windowed_w = 0, windowed_h = 0;

static bool Real_Size(int* width, int* height);

static void Find_Copy_Sub_Buffer() {
    copy_sub_buffer = nullptr;
    x_display = nullptr;
    x_window = 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    x_display = info.info.x11.display;
    x_window = info.info.x11.window;
    // A new context starts at the window's size: the first frame may be
    // presented in part.
    if (!Real_Size(&swapped_w, &swapped_h)) swapped_w = swapped_h = -1;
    const char* ext = glXQueryExtensionsString(x_display, DefaultScreen(x_display));
    if (!ext || !std::strstr(ext, "GLX_MESA_copy_sub_buffer")) return;
    copy_sub_buffer = reinterpret_cast<copy_sub_buffer_fn>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

// The window's size as the X server has it: SDL's own record follows a
// full-screen request at once, whether or not anything carried it out.
static bool Real_Size(int* width, int* height) {
    if (x_display && x_window) {
        ::Window root;
        int x, y;
        unsigned w, h, border, depth;
        if (XGetGeometry(x_display, x_window, &root, &x, &y, &w, &h, &border, &depth)) {
            *width = (int)w;
            *height = (int)h;
            return true;
        }
    }
    if (!window) return false;
    SDL_GL_GetDrawableSize(window, width, height);
    return true;
}

static void Note_Lost() {
    lost_display = x_display;
    Platform_Note_Window_Lost();
}

// An X error is reported, never the end of the game (Xlib's own handler
// exits); the next frame is presented whole. One that finds the window no
// window at all on the game's own connection (the message box's watcher has
// one of its own) means another program destroyed it; what is asked of it
// while the game leaves fails as expected, unreported.
static int X_Error(Display* display, XErrorEvent* e) {
    const bool no_window = e->error_code == BadWindow || e->error_code == BadDrawable;
    if (no_window && display == x_display && x_window != 0 && e->resourceid == x_window) Note_Lost();
    if (no_window && display == lost_display) return 0;
    static int reported = 0;
    if (reported < 5) {
        char text[256] = "";
        XGetErrorText(display, e->error_code, text, sizeof text);
        std::fprintf(stderr, "X error: %s (request %d.%d), ignored\n", text, (int)e->request_code,
                     (int)e->minor_code);
        ++reported;
    }
    Platform_Note_Exposure();
    return 0;
}

static bool Window_Manager_Running() {
    Atom check = XInternAtom(x_display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    bool running = XGetWindowProperty(x_display, DefaultRootWindow(x_display), check, 0, 1, False, XA_WINDOW,
                                      &type, &format, &n, &after, &data) == Success &&
                   n > 0;
    if (data) XFree(data);
    return running;
}

// Where no window manager carries out a full-screen change, the window is
// moved and sized by hand, as creation sizes a full-screen window itself.
static void Carry_Out_Mode(bool full) {
    if (!x_display || !x_window) return;
    XSync(x_display, False);
    if (Window_Manager_Running()) return;
    int x = windowed_x, y = windowed_y, w = windowed_w, h = windowed_h;
    if (full) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return;
        x = y = 0;
        w = mode.w;
        h = mode.h;
    }
    if (w <= 0 || h <= 0) return;
    XMoveResizeWindow(x_display, x_window, x, y, (unsigned)w, (unsigned)h);
    XSync(x_display, False);
}

// SDL says nothing when another program destroys the window: the X server's
// note of it is looked at here. The X events SDL passes on are dropped after.
static int SDLCALL Watch_Window(void*, SDL_Event* e) {
    if (e->type != SDL_SYSWMEVENT) return 1;
    const SDL_SysWMmsg* m = e->syswm.msg;
    if (m && m->subsystem == SDL_SYSWM_X11 && x_window != 0 && m->msg.x11.event.type == DestroyNotify &&
        m->msg.x11.event.xdestroywindow.window == x_window)
        Note_Lost();
    return 0;
}

static const char* fail_with = nullptr;

void Platform_Fail_Windows(const char* error) { fail_with = error; }

static bool Video_Init() {
    if (video_up) return true;
    // The window lives on an X server (this layer speaks X to it). Where none
    // answers, SDL would fall back to its off-screen driver and the game would
    // run on with no window to see or close; a driver the user names stands.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The window's close is one message: SDL would send a quit event after
    // it too, and a close the player refuses would come back as that.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    video_up = true;
    XSetErrorHandler(X_Error);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SetEventFilter(Watch_Window, nullptr);
    return true;
}

bool Platform_Create_Window(const char* title, int x, int y, int width, int height,
                            bool fullscreen, const char** error) {
    static const char* dummy;
    if (!error) error = &dummy;
    if (fail_with) {
        *error = fail_with;
        return false;
    }
    if (!Video_Init()) {
        *error = "Failed To Register The Window Class.";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int px = fullscreen ? 0 : x;
    int py = fullscreen ? 0 : y;
    windowed_x = x;
    windowed_y = y;
    windowed_w = width;
    windowed_h = height;
    if (fullscreen) {
        // Created at the desktop's size, so the window covers the screen even
        // where no window manager carries out the full-screen request.
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        }
    }
    window = SDL_CreateWindow(title, px, py, width, height, flags);
    if (!window) {
        *error = "Window Creation Error.";
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        *error = "Can't Create A GL Rendering Context.";
        Platform_Destroy_Window();
        return false;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        *error = "Can't Activate The GL Rendering Context.";
        Platform_Destroy_Window();
        return false;
    }
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    lost_display = nullptr;
    Find_Copy_Sub_Buffer();
    Platform_Note_Exposure();
    return true;
}

void Platform_Destroy_Window() {
    if (context) {
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    copy_sub_buffer = nullptr;
    x_display = nullptr;
    x_window = 0;
    swapped_w = swapped_h = -1;
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
}

bool Platform_Has_Window() { return window != nullptr; }

bool Platform_Destroy_Window_From_Outside() {
    if (!x_window) return false;
    Display* other = XOpenDisplay(nullptr);
    if (!other) return false;
    XDestroyWindow(other, x_window);
    XSync(other, False);
    XCloseDisplay(other);
    return true;
}

SDL_Window* Platform_Sdl_Window() { return window; }

bool Platform_Set_Fullscreen(bool on) {
    if (!window) return false;
    Platform_Note_Exposure();
    const bool was_full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (on && !was_full) {
        SDL_GetWindowPosition(window, &windowed_x, &windowed_y);
        Real_Size(&windowed_w, &windowed_h);
    }
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    Carry_Out_Mode(on);
    return true;
}

static void (*swap_hook)() = nullptr;
void Platform_Set_Swap_Hook(void (*hook)()) { swap_hook = hook; }

void Platform_Swap() {
    if (!window) return;
    if (swap_hook) swap_hook();
    SDL_GL_SwapWindow(window);
    if (!Real_Size(&swapped_w, &swapped_h)) swapped_w = swapped_h = -1;
    ++present_count;
}

bool Platform_Can_Present_Rect() { return window && copy_sub_buffer; }

bool Platform_Present_Rects(const int* xywh, int n) {
    if (!Platform_Can_Present_Rect()) return false;
    // A frame drawn for a larger window than the one there now (its size
    // changed under it) is swapped whole: a copy from beyond the back buffer
    // is an X error.
    int w = 0, h = 0;
    if (!Real_Size(&w, &h) || w != swapped_w || h != swapped_h) return false;
    for (int k = 0; k < n; ++k) {
        const int* r = xywh + 4 * k;
        if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > w || r[1] + r[3] > h) return false;
    }
    if (swap_hook) swap_hook();
    for (int k = 0; k < n; ++k) {
        const int* r = xywh + 4 * k;
        if (r[2] > 0 && r[3] > 0) copy_sub_buffer(x_display, x_window, r[0], r[1], r[2], r[3]);
    }
    ++present_count;
    return true;
}

unsigned Platform_Present_Count() { return present_count; }
unsigned Platform_Exposure_Count() { return exposure_count; }
void Platform_Note_Exposure() { ++exposure_count; }

void Platform_Set_Swap_Interval(int interval) {
    if (context) SDL_GL_SetSwapInterval(interval);
}

void Platform_Drawable_Size(int* width, int* height) {
    int w = 0, h = 0;
    if (!Real_Size(&w, &h)) w = h = 0;
    if (width) *width = w;
    if (height) *height = h;
}

static int fake_desktop_w = 0, fake_desktop_h = 0;

void Platform_Fake_Desktop(int width, int height) {
    fake_desktop_w = width;
    fake_desktop_h = height;
}

void Platform_Desktop_Size(int* width, int* height) {
    SDL_DisplayMode mode;
    int w = 1024, h = 768;
    if (fake_desktop_w > 0 && fake_desktop_h > 0) {
        w = fake_desktop_w;
        h = fake_desktop_h;
    } else if (Video_Init() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    if (width) *width = w;
    if (height) *height = h;
}

bool Platform_Desktop_Extent(int* width, int* height) {
    int w = 0, h = 0;
    if (fake_desktop_w > 0 && fake_desktop_h > 0) {
        w = fake_desktop_w;
        h = fake_desktop_h;
    } else {
        if (!Video_Init()) return false;
        const int displays = SDL_GetNumVideoDisplays();
        for (int i = 0; i < displays; ++i) {
            SDL_Rect r;
            if (SDL_GetDisplayBounds(i, &r) != 0) continue;
            if (r.x + r.w > w) w = r.x + r.w;
            if (r.y + r.h > h) h = r.y + r.h;
        }
        if (w <= 0 || h <= 0) return false;
    }
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

void Platform_Show_Cursor(bool show) {
    if (video_up) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Platform_Grab_Cursor(bool grab) {
    if (window) SDL_SetWindowGrab(window, grab ? SDL_TRUE : SDL_FALSE);
}
