// A core source that opens a file.
#include <cstdio>

bool opens(const char* name) { return std::fopen(name, "rb") != nullptr; }
