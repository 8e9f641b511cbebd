// A core source that installs a signal handler.
#include <csignal>

void ignoresInterrupts() { std::signal(SIGINT, SIG_IGN); }
