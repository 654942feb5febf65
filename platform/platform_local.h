// Inside the platform layer only: what its files share.
#pragma once

#include <SDL.h>

// The game's window, nullptr while there is none.
SDL_Window* Platform_Sdl_Window();
