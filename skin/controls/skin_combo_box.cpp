// The skinned combo box: layout, painting with and without a section and
// with and without UseSkinSize, DropDown and CloseUp with the saved index,
// tracking from a press into the list with auto-scrolling, the keys, the
// typed prefix search and the wheel.
#include "skin/controls/skin_combo_box.h"

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "skin/controls/focus_mark.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_font.h"
#include "skin/data/control_data.h"
#include "skin/draw/glyphs.h"
#include "skin/draw/strip_image.h"
#include "skin/draw/tiling.h"
#include "ui/accessibility.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/color.h"
#include "ui/keys.h"
#include "ui/monitor.h"
#include "ui/window_opacity.h"

namespace skin {

namespace {
// While the pointer is held above or below the open list, the highlight moves one item per this
// many milliseconds.
constexpr int kAutoScrollMs = 25;
const gfx::Color kHotFill = gfx::Color::rgb(182, 189, 210);
const gfx::Color kPressedFill = gfx::Color::rgb(133, 147, 181);

// A null rect in a section means not given; the fallback rect is used instead.
gfx::Rect OrRect(const gfx::Rect& r, const gfx::Rect& fallback) {
  return gfx::IsNullRect(r) ? fallback : r;
}

// The drop-down arrow: rows 7, 5, 3, 1 pixels wide downwards from the
// centre - 1.
void DrawDownArrow(gfx::Bitmap& b, const gfx::Rect& r, gfx::Color c, int dy = 0) {
  const int cx = r.left + r.width() / 2;
  const int cy = r.top + r.height() / 2 - 1 + dy;
  gfx::Canvas canvas(b);
  PaintArrowHead(canvas, {cx, cy + 3}, 4, kPointDown, c);
}

void DrawFocusRect(gfx::Bitmap& b, const gfx::Rect& r) {
  if (b.ratio() > 1.0) {
    // On bitmaps with more than one device pixel per logical pixel, the dots are written straight
    // into device pixels.
    for (const gfx::Point d : DottedOutlineDevicePixels(b, r)) b.row(d.y)[d.x] = gfx::kBlack.toPixel();
    return;
  }
  // Every other pixel along each edge: for a rect from 0 to 5 wide, the top row gets x = 0, 2 and
  // 4.
  for (int x = r.left; x < r.right; x += 2) {
    b.setPixel(x, r.top, gfx::kBlack);
    b.setPixel(x, r.bottom - 1, gfx::kBlack);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    b.setPixel(r.left, y, gfx::kBlack);
    b.setPixel(r.right - 1, y, gfx::kBlack);
  }
}

// Encodes one code point in 1 to 4 UTF-8 bytes by range; for example, U+00E9 gives 0xC3 0xA9.
std::string Utf8(char32_t ch) {
  std::string s;
  if (ch < 0x80) {
    s += static_cast<char>(ch);
  } else if (ch < 0x800) {
    s += static_cast<char>(0xC0 | (ch >> 6));
    s += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    s += static_cast<char>(0xE0 | (ch >> 12));
    s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (ch >> 18));
    s += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return s;
}

// The signed wheel distance of a wheel message (its high word).
int WheelDelta(const ui::Message& m) {
  // The cast to short restores the sign: a high word of 0xFF88 gives -120.
  return static_cast<short>(static_cast<std::uint64_t>(m.wparam) >> 16 & 0xFFFF);
}

long long SteadyMs() {
  // A monotonic clock, unaffected by changes to the wall clock; it is the default for nowMs_.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

// Closes the open list when the pointer is pressed on any other window or
// control of the application, the application loses the activation, or the
// combo or its window is hidden (a list must not float without its combo).
class ComboCancelFilter : public QObject {
 public:
  explicit ComboCancelFilter(TbsSkinCustomComboBox& combo) : combo_(combo) {}

  // Every object of the process passes here while the list is open, the
  // browser engine's own among them; their classes carry no run-time type
  // information the sanitizer's dynamic-type check could read.
  __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ApplicationDeactivate) {
      // Losing the application's activation closes the list without accepting.
      combo_.CloseUp(false);
    } else if (e->type() == QEvent::Hide) {
      auto* w = qobject_cast<QWidget*>(watched);
      QWidget* comboWidget = combo_.widget();
      if (w != nullptr && (w == comboWidget || w->isAncestorOf(comboWidget)) &&
          combo_.droppedDown())
        combo_.CloseUp(false);
    } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
      auto* w = qobject_cast<QWidget*>(watched);
      // A press outside both the combo and the list closes the list; so does a press in the inner
      // edit, even though the edit sits inside the combo. The filter never consumes the event, so
      // the press still reaches its target.
      if (w != nullptr && (!owns(w) || inEdit(w)) && combo_.droppedDown()) combo_.CloseUp(false);
    }
    return false;
  }

 private:
  bool inEdit(QWidget* w) const {
    if (combo_.edit_ == nullptr) return false;
    // The press may land on a child of the edit, so the whole parent chain is walked.
    for (QWidget* p = w; p != nullptr; p = p->parentWidget())
      if (p == combo_.edit_->widget()) return true;
    return false;
  }
  bool owns(QWidget* w) const {
    QWidget* comboWidget = combo_.widget();
    QWidget* listWidget = combo_.list_->widget();
    // True when the widget or any of its ancestors is the combo or the list.
    for (QWidget* p = w; p != nullptr; p = p->parentWidget())
      if (p == comboWidget || p == listWidget) return true;
    return false;
  }
  TbsSkinCustomComboBox& combo_;
};

