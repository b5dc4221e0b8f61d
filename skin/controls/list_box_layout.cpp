// List box arithmetic: heights, visible rows, hit rows, scroll bars,
// columns, the caption bar, prefix search.
#include "skin/controls/list_box_layout.h"

#include <QString>
#include <algorithm>

namespace skin {

// Negative rows or item height count as 0. Skinned, the rows replace the skin's client height
// inside the skin picture; unskinned, 4 pixels of frame are added. For example, 5 rows of 16 with
// a caption of 20, unskinned, give 104.
int ListHeightForRows(int rows, int itemHeight, bool skinned, int skinHeight, int clientRectHeight,
                      int captionHeight) {
  const int body = std::max(0, rows) * std::max(0, itemHeight);
  if (skinned) return skinHeight + body - clientRectHeight + captionHeight;
  return body + 4 + captionHeight;
}

// Counts whole rows only: 50 pixels of 16-pixel rows give 3.
int VisibleListRows(int areaHeight, int itemHeight) {
  if (itemHeight <= 0 || areaHeight <= 0) return 0;
  return areaHeight / itemHeight;
}

// Treats at least one row as visible, so 10 items with 4 visible allow a top index up to 6.
int MaxTopIndex(int count, int visibleRows) {
  return std::max(0, count - std::max(visibleRows, 1));
}

// y is measured from the top of the rows; the sum is taken in long long so a large top index
// cannot overflow. For example, top 6, y 35 and height 16 give item 8, or -1 if the list is
// shorter.
int ListItemAt(int y, int topIndex, int itemHeight, int count) {
  if (y < 0 || itemHeight <= 0) return -1;
  const long long index = static_cast<long long>(topIndex) + y / itemHeight;
  return index < count ? static_cast<int>(index) : -1;
}

// Widens only the right edge, by the amount the item's width exceeds its rect's.
gfx::Rect ListItemTextRect(const gfx::Rect& itemTextRect, const gfx::Rect& itemRect,
                           int itemWidth) {
  gfx::Rect r = itemTextRect;
  r.right += itemWidth - itemRect.width();
  return r;
}

// The search wraps around and starts after `after`, so `after` itself is tested last. For example,
// {"Apple","Banana","Apricot"} with "ap" after 0 finds 2. An out-of-range `after` starts at 0.
int FindItemWithPrefix(const std::vector<std::string>& items, const std::string& prefix,
                       int after) {
  const int n = static_cast<int>(items.size());
  if (n == 0 || prefix.empty()) return -1;
  // Both sides case-folded, so that letters of every script match whatever
  // their case ("ä" finds "Äpfel", "ж" finds "Журнал").
  const QString folded = QString::fromUtf8(prefix).toCaseFolded();
  const int start = after < 0 || after >= n ? 0 : after + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (start + k) % n;
    const std::string& item = items[static_cast<std::size_t>(i)];
    if (QString::fromUtf8(item).toCaseFolded().startsWith(folded)) return i;
  }
  return -1;
}

namespace {
// A vertical bar is needed only when fewer whole rows fit than there are items, and rowCount
// either differs from count or is zero.
bool NeedsVBar(const ListBarsInput& in, int height) {
  return (in.rowCount != in.count || in.rowCount == 0) &&
         VisibleListRows(height, in.itemHeight) < in.count;
}

// Ceiling division: 10 items at 4 per column fill 3 columns.
int ColumnsFilled(int count, int rowsPerColumn) {
  if (count <= 0) return 0;
  return static_cast<int>((static_cast<long long>(count) + rowsPerColumn - 1) / rowsPerColumn);
}
}  // namespace

