// The platform layer: window and OpenGL context, events, the clock, message
// boxes, web pages and the single-instance lock. Only platform/ includes SDL
// or system headers; the rest of the game speaks in the terms below.
#pragma once

#include <cstdint>

// ---- Clock -----------------------------------------------------------------

// The clock record. "performance_timer" is the monotonic counter (counts in
// nanoseconds); the multimedia fields stay for a machine without it.
struct timer_record {
    int64_t frequency;
    float resolution;
    uint32_t mm_timer_start;
    uint32_t mm_timer_elapsed;
    bool performance_timer;
    int64_t performance_timer_start;
    int64_t performance_timer_elapsed;
};
extern timer_record timer;

void TimerInit();
// Milliseconds since TimerInit as a float (loses whole-ms precision after
// about 4.6 hours; game code reads TimerNow instead).
float TimerGetTime();
// Whole milliseconds since TimerInit, from the 64-bit count: exact for the
// whole run. Every "now" of the game is this value.
int TimerNow();

// Test seam: a fake time source advanced by hand (milliseconds).
void Clock_Use_Fake(bool on);
void Clock_Fake_Set(int64_t ms);
void Clock_Fake_Advance(int64_t ms);
// Raw counter of the active source and its counts per second.
int64_t Clock_Counter();
int64_t Clock_Frequency();

// Sleeps for up to ms milliseconds or until an input event arrives.
void Platform_Wait(int ms);

// ---- Messages --------------------------------------------------------------

// Ids of the messages Platform_Peek_Message hands to the window procedure
// (game/wndproc.cpp): SDL's window, key and pointer events, a quit signal,
// the window's loss and the game's own quit, each as one of these. The
// numbers are those Windows gives the same messages.
enum : unsigned {
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_SYSCOMMAND = 0x0112,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,
};
enum : unsigned { SC_SCREENSAVE = 0xF140, SC_MONITORPOWER = 0xF170 };

struct platform_msg {
    unsigned message;
    uint64_t wParam;
    int64_t lParam;
};

inline int64_t Make_LParam(int lo, int hi) {
    return (int64_t)(((uint32_t)(uint16_t)lo) | ((uint32_t)(uint16_t)hi << 16));
}
inline int Lo_Word(int64_t l) { return (int)(uint16_t)(l & 0xFFFF); }
inline int Hi_Word(int64_t l) { return (int)(uint16_t)((l >> 16) & 0xFFFF); }

// Takes one pending message without waiting; false when none is pending.
// After a quit signal the next message taken is WM_CLOSE (once); after the
// window's loss, WM_DESTROY (once).
bool Platform_Peek_Message(platform_msg* msg);
// From here on SIGTERM and SIGINT ask the game to quit as closing its window
// does; the handler only records the request.
void Platform_Catch_Quit_Signals();
// A quit was asked for from outside: a quit signal arrived, or the window's
// close was taken from the queue or waits in it.
bool Platform_Quit_Requested();
// A quit signal arrived: nobody is there to answer a question.
bool Platform_Quit_Signalled();
// Another program destroyed the game's window (a window manager's kill,
// "xdotool windowclose"): nothing is left to play in or to answer a question
// from. From then on it is a quit request that cannot be refused.
bool Platform_Window_Lost();
// The game refuses the window's close it took (the player chose to stay):
// from now on it is no quit request. A quit signal cannot be refused.
void Platform_Refuse_Close();
// Test seam: forgets the quit request.
void Platform_Clear_Quit_Request();
// Posts the quit message (the loop ends once it takes it).
void Platform_Post_Quit(int exit_code);
// Test seam: messages queued here are taken before any window event; a
// WM_CLOSE is taken as the window's close, a WM_DESTROY as its loss.
void Platform_Inject_Message(const platform_msg& msg);
// Test seam: with false the window's own pointer, key and focus events are
// dropped and only injected messages arrive. Tests sharing one X server
// would otherwise see the pointer enter their window as another closes.
void Platform_Take_Window_Input(bool take);

// Virtual-key code of an SDL key code; -1 for keys outside the 256 table.
int Platform_Key_To_VK(int key);

// ---- Window ----------------------------------------------------------------