// The edit of edit style: a skinned edit box without a section of its own
// whose background is the combo's text area behind it, so its text lies
// over the combo's picture.
class ComboInnerEdit : public TbsSkinEdit {
 public:
  ComboInnerEdit(ui::Component* owner, TbsSkinCustomComboBox& combo)
      : TbsSkinEdit(owner), combo_(combo) {}

 protected:
  void DrawDefaultImage(gfx::Bitmap& bitmap) override {
    // A zero-sized combo cannot be painted; the edit's background is then left as it is.
    if (combo_.width() <= 0 || combo_.height() <= 0) return;
    gfx::Bitmap whole(combo_.width(), combo_.height());
    // The whole combo is painted offscreen and the part lying under the edit, at the edit's left()
    // and top(), is copied as its background.
    combo_.paintInto(whole);
    bitmap.copyRect(bitmap.rect(), whole,
                    gfx::Rect::fromSize(left(), top(), bitmap.width(), bitmap.height()));
  }
  void wndProc(ui::Message& m) override {
    if (m.id == ui::WM_MOUSEWHEEL) {
      // The wheel over the edit steps the combo's choice instead of scrolling the edit; a result
      // of 1 marks the message handled.
      combo_.editWheel(WheelDelta(m));
      m.result = 1;
      return;
    }
    TbsSkinEdit::wndProc(m);
  }

 private:
  TbsSkinCustomComboBox& combo_;
};

TbsSkinCustomComboBox::TbsSkinCustomComboBox(ui::Component* owner)
    : TbsSkinCustomControl(owner),
      list_(std::make_unique<TbsPopupListBox>(nullptr)),
      scheduler_(&ui::QtScheduler()),
      nowMs_(SteadyMs) {
  SetSkinDataName("combobox");
  setBounds(0, 0, 120, 20);
  setTabStop(true);
  setAcceptsFocus(true);
  // The list has no section until refreshList gives it the combo section's list box name.
  list_->SetSkinDataName("");
  list_->OnListPress = [this](gfx::Point p) { listPressed(p); };
  list_->OnListRelease = [this](gfx::Point p) { listReleased(p); };
  list_->OnListMove = [this](gfx::Point p) {
    // Moves over the list matter only while a press is being tracked.
    if (tracking_) trackInList(p);
  };
}

TbsSkinCustomComboBox::~TbsSkinCustomComboBox() {
  // The order matters: the pending auto-scroll call captures this, and the event filter holds a
  // reference to the combo, so both are dropped before the list and the object go away.
  setAutoScroll(0);
  delete edit_;
  edit_ = nullptr;
  if (cancelFilter_ && qApp != nullptr) qApp->removeEventFilter(cancelFilter_.get());
  cancelFilter_.reset();
  if (hasCapture()) releaseCapture();
  list_.reset();
}

const TbsDataSkinComboBox* TbsSkinCustomComboBox::comboSection() const {
  // Null both when there is no section and when the section is of another kind.
  return sectionIndex_ != -1 ? SectionAs<TbsDataSkinComboBox>() : nullptr;
}

void TbsSkinCustomComboBox::setScheduler(ui::Scheduler* scheduler) {
  // A pending scroll call belongs to the old scheduler, so it is cancelled first; null restores
  // the Qt scheduler.
  setAutoScroll(0);
  scheduler_ = scheduler != nullptr ? scheduler : &ui::QtScheduler();
}

void TbsSkinCustomComboBox::setClock(std::function<long long()> nowMs) {
  // An empty function restores the steady clock; the clock times completion throttling and the
  // gaps between typed keys.
  nowMs_ = nowMs ? std::move(nowMs) : std::function<long long()>(SteadyMs);
}

// --- items, index, properties ----------------------------------------------------

void TbsSkinCustomComboBox::setItems(std::vector<std::string> items) {
  list_->setItems(std::move(items));
  // A saved choice past the new end is dropped, and an open list is closed without accepting.
  if (savedIndex_ >= count()) savedIndex_ = -1;
  if (droppedDown()) CloseUp(false);
  invalidate();
}

void TbsSkinCustomComboBox::setItemIndex(int index) {
  list_->setItemIndex(index);
  // The index the list actually took is used, not the one asked for.
  const int chosen = list_->ItemIndex();
  // The choice is kept before the text changes: a change handler may move
  // the focus, which closes an open list back to the kept choice.
  savedIndex_ = chosen;
  // Only a valid item changes the text; -1 leaves the text as it was. OnClick fires on every call,
  // even when nothing changed.
  if (count() > 0 && chosen >= 0) setText(list_->Items()[static_cast<std::size_t>(chosen)]);
  invalidate();
  ui::AnnounceValueChanged(*this);
  if (OnClick) OnClick(*this);
}

void TbsSkinCustomComboBox::setDropDownCount(int rows) {
  // Zero or negative row counts are ignored.
  if (rows <= 0) return;
  dropDownCount_ = rows;
}

void TbsSkinCustomComboBox::setImages(ui::ImageList* images) {
  images_ = images;
  list_->setImages(images);
  invalidate();
}

void TbsSkinCustomComboBox::setImageIndex(int index) {
  imageIndex_ = index;
  list_->setImageIndex(index);
  invalidate();
}

void TbsSkinCustomComboBox::setUseSkinSize(bool on) {
  if (useSkinSize_ == on) return;
  useSkinSize_ = on;
  // The size mode changes layout and region, so the skin data is applied again.
  ChangeSkinData();
}

// --- edit style ----------------------------------------------------------------------

