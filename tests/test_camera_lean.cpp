// The view's lean toward the pointer: it settles half way toward the pointer,
// the world point under a resting pointer stays put once it has, and wherever
// the pointer rests the hero stays whole on screen and clear of the panels,
// also right after a scene change with the pointer left where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/platform.h"
#include "player/control_local.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

// ---- The rule alone --------------------------------------------------------------------

lean_view Open_Field(float px, float py) {
    lean_view v;
    v.hero = {-0.05f, 0.0f, 0.05f, 0.3f};  // mid (0, 0), far from every map edge
    v.pointer_x = px, v.pointer_y = py;
    v.zoom = 1.1f, v.ratio = 0.75f;
    return v;
}

TEST(CameraLean, HalfWayTowardThePointerOnOpenGround) {
    struct {
        float px, py;
    } cases[] = {{0.4f, 0.2f}, {-0.6f, -0.3f}, {0.0f, 0.5f}, {1.0f, 0.0f}};
    for (auto c : cases) {
        float ox = 9, oy = 9;
        Look_Ahead_Offset(Open_Field(c.px, c.py), ox, oy);
        // The view centre is the hero's mid minus the offsets.
        EXPECT_NEAR(-ox, c.px / 2, 1e-5f) << c.px << "," << c.py;
        EXPECT_NEAR(-oy, c.py / 2, 1e-5f) << c.px << "," << c.py;
    }
}

TEST(CameraLean, ShortensTheLeanWhereTheHeroWouldMeetAPanel) {
    // A panel right of the middle: a lean to the left would put the hero under it.
    lean_view v = Open_Field(-0.8f, 0.0f);
    v.panels[v.panel_count++] = {0.3f, -0.2f, 0.6f, 0.4f};
    float ox = 0, oy = 0;
    Look_Ahead_Offset(v, ox, oy);
    const float hero_x0 = v.hero.x0 + ox, hero_x1 = v.hero.x1 + ox;  // on screen
    EXPECT_TRUE(hero_x1 <= 0.3f || hero_x0 >= 0.6f) << "hero at " << hero_x0 << ".." << hero_x1;
    EXPECT_LT(ox, 0.3f) << "leans no further than it must";
    EXPECT_GT(ox, 0.15f) << "but still leans";
    // The same lean with the panel hidden goes the whole half way.
    v.panel_count = 0;
    Look_Ahead_Offset(v, ox, oy);
    EXPECT_NEAR(ox, 0.4f, 1e-5f);
}

TEST(CameraLean, KeepsTheHeroOnScreenWhenTheViewIsTall) {
    // A hero as tall as most of the half view: a full lean down would lift
    // his head off the top.
    lean_view v = Open_Field(0.0f, -0.8f);
    v.hero = {-0.05f, 0.0f, 0.05f, 0.6f};
    float ox = 0, oy = 0;
    Look_Ahead_Offset(v, ox, oy);
    EXPECT_LE(v.hero.y1 + oy, v.zoom * v.ratio + 1e-5f);
    EXPECT_GT(oy, 0.0f);
}

// ---- In the running game -------------------------------------------------------------

