// The light map refill (Draw_Light) over the view of a 150 x 150 level with
// 50 lit lamps and 400 timed light points, at night outdoors and indoors.
// Target: under 0.3 ms. Two placements: sources spread over the whole map,
// and every source within reach of the view (the worst case). The
// point-by-point brightness it stands for is timed beside it for scale.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <random>
#include <string>

#include "game/game.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// spread: sources anywhere on the map; otherwise within 2.5 of the view.
void Set_Up(bool spread, bool indoors) {
    MAP_WIDTH = MAP_HEIGHT = MAP_MAX_SIDE;
    MAP_TILES = MAP_MAX_TILES;
    map_startX = map_startY = MAP_MAX_SIDE * 0.1f / 2;
    mode = editor_mode::PLAY_MODE;
    game_mode = game_mode_code::walk;
    zoom_factor = 1.1f;
    sc_ratio = 0.75f;
    in_dungeon = indoors;
    Light_Level = indoors ? 0.0f : 20.0f;
    camX = -1.3f, camY = 0.8f;
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> map(-7.4f, 7.4f), near(-2.5f, 2.5f);
    auto where = [&](float& x, float& y) {
        x = spread ? map(rng) : -camX + near(rng);
        y = spread ? map(rng) : -camY + near(rng);
    };
    no_sprites = 0;
    draw_light_count = 0;
    for (int k = 0; k < DRAW_LIGHT_LIST_MAX; ++k) {
        object& o = sprite[no_sprites];
        float x, y;
        where(x, y);
        test_support::Place_Box(o, x, y);
        o.type = object_kind::OBJ;
        o.sector_action = obj_kind::OBJ_LIGHT;
        o.linked_sprite = light_state::LIGHT_ON;
        LIST_APPEND(draw_light_list, draw_light_count, no_sprites);
        ++no_sprites;
    }
    no_points = MAX_POINTS;
    for (int j = 0; j < MAX_POINTS; ++j) {
        a_point& p = points[j];
        p = a_point{};
        where(p.x, p.y);
        p.c1 = point_type::LIGHT_PNT;
        p.c4 = j % 2;
        p.score = TimerNow() + 1000000;
    }
}

void BM_Draw_Light(benchmark::State& state) {
    Set_Up(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state) {
        Draw_Light();
        benchmark::DoNotOptimize(map_light[75 * MAP_HEIGHT + 75]);
    }
    light_window w = Light_Window();
    state.counters["cells"] = (w.last_col - w.first_col + 1) * (w.last_row - w.first_row + 1);
    state.SetLabel(std::string(state.range(0) ? "spread" : "near the view") + (state.range(1) ? ", indoors" : ", outdoors"));
}
BENCHMARK(BM_Draw_Light)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Every refreshed cell asked of Calculate_Lighting, as the refill would be
// without its shortcuts.
void BM_Point_By_Point(benchmark::State& state) {
    Set_Up(state.range(0) != 0, false);
    light_window w = Light_Window();
    for (auto _ : state) {
        int sum = 0;
        for (int r = w.first_row; r <= w.last_row; ++r)
            for (int c = w.first_col; c <= w.last_col; ++c)
                sum += (int)(Calculate_Lighting(c * 0.1f - map_startX + 0.05f, r * 0.1f - map_startY + 0.05f) * 100);
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(state.range(0) ? "spread" : "near the view");
}
BENCHMARK(BM_Point_By_Point)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    test_support::Fake_Clock clock(1000);
    if (!Allocate_Objects()) return 1;
    benchmark::AddCustomContext("cores", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Free_Objects();
    return 0;
}
