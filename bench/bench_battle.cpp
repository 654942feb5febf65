// The whole game while 400 units fight on screen: the generated play level
// (episode 2 scene 4) at 1024x768 on whatever GL the display gives (run
// under xvfb-run for Mesa's software renderer), 400 units of two sides made
// around the soldier as reinforcements are, the real main loop with its
// waits. Over 10 s after 3 s of warm-up it prints the process's CPU in cores,
// split into the main thread, llvmpipe's threads and the rest, with the
// frames and world-update passes per second. Units and the soldier are kept
// from dying so that the fight lasts.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <string>

#include "ai/ai_local.h"
#include "bench/play_level_bench.h"
#include "game/game_local.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "tests/render_fixture.h"
#include "world/world.h"

namespace {

constexpr int W = 1024, H = 768;
int UNITS = 400;  // the first argument changes it

// utime + stime in clock ticks of each thread of this process, by name.
std::map<int, std::pair<std::string, long>> Thread_Ticks() {
    std::map<int, std::pair<std::string, long>> out;
    DIR* d = opendir("/proc/self/task");
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::string path = std::string("/proc/self/task/") + e->d_name + "/stat";
        FILE* f = std::fopen(path.c_str(), "r");
        if (!f) continue;
        char buf[1024] = {0};
        size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = 0;
        char* open = std::strchr(buf, '(');
        char* close = std::strrchr(buf, ')');
        if (!open || !close) continue;
        std::string name(open + 1, close);
        long fields[20] = {0};
        char* p = close + 2;
        for (int k = 0; k < 13 && p; ++k) {  // state is field 3; utime 14, stime 15
            char* end = nullptr;
            if (k >= 1) fields[k] = std::strtol(p, &end, 10);
            p = std::strchr(p, ' ');
            if (p) ++p;
        }
        out[std::atoi(e->d_name)] = {name, fields[11] + fields[12]};
    }
    closedir(d);
    return out;
}

// 400 units on the free cells nearest the soldier: west of him his side,
// east of him the enemy, each facing the other.
int Make_Armies() {
    const object& p = sprite[ply_id];
    int pc, pr;
    if (!World_Column_Row(p.w + p.box_width / 2, p.z + p.box_height / 2, pc, pr)) return 0;
    int made = 0;
    for (int ring = 2; ring < 40 && made < UNITS; ++ring)
        for (int dr = -ring; dr <= ring && made < UNITS; ++dr)
            for (int dc = -ring; dc <= ring && made < UNITS; ++dc) {
                if (std::abs(dr) != ring && std::abs(dc) != ring) continue;
                int cell = Cell_Index(pc + dc, pr + dr);
                if (cell < 0 || map_col[cell] != cell_code::CELL_FREE) continue;
                float x, y;
                Cell_Centre(cell, x, y);
                const bool ours = dc < 0;
                int u = New_Sprite(x, y, x, y, 0, anim_mode::ANIM_ONCE, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::UNT,
                                   1.0f, -1, 0, unit_type::GUNNER, ours ? 0 : 1, 18, -1, ours ? 0.0f : 3.14159f,
                                   sprite_role::ROLE_UNIT);
                if (u >= 0) ++made;
            }
    return made;
}

void Keep_Fighting() {
    for (int k = 0; k < player_counter && k < PLAYER_LIST_MAX; ++k) {
        object& u = sprite[player_list[k]];
        if (u.type != object_kind::UNT) continue;
        if (u.score < 1000) u.score = 1000;
    }
    ply_dead = false;
    game_condition = 0;
}

int passes_by_phase[16];
void Count_Phase(int phase) {
    if (phase >= 0 && phase < 16) ++passes_by_phase[phase];
}

void Run_For(int ms) {
    int end = TimerNow() + ms;
    while (!done && TimerNow() < end) {
        Keep_Fighting();
        int wait = Main_Loop_Pass();
        if (!done && wait > 0) Platform_Wait(wait);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) UNITS = std::atoi(argv[1]);
    if (!bench::Open_Play_Level("battle bench", W, H)) return 1;
    const int made = Make_Armies();
    Run_For(3000);
    for (int& n : passes_by_phase) n = 0;
    Loop_Set_Phase_Trace(&Count_Phase);
    auto before = Thread_Ticks();
    const int start = TimerNow();
    Run_For(10000);
    const double seconds = (TimerNow() - start) / 1000.0;
    auto after = Thread_Ticks();
    Loop_Set_Phase_Trace(nullptr);
    const double hz = (double)sysconf(_SC_CLK_TCK);
    double total = 0, main_thread = 0, llvmpipe = 0, other = 0;
    const int self = getpid();
    for (auto& [tid, rec] : after) {
        long was = before.count(tid) ? before[tid].second : 0;
        double cores = (rec.second - was) / hz / seconds;
        total += cores;
        if (tid == self) main_thread += cores;
        else if (rec.first.rfind("llvmpipe", 0) == 0) llvmpipe += cores;
        else other += cores;
    }
    int on_screen = 0, alive = 0;
    const float vx = -camX, vy = -camY;
    for (int k = 0; k < player_counter; ++k) {
        const object& u = sprite[player_list[k]];
        if (u.type != object_kind::UNT) continue;
        alive += u.score > 0;
        on_screen += std::fabs(u.x - vx) < zoom_factor && std::fabs(u.y - vy) < zoom_factor * sc_ratio;
    }
    std::printf("cores: %ld; renderer %s\n", sysconf(_SC_NPROCESSORS_ONLN), (const char*)glGetString(GL_RENDERER));
    std::printf("units made %d, alive %d, on screen %d\n", made, alive, on_screen);
    std::printf("whole process %.2f cores (main %.2f, llvmpipe %.2f, other %.2f); goal: under 1 core\n", total,
                main_thread, llvmpipe, other);
    std::printf("frames %.1f/s, world-update passes %.0f/s, main ticks %.0f/s\n", passes_by_phase[5] / seconds,
                passes_by_phase[9] / seconds, passes_by_phase[14] / seconds);
    Free_Textures();
    Free_Objects();
    Platform_Destroy_Window();
    return 0;
}
