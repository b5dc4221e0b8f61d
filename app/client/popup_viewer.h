// The window a page opens (window.open, a link with a target) on the
// teacher's click or key: a page viewer of the same kind as the group main
// viewer (frame, browser, tool bar with the gauge and "关闭"), its caption
// following the page's title. It frees itself when closed.
#pragma once

#include <string>

#include "app/client/page_viewer.h"

namespace app {

class TPopupViewerForm : public TPageViewerForm {
 public:
  explicit TPopupViewerForm(ClientShared& shared);
  ~TPopupViewerForm() override;
};

}  // namespace app
