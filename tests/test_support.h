// Set-up shared by the game's tests: the fake clock, the reset every fixture
// starts from, units on a sheet, a unit's box placement, and message boxes
// answered silently or recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/scene.h"
#include "world/world.h"

namespace test_support {

// The fake clock from start_ms on while it lives; the real clock after.
struct Fake_Clock {
    explicit Fake_Clock(int start_ms = 0) {
        Clock_Use_Fake(true);
        TimerInit();
        if (start_ms) Clock_Fake_Advance(start_ms);
    }
    ~Fake_Clock() { Clock_Use_Fake(false); }
    Fake_Clock(const Fake_Clock&) = delete;
    Fake_Clock& operator=(const Fake_Clock&) = delete;
};

// Every global of the game back to where a run starts: each subsystem's
// per-scene reset, the sound and music state, the start-up scene with empty
// tables, the map grid, the view, the game clock and the loop's deadlines.
// The time source is Fake_Clock's; the object arrays are the fixture's
// (Allocate_Objects gives zero records).
void Reset_Game_State();

// What a played pass does to the hero's health before the main tick: the
// soak keeps him standing whatever hit him, the story walker keeps him from
// being worn down but lets a fallen hero stay fallen, a played fight leaves
// it to the fight.
enum class hero_health { undying, kept_while_alive, as_fought };

// One pass of the loop's phases that play, ms on the fake clock: the keys,
// the pointer (not during a gallery stage, which reads it itself), the unit
// update, then the main tick. Nothing is drawn.
void Play_Pass(int ms, hero_health health);

// Puts the sprite's 0.05 x 0.05 box with its centre at (cx, cy); the quad
// starts 0.1 left of and 0.04 below the box, as a unit's does.
inline void Place_Box(object& s, float cx, float cy) {
    s.box_width = 0.05f;
    s.box_height = 0.05f;
    s.w = cx - 0.025f;
    s.z = cy - 0.025f;
    s.x = s.w - 0.1f;
    s.y = s.z - 0.04f;
}

// Sprites 0..count-1 are units drawn from texture tex, a sheet with layout 0.
inline void Units_On_Sheet(int count, int tex) {
    texture_fx[tex] = 3;
    animation_fx[tex] = 0;
    no_sprites = count;
    for (int i = 0; i < count; ++i) {
        sprite[i].type = object_kind::UNT;
        sprite[i].id = tex;
        sprite[i].fx_id = 0;
    }
}

// A message box answered with its default, silently.
inline int Silent_Box(const char*, const char*, int, int default_answer) { return default_answer; }

// Message boxes are answered silently while it lives.
struct Silent_Boxes {
    Silent_Boxes() { Platform_Set_Message_Box_Hook(&Silent_Box); }
    ~Silent_Boxes() { Platform_Set_Message_Box_Hook(nullptr); }
    Silent_Boxes(const Silent_Boxes&) = delete;
    Silent_Boxes& operator=(const Silent_Boxes&) = delete;
};

// Records every message box shown while it lives.
struct Box_Recorder {
    struct box {
        std::string text, caption;
        int flags;
    };
    static std::vector<box>& Boxes() {
        static std::vector<box> list;
        return list;
    }
    static int Hook(const char* text, const char* caption, int flags, int default_answer) {
        Boxes().push_back({text ? text : "", caption ? caption : "", flags});
        return default_answer;
    }
    Box_Recorder() {
        Boxes().clear();
        Platform_Set_Message_Box_Hook(&Hook);
    }
    ~Box_Recorder() { Platform_Set_Message_Box_Hook(nullptr); }
    size_t Count() const { return Boxes().size(); }
    std::string Last() const { return Boxes().empty() ? "" : Boxes().back().text; }
    bool Saw(const std::string& text) const {
        for (auto& b : Boxes())
            if (b.text == text) return true;
        return false;
    }
};

}  // namespace test_support
