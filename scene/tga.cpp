// TGA images: the plain reader keeps the colours, the sprite reader makes
// RGBA with three colour keys. Files are read whole and decoded from memory.
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "scene/data_file.h"
#include "scene/scene_local.h"

namespace {

const unsigned char uTGAcompare[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char cTGAcompare[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Larger than any sheet the game draws; keeps a forged header from asking
// for gigabytes.
const unsigned TGA_MAX_SIDE = 8192;

struct byte_cursor {
    const unsigned char* p;
    size_t left;
    bool Take(unsigned char* dst, size_t n) {
        if (left < n) return false;
        std::memcpy(dst, p, n);
        p += n;
        left -= n;
        return true;
    }
};

// The image spec of the file being read.
struct tga_info {
    unsigned width, height, bits, bytes_per_pixel;
    size_t pixels;
};

bool Fail(const char* message) {
    Platform_Message_Box(message, "ERROR", MB_OK, IDOK);
    return false;
}

bool Read_Info(byte_cursor& in, tga_info& info) {
    unsigned char h[6];
    if (!in.Take(h, 6)) return Fail("Could not read info header");
    info.width = (unsigned)h[1] * 256 + h[0];
    info.height = (unsigned)h[3] * 256 + h[2];
    info.bits = h[4];
    if (info.width == 0 || info.height == 0 || (info.bits != 24 && info.bits != 32) || info.width > TGA_MAX_SIDE ||
        info.height > TGA_MAX_SIDE)
        return Fail("Invalid texture information");
    info.bytes_per_pixel = info.bits / 8;
    info.pixels = (size_t)info.width * info.height;
    return true;
}

unsigned char* Allocate(size_t bytes) {
    auto* data = static_cast<unsigned char*>(std::malloc(bytes));
    if (!data) Fail("Could not allocate memory for image");
    return data;
}

// One file pixel (B G R [A]) to the output: plain keeps the colours (out_bpp 3
// or 4), keyed makes R G B A with the sprite colour keys.
inline void Store_Plain(unsigned char* out, const unsigned char* px, unsigned bpp, bool magenta_fix) {
    out[0] = px[2];
    out[1] = px[1];
    out[2] = px[0];
    if (magenta_fix && px[0] == 255 && px[1] == 0 && px[2] == 255) out[0] = 15;
    if (bpp == 4) out[3] = px[3];
}

inline void Store_Keyed(unsigned char* out, const unsigned char* px) {
    unsigned char b = px[0], g = px[1], r = px[2];
    if (b == 255 && g == 0 && r == 255) {
        out[0] = out[1] = out[2] = out[3] = 0;
    } else if (b == 255 && g == 255 && r == 0) {
        out[0] = out[1] = out[2] = 0;
        out[3] = 80;
    } else if (b == 0 && g == 255 && r == 255) {
        out[0] = out[1] = out[2] = 0;
        out[3] = 140;
    } else {
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = 255;
    }
}

// The pixel at dst repeated to fill count pixels, in doubling copies.
void Repeat_Pixel(unsigned char* dst, size_t bpp, size_t count) {
    const size_t total = bpp * count;
    for (size_t filled = bpp; filled < total;) {
        const size_t n = filled < total - filled ? filled : total - filled;
        std::memcpy(dst + filled, dst, n);
        filled += n;
    }
}

// Run-length packets into out (or only parsed when out is null). keyed:
// sprite output; otherwise plain with the raw-packet magenta fix.
bool Decode_Packets(byte_cursor& in, const tga_info& info, unsigned char* out, bool keyed) {
    unsigned out_bpp = keyed ? 4 : info.bytes_per_pixel;
    size_t current = 0;
    unsigned char px[4];
    // File pixel src as image pixel at; raw: it came in a raw packet.
    auto store = [&](size_t at, const unsigned char* src, bool raw) {
        if (keyed) Store_Keyed(out + at * 4, src);
        else Store_Plain(out + at * out_bpp, src, out_bpp, raw);
    };
    // One more pixel, counted against the header's size.
    auto put = [&](bool raw) {
        if (current >= info.pixels) {
            Error_Box("Too many pixels read");
            return false;
        }
        if (out) store(current, px, raw);
        ++current;
        return true;
    };
    do {
        unsigned char header;
        if (!in.Take(&header, 1)) return Fail("Could not read RLE header");
        if (header < 128) {
            size_t n_pixels = (size_t)header + 1;
            if (in.left >= n_pixels * info.bytes_per_pixel && current + n_pixels <= info.pixels) {
                // The whole packet is there and fits: no per-pixel checks.
                if (out) {
                    const unsigned char* src = in.p;
                    for (size_t n = 0; n < n_pixels; ++n, src += info.bytes_per_pixel) store(current + n, src, true);
                }
                in.p += n_pixels * info.bytes_per_pixel;
                in.left -= n_pixels * info.bytes_per_pixel;
                current += n_pixels;
                continue;
            }
            for (int n = 0; n <= header; ++n) {
                if (!in.Take(px, info.bytes_per_pixel)) return Fail("Could not read image data");
                if (!put(true)) return false;
            }
        } else {
            if (!in.Take(px, info.bytes_per_pixel)) return Fail("Could not read from file");
            size_t n_pixels = (size_t)header - 127;
            if (current + n_pixels <= info.pixels) {
                // The run fits: its pixel is made once and copied along.
                if (out) {
                    store(current, px, false);
                    Repeat_Pixel(out + current * out_bpp, out_bpp, n_pixels);
                }
                current += n_pixels;
                continue;
            }
            for (size_t n = 0; n < n_pixels; ++n)
                if (!put(false)) return false;
        }
    } while (current < info.pixels);
    return true;
}

bool Load_Uncompressed(Texture* texture, byte_cursor& in, bool keyed) {
    tga_info info;
    if (!Read_Info(in, info)) return false;
    size_t image_size = info.pixels * info.bytes_per_pixel;
    if (in.left < image_size) return Fail("Could not read image data");
    unsigned out_bpp = keyed ? 4 : info.bytes_per_pixel;
    unsigned char* data = Allocate(info.pixels * out_bpp);
    if (!data) return false;
    const unsigned char* px = in.p;
    for (size_t i = 0; i < info.pixels; ++i, px += info.bytes_per_pixel) {
        if (keyed) Store_Keyed(data + i * 4, px);
        else Store_Plain(data + i * out_bpp, px, out_bpp, false);
    }
    texture->imageData = data;
    texture->bpp = out_bpp * 8;
    texture->width = info.width;
    texture->height = info.height;
    texture->type = out_bpp == 3 ? GL_RGB : GL_RGBA;
    return true;
}

bool Load_Compressed(Texture* texture, byte_cursor& in, bool keyed) {
    tga_info info;
    if (!Read_Info(in, info)) return false;
    // A packet of 1 + bytes_per_pixel bytes gives at most 128 pixels: a file
    // that cannot hold the image is only parsed, which reports where it ends.
    size_t most = in.left / (1 + info.bytes_per_pixel) * 128;
    if (info.pixels > most) {
        Decode_Packets(in, info, nullptr, keyed);
        return false;
    }
    unsigned out_bpp = keyed ? 4 : info.bytes_per_pixel;
    unsigned char* data = Allocate(info.pixels * out_bpp);
    if (!data) return false;
    if (!Decode_Packets(in, info, data, keyed)) {
        std::free(data);
        return false;
    }
    texture->imageData = data;
    texture->bpp = out_bpp * 8;
    texture->width = info.width;
    texture->height = info.height;
    return true;
}

}  // namespace

// The type-specific parts over the bytes after the 12-byte header.
bool LoadUncompressedTGA(Texture* texture, const unsigned char* data, size_t size) {
    byte_cursor in{data, size};
    return Load_Uncompressed(texture, in, false);
}

bool LoadCompressedTGA(Texture* texture, const unsigned char* data, size_t size) {
    byte_cursor in{data, size};
    return Load_Compressed(texture, in, false);
}

bool sLoadCompressedTGA(Texture* texture, const unsigned char* data, size_t size) {
    byte_cursor in{data, size};
    return Load_Compressed(texture, in, true);
}

bool Decode_TGA(Texture* texture, const unsigned char* data, size_t size, bool sprite_keys) {
    if (!data || size < 12) return Fail("Could not read file header");
    Texture result = *texture;
    bool ok;
    if (std::memcmp(data, uTGAcompare, 12) == 0) {
        // The sprite reader has no uncompressed path of its own: a type-2
        // file is read as stored and keyed like a run-length one.
        byte_cursor in{data + 12, size - 12};
        ok = Load_Uncompressed(&result, in, sprite_keys);
    } else if (std::memcmp(data, cTGAcompare, 12) == 0) {
        ok = sprite_keys ? sLoadCompressedTGA(&result, data + 12, size - 12)
                         : LoadCompressedTGA(&result, data + 12, size - 12);
    } else {
        Platform_Message_Box("TGA file be type 2 or type 10 ", "Invalid Image", MB_OK, IDOK);
        return false;
    }
    if (ok) *texture = result;
    return ok;
}

static bool Load_File(Texture* texture, const char* filename, bool sprite_keys) {
    // One file buffer for every picture of a list, so its pages are not
    // mapped anew for each one.
    static std::vector<unsigned char> bytes;
    file_read_result got = Scene_Read_File(filename, bytes);
    bool ok = got == FILE_READ ? Decode_TGA(texture, bytes.data(), bytes.size(), sprite_keys)
                               : Fail("Could not open texture file");
    if (bytes.capacity() > (64u << 20)) std::vector<unsigned char>().swap(bytes);
    return ok;
}

bool LoadTGA(Texture* texture, const char* filename) { return Load_File(texture, filename, false); }

bool sLoadTGA(Texture* texture, const char* filename) { return Load_File(texture, filename, true); }
