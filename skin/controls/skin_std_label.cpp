// The std and text labels: font rule, text placement, embossed disabled
// text and automatic sizing.
#include "skin/controls/skin_std_label.h"

#include <algorithm>

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_font.h"
#include "skin/data/control_data.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/color.h"
#include "ui/graphics/font_height.h"
#include "ui/form.h"
#include "ui/message.h"

namespace skin {

// Passes the form's messages to the label first; any message the label does not take goes on to
// the hook installed before this one.
class SkinTextLabelBase::FormHook : public ui::MessageHook {
 public:
  explicit FormHook(SkinTextLabelBase& label) : label_(label) {}

 protected:
  void hookMessage(ui::Message& m) override {
    if (label_.formMessage(m)) return;
    callPrevious(m);
  }

 private:
  SkinTextLabelBase& label_;
};

SkinTextLabelBase::SkinTextLabelBase(ui::Component* owner)
    : TbsGraphicSkinControl(owner), defaultFont_(gfx::DefaultGuiFont()) {
  setTransparent(true);
  SetSkinDataName("stdlabel");
}

SkinTextLabelBase::~SkinTextLabelBase() = default;

void SkinTextLabelBase::attachToForm() {
  // Only a label with a FocusControl hooks its form. Without one, the form is taken as null and
  // any existing hook is dropped.
  ui::Form* form = FocusControl() != nullptr ? parentForm() : nullptr;
  // Already hooked to the same form, so the hook is kept as is; otherwise the old hook is
  // destroyed before a new one is made, so the label holds at most one.
  if (hook_ && hook_->hookedControl() == form) return;
  hook_.reset();
  if (form == nullptr) return;
  hook_ = std::make_unique<FormHook>(*this);
  form->installHook(hook_.get());
}

bool SkinTextLabelBase::formMessage(ui::Message& m) {
  // An Alt+letter arrives as SC_KEYMENU, with the low four bits of wparam masked off and the
  // character in lparam. A CM_DIALOGCHAR carries its character in wparam instead.
  const bool menuKey =
      m.id == ui::WM_SYSCOMMAND && (m.wparam & 0xFFF0) == ui::SC_KEYMENU && m.lparam != 0;
  if (!menuKey && m.id != ui::CM_DIALOGCHAR) return false;
  const char letter = accessLetter();
  ui::WinControl* target = FocusControl();
  // The message is left alone when the label has no access letter (0), the character differs,
  // there is no target, the label is disabled or hidden, or the target cannot take the focus.
  if (letter == 0 || letter != static_cast<char>(menuKey ? m.lparam : m.wparam) || target == nullptr ||
      !enabled() || !showing() || !target->canFocus())
    return false;
  target->setFocus();
  // A result of 1 tells the sender the character was handled.
  m.result = 1;
  return true;
}

void SkinTextLabelBase::paint(gfx::Canvas& canvas) {
  // A label placed in a container before the container was placed on a
  // window finds its window by the time it is first shown.
  attachToForm();
  TbsGraphicSkinControl::paint(canvas);
}

void SkinTextLabelBase::setUseSkinFont(bool on) {
  // Setters return early on an unchanged value; the font rule can change the text's size, so this
  // one goes through textChanged.
  if (on == useSkinFont_) return;
  useSkinFont_ = on;
  textChanged();
}

void SkinTextLabelBase::setAlignment(LabelAlignment a) {
  // Alignment and layout only move the text inside the rect, so a repaint is enough.
  if (a == alignment_) return;
  alignment_ = a;
  invalidate();
}

void SkinTextLabelBase::setLayout(TextLayout l) {
  if (l == layout_) return;
  layout_ = l;
  invalidate();
}

void SkinTextLabelBase::setWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  textChanged();
}

void SkinTextLabelBase::setAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  textChanged();
}

void SkinTextLabelBase::SetSkinData(TbsSkinData* data) {
  TbsGraphicSkinControl::SetSkinData(data);
  // The base refreshes for a loaded skin only; the label also for an empty
  // one, which gives its default font.
  if (data != nullptr && (data->Empty() || data->designing())) ChangeSkinData();
}

void SkinTextLabelBase::ChangeSkinData() {
  // The section is read before AdjustBounds, so the size is measured with the new font.
  ReadSkinSection();
  if (autoSize_) AdjustBounds();
  invalidate();
}

void SkinTextLabelBase::ReadSkinSection() {
  TbsGraphicSkinControl::ReadSkinSection();
  // The keys are only replaced when the section is a std label section; otherwise the previous
  // keys stay.
  if (const auto* s = SectionAs<TbsDataSkinStdLabelControl>()) fontKeys_ = *s;
}

gfx::Font SkinTextLabelBase::TextFont() const {
  gfx::Font f;
  if (SectionIndex() == -1) {
    f = useSkinFont_ ? defaultFont_ : font();
    return SelectSkinFont(false, nullptr, f.color, f, SkinData());
  }
  f = SelectSkinFont(useSkinFont_, &fontKeys_, fontKeys_.fontColor,
                     useSkinFont_ ? defaultFont_ : font(), SkinData());
  // With a section, its colour is applied even when Font is used in place of the skin face.
  f.color = fontKeys_.fontColor;
  return f;
}

