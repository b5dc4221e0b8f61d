// Parsing, lookup and writing of skin definition text.
#include "skin/data/skin_definition.h"

#include <algorithm>

namespace skin {

namespace {

// Only the ASCII letters A to Z are folded, so other bytes, including those of UTF-8 text, must
// match exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Folding never changes the byte count, so names of different lengths are rejected at once;
// "FormInfo" and "FORMINFO" compare equal.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Every control byte from 1 to 31 counts as blank, but bytes of 0x80 and up never do, whether char
// is signed or not.
bool isBlank(char c) { return c == ' ' || c == '\t' || (c > 0 && c < ' '); }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Calls `f` with each line of the text; lines end at CR LF, LF or CR, and a
// final line break does not start another line.
template <class F>
void forEachLine(std::string_view text, const F& f) {
  // A CR LF pair counts as one break: "a\r\nb\r" gives the lines "a" and "b", with no empty third
  // line.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    f(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) f(text.substr(start));
}

}  // namespace

// Folding case before hashing makes any two names that SameName accepts hash alike, which find
// relies on.
std::uint32_t NameIndex::Hash(std::string_view name) noexcept {
  // FNV-1a over the lower-case bytes.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(lowerAscii(c));
    h *= 16777619u;
  }
  return h;
}

bool NameIndex::SameName(std::string_view a, std::string_view b) noexcept {
  return sameName(a, b);
}

// The first grow makes 16 slots, and each later one doubles them. Because insert grows before the
// table passes half full, a probe always reaches an empty slot, so the loops in insert and find
// end.
void NameIndex::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  for (const Slot& s : old) {
    if (s.position == kNone) continue;
    // The size is a power of two, so masking the hash gives the start slot, and probing wraps the
    // same way.
    std::size_t i = s.hash & (slots_.size() - 1);
    while (slots_[i].position != kNone) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
  }
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// current carries the open section from line to line. A header that names an existing section
// reopens it, so its later keys are appended to that section.
void SkinDefinition::parseLine(std::string_view line, Section*& current, bool first) {
  // Editors on other systems start the file with a byte-order mark.
  if (first && line.starts_with(kUtf8Bom)) line.remove_prefix(kUtf8Bom.size());
  line = trim(line);
  // Only a leading ";" makes a comment; a ";" inside a value is kept.
  if (line.empty() || line.front() == ';') return;
  if (line.front() == '[' && line.back() == ']') {
    const std::string_view name = trim(line.substr(1, line.size() - 2));
    current = findSection(name);
    // current points into sections_. It is reset here because addSection may move every section.
    if (current == nullptr) current = &addSection(name);
    return;
  }
  // Key lines before the first header have no section and are dropped.
  if (current == nullptr) return;
  // The split is at the first "=", so "a = b=c" gives the key "a" and the value "b=c".
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return;
  current->add(std::string(trim(line.substr(0, eq))), std::string(trim(line.substr(eq + 1))));
}

SkinDefinition SkinDefinition::Parse(std::string_view text) {
  // The lines are read where they stand in the text: no copy of each.
  SkinDefinition def;
  Section* current = nullptr;
  bool first = true;
  // first is true only for the call on the first line, so a byte-order mark is skipped only there.
  forEachLine(text, [&](std::string_view line) {
    def.parseLine(line, current, first);
    first = false;
  });
  return def;
}

SkinDefinition SkinDefinition::Parse(std::span<const std::string> lines) {
  SkinDefinition def;
  Section* current = nullptr;
  bool first = true;
  for (const std::string& line : lines) {
    def.parseLine(line, current, first);
    first = false;
  }
  return def;
}

std::string_view SkinDefinition::sectionName(std::size_t i) const { return sections_[i].name; }

SkinDefinition::Section* SkinDefinition::findSection(std::string_view name) {
  // The index stores positions only and reads names back from sections_, so no name is copied.
  const std::ptrdiff_t i = index_.find(name, [this](std::size_t k) { return sectionName(k); });
  return i < 0 ? nullptr : &sections_[static_cast<std::size_t>(i)];
}

const SkinDefinition::Section* SkinDefinition::findSection(std::string_view name) const {
  const std::ptrdiff_t i = index_.find(name, [this](std::size_t k) { return sectionName(k); });
  return i < 0 ? nullptr : &sections_[static_cast<std::size_t>(i)];
}

