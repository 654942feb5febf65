/*
 * Checks the direction helpers: an angle in radians maps to one of eight direction codes by sector
 * bounds, a code maps back to an angle, the sight test, the grey bands beside each bound, and
 * turning a scene sprite to a code. The free tests call pure functions on angles; DirectionUnit
 * places one sprite with known quad and box so its angle and look-ahead point can be checked by
 * number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "world/world.h"

namespace {

using namespace direction_code;
// What Convert_Angle_To_Dir returns for NaN and Is_Guy_In_Sight treats as seeing nothing.
constexpr int NONE = RESET;  // no direction

struct AngleCase {
    float angle;
    int dir;
};

// Every sector bound (a bound goes to the later of the two tests), a value
// just inside each sector, and angles past pi, which are not wrapped.
const AngleCase ANGLE_CASES[] = {
    {0.0f, RIGHT},        {0.374f, RIGHT},       {0.375f, UP_RIGHT},    {-0.375f, DOWN_RIGHT},
    {-0.374f, RIGHT},     {1.124f, UP_RIGHT},    {1.125f, UP_RIGHT},    {1.126f, UP},
    {-1.125f, DOWN_RIGHT}, {-1.126f, DOWN},      {1.874f, UP},          {1.875f, UP_LEFT},
    {-1.874f, DOWN},      {-1.875f, DOWN_LEFT},  {2.624f, UP_LEFT},     {2.625f, UP_LEFT},
    {2.626f, LEFT},       {-2.624f, DOWN_LEFT},  {-2.625f, DOWN_LEFT},  {-2.626f, LEFT},
    {3.1f, LEFT},         {-3.1f, LEFT},         {4.0f, LEFT},          {-4.0f, LEFT},
    {7.0f, LEFT},         {-100.0f, LEFT},       {1.5f, UP},            {-1.5f, DOWN},
    {0.75f, UP_RIGHT},    {2.25f, UP_LEFT},      {-0.75f, DOWN_RIGHT},  {-2.25f, DOWN_LEFT},
};

}  // namespace

TEST(Directions, AngleToCodeAtEveryBound) {
    for (const AngleCase& c : ANGLE_CASES)
        EXPECT_EQ(Convert_Angle_To_Dir(c.angle), c.dir) << "angle " << c.angle;
}

TEST(Directions, NotANumberHasNoDirection) {
    EXPECT_EQ(Convert_Angle_To_Dir(std::numeric_limits<float>::quiet_NaN()), NONE);
}

TEST(Directions, CodeToAngleToCodeRoundTrip) {
    // Indexed by code, UP being 1 and DOWN_LEFT 8; slot 0 is no code. LEFT comes back as -3.0,
    // which is below -2.625 and so converts to LEFT again.
    const float expected_angle[9] = {0.0f, 1.5f, -1.5f, -3.0f, 0.0f, 0.75f, 2.25f, -0.75f, -2.25f};
    for (int d = UP; d <= DOWN_LEFT; ++d) {
        EXPECT_FLOAT_EQ(Convert_Dir_To_Angle1(d), expected_angle[d]) << "code " << d;
        EXPECT_EQ(Convert_Angle_To_Dir(Convert_Dir_To_Angle1(d)), d) << "code " << d;
    }
    // Codes outside 1 to 8 give angle 0, not a fault.
    for (int bad : {0, -1, 9, 100}) EXPECT_EQ(Convert_Dir_To_Angle1(bad), 0.0f) << "code " << bad;
}

TEST(Directions, SightIsTheFrontHalfWithTheSides) {
    // Position of each code counter-clockwise from right, 45 degrees apart.
    int position[9];
    const int ring[8] = {RIGHT, UP_RIGHT, UP, UP_LEFT, LEFT, DOWN_LEFT, DOWN, DOWN_RIGHT};
    for (int p = 0; p < 8; ++p) position[ring[p]] = p;
    for (int f = UP; f <= DOWN_LEFT; ++f) {
        int seen = 0;
        for (int t = UP; t <= DOWN_LEFT; ++t) {
            int apart = std::abs(position[f] - position[t]);
            // Ring distance the short way round, so at most 4: facing RIGHT (0), DOWN (6) is 2
            // apart and seen, UP_LEFT (3) is not.
            if (apart > 4) apart = 8 - apart;
            int expected = apart <= 2 ? 2 : 0;
            int got = Is_Guy_In_Sight(Convert_Dir_To_Angle1(f), Convert_Dir_To_Angle1(t));
            EXPECT_EQ(got, expected) << "facing " << f << " target " << t;
            seen += got != 0;
        }
        // Itself, two neighbours on each side: five of the eight codes.
        EXPECT_EQ(seen, 5) << "facing " << f;
    }
}

TEST(Directions, SightFromRawAngles) {
    EXPECT_EQ(Is_Guy_In_Sight(0.0f, 1.5f), 2);    // facing right, target straight above
    // 3.0 is LEFT, four places from RIGHT: straight behind.
    EXPECT_EQ(Is_Guy_In_Sight(0.0f, 3.0f), 0);    // behind
    EXPECT_EQ(Is_Guy_In_Sight(0.75f, -1.5f), 0);  // up-right does not see down
    EXPECT_EQ(Is_Guy_In_Sight(0.75f, -0.75f), 2); // but sees down-right
    // An angle with no direction sees nothing and is seen by nobody.
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Is_Guy_In_Sight(nan, 0.0f), 0);
    EXPECT_EQ(Is_Guy_In_Sight(0.0f, nan), 0);
}

TEST(Directions, GreyAreaBands) {
    struct {
        float angle;
        bool grey;
    } cases[] = {
        {0.0f, false},  {0.27f, false}, {0.275f, true},  // the float nearest 0.275 lies above it
        {0.375f, true}, {0.47f, true},  {0.48f, false},  {1.03f, true},   {1.2f, true},
        {1.5f, false},  {1.8f, true},   {1.95f, true},   {2.0f, false},   {2.6f, true},
        {2.72f, true},  {2.8f, false},  {-0.3f, true},   {-0.75f, false}, {-1.1f, true},
        {-1.9f, true},  {-2.6f, true},  {-2.8f, false},  {3.14f, false},  {-3.14f, false},
    };
    for (auto& c : cases) EXPECT_EQ(Is_Grey_Area(c.angle), c.grey) << "angle " << c.angle;
}

class DirectionUnit : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Allocate_Objects());
        no_sprites = 3;
        object& u = sprite[1];
        u.x = 1.0f;
        u.y = 2.0f;
        u.w = 1.1f;
        u.z = 2.05f;
        u.box_width = 0.05f;
        u.box_height = 0.05f;
        // Angle and target differ so a test can tell which one a call copies into the other.
        u.angle = 0.3f;
        u.tar_angle = 2.0f;
        // Sprite 1 is used so that ids either side of it are in the scene; with no_sprites 3, id 3
        // is already outside.
        u.type = 0;  // not a unit: the animation step leaves it alone
    }
    void TearDown() override {
        Free_Objects();
        no_sprites = 0;
    }
};

TEST_F(DirectionUnit, TurnsToACodeAndLooksTwoUnitsAhead) {
    Convert_Dir_To_Angle(1, UP_LEFT);
    const object& u = sprite[1];
    EXPECT_FLOAT_EQ(u.angle, 2.25f);
    EXPECT_FLOAT_EQ(u.tar_angle, 2.25f);
    // 1.125 is w plus half box_width (1.1 + 0.025): the look-ahead x starts at the box centre.
    EXPECT_NEAR(u.mov_x, 1.125f + 2 * std::cos(2.25f), 1e-5);
    // From the quad's y, not the box centre.
    EXPECT_NEAR(u.mov_y, 2.0f + 2 * std::sin(2.25f), 1e-5);
}

TEST_F(DirectionUnit, UnknownCodeKeepsTheAngleButResetsTheRest) {
    // Code 0 is no direction: the angle stays 0.3 and the target is set to it.
    Convert_Dir_To_Angle(1, 0);
    const object& u = sprite[1];
    EXPECT_FLOAT_EQ(u.angle, 0.3f);
    EXPECT_FLOAT_EQ(u.tar_angle, 0.3f);
    EXPECT_NEAR(u.mov_x, 1.125f + 2 * std::cos(0.3f), 1e-5);
    EXPECT_NEAR(u.mov_y, 2.0f + 2 * std::sin(0.3f), 1e-5);
}

TEST_F(DirectionUnit, IdsOutsideTheSceneAreIgnored) {
    object before = sprite[1];
    for (int id : {-1, 3, 749, 750, 100000}) Convert_Dir_To_Angle(id, UP);
    EXPECT_FLOAT_EQ(sprite[1].angle, before.angle);
    // Sprite 3 stays zeroed, so an id equal to no_sprites writes nothing.
    EXPECT_FLOAT_EQ(sprite[3].angle, 0.0f);
}
