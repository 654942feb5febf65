// Reading a play scene's files: the texture list with its pictures and
// layouts, sprites, tiles, points, nodes and texts. The fixture scene is
// built here with the game's own writers, so the figures do not depend on
// the generated tree. Target: the whole scene in under 50 ms. Run it under
// xvfb-run for the figures with GL upload.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "scene/scene_local.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// Every file the fixture writes and the benchmarks read shares this stem, with .txd, .dat, .bg,
// .pt, .nde and .txt added. The path is relative, so it resolves inside the fixture's temporary
// directory once the working directory has been changed.
const char* const SCENE = "scene/episode2/scene1";

// Builds a layout file: two sizes of 256, then rows, cells, animation count and a 0. Next come one
// frame count per animation, one value per cell, and one cell index per frame. For 64 cells, 24
// animations and 8 frames each, the indices run 0..191 wrapped modulo 64.
std::string Layout_Text(int rows, int cells, int anims, int frames_each) {
    std::string t = "256.000000\n256.000000\n" + std::to_string(rows) + "\n" + std::to_string(cells) + "\n" +
                    std::to_string(anims) + "\n0\n";
    for (int a = 0; a < anims; ++a) t += std::to_string(frames_each) + "\n";
    // The per-cell values repeat 80, 90, 100, 110, 120, since the % binds before the *.
    for (int n = 0; n < cells; ++n) t += std::to_string(80 + n % 5 * 10) + "\n";
    for (int a = 0; a < anims; ++a)
        for (int j = 0; j < frames_each; ++j) t += std::to_string((a * frames_each + j) % cells) + "\n";
    return t;
}

// 40 pictures: two tile sheets, backgrounds, unit and effect sheets, sprites.
struct picture {
    // The kind is the number written before each picture's name in the .txd, and kinds 2 to 4 also
    // get a layout file.
    int kind, width, height, rows, cols;
};
// The first ten pictures take these entries in order; the later ones cycle through entries 2 to 9.
const picture PICTURES[] = {
    {0, 256, 512, 32, 16}, {0, 256, 512, 32, 16},  // tile sheets
    {3, 512, 512, 8, 8},   {3, 512, 512, 8, 8},   {4, 512, 512, 8, 8},   {3, 512, 512, 8, 8},
    {0, 256, 256, 1, 1},   {0, 256, 256, 1, 1},   {5, 256, 256, 1, 1},   {1, 128, 128, 1, 1},
};

