// Texture list upload into a real GL context (the test run provides an X server).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/scene_local.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

namespace {

struct TexturesGL : ::testing::Test {
    Temp_Dir dir;
    Box_Recorder boxes;
    std::unique_ptr<Cwd_Guard> cwd;
    void SetUp() override {
        test_support::Reset_Game_State();
        const char* error = nullptr;
        // Uploading needs a live GL context, so each test opens a 64 by 64 window first.
        ASSERT_TRUE(Platform_Create_Window("textures", 0, 0, 64, 64, false, &error)) << (error ? error : "");
        cwd.reset(new Cwd_Guard(dir.path));
        // 3 x 1 at 24 bits: rows not a multiple of four bytes.
        ASSERT_TRUE(Write_Bytes("data/t/bg.tga", Tga_Raw(3, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9})));
        ASSERT_TRUE(Write_Bytes("data/t/spr.tga", Tga_Rle(2, 1, 24, {255, 0, 255, 10, 20, 30})));
        // Traced: width 2, height 1, 1 row, 2 cells, 1 animation, rythm 0; that animation has 2
        // frames; the delays are 100 and 100; the cells are 0 then 1.
        ASSERT_TRUE(Write_Text("data/t/spr.dat", "2 1 1 2 1 0 2 100 100 0 1"));
        ASSERT_TRUE(Write_Text("scene/good.txd", "2\n0\nData/t/bg\n3\nData/t/spr\n"));
        ASSERT_TRUE(Write_Text("scene/other.txd", "1\n0\nData/t/bg\n"));
        // In nodesc the second sheet uses bg, which has no .dat file. In broken the third picture
        // does not exist.
        ASSERT_TRUE(Write_Text("scene/nodesc.txd", "2\n3\nData/t/spr\n3\nData/t/bg\n"));
        ASSERT_TRUE(Write_Text("scene/broken.txd", "3\n0\nData/t/bg\n3\nData/t/spr\n0\nData/t/none\n"));
    }
    void TearDown() override {
        // The guard restores the old directory. The textures are deleted before the window closes,
        // while the context that GL calls need still exists.
        cwd.reset();
        Free_Textures();
        Platform_Destroy_Window();
        test_support::Reset_Game_State();
    }
    // Reads level 0 of a texture back as RGBA bytes and reports its size.
    static std::vector<unsigned char> Pixels(unsigned name, int* w, int* h) {
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, h);
        std::vector<unsigned char> px((size_t)(*w) * (size_t)(*h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }
    static GLint Filter(unsigned name, GLenum which) {
        GLint v = 0;
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexParameteriv(GL_TEXTURE_2D, which, &v);
        return v;
    }
};

}  // namespace

TEST_F(TexturesGL, UploadsEveryPictureWithItsLayout) {
    sc_blur = false;
    ASSERT_TRUE(LoadGLTextures(Path("scene/good"), false));
    ASSERT_EQ(numsubmtls, 2);
    ASSERT_NE(texID, nullptr);
    EXPECT_EQ(texture_fx[0], 0);
    EXPECT_EQ(texture_fx[1], 3);
    EXPECT_EQ(animation_fx[0], -1);
    EXPECT_EQ(animation_fx[1], 0);
    EXPECT_EQ(g_fx_id, 1);
    EXPECT_EQ(a_texture[0].frames, 2);
    EXPECT_EQ(a_texture[0].anims[0][1], 1);
    int w, h;
    std::vector<unsigned char> bg = Pixels(texID[0], &w, &h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 1);
    // The file's bytes 1, 2, 3 come back as 3, 2, 1 with alpha 255, so each pixel's byte order is
    // swapped and the plain picture gets an opaque alpha.
    EXPECT_EQ(bg, (std::vector<unsigned char>{3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255}));
    std::vector<unsigned char> spr = Pixels(texID[1], &w, &h);
    // The magenta pixel of the keyed sprite becomes all zero; 10, 20, 30 comes back as 30, 20, 10,
    // 255.
    EXPECT_EQ(spr, (std::vector<unsigned char>{0, 0, 0, 0, 30, 20, 10, 255}));
    for (int i = 0; i < 2; ++i) {
        // sc_blur false gives nearest filtering; after the next load with sc_blur true, the filter
        // is linear.
        EXPECT_EQ(Filter(texID[i], GL_TEXTURE_MIN_FILTER), GL_NEAREST);
        EXPECT_EQ(Filter(texID[i], GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    }
    sc_blur = true;
    ASSERT_TRUE(LoadGLTextures(Path("scene/other"), true));
    EXPECT_EQ(Filter(texID[0], GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(Filter(texID[0], GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TexturesGL, ASheetWithoutItsDescriptionKeepsItsSlot) {
    a_texture[1].frames = 7;
    a_texture[1].anims[0][0] = 5;
    a_texture[2].frames = 9;
    ASSERT_TRUE(LoadGLTextures(Path("scene/nodesc"), false));
    // The second sheet still takes slot 1 and is listed in animation_fx, but its missing
    // description leaves frames 7 and cell 5 as they were.
    EXPECT_EQ(g_fx_id, 2);
    EXPECT_EQ(animation_fx[1], 1);
    EXPECT_EQ(a_texture[0].frames, 2);
    EXPECT_EQ(a_texture[1].frames, 7);
    EXPECT_EQ(a_texture[1].anims[0][0], 5);
    // A slot past the list's sheets is not the list's to touch.
    EXPECT_EQ(a_texture[2].frames, 9);
    EXPECT_EQ(boxes.Last(), "Couldn't load texture.dat");
}

TEST_F(TexturesGL, FailedListKeepsThePreviousOne) {
    ASSERT_TRUE(LoadGLTextures(Path("scene/good"), false));
    // texID, the texture names, the kinds and the layout slots must all outlive both failed loads.
    unsigned* names = texID;
    unsigned old0 = texID[0], old1 = texID[1];
    for (const char* list : {"scene/broken", "scene/missing"}) {
        boxes.Boxes().clear();
        EXPECT_FALSE(LoadGLTextures(Path(list), true)) << list;
        EXPECT_EQ(texID, names) << list;
        EXPECT_EQ(numsubmtls, 2) << list;
        EXPECT_EQ(texture_fx[1], 3) << list;
        EXPECT_EQ(animation_fx[1], 0) << list;
        EXPECT_EQ(g_fx_id, 1) << list;
        EXPECT_TRUE(glIsTexture(old0)) << list;
        EXPECT_TRUE(glIsTexture(old1)) << list;
    }
    EXPECT_EQ(boxes.Last(), "Couldn't load sceneX.txd");
    // The names a failed list made are gone again.
    for (unsigned n = old1 + 1; n < old1 + 8; ++n) EXPECT_FALSE(glIsTexture(n)) << n;
    // A later good list lets the old textures go.
    ASSERT_TRUE(LoadGLTextures(Path("scene/other"), true));
    EXPECT_FALSE(glIsTexture(old0));
    EXPECT_FALSE(glIsTexture(old1));
    EXPECT_EQ(numsubmtls, 1);
    EXPECT_EQ(animation_fx[1], -1);
    EXPECT_EQ(g_fx_id, 0);
}
