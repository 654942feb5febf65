// The settings file (volumes, window, smoothing, the hard-mode unlock) and the
// last server address. Both are written through a temporary file and a
// rename, so a crash leaves the old file or the new one, never a torn one.
#include <cstdio>
#include <string>
#include <vector>

#include "world/state_game.h"
#include "world/view.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"
#include "world/state_sound.h"

namespace {

const char* const SETTINGS_FILE = "data/save/zeru.cfg";
const char* const ADDRESS_FILE = "ip.txt";
constexpr size_t SMALL_FILE_MAX = 64u << 10;

// A window size the platform can open; anything else in the file is damage,
// and taking it would leave a game that can never open its window again.
constexpr int WINDOW_SIDE_MIN = 200, WINDOW_SIDE_MAX = 16384;

float Limit_Volume(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The values read and the derived resolution, as a present file leaves them.
void Settings_Limits() {
    sfx_volume = Limit_Volume(sfx_volume);
    music_volume = Limit_Volume(music_volume);
    if (saved_window_posX < 0 || saved_window_posY < 0) saved_window_posX = saved_window_posY = 0;
    new_sc_width = sc_width;
    new_sc_height = sc_height;
    Set_Screen_Ratio();
}

// A value that is there but does not read is damage: the values after it
// would be read as whatever its bytes happen to hold. A file that only ends
// early is not.
bool Settings_Damaged(const void* data, size_t size) {
    static const char KINDS[] = "ffiiifiiiiii";  // the values in order: fraction or whole number
    text_reader r;
    Text_Reader_Init(r, data, size);
    float f;
    int v;
    for (const char* k = KINDS; *k && !r.failed; ++k) {
        if (*k == 'f') Read_Float(r, f);
        else Read_Int(r, v);
    }
    // A failed read stops at the first thing that is not white space.
    return r.failed && r.pos < r.end;
}

}  // namespace

bool Apply_Settings_Text(const void* data, size_t size) {
    if (Settings_Damaged(data, size)) return false;
    text_reader r;
    Text_Reader_Init(r, data, size);
    float f;
    int v;
    // Each value goes in as it is read; a file that ends early leaves the
    // rest as they were.
    if (Read_Float(r, f)) music_volume = f;
    if (Read_Float(r, f)) sfx_volume = f;
    if (Read_Int(r, v) && v >= WINDOW_SIDE_MIN && v <= WINDOW_SIDE_MAX) sc_width = v;
    if (Read_Int(r, v) && v >= WINDOW_SIDE_MIN && v <= WINDOW_SIDE_MAX) sc_height = v;
    if (Read_Int(r, v)) sc_bits = v;
    if (Read_Float(r, f)) sc_ratio = f;
    if (Read_Int(r, v)) sc_render_rate = v;
    if (Read_Int(r, v)) fullscreen = v != 0;
    if (Read_Int(r, v)) saved_window_posX = v;
    if (Read_Int(r, v)) saved_window_posY = v;
    if (Read_Int(r, v)) sc_blur = v != 0;
    if (Read_Int(r, v)) HAS_HARD_MODE = v != 0;
    Settings_Limits();
    return true;
}

void Apply_Default_Settings(int desktop_width, int desktop_height) {
    music_volume = sfx_volume = 0.5f;
    sc_bits = 32;
    sc_render_rate = 10;
    sc_blur = true;
    fullscreen = true;
    saved_window_posX = saved_window_posY = 0;
    // The desktop's shape picks the mode; another shape keeps the one held.
    if (desktop_width > 0) {
        float shape = (float)desktop_height / (float)desktop_width;
        if (shape == 0.75f) {
            sc_width = 1024;
            sc_height = 768;
        } else if (shape == 0.625f) {
            sc_width = 1280;
            sc_height = 800;
        } else if (shape == 0.6f) {
            sc_width = 1280;
            sc_height = 768;
        }
    }
    new_sc_width = sc_width;
    new_sc_height = sc_height;
    Set_Screen_Ratio();
}

window_fit Fit_Window_To_Desktop(const window_place& wanted, int desktop_width, int desktop_height) {
    window_fit fit{wanted, false, false};
    if (desktop_width <= 0 || desktop_height <= 0) return fit;
    auto side = [](int v, int desktop) {
        if (v < WINDOW_SIDE_MIN) v = WINDOW_SIDE_MIN;
        return v > desktop ? desktop : v;
    };
    // Wide arithmetic: a place near the int limit plus a side overflows.
    auto place = [](int v, int size, int desktop) {
        long long far = (long long)v + size;
        if (far > desktop) v = (int)((long long)desktop - size);
        return v < 0 ? 0 : v;
    };
    window_place& p = fit.place;
    p.width = side(wanted.width, desktop_width);
    p.height = side(wanted.height, desktop_height);
    p.x = place(wanted.x, p.width, desktop_width);
    p.y = place(wanted.y, p.height, desktop_height);
    fit.resized = p.width != wanted.width || p.height != wanted.height;
    fit.moved = p.x != wanted.x || p.y != wanted.y;
    return fit;
}

void Keep_Window_On_Desktop() {
    int desktop_w = 0, desktop_h = 0;
    if (!Platform_Desktop_Extent(&desktop_w, &desktop_h)) return;
    const window_place held{saved_window_posX, saved_window_posY, sc_width, sc_height};
    const window_fit fit = Fit_Window_To_Desktop(held, desktop_w, desktop_h);
    if (!fit.moved && !fit.resized) return;
    saved_window_posX = fit.place.x;
    saved_window_posY = fit.place.y;
    sc_width = new_sc_width = fit.place.width;
    sc_height = new_sc_height = fit.place.height;
    Set_Screen_Ratio();
    // Start-up reads the settings twice: the same change is told once.
    static std::string told;
    char line[256];
    std::snprintf(line, sizeof line,
                  "%s: a window of %d x %d at %d, %d does not fit on the %d x %d desktop; it opens at %d x %d at %d, %d\n",
                  SETTINGS_FILE, held.width, held.height, held.x, held.y, desktop_w, desktop_h, fit.place.width,
                  fit.place.height, fit.place.x, fit.place.y);
    if (told == line) return;
    told = line;
    std::fputs(line, stderr);
}

std::string Settings_Text() {
    std::string out;
    Put_Float(out, music_volume);
    Put_Float(out, sfx_volume);
    Put_Int(out, new_sc_width);
    Put_Int(out, new_sc_height);
    Put_Int(out, sc_bits);
    Put_Float(out, sc_ratio);
    Put_Int(out, sc_render_rate);
    Put_Int(out, fullscreen ? 1 : 0);
    Put_Int(out, saved_window_posX);
    Put_Int(out, saved_window_posY);
    Put_Int(out, sc_blur ? 1 : 0);
    Put_Int(out, HAS_HARD_MODE ? 1 : 0);
    return out;
}

void LoadCFG() {
    std::vector<unsigned char> bytes;
    if (Scene_Read_File(SETTINGS_FILE, bytes, SMALL_FILE_MAX) == FILE_READ) {
        if (Apply_Settings_Text(bytes.data(), bytes.size())) {
            Keep_Window_On_Desktop();
            return;
        }
        // A damaged file is as good as none: the defaults, written at the
        // next save, and the file kept for whoever wants to look at it.
        std::string kept;
        if (Keep_Aside(SETTINGS_FILE, &kept)) {
            std::fprintf(stderr, "%s is damaged (kept as %s); the settings start from their defaults\n",
                         SETTINGS_FILE, kept.c_str());
            Tell_Kept_Aside(kept.c_str());
        } else {
            std::fprintf(stderr, "%s is damaged; the settings start from their defaults\n", SETTINGS_FILE);
        }
    }
    int horizontal = 0, vertical = 0;
    Platform_Desktop_Size(&horizontal, &vertical);
    Apply_Default_Settings(horizontal, vertical);
    Keep_Window_On_Desktop();
}

void SaveCFG() {
    if (!Write_File_Atomic(SETTINGS_FILE, Settings_Text())) return;
    // The chosen resolution is the one in use from now on.
    sc_width = new_sc_width;
    sc_height = new_sc_height;
}

void LoadIP() {
    std::vector<unsigned char> bytes;
    if (Scene_Read_File(ADDRESS_FILE, bytes, SMALL_FILE_MAX) != FILE_READ) return;
    text_reader r;
    Text_Reader_Init(r, bytes.data(), bytes.size());
    // A word that does not fit is not an address the game wrote; the one held stays.
    char word[DISPLAY_SERVER_MAX + 1];
    if (Read_Word(r, word, sizeof word)) std::snprintf(display_server, sizeof display_server, "%s", word);
}

void SaveIP() {
    std::string text;
    Put_Word(text, display_server);
    Write_File_Atomic(ADDRESS_FILE, text);
}
