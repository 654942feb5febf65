// Distances between points and what a cell goes back to when a unit leaves.
#pragma once

// Half the sum of the x and y distances (the cheap measure).
float Node_Distance(float x1, float y1, float x2, float y2);
// The straight-line distance.
float Node_Distance1(float x1, float y1, float x2, float y2);
// The code a cell goes back to when a unit leaves it (walks on, dies, is
// knocked away): water on the deep-water pictures, else free.
char Vacated_Code(int cell);
// Stamps sprite loop's footprint (the cells under its collision box that lie
// on the grid) into map_col; col_test true frees them.
void Generate_Object_Collision(int loop, bool col_test);
