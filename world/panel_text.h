// The bounded text the info panels and stats columns are built of.
#pragma once

#include <cstddef>

// printf-style text appended to the zero-terminated buf of size bytes; what
// does not fit is cut, the terminator is always kept.
__attribute__((format(printf, 3, 4))) void Text_Append(char* buf, size_t size, const char* format, ...);
// "^" + icon + ":" + five pips (level owned of maximum, the rest the line
// lacks), appended to buf.
void Stat_Bar(char* buf, size_t size, const char* icon, int level, int maximum);
