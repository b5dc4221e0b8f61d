// What the files of the frame component share: its timer intervals, the
// liveness check of a frame across nested loops, and which of its window's
// messages close its menus.
#pragma once

#include <memory>

#include "ui/message.h"

namespace skin::frame_internal {

inline constexpr int kHoverInterval = 50;
inline constexpr int kMorphInterval = 20;
inline constexpr int kAnimationInterval = 25;
inline constexpr int kFadeStep = 5;

// The messages of its own window before which the frame closes its menus.
inline bool ClosesMenus(unsigned id) {
  switch (id) {
    case ui::WM_MOVE:
    case ui::WM_SIZE:
    case ui::WM_ACTIVATE:
    case ui::WM_KILLFOCUS:
    case ui::WM_CANCELMODE:
    case ui::WM_MOUSEACTIVATE:
    case ui::WM_NCLBUTTONDOWN:
    case ui::WM_NCLBUTTONDBLCLK:
    case ui::WM_NCRBUTTONDOWN:
    case ui::WM_NCRBUTTONDBLCLK:
    case ui::WM_LBUTTONDOWN:
    case ui::WM_LBUTTONDBLCLK:
    case ui::WM_RBUTTONDOWN:
    case ui::WM_RBUTTONDBLCLK:
    case ui::WM_MBUTTONDOWN:
    case ui::WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

inline bool IsButtonPress(unsigned id) {
  return id != ui::WM_MOVE && id != ui::WM_SIZE && id != ui::WM_ACTIVATE &&
         id != ui::WM_KILLFOCUS && id != ui::WM_CANCELMODE && id != ui::WM_MOUSEACTIVATE &&
         ClosesMenus(id);
}

// Whether the frame a token of was taken from still lives (a free function:
// nothing of a freed frame may be touched to ask).
inline bool Alive(const std::weak_ptr<bool>& token) { return !token.expired() && *token.lock(); }

}  // namespace skin::frame_internal
