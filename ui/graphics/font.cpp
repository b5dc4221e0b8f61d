// Fonts: conversion to QFont and the project's fontconfig file.
#include "ui/graphics/font.h"
#include "ui/graphics/font_height.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include <unistd.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>

#include "ui/graphics/qt_convert.h"

namespace gfx {

namespace {

// The character cell of a font made with height 0: the default font's.
constexpr int kDefaultCellHeight = 12;
// Heights beyond this come from a damaged definition; they are drawn at it.
constexpr int kMaxFontHeight = 1000;
// Distinct fonts are few (a skin names a few dozen); a file naming more only
// makes the cache start over.
constexpr std::size_t kMaxCachedHeights = 4096;

QFont BaseQFont(const Font& font) {
  QFont f(toQString(font.name));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  return f;
}

int CellHeightAt(QFont f, int pixelSize) {
  f.setPixelSize(pixelSize);
  const QFontMetrics m(f);
  return m.ascent() + m.descent();
}

// Measures the cell of one face at several em sizes. The first size loads the
// face as a text drawn in it does (the font configuration's match, the costly
// part); the others scale that face, which asks the configuration nothing.
class CellProbe {
 public:
  explicit CellProbe(const QFont& base) : base_(base) {}

  int at(int pixelSize) {
    if (!loaded_) {
      loaded_ = true;
      QFont f = base_;
      f.setPixelSize(pixelSize);
      face_ = QRawFont::fromFont(f);
      if (face_.isValid() && qRound(face_.pixelSize()) == pixelSize) return Cell(face_);
      face_ = QRawFont();
    }
    if (face_.isValid()) {
      QRawFont scaled = face_;
      scaled.setPixelSize(pixelSize);
      if (scaled.isValid()) return Cell(scaled);
    }
    return CellHeightAt(base_, pixelSize);
  }

 private:
  // As QFontMetrics rounds them.
  static int Cell(const QRawFont& face) { return qRound(face.ascent()) + qRound(face.descent()); }

