// Services of this subsystem whose real bodies are still to be built.
#include <cmath>

#include "ai/ai.h"

void AI(int) {}
void ShotIdle(int) {}
float Node_Distance(float x1, float y1, float x2, float y2) {
    return (std::fabs(x1 - x2) + std::fabs(y1 - y2)) / 2.0f;
}
float Node_Distance1(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

void Set_Heading(int, float, float, bool) {}
bool Find_Path(int, float, float) { return false; }

bool alert_enemies = false;
int noise_type = 0;
int exploding_id = -1;
int exploding_count = 0, exploding_timer = 0;
void Generate_Object_Collision(int, bool) {}
void Spawn_A_Guy(int, int, bool, int) {}

bool MOVING_BACKWARDS = false;
