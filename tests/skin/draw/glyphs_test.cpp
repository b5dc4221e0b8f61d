// The glyph helpers and caption glyphs, pixel by pixel. Every expected
// picture is read off the line and box lists of the glyphs ('X' is the pen
// colour; lines end one pixel short, boxes are outlines).
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/draw/glyphs.h"
#include "support/bitmap_dump.h"

namespace {

using gfx::Bitmap;
using gfx::Canvas;
using gfx::Color;
using gfx::Rect;

constexpr Color kPen = gfx::kRed;
constexpr Color kPaper = gfx::kWhite;

// A white w x h picture with the rows drawn from (dx, dy): every 'X' in the
// pen colour, every 'R' in navy.
Bitmap Picture(const std::vector<std::string>& rows, int dx, int dy, int w, int h) {
  Bitmap b(w, h);
  b.fill(kPaper);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char c = rows[y][x];
      if (c == 'X') b.setPixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy, kPen);
      if (c == 'R') b.setPixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy, gfx::kNavy);
    }
  return b;
}

using Glyph = std::function<void(Canvas&)>;

struct GlyphCase {
  const char* name;
  void (*paint)(Canvas&, int, int, Color);
  std::vector<std::string> rows;  // from the glyph's left-top, y 0 down
};

const GlyphCase kCaptionGlyphs[] = {
    {"Cross",
     skin::PaintCross,
     {"...........", ".XX.....XX.", "..XX...XX..", "...XX.XX...", "....XXX....", "....XXX....",
      "...XX.XX...", "..XX...XX..", ".XX.....XX.", "..........."}},
    {"SysMenuBar",
     skin::PaintSysMenuBar,
     {"...........", "...........", "...........", ".XXXXXXXX..", ".X......X..", ".XXXXXXXX.."}},
    {"MinimizeBars",
     skin::PaintMinimizeBars,
     {"...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", ".XXXXXXXX..", ".XXXXXXXX.."}},
    {"WindowBox",
     skin::PaintWindowBox,
     {"XXXXXXXXXXX", "XXXXXXXXXXX", "X.........X", "X.........X", "X.........X", "X.........X",
      "X.........X", "X.........X", "X.........X", "XXXXXXXXXXX"}},
    {"TwoBoxes",
     skin::PaintTwoBoxes,
     {"..XXXXXXXX.", "..XXXXXXXX.", "..X......X.", "..X......X.", "XXXXXXX..X.", "XXXXXXXXXX.",
      "X.....X....", "X.....X....", "X.....X....", "XXXXXXX...."}},
    {"TriangleDown",
     skin::PaintTriangleDown,
     {"...........", "...........", ".XXXXXXXX..", "..XXXXXX...", "...XXXX....", "....XX.....",
      "..........."}},
    {"TriangleUp",
     skin::PaintTriangleUp,
     {"...........", "...........", "...........", "....XX.....", "...XXXX....", "..XXXXXX...",
      ".XXXXXXXX.."}},
    {"TraySquare",
     skin::PaintTraySquare,
     {"........", "........", "..XXXXX.", "..XXXXX.", "..XXXXX.", "..XXXXX.", "..XXXXX.",
      "........"}},
    {"Tick",
     skin::PaintTick,
     {"........", "......X.", ".....XX.", "X...XXX.", "XX.XXX..", "XXXXX...", ".XXX....",
      "..X.....", "........"}},
};

TEST(CaptionGlyphs, EachGlyphHasExactlyItsPixels) {
  for (const GlyphCase& c : kCaptionGlyphs) {
    SCOPED_TRACE(c.name);
    Bitmap b(16, 14);
    b.fill(kPaper);
    Canvas canvas(b);
    c.paint(canvas, 3, 2, kPen);
    EXPECT_TRUE(testsupport::SameBitmap(b, Picture(c.rows, 3, 2, 16, 14)));
  }
}