class CameraLeanInPlay : public Play_Level {
  protected:
    // The pointer resting at view point (x, y), as the window reports it:
    // a move there, repeated as a steady hand's small moves would be.
    static float& Rest_X() {
        static float x = 0;
        return x;
    }
    static float& Rest_Y() {
        static float y = 0;
        return y;
    }
    static void Pointer_At_View(float x, float y) {
        Rest_X() = x, Rest_Y() = y;
        Report_Pointer();
    }
    static void Report_Pointer() {
        int px = (int)std::lround((Rest_X() / zoom_factor + 1) * W / 2);
        int py = (int)std::lround((1 - Rest_Y() / (zoom_factor * sc_ratio)) * H / 2);
        px = std::min(std::max(px, 0), W - 1), py = std::min(std::max(py, 0), H - 1);
        Platform_Inject_Message({WM_MOUSEMOVE, 0, Make_LParam(px, py)});
    }
    static void Put_Hero_At_Cell(int c, int r) {
        object& p = sprite[ply_id];
        const float cx = c * 0.1f + 0.05f - map_startX, cy = r * 0.1f + 0.05f - map_startY;
        const float dx = cx - (p.w + p.box_width / 2), dy = cy - (p.z + p.box_height / 2);
        p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        p.end_x = cx, p.end_y = cy;
        Run_Camera();
    }
    static void Keep_Alive() {
        sprite[ply_id].score = player_health = PLY_VITALITY;
        ply_dead = false;
    }
    // The loop runs ms with the hero kept alive; `hand` reports the resting
    // pointer every 100 ms, without it the pointer is left alone.
    static void Settle(int ms, bool hand = true) {
        for (int t = 0; t < ms; t += 100) {
            Keep_Alive();
            if (hand) Report_Pointer();
            Run_Loop(100);
        }
    }
    // The hero's drawn quad in view units from the middle of the screen.
    static lean_rect Hero_On_Screen() {
        const object& p = sprite[ply_id];
        return {p.x + camX, p.y + camY, p.x + p.width + camX, p.y + p.height + camY};
    }
    // Fails naming the panel or edge the hero's quad meets.
    static std::string Hero_Clear() {
        const lean_rect h = Hero_On_Screen();
        const float hw = zoom_factor, hh = zoom_factor * sc_ratio;
        char why[160];
        if (h.x0 < -hw || h.x1 > hw || h.y0 < -hh || h.y1 > hh) {
            std::snprintf(why, sizeof why, "off screen: %.3f,%.3f..%.3f,%.3f", h.x0, h.y0, h.x1, h.y1);
            return why;
        }
        for (int i : {hud_index::HUD_PANEL_RADAR, hud_index::HUD_PANEL_RADAR_FOOT, hud_index::HUD_PANEL_PLAYER,
                      hud_index::HUD_PANEL_BUDDY, hud_index::HUD_PANEL_INVENTORY, hud_index::HUD_PANEL_BAG}) {
            const object& q = hud[i];
            if (q.alpha <= 0) continue;
            if (h.x0 < q.x + q.width && q.x < h.x1 && h.y0 < q.y + q.height && q.y < h.y1) {
                std::snprintf(why, sizeof why, "under panel %d: hero %.3f,%.3f..%.3f,%.3f", i, h.x0, h.y0, h.x1,
                              h.y1);
                return why;
            }
        }
        return "";
    }
};

TEST_F(CameraLeanInPlay, TheHeroStaysWholeAndClearWherePointerRests) {
    Put_Hero_At_Cell(74, 40);
    // The panels come up as the level starts: the view is judged at rest
    // with them shown, not while it swings back from a lean made before.
    Pointer_At_View(0.0f, 0.0f);
    Settle(2000);
    const float hw = zoom_factor * 0.99f, hh = zoom_factor * sc_ratio * 0.99f;
    for (float fx : {-1.0f, 0.0f, 1.0f})
        for (float fy : {-1.0f, 0.0f, 1.0f}) {
            Pointer_At_View(fx * hw, fy * hh);
            Settle(2000);
            EXPECT_EQ(Hero_Clear(), "") << "pointer at " << fx << "," << fy;
        }
}

TEST_F(CameraLeanInPlay, TheViewSettlesHalfWayAndTheWorldUnderThePointerStaysPut) {
    Put_Hero_At_Cell(74, 40);
    const object& p = sprite[ply_id];
    Pointer_At_View(0.3f, 0.2f);
    Settle(3000);
    const float mid_x = p.x + p.width / 2, mid_y = p.y;
    EXPECT_NEAR(-camX - mid_x, 0.15f, 0.01f);
    EXPECT_NEAR(-camY - mid_y, 0.10f, 0.01f);
    // Another second at rest: what lies under the pointer does not slide.
    const float wx = mouseX, wy = mouseY;
    Settle(1000);
    EXPECT_NEAR(mouseX, wx, 0.005f);
    EXPECT_NEAR(mouseY, wy, 0.005f);
}

TEST_F(CameraLeanInPlay, AfterASceneChangeTheHeroIsClearBeforeThePointerMoves) {
    // The pointer rests in the middle of the screen; the hero then leaves
    // through a death screen and comes back, the pointer never moved.
    Put_Hero_At_Cell(74, 40);
    Pointer_At_View(0.0f, 0.0f);
    Settle(2000);
    ASSERT_EQ(Hero_Clear(), "");
    // Both changes as the game makes them: asked for, then made by the main tick.
    episode = 0, scene = 8, next_scene = true;  // the death screen, not a level
    Settle(1500, false);
    ASSERT_EQ(game_mode, game_mode_code::front);
    episode = level_episode, scene = level_scene, current_spawn = 0, next_scene = true;
    Run_Loop(500);
    ASSERT_EQ(game_mode, game_mode_code::walk);
    ASSERT_TRUE(Valid_Sprite(ply_id));
    Settle(3000, false);
    EXPECT_EQ(Hero_Clear(), "");
}

}  // namespace
