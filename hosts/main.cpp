// Entry point: picks the host from the command line.
#include <cstdio>

int main(int, char**) {
  std::puts("vanto14: not built yet");
  return 0;
}
