// The scene folder's file layer: opening data files (tolerant of the case of
// the first path letter), reading a whole file, one text reader with C
// %i / %f / %s rules for every format, and atomic text writes.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Opens path; when that fails, tries again with the first letter's case
// flipped, so "Data/x" and "data/x" find the same file.
FILE* Scene_Open_File(const char* path, const char* mode);

enum file_read_result { FILE_MISSING = 0, FILE_READ = 1, FILE_BROKEN = -1 };
// Reads the whole file (up to max_bytes) into out.
file_read_result Scene_Read_File(const char* path, std::vector<unsigned char>& out,
                                 size_t max_bytes = 300u << 20);

// A cursor over text in memory. The first failed read sets `failed` and
// every later read fails too, so a format reads all its fields and checks
// once at the end.
struct text_reader {
    const char* pos;
    const char* end;
    bool failed;
};

void Text_Reader_Init(text_reader& r, const void* data, size_t size);
// %i: optional sign, "0x" hexadecimal, a leading "0" octal; the longest
// valid prefix is taken. Fails at the end of the text, on garbage and on a
// value outside int.
bool Read_Int(text_reader& r, int& v);
// Read_Int that also fails outside lo..hi (a count bounded by its array).
bool Read_Int_In(text_reader& r, int& v, int lo, int hi);
// %f: a decimal fraction; fails on garbage and on values that are not finite.
bool Read_Float(text_reader& r, float& v);
// %s: one word up to white space; fails when it does not fit cap bytes
// with its terminating zero.
bool Read_Word(text_reader& r, char* out, size_t cap);
// The line after the current one, whole and possibly empty (without its line
// end); the rest of the current line must be blank. Fails at the end of the
// text and when the line does not fit cap bytes with its terminating zero.
bool Read_Next_Line(text_reader& r, char* out, size_t cap);

// Writing: values one a line, as the readers expect them.
void Put_Int(std::string& out, int v);
void Put_Float(std::string& out, float v);  // "%f": six decimals
void Put_Word(std::string& out, const char* w);
// Writes text to path through path.tmp and a rename; false when it cannot.
bool Write_File_Atomic(const char* path, const std::string& text);
// A file the game refuses (damaged, failing its checks) is kept aside, never
// deleted or written over: renamed to path.damaged (path.damaged2 .. 9 when
// that is taken). kept receives the new name; false when it could not be
// renamed (the file stays where it is).
bool Keep_Aside(const char* path, std::string* kept = nullptr);
// Notes a file kept aside (its new name) for the game to tell the player;
// Kept_Aside_Notice (scene/scene.h) gives it until it is cleared.
void Tell_Kept_Aside(const char* kept_name);
