/*
 * Tests the TGA reader: Decode_TGA on in-memory bytes, and the path-based LoadTGA and sLoadTGA.
 * The Decode helper runs the decoder, copies width × height × bpp / 8 bytes out and frees the
 * buffer, so each test compares plain byte vectors. The cases cover uncompressed type-2 and
 * run-length type-10 files for both readers. The plain reader keeps the file's depth, while here
 * the sprite reader always yields 32 bits with colour keys. Broken files must fail with exactly
 * one message box and leave imageData null; Box_Recorder captures those boxes.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scene/scene_local.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

namespace {

// ok is the decoder's return value and t the texture it filled; pixels is a copy of the image,
// left empty when decoding fails.
struct Decoded {
    bool ok;
    Texture t;
    std::vector<unsigned char> pixels;
};

Decoded Decode(const std::vector<unsigned char>& file, bool sprite) {
    Decoded d{};
    // Preset so that the GL_RGB and GL_RGBA checks can only pass if the decoder wrote type itself.
    d.t.type = 12345;
    d.ok = Decode_TGA(&d.t, file.data(), file.size(), sprite);
    if (d.ok) {
        // The size_t cast makes the product wide before multiplying; for example, 2 × 2 pixels at
        // 24 bits gives 12 bytes.
        d.pixels.assign(d.t.imageData, d.t.imageData + (size_t)d.t.width * d.t.height * d.t.bpp / 8);
        // Freed only on success, since a failed decode must leave imageData null, as the
        // broken-file test checks.
        std::free(d.t.imageData);
    }
    return d;
}

using Raw_Bytes = std::vector<unsigned char>;

}  // namespace

TEST(Tga, UncompressedBecomesRgb) {
    Box_Recorder boxes;
    // 2 x 2, 24 bits, stored B G R.
    Raw_Bytes file = Tga_Raw(2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 0, 255});
    Decoded d = Decode(file, false);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.t.width, 2u);
    EXPECT_EQ(d.t.height, 2u);
    EXPECT_EQ(d.t.bpp, 24u);
    EXPECT_EQ(d.t.type, (unsigned)GL_RGB);
    // The plain reader swaps B and R, so stored 1,2,3 comes out as 3,2,1; magenta reads the same
    // either way and is not keyed here.
    EXPECT_EQ(d.pixels, (Raw_Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 255, 0, 255}));  // no magenta change here
    // 32 bits keep their alpha and give GL_RGBA.
    Decoded d32 = Decode(Tga_Raw(1, 1, 32, {10, 20, 30, 40}), false);
    ASSERT_TRUE(d32.ok);
    EXPECT_EQ(d32.t.type, (unsigned)GL_RGBA);
    EXPECT_EQ(d32.pixels, (Raw_Bytes{30, 20, 10, 40}));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(Tga, RunAndRawPacketsOfThePlainReader) {
    Box_Recorder boxes;
    // Image type 10 is run-length coded, 4 × 2 pixels, so the two packets of four pixels fill it
    // exactly.
    Raw_Bytes file = Tga_Header(10, 4, 2, 24);
    // 0x83: one pixel four times; 0x03: four separate pixels, one of them magenta.
    Raw_Bytes packets = {0x83, 255, 0, 255, 0x03, 1, 2, 3, 255, 0, 255, 7, 8, 9, 10, 11, 12};
    file.insert(file.end(), packets.begin(), packets.end());
    Decoded d = Decode(file, false);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.t.bpp, 24u);
    // Only the raw packet's magenta is altered: stored 255,0,255 comes out as 15,0,255, while the
    // run's copies stay 255,0,255.
    EXPECT_EQ(d.pixels, (Raw_Bytes{255, 0, 255, 255, 0, 255, 255, 0, 255, 255, 0, 255,  // a run keeps magenta
                               3,   2, 1,   15,  0, 255, 9,   8, 7,   12,  11, 10}));  // a raw magenta gets R 15
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(Tga, RunsCrossRowsAndPacketsSpanTheWholeImage) {
    // A 3 x 3 image: one run of 5 crosses from row 0 into row 1, raw packet for the rest.
    Raw_Bytes file = Tga_Header(10, 3, 3, 32);
    // 0x84 sets the run bit with count 4, giving 5 pixels; 0x03 is a raw packet of 4; 5 + 4 = 9 =
    // 3 × 3.
    Raw_Bytes packets = {0x84, 1, 2, 3, 4, 0x03, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    file.insert(file.end(), packets.begin(), packets.end());
    Decoded d = Decode(file, false);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.pixels.size(), 36u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Raw_Bytes(d.pixels.begin() + i * 4, d.pixels.begin() + i * 4 + 4), (Raw_Bytes{3, 2, 1, 4}));
    // The last raw pixel, stored 17,18,19,20, sits at byte 8 × 4 = 32 and comes out as
    // 19,18,17,20.
    EXPECT_EQ(Raw_Bytes(d.pixels.begin() + 32, d.pixels.end()), (Raw_Bytes{19, 18, 17, 20}));
    // A whole sheet through many packets comes out pixel for pixel.
    Raw_Bytes sheet = Sheet_Pixels(64, 32, 4, 2, 9);
    // Tga_Rle packs the sheet into many packets, and the sprite reader decodes it to 32 bits.
    Decoded big = Decode(Tga_Rle(64, 32, 32, sheet), true);
    ASSERT_TRUE(big.ok);
    for (size_t i = 0; i < sheet.size(); i += 4) {
        bool key = sheet[i] == 255 && sheet[i + 1] == 0 && sheet[i + 2] == 255;
        // The sprite reader drops the file's alpha: magenta becomes all zero, and any other colour
        // is swapped to R,G,B with alpha 255.
        Raw_Bytes want = key ? Raw_Bytes{0, 0, 0, 0} : Raw_Bytes{sheet[i + 2], sheet[i + 1], sheet[i], 255};
        ASSERT_EQ(Raw_Bytes(big.pixels.begin() + (long)i, big.pixels.begin() + (long)i + 4), want) << i;
    }
}

TEST(Tga, EveryRunLengthFillsItsPixelsAndNoMore) {
    // One run of n, then a raw pixel that must stay where it is, for each reader.
    for (int n : {1, 2, 3, 7, 64, 127, 128}) {
        for (int bits : {24, 32}) {
            for (bool sprite : {false, true}) {
                SCOPED_TRACE(testing::Message() << n << " pixels, " << bits << " bits" << (sprite ? ", sprite" : ""));
                Raw_Bytes file = Tga_Header(10, n + 1, 1, bits);
                // 0x80 plus n − 1 encodes a run of n; n = 128 gives 0xFF, the longest run one
                // header can hold.
                file.push_back((unsigned char)(0x80 + n - 1));
                Raw_Bytes run_px = {10, 20, 30, 40}, last_px = {50, 60, 70, 80};
                file.insert(file.end(), run_px.begin(), run_px.begin() + bits / 8);
                // Header 0x00 is a raw packet of one pixel, which must land right after the run.
                file.push_back(0x00);
                file.insert(file.end(), last_px.begin(), last_px.begin() + bits / 8);
                Decoded d = Decode(file, sprite);
                ASSERT_TRUE(d.ok);
                // The sprite reader always gives 4 bytes; the plain one keeps 3 or 4.
                const size_t bpp = sprite ? 4 : bits / 8;
                Raw_Bytes run = sprite ? Raw_Bytes{30, 20, 10, 255} : Raw_Bytes{30, 20, 10, 40};
                Raw_Bytes last = sprite ? Raw_Bytes{70, 60, 50, 255} : Raw_Bytes{70, 60, 50, 80};
                // For 24 bits the plain reader has no alpha, so the expected pixels are cut to 3
                // bytes.
                run.resize(bpp), last.resize(bpp);
                ASSERT_EQ(d.pixels.size(), bpp * (n + 1));
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(Raw_Bytes(d.pixels.begin() + i * bpp, d.pixels.begin() + (i + 1) * bpp), run) << i;
                EXPECT_EQ(Raw_Bytes(d.pixels.end() - bpp, d.pixels.end()), last);
            }
        }
    }
}

TEST(Tga, SpriteReaderColourKeys) {
    struct {
        unsigned char b, g, r;
        Raw_Bytes rgba;
    } cases[] = {
        {255, 0, 255, {0, 0, 0, 0}},        // magenta: transparent
        {255, 255, 0, {0, 0, 0, 80}},       // cyan: translucent black
        {0, 255, 255, {0, 0, 0, 140}},      // yellow: darker translucent black
        {255, 255, 255, {255, 255, 255, 255}},
        {10, 20, 30, {30, 20, 10, 255}},
    };
    // Each colour goes through a run packet, a raw packet and an uncompressed file, so every read
    // path of the sprite reader applies the same keys.
    for (auto& c : cases) {
        // The same colour in a run packet, in a raw packet, and in a type-2 file.
        Raw_Bytes run = Tga_Header(10, 2, 1, 24);
        Raw_Bytes p1 = {0x81, c.b, c.g, c.r};
        run.insert(run.end(), p1.begin(), p1.end());
        Raw_Bytes raw = Tga_Header(10, 2, 1, 32);
        Raw_Bytes p2 = {0x01, c.b, c.g, c.r, 7, c.b, c.g, c.r, 9};  // the file's alpha is never used
        raw.insert(raw.end(), p2.begin(), p2.end());
        Raw_Bytes plain = Tga_Raw(2, 1, 24, {c.b, c.g, c.r, c.b, c.g, c.r});
        for (const Raw_Bytes* f : {&run, &raw, &plain}) {
            Decoded d = Decode(*f, true);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.t.bpp, 32u);
            Raw_Bytes want = c.rgba;
            want.insert(want.end(), c.rgba.begin(), c.rgba.end());
            EXPECT_EQ(d.pixels, want) << int(c.b) << "," << int(c.g) << "," << int(c.r);
        }
    }
}

// Both readers must fail each case with one box of the listed text and caption; only "Too many
// pixels read" carries the exclamation icon.
TEST(Tga, BrokenFilesFailWithTheirMessageAndLeaveNothing) {
    Raw_Bytes two_pixels_rle = {0x81, 1, 2, 3};
    auto rle = [](int w, int h, int bits, Raw_Bytes body) {
        Raw_Bytes f = Tga_Header(10, w, h, bits);
        f.insert(f.end(), body.begin(), body.end());
        return f;
    };
    Raw_Bytes grey = Tga_Raw(1, 1, 24, {1, 2, 3});
    // Byte 2 is the image type; 3 is neither 2 nor 10.
    grey[2] = 3;
    Raw_Bytes mapped = Tga_Raw(1, 1, 24, {1, 2, 3});
    // Byte 1 marks a colour map, which is refused even when the type is 2.
    mapped[1] = 1;
    struct {
        const char* what;
        Raw_Bytes file;
        const char* message;
        const char* caption;
    } cases[] = {
        {"short header", Raw_Bytes{0, 0, 2}, "Could not read file header", "ERROR"},
        {"grey-scale", grey, "TGA file be type 2 or type 10 ", "Invalid Image"},
        {"colour map", mapped, "TGA file be type 2 or type 10 ", "Invalid Image"},
        {"no info", Raw_Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, "Could not read info header", "ERROR"},
        {"16 bits", Tga_Raw(1, 1, 16, {1, 2}), "Invalid texture information", "ERROR"},
        {"zero width", Tga_Raw(0, 4, 24, {}), "Invalid texture information", "ERROR"},
        {"too wide", Tga_Raw(8193, 1, 24, {}), "Invalid texture information", "ERROR"},
        {"short pixels", Tga_Raw(2, 2, 24, {1, 2, 3, 4, 5, 6}), "Could not read image data", "ERROR"},
        {"run too long", rle(2, 1, 24, {0x82, 1, 2, 3}), "Too many pixels read", "ERROR"},
        {"raw too long", rle(2, 1, 24, {0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9}), "Too many pixels read", "ERROR"},
        {"ends at a header", rle(3, 1, 24, two_pixels_rle), "Could not read RLE header", "ERROR"},
        {"ends in a raw packet", rle(3, 1, 24, {0x02, 1, 2, 3}), "Could not read image data", "ERROR"},
        {"ends in a run", rle(3, 1, 24, {0x82, 1}), "Could not read from file", "ERROR"},
        {"huge and truncated", rle(8000, 8000, 32, {0xFF, 1, 2, 3, 4}), "Could not read RLE header", "ERROR"},
    };
    // The same broken files go through the plain and the sprite reader, and the messages must
    // match.
    for (bool sprite : {false, true}) {
        for (auto& c : cases) {
            Box_Recorder boxes;
            Texture t{};
            t.imageData = nullptr;
            EXPECT_FALSE(Decode_TGA(&t, c.file.data(), c.file.size(), sprite)) << c.what;
            EXPECT_EQ(t.imageData, nullptr) << c.what;
            // Exactly one box per failure: a second box would mean an error reported twice.
            ASSERT_EQ(boxes.Count(), 1u) << c.what;
            EXPECT_EQ(boxes.Boxes()[0].text, c.message) << c.what << (sprite ? " (sprite)" : "");
            EXPECT_EQ(boxes.Boxes()[0].caption, c.caption) << c.what;
            bool warning = (boxes.Boxes()[0].flags & MB_ICONEXCLAMATION) == MB_ICONEXCLAMATION;
            EXPECT_EQ(warning, std::string(c.message) == "Too many pixels read") << c.what;
        }
    }
}

// sLoadTGA keys magenta on the sprite path: the first pixel's alpha at byte 3 is 0 and the
// second's at byte 7 is 255.
TEST(Tga, FileReadersOpenByPath) {
    Temp_Dir dir;
    Box_Recorder boxes;
    ASSERT_TRUE(Write_Bytes(dir / "a.tga", Tga_Rle(2, 1, 24, {255, 0, 255, 1, 2, 3})));
    Texture t{};
    ASSERT_TRUE(sLoadTGA(&t, (dir / "a.tga").c_str()));
    EXPECT_EQ(t.imageData[3], 0);  // magenta keyed out
    EXPECT_EQ(t.imageData[7], 255);
    std::free(t.imageData);
    // LoadTGA reads the same file without keying and keeps 24 bits.
    ASSERT_TRUE(LoadTGA(&t, (dir / "a.tga").c_str()));
    EXPECT_EQ(t.bpp, 24u);
    std::free(t.imageData);
    // A missing file fails before any decoding, with the open-failure message as the last box.
    EXPECT_FALSE(LoadTGA(&t, (dir / "none.tga").c_str()));
    EXPECT_EQ(boxes.Last(), "Could not open texture file");
}
