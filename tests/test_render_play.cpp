// The generated play level as the running game draws it: loaded by the scene
// road, run through the real loop passes on a fake clock (units get their
// animations, legs follow, the fade comes up), drawn and read back. The frames
// are kept as build/play_level.tga and build/play_level_units.tga (and .png
// when ImageMagick is there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hud/hud.h"
#include "net/net.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

class PlayLevelPicture : public Play_Level {
  protected:
    frame shot;

    static void Keep(const frame& f, const std::string& name) {
        std::string base = std::string(KESTROVE_RUNDIR) + "/../" + name;
        ASSERT_TRUE(f.Save_Tga(base + ".tga"));
        if (std::system("command -v convert >/dev/null 2>&1") == 0)
            std::system(("convert '" + base + ".tga' '" + base + ".png'").c_str());
    }

    // The frame with the object's alpha at 0 against the frame shown: what
    // the object itself puts on screen.
    change Without(object& o, const rect& where) {
        float alpha = o.alpha;
        o.alpha = 0.0f;
        frame hidden = Draw_Frame();
        o.alpha = alpha;
        return Compare(shot, hidden, where);
    }
};

// Start of the level: the soldier on the road at the map's southern edge,
// the HUD around him.
TEST_F(PlayLevelPicture, SoldierOnTheMapWithHisHud) {
    Run_Loop(3000);
    ASSERT_EQ(fade, 1.0f) << "the level's fade-in is over";
    shot = Draw_Frame();
    Keep(shot, "play_level");

    // The tiles cover every pixel that lies on the map. (The camera may show a
    // strip below the map's lower edge; nothing is drawn there.)
    int on_map = 0, black = 0;
    for (int y = 0; y < H; ++y) {
        float world_y = ((y + 0.5f) / H * 2 - 1) * zoom_factor * sc_ratio - camY;
        if (world_y < -map_startY || world_y > MAP_HEIGHT * 0.1f - map_startY) continue;
        for (int x = 0; x < W; ++x) {
            rgb p = shot.At(x, y);
            ++on_map;
            if (p.r + p.g + p.b < 12) ++black;
        }
    }
    EXPECT_GT(on_map, W * H * 9 / 10);
    EXPECT_LT(black, on_map / 200) << black << " black pixels on the map";

    // The soldier is drawn where his sprite is, at the size of a unit, and
    // stands out from the road under him.
    object& player = sprite[ply_id];
    EXPECT_FLOAT_EQ(player.width, 0.275f);
    EXPECT_FLOAT_EQ(player.height, 0.285f);
    rect at = Sprite_Rect(player);
    ASSERT_GT(at.Area(), 0);
    change c = Without(player, at);
    EXPECT_GT(c.inside, at.Area() / 6) << "the soldier covers a good part of his quad";
    EXPECT_TRUE(at.Inside(c.box.x0, c.box.y0, 2) && at.Inside(c.box.x1 - 1, c.box.y1 - 1, 2))
        << "changes reach (" << c.box.x0 << "," << c.box.y0 << ")-(" << c.box.x1 << "," << c.box.y1 << "), quad ("
        << at.x0 << "," << at.y0 << ")-(" << at.x1 << "," << at.y1 << ")";

    // HUD panels at the places their layout gives: the radar frame, the
    // portrait, the health bar, the inventory panel and the cursor.
    for (int h : {3, 4, 5, 49, 1}) {
        object& o = hud[h];
        ASSERT_EQ(o.alpha, 1.0f) << "hud " << h << " is shown in walk mode";
        rect where = Screen_Rect(o.x, o.y, o.width, o.height, false);
        change d = Without(o, where);
        // The cursor is an arrow on a clear square; panels fill theirs.
        EXPECT_GT(d.inside, where.Area() / (h == 1 ? 12 : 5)) << "hud " << h;
        EXPECT_TRUE(d.Any() && where.Inside(d.box.x0, d.box.y0, 2) && where.Inside(d.box.x1 - 1, d.box.y1 - 1, 2))
            << "hud " << h << " drawn outside its rectangle";
    }
}

// Walked north to the enemies' post: several soldiers on screen, each drawn
// over his own quad with an animation of his sheet.
TEST_F(PlayLevelPicture, EnemiesAroundThePlayerAreDrawnAndAnimated) {
    // The view centre (0.75, 3.05) takes in the post's soldiers.
    object& player = sprite[ply_id];
    float dx = 0.75f - player.width / 2 - player.x, dy = 3.05f - player.y;
    player.x += dx, player.w += dx, player.y += dy, player.z += dy;
    Run_Camera();  // the world update follows the player
    Run_Loop(600);
    shot = Draw_Frame();
    Keep(shot, "play_level_units");

    int drawn = 0;
    for (int i = 0; i < no_sprites; ++i) {
        object& u = sprite[i];
        if (i == ply_id || u.type != object_kind::UNT) continue;
        rect at = Sprite_Rect(u);
        rect seen{std::max(at.x0, 0), std::max(at.y0, 0), std::min(at.x1, W), std::min(at.y1, H)};
        if (seen.Area() < at.Area() / 2) continue;  // mostly off screen
        // Animated at draw time: a row of his sheet and a cell of that row.
        EXPECT_NE(u.anim_state, 0) << "unit " << i;
        EXPECT_EQ(u.frame, Layout_Cell(u.fx_id, u.anim, u.cur)) << "unit " << i;
        change c = Without(u, seen);
        if (!c.Any()) continue;  // under a HUD panel
        EXPECT_TRUE(at.Inside(c.box.x0, c.box.y0, 2) && at.Inside(c.box.x1 - 1, c.box.y1 - 1, 2))
            << "unit " << i << " drawn outside its quad";
        if (c.inside > seen.Area() / 8) ++drawn;
    }
    EXPECT_GE(drawn, 3) << "soldiers seen around the player";
}

// Walking on to the next level within the background's 400 ms: the first
// frame there shows the new level's tiles, not the list built for the old one.
TEST_F(PlayLevelPicture, NextLevelShowsItsOwnTilesAtOnce) {
    Run_Loop(1000);
    shot = Draw_Frame();  // the roadway's background list, rebuilt now
    frame roadway = shot;
    episode = 2;
    scene = 9;
    ASSERT_TRUE(LoadScene(2, 9, true));
    ASSERT_EQ(game_mode, 3);
    fade = 1.0f;  // the fade-in is not what is looked at here
    frame first = Draw_Frame();
    render_bg = 0.0f;  // a rebuild made on purpose
    frame rebuilt = Draw_Frame();
    change c = Compare(first, rebuilt, rect{0, 0, W, H});
    EXPECT_EQ(c.inside, 0) << "the first frame of the farms differs from their own tiles";
    EXPECT_GT(Compare(roadway, rebuilt, rect{0, 0, W, H}).inside, W * H / 4) << "the farms look like the roadway";
}

}  // namespace
