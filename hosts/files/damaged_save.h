// A saved game that cannot be offered is never replaced unseen: before the
// next save could write over it, it is renamed beside itself, its name and
// ".damaged-N" (the first N that names no file: an earlier kept file is
// never written over), and the player is told in one line on standard error
// why it cannot be read and where it is kept. Play then starts afresh, as
// with no saved game.
#pragma once

#include <string>
#include <string_view>

#include "platform/errors.h"

namespace vanto {

// What a store does with a file it cannot offer: a playing run keeps it
// aside; a listing of games leaves it where it is and finds no game.
enum class DamagedSaves { keepAside, leave };

// Renames the file at path as above and tells it; the name it is kept as, or
// empty when it could not be renamed (told too: the next save replaces it).
std::string keepSaveAside(const std::string& path, std::string_view why);

// The store's answer for a file it cannot offer, kept aside first when asked:
// error 53, as there is no saved game to play.
IoResult refuseSave(const std::string& path, std::string_view why, DamagedSaves damaged);

}  // namespace vanto
