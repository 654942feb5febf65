// The state line the end-to-end tests wait on: whether the scene it names is
// on the screen, faded in and drawn whole, and what the text field holds.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "render/render_local.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_player.h"

namespace {

struct StateLine : ::testing::Test {
    scene_fixture::Temp_Dir dir;
    int now = 1000;
    void SetUp() override {
        test_support::Reset_Game_State();
        Frame_Stats_Open((dir / "state").c_str());
    }
    void TearDown() override {
        Frame_Stats_Open(nullptr);
        std::memset(lvl_text, 0, sizeof lvl_text);
        cur_letter = 0;
        test_support::Reset_Game_State();
    }
    // One presented frame, late enough for the line to be written again.
    std::string Frame() {
        now += 50;
        Frame_Stats_Write(now);
        std::ifstream in(dir / "state");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Value(const std::string& line, const std::string& key) {
        std::istringstream words(line);
        std::string k, v;
        while (words >> k) {
            if (k == key) return (words >> v) ? v : "";
        }
        return "(no " + key + ")";
    }
};

// A change pending, its fade-out, the load, the fade-in, the frames after:
// the line says "settled" only from the second frame after the fade-in, and
// a cut (a change with no fade to see) starts the count again.
TEST_F(StateLine, SaysSettledOnlyOnceAWholeFrameFollowsTheFadeIn) {
    episode = 2, scene = 0;
    Frame();
    EXPECT_EQ(Value(Frame(), "settled"), "1") << "a scene shown for a while";

    struct step {
        const char* what;
        bool pending;  // next_scene
        bool load;     // the change's black frame before this frame
        int fading_in; // c_fade_in
        const char* changing;
        const char* settled;
    } steps[] = {
        {"the exit asked for: the camp fades out", true, false, 0, "1", "0"},
        {"still fading out", true, false, 0, "1", "0"},
        {"loaded, fading in", false, true, 10, "0", "0"},
        {"still fading in", false, false, 10, "0", "0"},
        {"the fade-in's last frame may hold halves drawn during it", false, false, 0, "0", "0"},
        {"a whole frame after the fade-in", false, false, 0, "0", "1"},
        {"and on", false, false, 0, "0", "1"},
        {"a cut to another scene, no fade", false, true, 0, "0", "0"},
        {"the frame after the cut", false, false, 0, "0", "0"},
        {"a whole frame after the cut", false, false, 0, "0", "1"},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        next_scene = s.pending;
        if (s.pending) episode = 2, scene = 4;  // the request names the target at once
        if (s.load) Present_Black_Frame();
        c_fade_in = s.fading_in;
        const std::string line = Frame();
        EXPECT_EQ(Value(line, "changing"), s.changing) << line;
        EXPECT_EQ(Value(line, "settled"), s.settled) << line;
    }
    EXPECT_EQ(Value(Frame(), "changes"), "2");
}

// The typed text is one word of the line, whatever the field holds.
TEST_F(StateLine, GivesTheTypedTextAsOneWord) {
    const struct {
        const char* field;
        const char* word;
    } cases[] = {
        {"", "-"},
        {"Rex", "Rex"},
        {"a_b.7", "a_b.7"},
        {"x y\n-", "x?y??"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
    };
    episode = 0, scene = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::memset(lvl_text, 0, sizeof lvl_text);
        std::strncpy(lvl_text, c.field, sizeof lvl_text - 1);
        cur_letter = (int)std::strlen(lvl_text);
        const std::string line = Frame();
        EXPECT_EQ(Value(line, "typed"), c.word) << line;
        // The scene closes the line: the tests match it at the end.
        EXPECT_EQ(line.substr(line.size() - 18), "episode 0 scene 5\n") << line;
    }
}

// The gallery target a shot would hit now: the first alive, up and shown
// one; -99 while none is.
TEST_F(StateLine, NamesTheGalleryTargetToShoot) {
    object sprites[4] = {};
    object* const kept = sprite;
    const int kept_count = no_sprites;
    sprite = sprites;
    no_sprites = 4;
    for (object& o : sprites) {
        o.type = frontend_kind::FE_TARGET;
        o.score = 3;
        o.grab_switch = true;
        o.alpha = 1;
    }
    test_support::Place_Box(sprites[0], -0.5f, 0.1f);
    test_support::Place_Box(sprites[1], 0.25f, -0.2f);
    test_support::Place_Box(sprites[2], 0.75f, 0.05f);
    test_support::Place_Box(sprites[3], 0.5f, 0.5f);
    sprites[3].type = frontend_kind::FE_SHOOTABLE;  // not a target
    const struct {
        const char* what;
        void (*change)(object*);
        const char *x, *y;
    } cases[] = {
        {"all up", [](object*) {}, "-0.500", "0.100"},
        {"the first shot down", [](object* s) { s[0].score = 0; }, "0.250", "-0.200"},
        {"the next ducked", [](object* s) { s[1].grab_switch = false; }, "0.750", "0.050"},
        {"the last hidden", [](object* s) { s[2].alpha = 0; }, "-99.000", "-99.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(sprites);
        const std::string line = Frame();
        EXPECT_EQ(Value(line, "target_x"), c.x) << line;
        EXPECT_EQ(Value(line, "target_y"), c.y) << line;
    }
    sprite = kept;
    no_sprites = kept_count;
}

}  // namespace
