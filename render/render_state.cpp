#include "render/render.h"

int render_sequence = 0;
int double_main_code = 0;
int var5[750];
int new_no_sprites = 0;
int var3[750];
bool daytime = false;
float camX = 0.0f, camY = 0.0f;
