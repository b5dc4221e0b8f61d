// The frame component itself: construction, its properties, applying the
// skin, activation, what its objects ask of it, the window icon, the
// objects' events and skin changes told to the controls.
#include "skin/frame/form_frame.h"

#include <algorithm>
#include <typeinfo>

#include "skin/frame/caption_layout.h"
#include "skin/frame/default_frame_metrics.h"
#include "skin/frame/form_frame_internal.h"
#include "skin/frame/frame_hit_test.h"
#include "skin/frame/frame_limits.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/window_states.h"
#include "skin/popup/menu_messages.h"
#include "skin/popup/popup_window.h"
#include "ui/application.h"
#include "ui/monitor.h"
#include "ui/window_opacity.h"

namespace skin {

namespace {

// dynamic_cast yields null for a null owner or a non-form owner, so both throw. This runs in the
// base initializer, before anything of the frame is built.
ui::Form* RequireForm(ui::Component* owner) {
  auto* form = dynamic_cast<ui::Form*>(owner);
  if (form == nullptr) throw std::bad_cast();
  return form;
}

}  // namespace

using namespace frame_internal;

// The static_cast relies on RequireForm having already checked that owner is a form.
TbsFormFrame::TbsFormFrame(ui::Component* owner)
    : ui::Component(RequireForm(owner)), form_(static_cast<ui::Form*>(owner)) {
  defCaptionFont_ = DefaultCaptionFont(true);
  defInActiveCaptionFont_ = DefaultCaptionFont(false);
  // The lambda reads OnPaintEvent at each call, so a handler assigned after construction is still
  // used.
  paint_.onPaintEvent = [this](const std::string& idName, gfx::Canvas& canvas,
                               const gfx::Rect& objectRect) {
    if (OnPaintEvent) OnPaintEvent(idName, canvas, objectRect);
  };
  menu_ = std::make_unique<TbsSkinMenu>(*form_);
  buildTrayMenu();
  form_->installHook(this);
  // With no skin yet, the frame starts with the default caption buttons. Border icons and the
  // paint context are then set before the form recalculates its non-client area.
  objects_ = CreateDefaultButtons(*this);
  ApplyBorderIcons(objects_, borderIcons_, hideCaptionButtons_, OnActivateCustomObject);
  updatePaintContext();
  form_->recalcNonClient();
}

TbsFormFrame::~TbsFormFrame() {
  *alive_ = false;
  if (menuFilter_ != 0) ui::Application::instance().removeMessageFilter(menuFilter_);
  menuFilter_ = 0;
  stopWatchingPresses();
  releaseTrayIcon();
  if (skinData_ != nullptr) skinData_->removeRemovalListener(this);
  if (menusSkinData_ != nullptr) menusSkinData_->removeRemovalListener(this);
  if (form_ != nullptr) {
    // The timers are killed and the hook is removed, so the form stops sending timer and window
    // messages to this object.
    for (int id : {kHoverTimer, kMorphTimer, kAnimationTimer, kFadeTimer}) form_->killTimer(id);
    form_->removeHook(this);
  }
}

void TbsFormFrame::notification(ui::Component* component, Operation operation) {
  // Clears each pointer whose component is being destroyed, so none is used after it is freed.
  if (operation == Operation::Removing && component == skinHint_) skinHint_ = nullptr;
  if (operation == Operation::Removing && component == appSystemMenu_) appSystemMenu_ = nullptr;
  if (operation == Operation::Removing && component == trayIcon_) {
    trayIcon_ = nullptr;
    // The double-click handler recorded as ours belonged to the icon that is going away.
    trayDblClickOurs_ = false;
  }
  ui::Component::notification(component, operation);
}

void TbsFormFrame::setSkinHint(TbsSkinHint* hint) {
  // Free notification is moved to the new hint, so notification() can clear skinHint_ when that
  // hint is destroyed.
  if (skinHint_ != nullptr) removeFreeNotification(skinHint_);
  skinHint_ = hint;
  if (skinHint_ != nullptr) freeNotification(skinHint_);
}

void TbsFormFrame::setDefCaptionFont(const gfx::Font& font) {
  defCaptionFont_ = font;
  if (!hasSkin_) form_->invalidateFrame();
}

void TbsFormFrame::setDefInActiveCaptionFont(const gfx::Font& font) {
  defInActiveCaptionFont_ = font;
  if (!hasSkin_) form_->invalidateFrame();
}

void TbsFormFrame::showObjectHint(const std::string& text) {
  if (ShowObjectHint && skinHint_ != nullptr) skinHint_->ShowTextHint(text);
}

void TbsFormFrame::hideObjectHint() {
  if (ShowObjectHint && skinHint_ != nullptr) skinHint_->HideTextHint();
}

void TbsFormFrame::componentRemoved(DataComponent& component) {
  if (&component == menusSkinData_) menusSkinData_ = nullptr;
  if (&component == skinData_) {
    skinData_ = nullptr;
    // Losing the frame's skin re-applies with a null skin, which switches to the default frame and
    // its default buttons.
    ApplySkinData();
  }
}

void TbsFormFrame::releaseSkinData(TbsSkinData* data) {
  // One skin may serve as the frame's and as the menus' skin.
  if (data != nullptr && data != skinData_ && data != menusSkinData_) {
    data->removeRemovalListener(this);
  }
}

void TbsFormFrame::setSkinData(TbsSkinData* data) {
  // skinData_ is assigned before releaseSkinData, so the check compares the old skin against the
  // new values.
  TbsSkinData* old = skinData_;
  skinData_ = data;
  releaseSkinData(old);
  if (skinData_ != nullptr) skinData_->addRemovalListener(this);
  trayMenu_->setSkinData(data);
  ApplySkinData();
}

void TbsFormFrame::setMenusSkinData(TbsSkinData* data) {
  TbsSkinData* old = menusSkinData_;
  menusSkinData_ = data;
  releaseSkinData(old);
  if (menusSkinData_ != nullptr) menusSkinData_->addRemovalListener(this);
}

void TbsFormFrame::setBorderIcons(TbsBorderIcons icons) {
  borderIcons_ = icons;
  rebuildObjects();
  layoutObjects();
  form_->invalidateFrame();
}

void TbsFormFrame::setHideCaptionButtons(bool on) {
  hideCaptionButtons_ = on;
  rebuildObjects();
  layoutObjects();
  form_->invalidateFrame();
}

void TbsFormFrame::setAlphaBlend(bool on) {
  if (on == alphaBlend_) return;
  alphaBlend_ = on;
  // The flag is recorded even where layered windows are unavailable; only the window's alpha is
  // left unchanged.
  if (!ui::LayeredWindowsAvailable()) return;
  form_->setAlpha(on ? alphaBlendValue_ : 255);
}

void TbsFormFrame::setAlphaBlendValue(int value) {
  // For example, 300 becomes 255 and -5 becomes 0. A value equal to the current one changes
  // nothing.
  value = std::clamp(value, 0, 255);
  if (value == alphaBlendValue_) return;
  alphaBlendValue_ = value;
  if (alphaBlend_ && ui::LayeredWindowsAvailable()) form_->setAlpha(value);
}

// --- skin ------------------------------------------------------------------

bool TbsFormFrame::skinUsable() const {
  // A skin without a frame picture has nothing to draw a frame from: the
  // default frame serves instead of an invisible one.
  return skinData_ != nullptr && !skinData_->Empty() && !skinData_->Picture().empty();
}

gfx::Size TbsFormFrame::pictureSize() const {
  // Without a usable skin the size is zero, and skinData_ is not touched.
  if (!hasSkin_) return {};
  return {skinData_->Picture().width(), skinData_->Picture().height()};
}

void TbsFormFrame::rebuildObjects() {
  // The geometry is marked stale and the pointer tracker is reset, because the tracker's
  // hot-object indices refer to the list about to be cleared.
  geometryValid_ = false;
  tracker_.Reset();
  objects_.clear();
  if (!hasSkin_) {
    objects_ = CreateDefaultButtons(*this);
  } else {
    for (const auto& data : skinData_->ObjectDataList()) {
      const gfx::Bitmap* picture = skinData_->ActivePicture(data->activePictureIndex);
      // Menu items and the main menu bar's items and buttons are not frame objects.
      if (dynamic_cast<const TbsDataSkinMainMenuBarButton*>(data.get()) != nullptr) continue;
      // StdButton data is tested before Button data, so data matching both becomes a
      // standard-button object. Data matching none of these types is skipped.
      if (auto* sb = dynamic_cast<const TbsDataSkinStdButton*>(data.get())) {
        objects_.push_back(std::make_unique<TbsSkinStdButtonObject>(*this, *sb, picture));
      } else if (auto* b = dynamic_cast<const TbsDataSkinButton*>(data.get())) {
        objects_.push_back(std::make_unique<TbsSkinButtonObject>(*this, *b, picture));
      } else if (auto* c = dynamic_cast<const TbsDataSkinCaption*>(data.get())) {
        objects_.push_back(std::make_unique<TbsSkinCaptionObject>(*this, *c, picture));
      } else if (auto* a = dynamic_cast<const TbsDataSkinAnimate*>(data.get())) {
        objects_.push_back(std::make_unique<TbsSkinAnimateObject>(*this, *a, picture));
      } else if (auto* u = dynamic_cast<const TbsDataUserObject*>(data.get())) {
        objects_.push_back(std::make_unique<TbsUserObject>(*this, *u));
      }
    }
  }
  // Border icons apply to both the default and the skinned objects, after the list is complete.
  ApplyBorderIcons(objects_, borderIcons_, hideCaptionButtons_, OnActivateCustomObject);
  if (UseDefaultObjectHint && skinData_ != nullptr) ReadObjectHints(objects_, resourceLookup());
  for (auto& o : objects_) {
    // New caption objects start lit according to the form's current activation.
    if (auto* c = dynamic_cast<TbsSkinCaptionObject*>(o.get())) c->Lit = IsFormActive();
  }
  markIconButtons();
}

void TbsFormFrame::ApplySkinData() {
  tracker_.Reset();
  // hasSkin_ is decided before rebuildObjects, which chooses default or skinned objects from it.
  hasSkin_ = skinUsable();
  rebuildObjects();
  if (!hasSkin_) {
    maskStrips_ = {};
    hasMaskStrips_ = false;
    form_->clearRegion();
  }
  updatePaintContext();

  // Keep the window at least the frame's size; else nudge it so that it
  // lays out and repaints completely.
  const int minW = MinFrameWidth();
  const int minH = MinFrameHeight();
  const gfx::Rect b = form_->boundsRect();
  // For example, a minimum of 200x100 with bounds 150x80 sets both; with bounds 250x80 only the
  // height is set.
  if (b.width() < minW && b.height() < minH) {
    form_->setBounds(b.left, b.top, minW, minH);
  } else if (b.height() < minH) {
    form_->setHeight(minH);
  } else if (b.width() < minW) {
    form_->setWidth(minW);
  } else {
    nudgeWidth();
  }
  // Rolled up or minimized, the height is forced to exactly the minimum frame height, not just at
  // least that; minimized also forces the width.
  if ((flags_.rolledUp || flags_.state == FrameWindowState::Minimized) &&
      form_->height() != MinFrameHeight()) {
    form_->setHeight(MinFrameHeight());
  }
  if (flags_.state == FrameWindowState::Minimized && form_->width() != MinFrameWidth()) {
    form_->setWidth(MinFrameWidth());
  }

  // Geometry is computed at the final size, before the form recalculates its non-client area and
  // repaints.
  updateGeometry(form_->width(), form_->height());
  form_->recalcNonClient();
  form_->invalidate();
  // This also fires OnActivate or OnDeActivate once the skin has been applied.
  SyncCaptionActive(true);
  form_->setTimer(kHoverTimer, kHoverInterval);
  if (OnChangeSkinData) OnChangeSkinData(*this);
  // A value of zero keeps the form's current client dimension; a positive one overrides it after
  // the skin's frame is in place.
  if (ClientWidth > 0 || ClientHeight > 0) {
    form_->setClientSize(ClientWidth > 0 ? ClientWidth : form_->clientWidth(),
                         ClientHeight > 0 ? ClientHeight : form_->clientHeight());
  }
}

void TbsFormFrame::updatePaintContext() {
  paint_.framePicture = hasSkin_ ? &skinData_->Picture() : nullptr;
  paint_.active = IsFormActive();
  paint_.captionText = form_->caption();
  // Without a skin, the skin-only fields keep their previous values; only the frame picture is
  // cleared.
  if (hasSkin_) {
    paint_.autoRenderInactive = info().autoRenderingInActiveImage;
    paint_.inactiveEffect = static_cast<int>(info().inactiveEffect);
    paint_.skinLeftTop = info().leftTopPoint;
    paint_.skinRightTop = info().rightTopPoint;
  }
  paint_.icon = showIcon_ ? &WindowIcon() : nullptr;
}

// --- activation ------------------------------------------------------------

bool TbsFormFrame::IsFormActive() const { return form_->active(); }

// Only the first caption object whose lit state differs is changed, because the loop breaks after
// it. Without a repaint, a morphing caption jumps straight to its end factor. The activation
// events fire on every call, even when nothing changed.
void TbsFormFrame::SyncCaptionActive(bool repaint) {
  const bool active = IsFormActive();
  paint_.active = active;
  for (auto& o : objects_) {
    auto* c = dynamic_cast<TbsSkinCaptionObject*>(o.get());
    if (c == nullptr || c->Lit == active) continue;
    c->Lit = active;
    if (repaint) {
      form_->invalidateFrame();
      if (c->morphing) startMorphTimer();
    } else if (c->morphing) {
      c->MorphFactor = active ? 1.0 : 0.0;
    }
    break;
  }
  if (active) {
    if (OnActivate) OnActivate(*this);
  } else if (OnDeActivate) {
    OnDeActivate(*this);
  }
}

void TbsFormFrame::ResetObjectStates() {
  // Nothing is lit any more: the next hover over any object enters it anew.
  tracker_.HotObject = -1;
  tracker_.PreviousHotObject = -1;
  for (auto& o : objects_) {
    if (auto* a = dynamic_cast<TbsSkinAnimateObject*>(o.get())) {
      a->MouseInside = false;
      a->Lit = false;
      a->frame = 1;
    } else if (dynamic_cast<TbsSkinCaptionObject*>(o.get()) == nullptr) {
      o->Lit = false;
      o->MouseInside = false;
      o->MorphFactor = 0.0;
      if (auto* b = dynamic_cast<TbsSkinButtonObject*>(o.get()); b != nullptr && !b->hasMenu()) {
        b->Down = false;  // nothing stays pressed across activation or a drag
      }
    }
  }
}

// --- objects' requests -----------------------------------------------------

void TbsFormFrame::redrawObject(TbsActiveSkinObject& object) {
  // A borderless form has no frame to invalidate.
  if (borderless()) return;
  form_->invalidateFrameRect(object.ObjectRect);
}

void TbsFormFrame::startMorphTimer() { form_->setTimer(kMorphTimer, kMorphInterval); }
void TbsFormFrame::startAnimationTimer() { form_->setTimer(kAnimationTimer, kAnimationInterval); }
void TbsFormFrame::capturePointer() { form_->setCapture(); }
void TbsFormFrame::releasePointer() {
  // Capture is released only if the form holds it, so a capture owned elsewhere is not dropped.
  if (form_->hasCapture()) form_->releaseCapture();
}
void TbsFormFrame::closeWindow() { form_->close(); }

void TbsFormFrame::assignSystemMenu(TbsSkinButtonObject& button) {
  // The system menu is rebuilt each time it is assigned, so its items match the current window
  // state.
  rebuildSystemMenu();
  button.menu = &systemMenuItems();
}

void TbsFormFrame::popupButtonMenu(TbsSkinButtonObject& button) {
  if (button.menu == nullptr || button.menu->count() == 0) return;
  const gfx::Rect& r = button.ObjectRect;
  // Converts the button rectangle to screen coordinates. For example, a form at (100,50) and a
  // button at (10,5,30,25) give (110,55,130,75).
  const gfx::Rect anchor{form_->left() + r.left, form_->top() + r.top, form_->left() + r.right,
                         form_->top() + r.bottom};
  const ui::MenuItem* root = button.menu;
  while (root->parentItem() != nullptr) root = root->parentItem();
  // A fading menu processes pending events, which may free the window.
  const std::weak_ptr<bool> token = alive_;
  if (auto* popup = dynamic_cast<TbsSkinPopupMenu*>(root->owner())) {
    popup->PopupItemsAt(*button.menu, anchor, button.popupUp);
  } else {
    EnterMenuMode();
    // Entering menu mode may run pending events, so the frame is checked again before it is used.
    if (!Alive(token)) return;
    menu_->ShowMenu(nullptr, MenusSkin(), button.popupUp, *button.menu, anchor, 0);
  }
  if (!Alive(token)) return;
  // A menu with nothing to show holds no button down and no menu mode.
  if (!menu_->Visible()) LeaveMenuMode();
}

// --- the window icon -------------------------------------------------------

gfx::Size TbsFormFrame::SmallIconSize() const {
  // The button size depends on whether the form is a tool window, so the icon size does too.
  const int button = DefaultButtonSize(form_->toolWindow());
  return skin::SmallIconSize({button, button});
}

const IconImage& TbsFormFrame::WindowIcon() {
  // The icon is built once and cached in iconCopy_. Each fallback is tried only while the result
  // is still empty.
  if (!iconCopy_) {
    const gfx::Size size = SmallIconSize();
    IconImage icon = IconFromBitmap(form_->icon(), size);
    if (icon.empty()) icon = ApplicationIcon(size);
    if (icon.empty()) icon = DefaultApplicationIcon(size);
    iconCopy_ = std::move(icon);
  }
  return *iconCopy_;
}

std::optional<gfx::Size> TbsFormFrame::iconButtonSize() const {
  if (!showIcon_) return std::nullopt;
  return SmallIconSize();
}

void TbsFormFrame::markIconButtons() {
  for (auto& o : objects_) {
    if (auto* b = dynamic_cast<TbsSkinStdButtonObject*>(o.get());
        b != nullptr && b->command == StdCommand::SysMenu) {
      b->showsIcon = showIcon_;
      if (showIcon_) b->MorphFactor = 0.0;
    }
  }
}

void TbsFormFrame::setShowIcon(bool on) {
  showIcon_ = on;
  markIconButtons();
  // Set directly because updatePaintContext is not called here.
  paint_.icon = showIcon_ ? &WindowIcon() : nullptr;
  // The system-menu button changes its size with the icon.
  geometryValid_ = false;
  layoutObjects();
  form_->invalidateFrame();
}

// --- the objects' events ---------------------------------------------------

void TbsFormFrame::objectEntered(const TbsActiveSkinObject& object) {
  if (OnMouseEnterEvent) OnMouseEnterEvent(object.IDName);
}

void TbsFormFrame::objectLeft(const TbsActiveSkinObject& object) {
  if (OnMouseLeaveEvent) OnMouseLeaveEvent(object.IDName);
}

void TbsFormFrame::objectPressed(const TbsActiveSkinObject& object, int x, int y,
                                 PointerButton button) {
  if (OnMouseDownEvent) OnMouseDownEvent(object.IDName, x, y, object.ObjectRect, button);
}

void TbsFormFrame::objectReleased(const TbsActiveSkinObject& object, int x, int y,
                                  PointerButton button) {
  if (OnMouseUpEvent) OnMouseUpEvent(object.IDName, x, y, object.ObjectRect, button);
}

void TbsFormFrame::objectMoved(const TbsActiveSkinObject& object, int x, int y) {
  if (OnMouseMoveEvent) OnMouseMoveEvent(object.IDName, x, y, object.ObjectRect);
}

// --- skin changes ----------------------------------------------------------

void TbsFormFrame::notifyControls(bool before, TbsSkinData* sender) {
  // A control may add or free controls and components while it changes its
  // skin: the lists are walked as they were, passing over what went since.
  const std::function<void(ui::WinControl&)> walk = [&](ui::WinControl& parent) {
    // The list is copied, so added or removed controls cannot invalidate the loop; now refers to
    // the live list for the membership checks.
    const std::vector<ui::Control*> controls = parent.controls();
    for (ui::Control* c : controls) {
      const auto& now = parent.controls();
      if (std::find(now.begin(), now.end(), c) == now.end()) continue;
      if (auto* r = dynamic_cast<SkinChangeReceiver*>(c)) {
        if (sender == nullptr || r->receiverSkinData() == sender) {
          if (before) {
            r->BeforeChangeSkinData();
          } else {
            r->ChangeSkinData();
          }
        }
      }
      // The change may have freed the control itself.
      if (std::find(now.begin(), now.end(), c) == now.end()) continue;
      // Recursion reaches controls nested inside windowed controls, depth first.
      if (auto* w = dynamic_cast<ui::WinControl*>(c)) walk(*w);
    }
  };
  walk(*form_);
  const std::vector<ui::Component*> components = form_->components();
  for (ui::Component* c : components) {
    const auto& now = form_->components();
    if (std::find(now.begin(), now.end(), c) == now.end()) continue;
    // Skin components are told of every change, whatever sender is.
    if (auto* s = dynamic_cast<TbsSkinComponent*>(c)) {
      if (before) {
        s->BeforeChangeSkinData();
      } else {
        s->ChangeSkinData();
      }
    }
  }
}

void TbsFormFrame::handleSkinMessage(ui::Message& m) {
  auto* sender = ui::FromParam<TbsSkinData>(m.wparam);
  switch (m.id) {
    case SkinChanging:
      // Before controls hear of the change, the frame drops everything pointing into its own skin.
      // The fade timer is not in this list and keeps running.
      if (sender == skinData_ && sender != nullptr) {
        hasSkin_ = false;
        for (int id : {kHoverTimer, kMorphTimer, kAnimationTimer}) form_->killTimer(id);
        tracker_.Reset();
        releasePointer();
        objects_.clear();  // they point into the skin's data, which is going away
        geometryValid_ = false;
        paint_.framePicture = nullptr;
      }
      notifyControls(true, sender);
      break;
    case SkinChanged:
      // The frame re-applies its skin before the controls are told, so they see the frame already
      // updated.
      if (sender == skinData_ && sender != nullptr) ApplySkinData();
      notifyControls(false, sender);
      break;
    case MenuClosed:
      // A closed menu ends menu mode and removes its application message filter.
      LeaveMenuMode();
      break;
    case SkinStringsChanged:
      // Hints are re-read from the skin's resources, for the existing objects only.
      if (UseDefaultObjectHint && skinData_ != nullptr) ReadObjectHints(objects_, resourceLookup());
      break;
    default:
      break;  // SkinChangedMdi: no multiple-document windows here
  }
}

}  // namespace skin
