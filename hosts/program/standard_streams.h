// Standard input, output and error as the program expects them: open. A
// descriptor 0, 1 or 2 that the program was started without is opened on
// /dev/null, so that no file the program opens later (the X connection, a
// saved game) takes its number and receives what was meant for the stream.
#pragma once

namespace vanto {

void openClosedStandardStreams();

}  // namespace vanto