// Sections with more keys than this find them through an index.
constexpr std::size_t kIndexedSection = 16;

// The key index is built once the section holds sixteen entries, from all of them at once; after
// that, each new entry is added alone. insert ignores a key already recorded, so an indexed lookup
// returns the same first entry as the linear search.
void SkinDefinition::Section::add(std::string key, std::string value) {
  entries.push_back({std::move(key), std::move(value)});
  if (entries.size() < kIndexedSection) return;
  const auto keyAt = [this](std::size_t i) -> std::string_view { return entries[i].key; };
  if (firstOfKey.empty()) {
    for (std::size_t i = 0; i < entries.size(); ++i) firstOfKey.insert(entries[i].key, i, keyAt);
  } else {
    firstOfKey.insert(entries.back().key, entries.size() - 1, keyAt);
  }
}

// Without an index, the first match in file order wins, as it does with the index.
std::ptrdiff_t SkinDefinition::Section::indexOf(std::string_view key) const {
  if (firstOfKey.empty()) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (sameName(entries[i].key, key)) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  return firstOfKey.find(key, [this](std::size_t i) -> std::string_view { return entries[i].key; });
}

SkinDefinition::Section& SkinDefinition::addSection(std::string_view name) {
  sections_.push_back({std::string(name), {}, {}});
  // Sections are only appended here, so the positions already in the index stay valid.
  index_.insert(name, sections_.size() - 1, [this](std::size_t k) { return sectionName(k); });
  return sections_.back();
}

bool SkinDefinition::hasSection(std::string_view section) const {
  return findSection(section) != nullptr;
}

const std::string* SkinDefinition::find(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (s == nullptr) return nullptr;
  const std::ptrdiff_t i = s->indexOf(key);
  return i < 0 ? nullptr : &s->entries[static_cast<std::size_t>(i)].value;
}

std::string SkinDefinition::readString(std::string_view section, std::string_view key,
                                       std::string_view def) const {
  const std::string* v = find(section, key);
  return v != nullptr ? *v : std::string(def);
}

void SkinDefinition::writeString(std::string_view section, std::string_view key,
                                 std::string_view value) {
  Section* s = findSection(section);
  if (s == nullptr) s = &addSection(section);
  // Only the first entry of a repeated key is replaced; later duplicates keep their values.
  if (const std::ptrdiff_t i = s->indexOf(key); i >= 0) {
    s->entries[static_cast<std::size_t>(i)].value = std::string(value);
    return;
  }
  s->add(std::string(key), std::string(value));
}

void SkinDefinition::eraseSection(std::string_view section) {
  // Every section of that name, in any letter case, is removed. The positions after it shift, so
  // the whole index is rebuilt.
  std::erase_if(sections_, [&](const Section& s) { return sameName(s.name, section); });
  index_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i)
    index_.insert(sections_[i].name, i, [this](std::size_t k) { return sectionName(k); });
}

std::string SkinDefinition::sectionText(std::string_view section) const {
  std::string out;
  const Section* s = findSection(section);
  if (s == nullptr) return out;
  // The result has no "[name]" header line, and it is empty when the section is absent.
  for (const Entry& e : s->entries) out += e.key + "=" + e.value + "\r\n";
  return out;
}

std::string SkinDefinition::text() const {
  std::string out;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // A separating empty line goes before each section but the first, so the text never ends with
    // an empty line.
    if (i > 0) out += "\r\n";
    out += "[" + sections_[i].name + "]\r\n";
    for (const Entry& e : sections_[i].entries) out += e.key + "=" + e.value + "\r\n";
  }
  return out;
}

const char* const kRequiredSkinSections[5] = {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS",
                                              "SKINCONTROLS"};

std::vector<std::string> MissingSkinSections(const SkinDefinition& def) {
  std::vector<std::string> missing;
  for (const char* name : kRequiredSkinSections) {
    // A header line alone creates a section, so a section with no keys counts as present.
    if (!def.hasSection(name)) missing.emplace_back(name);
  }
  return missing;
}

bool IsSkinDefinition(const SkinDefinition& def) { return MissingSkinSections(def).empty(); }

}  // namespace skin
