// Drawing the caption text of a skinned frame.
#include "skin/frame/caption_text.h"

#include "skin/draw/strip_image.h"
#include "skin/draw/text_fit.h"

namespace skin {

// Starts from a default font with the caption object's font keys applied, then takes
// activeFontColor or fontColor depending on active.
gfx::Font CaptionFont(const TbsDataSkinCaption& data, bool active) {
  gfx::Font f = WithFontKeys(gfx::Font{}, data);
  f.color = active ? data.activeFontColor : data.fontColor;
  return f;
}

void DrawCaptionText(gfx::Canvas& canvas, const std::string& caption, const gfx::Rect& rect,
                     gfx::Point origin, const TbsDataSkinCaption& data, bool active,
                     const gfx::Bitmap* activePicture) {
  // An empty caption or a null rectangle draws nothing at all, not even the plate.
  if (caption.empty() || gfx::IsNullRect(rect)) return;
  canvas.setFont(CaptionFont(data, active));
  canvas.setTextBackgroundOpaque(false);
  std::string text = caption;
  // The working copy is shortened with an ellipsis to the rectangle's width, so the caller's
  // caption is left as it was.
  FitTextWithEllipsis(canvas, text, rect.width());
  // The text is measured after it is fitted, so alignment and the plate use the shortened width.
  const gfx::Size size = canvas.textExtent(text);
  int x = rect.left;
  switch (data.alignment) {
    case TextAlignment::LeftJustify:
      break;
    case TextAlignment::RightJustify:
      x = rect.right - size.width;
      break;
    case TextAlignment::Center:
      // For example, left 10, width 100 and text width 40 give x = 10 + 50 - 20 = 40.
      x = rect.left + gfx::Div(rect.width(), 2) - gfx::Div(size.width, 2);
      break;
  }
  // Text is always centred vertically, whatever the alignment; origin shifts both coordinates.
  const int y = rect.top + gfx::Div(rect.height(), 2) - gfx::Div(size.height, 2) + origin.y;
  x += origin.x;

  if (!gfx::IsNullRect(data.frameRect) && activePicture != nullptr) {
    const gfx::Rect& source =
        active && !gfx::IsNullRect(data.activeFrameRect) ? data.activeFrameRect : data.frameRect;
    gfx::Bitmap plate;
    // The plate grows or shrinks with the text. For example, frameRect width 60, frameTextRect
    // width 40 and text width 100 give a plate 120 wide.
    const int width = data.frameRect.width() + size.width - data.frameTextRect.width();
    ComposeHorzStrip(data.frameLeftOffset, data.frameRightOffset, plate, *activePicture, source,
                     width);
    // Drawn back by frameTextRect's left and top, so the plate's text area lands at the text's own
    // position.
    if (!plate.empty()) canvas.draw(x - data.frameTextRect.left, y - data.frameTextRect.top, plate);
  }
  // The shadow is drawn one pixel right and down first. The caption font is then restored, so the
  // real text is drawn over it in its normal colour.
  if (data.shadow) {
    gfx::Font shadow = canvas.font();
    shadow.color = active ? data.activeShadowColor : data.shadowColor;
    canvas.setFont(shadow);
    canvas.textOut(x + 1, y + 1, text);
    canvas.setFont(CaptionFont(data, active));
  }
  canvas.textOut(x, y, text);
}

}  // namespace skin