void TbsSkinCustomComboBox::setStyle(TbsSkinCustomComboBoxStyle style) {
  if (style == style_) return;
  // An open list is closed first, since the keys and focus it relies on change hands.
  if (droppedDown()) CloseUp(false);
  style_ = style;
  if (style_ == TbsSkinCustomComboBoxStyle::bscbEditStyle) {
    const bool hadFocus = focused();
    edit_ = new ComboInnerEdit(this, *this);
    edit_->setParent(this);
    edit_->setUseSkinFont(false);
    edit_->setAutoSelect(true);
    edit_->setEditText(text());
    edit_->onKeyDown = [this](ui::Control&, int& key, unsigned shift) { editKeyDown(key, shift); };
    edit_->onKeyUp = [this](ui::Control&, int& key, unsigned shift) { editKeyUp(key, shift); };
    edit_->onKeyPress = [this](ui::Control&, char32_t& ch) {
      if (onKeyPress) onKeyPress(*this, ch);
    };
    edit_->onExit = [this](ui::Control&) {
      if (droppedDown()) CloseUp(false);
    };
    edit_->OnChange = [this](TbsSkinEdit&) { editTextChanged(); };
    // In edit style the combo leaves the tab order and the inner edit takes the focus; its keys
    // come back through editKeyDown and editKeyUp.
    setTabStop(false);
    applyEditFont();
    placeEdit();
    if (hadFocus) edit_->setFocus();
  } else {
    delete edit_;
    edit_ = nullptr;
    setTabStop(true);
  }
  invalidate();
}

void TbsSkinCustomComboBox::applyEditFont() {
  if (edit_ == nullptr) return;
  const TbsDataSkinComboBox* s = comboSection();
  gfx::Font f = DefaultFont();
  if (s != nullptr) {
    // The section's font colour always applies; its font only when UseSkinFont is set.
    f = UseSkinFont() ? SelectSkinFont(true, s, s->fontColor, DefaultFont(), SkinData())
                      : DefaultFont();
    f.color = s->fontColor;
  }
  edit_->setDefaultFont(f);
}

void TbsSkinCustomComboBox::placeEdit() {
  if (edit_ == nullptr) return;
  const gfx::Rect r = places().text;
  const int h = edit_->height();
  // The edit keeps its own height and is centred vertically in the text area: a text area at top 2
  // and 16 high with a 12-high edit puts the edit at top 4. The width never goes below 0.
  edit_->setBounds(r.left, r.top + (r.height() - h) / 2, std::max(0, r.width()), h);
  edit_->invalidate();
}

void TbsSkinCustomComboBox::setBounds(int left, int top, int width, int height) {
  TbsSkinCustomControl::setBounds(left, top, width, height);
  placeEdit();
}

void TbsSkinCustomComboBox::DefaultFontChanged() {
  applyEditFont();
  placeEdit();
  invalidate();
}

void TbsSkinCustomComboBox::paintInto(gfx::Bitmap& bitmap) {
  // The section is read again so that a caller outside the paint path, such as the inner edit,
  // sees the current skin.
  ReadSkinSection();
  if (sectionIndex_ == -1) {
    DrawDefaultImage(bitmap);
  } else {
    DrawSkinImage(bitmap);
  }
}

void TbsSkinCustomComboBox::editChoose(int index) {
  if (index < 0 || index >= count()) return;
  setItemIndex(index);
  // setItemIndex replaced the edit text, so all of it is selected for overtyping.
  edit_->selectAll();
  if (droppedDown()) list_->scrollIntoView(index);
}

void TbsSkinCustomComboBox::editWheel(int delta) {
  // Wheel down (delta 0 or less) chooses the next item; steps past either end are ignored.
  const int index = ItemIndex() + (delta <= 0 ? 1 : -1);
  if (index >= 0 && index < count()) editChoose(index);
}

void TbsSkinCustomComboBox::editKeyDown(int& key, unsigned shift) {
  // The user's handler sees the key first and may spend it by setting it to 0.
  if (onKeyDown) onKeyDown(*this, key, shift);
  if (key == 0) return;
  const bool alt = (shift & ui::ssAlt) != 0;
  switch (key) {
    case ui::VK_RETURN:
    case ui::VK_ESCAPE:
      // The key that closes the list is spent on it: it does not also press
      // the window's default or cancel button.
      if (!droppedDown()) return;
      CloseUp(key == ui::VK_RETURN);
      break;
    case ui::VK_PRIOR:
    case ui::VK_NEXT: {
      if (!droppedDown()) return;
      // For example, with index 10 and 8 rows, Page Up goes to 1 and Page Down to 17, clamped to
      // the item range.
      const int index = key == ui::VK_PRIOR ? list_->ItemIndex() - dropDownCount_ - 1
                                            : list_->ItemIndex() + dropDownCount_ - 1;
      list_->setItemIndex(std::clamp(index, 0, count() - 1));
      break;
    }
    case ui::VK_UP:
      if (alt) {
        if (droppedDown()) CloseUp(false);
      } else if (ItemIndex() > 0) {
        editChoose(ItemIndex() - 1);
      }
      break;
    case ui::VK_DOWN:
      if (alt) {
        if (!droppedDown()) DropDown();
      } else if (ItemIndex() < count() - 1) {
        editChoose(ItemIndex() + 1);
      }
      break;
    default:
      // Other keys are left for the edit.
      return;
  }
  key = 0;
}

void TbsSkinCustomComboBox::editKeyUp(int& key, unsigned shift) {
  if (onKeyUp) onKeyUp(*this, key, shift);
  if (key == 0 || !autoComplete_) return;
  // Character sets whose characters arrive through an input method: every
  // key but the deleting ones completes, after dropping the selection.
  const int charset = edit_->font().charset;
  const bool multiByte = charset == 134 || charset == 128 || charset == 136;
  if (multiByte) {
    if (key == ui::VK_DELETE || key == ui::VK_BACK) return;
    edit_->setSelection(edit_->selStart() + edit_->selLength(), 0);
  } else if (key < '0') {
    return;
  }
  completeEdit();
}

