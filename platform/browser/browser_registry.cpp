// Registry of the live browser pages.
#include "platform/browser/browser_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {
// Pairs in registration order, built on first use; registering the same page twice is not checked
// and keeps both entries.
std::vector<std::pair<QWebEnginePage*, WebBrowser*>>& Pages() {
  static std::vector<std::pair<QWebEnginePage*, WebBrowser*>> pages;
  return pages;
}
}  // namespace

void RegisterBrowserPage(QWebEnginePage* page, WebBrowser* browser) {
  Pages().emplace_back(page, browser);
}

// Drops every entry for page, duplicates included; an unknown page leaves the list unchanged.
void UnregisterBrowserPage(QWebEnginePage* page) {
  auto& v = Pages();
  v.erase(std::remove_if(v.begin(), v.end(), [page](const auto& e) { return e.first == page; }),
          v.end());
}

void ForEachBrowserPage(const std::function<void(QWebEnginePage&)>& fn) {
  // Iterates a copy, so fn may register or unregister pages without invalidating the loop.
  const auto copy = Pages();
  for (const auto& e : copy) fn(*e.first);
}

WebBrowser* BrowserOfPage(const QWebEnginePage* page) {
  if (page == nullptr) return nullptr;
  // With duplicates, the earliest registration wins.
  for (const auto& e : Pages())
    if (e.first == page) return e.second;
  return nullptr;
}

}  // namespace platform
