// The crash notice of a browser pane.
#include "app/client/crash_notice.h"

#include <QApplication>
#include <QWidget>
#include <map>

#include "platform/browser/web_browser.h"
#include "skin/controls/skin_std_label.h"
#include "ui/keys.h"
#include "ui/widget_host.h"

namespace app {

namespace {

constexpr int kF5 = ui::VK_F1 + 4;

std::map<const platform::WebBrowser*, CrashNotice*>& Notices() {
  static std::map<const platform::WebBrowser*, CrashNotice*> notices;
  return notices;
}

}  // namespace

CrashNotice* CrashNotice::of(const platform::WebBrowser& page) {
  auto it = Notices().find(&page);
  return it == Notices().end() ? nullptr : it->second;
}

bool CrashNotice::showFor(platform::WebBrowser& page, skin::TbsSkinData* data, bool shown) {
  CrashNotice* notice = of(page);
  if (!shown) {
    if (notice != nullptr) notice->setVisible(false);
    return true;
  }
  // The notice takes the focus only from its own page: a renderer shared
  // by several panes ends them all, and the teacher's focus stays where it was.
  QWidget* focus = QApplication::focusWidget();
  const bool hadFocus = focus != nullptr && (focus == &page || page.isAncestorOf(focus));
  if (notice == nullptr) {
    // Over the pane's host, in place of the page.
    auto* host = dynamic_cast<ui::WidgetHost*>(ui::Control::fromWidget(page.parentWidget()));
    if (host == nullptr) return false;
    notice = new CrashNotice(host->owner(), page, data);
    notice->setParent(host);
    notice->setAlign(ui::Align::alClient);
  }
  notice->setVisible(true);
  notice->widget()->raise();
  if (hadFocus) notice->setFocus();
  return true;
}

CrashNotice::CrashNotice(ui::Component* owner, platform::WebBrowser& page, skin::TbsSkinData* data)
    : skin::TbsSkinPanel(owner), page_(&page) {
  Notices()[&page] = this;
  setName("CrashNotice");
  setBorderStyle(skin::TbsSkinBorderStyle::bvNone);
  setTabStop(true);
  SetSkinDataName("panel");
  SetSkinData(data);
  label_ = new skin::TbsSkinStdLabel(this);
  label_->setParent(this);
  label_->SetSkinData(data);
  label_->setAutoSize(false);
  label_->setAlignment(skin::LabelAlignment::Center);
  label_->setLayout(skin::TextLayout::Center);
  // A narrow pane (the function area, dragged narrow) breaks the text into
  // lines rather than cutting it.
  label_->setWordWrap(true);
  label_->setAlign(ui::Align::alClient);
  label_->setCaption(platform::WebBrowser::kCrashText);
  // The text fills the notice: a click on it puts the focus in the notice,
  // for F5.
  label_->onClick = [this](ui::Control&) { setFocus(); };
}

CrashNotice::~CrashNotice() {
  auto it = Notices().find(page_);
  if (it != Notices().end() && it->second == this) Notices().erase(it);
}

void CrashNotice::keyDown(int& key, unsigned shift) {
  if (key == kF5) {
    key = 0;
    page_->Refresh();
    return;
  }
  skin::TbsSkinPanel::keyDown(key, shift);
}

void CrashNotice::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  setFocus();
  skin::TbsSkinPanel::mouseDown(button, shift, x, y);
}

}  // namespace app
