// What the client's pages may ask of their browsers, in the client's look:
// script dialogs through the skinned message window (with a one-line input
// for prompt and, after three dialogs within ten seconds, the check box
// "阻止此页面显示更多对话框"), over the page's window and blocking only
// that page, so that the console's close always asks its question and
// ends; new windows in skinned page viewers; downloads asked about through
// the message dialog, their progress in the console's status bar and a
// notice at the end that offers the folder; the find bar on Ctrl+F; the
// console panes' notes (zoom, refused addresses) in the status label, and
// their zoom kept per pane.
#pragma once

#include <functional>
#include <memory>

#include "platform/browser/web_browser.h"

namespace skin {
class TbsMessageForm;
}

namespace app {

class ClientShared;

// Installs the hooks for every browser of the client; the console must be
// made (shared.windows.MainForm). Called once, at start-up.
void InstallBrowserRequests(ClientShared& shared);
// Takes them away again (tests; before the shared objects go).
void RemoveBrowserRequests();

// The window of a script dialog, not shown: the message window of the
// kind (OK for alert; OK and Cancel for confirm and prompt), the input
// line "PromptEdit" of a prompt, the check box "BlockCheck" when offered.
std::unique_ptr<skin::TbsMessageForm> BuildScriptDialog(
    ClientShared& shared, const platform::WebBrowser::ScriptQuestion& question);

// Told with a script dialog's window once it is shown (tests answer it
// from here).
extern std::function<void(skin::TbsMessageForm&)> ScriptDialogShown;

// The texts of the script dialogs and downloads.
inline constexpr const char* kBlockDialogsText = "阻止此页面显示更多对话框";

}  // namespace app
