// A core source that reads the environment.
#include <cstdlib>

bool hasHome() { return std::getenv("HOME") != nullptr; }
