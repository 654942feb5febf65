// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"

void Run_Fx(int) {}

int ply_legs_id = -1;
void Play_Footstep(int) {}

bool bump_player = false;
int p1_legs_id = -1, p2_legs_id = -1, p3_legs_id = -1, p4_legs_id = -1;
void Run_Legs() {}
void Animation_System(int, bool, bool, bool, bool) {}
int Convert_Angle_To_Dir(float) { return 0; }
