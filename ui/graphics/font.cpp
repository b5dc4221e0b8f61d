// Fonts: conversion to QFont and the project's fontconfig file.
#include "ui/graphics/font.h"
#include "ui/graphics/font_height.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include <unistd.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>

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

// The largest pixel (em) size whose cell is at most `cell` pixels high, so that
// a text asked for a cell fits it; 1 when even that is taller.
int EmSizeForCell(const QFont& base, int cell) {
  // The cell grows in proportion to the em size: one measurement gives a
  // guess one or two pixels off, a few more settle it.
  const int atCell = CellHeightAt(base, cell);
  int px = atCell > 0 ? static_cast<int>(static_cast<long long>(cell) * cell / atCell) : cell;
  px = std::clamp(px, 1, kMaxFontHeight);
  while (px > 1 && CellHeightAt(base, px) > cell) --px;
  while (px < kMaxFontHeight && CellHeightAt(base, px + 1) <= cell) ++px;
  return px;
}

struct HeightCache {
  std::mutex lock;
  std::unordered_map<std::string, int> emSizes;
};

HeightCache& Cache() {
  static HeightCache cache;
  return cache;
}

}  // namespace

int EmPixelSize(const Font& font) {
  if (font.height < 0) return font.height < -kMaxFontHeight ? kMaxFontHeight : -font.height;
  const int cell = std::min(font.height == 0 ? kDefaultCellHeight : font.height, kMaxFontHeight);
  // Metrics need the font database of a running application; before it there
  // is nothing to measure with.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return cell;
  std::string key = font.name;
  key += '\0';
  key += font.bold ? 'b' : '-';
  key += font.italic ? 'i' : '-';
  key += std::to_string(cell);
  HeightCache& cache = Cache();
  {
    const std::lock_guard<std::mutex> hold(cache.lock);
    if (auto it = cache.emSizes.find(key); it != cache.emSizes.end()) return it->second;
  }
  const int px = EmSizeForCell(BaseQFont(font), cell);
  const std::lock_guard<std::mutex> hold(cache.lock);
  if (cache.emSizes.size() >= kMaxCachedHeights) cache.emSizes.clear();
  cache.emSizes.emplace(std::move(key), px);
  return px;
}

Font DefaultGuiFont() {
  Font f;
  f.name = "MS Sans Serif";
  f.height = kDefaultCellHeight;
  return f;
}

int CellHeight(const Font& font) { return CellHeightAt(BaseQFont(font), EmPixelSize(font)); }

QFont ToQFont(const Font& font) {
  QFont f = BaseQFont(font);
  f.setPixelSize(EmPixelSize(font));
  return f;
}

const char* ProjectFontConfigText() {
  return R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<!-- The classroom client's fonts: the system configuration, plus the family
     names its windows and the server's pages use, mapped onto the fonts of
     this platform. -->
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>宋体</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias>
  <alias binding="strong"><family>新宋体</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias>
  <alias binding="strong"><family>SimSun</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias>
  <alias binding="strong"><family>NSimSun</family><prefer><family>WenQuanYi Zen Hei Mono</family></prefer></alias>
  <alias binding="strong"><family>MS Sans Serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="strong"><family>Arial</family><prefer><family>Liberation Sans</family></prefer></alias>
</fontconfig>
)";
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
