// The pages of every browser control alive, with their controls: for the
// profile-wide history clearing and to find the control of a page.
#pragma once

#include <functional>

class QWebEnginePage;

namespace platform {

class WebBrowser;

void RegisterBrowserPage(QWebEnginePage* page, WebBrowser* browser);
void UnregisterBrowserPage(QWebEnginePage* page);
void ForEachBrowserPage(const std::function<void(QWebEnginePage&)>& fn);
// The control that shows page (nullptr for a page of no control).
WebBrowser* BrowserOfPage(const QWebEnginePage* page);

}  // namespace platform
