// The scene text file.
#include <cstdint>
#include <cstring>

#include "scene/scene_local.h"
#include "tests/fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = fuzz::Base();
    fuzz::Write(base + ".txt", data, size);
    // Size picks a game mode from 0 to 5, so 13 bytes load under mode 1, and LoadText is exercised
    // under each mode.
    game_mode = (int)(size % 6);
    LoadText(scene_fixture::Path(base));
    for (int i = 0; i < MAX_SCENE_TEXTS; ++i) {
        // The line count may equal MAX_SCENE_TEXTS, and both text buffers of each entry must hold
        // a terminator within their size.
        fuzz::Check(multi_txt[i] >= 0 && multi_txt[i] <= MAX_SCENE_TEXTS, "line count");
        fuzz::Check(std::memchr(hud_text_A[i].s, 0, sizeof hud_text_A[i].s) != nullptr, "text A ends");
        fuzz::Check(std::memchr(hud_text_B[i].s, 0, sizeof hud_text_B[i].s) != nullptr, "text B ends");
    }
    // Whatever the input, entry 4 must hold the editor's line.
    fuzz::Check(std::strcmp(text[4].word, "Editing...") == 0, "editor lines laid out");
    return 0;
}