// Creates the window with an OpenGL 1.x compatibility context (RGBA, double
// buffer, no depth buffer); title is UTF-8. false with *error set to the
// failing step.
bool Platform_Create_Window(const char* title, int x, int y, int width, int height,
                            bool fullscreen, const char** error);
void Platform_Destroy_Window();
// Test seam: every window creation fails with error until this is called
// with nullptr.
void Platform_Fail_Windows(const char* error);
bool Platform_Has_Window();
// Switches full screen in place: the GL context survives. Where no window
// manager carries the change out, the window is sized by hand (the desktop,
// or back to its windowed place and size).
bool Platform_Set_Fullscreen(bool on);
void Platform_Swap();
// Where the GL offers it (GLX_MESA_copy_sub_buffer), copies n rectangles
// (x, y, width, height each, pixels, y up from the bottom row) of the back
// buffer to the screen as one present and keeps the back buffer as it is;
// false, presenting nothing, elsewhere and when a rectangle reaches beyond
// the window as it is now (a frame drawn before its size changed).
bool Platform_Present_Rects(const int* xywh, int n);
bool Platform_Can_Present_Rect();
// Counts every present (swap or rectangle) since start, so a caller can tell
// whether someone else presented since its own last one.
unsigned Platform_Present_Count();
// Counts the events after which the window's picture may be lost or stale
// (created, shown, exposed, resized, restored, full screen switched).
unsigned Platform_Exposure_Count();
void Platform_Note_Exposure();
// Test seam: called with the frame about to be presented still in the back
// buffer (nullptr removes it).
void Platform_Set_Swap_Hook(void (*hook)());
// The window's drawable size in pixels (high-DPI aware), as the display
// server has it now.
void Platform_Drawable_Size(int* width, int* height);
void Platform_Desktop_Size(int* width, int* height);
// How far the displays reach together, from the desktop's top-left corner:
// where a window can be seen. false when it cannot be told (no display).
bool Platform_Desktop_Extent(int* width, int* height);
// Test seam: both report a desktop of width x height (0 x 0: the real one).
void Platform_Fake_Desktop(int width, int height);
void Platform_Show_Cursor(bool show);
void Platform_Grab_Cursor(bool grab);
void Platform_Set_Swap_Interval(int interval);

// ---- Message boxes ---------------------------------------------------------

enum { MB_OK = 0, MB_YESNO = 4 };
enum { MB_ICONSTOP = 0x10, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40 };
enum { IDOK = 1, IDYES = 6, IDNO = 7 };

// Shows a modal box; without a display the text goes to standard error and
// default_answer is returned. So it does once a quit has been asked for (a
// quit signal, or the window's close taken or waiting in the queue): nothing
// may hold a quitting game up. A quit signal that comes while the box waits
// closes it, and default_answer is returned at once. The box stays above the
// game's window (and above any other program's) while it waits, also where
// no window manager stacks the windows.
int Platform_Message_Box(const char* text, const char* caption, int flags, int default_answer);
// Test seam: a recorder that replaces the box (nullptr restores it).
using message_box_hook = int (*)(const char* text, const char* caption, int flags, int default_answer);
void Platform_Set_Message_Box_Hook(message_box_hook hook);

// Shorthand for the game's file errors: "ERROR" caption, OK button.
void Error_Box(const char* text);

// ---- Misc ------------------------------------------------------------------

bool Platform_Open_Url(const char* url);
// Test seam: a recorder that replaces opening a web page (nullptr restores it).
void Platform_Set_Open_Url_Hook(bool (*hook)(const char* url));
// Whether Caps Lock is toggled on.
bool Platform_Caps_Lock();
// Holds the single-copy lock (in place of the named mutex) of name and the
// working directory, where the settings, saves and snapshots live: false when
// another running copy in the same directory holds it. A lock that cannot be
// made at all does not stop the game (true).
bool Platform_Hold_Instance_Lock(const char* name);
void Platform_Release_Instance_Lock();
// Writes path atomically: a temporary beside it, then a rename.
bool Platform_Replace_File(const char* tmp_path, const char* path);
// A seed for the game's random draws that differs from one run to the next
// (the system's random source; where it fails, the wall clock's nanoseconds
// and the process id).
unsigned Platform_Random_Seed();

// ---- Audio -----------------------------------------------------------------

