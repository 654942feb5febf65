// A window with the game's OpenGL state for the picture tests and the drawing
// benchmarks, fixture textures made from a texel function, and frames read
// back from the back buffer.
#pragma once

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"

namespace render_fixture {

struct rgb {
    int r, g, b;
    int a = 255;
};

// Opens a width x height window and sets the projection and GL state the game
// sets at window creation (zoom and sc_ratio as given). False, with the
// reason in why, when there is no display or the drawable has another size
// (pixel positions in the tests would not hold).
inline bool Open_Window(const char* title, int width, int height, float zoom, std::string* why) {
    if (!std::getenv("DISPLAY")) {
        if (why) *why = "no X display";
        return false;
    }
    const char* error = nullptr;
    if (!Platform_Create_Window(title, 0, 0, width, height, false, &error)) {
        if (why) *why = std::string("no window: ") + (error ? error : "?");
        return false;
    }
    int dw = 0, dh = 0;
    Platform_Drawable_Size(&dw, &dh);
    if (dw != width || dh != height) {
        if (why) *why = "drawable is " + std::to_string(dw) + "x" + std::to_string(dh);
        return false;
    }
    Platform_Set_Swap_Interval(0);  // as the game's window: the loop paces the swaps
    // The window's own input is not taken in tests; the pointer rests in its
    // middle, as on a bare X server where the window opens under it.
    Platform_Inject_Message({WM_MOUSEMOVE, 0, Make_LParam(width / 2, height / 2)});
    zoom_factor = zoom;
    sc_ratio = (float)height / (float)width;
    ReSizeGLScene(width, height);
    InitGL();
    return true;
}

// An RGBA texture; texel(x, y) with y = 0 the bottom row (v = 0).
inline unsigned Make_Texture(int w, int h, const std::function<rgb(int, int)>& texel) {
    std::vector<unsigned char> px((size_t)w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            rgb c = texel(x, y);
            unsigned char* p = &px[((size_t)y * w + x) * 4];
            p[0] = (unsigned char)c.r, p[1] = (unsigned char)c.g, p[2] = (unsigned char)c.b,
            p[3] = (unsigned char)c.a;
        }
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return name;
}

// The back buffer as RGB rows, bottom row first.
struct frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb_rows;

    void Read(int w, int h) {
        width = w, height = h;
        rgb_rows.assign((size_t)w * h * 3, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb_rows.data());
    }
    // Pixel (px, py), py = 0 the bottom row; black outside the frame.
    rgb At(int px, int py) const {
        if (px < 0 || py < 0 || px >= width || py >= height) return {0, 0, 0};
        const unsigned char* p = &rgb_rows[((size_t)py * width + px) * 3];
        return {p[0], p[1], p[2]};
    }
    // Uncompressed 24-bit TGA stored top row first (origin flag set), which
    // every viewer shows upright.
    bool Save_Tga(const std::string& path) const {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        unsigned char header[18] = {0, 0, 2};
        header[12] = width & 255, header[13] = width >> 8, header[14] = height & 255, header[15] = height >> 8;
        header[16] = 24;
        header[17] = 0x20;
        std::vector<unsigned char> bgr(rgb_rows.size());
        for (int row = 0; row < height; ++row) {
            const unsigned char* src = &rgb_rows[(size_t)(height - 1 - row) * width * 3];
            unsigned char* dst = &bgr[(size_t)row * width * 3];
            for (int k = 0; k < width * 3; k += 3) dst[k] = src[k + 2], dst[k + 1] = src[k + 1], dst[k + 2] = src[k];
        }
        bool ok = std::fwrite(header, 1, 18, f) == 18 && std::fwrite(bgr.data(), 1, bgr.size(), f) == bgr.size();
        return std::fclose(f) == 0 && ok;
    }
};

}  // namespace render_fixture
