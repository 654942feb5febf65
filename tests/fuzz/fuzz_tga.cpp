// The TGA readers over arbitrary bytes, plain and keyed.
#include <cstdint>
#include <cstdlib>

#include "scene/scene_local.h"
#include "tests/fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Base();  // silences the message boxes
    for (bool sprite : {false, true}) {
        Texture t{};
        if (Decode_TGA(&t, data, size, sprite)) {
            fuzz::Check(t.imageData && t.width > 0 && t.height > 0, "picture without pixels");
            fuzz::Check(t.bpp == (sprite ? 32u : t.bpp) && (t.bpp == 24 || t.bpp == 32), "depth");
            // Touch the last byte: the buffer holds every pixel.
            size_t bytes = (size_t)t.width * t.height * (t.bpp / 8);
            volatile unsigned char last = t.imageData[bytes - 1];
            (void)last;
            std::free(t.imageData);
        } else {
            fuzz::Check(t.imageData == nullptr, "failed read left pixels");
        }
    }
    return 0;
}
