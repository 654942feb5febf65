// Screens that must say something in words, drawn as the game draws them: a
// death screen shows its line, and each training page its instructions.
#include <gtest/gtest.h>

#include "game/scene_load.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

class ScreenWords : public Play_Level {
  protected:
    // Enters a front screen as the game does and lets it fade in.
    static void Enter(int e, int s) {
        zoom_factor = org_zoom_factor;
        ASSERT_TRUE(LoadScene(e, s, true)) << e << "/" << s;
        Run_Loop(1500);
    }
    // Light cream pixels (text) in a screen rectangle of pixels, y up.
    static int Cream(const frame& f, const rect& r) {
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                rgb p = f.At(x, y);
                n += p.r > 200 && p.g > 190 && p.b > 150;
            }
        return n;
    }
};

TEST_F(ScreenWords, EveryDeathScreenShowsItsLine) {
    for (int n : {8, 14, 15, 16, 17, 29, 30, 31}) {
        SCOPED_TRACE(n);
        Enter(0, n);
        object& plate = sprite[9];
        ASSERT_GT(plate.alpha, 0.0f);
        const frame shown = Draw_Frame();
        const rect where = Screen_Rect(plate.x, plate.y, plate.width, plate.height, false);
        EXPECT_GT(Cream(shown, where), 400) << "words on the plate";
        EXPECT_GT(Without(shown, plate, where).inside, where.Area() / 2) << "the plate is drawn";
    }
}

TEST_F(ScreenWords, EveryTrainingPageCarriesInstructions) {
    // The band under the title where a page's words stand.
    for (int page : {118, 139, 119, 120, 138, 140}) {
        SCOPED_TRACE(page);
        Enter(1, page);
        const frame shown = Draw_Frame();
        const rect band = Screen_Rect(-0.95f, 0.15f, 1.9f, 0.35f, false);
        EXPECT_GT(Cream(shown, band), 3000);
    }
    // An ordinary story page has no such words there.
    Enter(1, 124);
    EXPECT_LT(Cream(Draw_Frame(), Screen_Rect(-0.95f, 0.15f, 1.9f, 0.35f, false)), 300);
}

}  // namespace
