// The scene's texture list as OpenGL textures. The new list is loaded in
// full before the old one is let go, so a failed load leaves the previous
// scene's textures and names usable.
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/scene_local.h"
#include "world/codes.h"

namespace {

unsigned texture_generation = 0;
// Per GL texture name: its picture has no pixel below full alpha.
std::vector<bool> opaque_names;
constexpr size_t MAX_TRACKED_NAME = 1 << 16;

bool Picture_Is_Opaque(const Texture& p) {
    if (p.bpp == 24) return true;
    if (p.bpp != 32 || !p.imageData) return false;
    size_t n = (size_t)p.width * p.height;
    for (size_t k = 0; k < n; ++k)
        if (p.imageData[k * 4 + 3] != 255) return false;
    return true;
}

void Note_Opacity(unsigned name, bool opaque) {
    if (name >= MAX_TRACKED_NAME) return;  // not tracked: taken as not opaque
    if (opaque_names.size() <= name) opaque_names.resize(name + 1, false);
    opaque_names[name] = opaque;
}

struct upload_state {
    unsigned int* names;
    int uploaded;  // names[0..uploaded-1] hold GL textures
};

bool Upload_Picture(int index, Texture* picture, void* context) {
    auto* state = static_cast<upload_state*>(context);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint filter = sc_blur ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLenum format = picture->bpp == 24 ? GL_RGB : GL_RGBA;
    // Rows of a 24-bit picture are packed: an odd width must not make GL
    // read past the end of the pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, (GLsizei)picture->width, (GLsizei)picture->height, 0, format,
                 GL_UNSIGNED_BYTE, picture->imageData);
    Note_Opacity(name, Picture_Is_Opaque(*picture));
    std::free(picture->imageData);
    picture->imageData = nullptr;
    picture->texID = name;
    state->names[index] = name;
    state->uploaded = index + 1;
    return true;
}

}  // namespace

bool LoadGLTextures(sString sfilename, bool delete_textures) {
    std::string path = std::string(sfilename.s, strnlen(sfilename.s, sizeof sfilename.s)) + ".txd";
    std::unique_ptr<texture_list> list(new texture_list);
    if (!Read_Texture_List(path.c_str(), list.get())) {
        Error_Box("Couldn't load sceneX.txd");
        return false;
    }
    // Layouts start from the slots' current contents: a missing description
    // leaves its slot as it was. Only the slots the list's sheets take are
    // staged: a layout is some 90 KB, all of them several megabytes a load.
    int sheets = 0;
    for (int i = 0; i < list->count && i < MAX_TEXTURES && sheets < MAX_LAYOUTS; ++i)
        if (Is_Sheet_Kind(list->kind[i])) ++sheets;
    std::vector<animation_texture> layouts(a_texture, a_texture + sheets);
    int anim_fx[MAX_TEXTURES];
    int layout_count = 0;
    upload_state state{new unsigned int[(size_t)(list->count > 0 ? list->count : 1)](), 0};
    if (!Load_Texture_Pictures(*list, layouts.data(), &layout_count, anim_fx, Upload_Picture, &state)) {
        for (int k = 0; k < state.uploaded; ++k) Note_Opacity(state.names[k], false);
        if (state.uploaded > 0) glDeleteTextures(state.uploaded, state.names);
        delete[] state.names;
        return false;
    }

    if (texID) {
        if (delete_textures && numsubmtls > 0) {
            for (int k = 0; k < numsubmtls; ++k) Note_Opacity(texID[k], false);
            glDeleteTextures(numsubmtls, texID);
        }
        delete[] texID;
    }
    texID = state.names;
    numsubmtls = list->count;
    for (int i = 0; i < MAX_TEXTURES; ++i) {
        texture_fx[i] = i < list->count ? list->kind[i] : texture_kind::TEX_PLAIN;
        animation_fx[i] = i < list->count ? anim_fx[i] : -1;
    }
    std::copy(layouts.begin(), layouts.begin() + layout_count, a_texture);
    g_fx_id = layout_count;
    ++texture_generation;
    return true;
}

unsigned Texture_Generation() { return texture_generation; }

bool Texture_Is_Opaque(unsigned name) { return name < opaque_names.size() && opaque_names[name]; }

void Free_Textures() {
    ++texture_generation;
    delete[] texID;
    texID = nullptr;
    numsubmtls = 0;  // nothing may index the freed names
}
