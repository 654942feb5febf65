// Inside the platform layer only: what its files share.
#pragma once

#include <SDL.h>

// The game's window, nullptr while there is none.
SDL_Window* Platform_Sdl_Window();

// The window was destroyed by someone else: reported once as WM_DESTROY.
void Platform_Note_Window_Lost();
// Test hook: destroys the window from a connection of its own, as another
// program does; false when there is no X window to destroy.
bool Platform_Destroy_Window_From_Outside();
