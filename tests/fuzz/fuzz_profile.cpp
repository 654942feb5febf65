// The save profile and the settings readers. The input is read as a whole
// profile, as one line put into a valid profile (so the mutations reach past
// the first check line), and as a settings file.
#include <cstdint>
#include <cstring>
#include <string>

#include "game/game.h"
#include "scene/scene_local.h"
#include "sound/sound.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

// An accepted profile writes back to a text that reads to itself.
void Check_Profile(const void* data, size_t size) {
    profile_record r;
    if (!Profile_Parse(data, size, r)) return;
    fuzz::Check(std::memchr(r.name, 0, sizeof r.name) != nullptr, "name ends");
    std::string text = Profile_Text(r);
    profile_record again;
    fuzz::Check(Profile_Parse(text.data(), text.size(), again), "written profile reads back");
    fuzz::Check(Profile_Text(again) == text, "written profile reads back the same");
}

const std::string& Valid_Profile() {
    static const std::string text = [] {
        profile_record r{};
        r.version = 1.0f;
        r.player_rank = r.buddy_rank = 1;
        r.mission_objective = -1;
        r.current_main = 1;
        r.current_act = 2;
        std::memcpy(r.name, "NAME", 5);
        return Profile_Text(r);
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Check_Profile(data, size);

    if (size >= 2) {
        // Line (first two bytes) of the valid profile replaced by the rest.
        const std::string& valid = Valid_Profile();
        int line = (data[0] | data[1] << 8) % 940;
        size_t start = 0;
        for (int k = 0; k < line && start != std::string::npos; ++k) {
            start = valid.find('\n', start);
            if (start != std::string::npos) ++start;
        }
        if (start != std::string::npos && start <= valid.size()) {
            size_t end = valid.find('\n', start);
            std::string edited = valid.substr(0, start) + std::string((const char*)data + 2, size - 2) +
                                 (end == std::string::npos ? "" : valid.substr(end));
            Check_Profile(edited.data(), edited.size());
        }
    }

    sc_width = new_sc_width = 1024;
    sc_height = new_sc_height = 768;
    Apply_Settings_Text(data, size);
    fuzz::Check(music_volume >= 0.0f && music_volume <= 1.0f, "music volume limited");
    fuzz::Check(sfx_volume >= 0.0f && sfx_volume <= 1.0f, "effect volume limited");
    fuzz::Check(sc_width >= 200 && sc_width <= 16384 && sc_height >= 200 && sc_height <= 16384, "window size");
    fuzz::Check(saved_window_posX >= 0 && saved_window_posY >= 0, "window position");
    return 0;
}
