// Frame drawing costs at 1024x768 on whatever GL the display gives (run under
// xvfb-run for Mesa's software renderer): 750 sprites and 250 effects on
// screen over a full tile background, with HUD objects, text and radar.
// Targets: culling and depth order under 0.2 ms; a whole frame (both halves)
// under 8 ms.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "tests/render_fixture.h"
#include "world/world.h"

namespace {

constexpr int W = 1024, H = 768;
unsigned names[12];

// A noisy picture with some transparent texels, as sprite pictures have.
unsigned Texture(int w, int h, unsigned seed) {
    return render_fixture::Make_Texture(w, h, [w, seed](int x, int y) {
        unsigned i = (unsigned)(y * w + x), v = (i * 2654435761u) ^ seed;
        return render_fixture::rgb{(int)(v & 255), (int)((v >> 8) & 255), (int)((v >> 16) & 255), (i % 7) ? 255 : 0};
    });
}

float Rand01() { return Game_Rand() / (float)GAME_RAND_MAX; }

// Sizes of the objects: 0 every sprite and effect one map cell (0.1 x 0.1,
// as scenery, pickups and legs are); 1 a third of the sprites unit-sized
// (0.275 x 0.285), the rest and the effects between 0.1 and 0.2.
void Place_Objects(int size_class) {
    Game_Srand(5);
    const float view_w = 2 * zoom_factor, view_h = 2 * zoom_factor * sc_ratio;
    auto place = [&](object& o, bool unit) {
        if (size_class == 0) {
            o.width = o.height = 0.1f;
        } else if (unit) {
            o.width = 0.275f, o.height = 0.285f;
        } else {
            o.width = 0.1f + 0.1f * Rand01();
            o.height = 0.1f + 0.1f * Rand01();
        }
        o.x = -zoom_factor + (view_w - o.width) * Rand01();
        o.y = -zoom_factor * sc_ratio + (view_h - o.height) * Rand01();
        o.w = o.x, o.z = o.y, o.box_width = o.width, o.box_height = o.height;
    };
    for (int i = 0; i < no_sprites; ++i) place(sprite[i], sprite[i].type == object_kind::UNT);
    for (int i = 0; i < no_fx; ++i) place(Fx[i], false);
}

bool Set_Up_Scene() {
    TimerInit();
    std::string why;
    if (!render_fixture::Open_Window("render bench", W, H, 1.1f, &why)) {  // the walk-mode view
        std::fprintf(stderr, "%s\n", why.c_str());
        return false;
    }
    if (!Allocate_Objects()) return false;

    for (int i = 0; i < 12; ++i) names[i] = Texture(i >= 10 ? 256 : 128, i >= 10 ? 512 : 128, i * 77u);
    texID = names;
    numsubmtls = 12;
    texture_fx[3] = 3;  // a unit sheet: 8 rows of 4 cells
    a_texture[0].frames = 32;
    a_texture[0].column = 8;
    texture_fx[4] = 2;
    a_texture[1].frames = 4;
    a_texture[1].column = 1;

    game_mode = 3;
    mode = 0;
    fade = 1.0f;
    Light_Level = 101.0f;
    camX = camY = 0.0f;
    MAP_WIDTH = MAP_HEIGHT = 150;
    MAP_TILES = MAP_WIDTH * MAP_HEIGHT;
    map_startX = map_startY = 7.5f;
    Game_Srand(3);
    // Random tiles; the second sheet in patches, as buildings and rooms use it.
    for (int i = 0; i < MAP_TILES; ++i) {
        tiles[i] = Game_Rand() % 512;
        int row = i / MAP_HEIGHT, column = i % MAP_HEIGHT;
        map_set[i] = (row / 6 + column / 9) % 3 == 0;
    }

    auto place = [&](object& o, int slot) {
        o.id = slot;
        o.fx_id = slot == 3 ? 0 : (slot == 4 ? 1 : -1);
        o.frame = Game_Rand() % 4;
        o.alpha = 1.0f;
        o.light = 1.0f;
        const int layers[] = {2, 2, 2, 2, 1, 3, 4, 0, 5, 6};
        o.priority = layers[Game_Rand() % 10];
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        std::memcpy(o.u, u, sizeof u);
        std::memcpy(o.v, v, sizeof v);
    };
    for (int i = 0; i < MAX_SPRITES; ++i) {
        object& o = sprite[no_sprites++];
        place(o, 3 + Game_Rand() % 6);
        o.type = i % 3 == 0 ? object_kind::UNT : object_kind::OBJ;
        o.anim_state = 2;
        o.angle = Rand01() * 6.0f - 3.0f;
        o.sector = unit_type::GUNNER;
        o.score = 10;
        o.status = unit_status::STATUS_IDLE;
        o.linked_sprite = i % 2;
        o.on_screen = true;
        if (i < PLAYER_LIST_MAX && o.type == object_kind::UNT) player_list[player_counter++] = i;
    }
    for (int i = 0; i < MAX_FX; ++i) {
        object& o = Fx[no_fx++];
        place(o, 5 + Game_Rand() % 4);
        o.type = 15;
        o.angle = Rand01() * 360.0f;
    }

    // A HUD of 20 objects, the radar frame among them, and three text lines.
    hud_no_sprites = 20;
    for (int j = 0; j < 20; ++j) {
        object& o = hud[j];
        o.x = -1.0f + 0.1f * j, o.y = -0.8f, o.width = 0.09f, o.height = 0.09f;
        o.id = 5, o.fx_id = -1, o.alpha = 1.0f, o.light = 1.0f, o.priority = j % 6;
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        std::memcpy(o.u, u, sizeof u);
        std::memcpy(o.v, v, sizeof v);
    }
    hud[3].x = 0.7f, hud[3].y = 0.4f, hud[3].width = 0.3f, hud[3].height = 0.3f;
    radar_on = true;
    for (int s : {0, 3, 12}) {
        font& f = counter[s];
        f.x = -0.9f, f.y = 0.7f - 0.1f * s / 3, f.width = 0.02f, f.height = 0.05f, f.alpha = 1.0f, f.id = 0;
        std::strcpy(f.word, "Mission_complete^Return_to_camp_for_your_reward");
    }

    Place_Objects(0);
    render_sequence = 0;
    render_bg = 0.0f;
    view_cone_timer = 0;
    DrawGLScene(true);  // compiles the background list
    glFinish();
    return true;
}

void BM_CullAndDepthOrder(benchmark::State& state) {
    for (auto _ : state) {
        new_no_sprites = 0;
        View_Cone(true);
        View_Cone(false);
        Z_Buffer(true);
        Z_Buffer(false);
        benchmark::DoNotOptimize(var3[0]);
    }
    state.counters["visible"] = new_no_sprites;
    state.counters["ordered"] = var3_count;
}
BENCHMARK(BM_CullAndDepthOrder)->Unit(benchmark::kMillisecond);

// Both halves of a frame, finished by the GL; the refresh of culling and
// sorting is forced every frame (it is due every 50 ms), the background list
// is replayed, not rebuilt.
void BM_WholeFrame(benchmark::State& state) {
    Place_Objects((int)state.range(0));
    bool swap = state.range(1) != 0;
    for (auto _ : state) {
        view_cone_timer = 0;
        render_bg = 1e30f;
        DrawGLScene(false);
        DrawGLScene(false);
        glFinish();
        if (swap) Platform_Swap();
        double_main_code = 0;
    }
    state.counters["drawn"] = var3_count;
    state.SetLabel(std::string(state.range(0) ? "unit-sized mix" : "cell-sized") +
                   (swap ? ", with buffer swap" : ", finished, no swap"));
}
BENCHMARK(BM_WholeFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"sizes", "swap"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The background rebuild (at most every 400 ms in play, 50 ms in network
// play away from the player): the window of tiles compiled into a new list.
void BM_BackgroundRebuild(benchmark::State& state) {
    for (auto _ : state) {
        Draw_BG((int)((map_startX - camX) * 10), (int)((map_startY - camY) * 10), false, false);
        glFinish();
    }
}
BENCHMARK(BM_BackgroundRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!Set_Up_Scene()) return 1;
    benchmark::AddCustomContext("cores", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::AddCustomContext("gl_renderer", (const char*)glGetString(GL_RENDERER));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Platform_Destroy_Window();
    Free_Objects();
    return 0;
}
