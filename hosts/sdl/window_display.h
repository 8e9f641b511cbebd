// The game's window and how a frame reaches it: the surface or the text mode
// turned into colours, kept at 4:3 on black, scaled sharply to whatever size
// the window has, and shown. Knows nothing of keys or timing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/sdl/window_host.h"
#include "platform/screen.h"

namespace vanto {

class WindowDisplay {
 public:
  WindowDisplay() = default;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;
  ~WindowDisplay();

  // Opens the window at the scale asked for (or the largest that fits), with
  // its title and icon; false with the reason when that is impossible.
  bool open(const WindowOptions& options, std::string& error);

  SDL_Window* window() const { return window_; }
  void present(const Screen& screen, bool blinkOn);
  // The frame pixel under a point of the window (a click or a tap), for a
  // frame of the given height; false on the black bars.
  bool framePixelAt(int windowX, int windowY, int frameHeight, int& frameX, int& frameY) const;
  void setTitle(const std::string& title);
  void toggleFullscreen();
  // A note after the window's title (what Ctrl+F5 wrote), until cleared.
  void showNote(const std::string& note);
  void clearNote();
  bool minimised() const;
  // The display's refresh interval; 60 Hz where the system does not say.
  double refreshIntervalMs() const;
  // The renderer lost its textures (a device reset): they are made afresh.
  void dropTextures();

 private:
  bool ensureTexture(SDL_Texture*& texture, int& width, int& height, int wantedWidth, int wantedHeight, int access,
                     SDL_ScaleMode scaleMode);
  void setIcon();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // the frame at its own size
  int frameWidth_ = 0, frameHeight_ = 0;
  SDL_Texture* whole_ = nullptr;  // the frame at whole multiples, for the smooth last step
  int wholeWidth_ = 0, wholeHeight_ = 0;
  // What the window is called, under any note: Puzzle #14's until the program
  // names its own, in UTF-8 (playTitle), which SDL hands to the window
  // manager as such whatever the locale.
  std::string title_ = "vanto14 - Puzzle #14 crossword";
  std::vector<std::uint8_t> textFrame_;  // the text mode's picture
  std::vector<std::uint32_t> colours_;
};

}  // namespace vanto
