// Reading the chosen class out of the course list page.
#include "app/client/course_form_choice.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/core/reply_text.h"
#include "platform/browser/html_document.h"

namespace app {
namespace {

bool hasControl(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
  });
}

// A database name goes into the class-entry address as it stands: a line
// break there would end the request line and smuggle headers after it.
bool validDatabaseName(std::string_view s) { return !hasControl(s); }

// A docbase is one path segment of the teacher pages' addresses.
bool validDocBase(std::string_view s) {
  return !hasControl(s) && s.find_first_of("/\\?#") == std::string_view::npos;
}

}  // namespace

namespace {

// The class number a selected "id" value names: N alone, or N before the
// first "#"; nothing when it names none.
std::optional<std::int32_t> classNumberOf(const std::string& value) {
  if (const std::optional<std::int32_t> n = ParseInteger(value)) return n;
  const std::size_t hash = value.find('#');
  if (hash == std::string::npos) return std::nullopt;
  return ParseInteger(std::string_view(value).substr(0, hash));
}

// Above this many different selected classes the page is read whole.
constexpr std::size_t kMaxSelectedClasses = 64;

constexpr const char* kIdInputs = "input[name=\"id\"]";
// The "id" inputs whose checked state the engine's :checked tells (radio
// buttons and check boxes), and the others, whose state only the element
// itself tells.
constexpr const char* kSelectedIdInputs =
    "input[name=\"id\"]:checked,input[name=\"id\"]:not([type=radio]):not([type=checkbox])";

std::vector<PageInput> allInputs(const platform::ElementCollection& all) {
  std::vector<PageInput> inputs;
  for (const platform::HtmlElement& e : all.inputs()) {
    inputs.push_back({e.name(), e.value(), e.checked()});
  }
  return inputs;
}

}  // namespace

std::vector<PageInput> ReadPageInputs(const platform::ElementCollection& all) {
  // First the selected "id" inputs (with every "id" input that is not a
  // radio button or check box: whether those are selected only their
  // elements say): their values name the classes whose "docbase" inputs
  // count.
  const std::optional<std::vector<platform::InputRecord>> selected =
      all.queryInputs(kSelectedIdInputs);
  if (!selected) return {};
  std::vector<std::int32_t> classes;
  for (const platform::InputRecord& r : *selected) {
    if (!r.checked) continue;
    const std::optional<std::int32_t> n = classNumberOf(r.value);
    if (n && std::find(classes.begin(), classes.end(), *n) == classes.end())
      classes.push_back(*n);
  }
  if (classes.size() > kMaxSelectedClasses) return allInputs(all);

  // Then those again with the "docbase" inputs of their classes, each
  // knowing how many "id" inputs stand before it: an "id" input that is not
  // among them but stands between a selected "id" and a "docbase" ends the
  // chosen class there, so one unselected "id" stands in for it.
  std::string query = kSelectedIdInputs;
  for (std::int32_t n : classes) query += ",input[name=\"docbase" + std::to_string(n) + "\"]";
  const std::optional<std::vector<platform::InputRecord>> found =
      all.queryInputs(query, kIdInputs);
  if (!found) return {};
  std::vector<PageInput> inputs;
  inputs.reserve(found->size());
  int lastIdBefore = -1;  // "id" inputs before the last "id" input listed
  for (const platform::InputRecord& r : *found) {
    if (r.name == "id") {
      lastIdBefore = r.before;
    } else if (r.before > 0 && r.before - 1 != lastIdBefore) {
      inputs.push_back({"id", "", false});
      lastIdBefore = r.before - 1;
    }
    inputs.push_back({r.name, r.value, r.checked});
  }
  return inputs;
}

ClassChoice ReadClassChoice(const std::vector<PageInput>& inputs, LoginState& state) {
  state.CourseId = kCourseIdReading;
  bool insideChosen = false;
  for (const PageInput& input : inputs) {
    if (input.name == "id") {
      if (!input.checked) {
        insideChosen = false;
        continue;
      }
      if (const std::optional<std::int32_t> n = ParseInteger(input.value)) {
        state.CourseId = *n;
      } else {
        // N "#" database name; a value without a number before the "#"
        // names no class.
        const std::size_t hash = input.value.find('#');
        const std::optional<std::int32_t> id =
            hash == std::string::npos ? std::nullopt
                                      : ParseInteger(std::string_view(input.value).substr(0, hash));
        if (!id) return ClassChoice::Invalid;
        const std::string database = input.value.substr(hash + 1);
        if (!validDatabaseName(database)) {
          state.CourseId = kCourseIdReading;
          return ClassChoice::Invalid;
        }
        state.CourseId = *id;
        state.DatabaseName = database;
      }
      insideChosen = true;
      continue;
    }
    if (insideChosen && input.name == "docbase" + std::to_string(state.CourseId)) {
      if (!validDocBase(input.value)) {
        state.CourseId = kCourseIdReading;
        return ClassChoice::Invalid;
      }
      state.DocBase = input.value;
      state.ContextPath = input.value;
    }
  }
  return state.CourseId <= kCourseIdReading ? ClassChoice::NoChoice : ClassChoice::Chosen;
}

}  // namespace app