// The constructor writes the whole scene into a fresh temporary directory. cwd is declared after
// dir, so the directory exists before the guard switches into it.
struct Scene_Fixture {
    Temp_Dir dir;
    Cwd_Guard cwd{dir.path};
    int pictures = 0;
    Scene_Fixture() {
        Platform_Set_Message_Box_Hook(&test_support::Silent_Box);
        // Without the object arrays the writers below have nowhere to read from, so the run stops.
        if (!Allocate_Objects()) std::abort();
        std::string txd;
        int count = 0;
        for (int i = 0; i < 40; ++i) {
            // Pictures 10 to 29 reuse entries 2 to 9, and a 512-wide one shrinks to a 256x256
            // sheet of kind 2 or 3. For example, i=10 takes entry 4 and becomes kind 3. Pictures
            // 30 to 39 are all 128x128, 2x4, of kind 1 or 4.
            picture p = PICTURES[i < 10 ? i : 2 + i % 8];
            if (i >= 10 && p.width == 512) p = {i % 3 == 0 ? 2 : 3, 256, 256, 4, 8};
            if (i >= 30) p = {i % 2 ? 1 : 4, 128, 128, 2, 4};
            std::string name = "Data/bench/pic" + std::to_string(i);
            std::vector<unsigned char> px = Sheet_Pixels(p.width, p.height, p.cols, p.rows, i);
            // Kinds 1, 3, 4 and 5 keep four bytes per pixel. The others are written at 24 bits by
            // keeping the first three of every four bytes.
            bool keyed = p.kind == 1 || p.kind == 3 || p.kind == 4 || p.kind == 5;
            int bits = keyed ? 32 : 24;
            if (bits == 24) {
                std::vector<unsigned char> rgb;
                for (size_t k = 0; k < px.size(); k += 4) rgb.insert(rgb.end(), px.begin() + (long)k, px.begin() + (long)k + 3);
                px.swap(rgb);
            }
            Write_Bytes(name + ".tga", Tga_Rle(p.width, p.height, bits, px));
            if (p.kind >= 2 && p.kind <= 4) {
                int cells = p.rows * p.cols;
                // Each layout has 24 animations of at most 8 frames; a 2x4 sheet has 8 cells, so 8
                // frames.
                Write_Text(name + ".dat", Layout_Text(p.rows, cells, 24, cells < 8 ? cells : 8));
            }
            // The list is the picture count, then a kind line and a name line for each picture.
            txd += std::to_string(p.kind) + "\n" + name + "\n";
            ++count;
        }
        pictures = count;
        Write_Text(std::string(SCENE) + ".txd", std::to_string(count) + "\n" + txd);

        // Sprites, tiles, points and nodes through the game's writers.
        for (int k = 0; k < 400; ++k) {
            // The 400 sprites lie on a 20x20 grid 0.7 apart, from -7.0 up to 6.3 on each axis;
            // k=399 gives 19*0.7-7.
            object& o = sprite[k];
            o.x = (float)(k % 20) * 0.7f - 7.0f;
            o.y = (float)(k / 20) * 0.7f - 7.0f;
            o.width = o.height = 0.1f;
            o.box_width = o.box_height = 0.05f;
            o.u[1] = o.u[2] = o.v[2] = o.v[3] = 1.0f;
            o.id = 2 + k % 30;
            o.score = 100;
            o.anim_state = 2;
            o.anim = k % 24;
            o.alpha = 1.0f;
            o.type = k % 47;
            o.light = 1.0f;
        }
        // Both are set before DumpScene is called on the sprites filled above.
        game_mode = 3;
        no_sprites = 400;
        DumpScene((std::string(SCENE) + ".dat").c_str());
        // The width of 150 written here is what BM_Tiles checks after reading the file back.
        MAP_WIDTH = MAP_HEIGHT = 150;
        MAP_TILES = MAP_MAX_TILES;
        for (int i = 0; i < MAP_MAX_TILES; ++i) {
            tiles[i] = (i * 31) % 512;
            map_set[i] = i % 7 == 0;
        }
        Dump_BG((std::string(SCENE) + ".bg").c_str());
        no_points = 200;
        // BM_Points checks that exactly these 200 points come back.
        for (int i = 0; i < no_points; ++i) points[i] = a_point{(float)i * 0.07f - 7.0f, 1.5f, 0, 0, i + 1, true, 0.01f, i % 36, i % 9, i % 4, 0};
        DumpPoints((std::string(SCENE) + ".pt").c_str());
        // The nodes fill all MAX_NODES slots, which BM_Nodes checks on reading.
        no_nodes = MAX_NODES;
        for (int i = 0; i < no_nodes; ++i) nodes[i] = a_point{(float)i * 0.1f - 5.0f, -1.0f, 0, 0, 0, true, 0, i, i + 1, i - 1, 0};
        DumpNodes((std::string(SCENE) + ".nde").c_str());
        // The text file is a "30 10" header, ten counts of 5, then 50 indices (m+j)%30, then 30
        // entries of a number and two lines.
        std::string texts = "30 10\n";
        for (int m = 0; m < 10; ++m) texts += "5\n";
        for (int m = 0; m < 10; ++m)
            for (int j = 0; j < 5; ++j) texts += std::to_string((m + j) % 30) + "\n";
        for (int t = 0; t < 30; ++t)
            texts += std::to_string(t % 4) + "\nThe_sergeant_says_keep_your_head_down_" + std::to_string(t) +
                     "\nAnd_mind_the_mines_by_the_river^over_there&s_the_bridge\n";
        Write_Text(std::string(SCENE) + ".txt", texts);
    }
};

// The scene is built once, on the first benchmark that asks for it, and every benchmark shares it.
Scene_Fixture& Fixture() {
    static Scene_Fixture fixture;
    return fixture;
}

// One GL context for the upload figures (needs an X server, e.g. xvfb-run).
bool Has_Window() {
    // The window is tried only once; a failure is remembered, and the upload benchmarks skip
    // themselves.
    static bool window = Platform_Create_Window("bench", 0, 0, 64, 64, false, nullptr);
    return window;
}

// Frees each decoded picture's pixels at once, so repeated iterations time decoding without
// keeping the images.
bool Free_Picture(int, Texture* picture, void*) {
    std::free(picture->imageData);
    return true;
}

