#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/platform_local.h"

static message_box_hook box_hook = nullptr;

// ---- While a box waits ---------------------------------------------------------
// SDL shows an X box from a child process of its own and waits until that
// child ends. A quit signal must not wait behind it: the child's id comes
// through a pipe written right after the fork, and a watcher thread that
// lives only as long as the box ends the child once a quit signal has
// arrived (SDL then answers as for a box it could not show). The watcher
// also keeps the box above the windows of programs that raise themselves (a
// full-screen game does whenever it takes the pointer back) where no window
// manager stacks the windows; under one, the box is its owner's dialog.
// Nothing of the game runs meanwhile: its thread waits inside SDL.
namespace {

int box_pid_pipe[2] = {-1, -1};

// Runs in the child of every fork; only a box's fork finds the pipe open.
void Tell_Box_Pid() {
    if (box_pid_pipe[1] < 0) return;
    const pid_t me = getpid();
    if (write(box_pid_pipe[1], &me, sizeof me) != (ssize_t)sizeof me) box_pid_pipe[1] = -1;
}

struct box_atoms {
    Atom type, dialog, name, utf8;
};

// Reads a window's property of the given type and item format and hands its
// items and their count to `use`; false when the window has no such property.
template <typename Use>
bool Read_Property(Display* d, ::Window w, Atom property, Atom wanted, long length, int wanted_format, Use use) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(d, w, property, 0, length, False, wanted, &type, &format, &n, &after, &data) == Success &&
        data && format == wanted_format)
        found = use(data, n);
    if (data) XFree(data);
    return found;
}

bool Is_Dialog(Display* d, ::Window w, const box_atoms& a) {
    return Read_Property(d, w, a.type, XA_ATOM, 8, 32, [&](const unsigned char* data, unsigned long n) {
        const Atom* types = reinterpret_cast<const Atom*>(data);
        for (unsigned long k = 0; k < n; ++k)
            if (types[k] == a.dialog) return true;
        return false;
    });
}

bool Has_Name(Display* d, ::Window w, const box_atoms& a, const std::string& name) {
    return Read_Property(d, w, a.name, a.utf8, 256, 8, [&](const unsigned char* data, unsigned long n) {
        return name == std::string(reinterpret_cast<const char*>(data), n);
    });
}

// The box is a dialog among the root's children; a window above it that is
// no dialog (boxes of other copies are left to stack as they do) covers it,
// and it is raised again.
void Keep_Box_On_Top(Display* d, const box_atoms& a, const std::string& caption) {
    ::Window root = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n)) return;
    bool covered = false;
    for (unsigned k = n; k-- > 0;) {
        XWindowAttributes at;
        if (!XGetWindowAttributes(d, kids[k], &at) || at.map_state != IsViewable) continue;
        if (!Is_Dialog(d, kids[k], a)) {
            covered = true;
        } else if (covered && Has_Name(d, kids[k], a, caption)) {
            XRaiseWindow(d, kids[k]);
            XFlush(d);
        }
    }
    if (kids) XFree(kids);
}

class box_watcher {
  public:
    explicit box_watcher(const char* caption) : caption_(caption ? caption : "") {
        static bool told = pthread_atfork(nullptr, nullptr, Tell_Box_Pid) == 0;
        if (!told || pipe2(box_pid_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            box_pid_pipe[0] = box_pid_pipe[1] = -1;
            return;
        }
        thread_ = std::thread([this] { Watch(); });
        // The box's fork waits until the thread runs its loop: a thread still
        // starting may hold a lock of the allocator (the sanitizers' does not
        // take its locks around a fork), and the box's process would then
        // wait on it for ever before it shows.
        while (!running_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~box_watcher() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
        for (int& fd : box_pid_pipe) {
            if (fd >= 0) close(fd);
            fd = -1;
        }
    }
    box_watcher(const box_watcher&) = delete;
    box_watcher& operator=(const box_watcher&) = delete;

  private:
    void Watch() {
        running_ = true;
        Display* d = nullptr;
        box_atoms a{};
        pid_t child = -1;
        bool ended = false, no_display = false;
        while (!done_) {
            pollfd p{box_pid_pipe[0], POLLIN, 0};
            if (poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
                pid_t got = -1;
                if (read(box_pid_pipe[0], &got, sizeof got) == (ssize_t)sizeof got && child < 0) child = got;
            }
            if (!ended && child > 0 && Platform_Quit_Signalled()) {
                kill(child, SIGKILL);
                ended = true;
            }
            // Xlib only once the box's fork is done: a lock of Xlib's held
            // here at the fork would stay locked in the box's process.
            if (child > 0 && !d && !no_display) {
                // A connection of its own: the game's belongs to the waiting thread.
                d = XOpenDisplay(nullptr);
                no_display = !d;
                if (d) {
                    a.type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
                    a.dialog = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
                    a.name = XInternAtom(d, "_NET_WM_NAME", False);
                    a.utf8 = XInternAtom(d, "UTF8_STRING", False);
                }
            }
            if (d && !ended) Keep_Box_On_Top(d, a, caption_);
        }
        if (d) XCloseDisplay(d);
    }

    std::string caption_;
    std::atomic<bool> done_{false};
    std::atomic<bool> running_{false};
    std::thread thread_;
};

}  // namespace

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
    // The game's window owns it: a window manager keeps it above, centred on it.
    data.window = Platform_Sdl_Window();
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
    int shown;
    {
        box_watcher watcher(caption);
        shown = SDL_ShowMessageBox(&data, &pressed);
    }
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

unsigned Platform_Random_Seed() {
    unsigned seed = 0;
    if (getrandom(&seed, sizeof seed, GRND_NONBLOCK) == (ssize_t)sizeof seed) return seed;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return (unsigned)ts.tv_nsec ^ (unsigned)ts.tv_sec ^ ((unsigned)getpid() << 16);
}
