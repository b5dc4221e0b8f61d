// The self-drawn password box.
#include "skin/controls/skin_password_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "skin/data/control_data.h"
#include "skin/draw/strip_image.h"
#include "skin/draw/tiling.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/color.h"
#include "ui/keys.h"

namespace skin {

namespace {

// Falls back to other only when r is a null rect; a non-null r is returned even when other is null
// too.
gfx::Rect OrIfNull(const gfx::Rect& r, const gfx::Rect& other) {
  return gfx::IsNullRect(r) ? other : r;
}

// Word steps treat the plain space, the tab and U+3000 (the ideographic space) as separators;
// every other character, punctuation included, belongs to a word.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The outline of a mark square with corners rounded by circles of the
// radius, for drawing it smoothly at device resolution: the shape the rows
// of RoundedRowInset follow at one pixel per pixel.
std::vector<gfx::PointF> RoundedSquare(const gfx::Rect& r, int radius) {
  // The corners run clockwise in y-down coordinates from the top right, each arc starting where
  // the previous edge ends, so the points join into one closed outline with straight edges between
  // the arcs.
  const double rr = radius;
  const struct {
    double cx, cy, from;  // corner circle's centre, first angle
  } corners[] = {{r.right - rr, r.top + rr, -std::numbers::pi / 2},
                 {r.right - rr, r.bottom - rr, 0},
                 {r.left + rr, r.bottom - rr, std::numbers::pi / 2},
                 {r.left + rr, r.top + rr, std::numbers::pi}};
  std::vector<gfx::PointF> outline;
  constexpr int kSteps = 8;  // per quarter circle
  // The loop runs to kSteps inclusive, so each corner adds 9 points and the outline has 36; the
  // last point of one arc and the first of the next are joined by a straight side.
  for (const auto& c : corners)
    for (int i = 0; i <= kSteps; ++i) {
      const double a = c.from + i * (std::numbers::pi / 2) / kSteps;
      outline.push_back({c.cx + rr * std::cos(a), c.cy + rr * std::sin(a)});
    }
  return outline;
}

}  // namespace

// Reads the "edit" skin section, takes focus by Tab and mouse, and starts 121 by 21 pixels on the
// system window colour.
TbsSkinPasswordEdit::TbsSkinPasswordEdit(ui::Component* owner) : TbsSkinCustomControl(owner) {
  SetSkinDataName("edit");
  setTabStop(true);
  setAcceptsFocus(true);
  setCursor(ui::Cursor::IBeam);
  setColor(gfx::SystemColor(gfx::SysColor::Window));
  setBounds(0, 0, 121, 21);
}

TbsSkinPasswordEdit::~TbsSkinPasswordEdit() { text_.clear(); }

void TbsSkinPasswordEdit::setPasswordText(const std::string& text) {
  // The new value is built and case-converted apart from text_ so that it can be compared with the
  // old one before the swap.
  SecretText next;
  next.assignUtf8(text);
  if (charCase_ == TEditCharCase::ecUpperCase) next.toUpper();
  if (charCase_ == TEditCharCase::ecLowerCase) next.toLower();
  const bool differs = !next.equals(text_);
  // The old characters go with `next`, which wipes them.
  text_.swap(next);
  // The caret is clamped to the new length and the selection dropped, because both indexed the old
  // text.
  caret_ = std::min(caret_, text_.length());
  selLength_ = 0;
  // first_ is 1-based and stays at least 1 even for empty text: with 5 characters and first_ 9 it
  // becomes 5, with none it becomes 1.
  first_ = std::clamp(first_, 1, std::max(1, text_.length()));
  invalidate();
  // OnChange fires only when the stored value really differs, so setting the same secret again
  // repaints without notifying.
  if (differs) changed();
}

void TbsSkinPasswordEdit::setPasswordKind(TbsPasswordKind k) {
  if (kind_ == k) return;
  kind_ = k;
  invalidate();
}

void TbsSkinPasswordEdit::setTextAlignment(MarkAlignment a) {
  if (alignment_ == a) return;
  alignment_ = a;
  invalidate();
}

void TbsSkinPasswordEdit::setHideSelection(bool on) {
  if (hideSelection_ == on) return;
  hideSelection_ = on;
  invalidate();
}

void TbsSkinPasswordEdit::setCharCase(TEditCharCase c) {
  // The stored text is converted at once, but no OnChange is fired and the caret and selection are
  // left as they were.
  charCase_ = c;
  if (c == TEditCharCase::ecUpperCase) text_.toUpper();
  if (c == TEditCharCase::ecLowerCase) text_.toLower();
  invalidate();
}

void TbsSkinPasswordEdit::selectAll() {
  caret_ = 0;
  selLength_ = text_.length();
  // scroll runs before the caret is shown so the caret is placed from the recomputed first visible
  // mark.
  scroll();
  ShowEditCaret();
  invalidate();
}

const TbsDataSkinEditControl* TbsSkinPasswordEdit::editSection() const {
  // A sectionIndex_ of -1 means the default look; ReadSkinSection sets it whenever the section
  // cannot drive this control.
  return sectionIndex_ == -1 ? nullptr : SectionAs<TbsDataSkinEditControl>();
}

void TbsSkinPasswordEdit::ReadSkinSection() {
  TbsSkinCustomControl::ReadSkinSection();
  // A section of another kind carries no edit keys: default look.
  // Nor has one with an empty skinrect a picture to fix the height by.
  if (sectionIndex_ != -1 &&
      (SectionAs<TbsDataSkinEditControl>() == nullptr || gfx::IsNullRect(SkinRect()))) {
    // Clearing the picture along with the index keeps DrawSkinImage and CalcSkinSize from using a
    // picture of the rejected section.
    sectionIndex_ = -1;
    sectionPicture().clear();
  }
}

void TbsSkinPasswordEdit::CalcSkinSize(int& width, int& height) {
  // The caller's height is saved first because the base call may overwrite it.
  const int proposed = height;
  TbsSkinCustomControl::CalcSkinSize(width, height);
  // The skin font fixes the height at the picture's; without it the
  // height follows the request.
  height = UseSkinFont() ? SkinRect().height() : proposed;
  // The section picture is laid out for the final size so later drawing and rect mapping match it.
  sectionPicture().placeFor(width, height);
}

void TbsSkinPasswordEdit::GetEditRect(gfx::Rect& rect) const {
  if (editSection() == nullptr) {
    // Without an edit section the marks sit inside the two-pixel double frame DrawDefaultImage
    // paints.
    rect = {2, 2, width() - 2, height() - 2};
    return;
  }
  rect = SkinPoints().clientRect;
  // The client area grows with the control's extra width: a 100-pixel skin whose client area ends
  // at 95, on a 150-pixel control, ends at 145.
  rect.right += width() - SkinRect().width();
  // Only without the skin font is the height free to differ from the picture's, so only then is
  // the bottom stretched too.
  if (!UseSkinFont()) rect.bottom += height() - SkinRect().height();
}

PasswordCells TbsSkinPasswordEdit::cells() const {
  gfx::Rect r;
  GetEditRect(r);
  // Every geometry query goes through this, so the cells always reflect the current text length,
  // scroll position and alignment.
  return PlacePasswordCells(r, text_.length(), first_, alignment_);
}

void TbsSkinPasswordEdit::GetSelectionRect(gfx::Rect& rect) const {
  const PasswordCells c = cells();
  rect = {c.gapX(selStart()), c.editRect.top, c.gapX(selEnd()), c.editRect.bottom};
  // Clipping keeps a selection that runs past either end of the visible marks inside the edit
  // area.
  rect = gfx::IntersectRect(rect, c.editRect);
}

void TbsSkinPasswordEdit::ShowEditCaret() {
  // The caret exists only while focused (created on WM_SETFOCUS), so positioning it otherwise is
  // skipped.
  if (!focused()) return;
  const PasswordCells c = cells();
  // The caret sits at the x of the gap before character caret_, at the top of the edit area.
  setCaretPos(c.gapX(caret_), c.editRect.top);
  showCaret();
}

void TbsSkinPasswordEdit::HideEditCaret() { destroyCaret(); }

gfx::Color TbsSkinPasswordEdit::markColor() const {
  const TbsDataSkinEditControl* s = editSection();
  // A disabled box uses the section's disabled colour, or the system grey text colour without a
  // section.
  if (!enabled()) return s ? s->disabledFontColor : gfx::SystemColor(gfx::SysColor::GrayText);
  if (s == nullptr) return gfx::SystemColor(gfx::SysColor::WindowText);
  // hot() is true while the mouse is inside or the box has focus.
  return hot() ? s->activeFontColor : s->fontColor;
}

void TbsSkinPasswordEdit::DrawDefaultImage(gfx::Bitmap& bitmap) {
  gfx::Canvas c(bitmap);
  c.fillRect({0, 0, width(), height()}, color());
  c.frameRect({0, 0, width(), height()}, gfx::SystemColor(gfx::SysColor::ButtonShadow));
  c.frameRect({1, 1, width() - 1, height() - 1}, gfx::SystemColor(gfx::SysColor::ButtonFace));
  drawMarks(bitmap);
}

void TbsSkinPasswordEdit::DrawSkinImage(gfx::Bitmap& bitmap) {
  const TbsDataSkinEditControl* s = editSection();
  const gfx::Bitmap* pic = Picture();
  if (s == nullptr || pic == nullptr) {
    DrawDefaultImage(bitmap);
    return;
  }
  const gfx::Rect skin = SkinRect();
  // The hot state picture is used only when the section gives one; it keeps the normal picture's
  // size and only its origin differs.
  const gfx::Rect state = hot() ? OrIfNull(s->activeSkinRect, skin) : skin;
  const gfx::Rect area = gfx::Rect::fromSize(state.left, state.top, skin.width(), skin.height());
  bitmap.fill(color());
  gfx::Bitmap strip;
  // The left and right ends of the picture stay fixed in width, the middle is stretched or
  // repeated to the control's width; a negative point counts as 0.
  ComposeHorzStrip(std::max(0, SkinPoints().leftTop.x),
                   std::max(0, skin.width() - SkinPoints().rightTop.x), strip, *pic, area, width());
  if (!strip.empty()) {
    // A strip of the control's height is copied as is; otherwise it is stretched to fit, as when
    // the height follows the request instead of the picture.
    if (strip.height() == height()) {
      bitmap.draw(0, 0, strip);
    } else {
      StretchPiece(bitmap, {0, 0, width(), height()}, strip, strip.rect());
    }
  }
  drawMarks(bitmap);
}

void TbsSkinPasswordEdit::drawMarks(gfx::Bitmap& bitmap) {
  const PasswordCells c = cells();
  // With no room for marks neither the selection nor any mark is drawn.
  if (gfx::IsNullRect(c.editRect)) return;
  gfx::Canvas canvas(bitmap);
  // A selection is painted while focused, or while unfocused only when HideSelection is off.
  const bool showSelection = selLength_ != 0 && (focused() || !hideSelection_);
  if (showSelection) {
    gfx::Rect sel;
    GetSelectionRect(sel);
    if (!gfx::IsNullRect(sel)) canvas.fillRect(sel, gfx::SystemColor(gfx::SysColor::Highlight));
  }
  const gfx::Color normal = markColor();
  const gfx::Color selected = gfx::SystemColor(gfx::SysColor::HighlightText);
  const int count = c.visibleCount();
  for (int i = 0; i < count; ++i) {
    // k is the 0-based index of the character under cell i: with first_ 3, cell 0 shows character
    // 2.
    const int k = c.first - 1 + i;
    const gfx::Color col = showSelection && k >= selStart() && k < selEnd() ? selected : normal;
    const gfx::Rect cell = c.cell(i);
    gfx::Rect sq = MarkSquare(cell);
    // A cell too small for a mark draws nothing.
    if (gfx::IsNullRect(sq)) continue;
    switch (kind_) {
      case TbsPasswordKind::pkRect:
        canvas.fillRect(sq, col);
        break;
      case TbsPasswordKind::pkRoundRect: {
        // Corner ellipses half the side wide and high: a radius of a
        // quarter side (rounded up, so that even the small marks of a
        // low box lose their corner pixels), drawn row by row so that
        // they stay symmetric.
        const int radius = (std::min(sq.width(), sq.height()) + 3) / 4;
        // On a bitmap with more device pixels per pixel the outline is filled smoothly; at ratio 1
        // the row insets give crisp pixels.
        if (canvas.bitmap().ratio() > 1.0) {
          canvas.fillSmooth({RoundedSquare(sq, radius)}, col, sq);
          break;
        }
        for (int y = 0; y < sq.height(); ++y) {
          const int in = RoundedRowInset(y, sq.height(), radius);
          canvas.fillRect({sq.left + in, sq.top + y, sq.right - in, sq.top + y + 1}, col);
        }
        break;
      }
      case TbsPasswordKind::pkTriangle: {
        int side = sq.width();
        // An odd side gives the triangle a single centre column: a width of 6 becomes 7.
        if (side % 2 == 0) ++side;
        // The triangle is centred in the cell rather than in the mark square, since its side may
        // exceed the square's by one.
        const int left = cell.left + (cell.width() - side) / 2;
        const int top = cell.top + (cell.height() - side) / 2;
        const int right = left + side;
        const int bottom = top + side;
        canvas.setPenColor(col);
        canvas.setBrushColor(col);
        canvas.polygon({{left + side / 2 + 1, top}, {right, bottom}, {left, bottom}});
        break;
      }
    }
  }
}

void TbsSkinPasswordEdit::scroll() {
  const PasswordCells c = cells();
  // Recomputes the first visible character from the caret, the text length and how many cells of
  // cellWidth fit in the edit area.
  first_ = ScrollFirstVisible(first_, caret_, text_.length(), c.editRect.width(), c.cellWidth);
}

void TbsSkinPasswordEdit::moveCaret(int to, bool extend) {
  // Targets past either end are clamped, so Left at the start and Right at the end only collapse
  // the selection.
  to = std::clamp(to, 0, text_.length());
  if (extend) {
    // The anchor caret_ + selLength_ stays put: caret 3 with no selection extended to 5 gives
    // selLength -2, selecting characters 3 to 5.
    selLength_ += caret_ - to;
  } else {
    selLength_ = 0;
  }
  caret_ = to;
  scroll();
  ShowEditCaret();
  invalidate();
}

void TbsSkinPasswordEdit::deleteRange(int from, int to) {
  // Callers pass 0 <= from <= to <= length; the caret ends at the start of the removed range.
  text_.erase(from, to - from);
  caret_ = from;
  selLength_ = 0;
  changed();
}

void TbsSkinPasswordEdit::changed() {
  if (enabled()) {
    // A disabled box only repaints; its scroll position and caret are left alone.
    scroll();
    ShowEditCaret();
  }
  invalidate();
  if (OnChange) OnChange(*this);
}

void TbsSkinPasswordEdit::insertText(const std::u32string& t) {
  if (readOnly_) return;
  const int s = selStart();
  const int e = selEnd();
  // The resulting length is computed in long long so a huge paste cannot overflow int before the
  // MaxLength test.
  const long long result =
      static_cast<long long>(text_.length()) - (e - s) + static_cast<long long>(t.size());
  // A too-long insertion is refused whole, not truncated, and the selection collapses onto the
  // caret.
  if (maxLength_ > 0 && result > maxLength_) {
    selLength_ = 0;
    invalidate();
    return;
  }
  std::u32string ins = t;
  for (char32_t& ch : ins) {
    // Each inserted character is case-converted as setCharCase converts the stored text, keeping
    // the two consistent.
    if (charCase_ == TEditCharCase::ecUpperCase) ch = QChar::toUpper(ch);
    if (charCase_ == TEditCharCase::ecLowerCase) ch = QChar::toLower(ch);
  }
  text_.erase(s, e - s);
  text_.insert(s, ins);
  // The temporary copy of the inserted characters is overwritten before it is released.
  WipeBytes(ins.data(), ins.size() * sizeof(char32_t));
  // The caret lands after the inserted text; the case-converted copy has the same length as t.
  caret_ = s + static_cast<int>(t.size());
  selLength_ = 0;
  changed();
}

void TbsSkinPasswordEdit::paste() {
  const QString clip = QGuiApplication::clipboard()->text();
  std::u32string t;
  t.reserve(static_cast<std::size_t>(clip.size()));
  // A single line takes no line breaks or other control characters.
  for (char32_t c : clip.toUcs4())
    if (c >= 0x20 && c != 0x7F) t.push_back(c);
  // A clipboard holding nothing but control characters changes nothing and fires no OnChange.
  if (!t.empty()) insertText(t);
  WipeBytes(t.data(), t.size() * sizeof(char32_t));
}

int TbsSkinPasswordEdit::wordStartBefore(int p) const {
  // Steps back over any spaces before p, then over the word before them: in "ab  cd", from 6 it
  // gives 4 and from 4 it gives 0.
  p = std::min(p, text_.length());
  while (p > 0 && IsSpace(text_.at(p - 1))) --p;
  while (p > 0 && !IsSpace(text_.at(p - 1))) --p;
  return p;
}

int TbsSkinPasswordEdit::wordStartAfter(int p) const {
  // Steps over the rest of the word at p, then the spaces after it: in "ab  cd", from 0 it gives
  // 4.
  const int n = text_.length();
  while (p < n && !IsSpace(text_.at(p))) ++p;
  while (p < n && IsSpace(text_.at(p))) ++p;
  return p;
}

void TbsSkinPasswordEdit::keyDown(int& key, unsigned shift) {
  TbsSkinCustomControl::keyDown(key, shift);
  // The base handler, or an OnKeyDown handler through it, may consume the key by setting it to 0.
  if (key == 0) return;
  const bool withShift = (shift & ui::ssShift) != 0;
  const bool ctrl = (shift & ui::ssCtrl) != 0;
  const bool alt = (shift & ui::ssAlt) != 0;
  switch (key) {
    case ui::VK_HOME:
      moveCaret(0, withShift);
      break;
    case ui::VK_END:
      moveCaret(text_.length(), withShift);
      break;
    case ui::VK_LEFT:
      // Without Ctrl the caret moves one character even when a selection exists, and the selection
      // collapses unless Shift is held.
      moveCaret(ctrl ? wordStartBefore(caret_) : caret_ - 1, withShift);
      break;
    case ui::VK_RIGHT:
      moveCaret(ctrl ? wordStartAfter(caret_) : caret_ + 1, withShift);
      break;
    case ui::VK_BACK:
    case ui::VK_DELETE:
      if (readOnly_) break;
      if (selLength_ != 0) {
        // Backspace and Delete alike remove a selection whole; only without one do they take the
        // character before or after the caret.
        deleteRange(selStart(), selEnd());
      } else if (key == ui::VK_DELETE && caret_ < text_.length()) {
        deleteRange(caret_, caret_ + 1);
      } else if (key == ui::VK_BACK && caret_ > 0) {
        deleteRange(caret_ - 1, caret_);
      }
      break;
    case ui::VK_INSERT:
      if (withShift && !ctrl && !alt) paste();
      break;
    case 'V':
      if (ctrl && !withShift && !alt) paste();
      break;
    default:
      // Keys this control does not handle return here without touching the caret.
      return;
  }
  ShowEditCaret();
}

void TbsSkinPasswordEdit::keyPress(char32_t& ch) {
  TbsSkinCustomControl::keyPress(ch);
  // Backspace, Enter, Tab, Escape and other control characters arrive here too and are not
  // inserted; editing keys are handled in keyDown.
  if (ch < 0x20 || ch == 0x7F) return;
  insertText(std::u32string(1, ch));
}

void TbsSkinPasswordEdit::mouseDown(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseDown(button, shift, x, y);
  if (button != ui::MouseButton::Left) return;
  if (!focused()) setFocus();
  // A double click selects the word around the caret, placed by the preceding single click, from
  // its start up to past the spaces that follow it.
  if (shift & ui::ssDouble) {
    int start = caret_;
    while (start > 0 && !IsSpace(text_.at(start - 1))) --start;
    const int end = wordStartAfter(caret_);
    caret_ = end;
    // The caret goes to the end and the selection runs back to the start, so selLength_ is zero or
    // negative.
    selLength_ = start - end;
    mouseSelecting_ = false;
    scroll();
    ShowEditCaret();
    invalidate();
    return;
  }
  mouseSelecting_ = true;
  // A single click collapses the selection at the gap nearest x and starts drag selection.
  moveCaret(cells().gapAt(x), false);
}

void TbsSkinPasswordEdit::mouseMove(unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseMove(shift, x, y);
  if (!mouseSelecting_) return;
  const PasswordCells c = cells();
  int p = c.gapAt(x);
  // Dragging past the right edge aims one gap further than the last visible one, so moveCaret's
  // scroll brings the next marks into view.
  if (x >= c.editRect.right) ++p;
  // moveCaret clamps p, and only an actual change of gap extends the selection and repaints.
  if (p != caret_) moveCaret(p, true);
}

void TbsSkinPasswordEdit::mouseUp(ui::MouseButton button, unsigned shift, int x, int y) {
  TbsSkinCustomControl::mouseUp(button, shift, x, y);
  if (button == ui::MouseButton::Left) mouseSelecting_ = false;
}

void TbsSkinPasswordEdit::mouseEnter() {
  TbsSkinCustomControl::mouseEnter();
  // The mark colour and skin state depend on hot(), which follows the mouse.
  invalidate();
}

void TbsSkinPasswordEdit::mouseLeave() {
  TbsSkinCustomControl::mouseLeave();
  invalidate();
}

void TbsSkinPasswordEdit::wndProc(ui::Message& m) {
  switch (m.id) {
    case ui::WM_SETFOCUS: {
      TbsSkinCustomControl::wndProc(m);
      gfx::Rect r;
      GetEditRect(r);
      // The caret is one pixel wide and as high as the edit area, and at least one pixel high.
      createCaret(1, std::max(1, r.height()));
      // Back with the window's activation, the box goes on where the
      // teacher left it.
      if (m.wparam != ui::kFocusBackWithWindow) {
        // Any other focus arrival starts over: caret at 0, everything selected when AutoSelect is
        // on, view at the first character.
        caret_ = 0;
        selLength_ = autoSelect_ ? text_.length() : 0;
        first_ = 1;
      }
      scroll();
      ShowEditCaret();
      invalidate();
      return;
    }
    case ui::WM_KILLFOCUS:
      TbsSkinCustomControl::wndProc(m);
      HideEditCaret();
      // Losing focus ends any drag selection, since the mouse-up may never arrive.
      mouseSelecting_ = false;
      invalidate();
      return;
    case ui::CM_TEXTCHANGED: {
      // setText below raises CM_TEXTCHANGED again; the flag makes that nested message return at
      // once.
      if (takingText_) return;
      // Text given through the framework's text property: the password box
      // takes it over and leaves no copy of it in the framework.
      takingText_ = true;
      const std::string& framework = text();
      setPasswordText(framework);
      // The framework's copy is overwritten in place before being replaced by an empty string.
      WipeBytes(const_cast<char*>(framework.data()), framework.size());
      setText(std::string());
      takingText_ = false;
      // setPasswordText already dropped the selection; this repeats it after the nested text
      // change.
      selLength_ = 0;
      invalidate();
      return;
    }
    default:
      break;
  }
  TbsSkinCustomControl::wndProc(m);
}

}  // namespace skin
