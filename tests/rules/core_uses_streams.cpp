// A core source that writes to standard error.
#include <iostream>

void tells(const char* text) { std::cerr << text; }
