// AI, movement and pathfinding.
#pragma once

// The per-frame world update.
void AI(int f_rate);
void ShotIdle(int sprite_id);
float Node_Distance(float x1, float y1, float x2, float y2);
float Node_Distance1(float x1, float y1, float x2, float y2);

// ---- Used by unit creation ----------------------------------------------------
// Turns unit loop toward the world point (x1, y1).
void Set_Heading(int loop, float x1, float y1, bool hulk_ladder);
// Gives sprite loop a move order to (destX, destY); false when no path.
bool Find_Path(int loop, float destX, float destY);
// Size and collision box of sprite loop by its unit kind.
void Reposition_Unit(int loop);
