// The keyboard focus of the forms on X11: a form the window manager makes
// the active window takes the keyboard focus itself.
#pragma once

namespace ui {

// Installs, once, the watch on the X events that tell the window manager's
// choice (its WM_TAKE_FOCUS, the root's _NET_ACTIVE_WINDOW, a button press
// in a form). Does nothing on other platforms.
void InstallWindowFocusKeeper();

}  // namespace ui
