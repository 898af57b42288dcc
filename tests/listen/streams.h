#pragma once
// The sound server's streams, read from its events as scripts/listen logs
// them, each with the time it was seen ("1765412345.123456789 Event 'new' on
// sink-input #3"; a line "Server gone" ends every stream open then, and the
// next server numbers its streams afresh), and each given to the narration
// of the page it plays.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "tests/listen/played.h"

namespace listening {

// The streams of the events, in the order they were opened.
std::vector<Stream> streams_of(const std::filesystem::path& events);

// Gives each stream after the reference to the narration it plays: in order
// when the server saw as many as the page plays.  Else (a stalled server
// never saw some plays, and how long a stream stayed open then says little)
// by when each opened: the page's traced starts are laid on the streams
// where the most of them open within kNear of one, and each stream goes to
// the narration it opened nearest to; a narration the server never saw has
// no stream, and a stream that opened where none starts is given to none.
// How many were given.
std::size_t give_streams(std::vector<Played>& played, const std::vector<Stream>& streams);

}  // namespace listening