TEST(CaptionGlyphs, CentredCrossStartsFiveLeftAndAboveTheCentre) {
  Bitmap b(16, 14);
  b.fill(kPaper);
  Canvas canvas(b);
  skin::PaintCrossCentered(canvas, {1, 1, 14, 12}, kPen);  // centre (7, 6)
  EXPECT_TRUE(testsupport::SameBitmap(b, Picture(kCaptionGlyphs[0].rows, 2, 1, 16, 14)));
}

TEST(Pointers, TrianglesCentredInTheRect) {
  const struct {
    const char* name;
    std::function<void(Canvas&)> paint;
    std::vector<std::string> rows;
  } cases[] = {
      {"left",
       [](Canvas& c) {
         skin::PaintPointer(c, {0, 0, 10, 10}, kPen, skin::kPointLeft);
       },
       {"", "", "......X...", ".....XX...", "....XXX...", "...XXXX...", "....XXX...", ".....XX...",
        "......X..."}},
      {"right",
       [](Canvas& c) {
         skin::PaintPointer(c, {0, 0, 10, 10}, kPen, skin::kPointRight);
       },
       {"", "", "....X.....", "....XX....", "....XXX...", "....XXXX..", "....XXX...", "....XX....",
        "....X....."}},
      {"up",
       [](Canvas& c) {
         skin::PaintPointer(c, {0, 0, 10, 10}, kPen, skin::kPointUp);
       },
       {"", "", "", ".....X....", "....XXX...", "...XXXXX..", "..XXXXXXX."}},
      {"down",
       [](Canvas& c) {
         skin::PaintPointer(c, {0, 0, 10, 10}, kPen, skin::kPointDown);
       },
       {"", "", "", "", "..XXXXXXX.", "...XXXXX..", "....XXX...", ".....X...."}},
      {"odd rect, centre rounds down",
       [](Canvas& c) {
         skin::PaintPointer(c, {1, 1, 10, 10}, kPen, skin::kPointDown);
       },
       {"", "", "", "", "..XXXXXXX.", "...XXXXX..", "....XXX...", ".....X...."}},
      {"unknown direction",
       [](Canvas& c) {
         skin::PaintPointer(c, {0, 0, 10, 10}, kPen, 5);
       },
       {}},
      {"small",
       [](Canvas& c) {
         skin::PaintSmallPointer(c, {0, 0, 10, 10}, kPen);
       },
       {"", "", "", "", "", "...XXXXX..", "....XXX...", ".....X...."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b(12, 12);
    b.fill(kPaper);
    Canvas canvas(b);
    c.paint(canvas);
    EXPECT_TRUE(testsupport::SameBitmap(b, Picture(c.rows, 0, 0, 12, 12)));
  }
}

TEST(PaintBevelLines, TopLeftThenBottomRightOverIt) {
  Bitmap b(7, 6);
  b.fill(kPaper);
  Canvas canvas(b);
  canvas.setPenWidth(3);  // the bevel is one pixel whatever the pen
  skin::PaintBevelLines(canvas, {1, 1, 6, 5}, kPen, gfx::kNavy);
  EXPECT_TRUE(testsupport::SameBitmap(
      b, Picture({".......", ".XXXXR.", ".X...R.", ".X...R.", ".RRRRR.", "......."}, 0, 0, 7, 6)));
  EXPECT_EQ(canvas.penWidth(), 3);
}

TEST(DrawGlyphCell, DrawsOneCellWithItsBottomLeftColourLeftOut) {
  // Three cells of 4 x 3 in a strip 13 wide (the cell width is 13 div 3);
  // cell 2 has a green background and a blue diagonal.
  Bitmap strip(13, 3);
  strip.fill(gfx::kBlack);
  const Color green = Color::rgb(0, 255, 0), blue = Color::rgb(0, 0, 255);
  strip.fillRect({4, 0, 8, 3}, green);
  for (int i = 0; i < 3; ++i) strip.setPixel(4 + i, i, blue);
  strip.setPixel(7, 0, blue);

  Bitmap b(8, 6);
  b.fill(kPaper);
  Canvas canvas(b);
  skin::DrawGlyphCell(canvas, 2, 1, 2, 3, strip);
  Bitmap expected(8, 6);
  expected.fill(kPaper);
  for (int i = 0; i < 3; ++i) expected.setPixel(2 + i, 1 + i, blue);
  expected.setPixel(5, 1, blue);
  EXPECT_TRUE(testsupport::SameBitmap(b, expected));

  // Cells outside 1..n, no cells and an empty strip draw nothing.
  Bitmap untouched(8, 6);
  untouched.fill(kPaper);
  Canvas other(untouched);
  skin::DrawGlyphCell(other, 0, 0, 0, 3, strip);
  skin::DrawGlyphCell(other, 0, 0, 4, 3, strip);
  skin::DrawGlyphCell(other, 0, 0, 1, 0, strip);
  skin::DrawGlyphCell(other, 0, 0, 1, 20, strip);
  skin::DrawGlyphCell(other, 0, 0, 1, 1, Bitmap());
  Bitmap white(8, 6);
  white.fill(kPaper);
  EXPECT_TRUE(testsupport::SameBitmap(untouched, white));
}

// --- At more than one device pixel per pixel -------------------------------
//
// Picture pixel v covers device pixels [round(v * ratio), round((v + 1) *
// ratio)). The expectations below come from that rule and from the one-pixel
// patterns above, read as the glyphs' outlines.

int DeviceOf(int v, double ratio) { return static_cast<int>(std::lround(v * ratio)); }

// The picture pixel that covers device pixel d.
int PictureOf(int d, double ratio) {
  int v = 0;
  while (DeviceOf(v + 1, ratio) <= d) ++v;
  return v;
}

// How much of a device pixel the red pen covers over white paper, 0 to 1.
double Ink(const Bitmap& b, int dx, int dy) {
  return 1.0 - Color::fromPixel(b.row(dy)[dx]).green() / 255.0;
}

Glyph paintAt(void (*paint)(Canvas&, int, int, Color)) {
  return [paint](Canvas& c) { paint(c, 3, 2, kPen); };
}

const GlyphCase& Caption(const std::string& name) {
  for (const GlyphCase& c : kCaptionGlyphs)
    if (name == c.name) return c;
  throw std::runtime_error("no glyph " + name);
}

struct DenseCase {
  std::string name;
  Glyph paint;
  std::vector<std::string> rows;  // the one-pixel pattern from (3, 2)
};

std::vector<DenseCase> SlantedGlyphs() {
  std::vector<DenseCase> cases;
  for (const char* name : {"Cross", "TriangleDown", "TriangleUp", "Tick"})
    cases.push_back({name, paintAt(Caption(name).paint), Caption(name).rows});
  // The pointers in the rect {3, 2, 13, 12}: the rows of the one-pixel test
  // above, moved by (3, 2).
  cases.push_back({"pointer left",
                   [](Canvas& c) { skin::PaintPointer(c, {3, 2, 13, 12}, kPen, skin::kPointLeft); },
                   {"", "", "......X...", ".....XX...", "....XXX...", "...XXXX...", "....XXX...",
                    ".....XX...", "......X..."}});
  cases.push_back({"pointer up",
                   [](Canvas& c) { skin::PaintPointer(c, {3, 2, 13, 12}, kPen, skin::kPointUp); },
                   {"", "", "", ".....X....", "....XXX...", "...XXXXX..", "..XXXXXXX."}});
  cases.push_back({"small pointer",
                   [](Canvas& c) { skin::PaintSmallPointer(c, {3, 2, 13, 12}, kPen); },
                   {"", "", "", "", "", "...XXXXX..", "....XXX...", ".....X...."}});
  cases.push_back(
      {"arrow head right, 3 rows",
       [](Canvas& c) { skin::PaintArrowHead(c, {5, 4}, 3, skin::kPointRight, kPen); },
       {"X..", "XX.", "XXX", "XX.", "X.."}});  // apex (5, 4) = pattern (2, 2) from (3, 2)
  return cases;
}

TEST(GlyphsAtHighDensity, SlantedGlyphsAreSmoothShapesWithThePatternsOutline) {
  for (const double ratio : {2.0, 1.5}) {
    for (const DenseCase& c : SlantedGlyphs()) {
      SCOPED_TRACE(c.name + " at " + std::to_string(ratio));
      Bitmap b(16, 14, ratio);
      b.fill(kPaper);
      Canvas canvas(b);
      c.paint(canvas);

      // The pattern's pixels, their count, centre and bounds.
      int count = 0, minX = 99, minY = 99, maxX = -1, maxY = -1;
      double sumX = 0, sumY = 0;
      for (std::size_t y = 0; y < c.rows.size(); ++y)
        for (std::size_t x = 0; x < c.rows[y].size(); ++x) {
          if (c.rows[y][x] != 'X') continue;
          const int px = 3 + static_cast<int>(x), py = 2 + static_cast<int>(y);
          ++count;
          sumX += px + 0.5;
          sumY += py + 0.5;
          minX = std::min(minX, px), maxX = std::max(maxX, px);
          minY = std::min(minY, py), maxY = std::max(maxY, py);
          // Every pixel of the pattern is inked: some device pixel of it is
          // at least half covered.
          double most = 0;
          for (int dy = DeviceOf(py, ratio); dy < DeviceOf(py + 1, ratio); ++dy)
            for (int dx = DeviceOf(px, ratio); dx < DeviceOf(px + 1, ratio); ++dx)
              most = std::max(most, Ink(b, dx, dy));
          EXPECT_GE(most, 0.5) << "pattern pixel " << px << "," << py;
        }

      // Ink only inside the pattern's bounds; its edges partly covered.
      double ink = 0, inkX = 0, inkY = 0;
      int partial = 0;
      for (int dy = 0; dy < b.deviceHeight(); ++dy)
        for (int dx = 0; dx < b.deviceWidth(); ++dx) {
          const double i = Ink(b, dx, dy);
          if (i <= 0.0) continue;
          const int px = PictureOf(dx, ratio), py = PictureOf(dy, ratio);
          EXPECT_TRUE(px >= minX && px <= maxX && py >= minY && py <= maxY)
              << "ink at device " << dx << "," << dy;
          ink += i;
          inkX += i * (dx + 0.5);
          inkY += i * (dy + 0.5);
          if (i > 0.1 && i < 0.9) ++partial;
        }
      EXPECT_GT(partial, 4) << "edges are anti-aliased";
      if (ratio == 2.0) {
        // As much ink as the pattern, centred where the pattern is.
        EXPECT_NEAR(ink / 4.0, count, 0.75);
        EXPECT_NEAR(inkX / ink / 2.0, sumX / count, 0.15);
        EXPECT_NEAR(inkY / ink / 2.0, sumY / count, 0.15);
        // Not made of 2 x 2 blocks.
        bool finer = false;
        for (int y = 0; y < 14 && !finer; ++y)
          for (int x = 0; x < 16 && !finer; ++x)
            finer = b.row(2 * y)[2 * x] != b.row(2 * y + 1)[2 * x + 1] ||
                    b.row(2 * y)[2 * x] != b.row(2 * y)[2 * x + 1];
        EXPECT_TRUE(finer);
      }
    }
  }
}

TEST(GlyphsAtHighDensity, SmoothGlyphsKeepToTheClip) {
  // The cross from (3, 2) spans columns 4 .. 12; the left of column 8 is
  // clipped away, so no device pixel left of 16 takes ink.
  Bitmap b(16, 14, 2.0);
  b.fill(kPaper);
  Canvas canvas(b);
  canvas.excludeClipRect({0, 0, 8, 14});
  skin::PaintCross(canvas, 3, 2, kPen);
  double left = 0, right = 0;
  for (int dy = 0; dy < b.deviceHeight(); ++dy)
    for (int dx = 0; dx < b.deviceWidth(); ++dx) (dx < 16 ? left : right) += Ink(b, dx, dy);
  EXPECT_EQ(left, 0.0);
  EXPECT_GT(right, 40.0);  // the right half of the cross, about 15 pixels of 4 device pixels
}

TEST(GlyphsAtHighDensity, PointerRowsAtRatioTwoHaveTheTrianglesWidths) {
  // Pointer down in {0, 0, 10, 10}: tip at (5.5, 8), base at y 4 from x 1.5
  // to 9.5, device (11, 16), (3, 8), (19, 8). Device row 8 + k is cut by the
  // sides at 3 + k .. 4 + k and 18 - k .. 19 - k: pixels 4 + k .. 17 - k
  // covered, 3 + k and 18 - k half covered; but nothing outside the
  // pattern's columns 2 .. 8 (device 4 .. 17), which cuts the base's corners.
  Bitmap b(12, 12, 2.0);
  b.fill(kPaper);
  Canvas canvas(b);
  skin::PaintPointer(canvas, {0, 0, 10, 10}, kPen, skin::kPointDown);
  for (int dy = 0; dy < b.deviceHeight(); ++dy) {
    SCOPED_TRACE("device row " + std::to_string(dy));
    const int k = dy - 8;
    for (int dx = 0; dx < b.deviceWidth(); ++dx) {
      const double i = Ink(b, dx, dy);
      if (k < 0 || k > 7 || dx < 3 + k || dx > 18 - k || dx < 4 || dx > 17)
        EXPECT_EQ(i, 0.0) << dx;
      else if (dx == 3 + k || dx == 18 - k)
        EXPECT_NEAR(i, 0.5, 0.15) << dx;
      else
        EXPECT_EQ(i, 1.0) << dx;
    }
  }
}

TEST(GlyphsAtHighDensity, StraightGlyphsStayWholePicturePixels) {
  // Boxes, bars and bevels: each picture pixel of the pattern fills its
  // device pixels exactly, so a one-pixel line is two device pixels thick at
  // ratio 2, one or two at 1.5, and ends where the scaled rect ends.
  struct Straight {
    std::string name;
    Glyph paint;
    std::vector<std::string> rows;
  };
  std::vector<Straight> cases;
  for (const char* name : {"SysMenuBar", "MinimizeBars", "WindowBox", "TwoBoxes", "TraySquare"})
    cases.push_back({name, paintAt(Caption(name).paint), Caption(name).rows});
  cases.push_back({"bevel",
                   [](Canvas& c) { skin::PaintBevelLines(c, {4, 3, 9, 7}, kPen, gfx::kNavy); },
                   {"", ".XXXXR.", ".X...R.", ".X...R.", ".RRRRR."}});
  for (const double ratio : {2.0, 1.5}) {
    for (const Straight& c : cases) {
      SCOPED_TRACE(c.name + " at " + std::to_string(ratio));
      const Bitmap pattern = Picture(c.rows, 3, 2, 16, 14);
      Bitmap b(16, 14, ratio);
      b.fill(kPaper);
      Canvas canvas(b);
      c.paint(canvas);
      int wrong = 0;
      for (int dy = 0; dy < b.deviceHeight(); ++dy)
        for (int dx = 0; dx < b.deviceWidth(); ++dx)
          if (b.row(dy)[dx] != pattern.pixel(PictureOf(dx, ratio), PictureOf(dy, ratio)).toPixel())
            ++wrong;
      EXPECT_EQ(wrong, 0);
    }
  }
}

}  // namespace
