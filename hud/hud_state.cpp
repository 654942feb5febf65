#include "hud/hud.h"

bool quit_active = false;
bool text_select = false;
