#include "hosts/web/web_session.h"

#include "flow/session_end.h"
#include "hosts/web/browser.h"
#include "hosts/web/web_puzzle.h"
#include "platform/palette.h"

namespace vanto {

std::int64_t VisibleClock::shownTenths() { return static_cast<std::int64_t>(browser::shownMs() / 100); }

WebSession::WebSession(Console& console) : LiveSession(console, kRests), ProgramListener(true) {
  rgba_.resize(std::size_t{kScreenWidth} * kScreenHeight * 4);
}

// Key events ---------------------------------------------------------------------

bool WebSession::keyDown(const DomKeyEvent& event, bool repeat, const DomLockStates& locks) {
  const DomKeyAction action = mapDomKeyDown(event);
  if (action.kind == DomKeyAction::Kind::browser) return false;
  if (repeat) return true;  // the game repeats held keys itself
  if (locks.known) seedLocks(locks.numLock, locks.capsLock);
  KeyDown down;
  down.keyId = keyId(event.code);
  down.press = action.press;
  down.digit = action.digit;
  // A modifier alone is nothing to the page, not even the end of the hold.
  down.endsHold = action.kind != DomKeyAction::Kind::ignored;
  switch (action.kind) {
    case DomKeyAction::Kind::browser:
    case DomKeyAction::Kind::ignored: down.kind = KeyDown::Kind::ignored; break;
    case DomKeyAction::Kind::altDigit: down.kind = KeyDown::Kind::altDigit; break;
    case DomKeyAction::Kind::press: down.kind = KeyDown::Kind::press; break;
  }
  return LiveSession::keyDown(down) != KeyDownTaken::no;
}

bool WebSession::keyUp(const std::string& code) {
  releaseKey(keyId(code));
  if (!isDomAltKey(code)) return false;
  return altReleased();  // no menu bar for an Alt that typed a code
}

int WebSession::keyId(const std::string& code) {
  return keyIds_.try_emplace(code, static_cast<int>(keyIds_.size())).first->second;
}

// Clock, wait and present --------------------------------------------------------

double WebSession::nowMs() const { return browser::nowMs(); }

void WebSession::wait(double ms) {
  updateLeaveGuard();
  browser::rest(ms);
  if (stopRequested_) handOver();
  if (puzzleAsked()) switchPuzzle(program_);
}

// Between two keys, as a closed session ends a run: a game in play is saved,
// then the game goes to the other tab. This tab's run never goes on: should
// the game come back, the page starts afresh and reads the saved game.
void WebSession::handOver() {
  if (program_) endWithSession(*program_);
  browser::giveUpTurn();
  for (;;) browser::rest(kRests.waitMs * 1000);
}

void WebSession::changed(const ProgramNews& news, const std::optional<ProgramNews>& before) {
  tellPuzzleState(news, before);
  const bool inPlay = news.showing != Showing::title && news.showing != Showing::closingNotice;
  if (std::string time = inPlay ? news.playTime : std::string(); time != playTime_) {
    playTime_ = std::move(time);
    browser::tellPlayTime(playTime_);
  }
  if (before && before->showing == news.showing && before->words == news.words) return;
  browser::tellScreen(static_cast<int>(news.showing), news.words);
}

// A game is in play once the program has taken a key in the graphics mode
// (the title's key; Esc there leads straight to the text mode) and until the
// closing notice.
void WebSession::updateLeaveGuard() {
  const bool inPlay = !holding() && console().screen.surface.displayMode() == DisplayMode::graphics &&
                      keysDelivered() > keyboard().pending();
  if (leaveGuard_ == inPlay) return;
  leaveGuard_ = inPlay;
  browser::setLeaveGuard(inPlay);
}

void WebSession::present(const FrameState& frame) {
  const ShownFrame shown = shownFrame(console().screen, textPicture_, frame.blinkOn);
  std::uint8_t* out = rgba_.data();
  for (int i = 0; i < kScreenWidth * shown.height; ++i, out += 4) {
    const Rgb colour = kPalette[shown.pixels[i] & 15];
    out[0] = colour.r;
    out[1] = colour.g;
    out[2] = colour.b;
    out[3] = 255;
  }
  browser::present(rgba_.data(), shown.height);
}

}  // namespace vanto
