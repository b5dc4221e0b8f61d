// One open menu level: building, sizing and placing it, drawing it off
// screen, the pointer poll, scrolling, morphing and the menu keys.
#include "skin/popup/popup_window.h"

#include <QWidget>

#include <algorithm>

#include "ui/image_list.h"
#include "ui/keys.h"
#include "ui/window_opacity.h"

namespace skin {

namespace {
// Width of the glyph column when the items have no image list. With images, the column is the
// image width plus kImageGap: 16-pixel images give 21.
constexpr int kNoGlyphColumn = 19;
constexpr int kImageGap = 5;
}  // namespace

// The popup has no parent window. clock_ is the owning menu's scheduler, so the pointer, scroll
// and morph timers all run on it.
TbsSkinPopupWindow::TbsSkinPopupWindow(TbsSkinMenu& menu, TbsSkinData* skin)
    : ui::WinControl(nullptr, ui::WindowKind::Popup),
      menu_(&menu),
      skin_(skin),
      clock_(&menu.scheduler()) {}

// Retiring here cancels every pending timer before the object is gone, because each timer callback
// captures this.
TbsSkinPopupWindow::~TbsSkinPopupWindow() { Retire(); }

// Retiring happens once only; later calls return at once. Each timer id is zeroed whether or not
// it was running, so later checks against 0 see no timer. After this, the render, tick, hover and
// key paths all return early on retired_.
void TbsSkinPopupWindow::Retire() {
  if (retired_) return;
  retired_ = true;
  for (ui::Scheduler::Id* t : {&pointerTimer_, &scrollTimer_, &morphTimer_}) {
    if (*t != 0) clock_->cancel(*t);
    *t = 0;
  }
  hide();
}

// Returns nullptr for -1 and for any index past the end. Callers pass selectedItem_ and
// previousSelectedItem_ directly, and these are -1 when nothing is selected.
TbsSkinMenuItem* TbsSkinPopupWindow::item(int index) const {
  if (index < 0 || index >= itemCount()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

// Morphing needs a skinned item look. Plain items never morph.
bool TbsSkinPopupWindow::itemMorphing() const { return itemLook_ && itemLook_->morphing; }

// The metrics are rebuilt on every call from the menu's settings and the looks resolved in Open.
// With no skinned window, m.look keeps its default value.
MenuLevelMetrics TbsSkinPopupWindow::metrics() const {
  MenuLevelMetrics m;
  m.defaultItemHeight = menu_->DefaultMenuItemHeight();
  m.glyphColumn = glyphColumn_;
  m.maxItemsInWindow = menu_->MaxMenuItemsInWindow();
  if (windowLook_) {
    if (itemLook_) {
      m.look = ToMenuSkinLook(*windowLook_, *itemLook_);
    } else {
      // A skinned window around plain items: the items take the default heights.
      const gfx::Bitmap& picture = *windowLook_->windowPicture;
      // The fields are the picture size, the window's items rectangle, and empty item, divider and
      // text rectangles.
      m.look = MenuSkinLook{
          {picture.width(), picture.height()}, windowLook_->data->itemsRect, {}, {}, {}};
    }
  }
  return m;
}

// Returns false, before anything is shown, when no visible item exists from startIndex on. The
// order is fixed: resolve looks, refresh from actions, build items, size, place, region, compose,
// show, and only then select.
bool TbsSkinPopupWindow::Open(const gfx::Rect& anchor, ui::MenuItem& items, bool up, bool submenu,
                              int startIndex, bool firstPopup) {
  const bool layered = ui::LayeredWindowsAvailable();
  // The fade-in needs layered windows, and it runs only for the first level of a menu. Sub-menus
  // appear at full alpha at once.
  const bool fade = layered && menu_->AlphaBlend && menu_->AlphaBlendAnimation && firstPopup;

  images_ = items.images();
  glyphColumn_ = images_ != nullptr ? images_->width() + kImageGap : kNoGlyphColumn;
  windowLook_.reset();
  itemLook_.reset();
  if (skin_ != nullptr) {
    windowLook_ = ResolvePopupWindowLook(*skin_);
    if (windowLook_)
      itemLook_ = ResolveMenuItemLook(*skin_, menu_->UseSkinFont, menu_->DefaultMenuItemFont);
  }
  // The skin's font applies only with a skinned item look. Plain items use the menu's default
  // font, but they still take the skin's character set when the skin has string data.
  font_ = itemLook_ ? itemLook_->font : menu_->DefaultMenuItemFont;
  if (!itemLook_ && skin_ != nullptr && skin_->ResourceStrData() != nullptr)
    font_.charset = skin_->ResourceStrData()->CharSet();

  // Items linked to actions show the actions' state of this moment. An
  // update step may add or remove items: they are taken by position.
  for (int i = std::max(startIndex, 0); i < items.count(); ++i) {
    if (ui::MenuItem* mi = items.item(i)) mi->updateFromAction();
  }

  // items_ and levelItems_ are parallel: entry i of each describes the same item. The index given
  // to TbsSkinMenuItem is its position here, not in the source menu, because hidden items are
  // skipped.
  items_.clear();
  levelItems_.clear();
  gfx::Bitmap probe(1, 1);
  gfx::Canvas measure(probe);
  measure.setFont(font_);
  for (int i = std::max(startIndex, 0); i < items.count(); ++i) {
    ui::MenuItem* mi = items.item(i);
    if (mi == nullptr || !mi->visible()) continue;
    auto item = std::make_unique<TbsSkinMenuItem>(*this, *mi, static_cast<int>(items_.size()));
    MenuLevelItem li;
    li.divider = mi->isLine();
    li.enabled = mi->enabled();
    li.hasSubItems = mi->count() > 0;
    if (!li.divider) {
      std::string text = mi->caption();
      // The short-cut is measured together with the caption, joined by two spaces, so the level is
      // wide enough for both on one line.
      if (mi->shortCut() != 0) text += "  " + mi->shortCutText();
      gfx::Rect r{0, 0, 0, 0};
      measure.drawText(text, r, gfx::kTextCalcRect | gfx::kTextSingleLine | gfx::kTextLeft);
      li.textWidth = r.width();
    }
    levelItems_.push_back(li);
    items_.push_back(std::move(item));
  }
  if (items_.empty()) return false;

  const MenuLevelMetrics m = metrics();
  const gfx::Rect& work = menu_->MenuWorkArea();
  // The level size is limited by the work area. When the items do not fit, size.scrolling is set
  // and only part of the list is laid out at a time.
  const MenuLevelSize size = SizeMenuLevel(levelItems_, m, work.height(), work.width());
  scrolling_ = size.scrolling;
  scrollLimited_ = size.scrollLimited;
  placedItemsArea_ = PlaceMenuItemsArea(m, size.width, size.height);
  // Every opening starts at the top of the list, with no selection and no scrolling.
  firstShown_ = 0;
  selectedItem_ = previousSelectedItem_ = -1;
  scrollDirection_ = 0;

  MenuPlacementInput place;
  place.anchor = anchor;
  place.workArea = work;
  place.size = {size.width, size.height};
  place.itemsTop = placedItemsArea_.top;
  place.submenu = submenu;
  place.up = up;
  place.scrolling = scrolling_;
  place.scrollLimited = scrollLimited_;
  const gfx::Point at = PlaceMenuLevel(place);
  setBounds(at.x, at.y, size.width, size.height);

  // relayout must run before render, because it sets the ObjectRect that each shown item is
  // painted into.
  relayout();
  std::optional<gfx::Region> region;
  if (windowLook_ && windowLook_->maskPicture != nullptr)
    region = BuildMenuWindowRegion(*windowLook_, size.width, size.height);
  // A region left from an earlier opening with a masked skin is cleared when this opening has
  // none.
  if (region) {
    setRegion(*region);
  } else if (hasRegion()) {
    clearRegion();
  }
  render();

  // AlphaBlendValue is clamped first. For example, 300 becomes 255, so setAlpha never gets an
  // out-of-range value.
  const int value = std::clamp(menu_->AlphaBlendValue, 0, 255);
  if (layered && menu_->AlphaBlend) setAlpha(fade ? 0 : value);
  show();
  if (fade) {
    // The fade steps run synchronously before Open returns. The final setAlpha lands exactly on
    // value even when value is not a multiple of kFadeStep.
    for (int a = kFadeStep; a < value; a += kFadeStep) setAlpha(a);
    setAlpha(value);
  }

  // The first selectable item is selected as if by keyboard. KeyboardPicked lets the first hover
  // over that same item open its sub-menu (see HoverTracking).
  startPointerTimer();
  for (const auto& item : items_) {
    if (!item->selectable()) continue;
    item->KeyboardPicked = true;
    selectedItem_ = item->index();
    item->ItemEnter(true);
    break;
  }
  return true;
}

// LayoutMenuLevel may correct firstShown_, so the corrected value is stored back. Rectangles are
// copied only for shown items, and hidden items keep their last ObjectRect.
void TbsSkinPopupWindow::relayout() {
  const MenuLevelLayout l =
      LayoutMenuLevel(levelItems_, metrics(), placedItemsArea_, scrolling_, firstShown_);
  firstShown_ = l.firstShown;
  shownCount_ = l.shownCount;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->Shown = l.shown[i];
    if (l.shown[i]) items_[i]->ObjectRect = l.rects[i];
  }
}

// Without morphing, morphFactor is pinned to 0 or 1 by the lit state, so the plain normal or lit
// image shows. An item with no menu item is painted as a divider.
MenuItemPaint TbsSkinPopupWindow::paintOf(const TbsSkinMenuItem& item) const {
  MenuItemPaint p;
  const ui::MenuItem* mi = item.menuItem();
  p.lit = item.lit();
  p.morphFactor = itemMorphing() ? item.MorphFactor : (p.lit ? 1.0 : 0.0);
  p.images = images_;
  if (mi == nullptr) {
    p.divider = true;
    return p;
  }
  p.caption = mi->caption();
  if (mi->shortCut() != 0) p.shortCutText = mi->shortCutText();
  p.name = mi->name();
  p.divider = mi->isLine();
  p.enabled = mi->enabled();
  p.hasSubItems = mi->count() > 0;
  p.checked = mi->checked();
  p.radio = mi->radioItem();
  p.imageIndex = mi->imageIndex();
  if (mi->ownerDraw()) {
    // The owner-draw callback captures the menu item and forwards the canvas, the text rectangle
    // and the lit state to its onDrawItem.
    auto* owner = const_cast<ui::MenuItem*>(mi);
    p.ownerDraw = [owner](gfx::Canvas& c, const gfx::Rect& r, bool lit) {
      owner->onDrawItem(*owner, c, r, lit);
    };
  }
  return p;
}

const PopupWindowLook* TbsSkinPopupWindow::lookPtr() const {
  return windowLook_ ? &*windowLook_ : nullptr;
}

// Recomposes the whole off-screen buffer, then repaints the window.
void TbsSkinPopupWindow::render() {
  if (retired_) return;
  composeBuffer(widget()->devicePixelRatioF());
  invalidate();
}

// The scroll markers are painted last, so they lie over any item drawn under them.
void TbsSkinPopupWindow::composeBuffer(double ratio) {
  // The list is composed at the density of the screen the popup is on.
  const gfx::DensityScope density(ratio);
  buffer_.resize(width(), height());
  PaintMenuWindowBackground(buffer_, lookPtr(), placedItemsArea_, scrolling_, glyphColumn_,
                            images_ != nullptr);
  for (const auto& item : items_) {
    if (item->Shown) paintItem(*item);
  }
  if (scrolling_) PaintScrollMarkers(buffer_, lookPtr(), placedItemsArea_, scrollDirection_);
}

// Items with an empty rectangle are skipped. The item is painted at the buffer's density, so a
// single item redrawn later matches the rest of the list.
void TbsSkinPopupWindow::paintItem(const TbsSkinMenuItem& item) {
  const gfx::Rect& r = item.ObjectRect;
  if (r.width() <= 0 || r.height() <= 0) return;
  const gfx::DensityScope density(buffer_.ratio());
  const gfx::Bitmap image = PaintMenuItem(paintOf(item), r.size(),
                                          itemLook_ ? &*itemLook_ : nullptr, font_, glyphColumn_);
  gfx::Canvas c(buffer_);
  c.draw(r.left, r.top, image);
}

// Repaints one shown item into the buffer and invalidates only its rectangle. This is the path the
// morph ticks use.
void TbsSkinPopupWindow::DrawItem(TbsSkinMenuItem& item) {
  if (retired_ || !item.Shown) return;
  paintItem(item);
  invalidateRect(item.ObjectRect);
}

// Repaints only the markers over the existing buffer. The items are not recomposed.
void TbsSkinPopupWindow::renderMarkers() {
  if (retired_ || !scrolling_) return;
  const gfx::DensityScope density(buffer_.ratio());
  PaintScrollMarkers(buffer_, lookPtr(), placedItemsArea_, scrollDirection_);
  invalidate();
}

gfx::Rect TbsSkinPopupWindow::upperMarkerRect() const {
  return UpperScrollMarkerRect(lookPtr(), placedItemsArea_, {width(), height()});
}

gfx::Rect TbsSkinPopupWindow::lowerMarkerRect() const {
  return LowerScrollMarkerRect(lookPtr(), placedItemsArea_, {width(), height()});
}

// When the canvas density differs from the buffer's, the whole list is recomposed at the new
// density before it is copied.
void TbsSkinPopupWindow::paint(gfx::Canvas& canvas) {
  if (buffer_.empty()) return;
  // Moved to a screen of another density since the list was composed.
  if (buffer_.ratio() != canvas.bitmap().ratio()) composeBuffer(canvas.bitmap().ratio());
  canvas.draw(0, 0, buffer_);
}

// --- pointer ------------------------------------------------------------------

void TbsSkinPopupWindow::startPointerTimer() {
  // The timer is one-shot. The callback zeroes the id before the tick, and PointerTick then
  // re-arms it.
  pointerTimer_ = clock_->start(kPointerInterval, [this] {
    pointerTimer_ = 0;
    PointerTick();
  });
}

// The timer is re-armed before the early return for an unmoved pointer, so polling continues for
// as long as the level lives. The screen point is converted to window coordinates only when this
// window is under the pointer. Leaving the window stops any scrolling.
void TbsSkinPopupWindow::PointerTick() {
  if (retired_) return;
  if (pointerTimer_ == 0) startPointerTimer();
  MenuPointerSource& pointer = menu_->pointer();
  const gfx::Point p = pointer.cursorPos();
  if (p == lastPointer_) return;
  lastPointer_ = p;
  if (pointer.windowAt(p) == this) {
    const gfx::Rect b = boundsRect();
    HoverTracking({p.x - b.left, p.y - b.top});
  } else if (scrolling_ && scrollDirection_ != 0) {
    StopScroll();
  }
}

// Direction 1 scrolls up and 2 scrolls down. Scrolling starts only if there are items left to
// reveal in that direction. When the point is over no shown item, selectedItem_ keeps its earlier
// value.
void TbsSkinPopupWindow::HoverTracking(gfx::Point p) {
  if (retired_) return;
  if (scrolling_) {
    const bool onUp = gfx::PtInRect(upperMarkerRect(), p);
    const bool onDown = gfx::PtInRect(lowerMarkerRect(), p);
    if (scrollDirection_ == 0) {
      if (onUp && firstShown_ > 0) {
        startScroll(1);
      } else if (onDown && firstShown_ + shownCount_ < itemCount()) {
        startScroll(2);
      }
    } else if (!onUp && !onDown) {
      StopScroll();
    }
  }
  previousSelectedItem_ = selectedItem_;
  for (const auto& item : items_) {
    if (item->Shown && gfx::PtInRect(item->ObjectRect, p)) {
      selectedItem_ = item->index();
      break;
    }
  }
  TbsSkinMenuItem* now = item(selectedItem_);
  // Hovering the keyboard-picked item clears the flag and opens its sub-menu if it has one. Any
  // other repeat hover on the same item does nothing.
  if (selectedItem_ == previousSelectedItem_ && now != nullptr) {
    if (now->KeyboardPicked) {
      now->KeyboardPicked = false;
      if (now->hasSubItems()) now->ItemEnter(false);
    }
    return;
  }
  // The old item is left before the new one is entered.
  if (TbsSkinMenuItem* before = item(previousSelectedItem_); before && before->selectable())
    before->ItemLeave();
  if (now != nullptr && now->selectable()) now->ItemEnter(false);
}

// Hover tracking runs first so that the selection matches the release point. The click fires only
// if the point is on a shown item, because the selection may be left from an earlier hover.
void TbsSkinPopupWindow::mouseUp(ui::MouseButton button, unsigned, int x, int y) {
  if (retired_ || button != ui::MouseButton::Left) return;
  const gfx::Point p{x, y};
  HoverTracking(p);
  if (retired_) return;
  TbsSkinMenuItem* selected = item(selectedItem_);
  if (selected == nullptr || selected->divider()) return;
  const bool onItem = std::any_of(items_.begin(), items_.end(), [&p](const auto& it) {
    return it->Shown && gfx::PtInRect(it->ObjectRect, p);
  });
  if (onItem) selected->ItemClick();
}

// --- scrolling ------------------------------------------------------------------

void TbsSkinPopupWindow::startScroll(int direction) {
  // Every deeper level is closed and open-submenu highlights are cleared, because the items under
  // them are about to move. Any running scroll timer is replaced.
  const int level = menu_->levelOf(*this);
  if (level >= 0) menu_->CloseFromLevel(level + 1);
  // The item whose sub-menu just closed is no longer lit.
  for (const auto& item : items_) {
    if (!item->SubmenuOpen) continue;
    item->SubmenuOpen = false;
    item->RedrawItem();
  }
  scrollDirection_ = direction;
  renderMarkers();
  if (scrollTimer_ != 0) clock_->cancel(scrollTimer_);
  scrollTimer_ = clock_->start(kScrollInterval, [this] {
    scrollTimer_ = 0;
    scrollTick();
  });
}

void TbsSkinPopupWindow::StopScroll() {
  if (scrollTimer_ != 0) clock_->cancel(scrollTimer_);
  scrollTimer_ = 0;
  scrollDirection_ = 0;
  renderMarkers();
}

// Moves one item per tick and re-arms itself. It stops at either end. For example, with 30 items
// and 10 shown, firstShown_ 20 cannot go down, since 20+10=30.
void TbsSkinPopupWindow::scrollTick() {
  if (retired_) return;
  if (scrollDirection_ == 1 && firstShown_ > 0) {
    --firstShown_;
  } else if (scrollDirection_ == 2 && firstShown_ + shownCount_ < itemCount()) {
    ++firstShown_;
  } else {
    StopScroll();
    return;
  }
  relayout();
  render();
  scrollTimer_ = clock_->start(kScrollInterval, [this] {
    scrollTimer_ = 0;
    scrollTick();
  });
}

// --- morphing -------------------------------------------------------------------

void TbsSkinPopupWindow::startMorph() {
  // Does nothing while a tick is pending, so one timer serves every item of the level.
  if (retired_ || morphTimer_ != 0) return;
  morphTimer_ = clock_->start(kMorphInterval, [this] {
    morphTimer_ = 0;
    morphTick();
  });
}

// Hidden items are reset to unlit and unmorphed. Each shown item steps kMorphStep toward its
// target and is redrawn. The timer is re-armed only while some item moved, so it stops once all
// items are at rest.
void TbsSkinPopupWindow::morphTick() {
  if (retired_) return;
  bool moved = false;
  for (const auto& item : items_) {
    if (!item->Shown) {
      item->Selected = item->SubmenuOpen = false;
      item->MorphFactor = 0.0;
      continue;
    }
    const double target = item->lit() ? 1.0 : 0.0;
    if (item->MorphFactor == target) continue;
    double f = item->MorphFactor + (target > item->MorphFactor ? kMorphStep : -kMorphStep);
    // Five steps of 0.2 land exactly on the end, whatever the rounding.
    if (f > 1.0 - 1e-9) f = 1.0;
    if (f < 1e-9) f = 0.0;
    item->MorphFactor = f;
    DrawItem(*item);
    moved = true;
  }
  if (moved) startMorph();
}

// --- keyboard -------------------------------------------------------------------

void TbsSkinPopupWindow::selectByKey(bool down) {
  // The selection helpers may change firstShown_ to bring the new selection into view. In that
  // case the list is laid out and composed again before the selection changes.
  const MenuSelection s = down ? SelectNextItem(levelItems_, metrics(), placedItemsArea_,
                                                scrolling_, selectedItem_, firstShown_)
                               : SelectPreviousItem(levelItems_, metrics(), placedItemsArea_,
                                                    scrolling_, selectedItem_, firstShown_);
  if (s.firstShown != firstShown_) {
    firstShown_ = s.firstShown;
    relayout();
    render();
  }
  if (s.selected == selectedItem_) return;
  previousSelectedItem_ = selectedItem_;
  selectedItem_ = s.selected;
  // Unlike hover, the new item is entered before the old one is left. The old item is skipped if
  // entering retired this level.
  if (TbsSkinMenuItem* now = item(selectedItem_)) now->ItemEnter(true);
  if (retired_) return;
  if (TbsSkinMenuItem* before = item(previousSelectedItem_); before && before->selectable())
    before->ItemLeave();
}

// Letter keys A to Z map to lower case and digits stay as they are. The result is compared with
// each selectable caption's accelerator. The first match is entered and clicked at once.
void TbsSkinPopupWindow::KeyDown(int key) {
  if (retired_) return;
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (letter) {
    const char32_t ch = key >= 'A' && key <= 'Z' ? static_cast<char32_t>(key - 'A' + 'a')
                                                 : static_cast<char32_t>(key);
    for (const auto& it : items_) {
      if (!it->selectable() || AcceleratorOf(it->menuItem()->caption()) != ch) continue;
      TbsSkinMenuItem* before = item(selectedItem_);
      previousSelectedItem_ = selectedItem_;
      selectedItem_ = it->index();
      if (before != nullptr && before != it.get() && before->selectable()) before->ItemLeave();
      it->ItemEnter(false);
      if (!retired_) it->ItemClick();
      return;
    }
  }
  TbsSkinMenuItem* selected = item(selectedItem_);
  const int level = menu_->levelOf(*this);
  switch (key) {
    case ui::VK_RETURN:
      if (selected != nullptr && !selected->divider()) selected->ItemClick();
      break;
    case ui::VK_LEFT:
      // Left closes this level only when at least two levels are open. Otherwise it does nothing.
      if (menu_->PopupStack().size() < 2) break;
      [[fallthrough]];
    case ui::VK_ESCAPE: {
      TbsSkinMenu& menu = *menu_;
      // A negative level is clamped to 0, which closes from the first level. The deepest remaining
      // level then clears its open-submenu highlights.
      menu.CloseFromLevel(std::max(level, 0));
      if (TbsSkinPopupWindow* parent = menu.deepestLevel()) {
        for (const auto& open : parent->items()) {
          if (!open->SubmenuOpen) continue;
          open->SubmenuOpen = false;
          open->RedrawItem();
        }
      }
      break;
    }
    case ui::VK_RIGHT:
      // Right acts only on items with sub-items, and opens them through ItemClick.
      if (selected != nullptr && selected->hasSubItems()) selected->ItemClick();
      break;
    case ui::VK_DOWN:
      selectByKey(true);
      break;
    case ui::VK_UP:
      selectByKey(false);
      break;
    default:
      break;
  }
}

}  // namespace skin
