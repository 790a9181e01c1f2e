// tools/composer: the send effects and the master stage of a piece. Each effect first runs
// through the loop's end, so the tails that wrap round already ring at its start.
#pragma once

#include <vector>

#include "tools/composer/score.h"

namespace composer {

// A ping-pong echo of the mono send, `delay_frames` long, its repeats darkening.
void add_echo(const std::vector<float>& send, int delay_frames, float feedback, Stereo& out);
// A small hall (parallel combs into all-passes, a little different per side) of the mono send.
void add_reverb(const std::vector<float>& send, float room, Stereo& out);
// Brings the RMS of both sides to `loudness_db` and rounds off peaks above -1 dBFS.
void master(Stereo& out, float loudness_db);

}  // namespace composer