unsigned SkinTextLabelBase::textFlags() const {
  unsigned flags = 0;
  if (wordWrap_) flags |= gfx::kTextWordBreak;
  if (alignment_ == LabelAlignment::Right) flags |= gfx::kTextRight;
  if (alignment_ == LabelAlignment::Center) flags |= gfx::kTextCenter;
  return flags;
}

void SkinTextLabelBase::drawLabelText(gfx::Bitmap& bitmap) const {
  const std::string text = drawnText();
  // Empty text draws nothing, disabled or not.
  if (text.empty()) return;
  gfx::Canvas canvas(bitmap);
  gfx::Font f = TextFont();
  canvas.setFont(f);
  // A clear brush leaves the background untouched, keeping the label transparent.
  canvas.setBrushStyle(gfx::BrushStyle::Clear);
  const unsigned flags = textFlags();
  gfx::Rect r = clientRect();
  // The text is first measured in a copy of the rect. For example, a client height of 40 and a
  // text height of 16 give room 24, so Center moves the top down by 12 and Bottom by 24. A taller
  // text gives negative room and moves the text up.
  if (layout_ != TextLayout::Top) {
    gfx::Rect measured = r;
    canvas.drawText(text, measured, flags | gfx::kTextCalcRect);
    const int room = r.height() - measured.height();
    r.top += layout_ == TextLayout::Center ? gfx::Div(room, 2) : room;
  }
  if (enabled()) {
    canvas.drawText(text, r, flags);
    return;
  }
  // The highlight copy is drawn first at (1,1); the shadow copy is drawn over it at the original
  // place, so only an edge of highlight shows below and to the right.
  gfx::Rect moved = gfx::OffsetRect(r, 1, 1);
  f.color = gfx::SystemColor(gfx::SysColor::ButtonHighlight);
  canvas.setFont(f);
  canvas.drawText(text, moved, flags);
  f.color = gfx::SystemColor(gfx::SysColor::ButtonShadow);
  canvas.setFont(f);
  canvas.drawText(text, r, flags);
}

void SkinTextLabelBase::DrawDefaultImage(gfx::Bitmap& bitmap) { drawLabelText(bitmap); }

void SkinTextLabelBase::DrawSkinImage(gfx::Bitmap& bitmap) { drawLabelText(bitmap); }

void SkinTextLabelBase::AdjustBounds() {
  // Guards against a nested resize while this call's own setBounds runs.
  if (adjusting_) return;
  gfx::Bitmap none;
  gfx::Canvas canvas(none);
  canvas.setFont(TextFont());
  // A wrapped text keeps the width and finds its height; else the text's
  // own lines decide both.
  gfx::Rect r{0, 0, wordWrap_ ? std::max(width(), 1) : 0, 0};
  canvas.drawText(measuredText(), r, textFlags() | gfx::kTextCalcRect);
  int x = left();
  const int w = wordWrap_ ? width() : r.width();
  // A right-aligned label keeps its right edge.
  if (alignment_ == LabelAlignment::Right) x += width() - w;
  adjusting_ = true;
  setBounds(x, top(), w, r.height());
  adjusting_ = false;
}

void SkinTextLabelBase::textChanged() {
  if (autoSize_) AdjustBounds();
  invalidate();
}

void SkinTextLabelBase::wndProc(ui::Message& m) {
  TbsGraphicSkinControl::wndProc(m);
  // The base handles the message first; then a text or font change resizes and repaints.
  if (m.id == ui::CM_TEXTCHANGED || m.id == ui::CM_FONTCHANGED) textChanged();
}

// --- TbsSkinStdLabel ---------------------------------------------------------

TbsSkinStdLabel::TbsSkinStdLabel(ui::Component* owner) : SkinTextLabelBase(owner) {
  setBounds(0, 0, 65, 17);
}

void TbsSkinStdLabel::setShowAccelChar(bool on) {
  if (on == showAccelChar_) return;
  showAccelChar_ = on;
  textChanged();
}

std::string TbsSkinStdLabel::measuredText() const {
  const std::string& c = caption();
  // A lone "&" shown as an accelerator draws as nothing, so it is measured like an empty caption.
  if (c.empty() || (showAccelChar_ && c == "&")) return " ";
  return c;
}

char TbsSkinStdLabel::accessLetter() const {
  // With accelerators off there is no letter, so formMessage never moves the focus.
  return showAccelChar_ ? TbsSkinButton::AcceleratorOf(caption()) : 0;
}

unsigned TbsSkinStdLabel::textFlags() const {
  unsigned flags = SkinTextLabelBase::textFlags();
  // Without accelerators, "&" is drawn literally.
  if (!showAccelChar_) flags |= gfx::kTextNoPrefix;
  return flags;
}

// --- TbsSkinTextLabel --------------------------------------------------------

TbsSkinTextLabel::TbsSkinTextLabel(ui::Component* owner) : SkinTextLabelBase(owner) {
  setBounds(0, 0, 65, 65);
}

void TbsSkinTextLabel::setLines(const std::vector<std::string>& lines) {
  lines_ = lines;
  textChanged();
}

std::string TbsSkinTextLabel::drawnText() const {
  // The lines joined by line breaks, with none after the last, so the text
  // is exactly as tall as its lines.
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  return text;
}

}  // namespace skin
