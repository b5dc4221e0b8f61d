// The loaded page as an HTML document: its "all" collection with length and
// item (by index, or the n-th element with a name), and elements with the
// input-element properties name, value (read and write) and checked.
//
// The browser engine answers in another process; every call here waits for
// the answer in a nested event loop, at most the control's DOM time limit.
// A page that does not answer gives an empty collection and no element.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QPointer>

namespace platform {

class WebBrowser;

// An element as it was when it was looked up.
class HtmlElement {
 public:
  const std::string& tagName() const { return tag_; }
  // Whether the element is an input element (only those have the three
  // properties below in the page's sense).
  bool isInputElement() const { return input_; }
  const std::string& name() const { return name_; }
  const std::string& value() const { return value_; }
  bool checked() const { return checked_; }
  // Writes the element's value in the page. False when the page no longer
  // holds that element or did not answer in time.
  bool setValue(const std::string& value);

 private:
  friend class ElementCollection;
  QPointer<WebBrowser> browser_;
  int index_ = -1;
  std::string tag_;
  std::string name_;
  std::string value_;
  bool input_ = false;
  bool checked_ = false;
};

// An input element as a selector query read it.
struct InputRecord {
  std::string name;
  std::string value;
  bool checked = false;
  // How many elements matching the query's counting selector stand before
  // this one in document order (0 when the query counts nothing).
  int before = 0;
};

class ElementCollection {
 public:
  // Number of elements of the document (0 when the page did not answer).
  int length() const;
  // The element at an index of the collection.
  std::optional<HtmlElement> item(int index) const;
  // The index-th element (0: the first) whose name or id is name.
  std::optional<HtmlElement> item(const std::string& name, int index = 0) const;
  // Every input element of the collection, in document order, read in one
  // call into the page however many there are (empty when the page did
  // not answer).
  std::vector<HtmlElement> inputs() const;
  // The input elements matching the CSS selector, in document order, each
  // with its name, value and checked state and how many elements matching
  // `countBefore` (when not empty) precede it: one call into the page, in
  // which the engine's own selector matching walks the document, so a
  // query that matches few elements costs little however large the page.
  // Nothing when the page did not answer or a selector is not valid.
  std::optional<std::vector<InputRecord>> queryInputs(const std::string& selector,
                                                      const std::string& countBefore = {}) const;

 private:
  friend class HtmlDocument;
  std::optional<HtmlElement> lookup(const std::string& script) const;
  QPointer<WebBrowser> browser_;
};

class HtmlDocument {
 public:
  // False when the control has no page yet.
  bool valid() const { return !browser_.isNull(); }
  ElementCollection all() const;

 private:
  friend class WebBrowser;
  QPointer<WebBrowser> browser_;
};

}  // namespace platform