// The texture list with every layout and picture decoded (no GL upload).
bool Read_Textures() {
    // The list and layouts are static, so their allocation happens once and is not part of the
    // timed loop.
    static std::unique_ptr<texture_list> list(new texture_list);
    static std::vector<animation_texture> layouts(MAX_LAYOUTS);
    int anim_fx[MAX_TEXTURES], count = 0;
    // Because of &&, the pictures are decoded only when the list file was read.
    return Read_Texture_List((std::string(SCENE) + ".txd").c_str(), list.get()) &&
           Load_Texture_Pictures(*list, layouts.data(), &count, anim_fx, Free_Picture, nullptr);
}

void BM_TextureList(benchmark::State& state) {
    Fixture();
    for (auto _ : state)
        if (!Read_Textures()) state.SkipWithError("texture list failed");
    // Reports how many pictures the fixture wrote, which is 40.
    state.counters["pictures"] = Fixture().pictures;
}
BENCHMARK(BM_TextureList)->Unit(benchmark::kMillisecond);

void BM_TextureList_Upload(benchmark::State& state) {
    Fixture();
    if (!Has_Window()) {
        state.SkipWithError("no display for a GL context");
        return;
    }
    for (auto _ : state)
        if (!LoadGLTextures(Path(SCENE), texID != nullptr)) state.SkipWithError("LoadGLTextures failed");
}
BENCHMARK(BM_TextureList_Upload)->Unit(benchmark::kMillisecond);

void BM_Sprites(benchmark::State& state) {
    Fixture();
    std::string file = std::string(SCENE) + ".dat";
    for (auto _ : state)
        if (!Load_Scene_Sprites(file.c_str())) state.SkipWithError("sprites failed");
}
BENCHMARK(BM_Sprites)->Unit(benchmark::kMillisecond);

void BM_Tiles(benchmark::State& state) {
    Fixture();
    for (auto _ : state)
        if (!Load_BG(Path(SCENE)) || MAP_WIDTH != 150) state.SkipWithError("tiles failed");
}
BENCHMARK(BM_Tiles)->Unit(benchmark::kMillisecond);

void BM_Points(benchmark::State& state) {
    Fixture();
    for (auto _ : state)
        if (!LoadPoints(Path(SCENE)) || no_points != 200) state.SkipWithError("points failed");
}
BENCHMARK(BM_Points)->Unit(benchmark::kMillisecond);

void BM_Nodes(benchmark::State& state) {
    Fixture();
    for (auto _ : state)
        if (!LoadNodes(Path(SCENE)) || no_nodes != MAX_NODES) state.SkipWithError("nodes failed");
}
BENCHMARK(BM_Nodes)->Unit(benchmark::kMillisecond);

void BM_Texts(benchmark::State& state) {
    Fixture();
    for (auto _ : state)
        if (!LoadText(Path(SCENE))) state.SkipWithError("texts failed");
}
BENCHMARK(BM_Texts)->Unit(benchmark::kMillisecond);

// Every file of the play scene, pictures decoded but not uploaded.
void BM_Whole_Scene(benchmark::State& state) {
    Fixture();
    std::string sprites = std::string(SCENE) + ".dat";
    for (auto _ : state) {
        // The && chain stops at the first failing loader, so a broken file skips the rest of that
        // iteration.
        bool ok = Read_Textures() && Load_Scene_Sprites(sprites.c_str()) && Load_BG(Path(SCENE)) &&
                  LoadPoints(Path(SCENE)) && LoadNodes(Path(SCENE)) && LoadText(Path(SCENE));
        if (!ok) state.SkipWithError("scene failed");
    }
}
BENCHMARK(BM_Whole_Scene)->Unit(benchmark::kMillisecond);

// The same with the pictures uploaded as GL textures, as a scene load does.
void BM_Whole_Scene_Upload(benchmark::State& state) {
    Fixture();
    if (!Has_Window()) {
        state.SkipWithError("no display for a GL context");
        return;
    }
    std::string sprites = std::string(SCENE) + ".dat";
    for (auto _ : state) {
        bool ok = LoadGLTextures(Path(SCENE), texID != nullptr) && Load_Scene_Sprites(sprites.c_str()) &&
                  Load_BG(Path(SCENE)) && LoadPoints(Path(SCENE)) && LoadNodes(Path(SCENE)) &&
                  LoadText(Path(SCENE));
        if (!ok) state.SkipWithError("scene failed");
    }
}
BENCHMARK(BM_Whole_Scene_Upload)->Unit(benchmark::kMillisecond);

}  // namespace

// The standard benchmark main is used here, so no core count or renderer is added to the context.
BENCHMARK_MAIN();