// An empty client gets no bars and a clamped rows rect. A bar is shown only when it is thinner
// than the client side it takes room from.
ListBarsLayout LayoutListBars(const ListBarsInput& in) {
  ListBarsLayout l;
  const gfx::Rect c = in.client;
  const int w = std::max(0, c.width());
  const int h = std::max(0, c.height());
  const int vw = std::max(0, in.vBarWidth);
  const int hh = std::max(0, in.hBarHeight);
  const int ih = std::max(1, in.itemHeight);
  if (w <= 0 || h <= 0) {
    l.rows = {c.left, c.top, c.left + w, c.top + h};
    return l;
  }
  // In column mode only a horizontal bar can appear. It is judged on the full height, and is
  // needed when the filled columns exceed the columns asked for.
  if (in.columns > 0) {
    auto rowsFor = [&](int height) { return std::max(1, VisibleListRows(height, ih)); };
    l.hBar = ColumnsFilled(in.count, rowsFor(h)) > in.columns && hh < h;
  } else {
    const int extent = std::max(0, in.horizontalExtent);
    // Each bar narrows the other's room; two rounds settle it, since a bar
    // once needed stays needed when the room shrinks.
    l.vBar = NeedsVBar(in, h) && vw < w;
    l.hBar = extent > w - (l.vBar ? vw : 0) && hh < h;
    l.vBar = NeedsVBar(in, h - (l.hBar ? hh : 0)) && vw < w;
    l.hBar = extent > w - (l.vBar ? vw : 0) && hh < h;
  }
  l.rows = {c.left, c.top, c.right - (l.vBar ? vw : 0), c.bottom - (l.hBar ? hh : 0)};
  // The vertical bar stops above the horizontal one and the horizontal bar left of the vertical
  // one; the corner square fills the gap between them.
  if (l.vBar) l.vBarRect = {c.right - vw, c.top, c.right, l.rows.bottom};
  if (l.hBar) l.hBarRect = {c.left, c.bottom - hh, l.rows.right, c.bottom};
  if (l.hBar && l.vBar) l.corner = {l.rows.right, l.rows.bottom, c.right, c.bottom};
  // For example, a width of 300 over 3 columns gives columns 100 wide; the column width is at
  // least 1, so a tiny width still divides.
  if (in.columns > 0) {
    l.rowsPerColumn = std::max(1, VisibleListRows(l.rows.height(), ih));
    l.columnWidth = std::max(1, l.rows.width() / in.columns);
    l.itemColumns = ColumnsFilled(in.count, l.rowsPerColumn);
    l.visibleColumns = std::max(1, l.rows.width() / l.columnWidth);
  } else {
    l.rowsPerColumn = VisibleListRows(l.rows.height(), ih);
    l.columnWidth = l.rows.width();
  }
  return l;
}

int MaxFirstColumn(int itemColumns, int visibleColumns) {
  return std::max(0, itemColumns - std::max(1, visibleColumns));
}

// The item's column, relative to the first shown column, comes from index / rows and its row from
// index % rows. Columns lying more than one column width outside the rows give an empty rect,
// which also keeps the int cast in range. For example, rows 4, index 9 and first column 1 give
// column 1, row 1.
gfx::Rect ListColumnItemRect(const ListBarsLayout& l, int index, int firstColumn, int itemHeight) {
  const int rows = std::max(1, l.rowsPerColumn);
  const long long column = index / rows - firstColumn;
  const int row = index % rows;
  const long long x = l.rows.left + column * l.columnWidth;
  if (x < -l.columnWidth || x > l.rows.right + l.columnWidth) return {};
  const int left = static_cast<int>(x);
  const int top = l.rows.top + row * itemHeight;
  return {left, top, left + l.columnWidth, top + itemHeight};
}

// Inverse of ListColumnItemRect. A partial row below the last whole one hits nothing. For example,
// 4 rows, columns 100 wide, first column 1 and height 16: point (150, 20) gives item 9.
int ListColumnItemAt(const ListBarsLayout& l, gfx::Point p, int firstColumn, int itemHeight,
                     int count) {
  if (!gfx::PtInRect(l.rows, p) || itemHeight <= 0 || l.columnWidth <= 0) return -1;
  const int row = (p.y - l.rows.top) / itemHeight;
  if (row >= l.rowsPerColumn) return -1;
  const long long index =
      (static_cast<long long>(firstColumn) + (p.x - l.rows.left) / l.columnWidth) *
          l.rowsPerColumn +
      row;
  return index < count ? static_cast<int>(index) : -1;
}

int MaxHorizontalOffset(int extent, int width) { return std::max(0, extent - std::max(0, width)); }

// Outside caption mode the client is unchanged, and a caption rect already placed is used as is
// without shrinking the client. Otherwise a strip clamped to the client's height is cut from the
// top: for example, a height of 20 moves the client top down by 20.
ListCaptionPlaces PlaceListCaption(const gfx::Rect& client, bool captionMode,
                                   const gfx::Rect& placedCaptionRect, int captionHeight) {
  ListCaptionPlaces p;
  p.client = client;
  if (!captionMode) return p;
  if (!gfx::IsNullRect(placedCaptionRect)) {
    p.caption = placedCaptionRect;
    return p;
  }
  const int ch = std::clamp(captionHeight, 0, std::max(0, client.height()));
  p.caption = {client.left, client.top, client.right, client.top + ch};
  p.client.top += ch;
  return p;
}

}  // namespace skin
