// The fixture of the AI tests: every global back to where a run starts, the
// object arrays allocated, an empty walk-scene grid, the fake clock.
#pragma once

#include <gtest/gtest.h>

#include "tests/grid_fixture.h"
#include "tests/test_support.h"

namespace grid_fixture {

class Grid_Test : public ::testing::Test {
  protected:
    explicit Grid_Test(int start_ms = 1000) : clock(start_ms) {}
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        Walk_Scene();
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    test_support::Fake_Clock clock;
};

}  // namespace grid_fixture
