// The people standing about the levels keep their own look once the level's
// script has set them up: a script that plays a row of the figures sheet by
// number instead of from the figure's own row dresses the drill sergeant as
// Betsy, or the pub's drinker as a dog. And on the figures sheet itself no
// two people are drawn alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/render_local.h"
#include "scene/scene_local.h"
#include "tests/test_generated_data.h"
#include "tests/test_support.h"
#include "tests/test_played_tree.h"
#include "tools/gen/gen_figures.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

struct Figure_Looks : scene_fixture::Played_Level_Test {
    Figure_Looks() : Played_Level_Test("scene/episode2/scene0.dat", "figure looks", 9) {}
    void Loaded() override {}
    // The loaded scene's objects drawn from the figures sheet.
    static std::vector<int> Figures(const texture_list& list) {
        std::vector<int> out;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.type == object_kind::OBJ && o.id >= 0 && o.id < list.count &&
                std::string(list.name[o.id]) == FIGURES_SHEET)
                out.push_back(i);
        }
        return out;
    }
    // Every figure shows its own look: the standing row it was placed with,
    // or the answering row after it.
    static void Expect_Own_Looks(const texture_list& list, const std::string& where) {
        for (int i : Figures(list)) {
            const object& o = sprite[i];
            EXPECT_EQ(o.base_anim % 2, 0) << where << " sprite " << i << " placed on an answering row";
            EXPECT_EQ(o.anim / 2, o.base_anim / 2)
                << where << " sprite " << i << " (" << Code_Name(obj_kind::table, o.sector_action)
                << ") placed as look " << o.base_anim / 2 << " shows look " << o.anim / 2;
        }
    }
    bool Enter(int ep, int sc, texture_list& list) {
        const std::string base = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc);
        if (!Read_Texture_List((base + ".txd").c_str(), &list)) return false;
        Load(ep, sc);
        if (game_mode != game_mode_code::walk) return false;
        Start_Play();
        Play_Ticks(5);
        return true;
    }
};

// In each act, with the story's flags all down and all up (a level's script
// sets its people up by them).
TEST_F(Figure_Looks, EveryLevelsFiguresKeepTheirOwnLookOnceSetUp) {
    int levels = 0, figures = 0;
    for (int act = 1; act <= 4; ++act)
        for (char flags : {0, 1})
        for (int ep = 2; ep <= 4; ++ep)
            for (int sc = 0; sc < 200; ++sc) {
                if (!std::filesystem::exists("scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc) +
                                             ".dat"))
                    continue;
                current_act = act;
                for (char& g : global_objects) g = flags;
                std::unique_ptr<texture_list> list(new texture_list{});
                if (!Enter(ep, sc, *list)) continue;
                ++levels;
                figures += (int)Figures(*list).size();
                Expect_Own_Looks(*list, "act " + std::to_string(act) + ", flags " + std::to_string(flags) + ", " +
                                            std::to_string(ep) + "/" + std::to_string(sc));
            }
    EXPECT_GT(levels, 40) << "fewer walk levels than the campaign has";
    EXPECT_GT(figures, 100) << "fewer figures than the levels hold";
}

