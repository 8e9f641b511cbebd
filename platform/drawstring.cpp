// The drawing-string interpreter: one pass over the string, each command acting
// on the shared pen at once. Relative moves go through the pen's scale and
// rotation in 1/256 pixel, so a rotated glyph lands on the pixels nearest its
// exact outline; errors stop the string with everything before them kept.
#include "platform/drawstring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/drawstring_reader.h"
#include "platform/errors.h"
#include "platform/letter_case.h"

namespace vanto {

namespace {

constexpr int kFractionOne = 256;
constexpr std::uint8_t kFractionHalf = 128;
// Pen positions are 16-bit; moves beyond the screen saturate there.
constexpr std::int64_t kPositionMin = -32768;
constexpr std::int64_t kPositionMax = 32767;
// A string that executes itself, directly or by way of others, stops here.
constexpr int kMaxNesting = 8;
constexpr float kRadiansPerDegree = 0.017453292f;
// A fault the surface has raised itself (a fill out of queue): the string stops
// but the number is not raised a second time.
constexpr int kFaultAlreadyRaised = -1;

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

class Interpreter {
 public:
  Interpreter(Surface& surface, DrawPen& pen, const DrawVariables& variables)
      : surface_(surface), pen_(pen), variables_(variables) {}

  // Returns 0, or the error number that stopped the string.
  int run(std::string_view commands, int nesting);

 private:
  int command(DrawStringReader& reader, int nesting);
  int movement(DrawStringReader& reader, std::int64_t unitX, std::int64_t unitY);
  int moveCommand(DrawStringReader& reader);
  int colourCommand(DrawStringReader& reader);
  int scaleCommand(DrawStringReader& reader);
  int angleCommand(DrawStringReader& reader);
  int turnCommand(DrawStringReader& reader);
  int fillCommand(DrawStringReader& reader);
  int executeCommand(DrawStringReader& reader, int nesting);

  void moveBy(std::int64_t dx, std::int64_t dy);
  void finishMove(Pixel to, std::uint8_t fractionX, std::uint8_t fractionY);
  void setAngle(int degrees);