void TbsSkinCustomComboBox::completeEdit() {
  const long long now = nowMs_();
  // A completion within 200 ms of the previous one is skipped.
  if (now - lastCompleteMs_ < 200) return;
  lastCompleteMs_ = now;
  const std::string typed = edit_->Text();
  if (typed.empty()) return;
  const QString typedChars = QString::fromStdString(typed);
  // A one-character text searches from the current item itself: the text
  // change has just made the first match current, and starting after it
  // would complete to the second item with that letter.
  const int match =
      list_->findPrefix(typed, typedChars.size() == 1 ? std::max(-1, ItemIndex() - 1) : -1);
  if (match < 0) return;
  setItemIndex(match);
  const int length = static_cast<int>(
      QString::fromStdString(list_->Items()[static_cast<std::size_t>(match)]).size());
  edit_->setSelection(static_cast<int>(typedChars.size()),
                      std::max(0, length - static_cast<int>(typedChars.size())));
}

void TbsSkinCustomComboBox::editTextChanged() {
  // syncingEdit_ breaks the loop between the edit's change notice and the combo's text-change
  // message, which writes back into the edit.
  if (syncingEdit_ || edit_ == nullptr) return;
  const std::string t = edit_->Text();
  if (!t.empty()) {
    const int match = list_->findPrefix(t, -1);
    if (match >= 0) {
      if (autoComplete_) {
        list_->setItemIndex(match);
      } else {
        // Without auto-complete a match only scrolls the list to it; nothing is chosen.
        list_->setTopIndex(match);
      }
    }
  }
  syncingEdit_ = true;
  setText(t);
  syncingEdit_ = false;
}

// --- skin --------------------------------------------------------------------------

void TbsSkinCustomComboBox::ReadSkinSection() {
  TbsSkinCustomControl::ReadSkinSection();
  // A section of another kind is treated as no section, and its picture is dropped.
  if (sectionIndex_ != -1 && SectionAs<TbsDataSkinComboBox>() == nullptr) {
    sectionIndex_ = -1;
    sectionPicture().clear();
  }
}

void TbsSkinCustomComboBox::refreshList() {
  const TbsDataSkinComboBox* s = comboSection();
  list_->SetSkinDataName(s != nullptr ? s->listBoxName : std::string());
  // When the skin data is the same, only a reload is needed for the list to pick up its new
  // section name.
  if (list_->SkinData() != SkinData()) {
    list_->SetSkinData(SkinData());
  } else {
    list_->ChangeSkinData();
  }
}

void TbsSkinCustomComboBox::SetSkinData(TbsSkinData* data) {
  TbsSkinCustomControl::SetSkinData(data);
  refreshList();
}

void TbsSkinCustomComboBox::BeforeChangeSkinData() {
  TbsSkinCustomControl::BeforeChangeSkinData();
  list_->BeforeChangeSkinData();
}

void TbsSkinCustomComboBox::ChangeSkinData() {
  TbsSkinCustomControl::ChangeSkinData();
  refreshList();
  applyEditFont();
  placeEdit();
  if (droppedDown()) {
    // The open list takes the new skin's item height and frame where it is.
    const gfx::Point at{list_->left(), list_->top()};
    list_->setRowCount(std::min(count(), dropDownCount_));
    list_->setBounds(at.x, at.y, list_->width(), list_->height());
    list_->scrollIntoView(list_->ItemIndex());
    list_->invalidate();
  }
}

void TbsSkinCustomComboBox::CalcSkinSize(int& width, int& height) {
  if (useSkinSize_) {
    TbsSkinCustomControl::CalcSkinSize(width, height);
  } else {
    // Without UseSkinSize the picture is placed to fit any size.
    sectionPicture().placeFor(width, height);
  }
}

void TbsSkinCustomComboBox::UpdateRegion() {
  if (useSkinSize_) {
    TbsSkinCustomControl::UpdateRegion();
  } else if (hasRegion()) {
    // Without UseSkinSize the control has no region; one left from before is cleared.
    clearRegion();
  }
}

ComboPlaces TbsSkinCustomComboBox::places() const {
  const TbsDataSkinComboBox* s = comboSection();
  // Without a section the default layout of button and text area is used.
  if (s == nullptr) return DefaultComboPlaces(width(), height());
  return SkinComboPlaces(s->buttonRect, s->clientRect, SkinRect().width(), SkinRect().height(),
                         s->rightTopPoint.x, width(), height(), useSkinSize_);
}

// --- drop down and close up ----------------------------------------------------------

bool TbsSkinCustomComboBox::droppedDown() const { return list_->visible(); }

