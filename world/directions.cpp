// The eight direction codes, their angles (0.75 rad apart, left is -3.0) and
// the sectors of angle that map back to them.
#include <cmath>

#include "world/world.h"

namespace {

using namespace direction_code;

constexpr float DIRECTION_ANGLE[9] = {0.0f, 1.5f, -1.5f, -3.0f, 0.0f, 0.75f, 2.25f, -0.75f, -2.25f};

// The five codes in front of each facing: itself, its diagonal neighbours and
// the two codes at right angles.
constexpr int IN_SIGHT[9][5] = {
    {-1, -1, -1, -1, -1},
    {UP, LEFT, RIGHT, UP_RIGHT, UP_LEFT},
    {DOWN, LEFT, RIGHT, DOWN_RIGHT, DOWN_LEFT},
    {UP, DOWN, LEFT, UP_LEFT, DOWN_LEFT},
    {UP, DOWN, RIGHT, UP_RIGHT, DOWN_RIGHT},
    {UP, RIGHT, UP_RIGHT, UP_LEFT, DOWN_RIGHT},
    {UP, LEFT, UP_RIGHT, UP_LEFT, DOWN_LEFT},
    {DOWN, RIGHT, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT},
    {DOWN, LEFT, UP_LEFT, DOWN_RIGHT, DOWN_LEFT},
};

}  // namespace

float Convert_Dir_To_Angle1(int direction) {
    if (direction < UP || direction > DOWN_LEFT) return 0.0f;
    return DIRECTION_ANGLE[direction];
}

int Convert_Angle_To_Dir(float my_angle) {
    // Later tests win on a shared bound. Angles are not wrapped: anything at
    // or beyond +-2.625 is left, however far past pi.
    double a = my_angle;
    int dir = RESET;
    if (a >= -1.875 && a <= -1.125) dir = DOWN;
    if (a >= 1.125 && a <= 1.875) dir = UP;
    if (a >= 2.625 || a <= -2.625) dir = LEFT;
    if (a >= -0.375 && a <= 0.375) dir = RIGHT;
    if (a >= -2.625 && a <= -1.875) dir = DOWN_LEFT;
    if (a >= -1.125 && a <= -0.375) dir = DOWN_RIGHT;
    if (a >= 1.875 && a <= 2.625) dir = UP_LEFT;
    if (a >= 0.375 && a <= 1.125) dir = UP_RIGHT;
    return dir;
}

int Is_Guy_In_Sight(float my_angle, float target_angle) {
    int facing = Convert_Angle_To_Dir(my_angle);
    int target = Convert_Angle_To_Dir(target_angle);
    for (int code : IN_SIGHT[facing])
        if (code == target) return 2;
    return 0;
}

bool Is_Grey_Area(float my_angle) {
    // Bands 0.1 either side of each sector bound; compared at double
    // precision, so the float nearest 0.275 (just above it) is grey.
    double a = my_angle;
    if (a >= -0.275 && a <= 0.275) return false;
    if (a >= 0.475 && a <= 1.025) return false;
    if (a >= -1.025 && a <= -0.475) return false;
    if (a >= 1.225 && a <= 1.775) return false;
    if (a >= -1.775 && a <= -1.225) return false;
    if (a >= 1.975 && a <= 2.525) return false;
    if (a >= -2.525 && a <= -1.975) return false;
    if (a >= 2.725 || a <= -2.725) return false;
    return true;
}

void Convert_Dir_To_Angle(int loop, int direction) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& s = sprite[loop];
    if (direction >= UP && direction <= DOWN_LEFT) s.angle = DIRECTION_ANGLE[direction];
    s.tar_angle = s.angle;
    // Look two units ahead; the vertical start is the quad's y, not the box centre.
    s.mov_x = s.w + s.box_width / 2 + 2 * std::cos(s.angle);
    s.mov_y = s.y + 2 * std::sin(s.angle);
    Animation_System(loop, false, false, false, false);
}
