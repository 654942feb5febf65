// Pictures of the talk screens that other scene writers use too.
#pragma once

// A dog seen from the side, facing right: row 0 sitting (tail wagging),
// row 1 barking.
constexpr const char* TALK_DOG = "data/talk/dog";
