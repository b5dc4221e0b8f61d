// Fonts: the project's font configuration maps the families the windows
// name, and font heights are cell heights (positive) or em sizes (negative).
#include "ui/graphics/font.h"
#include "ui/graphics/font_height.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <climits>
#include <gtest/gtest.h>

#include "ui/graphics/canvas.h"

using namespace gfx;

namespace {

TEST(Font, FamiliesResolveThroughTheProjectConfiguration) {
  struct Case {
    const char* name;
    const char* family;
  } cases[] = {
      {"宋体", "WenQuanYi Zen Hei"},  {"新宋体", "WenQuanYi Zen Hei"},
      {"SimSun", "WenQuanYi Zen Hei"}, {"MS Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    Font f;
    f.name = c.name;
    EXPECT_EQ(QFontInfo(ToQFont(f)).family().toStdString(), c.family) << c.name;
  }
}

TEST(Font, ChineseAndLatinTextMeasure) {
  Font song;
  song.name = "宋体";
  song.height = -12;
  const Size cjk = MeasureText(song, "商业模拟平台");
  // Six full-width characters 12 pixels high.
  EXPECT_GE(cjk.width, 6 * 10);
  EXPECT_LE(cjk.width, 6 * 14);
  EXPECT_GE(cjk.height, 12);
  Font arial;
  arial.name = "Arial";
  arial.height = 12;
  const Size latin = MeasureText(arial, "Teacher");
  EXPECT_GT(latin.width, 20);
  EXPECT_LT(latin.width, 60);
  EXPECT_EQ(MeasureText(arial, "").width, 0);
  Font bold = arial;
  bold.bold = true;
  EXPECT_GE(MeasureText(bold, "Teacher").width, latin.width);
}

int MeasuredCell(const Font& f) {
  const QFontMetrics m(ToQFont(f));
  return m.ascent() + m.descent();
}

TEST(Font, PositiveHeightsAreCellHeightsAndNegativeOnesCharacterHeights) {
  // A positive height is ascent plus descent; a negative one the em size. Both
  // families the windows name most, each mapped to a different face.
  for (const char* name : {"宋体", "Arial"}) {
    for (bool bold : {false, true}) {
      for (int cell : {9, 12, 13, 14, 15, 16, 18, 20, 24, 32}) {
        Font f;
        f.name = name;
        f.bold = bold;
        f.height = cell;
        const int got = MeasuredCell(f);
        EXPECT_LE(got, cell) << name << " bold " << bold << " height " << cell;
        EXPECT_GE(got, cell - 1) << name << " bold " << bold << " height " << cell;
        // The em size is the largest whose cell still fits.
        Font larger = f;
        larger.height = -(EmPixelSize(f) + 1);
        EXPECT_GT(MeasuredCell(larger), cell) << name << " bold " << bold << " height " << cell;
      }
      for (int em : {9, 12, 14, 15, 16, 24}) {
        Font f;
        f.name = name;
        f.bold = bold;
        f.height = -em;
        EXPECT_EQ(ToQFont(f).pixelSize(), em) << name << " height " << -em;
        EXPECT_GT(MeasuredCell(f), em) << name << " height " << -em;
      }
    }
  }
}

// The em size found for a cell is the one a scan of every size finds, in
// whatever order the heights of a face are asked (what was measured at one
// height guides the search at the next), also for names mapped onto one face.
TEST(Font, CellSearchAgreesWithAScanOfEverySize) {
  const auto scan = [](const Font& f, int cell) {
    int best = 1;
    for (int px = 1; px <= cell; ++px) {
      Font at = f;
      at.height = -px;
      if (CellHeight(at) <= cell) best = px;
    }
    return best;
  };
  for (const char* name : {"新宋体", "SimSun", "MS Sans Serif", "DejaVu Serif"}) {
    for (int style = 0; style < 4; ++style) {
      for (int cell : {40, 11, 3, 17, 2, 25, 16, 10}) {
        Font f;
        f.name = name;
        f.bold = (style & 1) != 0;
        f.italic = (style & 2) != 0;
        f.height = cell;
        EXPECT_EQ(EmPixelSize(f), scan(f, cell)) << name << " style " << style << " height " << cell;
      }
    }
  }
}

TEST(Font, HeightsNoFontCanTakeGiveASaneFont) {
  struct Case {
    const char* name;
    int height;
    int minPixels, maxPixels;
  } cases[] = {
      {"宋体", 0, 9, 12},  // the default font's cell
      {"Arial", 1, 1, 1},  {"Arial", -1, 1, 1},
      {"Arial", 500, 400, 499}, {"宋体", -500, 500, 500},
      {"Arial", INT_MAX, 800, 1000}, {"Arial", INT_MIN, 1000, 1000},
      {"No Such Family Anywhere", 14, 10, 14},
      {"", 14, 10, 14},
  };
  for (const Case& c : cases) {
    Font f;
    f.name = c.name;
    f.height = c.height;
    const QFont q = ToQFont(f);
    EXPECT_GE(q.pixelSize(), c.minPixels) << c.name << " " << c.height;
    EXPECT_LE(q.pixelSize(), c.maxPixels) << c.name << " " << c.height;
    if (c.height > 1) {
      EXPECT_LE(MeasuredCell(f), c.height) << c.name << " " << c.height;
    }
  }
}

}  // namespace
