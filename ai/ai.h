// AI, movement and pathfinding.
#pragma once

// The per-frame world update.
void AI(int f_rate);
void ShotIdle(int sprite_id);
float Node_Distance(float x1, float y1, float x2, float y2);
float Node_Distance1(float x1, float y1, float x2, float y2);

// The local player walks against his facing (his legs animate backwards).
extern bool MOVING_BACKWARDS;
