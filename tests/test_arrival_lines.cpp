// The roadway's arrival lines as a player meets them: the real main loop
// runs the level, the opening line comes first, then each line of the
// scene's text in turn in the speech bubble over the soldier, light letters
// on its dark fill in the drawn frame, up long enough to read; after the
// last one the text ends and does not start over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hud/hud.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;
using namespace hud_index;

class ArrivalLines : public Play_Level {
  protected:
    static std::string Slot() { return counter[4].word; }
    // Letters of the speech slot on the drawn frame: pixels inside the bubble
    // that are light with the text and dark without it.
    static int Letters_On_Dark(const object& bubble) {
        const rect where = Screen_Rect(bubble.x, bubble.y, bubble.width, bubble.height, false);
        const frame shown = Draw_Frame();
        std::string word = Slot();
        counter[4].word[0] = 0;
        const frame bare = Draw_Frame();
        std::snprintf(counter[4].word, sizeof counter[4].word, "%s", word.c_str());
        int n = 0;
        for (int y = std::max(where.y0, 0); y < std::min(where.y1, H); ++y)
            for (int x = std::max(where.x0, 0); x < std::min(where.x1, W); ++x) {
                rgb p = shown.At(x, y), q = bare.At(x, y);
                n += p.r + p.g + p.b > 540 && q.r + q.g + q.b < 240;
            }
        return n;
    }
};

TEST_F(ArrivalLines, EachLineComesInTurnInTheBubbleOverTheSoldierAndTheTextEnds) {
    ASSERT_EQ(multi_txt[0], 3);
    std::vector<std::string> lines;
    for (int k = 0; k < 3; ++k) lines.push_back(hud_text_A[multi_frames[0][k]].s);
    auto which = [&](const std::string& s) {
        return (int)(std::find(lines.begin(), lines.end(), s) - lines.begin());
    };

    // The level's opening line has the bubble first.
    Run_Loop(100);
    ASSERT_EQ(dialog_active, ply_id);
    ASSERT_FALSE(Slot().empty());
    EXPECT_EQ(which(Slot()), 3) << "the opening line is not one of the arrival lines";

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(lines[k]);
        // Waits for the line typed out, no other arrival line before it.
        int waited = 0;
        while ((Slot() != lines[k] || scroll_txt_active) && waited < 8000) {
            const int seen = which(Slot());
            ASSERT_TRUE(seen == 3 || seen == k || (k > 0 && seen == k - 1)) << "out of turn: " << Slot();
            Run_Loop(5);
            waited += 5;
        }
        ASSERT_EQ(Slot(), lines[k]) << "never shown";
        ASSERT_FALSE(scroll_txt_active);

        // In the speech bubble over the soldier, readable on the frame.
        const object& bubble = hud[HUD_MESSAGE];
        EXPECT_FLOAT_EQ(bubble.alpha, 0.99f);
        EXPECT_EQ(dialog_active, ply_id);
        const rect over = Screen_Rect(bubble.x, bubble.y, bubble.width, bubble.height, false);
        const rect him = Sprite_Rect(sprite[ply_id]);
        EXPECT_GE(over.y0, him.y1 - 2);
        EXPECT_LT(over.x0, (him.x0 + him.x1) / 2);
        EXPECT_GT(over.x1, (him.x0 + him.x1) / 2);
        EXPECT_GT(Letters_On_Dark(bubble), 300) << "light letters on the bubble's dark fill";

        // It stays up long enough to be read.
        int up = 0;
        while (Slot() == lines[k] && up < 10000) {
            Run_Loop(10);
            up += 10;
        }
        EXPECT_GE(up, 1990);
    }

    // After the last line the text ends: slot empty, bubble gone, and it
    // does not start over.
    EXPECT_EQ(Slot(), "");
    EXPECT_EQ(hud[HUD_MESSAGE].alpha, 0.0f);
    EXPECT_EQ(txt_cur, 0);
    for (int t = 0; t < 6000; t += 50) {
        Run_Loop(50);
        ASSERT_EQ(which(Slot()), 3) << "shown again " << t << " ms after the end";
    }
}

}  // namespace
