// How often a page may show script dialogs before the user is offered to
// stop them: after three dialogs within ten seconds, the next one carries
// the offer; once taken, the page's further dialogs are answered at once.
#pragma once

#include <cstdint>
#include <deque>

namespace platform {

class DialogThrottle {
 public:
  static constexpr int kDialogs = 3;
  static constexpr std::int64_t kWindowMs = 10000;

  // Whether a dialog shown at nowMs carries the offer to block the rest.
  bool offersBlock(std::int64_t nowMs) {
    while (!shown_.empty() && nowMs - shown_.front() >= kWindowMs) shown_.pop_front();
    return static_cast<int>(shown_.size()) >= kDialogs;
  }
  void shown(std::int64_t nowMs) {
    shown_.push_back(nowMs);
    if (shown_.size() > static_cast<std::size_t>(kDialogs)) shown_.pop_front();
  }
  void block() { blocked_ = true; }
  bool blocked() const { return blocked_; }
  // Another page: it starts with a clean slate.
  void reset() {
    shown_.clear();
    blocked_ = false;
  }

 private:
  std::deque<std::int64_t> shown_;
  bool blocked_ = false;
};

}  // namespace platform