  QFont base_;
  bool loaded_ = false;
  QRawFont face_;
};

// The family names the windows and the server's pages use, and the face the
// project's font configuration maps each onto.
struct MappedFamily {
  const char* name;
  const char* face;
};
constexpr MappedFamily kMappedFamilies[] = {
    {"宋体", "WenQuanYi Zen Hei"},      {"新宋体", "WenQuanYi Zen Hei"},
    {"SimSun", "WenQuanYi Zen Hei"},    {"NSimSun", "WenQuanYi Zen Hei Mono"},
    {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
};

// The face a family name is drawn with, as far as the project's configuration
// says; other names stand for themselves.
std::string_view MappedFace(std::string_view name) {
  for (const MappedFamily& m : kMappedFamilies)
    if (name == m.name) return m.face;
  return name;
}

// Cell height per em size of a face not measured yet: typical of the faces
// the windows name (1.15 for Liberation Sans, 1.3 for WenQuanYi Zen Hei).
constexpr double kTypicalCellRatio = 1.2;

// The largest pixel (em) size whose cell is at most `cell` pixels high, so that
// a text asked for a cell fits it; 1 when even that is taller.
//
// The search measures few sizes: the cell grows with the em size by a ratio
// nearly the same at every size of a face, and the ratio found for the face
// at another height (`ratio`, updated here) puts the first guess on the
// answer or one pixel beside it; the answer and the size above it are then
// measured.
int EmSizeForCell(const QFont& base, int cell, double& ratio) {
  CellProbe probe(base);
  int px = std::clamp(static_cast<int>(cell / ratio), 1, kMaxFontHeight);
  int at = probe.at(px);
  if (at > cell) {
    while (px > 1) {
      --px;
      at = probe.at(px);
      if (at <= cell) break;
    }
  } else {
    while (px < kMaxFontHeight) {
      const int next = probe.at(px + 1);
      if (next > cell) break;
      ++px;
      at = next;
    }
  }
  // The asked cell lies between this size's and the next one's.
  if (at > 0 && px >= 4) ratio = std::clamp((cell + 0.5) / (px + 0.5), 0.5, 3.0);
  return px;
}

struct HeightCache {
  std::mutex lock;
  std::unordered_map<std::string, int> emSizes;
  // Cell height per em size, per face (name and style).
  std::unordered_map<std::string, double> ratios;
  // The measured cell per name, style and height as written.
  std::unordered_map<std::string, int> cells;
};

HeightCache& Cache() {
  static HeightCache cache;
  return cache;
}

std::string StyleKey(const Font& font) { return {font.bold ? 'b' : '-', font.italic ? 'i' : '-'}; }

}  // namespace

int EmPixelSize(const Font& font) {
  if (font.height < 0) return font.height < -kMaxFontHeight ? kMaxFontHeight : -font.height;
  const int cell = std::min(font.height == 0 ? kDefaultCellHeight : font.height, kMaxFontHeight);
  // Metrics need the font database of a running application; before it there
  // is nothing to measure with.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return cell;
  const std::string style = StyleKey(font);
  std::string key = font.name + '\0' + style + std::to_string(cell);
  HeightCache& cache = Cache();
  {
    const std::lock_guard<std::mutex> hold(cache.lock);
    if (auto it = cache.emSizes.find(key); it != cache.emSizes.end()) return it->second;
  }
  // Names mapped onto one face share what was measured of its proportions.
  std::string face = std::string(MappedFace(font.name)) + '\0' + style;
  double ratio = kTypicalCellRatio;
  {
    const std::lock_guard<std::mutex> hold(cache.lock);
    if (auto it = cache.ratios.find(face); it != cache.ratios.end()) ratio = it->second;
  }
  const int px = EmSizeForCell(BaseQFont(font), cell, ratio);
  const std::lock_guard<std::mutex> hold(cache.lock);
  if (cache.emSizes.size() >= kMaxCachedHeights) cache.emSizes.clear();
  if (cache.ratios.size() >= kMaxCachedHeights) cache.ratios.clear();
  cache.emSizes.emplace(std::move(key), px);
  cache.ratios[std::move(face)] = ratio;
  return px;
}

Font DefaultGuiFont() {
  Font f;
  f.name = "MS Sans Serif";
  f.height = kDefaultCellHeight;
  return f;
}

int CellHeight(const Font& font) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return CellHeightAt(BaseQFont(font), EmPixelSize(font));
  // Rows and lines ask for it at every paint and hit test: measured once.
  std::string key = font.name + '\0' + StyleKey(font) + std::to_string(font.height);
  HeightCache& cache = Cache();
  {
    const std::lock_guard<std::mutex> hold(cache.lock);
    if (auto it = cache.cells.find(key); it != cache.cells.end()) return it->second;
  }
  const int cell = CellHeightAt(BaseQFont(font), EmPixelSize(font));
  const std::lock_guard<std::mutex> hold(cache.lock);
  if (cache.cells.size() >= kMaxCachedHeights) cache.cells.clear();
  cache.cells.emplace(std::move(key), cell);
  return cell;
}

QFont ToQFont(const Font& font) {
  QFont f = BaseQFont(font);
  f.setPixelSize(EmPixelSize(font));
  return f;
}

const char* ProjectFontConfigText() {
  static const std::string text = [] {
    std::string t = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<!-- The classroom client's fonts: the system configuration, plus the family
     names its windows and the server's pages use, mapped onto the fonts of
     this platform. -->
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
)";
    for (const MappedFamily& m : kMappedFamilies) {
      t += "  <alias binding=\"strong\"><family>";
      t += m.name;
      t += "</family><prefer><family>";
      t += m.face;
      t += "</family></prefer></alias>\n";
    }
    t += "</fontconfig>\n";
    return t;
  }();
  return text.c_str();
}

std::string InstallProjectFontConfig() {
  namespace fs = std::filesystem;
  std::vector<fs::path> dirs;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) dirs.emplace_back(fs::path(cache) / "kavro");
  if (const char* home = std::getenv("HOME"); home && *home) dirs.emplace_back(fs::path(home) / ".cache" / "kavro");
  dirs.emplace_back(fs::temp_directory_path() / ("kavro-" + std::to_string(getuid())));
  const std::string text = ProjectFontConfigText();
  for (const fs::path& dir : dirs) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = dir / "fonts.conf";
    std::ifstream in(file, std::ios::binary);
    std::stringstream current;
    if (in) current << in.rdbuf();
    in.close();
    if (current.str() != text) {
      // Write beside and rename, so that a process reading it never sees half a file.
      const fs::path tmp = dir / ("fonts.conf." + std::to_string(getpid()));
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      if (!out) continue;
      out << text;
      out.close();
      if (!out) continue;
      fs::rename(tmp, file, ec);
      if (ec) {
        fs::remove(tmp, ec);
        continue;
      }
    }
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    return file.string();
  }
  return "";
}

}  // namespace gfx
