/*
 * Shows the game's screen in an SDL window. open() has to succeed before present() and the size or
 * state queries, which use its window and renderer. For each frame present() turns colour numbers
 * into ARGB, uploads them to one texture and draws that letterboxed, by way of a second texture
 * when the stretch has a fractional step. Both textures are kept between frames and remade when
 * their size changes. Title and note are stored apart and joined whenever either is set.
 */
#include "hosts/sdl/window_display.h"

#include <array>
#include <cstdio>

#include "hosts/icon/logo_icon.h"
#include "hosts/sdl/scaling.h"

namespace vanto {

namespace {

constexpr int kIconSize = 48;

// Alpha is always 255: r 0xAA, g 0x55, b 0 becomes 0xFFAA5500, as the ARGB8888 textures expect.
std::array<std::uint32_t, 16> argbPalette() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb c = kPalette[i];
    colours[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }
  return colours;
}

}  // namespace

// Textures belong to the renderer and the renderer to the window, hence this order. The null
// checks cover an open() that failed halfway.
WindowDisplay::~WindowDisplay() {
  dropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool WindowDisplay::open(const WindowOptions& options, std::string& error) {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  // Without usable bounds the whole display counts as room.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  WindowSize size = firstWindowSize(options.scale, usable.w, usable.h);
  // Hidden until the renderer exists: making one may replace the window (to
  // get a visual for OpenGL), and the player should see only the final one.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ =
      SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 4, kScreenHeight / 4);
  setIcon();
  // Frames are paced by the host, so no renderer needs to wait for vsync.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Any renderer will do as a fallback, even one without render targets; present() asks about
  // those before using them.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  SDL_ShowWindow(window_);
  // The window manager's frame is known once the window is shown: the whole
  // window, frame and all, is to fit the desktop.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!options.fullscreen && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
    const WindowSize framed = firstWindowSize(options.scale, usable.w - left - right, usable.h - top - bottom);
    // With 960 usable rows 2x fits exactly, but a 30-pixel title bar leaves 930, so the window
    // shrinks to 1x and is centred again.
    if (!(framed == size)) {
      size = framed;
      SDL_SetWindowSize(window_, size.width, size.height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  // A scale of 0 asks for the largest, so it is never reported as reduced. When not even 1x fits,
  // size.scale is 0 and the message gives pixels instead.
  if (options.scale > 0 && size.scale != options.scale) {
    const std::string instead = size.scale > 0
                                    ? "--scale " + std::to_string(size.scale)
                                    : "a " + std::to_string(size.width) + "x" + std::to_string(size.height) + " window";
    std::fprintf(stderr, "vanto14: --scale %d does not fit the desktop (%dx%d); using %s\n", options.scale, usable.w,
                 usable.h, instead.c_str());
  }
  // Room for the taller graphics frame; the 400-row text mode fills only the front part, so
  // present() never resizes it.
  colours_.resize(static_cast<std::size_t>(kScreenWidth * kScreenHeight));
  return true;
}

void WindowDisplay::setIcon() {
  RgbaImage icon = drawLogoIcon(kIconSize);
  // The surface borrows the icon's pixels, so icon must outlive it. SDL keeps its own copy for the
  // window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;  // a window without an icon is still a window
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// The size references remember what the texture was made with. After a failure the texture is null
// and the sizes are 0, so the next call tries again.
bool WindowDisplay::ensureTexture(SDL_Texture*& texture, int& width, int& height, int wantedWidth, int wantedHeight,
                                  int access, SDL_ScaleMode scaleMode) {
  if (texture && width == wantedWidth && height == wantedHeight) return true;
  if (texture) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, wantedWidth, wantedHeight);
  width = texture ? wantedWidth : 0;
  height = texture ? wantedHeight : 0;
  if (texture) SDL_SetTextureScaleMode(texture, scaleMode);
  return texture != nullptr;
}

void WindowDisplay::setTitle(const std::string& title) {
  title_ = title;
  if (window_) SDL_SetWindowTitle(window_, (note_.empty() ? title_ : title_ + " - " + note_).c_str());
}

void WindowDisplay::present(const Screen& screen, bool blinkOn) {
  // In text mode the pixels may point into textFrame_, which must stay unchanged until they are
  // converted below.
  const ShownFrame numbers = shownFrame(screen, textFrame_, blinkOn);
  const int height = numbers.height;
  static const std::array<std::uint32_t, 16> kArgb = argbPalette();
  const std::size_t count = static_cast<std::size_t>(kScreenWidth * height);
  // The mask keeps every index inside the 16-entry table.
  for (std::size_t i = 0; i < count; ++i) colours_[i] = kArgb[numbers.pixels[i] & 15];

  // Switching between the 480-row and 400-row modes changes the height and so remakes this
  // texture.
  if (!ensureTexture(frame_, frameWidth_, frameHeight_, kScreenWidth, height, SDL_TEXTUREACCESS_STREAMING,
                     SDL_ScaleModeNearest)) {
    return;
  }
  SDL_UpdateTexture(frame_, nullptr, colours_.data(), kScreenWidth * 4);

  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureRect picture = letterbox(outputWidth, outputHeight);
  const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
  const SharpStretch stretch = sharpStretch(kScreenWidth, height, picture.width, picture.height);

  SDL_Texture* shown = frame_;
  // The source texture's scale mode decides the filter: frame_ is enlarged by nearest-neighbour
  // into whole_, which is then drawn linearly to the final size. If targets are unsupported or
  // whole_ cannot be made, frame_ is stretched directly.
  if (stretch.smoothStage && SDL_RenderTargetSupported(renderer_) &&
      ensureTexture(whole_, wholeWidth_, wholeHeight_, stretch.wholeWidth, stretch.wholeHeight,
                    SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear)) {
    SDL_SetRenderTarget(renderer_, whole_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    shown = whole_;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing the whole output to black paints the bars around the picture.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, shown, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

bool WindowDisplay::framePixelAt(int windowX, int windowY, int frameHeight, int& frameX, int& frameY) const {
  WindowGeometry geometry;
  SDL_GetWindowSize(window_, &geometry.windowWidth, &geometry.windowHeight);
  SDL_GetRendererOutputSize(renderer_, &geometry.outputWidth, &geometry.outputHeight);
  geometry.frameWidth = kScreenWidth;
  geometry.frameHeight = frameHeight;
  // The qualifier is needed because this method's name hides the free function.
  return vanto::framePixelAt(geometry, windowX, windowY, frameX, frameY);
}

void WindowDisplay::showNote(const std::string& note) {
  note_ = note;
  setTitle(title_);
}

void WindowDisplay::clearNote() {
  note_.clear();
  setTitle(title_);
}

void WindowDisplay::toggleFullscreen() {
  // The desktop fullscreen flag includes this bit, so the test recognises the mode set below.
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowDisplay::minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

double WindowDisplay::refreshIntervalMs() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL gives a rate of 0 when it is unknown, which would divide by zero; 60 Hz, about 16.7 ms, is
  // assumed then.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1000.0 / mode.refresh_rate;
  }
  return 1000.0 / 60;
}

void WindowDisplay::dropTextures() {
  if (frame_) SDL_DestroyTexture(frame_);
  if (whole_) SDL_DestroyTexture(whole_);
  // Nulling the pointers and sizes makes the next present() create fresh textures.
  frame_ = whole_ = nullptr;
  frameWidth_ = frameHeight_ = wholeWidth_ = wholeHeight_ = 0;
}

}  // namespace vanto