void TbsSkinCustomComboBox::DropDown() {
  if (count() == 0 || droppedDown()) return;
  moved_ = false;
  setAutoScroll(0);
  if (OnDropDown) OnDropDown(*this);
  // OnDropDown may change the items, so the count is checked again afterwards.
  if (count() == 0) return;  // the handler may have emptied the list
  refreshList();
  const int listWidth = listBoxWidth_ > 0 ? listBoxWidth_ : width();
  list_->setBounds(list_->left(), list_->top(), listWidth, list_->height());
  // The list shows at most dropDownCount_ rows, fewer for a short list; its height follows from
  // that.
  list_->setRowCount(std::min(count(), dropDownCount_));
  const int listHeight = list_->height();
  const gfx::Point bottomLeft = clientToScreen({0, height()});
  // ComboListPosition places the list below the combo, within the monitor's work area.
  const gfx::Point at = ComboListPosition(bottomLeft.x, bottomLeft.y, height(), listHeight,
                                          ui::MonitorWorkArea(*this));
  if (edit_ != nullptr && !edit_->focused()) edit_->setFocus();
  // The current choice is saved so that a cancelled close can restore it.
  savedIndex_ = ItemIndex();
  list_->setBounds(at.x, at.y, listWidth, listHeight);
  list_->scrollIntoView(ItemIndex(), true);
  const bool layered = ui::LayeredWindowsAvailable();
  if (layered)
    list_->setAlpha(alphaBlend_ && alphaBlendAnimation_ ? 0 : alphaBlend_ ? alphaBlendValue_ : 255);
  list_->setPopupOwner(this);
  list_->show();
  if (layered && alphaBlend_ && alphaBlendAnimation_) {
    // The fade-in raises the alpha in steps of 2 within this call, before the filter below is
    // installed.
    for (int a = 0; a < alphaBlendValue_; a += 2) list_->setAlpha(a);
    list_->setAlpha(alphaBlendValue_);
  }
  if (!cancelFilter_) cancelFilter_ = std::make_unique<ComboCancelFilter>(*this);
  // The filter is installed only while the list is open; CloseUp removes it.
  if (qApp != nullptr) qApp->installEventFilter(cancelFilter_.get());
}

void TbsSkinCustomComboBox::CloseUp(bool accept) {
  setAutoScroll(0);
  // It is harmless to call this with the list already closed.
  if (cancelFilter_ && qApp != nullptr) qApp->removeEventFilter(cancelFilter_.get());
  if (list_->visible()) {
    if (list_->vScrollBar() != nullptr) list_->vScrollBar()->CancelTracking();
    list_->hide();
  }
  tracking_ = false;
  if (hasCapture()) releaseCapture();
  const int index = list_->ItemIndex();
  // No highlight, or a close without accepting, puts the saved choice back into the list.
  // Accepting a valid highlight makes it the choice, sets the text and fires OnClick; OnCloseUp
  // fires only when accepting.
  if (index < 0) {
    list_->setItemIndex(savedIndex_);
  } else if (accept && index < count()) {
    setText(list_->Items()[static_cast<std::size_t>(index)]);
    if (edit_ != nullptr) edit_->selectAll();
    savedIndex_ = index;
    invalidate();
    if (OnClick) OnClick(*this);
  } else {
    list_->setItemIndex(savedIndex_);
  }
  invalidate();
  if (accept && OnCloseUp) OnCloseUp(*this);
}

// --- tracking ------------------------------------------------------------------------

gfx::Point TbsSkinCustomComboBox::toList(gfx::Point comboPoint) const {
  // From combo coordinates to list coordinates, by way of the screen.
  return list_->screenToClient(clientToScreen(comboPoint));
}

bool TbsSkinCustomComboBox::overList(gfx::Point listPoint) const {
  return droppedDown() && gfx::PtInRect(list_->listArea(), listPoint);
}

void TbsSkinCustomComboBox::trackInList(gfx::Point p) {
  if (!droppedDown()) return;
  const gfx::Rect area = list_->listArea();
  const bool hasBar = list_->vScrollBar() != nullptr && list_->vScrollBar()->visible();
  // Above or below the list area, auto-scroll starts only when a scrollbar is shown and the
  // pointer has been inside the list since the press (moved_).
  if (p.y < area.top) {
    if (hasBar && moved_) setAutoScroll(-1);
  } else if (p.y >= area.bottom) {
    if (hasBar && moved_) setAutoScroll(1);
  } else {
    setAutoScroll(0);
    const int index = list_->itemAtPoint(p);
    if (index >= 0) list_->setItemIndex(index);
    moved_ = true;
  }
}

void TbsSkinCustomComboBox::setAutoScroll(int direction) {
  // Asking again for the direction already running, or for 0 when stopped, does nothing; any other
  // change cancels the pending call and starts anew.
  if (direction == autoScroll_ && (direction == 0 || autoScrollCall_ != 0)) return;
  autoScroll_ = direction;
  if (autoScrollCall_ != 0) scheduler_->cancel(autoScrollCall_);
  autoScrollCall_ = 0;
  if (direction != 0) {
    autoScrollCall_ = scheduler_->start(kAutoScrollMs, [this] {
      autoScrollCall_ = 0;
      autoScrollTick();
    });
  }
}

void TbsSkinCustomComboBox::autoScrollTick() {
  // Each tick moves the highlight one item and schedules the next, even at either end, until the
  // direction is set to 0 or the list closes.
  if (autoScroll_ == 0 || !droppedDown()) return;
  const int index = list_->ItemIndex();
  if (autoScroll_ < 0 && index > 0) list_->setItemIndex(index - 1);
  if (autoScroll_ > 0 && index < count() - 1) list_->setItemIndex(index + 1);
  autoScrollCall_ = scheduler_->start(kAutoScrollMs, [this] {
    autoScrollCall_ = 0;
    autoScrollTick();
  });
}

void TbsSkinCustomComboBox::listPressed(gfx::Point p) {
  tracking_ = true;
  // A press made on the list itself counts as having moved, so a release there can choose.
  moved_ = true;
  const int index = list_->itemAtPoint(p);
  if (index >= 0) list_->setItemIndex(index);
}

void TbsSkinCustomComboBox::listReleased(gfx::Point p) {
  if (!tracking_ || !moved_) return;
  tracking_ = false;
  // A release on the list but on no item (between items, past the last
  // one) chooses nothing: the list stays open with its highlight.
  if (overList(p) && list_->itemAtPoint(p) < 0) return;
  // A release off the list closes it without accepting.
  CloseUp(overList(p));
}

