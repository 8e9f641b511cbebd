/* Preloaded into the game by the saved-game drivers: every write and pwrite
   puts at most two bytes and then dawdles, so that a save lasts long enough
   for a kill to land in the middle of it; an open that creates a new file
   (O_EXCL) dawdles longer after it, so that the moment between a temporary
   file's making and its locking is one that kills and other saves meet. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum { kMostBytes = 2, kPauseNs = 200000, kCreatePauseNs = 2000000 };

static void pauseFor(long ns) {
  const struct timespec pause = {0, ns};
  nanosleep(&pause, NULL);
}

static void dawdle(void) { pauseFor(kPauseNs); }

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

typedef int (*OpenFunction)(const char*, int, ...);

static int openSlowly(OpenFunction real, const char* path, int flags, va_list rest) {
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(rest, unsigned) : 0;
  const int fd = real(path, flags, mode);
  if (fd >= 0 && (flags & O_CREAT) && (flags & O_EXCL)) pauseFor(kCreatePauseNs);
  return fd;
}

int open(const char* path, int flags, ...) {
  static OpenFunction real;
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "open");
  va_list rest;
  va_start(rest, flags);
  const int fd = openSlowly(real, path, flags, rest);
  va_end(rest);
  return fd;
}

int open64(const char* path, int flags, ...) {
  static OpenFunction real;
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "open64");
  va_list rest;
  va_start(rest, flags);
  const int fd = openSlowly(real, path, flags, rest);
  va_end(rest);
  return fd;
}