// One output device for the run. Effects are decoded whole when opened;
// streams are decoded a little at a time while they play, so a long track
// never sits in memory. Handles are small ints, -1 is the empty handle, and
// every call on an empty handle does nothing (a query answers false or 0).
// Volumes run 0..1 and pans -1 (left) .. 1 (right); values outside are
// clamped.

// Opens the default device; true when one is open (a second call keeps it).
bool Audio_Open_Device();
bool Audio_Has_Device();
// Closes every effect and stream, then the device.
void Audio_Close_Device();

enum { AUDIO_SINGLE = 0, AUDIO_MULTIPLE = 1 };
// SINGLE: one voice, a play restarts it. MULTIPLE: every play adds a voice.
int Audio_Open_Effect(const char* path, int playback);
void Audio_Close_Effect(int effect);
void Audio_Effect_Play(int effect);
void Audio_Effect_Stop(int effect);
// A SINGLE effect's playing voice changes at once; a MULTIPLE effect's
// volume and pan apply to the voices started after the call.
void Audio_Effect_Volume(int effect, float volume);
void Audio_Effect_Pan(int effect, float pan);
// How many voices of the effect are sounding now.
int Audio_Effect_Voices(int effect);

int Audio_Open_Stream(const char* path);
void Audio_Close_Stream(int stream);
// Play does nothing to a playing stream; stop keeps the position, so the
// next play resumes there; rewind moves the position back to the start.
void Audio_Stream_Play(int stream);
void Audio_Stream_Stop(int stream);
void Audio_Stream_Rewind(int stream);
bool Audio_Stream_Playing(int stream);
void Audio_Stream_Volume(int stream, float volume);
// On: the end of the file leads back to its start. Off: the stream ends.
void Audio_Stream_Repeat(int stream, bool on);
// The frame the stream plays (or resumes at) now, counted from the start.
int64_t Audio_Stream_Position(int stream);

// Feeds the playing streams their next decoded buffers. Call it often (every
// main tick): a stream queues 0.2 s when it starts and up to 0.6 s later, so
// a stall shorter than that goes unheard and a longer one only leaves a gap.
void Audio_Update();

// ---- UDP datagram sockets ----------------------------------------------------

// IPv4 datagram sockets. Handles are small ints, -1 (SOCKET_NONE) the empty
// handle; every call on it does nothing (a query answers false, 0 or -1).
// An address travels as the 16-byte IPv4 socket address image (family, port
// in network byte order, address, 8 zero bytes) and is compared whole.
struct socket_address {
    uint8_t bytes[16];
};
constexpr int SOCKET_NONE = -1;

// The address of dotted text "a.b.c.d" and port 0..65535; false (and *out
// untouched) for anything else.
bool Socket_Make_Address(const char* text, int port, socket_address* out);
// "a.b.c.d:port" of an address, for messages.
void Socket_Address_Text(const socket_address& a, char* out, int cap);
// The local host's name; false when the network stack does not answer.
bool Socket_Host_Name(char* out, int cap);

// SOCKET_NONE on failure, with the system's own words for why in reason
// (cap bytes) when that is given.
int Socket_Open_Datagram(char* reason = nullptr, int cap = 0);
bool Socket_Enable_Broadcast(int s);
// Why a bind failed: the port is held by another socket, the address is
// none of this machine's, this user has no right to the port (ports below
// 1024 need one), or something else (a bad handle, ...).
enum class bind_failure { none, port_in_use, address_missing, no_right, other };
// false on failure, with the reason in *why when why is given and the
// system's own words for it in reason (cap bytes) when that is given.
bool Socket_Bind(int s, const socket_address& a, bind_failure* why = nullptr, char* reason = nullptr, int cap = 0);
void Socket_Close(int s);
// A datagram is waiting; never waits.
bool Socket_Has_Data(int s);
// Takes one waiting datagram into buf without waiting and writes its sender
// to *from. The result is the datagram's whole size, which is larger than
// cap when the bytes past cap were cut off; 0 when nothing waited (from is
// then untouched); -1 on an error.
int Socket_Receive(int s, void* buf, int cap, socket_address* from);
// Sends size bytes to `to`; the bytes sent, or -1.
int Socket_Send(int s, const void* data, int size, const socket_address& to);