void TbsSkinCustomComboBox::endTracking() {
  tracking_ = false;
  setAutoScroll(0);
  if (hasCapture()) releaseCapture();
}

// --- mouse ---------------------------------------------------------------------------

void TbsSkinCustomComboBox::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseDown(button, shift, x, y);
  if (style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle && canFocus() && !focused()) setFocus();
  if (button != ui::MouseButton::Left || !enabled()) return;
  const ComboPlaces p = places();
  const gfx::Point pt{x, y};
  const bool onButton = gfx::PtInRect(p.button, pt);
  const bool onText =
      style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle && gfx::PtInRect(p.text, pt);
  // A press while the list is open closes it without accepting; on the button it only shows the
  // pressed look and does not reopen.
  if (droppedDown()) {
    CloseUp(false);
    if (onButton) {
      buttonPressed_ = true;
      invalidate();
    }
    return;
  }
  if (!onButton && !onText) return;
  buttonPressed_ = true;
  invalidate();
  tracking_ = true;
  moved_ = false;
  // A press on the button or the fixed style's text opens the list with the pointer captured, so a
  // drag into it is followed. moved_ stays false until the pointer enters the list area.
  setCapture();
  DropDown();
  // The list may stay closed (no items, or a handler emptied them); tracking is then undone.
  if (!droppedDown()) endTracking();
}

void TbsSkinCustomComboBox::mouseMove(unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseMove(shift, x, y);
  if (tracking_) {
    trackInList(toList({x, y}));
    return;
  }
  const bool hot = gfx::PtInRect(places().button, {x, y});
  if (hot != buttonHot_) {
    buttonHot_ = hot;
    invalidate();
  }
}

void TbsSkinCustomComboBox::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  if (button == ui::MouseButton::Left) {
    if (tracking_ && moved_) {
      endTracking();
      // A press dragged into the list and released chooses only when released over the list area.
      CloseUp(overList(toList({x, y})));
    } else {
      // A plain click leaves the list open, following the pointer itself.
      endTracking();
    }
  }
  TbsSkinCustomControl::mouseUp(button, shift, x, y);
  if (buttonPressed_) {
    buttonPressed_ = false;
    invalidate();
  }
}

void TbsSkinCustomComboBox::mouseLeave() {
  TbsSkinCustomControl::mouseLeave();
  if (buttonHot_) {
    buttonHot_ = false;
    invalidate();
  }
}

// --- keys and wheel ------------------------------------------------------------------

void TbsSkinCustomComboBox::chooseFromKeys(int index) {
  // An open list only moves its highlight; a closed one chooses at once, which sets the text and
  // fires OnClick.
  if (count() == 0) return;
  if (droppedDown()) {
    highlight(index);
    return;
  }
  setItemIndex(index);
}

void TbsSkinCustomComboBox::highlight(int index) {
  if (count() == 0) return;
  // Clamped into the item range: for example, -3 becomes 0.
  index = std::clamp(index, 0, count() - 1);
  list_->setItemIndex(index);
  list_->scrollIntoView(index);
}

void TbsSkinCustomComboBox::keyDown(int& key, unsigned shift) {
  TbsSkinCustomControl::keyDown(key, shift);
  // Only the fixed style handles keys here; edit style handles them in editKeyDown.
  if (key == 0 || style_ != TbsSkinCustomComboBoxStyle::bscbFixedStyle) return;
  const bool alt = (shift & ui::ssAlt) != 0;
  // With the list open the keys move its highlight (chooseFromKeys), Enter
  // makes the highlighted item the choice, Escape and Alt+Up close it with
  // the choice as it was; with the list closed they choose at once.
  const bool open = droppedDown();
  const int index = open ? list_->ItemIndex() : ItemIndex();
  switch (key) {
    case ui::VK_RETURN:
    case ui::VK_ESCAPE:
      if (!open) return;
      CloseUp(key == ui::VK_RETURN);
      break;
    case ui::VK_PRIOR:
      chooseFromKeys(ComboPageUp(index, dropDownCount_));
      break;
    case ui::VK_NEXT:
      chooseFromKeys(ComboPageDown(index, dropDownCount_, count()));
      break;
    case ui::VK_HOME:
    case ui::VK_END:
      // Home and End act only on an open list.
      if (!open) return;
      chooseFromKeys(key == ui::VK_HOME ? 0 : count() - 1);
      break;
    case ui::VK_LEFT:
    case ui::VK_UP:
      if (alt) {
        if (open) CloseUp(false);
      } else if (index > 0) {
        chooseFromKeys(index - 1);
      }
      break;
    case ui::VK_RIGHT:
    case ui::VK_DOWN:
      if (alt) {
        if (!open) DropDown();
      } else if (index < count() - 1) {
        chooseFromKeys(index + 1);
      }
      break;
    default:
      return;
  }
  key = 0;
}

void TbsSkinCustomComboBox::searchTyped(const std::string& typed) {
  const long long now = nowMs_();
  // NextSearchPrefix builds the prefix from the time elapsed since the last key.
  prefix_ = NextSearchPrefix(prefix_, typed, now - lastKeyMs_, autoComplete_);
  lastKeyMs_ = now;
  const bool oneChar = prefix_ == typed;
  // From the highlight of an open list, else from the choice.
  const int match = list_->findPrefix(prefix_, oneChar ? list_->ItemIndex() : -1);
  if (match >= 0) chooseFromKeys(match);
}