// The act 1 camp's drill sergeant (sprite 42) before and after the hero has
// met him, and the pub's drinker and landlord (92, 93) before and after the
// drinking contest: each as the person it is.
TEST_F(Figure_Looks, TheActOneCampsPeopleLookLikeThemselvesInEveryStretch) {
    constexpr int SERGEANT = 42, DRINKER = 92, LANDLORD = 93, MET_SERGEANT = 66;
    struct Case {
        bool met;
        int pints;
    } cases[] = {{false, 0}, {true, 0}, {false, 10}, {true, 10}};
    for (const Case& k : cases)
        for (unsigned seed = 1; seed <= 6; ++seed) {
            Game_Srand(seed);
            current_act = 1;
            for (char& g : global_objects) g = 0;
            global_objects[MET_SERGEANT] = k.met ? 1 : 0;
            no_of_pints = k.pints;
            std::unique_ptr<texture_list> list(new texture_list{});
            ASSERT_TRUE(Enter(2, 0, *list));
            Play_Ticks(5);
            const std::string where = std::string("met ") + (k.met ? "yes" : "no") + ", pints " +
                                      std::to_string(k.pints) + ", seed " + std::to_string(seed);
            ASSERT_EQ(sprite[SERGEANT].sector_action, obj_kind::OBJ_DRILL);
            EXPECT_EQ(sprite[SERGEANT].base_anim, figure::Row(figure::SERGEANT));
            for (int i : {SERGEANT, DRINKER, LANDLORD}) {
                EXPECT_EQ(sprite[i].id, sprite[SERGEANT].id) << where << ": sprite " << i << " off the figures sheet";
                EXPECT_EQ(sprite[i].anim / 2, sprite[i].base_anim / 2) << where << ": sprite " << i;
            }
            Expect_Own_Looks(*list, where);
        }
}

// On the figures sheet every person's standing picture differs from every
// other's in a good part of its outline: drawn alike, two of them would be
// told apart only by their talk.
TEST(FigureSheet, NoTwoPeopleAreDrawnAlike) {
    if (!generated::Exists(std::string(FIGURES_SHEET) + ".tga")) GTEST_SKIP() << "run kestrove_gen first";
    test_support::Reset_Game_State();
    const generated::Picture pic(std::string(FIGURES_SHEET) + ".tga", true);
    ASSERT_TRUE(pic.ok);
    ASSERT_EQ(pic.bytes_per_pixel(), 4);
    const std::unique_ptr<animation_texture> lay = generated::Layout(FIGURES_SHEET);
    ASSERT_TRUE(lay);
    ASSERT_GE(lay->no_of_anims, figure::ROWS);
    // The pixels of the first cell of a look's standing row.
    auto standing = [&](int look) {
        sheet_cell c{};
        EXPECT_TRUE(Sheet_Cell(*lay, lay->anims[figure::Row(look)][0], c));
        const int w = (int)pic.t.width / c.per_row, h = (int)pic.t.height / c.rows;
        // The file's rows run bottom up: the sheet's first row is its last.
        const int bottom = (c.rows - 1 - c.row) * h;
        std::vector<unsigned> px;
        for (int y = bottom; y < bottom + h; ++y)
            for (int x = c.column * w; x < (c.column + 1) * w; ++x) {
                const unsigned char* p = &pic.t.imageData[((size_t)y * pic.t.width + (size_t)x) * 4];
                px.push_back(p[3] ? (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2] : 0xffffffffu);
            }
        return px;
    };
    const int people[] = {figure::BETSY,      figure::CAPTAIN, figure::COMMANDER, figure::BIGGS,     figure::NUN,
                          figure::TRADER,     figure::SMITH,   figure::PAYMASTER, figure::DEALER,    figure::HOST,
                          figure::COLLECTOR,  figure::DOG_OWNER, figure::BOAT_GIRL, figure::SPY,     figure::LOOKOUT,
                          figure::MADMAN,     figure::INSTRUCTOR, figure::FAT_MAN, figure::OFFICER,  figure::GENERAL,
                          figure::CHEF,       figure::MEDIC,   figure::GUARD,     figure::FARMER,    figure::SOLDIER,
                          figure::SERGEANT};
    for (int a : people)
        for (int b : people) {
            if (b <= a) continue;
            const std::vector<unsigned> pa = standing(a), pb = standing(b);
            int ink = 0;
            for (unsigned p : pa) ink += p != 0xffffffffu;
            ASSERT_GE(ink, (int)pa.size() / 20) << "look " << a << " has no picture";
            ASSERT_EQ(pa.size(), pb.size());
            int differ = 0;
            for (size_t k = 0; k < pa.size(); ++k) differ += pa[k] != pb[k];
            EXPECT_GE(differ, (int)pa.size() / 20) << "looks " << a << " and " << b << " are drawn alike";
        }
}

}  // namespace
