#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

static message_box_hook box_hook = nullptr;

void Platform_Set_Message_Box_Hook(message_box_hook hook) { box_hook = hook; }

static bool Display_Available() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

int Platform_Message_Box(const char* text, const char* caption, int flags, int default_answer) {
    // Events that came in since the last pump, a close among them, count.
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PumpEvents();
    bool quitting = Platform_Quit_Requested();
    if (box_hook && !quitting) return box_hook(text, caption, flags, default_answer);
    if (quitting || !Display_Available()) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
        return default_answer;
    }
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    if ((flags & 0xF0) == MB_ICONSTOP) kind = SDL_MESSAGEBOX_ERROR;
    else if ((flags & 0xF0) == MB_ICONEXCLAMATION) kind = SDL_MESSAGEBOX_WARNING;

    SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"}};
    SDL_MessageBoxButtonData yesno[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"}};
    bool ask = (flags & 0x0F) == MB_YESNO;
    SDL_MessageBoxData data{};
    data.flags = kind;
    data.title = caption;
    data.message = text;
    data.numbuttons = ask ? 2 : 1;
    data.buttons = ask ? yesno : ok;
    int pressed = default_answer;
    // A full-screen window holds the pointer: let go of it while the box
    // waits for its answer, or nothing can press the box's buttons.
    // Before the window exists video is not up, and SDL has no window to ask
    // about (it would crash asking).
    SDL_Window* grabbed = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetGrabbedWindow() : nullptr;
    if (grabbed) SDL_SetWindowGrab(grabbed, SDL_FALSE);
    int shown = SDL_ShowMessageBox(&data, &pressed);
    if (grabbed) SDL_SetWindowGrab(grabbed, SDL_TRUE);
    if (shown != 0) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
        return default_answer;
    }
    return pressed < 0 ? default_answer : pressed;
}

void Error_Box(const char* text) { Platform_Message_Box(text, "ERROR", MB_OK | MB_ICONEXCLAMATION, IDOK); }

static bool (*open_url_hook)(const char*) = nullptr;

void Platform_Set_Open_Url_Hook(bool (*hook)(const char* url)) { open_url_hook = hook; }

bool Platform_Open_Url(const char* url) {
    if (!url) return false;
    if (open_url_hook) return open_url_hook(url);
    return SDL_OpenURL(url) == 0;
}

bool Platform_Caps_Lock() { return (SDL_GetModState() & KMOD_CAPS) != 0; }

static int lock_fd = -1;

bool Platform_Hold_Instance_Lock(const char* name) {
    if (lock_fd >= 0) return true;
    // One lock per working directory: copies that run elsewhere share no files.
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return true;
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const char* p = cwd; *p; ++p) h = (h ^ (unsigned char)*p) * 1099511628211ull;
    char path[512];
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || !*dir) dir = "/tmp";
    std::snprintf(path, sizeof path, "%s/%s-%016llx.lock", dir, name, (unsigned long long)h);
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no lock to be had: run unguarded
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        return err != EWOULDBLOCK;  // only a copy holding it refuses this one
    }
    lock_fd = fd;
    return true;
}

void Platform_Release_Instance_Lock() {
    if (lock_fd >= 0) close(lock_fd);
    lock_fd = -1;
}

bool Platform_Replace_File(const char* tmp_path, const char* path) {
    // Flush the temporary to disk before it takes the target's name.
    int fd = open(tmp_path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return std::rename(tmp_path, path) == 0;
}
