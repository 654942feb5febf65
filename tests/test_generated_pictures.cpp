// Every generated picture is a TGA the game's readers take, of the size its
// layout declares, and every animation frame of a layout names a cell.
#include <set>

#include "tests/test_generated_data.h"

using namespace generated;

namespace {

// Checks a layout against its picture; returns a description of the first fault.
std::string Layout_Fault(const animation_texture& lay, const Texture& pic) {
    int rows = lay.column;
    if (rows != 1 && rows != 2 && rows != 4 && rows != 8) return "rows " + std::to_string(rows);
    if (lay.frames < rows || lay.frames % rows) return "cells " + std::to_string(lay.frames);
    int per_row = lay.frames / rows;
    if (pic.width != (unsigned)(lay.width * per_row) || pic.height != (unsigned)(lay.height * rows))
        return "picture " + std::to_string(pic.width) + "x" + std::to_string(pic.height) + " for cells of " +
               std::to_string((int)lay.width) + "x" + std::to_string((int)lay.height);
    if (lay.no_of_anims < 1) return "no animations";
    for (int a = 0; a < lay.no_of_anims; ++a) {
        if (lay.anim_frames[a] < 1) return "animation " + std::to_string(a) + " has no frame";
        for (int j = 0; j < lay.anim_frames[a]; ++j)
            if (lay.anims[a][j] < 0 || lay.anims[a][j] >= lay.frames)
                return "animation " + std::to_string(a) + " frame " + std::to_string(j) + " cell " +
                       std::to_string(lay.anims[a][j]);
    }
    for (int n = 0; n < lay.frames; ++n)
        if (lay.delay[n] <= 0) return "cell " + std::to_string(n) + " has no display time";
    return "";
}

TEST(GeneratedPictures, EveryTextureListEntryLoadsWithItsLayout) {
    int lists = 0;
    for (const Scene_Id& id : Generated_Scenes()) {
        std::string txd = Scene_Base(id) + ".txd";
        std::unique_ptr<texture_list> list(new texture_list{});
        ASSERT_TRUE(Read_Texture_List(txd.c_str(), list.get())) << txd;
        ++lists;
        ASSERT_GE(list->count, 4) << txd;
        for (int i = 0; i < list->count; ++i) {
            std::string name = list->name[i];
            int kind = list->kind[i];
            // Kinds 1, 3, 4 and 5 go through the sprite reader, the rest the plain one.
            bool keys = kind == 1 || kind == 3 || kind == 4 || kind == 5;
            Picture pic(name + ".tga", keys);
            ASSERT_TRUE(pic.ok) << txd << " slot " << i << " " << name;
            if (!Is_Sheet(kind)) continue;
            auto lay = Layout(name);
            ASSERT_TRUE(lay) << txd << " slot " << i << " " << name << ".dat";
            EXPECT_EQ(Layout_Fault(*lay, pic.t), "") << name;
        }
    }
    EXPECT_EQ(lists, (int)Generated_Scenes().size());
}

TEST(GeneratedPictures, EveryPictureUnderDataIsARunLengthTgaWithAConsistentLayout) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data")) {
        if (entry.path().extension() != ".tga") continue;
        ++pictures;
        std::string path = entry.path().string();
        std::vector<unsigned char> bytes = Read_File(path);
        ASSERT_GE(bytes.size(), 18u) << path;
        EXPECT_EQ(bytes[2], 10) << path << " is not run-length true colour";
        // Both readers take it: the sprite reader only reads run-length files.
        Picture plain(path, false), keyed(path, true);
        ASSERT_TRUE(plain.ok) << path;
        ASSERT_TRUE(keyed.ok) << path;
        EXPECT_EQ(plain.t.width, keyed.t.width);
        std::string stem = path.substr(0, path.size() - 4);
        if (Exists(stem + ".dat")) {
            auto lay = Layout(stem);
            ASSERT_TRUE(lay) << stem << ".dat";
            EXPECT_EQ(Layout_Fault(*lay, plain.t), "") << stem;
        }
    }
    EXPECT_GT(pictures, 50);
}

// Sprite sheets use the magenta key around their figures, so they come out
// transparent where nothing is drawn; a sheet that is all opaque lost its key.
TEST(GeneratedPictures, SpriteSheetsHaveTransparentBackgrounds) {
    const char* sheets[] = {"data/chars/gunner", "data/chars/player_rifle", "data/fx/effects", "data/hud/common",
                            "data/front/figure"};
    for (const char* name : sheets) {
        Picture pic(std::string(name) + ".tga", true);
        ASSERT_TRUE(pic.ok) << name;
        size_t clear = 0, solid = 0;
        for (unsigned row = 0; row < pic.t.height; ++row)
            for (unsigned x = 0; x < pic.t.width; ++x) (pic.alpha((int)x, (int)row) == 0 ? clear : solid)++;
        EXPECT_GT(clear, solid / 4) << name;
        EXPECT_GT(solid, 0u) << name;
    }
}

// Unit frames that should differ (walk steps, facings) really do.
TEST(GeneratedPictures, UnitAnimationsMoveAndFacingsDiffer) {
    const std::string name = "data/chars/gunner";
    Picture pic(name + ".tga", true);
    auto lay = Layout(name);
    ASSERT_TRUE(pic.ok);
    ASSERT_TRUE(lay);
    int per_row = lay->frames / lay->column, cw = (int)lay->width, ch = (int)lay->height;
    auto cell_pixels = [&](int cell) {
        std::vector<unsigned char> px;
        int col = cell % per_row, row_from_top = cell / per_row;
        int first_row = ((int)lay->column - 1 - row_from_top) * ch;  // file rows run bottom first
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const unsigned char* p = &pic.t.imageData[((size_t)(first_row + y) * pic.t.width + col * cw + x) * 4];
                px.insert(px.end(), p, p + 4);
            }
        return px;
    };
    for (int k = 0; k < 5; ++k) {
        ASSERT_GE(lay->anim_frames[k], 2) << "walk " << k;
        EXPECT_NE(cell_pixels(lay->anims[k][0]), cell_pixels(lay->anims[k][1])) << "walk " << k;
    }
    std::set<std::vector<unsigned char>> idle;
    for (int k = 0; k < 5; ++k) idle.insert(cell_pixels(lay->anims[5 + k][0]));
    EXPECT_EQ(idle.size(), 5u) << "the five facings must look different";
}

}  // namespace
