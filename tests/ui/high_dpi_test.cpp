// Pixel art stays crisp at any whole device pixel ratio: each picture pixel
// covers ratio x ratio screen pixels of one colour, while texts are drawn at
// the screen's resolution. Run once per ratio (KAVRO_EXPECT_DPR names the
// ratio the screen configuration gives).
#include <cstdlib>

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/form.h"
#include "ui/graphic_control.h"
#include "ui_test_support.h"

namespace {

// A one-pixel checkerboard: the hardest picture to keep sharp.
class Checker : public ui::GraphicControl {
 public:
  using ui::GraphicControl::GraphicControl;

 protected:
  void paint(gfx::Canvas& c) override {
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) c.setPixel(x, y, (x + y) % 2 ? gfx::kWhite : gfx::kBlack);
  }
};

int ExpectedRatio() {
  const char* env = std::getenv("KAVRO_EXPECT_DPR");
  return env ? std::atoi(env) : 1;
}

// A control that writes one word in black on white.
class Word : public ui::GraphicControl {
 public:
  using ui::GraphicControl::GraphicControl;

 protected:
  void paint(gfx::Canvas& c) override {
    c.fillRect(gfx::Rect{0, 0, width(), height()}, gfx::kWhite);
    gfx::Font f;
    f.name = "Arial";
    f.height = 14;
    c.setFont(f);
    c.textOut(2, 2, "Kavro");
  }
};

// How many ratio x ratio blocks of the area (device pixels) hold more than
// one colour, and how many pixels differ from white (the text's ink).
struct Ink {
  int mixedBlocks = 0;
  int pixels = 0;
  QRect box;
};
Ink InkOf(const QImage& shot, const QRect& area, int ratio) {
  Ink ink;
  for (int by = area.top(); by + ratio <= area.bottom() + 1; by += ratio)
    for (int bx = area.left(); bx + ratio <= area.right() + 1; bx += ratio) {
      const QRgb first = shot.pixel(bx, by);
      bool mixed = false;
      for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx) {
          const QRgb p = shot.pixel(bx + dx, by + dy);
          mixed = mixed || p != first;
          if (p != qRgb(255, 255, 255)) {
            ++ink.pixels;
            ink.box |= QRect(bx + dx, by + dy, 1, 1);
          }
        }
      if (mixed) ++ink.mixedBlocks;
    }
  return ink;
}

TEST(HighDpi, TextIsDrawnAtTheScreensResolution) {
  const int ratio = ExpectedRatio();
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(0, 0, 80, 30);
  auto* word = new Word(&form);
  word->setParent(&form);
  word->setBounds(5, 5, 60, 20);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  ASSERT_EQ(form.widget()->devicePixelRatioF(), ratio);
  const QImage shot = form.widget()->grab().toImage();
  const Ink ink = InkOf(shot, QRect(5 * ratio, 5 * ratio, 60 * ratio, 20 * ratio), ratio);
  // Some text is there, inside the control.
  EXPECT_GT(ink.pixels, 20 * ratio * ratio);
  EXPECT_TRUE(QRect(5 * ratio, 5 * ratio, 60 * ratio, 20 * ratio).contains(ink.box));
  // A text drawn at one pixel per pixel and doubled has no block of two
  // colours; one drawn at the screen's resolution has them along every
  // stroke (its edges are anti-aliased at device pixels).
  if (ratio > 1) {
    EXPECT_GT(ink.mixedBlocks, 20);
  }
}

// A window moved from a screen of ratio 1 to one of ratio 2 paints at 2
// there, and at 1 again when it comes back (run with two such screens).
TEST(HighDpi, AWindowMovedBetweenScreensPaintsAtEachScreensRatio) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
    GTEST_SKIP() << "needs two screens of different ratios";
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  auto* word = new Word(&form);
  word->setParent(&form);
  word->setBounds(5, 5, 60, 20);
  for (const QScreen* screen : {screens[0], screens[1], screens[0]}) {
    const int ratio = static_cast<int>(screen->devicePixelRatio());
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    const QPoint at = screen->geometry().topLeft() + QPoint(50, 50);
    form.setBounds(at.x(), at.y(), 80, 30);
    ASSERT_TRUE(uitest::ShowAndWait(form));
    QTRY_COMPARE(form.widget()->devicePixelRatioF(), screen->devicePixelRatio());
    const QImage shot = form.widget()->grab().toImage();
    ASSERT_EQ(shot.width(), 80 * ratio);
    const Ink ink = InkOf(shot, QRect(5 * ratio, 5 * ratio, 60 * ratio, 20 * ratio), ratio);
    EXPECT_GT(ink.pixels, 20 * ratio * ratio);
    if (ratio > 1) {
      EXPECT_GT(ink.mixedBlocks, 20);
    }
  }
}

TEST(HighDpi, EveryPicturePixelCoversAWholeBlock) {
  const int ratio = ExpectedRatio();
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(0, 0, 40, 20);
  auto* checker = new Checker(&form);
  checker->setParent(&form);
  checker->setBounds(3, 4, 20, 10);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  ASSERT_EQ(form.widget()->devicePixelRatioF(), ratio);

  const QImage shot = form.widget()->grab().toImage();
  ASSERT_EQ(shot.width(), 40 * ratio);
  ASSERT_EQ(shot.height(), 20 * ratio);
  int wrong = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb expected = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
          if (shot.pixel((3 + x) * ratio + dx, (4 + y) * ratio + dy) != expected) ++wrong;
    }
  EXPECT_EQ(wrong, 0);

  // Regions stay in picture pixels.
  form.setRegion(gfx::Region(gfx::Rect{1, 0, 39, 20}));
  EXPECT_FALSE(form.widget()->mask().contains(QPoint(0, 5)));
  EXPECT_TRUE(form.widget()->mask().contains(QPoint(1, 5)));
}

}  // namespace