void TbsSkinCustomComboBox::keyPress(char32_t& ch) {
  TbsSkinCustomControl::keyPress(ch);
  // Control characters and edit style are left to other handlers; a handled character is spent.
  if (ch == 0 || ch < 0x20 || style_ != TbsSkinCustomComboBoxStyle::bscbFixedStyle) return;
  searchTyped(Utf8(ch));
  ch = 0;
}

void TbsSkinCustomComboBox::moveSelection(int delta, bool) {
  if (count() == 0) return;
  if (droppedDown()) {
    // An open list clamps its highlight at the ends; a closed one ignores steps past them.
    const int index = std::clamp(list_->ItemIndex() + delta, 0, count() - 1);
    list_->setItemIndex(index);
    return;
  }
  const int index = ItemIndex() + delta;
  if (index >= 0 && index < count()) setItemIndex(index);
}

void TbsSkinCustomComboBox::wndProc(ui::Message& m) {
  switch (m.id) {
    case ui::WM_MOUSEWHEEL:
      if (style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle) {
        moveSelection(WheelDelta(m) <= 0 ? 1 : -1, true);
        m.result = 1;
        return;
      }
      break;
    case ui::WM_KILLFOCUS:
      TbsSkinCustomControl::wndProc(m);
      // In edit style the edit's onExit closes the list instead.
      if (droppedDown() && style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle) CloseUp(false);
      return;
    case ui::WM_CAPTURECHANGED:
      TbsSkinCustomControl::wndProc(m);
      // Losing the capture after the pointer has been in the list ends tracking.
      if (tracking_ && !hasCapture() && moved_) tracking_ = false;
      return;
    case ui::WM_SETFOCUS:
      TbsSkinCustomControl::wndProc(m);
      if (edit_ != nullptr) edit_->setFocus();
      return;
    case ui::CM_TEXTCHANGED:
      TbsSkinCustomControl::wndProc(m);
      // The new text is mirrored into the edit under the sync guard, so editTextChanged does not
      // write it back.
      if (edit_ != nullptr && !syncingEdit_ && edit_->Text() != text()) {
        syncingEdit_ = true;
        edit_->setEditText(text());
        syncingEdit_ = false;
      }
      if (style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle) invalidate();
      // OnChange fires on every text change, including changes made from code.
      if (OnChange) OnChange(*this);
      return;
    default:
      break;
  }
  TbsSkinCustomControl::wndProc(m);
}

// --- drawing -------------------------------------------------------------------------

void TbsSkinCustomComboBox::drawButtonDefault(gfx::Bitmap& b, const gfx::Rect& r) const {
  if (gfx::IsNullRect(r)) return;
  gfx::Canvas c(b);
  // The pressed look needs the pointer still over the button.
  if (buttonPressed_ && buttonHot_) {
    c.fillRect(r, kPressedFill);
    c.frameRect(r, gfx::kNavy);
  } else if (buttonHot_) {
    c.fillRect(r, kHotFill);
    c.frameRect(r, gfx::kNavy);
  } else {
    c.fillRect(r, gfx::SystemColor(gfx::SysColor::ButtonFace));
    c.frameRect(r, gfx::SystemColor(gfx::SysColor::ButtonShadow));
  }
  DrawDownArrow(b, r, enabled() ? gfx::kBlack : gfx::SystemColor(gfx::SysColor::ButtonShadow));
}

void TbsSkinCustomComboBox::drawResizeButton(gfx::Bitmap& b, const gfx::Rect& r) const {
  if (gfx::IsNullRect(r)) return;
  const TbsSkinData* skin = SkinData();
  // The look comes from a separate "resizebutton" button section; without a usable one, the
  // default button is drawn.
  const int index = skin != nullptr ? skin->FindControlData("resizebutton") : -1;
  const auto* section = index >= 0
                            ? dynamic_cast<const TbsDataSkinButtonControl*>(
                                  skin->ControlDataList()[static_cast<std::size_t>(index)].get())
                            : nullptr;
  SectionPicture picture;
  if (section != nullptr) picture.read(*skin, section, false);
  if (section == nullptr || picture.picture() == nullptr || gfx::IsNullRect(picture.skinRect())) {
    drawButtonDefault(b, r);
    return;
  }
  const bool pressed = buttonPressed_ && buttonHot_;
  gfx::Rect src = section->skinRect;
  gfx::Color color = section->fontColor;
  if (pressed) {
    src = OrRect(section->downSkinRect, section->skinRect);
    color = section->downFontColor;
  } else if (buttonHot_) {
    src = OrRect(section->activeSkinRect, section->skinRect);
    color = section->activeFontColor;
  }
  int w = r.width(), h = r.height();
  // The piece is sized by the section picture for the button's size, filled with the face colour,
  // drawn from the state rect and stretched into the button place.
  picture.calcSkinSize(w, h);
  gfx::Bitmap piece(w, h);
  piece.fill(gfx::SystemColor(gfx::SysColor::ButtonFace));
  picture.draw(piece, src, w, h);
  StretchPiece(b, r, piece, piece.rect());
  // The arrow is drawn only when enabled, moved down 2 pixels while pressed.
  if (enabled()) DrawDownArrow(b, r, color, pressed ? 2 : 0);
}

void TbsSkinCustomComboBox::DrawDefaultImage(gfx::Bitmap& bitmap) {
  bitmap.fill(gfx::SystemColor(gfx::SysColor::ButtonFace));
  gfx::Canvas c(bitmap);
  c.frameRect(bitmap.rect(), gfx::SystemColor(gfx::SysColor::ButtonShadow));
  // A one-pixel frame with a window-coloured inside, then the button.
  bitmap.fillRect({1, 1, width() - 1, height() - 1}, gfx::SystemColor(gfx::SysColor::Window));
  drawButtonDefault(bitmap, places().button);
  if (style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle) drawTextArea(bitmap, false);
}

