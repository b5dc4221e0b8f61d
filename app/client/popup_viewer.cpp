// The page viewer of a page's new window.
#include "app/client/popup_viewer.h"

#include "app/client/console_routing.h"
#include "platform/browser/web_browser.h"

namespace app {

TPopupViewerForm::TPopupViewerForm(ClientShared& shared)
    : TPageViewerForm(shared, nullptr,
                      {"PopupViewer", "", 738, 530, ui::FormStyle::fsNormal, false,
                       frame_settings::kViewmain}) {
  // Each title change goes through ReportedTitle with the browser's current address; the caption
  // changes only when CaptionFromTitle yields one.
  WB->TitleChange = [this](platform::WebBrowser& b, const std::string& t) {
    if (const auto caption = CaptionFromTitle(ReportedTitle(t, b.LocationURL())))
      setCaption(*caption);
  };
  // caFree makes the window free itself whenever it is closed.
  onClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::caFree; };
  afterConstruction();
}

TPopupViewerForm::~TPopupViewerForm() {
  // The handler captures this form, so it is taken off the browser before the form is gone.
  if (WB != nullptr) WB->TitleChange = nullptr;
}

}  // namespace app
