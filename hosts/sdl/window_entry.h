// The window module's entry, as the program calls it: plain C, so that no
// object of the C++ library crosses between the program and the module.
#pragma once

extern "C" {

// Plays the game in a window and returns the exit code. scale: 0 for the
// largest whole multiple that fits the desktop; fullscreen: 0 or 1;
// saveFolder: the saved game and the screenshots ("" for the current folder);
// puzzlePath: a crossword file to play ("" for Puzzle #14).
int vanto14RunWindowed(int scale, int fullscreen, const char* saveFolder, const char* puzzlePath);
using Vanto14WindowEntry = decltype(&vanto14RunWindowed);
}