  Surface& surface_;
  DrawPen& pen_;
  const DrawVariables& variables_;
  // Prefixes belong to the string being read; a string executed by X reads on
  // as if written in place, so it shares them.
  bool noDraw_ = false;
  bool noMove_ = false;
};

// A colour operand: 0..255, the numbers above 15 taken as white.
ReadResult<int> colourOperand(const ReadResult<std::int64_t>& number) {
  if (!number.ok()) return ReadResult<int>::failure(number.error);
  if (number.value < 0 || number.value > 255) return ReadResult<int>::failure(kIllegalFunctionCall);
  return {static_cast<int>(std::min<std::int64_t>(number.value, 15))};
}

// C, S and A must have their number written out.
ReadResult<std::int64_t> requiredNumber(DrawStringReader& reader) {
  if (reader.letterOrEndNext()) return ReadResult<std::int64_t>::failure(kIllegalFunctionCall);
  return reader.readNumber();
}

int Interpreter::run(std::string_view commands, int nesting) {
  DrawStringReader reader(commands, variables_);
  while (!reader.atEnd())
    if (const int fault = command(reader, nesting)) return fault;
  return 0;
}

int Interpreter::command(DrawStringReader& reader, int nesting) {
  switch (reader.take()) {
    case 'U': return movement(reader, 0, -1);
    case 'D': return movement(reader, 0, 1);
    case 'L': return movement(reader, -1, 0);
    case 'R': return movement(reader, 1, 0);
    case 'E': return movement(reader, 1, -1);
    case 'F': return movement(reader, 1, 1);
    case 'G': return movement(reader, -1, 1);
    case 'H': return movement(reader, -1, -1);
    case 'B': noDraw_ = true; return 0;
    case 'N': noMove_ = true; return 0;
    case 'M': return moveCommand(reader);
    case 'C': return colourCommand(reader);
    case 'S': return scaleCommand(reader);
    case 'A': return angleCommand(reader);
    case 'T': return turnCommand(reader);
    case 'P': return fillCommand(reader);
    case 'X': return executeCommand(reader, nesting);
    default: return kIllegalFunctionCall;
  }
}

int Interpreter::movement(DrawStringReader& reader, std::int64_t unitX, std::int64_t unitY) {
  const auto length = reader.letterOrEndNext() ? ReadResult<std::int64_t>{1} : reader.readNumber();
  if (!length.ok()) return length.error;
  moveBy(unitX * length.value, unitY * length.value);
  return 0;
}

int Interpreter::moveCommand(DrawStringReader& reader) {
  const bool relative = reader.peek() == '+' || reader.peek() == '-';
  const auto first = reader.readNumber();
  if (!first.ok()) return first.error;
  if (reader.take() != ',') return kIllegalFunctionCall;
  const auto second = reader.readNumber();
  if (!second.ok()) return second.error;
  const std::int64_t x = first.value, y = second.value;
  if (relative) {
    moveBy(x, y);
  } else {
    // An absolute M names a screen pixel: no viewport origin, scale or angle.
    const Pixel to{static_cast<int>(std::clamp(x, kPositionMin, kPositionMax)),
                   static_cast<int>(std::clamp(y, kPositionMin, kPositionMax))};
    finishMove(to, kFractionHalf, kFractionHalf);
  }
  return 0;
}

int Interpreter::colourCommand(DrawStringReader& reader) {
  const auto colour = colourOperand(requiredNumber(reader));
  if (!colour.ok()) return colour.error;
  surface_.setDrawColour(colour.value);
  return 0;
}

int Interpreter::scaleCommand(DrawStringReader& reader) {
  const auto scale = requiredNumber(reader);
  if (!scale.ok()) return scale.error;
  if (scale.value < 1 || scale.value > 255) return kIllegalFunctionCall;
  pen_.scale = static_cast<int>(scale.value);
  return 0;
}

int Interpreter::angleCommand(DrawStringReader& reader) {
  const auto quarter = requiredNumber(reader);
  if (!quarter.ok()) return quarter.error;
  if (quarter.value < 0 || quarter.value > 3) return kIllegalFunctionCall;
  setAngle(static_cast<int>(quarter.value) * 90);
  return 0;
}

int Interpreter::turnCommand(DrawStringReader& reader) {
  if (reader.take() != 'A') return kIllegalFunctionCall;
  if (reader.atEnd()) return kIllegalFunctionCall;
  const auto degrees = reader.readNumber();
  if (!degrees.ok()) return degrees.error;
  if (degrees.value < -360 || degrees.value > 360) return kIllegalFunctionCall;
  setAngle(static_cast<int>(degrees.value < 0 ? degrees.value + 360 : degrees.value));
  return 0;
}

int Interpreter::fillCommand(DrawStringReader& reader) {
  if (reader.atEnd()) return kIllegalFunctionCall;
  const auto paintNumber = reader.readNumber();
  if (!paintNumber.ok()) return paintNumber.error;
  if (reader.take() != ',') return kIllegalFunctionCall;
  if (reader.atEnd()) return kIllegalFunctionCall;
  const auto borderNumber = reader.readNumber();
  if (!borderNumber.ok()) return borderNumber.error;
  const auto paintColour = colourOperand(paintNumber), borderColour = colourOperand(borderNumber);
  if (!paintColour.ok()) return paintColour.error;
  if (!borderColour.ok()) return borderColour.error;
  const int paint = paintColour.value, border = borderColour.value;
  // The fill resolves no point argument, so the pen keeps its fractions.
  surface_.setDrawColour(paint);
  if (surface_.insideViewport(surface_.lastPoint())) {
    const int raisedBefore = surface_.errors().raisedCount();
    surface_.fillFrom(surface_.lastPoint(), paint, border);
    if (surface_.errors().raisedCount() != raisedBefore) return kFaultAlreadyRaised;
  }
  return 0;
}

int Interpreter::executeCommand(DrawStringReader& reader, int nesting) {
  const auto found = reader.readReference();
  if (!found.ok()) return found.error;
  const std::string* commands = std::get_if<std::string>(found.value);
  if (!commands) return kTypeMismatch;
  if (nesting >= kMaxNesting) return kIllegalFunctionCall;
  return run(*commands, nesting + 1);
}

// A relative move of (dx, dy) pixels through the pen's scale and rotation.
void Interpreter::moveBy(std::int64_t dx, std::int64_t dy) {
  // Lengths far beyond the screen saturate; clamping first keeps the
  // arithmetic below exact.
  constexpr std::int64_t kLongestMove = std::int64_t(1) << 20;
  dx = std::clamp(dx, -kLongestMove, kLongestMove);
  dy = std::clamp(dy, -kLongestMove, kLongestMove);
  const DrawPen& pen = pen_;
  if (pen.scale != 0) {
    dx = dx * pen.scale / 4;  // C++ division truncates toward zero
    dy = dy * pen.scale / 4;
  }
  std::int64_t stepX = dx * kFractionOne;
  std::int64_t stepY = dy * kFractionOne;
  if (pen.rotated) {
    const double c = pen.cosine;
    const double s = pen.sine;
    const double x = static_cast<double>(dx) * c + static_cast<double>(dy) * s;
    const double y = static_cast<double>(dy) * c - static_cast<double>(dx) * s;
    stepX = static_cast<std::int64_t>(std::nearbyint(x * kFractionOne));  // half to even
    stepY = static_cast<std::int64_t>(std::nearbyint(y * kFractionOne));
  }
  const Pixel from = surface_.lastPoint();
  const std::int64_t exactX = std::clamp(std::int64_t(from.x) * kFractionOne + pen.fractionX + stepX,
                                         kPositionMin * kFractionOne, kPositionMax * kFractionOne + 255);
  const std::int64_t exactY = std::clamp(std::int64_t(from.y) * kFractionOne + pen.fractionY + stepY,
                                         kPositionMin * kFractionOne, kPositionMax * kFractionOne + 255);
  const std::int64_t toX = floorDivide(exactX, kFractionOne);
  const std::int64_t toY = floorDivide(exactY, kFractionOne);
  finishMove(Pixel{static_cast<int>(toX), static_cast<int>(toY)},
             static_cast<std::uint8_t>(exactX - toX * kFractionOne),
             static_cast<std::uint8_t>(exactY - toY * kFractionOne));
}

void Interpreter::finishMove(Pixel to, std::uint8_t fractionX, std::uint8_t fractionY) {
  if (!noDraw_) surface_.lineBetween(surface_.lastPoint(), to, surface_.drawColour());
  if (!noMove_) {
    surface_.setLastPoint(to);
    pen_.fractionX = fractionX;
    pen_.fractionY = fractionY;
  }
  noDraw_ = false;
  noMove_ = false;
}

void Interpreter::setAngle(int degrees) {
  DrawPen& pen = pen_;
  const float radians = static_cast<float>(degrees) * kRadiansPerDegree;
  pen.rotated = true;
  pen.cosine = std::cos(radians);
  pen.sine = std::sin(radians);
}

}  // namespace

void DrawVariables::set(std::string_view name, Value value) {
  values_[upperCase(std::string(name))] = std::move(value);
}

const DrawVariables::Value* DrawVariables::find(std::string_view name) const {
  const auto found = values_.find(upperCase(std::string(name)));
  return found == values_.end() ? nullptr : &found->second;
}

void drawString(Surface& surface, std::string_view commands, const DrawVariables& variables) {
  if (surface.displayMode() != DisplayMode::graphics) {
    surface.errors().raise(kIllegalFunctionCall);
    return;
  }
  // The pen first catches up with what the surface did since the last string.
  surface.pen_.catchUp(surface.state_);
  Interpreter interpreter(surface, surface.pen_, variables);
  if (const int fault = interpreter.run(commands, 0); fault > 0) surface.errors().raise(fault);
}

}  // namespace vanto
