// The window module's entries, as the program calls them: plain C, so that
// no object of the C++ library crosses between the program and the module.
#pragma once

#include <stddef.h>

extern "C" {

// Room enough for the reason a window could not be had.
enum { kWindowErrorSize = 512 };

// Plays the game in a window and returns the exit code. scale: 0 for the
// largest whole multiple that fits the desktop; fullscreen: 0 or 1;
// saveFolder: the saved game and the screenshots ("" for the current folder);
// puzzlePath: a crossword file to play ("" for Puzzle #14). When no window
// could be had, error holds the reason in one line (cut to errorSize,
// terminated) for the program to report; otherwise it is empty.
int vanto14RunWindowed(int scale, int fullscreen, const char* saveFolder, const char* puzzlePath, char* error,
                       size_t errorSize);
using Vanto14WindowEntry = decltype(&vanto14RunWindowed);

// Shows the message in an error box on the desktop, for a game started from
// a menu that cannot go on; nothing where there is no display. It needs no
// window of the game's.
void vanto14ShowMessageBox(const char* message);
using Vanto14MessageBoxEntry = decltype(&vanto14ShowMessageBox);
}