void TbsSkinCustomComboBox::DrawSkinImage(gfx::Bitmap& bitmap) {
  const TbsDataSkinComboBox* s = comboSection();
  if (s == nullptr || Picture() == nullptr) {
    DrawDefaultImage(bitmap);
    return;
  }
  const ComboPlaces p = places();
  if (useSkinSize_) {
    drawSkinArea(bitmap, SkinRect());
    gfx::Rect src;
    // The state's button rect is stretched over the button place; the normal state, or disabled
    // with no disabled rect given, keeps the button of the base picture.
    if (!enabled() && !gfx::IsNullRect(s->unenabledButtonRect)) {
      src = s->unenabledButtonRect;
    } else if (enabled() && buttonPressed_ && buttonHot_) {
      src = s->downButtonRect;
    } else if (enabled() && buttonHot_) {
      src = s->activeButtonRect;
    }
    if (!gfx::IsNullRect(src) && !gfx::IsNullRect(p.button))
      StretchPiece(bitmap, p.button, *Picture(), src);
  } else {
    // The picture's strip at its own height, stretched to the control.
    const gfx::Rect sr = SkinRect();
    gfx::Bitmap strip;
    // The strip is composed at the control's width and stretched to its height.
    ComposeHorzStrip(s->leftTopPoint.x, sr.width() - s->rightTopPoint.x, strip, *Picture(), sr,
                     width());
    if (!strip.empty()) StretchPiece(bitmap, bitmap.rect(), strip, strip.rect());
    drawResizeButton(bitmap, p.button);
  }
  if (style_ == TbsSkinCustomComboBoxStyle::bscbFixedStyle) drawTextArea(bitmap, true);
}

void TbsSkinCustomComboBox::drawTextArea(gfx::Bitmap& bitmap, bool skinned) {
  const gfx::Rect tr = gfx::IntersectRect(places().text, bitmap.rect());
  if (gfx::IsNullRect(tr)) return;
  // While the list is open the text area keeps showing the saved choice, not the moving highlight.
  const int shown = droppedDown() ? savedIndex_ : ItemIndex();
  const bool focus = focused();
  gfx::Bitmap area(tr.width(), tr.height());
  area.copyRect(area.rect(), bitmap, tr);
  gfx::Font font = DefaultFont();
  gfx::Rect itemRect{2, 0, tr.width() - 2, tr.height()};
  const TbsDataSkinComboBox* s = skinned ? comboSection() : nullptr;
  if (s == nullptr) {
    area.fill(gfx::SystemColor(focus ? gfx::SysColor::Highlight : gfx::SysColor::Window));
    font.color = gfx::SystemColor(focus ? gfx::SysColor::HighlightText : gfx::SysColor::WindowText);
  } else {
    const gfx::Rect src = focus ? OrRect(s->focusItemRect, s->itemRect) : s->itemRect;
    if (!gfx::IsNullRect(src)) {
      gfx::Bitmap piece;
      ComposeHorzStrip(s->itemLeftOffset, s->itemRightOffset, piece, *Picture(), src, tr.width());
      if (!piece.empty()) {
        if (useSkinSize_) {
          area.copyRect({0, 0, piece.width(), std::min(piece.height(), area.height())}, piece,
                        {0, 0, piece.width(), std::min(piece.height(), area.height())});
        } else {
          StretchPiece(area, area.rect(), piece, piece.rect());
        }
      }
    }
    itemRect = s->itemTextRect;
    // The item text rect is widened by however much the text area exceeds the section's item
    // width: right 80 with an item width of 90 and a text area 150 wide gives right 140.
    itemRect.right +=
        tr.width() - (gfx::IsNullRect(s->itemRect) ? s->clientRect.width() : s->itemRect.width());
    // Without UseSkinSize it also grows by the control's extra height over the skin's.
    if (!useSkinSize_) itemRect.bottom += height() - SkinRect().height();
    if (gfx::IsNullRect(s->itemTextRect)) itemRect = {2, 0, tr.width() - 2, tr.height()};
    font = SelectSkinFont(UseSkinFont(), s, focus ? s->focusFontColor : s->fontColor, DefaultFont(),
                          SkinData());
    // The section's state colour also with the default font: the item
    // picture underneath is the skin's.
    font.color = focus ? s->focusFontColor : s->fontColor;
  }
  gfx::Canvas c(area);
  c.setFont(font);
  if (shown >= 0 && shown < count()) {
    if (OnComboBoxDrawItem) {
      OnComboBoxDrawItem(*this, c, shown, itemRect, focus ? odFocused : 0u);
    } else {
      gfx::Rect textRect = itemRect;
      // A fixed image index shows the same image for every item; otherwise the item's own index
      // picks it.
      const int image = imageIndex_ >= 0 ? imageIndex_ : shown;
      if (images_ != nullptr && image < images_->count()) {
        images_->draw(c, textRect.left, (area.height() - images_->height()) / 2, image, enabled());
        textRect.left += images_->width() + 2;
      }
      c.drawText(list_->Items()[static_cast<std::size_t>(shown)], textRect,
                 gfx::kTextLeft | gfx::kTextVCenter | gfx::kTextSingleLine | gfx::kTextNoPrefix);
    }
  }
  // The dotted focus frame belongs only to the default look.
  if (focus && s == nullptr) DrawFocusRect(area, area.rect());
  bitmap.copyRect(tr, area, area.rect());
}

}  // namespace skin
