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

std::vector<PageInput> ReadPageInputs(const platform::ElementCollection& all) {
  std::vector<PageInput> inputs;
  // One call into the page, however many inputs it holds.
  for (const platform::HtmlElement& e : all.inputs()) {
    inputs.push_back({e.name(), e.value(), e.checked()});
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
