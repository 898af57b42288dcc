/*
 * Reads the sound server's event log into streams and hands them to the page's narrations.
 * streams_of keeps a map from each open sink-input number to its stream's index, so a later
 * remove, or a server going, can set that stream's closing time. A stream that never closes keeps
 * kPlaysOn past its opening. give_streams treats stream 0 as the reference and matches the rest
 * either by count or by opening times laid against the page's starts.
 */
#include "tests/listen/streams.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace listening {

std::vector<Stream> streams_of(const std::filesystem::path& events) {
    constexpr std::string_view kEvent = " Event '", kOn = "' on sink-input #", kGone = " Server gone";
    std::vector<Stream> streams;
    std::map<std::string, std::size_t> open;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        // A line "Server gone" closes every stream still open at its time; clearing the map means
        // the next server's numbers never match the old streams.
        if (const std::size_t gone = line.find(kGone); gone != std::string::npos) {
            const double at = std::stod(line.substr(0, gone));
            for (const auto& [number, stream] : open) streams[stream].closed = at;
            open.clear();
            continue;
        }
        const std::size_t event = line.find(kEvent), on = line.find(kOn);
        if (event == std::string::npos || on == std::string::npos || on < event) continue;
        const double at = std::stod(line.substr(0, event));
        const std::string kind = line.substr(event + kEvent.size(), on - event - kEvent.size());
        const std::string number = line.substr(on + kOn.size());
        // A new stream counts as open kPlaysOn seconds until a remove for its number is seen.
        if (kind == "new") {
            open[number] = streams.size();
            streams.push_back({at, at + kPlaysOn});
        } else if (const auto found = open.find(number); kind == "remove" && found != open.end()) {
            streams[found->second].closed = at;
            open.erase(found);
        }
    }
    return streams;
}

std::size_t give_streams(std::vector<Played>& played, const std::vector<Stream>& streams) {
    if (streams.size() == played.size() + 1) {
        for (std::size_t one = 0; one < played.size(); ++one) played[one].stream = streams[one + 1];
        return played.size();
    }
    constexpr double kNear = 0.4;
    // Finds the narration whose start, counted from page_start, lies closest to the opening and
    // within kNear of it; on a tie the earlier narration is kept.
    const auto nearest = [&](double opened, double page_start) {
        std::optional<std::size_t> best;
        for (std::size_t one = 0; one < played.size(); ++one) {
            const double off = std::abs(opened - page_start - s(played[one].narration->start));
            if (off < kNear && (!best || off < std::abs(opened - page_start - s(played[*best].narration->start))))
                best = one;
        }
        return best;
    };
    double page_start = 0;
    std::size_t most = 0;
    // Example: a stream opened at 10.0 s and a narration starting at 2.5 s give a candidate page
    // start of 7.5 s. The candidate that puts the most streams near some start wins, and the first
    // one keeps a tie.
    for (std::size_t stream = 1; stream < streams.size(); ++stream)
        for (const Played& one : played) {
            const double start = streams[stream].opened - s(one.narration->start);
            std::size_t near = 0;
            for (std::size_t other = 1; other < streams.size(); ++other) near += nearest(streams[other].opened, start) ? 1 : 0;
            if (near > most) most = near, page_start = start;
        }
    std::size_t given = 0;
    for (std::size_t stream = 1; stream < streams.size(); ++stream)
        if (const auto one = nearest(streams[stream].opened, page_start); one && !played[*one].stream) {
            played[*one].stream = streams[stream];
            ++given;
        }
    return given;
}

}  // namespace listening
