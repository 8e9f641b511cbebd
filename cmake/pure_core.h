// Forced into every source of the core's layers (platform/, puzzle/,
// formats/, art/, flow/) ahead of its own lines: the names through which a
// program reaches files, streams, signals, the clock or the environment are
// poisoned, so a core source that uses one fails to compile. Hosts supply all
// of these.
//
// A poisoned name may not appear even inside a standard header read after
// the poison, so the standard headers the core includes are read first, here;
// their include guards keep the sources' own includes from reading them again.
// A core source that needs another standard header adds it to this list.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>
// The crossword-file layer reads and writes JSON with a library of headers
// only, read here for the same reason.
#if defined(VANTO14_CORE_READS_JSON)
#include <nlohmann/json.hpp>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Files and streams.
#pragma GCC poison fopen freopen fdopen tmpfile tmpnam fread fwrite fgets fputs fprintf printf puts scanf fscanf
#pragma GCC poison getchar putchar perror rename unlink mkdir opendir readdir popen
#pragma GCC poison fstream ifstream ofstream filebuf filesystem cin cout cerr clog wcin wcout wcerr wclog
// Signals.
#pragma GCC poison signal sigaction sigprocmask kill
// The clock and sleeping.
#pragma GCC poison time clock clock_gettime gettimeofday localtime gmtime mktime strftime
#pragma GCC poison system_clock steady_clock high_resolution_clock sleep usleep nanosleep sleep_for sleep_until
// The environment and other programs.
#pragma GCC poison getenv secure_getenv setenv unsetenv putenv environ system fork
