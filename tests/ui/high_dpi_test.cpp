// Pixel art stays crisp at any whole device pixel ratio: each picture pixel
// covers ratio x ratio screen pixels of one colour, while texts are drawn at
// the screen's resolution. Run once per ratio (KAVRO_EXPECT_DPR names the
// ratio the screen configuration gives).
#include <cstdlib>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/form.h"
#include "ui/graphic_control.h"
#include "support/mixed_blocks.h"
#include "ui/size_move_loop.h"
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

// How many ratio x ratio blocks of the area (device pixels, whole blocks)
// hold more than one colour, and how many pixels differ from white (the
// text's ink).
struct Ink {
  int mixedBlocks = 0;
  int pixels = 0;
  QRect box;
};
Ink InkOf(const QImage& shot, const QRect& area, int ratio) {
  Ink ink;
  ink.mixedBlocks = testsupport::MixedBlocks(shot, area, ratio);
  const int right = area.left() + area.width() / ratio * ratio;
  const int bottom = area.top() + area.height() / ratio * ratio;
  for (int y = area.top(); y < bottom; ++y)
    for (int x = area.left(); x < right; ++x)
      if (shot.pixel(x, y) != qRgb(255, 255, 255)) {
        ++ink.pixels;
        ink.box |= QRect(x, y, 1, 1);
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

// Two monitors side by side, 1280 x 1600 device pixels each, the right one
// at ratio 2: in screen coordinates it is 640 x 800 from (1280, 0), so
// screen coordinates jump where they meet. A 400 x 280 window dragged by a
// point of its caption.
TEST(HighDpi, ACaptionDragKeepsTheGrabbedPointUnderThePointerAcrossRatios) {
  using Loop = ui::SizeMoveLoop;
  const std::vector<Loop::Monitor> monitors = {{{0, 0, 1280, 1600}, 1.0},
                                               {{1280, 0, 1920, 800}, 2.0}};
  const gfx::Size size{400, 280};
  const struct {
    gfx::Point grab;                   // from the window's top left corner
    gfx::Point pointer;                // screen coordinates
    std::optional<gfx::Point> origin;  // the window's top left corner
  } cases[] = {
      // Wholly on the left: screen coordinates are device pixels.
      {{20, 10}, {700, 500}, gfx::Point{680, 490}},
      // The pointer still on the left, the window's middle (device 1160 +
      // 200) already on the right: shown at 2 with the grabbed point under
      // the pointer, device corner (1180 - 40, 500 - 20) = (1140, 480), in
      // screen coordinates (1280 + (1140 - 1280) / 2, 480 / 2).
      {{20, 10}, {1180, 500}, gfx::Point{1210, 240}},
      // The pointer on the right at device (1320, 500), the window's
      // middle too: device corner (1280, 480).
      {{20, 10}, {1300, 250}, gfx::Point{1280, 240}},
      // The pointer there, grabbed far right: the window's middle (device
      // 1320 - 300 + 200) stays on the left, at 1, the pointer's device
      // point over its grabbed point (not 250 - 10 = 240 from the screen
      // coordinates, a jump of 250 pixels up).
      {{300, 10}, {1300, 250}, gfx::Point{1020, 490}},
      // Further right, device 1382: at 1 the window's middle (x 1082 + 199)
      // would be on the right, at 2 (1280 + (782 - 1280) / 2 + 199) on the
      // left. It stays on the left at 1, its middle at that monitor's edge
      // and the grabbed row at the pointer's height.
      {{300, 10}, {1331, 250}, gfx::Point{1080, 490}},
      // Wholly on the right: the plain difference.
      {{20, 10}, {1700, 300}, gfx::Point{1680, 290}},
      // A pointer off every monitor, or a window whose middle is off them.
      {{20, 10}, {-50, 300}, std::nullopt},
      {{20, 10}, {1279, 1599}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "grab " << c.grab.x << "," << c.grab.y << " pointer "
                                    << c.pointer.x << "," << c.pointer.y);
    // The window was last left of the edge, on the left monitor.
    const auto at = Loop::movedOrigin(c.pointer, c.grab, size, {1000, 490}, monitors);
    ASSERT_EQ(at.has_value(), c.origin.has_value());
    if (at) {
      EXPECT_EQ(at->x, c.origin->x);
      EXPECT_EQ(at->y, c.origin->y);
    }
  }
  // On one monitor, at any ratio, the window follows the plain difference.
  const auto at = Loop::movedOrigin({300, 300}, {20, 10}, size, {0, 0}, {{{0, 0, 640, 800}, 2.0}});
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->x, 280);
  EXPECT_EQ(at->y, 290);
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
