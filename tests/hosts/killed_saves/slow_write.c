/* Preloaded into the game by the killed-saves test: every write and pwrite
   puts at most two bytes and then dawdles, so that a save lasts long enough
   for a kill to land in the middle of it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum { kMostBytes = 2, kPauseNs = 200000 };

static void dawdle(void) {
  const struct timespec pause = {0, kPauseNs};
  nanosleep(&pause, NULL);
}

static size_t few(size_t count) { return count < kMostBytes ? count : kMostBytes; }

ssize_t write(int fd, const void* data, size_t count) {
  static ssize_t (*real)(int, const void*, size_t);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "write");
  const ssize_t put = real(fd, data, few(count));
  dawdle();
  return put;
}

ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  static ssize_t (*real)(int, const void*, size_t, off_t);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "pwrite");
  const ssize_t put = real(fd, data, few(count), offset);
  dawdle();
  return put;
}

ssize_t pwrite64(int fd, const void* data, size_t count, off_t offset) { return pwrite(fd, data, count, offset); }
