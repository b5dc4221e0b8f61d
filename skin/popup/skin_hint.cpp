// The skinned hint component and its window.
#include "skin/popup/skin_hint.h"

#include "skin/draw/frame_image.h"
#include "skin/draw/mask_region.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/monitor.h"
#include "ui/window_opacity.h"

namespace skin {

namespace {
// Handed to the application as its short hint pause by every TbsSkinHint constructor.
constexpr int kShortHintPause = 100;
}  // namespace

// --- TbsSkinHintWindow -----------------------------------------------------

TbsSkinHintWindow::TbsSkinHintWindow(ui::Component* owner) : ui::HintWindow(owner) {}

// Detaching from the skin here means the skin no longer calls componentRemoved on this window
// after it is destroyed.
TbsSkinHintWindow::~TbsSkinHintWindow() { useSkin(nullptr); }

void TbsSkinHintWindow::useSkin(const TbsSkinData* data) {
  // Returning early on the same data means the listener is never added twice to one skin.
  if (data == skin_) return;
  // The removal notice is for the component, not a change of it.
  if (skin_ != nullptr) const_cast<TbsSkinData*>(skin_)->removeRemovalListener(this);
  skin_ = data;
  if (skin_ != nullptr) const_cast<TbsSkinData*>(skin_)->addRemovalListener(this);
}

// Only the skin in use matters. The look is dropped with it because it was built from that skin's
// picture size and corner points.
void TbsSkinHintWindow::componentRemoved(DataComponent& component) {
  if (&component != skin_) return;
  skin_ = nullptr;
  look_.reset();
  // A hint on screen would repaint from the skin that is gone.
  if (presented_) hideHint();
}

// Called before every measurement and showing, so the window follows whichever TbsSkinHint is
// active now. It clears the skin and look first, so a skin without a usable window picture leaves
// the plain look. The caller must pass a non-null hint.
void TbsSkinHintWindow::choose(const TbsSkinHint* hint) {
  hint_ = hint;
  useSkin(nullptr);
  look_.reset();
  const TbsSkinData* data = hint->SkinData();
  const gfx::Bitmap* picture = nullptr;
  if (data != nullptr && !data->Empty())
    picture = data->ActivePicture(data->HintWindow().windowPictureIndex);
  // A [HINTWINDOW] naming no picture is drawn in the plain look.
  if (picture != nullptr && !picture->empty()) {
    useSkin(data);
    const TbsDataSkinHintWindow& h = data->HintWindow();
    look_ = HintSkinLook{
        {picture->width(), picture->height()},
        {h.leftTopPoint, h.rightTopPoint, h.leftBottomPoint, h.rightBottomPoint, h.clientRect}};
  }
  // The font is rebuilt from DefaultFont each time, so font keys from an earlier skin never carry
  // over.
  font_ = hint->DefaultFont;
  if (skin_ != nullptr && hint->UseSkinFont) {
    font_ = WithFontKeys(font_, skin_->HintWindow());
  }
  // This uses data, not skin_. The resource charset therefore applies even when the hint falls
  // back to the plain look.
  if (data != nullptr && data->ResourceStrData() != nullptr) {
    font_.charset = data->ResourceStrData()->CharSet();
  }
  // A skinned hint writes in the skin's colour, a plain one in the tooltip
  // colour; the default font's own colour is never used.
  textColor_ =
      skin_ != nullptr ? skin_->HintWindow().fontColor : gfx::SystemColor(gfx::SysColor::InfoText);
  font_.color = textColor_;
}

// With the calc-rect flag, drawText only widens r from zero size to the text's extent. The 1x1
// probe just supplies a canvas that has the font set.
gfx::Size TbsSkinHintWindow::measure(const std::string& text) const {
  gfx::Bitmap probe(1, 1);
  gfx::Canvas c(probe);
  c.setFont(font_);
  gfx::Rect r{0, 0, 0, 0};
  c.drawText(text, r, gfx::kTextCalcRect | gfx::kTextLeft);
  return r.size();
}

// maxWidth is ignored. With no active hint, the previous choice of font and look is kept for the
// measurement.
gfx::Rect TbsSkinHintWindow::calcHintRect(int, const std::string& hint) {
  if (const TbsSkinHint* h = TbsSkinHint::FindActiveSkinHint()) choose(h);
  const gfx::Size s = MeasureHint(measure(hint), look_).size;
  return {0, 0, s.width, s.height};
}

void TbsSkinHintWindow::activateHint(const gfx::Rect& rect, const std::string& hint) {
  PresentHint(rect, hint);
}

// The order matters: choose, then measure, then place. The region is built after setBoundsRect
// because it is cut to geometry_.size. presented_ is set last, once the window shows.
void TbsSkinHintWindow::PresentHint(const gfx::Rect& rect, const std::string& text) {
  const TbsSkinHint* hint = TbsSkinHint::FindActiveSkinHint();
  if (hint == nullptr) return;
  choose(hint);
  setText(text);
  geometry_ = MeasureHint(measure(text), look_);
  const gfx::Rect bounds = PlaceHint(rect.topLeft(), geometry_.size, ui::PrimaryScreenSize());
  // Opacity is set only where layered windows exist. A hint without AlphaBlend gets 255, full
  // opacity, so an earlier translucent hint does not linger.
  if (ui::LayeredWindowsAvailable()) setAlpha(hint->AlphaBlend ? hint->AlphaBlendValue : 255);
  setBoundsRect(bounds);
  UpdateHintRegion();
  show();
  invalidate();
  presented_ = true;
}

void TbsSkinHintWindow::hideHint() {
  presented_ = false;
  hide();
}

// With no mask picture or no skinned look, any earlier region is removed, so a plain hint stays
// rectangular. It is also removed when the mask yields no region.
void TbsSkinHintWindow::UpdateHintRegion() {
  const gfx::Bitmap* mask =
      skin_ != nullptr ? skin_->ActivePicture(skin_->HintWindow().maskPictureIndex) : nullptr;
  if (mask == nullptr || mask->empty() || !look_) {
    if (hasRegion()) clearRegion();
    return;
  }
  const auto region = BuildFrameRegion(look_->geometry, geometry_.placed, *mask,
                                       geometry_.size.width, geometry_.size.height);
  if (region) {
    setRegion(*region);
  } else if (hasRegion()) {
    clearRegion();
  }
}

// Paints the whole window because eraseBackground does nothing. The skinned path stretches the
// picture's frame to w by h and writes the text inside the placed client rect. The plain path uses
// tooltip colours.
void TbsSkinHintWindow::paint(gfx::Canvas& canvas) {
  const int w = geometry_.size.width;
  const int h = geometry_.size.height;
  canvas.setFont(font_);
  canvas.setTextBackgroundOpaque(false);
  const gfx::Bitmap* picture =
      skin_ != nullptr ? skin_->ActivePicture(skin_->HintWindow().windowPictureIndex) : nullptr;
  if (picture != nullptr && look_) {
    const TbsDataSkinHintWindow& hw = skin_->HintWindow();
    gfx::Bitmap image;
    ComposeFrameImage(look_->geometry, geometry_.placed, image, *picture, picture->rect(), w, h,
                      true, {hw.leftStretch, hw.topStretch, hw.rightStretch, hw.bottomStretch});
    canvas.draw(0, 0, image);
    const gfx::Size ts = measure(text());
    gfx::Rect r = HintTextRect(geometry_.placed.clientRect, ts);
    canvas.drawText(text(), r, gfx::kTextLeft);
    return;
  }
  canvas.fillRect({0, 0, w, h}, gfx::SystemColor(gfx::SysColor::InfoBackground));
  canvas.frameRect({0, 0, w, h}, gfx::SystemColor(gfx::SysColor::ButtonShadow));
  // Rect is left, top, right, bottom, so the text is inset 2 pixels on every side. For w 100 and h
  // 20 it gets 2..98 by 2..18, inside the 1-pixel frame.
  gfx::Rect r{2, 2, w - 2, h - 2};
  canvas.drawText(text(), r, gfx::kTextLeft);
}

// --- TbsSkinHint -----------------------------------------------------------

void TbsSkinHint::HintRouting::operator()(std::string& text, bool& canShow,
                                          ui::HintInfo& info) const {
  // With no OnShowHint set, text and canShow stay as the application passed them.
  if (hint->OnShowHint) hint->OnShowHint(text, canShow, info);
}

TbsSkinHint::TbsSkinHint(ui::Component* owner, ui::Scheduler* scheduler)
    : ui::Component(owner),
      textWindow_(std::make_unique<TbsSkinHintWindow>()),
      scheduler_(scheduler != nullptr ? scheduler : &ui::QtScheduler()) {
  // The free text hint window exists from the start but shows only through ShowTextHint.
  textWindow_->hide();
  ui::Application& app = ui::Application::instance();
  // Every hint window the application creates from now on is a TbsSkinHintWindow.
  app.setHintWindowClass([] { return std::make_unique<TbsSkinHintWindow>(); });
  // Flipping the switch twice makes the application take a window of the
  // new class while its hints end as they were.
  const bool on = app.showHint();
  app.setShowHint(!on);
  app.setShowHint(on);
  // The last-built component takes the routing, so its OnShowHint is the one called.
  routeHints();
  app.setHintShortPause(kShortHintPause);
}

TbsSkinHint::~TbsSkinHint() {
  // The pending callback captures this, so it must not run after destruction.
  if (timer_ != 0) scheduler_->cancel(timer_);
  if (skinData_ != nullptr) skinData_->removeRemovalListener(this);
  // The routing must not outlive this component; a newer component's (or
  // the application's own) stays.
  std::function<void(std::string&, bool&, ui::HintInfo&)>& routing =
      ui::Application::instance().onShowHint;
  // target<HintRouting> is non-null only when the stored callable is this struct. Comparing hint
  // leaves another component's routing in place.
  if (const auto* r = routing.target<HintRouting>(); r != nullptr && r->hint == this) {
    routing = nullptr;
  }
}

void TbsSkinHint::routeHints() { ui::Application::instance().onShowHint = HintRouting{this}; }

void TbsSkinHint::componentRemoved(DataComponent& component) {
  if (&component == skinData_) skinData_ = nullptr;
}

void TbsSkinHint::setSkinData(TbsSkinData* data) {
  if (skinData_ != nullptr) skinData_->removeRemovalListener(this);
  skinData_ = data;
  if (skinData_ != nullptr) skinData_->addRemovalListener(this);
}

// Turning on clears the flag of every other TbsSkinHint on the main form, so FindActiveSkinHint
// returns this one. It also retakes the routing. Turning off neither reroutes nor hides anything.
void TbsSkinHint::setActive(bool on) {
  active_ = on;
  if (!on) return;
  if (ui::Form* main = ui::Application::instance().mainForm()) {
    for (ui::Component* c : main->components()) {
      if (auto* other = dynamic_cast<TbsSkinHint*>(c); other != nullptr && other != this) {
        other->active_ = false;
      }
    }
  }
  routeHints();
}

// Null without a main form. Components are searched in the form's order, so the first active one
// wins.
TbsSkinHint* TbsSkinHint::FindActiveSkinHint() {
  ui::Form* main = ui::Application::instance().mainForm();
  if (main == nullptr) return nullptr;
  for (ui::Component* c : main->components()) {
    if (auto* h = dynamic_cast<TbsSkinHint*>(c); h != nullptr && h->active_) return h;
  }
  return nullptr;
}

void TbsSkinHint::ShowTextHint(const std::string& text) {
  // A call during the wait replaces the text and restarts the hint pause.
  if (timer_ != 0) scheduler_->cancel(timer_);
  pendingText_ = text;
  timer_ =
      scheduler_->start(ui::Application::instance().hintPause(), [this] { presentTextHint(); });
}

void TbsSkinHint::presentTextHint() {
  const gfx::Point p = ui::CursorPos();
  const int d = kPointerShapeDepth;
  // A zero-size rect at the pointer, moved down by the pointer depth. With the pointer at (500,
  // 300) the hint's top-left corner is (500, 332).
  textWindow_->PresentHint({p.x, p.y + d, p.x, p.y + d}, pendingText_);
  timer_ = scheduler_->start(ui::Application::instance().hintHidePause(), [this] {
    // Cleared first so HideTextHint does not cancel the timer that is running this callback.
    timer_ = 0;
    HideTextHint();
  });
}

void TbsSkinHint::HideTextHint() {
  if (timer_ != 0) scheduler_->cancel(timer_);
  timer_ = 0;
  if (textWindow_->presented()) textWindow_->hideHint();
}

}  // namespace skin
