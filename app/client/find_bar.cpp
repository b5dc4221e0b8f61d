// The find bar of a browser pane.
#include "app/client/find_bar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <map>

#include "platform/browser/web_browser.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_std_label.h"
#include "ui/widget_host.h"

namespace app {

namespace {

// The bar's height; the edit and buttons sit inside it with insets taken from it, so the edit is
// 22 high at y 4 and the buttons 24 high at y 3.
constexpr int kBarHeight = 30;
constexpr int kEditWidth = 200;
constexpr int kButtonWidth = 64;
constexpr int kGap = 6;

// One bar per page, keyed by the page's address: the constructor enters the bar, and the
// destructor removes the entry only while it still names that bar.
std::map<const platform::WebBrowser*, FindBar*>& Bars() {
  static std::map<const platform::WebBrowser*, FindBar*> bars;
  return bars;
}

// Enter, F3, Shift+F3 and Escape in the bar's text.
class FindKeys : public QObject {
 public:
  FindKeys(FindBar* bar, QObject* parent) : QObject(parent), bar_(bar) {}

 protected:
  // Enter and F3 search forward, or backward with Shift held; Escape closes the bar. Any other key
  // returns false and reaches the edit as usual.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool shift = k->modifiers() & Qt::ShiftModifier;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        bar_->findNext(shift);
        return true;
      case Qt::Key_F3:
        bar_->findNext(shift);
        return true;
      case Qt::Key_Escape:
        bar_->closeBar();
        return true;
      default:
        return false;
    }
  }

 private:
  FindBar* bar_;
};

}  // namespace

FindBar* FindBar::of(const platform::WebBrowser& page) {
  auto it = Bars().find(&page);
  return it == Bars().end() ? nullptr : it->second;
}

FindBar* FindBar::openFor(platform::WebBrowser& page, skin::TbsSkinData* data) {
  FindBar* bar = of(page);
  if (bar == nullptr) {
    auto* host = dynamic_cast<ui::WidgetHost*>(ui::Control::fromWidget(page.parentWidget()));
    // The bar goes into the host's own parent, not the host, so it sits below the pane's page
    // instead of covering it.
    if (host == nullptr || host->parent() == nullptr) return nullptr;
    bar = new FindBar(host->owner(), page, data);
    bar->setParent(host->parent());
    bar->setAlign(ui::Align::alBottom);
  }
  bar->setVisible(true);
  bar->edit_->setFocus();
  // With the old text selected, typing after a second Ctrl+F replaces the previous search.
  bar->edit_->lineEdit()->selectAll();
  return bar;
}

FindBar::FindBar(ui::Component* owner, platform::WebBrowser& page, skin::TbsSkinData* data)
    : skin::TbsSkinPanel(owner), page_(&page) {
  Bars()[&page] = this;
  setHeight(kBarHeight);
  SetSkinDataName("panel");
  SetSkinData(data);
  edit_ = new skin::TbsSkinEdit(this);
  edit_->setParent(this);
  edit_->SetSkinData(data);
  edit_->setBounds(kGap, 4, kEditWidth, kBarHeight - 8);
  // Every change to the text searches forward again, so the marks and the count follow the typing.
  edit_->OnChange = [this](skin::TbsSkinEdit&) { findNext(false); };
  previous_ = new skin::TbsSkinButton(this);
  previous_->setParent(this);
  previous_->SetSkinData(data);
  previous_->setCaption("上一个");
  previous_->setBounds(2 * kGap + kEditWidth, 3, kButtonWidth, kBarHeight - 6);
  previous_->onClick = [this](ui::Control&) { findNext(true); };
  next_ = new skin::TbsSkinButton(this);
  next_->setParent(this);
  next_->SetSkinData(data);
  next_->setCaption("下一个");
  // Places run left to right with a gap of 6: edit at 6, previous at 212, next at 282 and the
  // count at 352.
  next_->setBounds(3 * kGap + kEditWidth + kButtonWidth, 3, kButtonWidth, kBarHeight - 6);
  next_->onClick = [this](ui::Control&) { findNext(false); };
  count_ = new skin::TbsSkinStdLabel(this);
  count_->setParent(this);
  count_->SetSkinData(data);
  count_->setBounds(4 * kGap + kEditWidth + 2 * kButtonWidth, 7, 120, kBarHeight - 12);
  // The key filter is a child of the line edit, so it lives only as long as the edit does.
  keys_ = new FindKeys(this, edit_->lineEdit());
  edit_->lineEdit()->installEventFilter(keys_);
}

FindBar::~FindBar() {
  auto it = Bars().find(page_);
  if (it != Bars().end() && it->second == this) Bars().erase(it);
}

void FindBar::findNext(bool backward) {
  const std::string text = edit_->Text();
  // An empty text clears the page's marks and the count instead of searching.
  if (text.empty()) {
    page_->findText("", false, nullptr);
    count_->setCaption("");
    return;
  }
  // The count arrives later through the callback; if the key filter has been destroyed by then,
  // the callback shows nothing.
  QPointer<QObject> alive(keys_);
  page_->findText(text, backward, [this, alive](int matches, int active) {
    if (alive) showCount(matches, active);
  });
}

void FindBar::showCount(int matches, int active) {
  count_->setCaption(matches > 0 ? std::to_string(active) + "/" + std::to_string(matches)
                                 : std::string("无匹配"));
}

std::string FindBar::countText() const { return count_->caption(); }

// The bar is only hidden, so the next openFor shows it again.
void FindBar::closeBar() {
  page_->findText("", false, nullptr);
  count_->setCaption("");
  setVisible(false);
  page_->setFocus();
}

}  // namespace app
