// engine/audio (internal): hands batches of mix commands from the game's thread to the device's
// thread. Neither side ever waits: each only tries the lock, and a side that misses it keeps
// its batch (game) or mixes with what it already has (device) and tries again next time.
#pragma once

#include <mutex>
#include <vector>

#include "engine/audio/mix_graph.h"

namespace engine {

class MixCommandQueue {
 public:
  // Game's thread: moves the outbox's commands in, in order, and empties it; returns false and
  // leaves the outbox as it was when the other side holds the lock.
  bool try_post(std::vector<MixCommand>& outbox) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    for (MixCommand& command : outbox) pending_.push_back(std::move(command));
    outbox.clear();
    return true;
  }

  // Device's thread: swaps the pending commands into an empty inbox without allocating.
  bool try_take(std::vector<MixCommand>& inbox) {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    inbox.swap(pending_);
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<MixCommand> pending_;
};

}  // namespace engine
