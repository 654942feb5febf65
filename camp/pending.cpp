// Services of this subsystem whose real bodies are still to be built.
#include "camp/camp.h"

int fireworks = -1;

void Run_Shop(int, int) {}
void Run_Tent(int) {}
void Run_Stats(int) {}
void Run_Tunnel(int) {}
void Run_Gallery(int) {}
void Run_Cards(int) {}
void Run_Medals(int) {}
void Do_Fireworks(int) { fireworks = -1; }

int scre_srange = 0, temp_srange = 0, scre_murders = 0, temp_murders = 0;
int scre_demons_killed = 0, temp_demons_killed = 0, scre_marines_lost = 0, temp_marines_lost = 0;
int tent_objects[22];
