// The parsed text of a skin definition (skin.ini): INI sections of keys and
// values. Section and key names match without regard to ASCII letter case;
// the first matching key of a section counts; values are kept as written,
// trimmed of blanks. A section that appears twice in the text is one section
// whose keys continue after the first part.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skin {

// Hash and equality of names without regard to ASCII letter case, for
// lookups by any string view without a lower-case copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept;
};
struct SameNameAs {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, SameNameAs>;

class SkinDefinition {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    // The first entry of each key, under the key in lower case; kept only
    // for a section of many keys (a long list), the others are searched.
    NameIndex firstOfKey;
    void add(std::string key, std::string value);
    // Index of the first entry of the key, or -1.
    std::ptrdiff_t indexOf(std::string_view key) const;
  };

  SkinDefinition() = default;
  // Lines end at CR LF, LF or CR; blanks around keys and values are trimmed;
  // empty lines, lines starting with ";" and lines outside any section or
  // without "=" are ignored. A UTF-8 byte-order mark before the first line
  // is skipped.
  static SkinDefinition Parse(std::string_view text);
  static SkinDefinition Parse(std::span<const std::string> lines);

  bool hasSection(std::string_view section) const;
  // The value of the first matching key, or null when the key or the
  // section is absent.
  const std::string* find(std::string_view section, std::string_view key) const;
  std::string readString(std::string_view section, std::string_view key,
                         std::string_view def) const;

  // Replaces the first matching key's value, or appends the key (creating
  // the section when needed).
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  void eraseSection(std::string_view section);

  const std::vector<Section>& sections() const { return sections_; }
  // The whole text, every line ended by CR LF; sections are separated by an
  // empty line.
  std::string text() const;
  // The keys of one section as "key=value" lines, each ended by CR LF.
  std::string sectionText(std::string_view section) const;

 private:
  Section* findSection(std::string_view name);
  const Section* findSection(std::string_view name) const;
  Section& addSection(std::string_view name);
  std::vector<Section> sections_;
  // Each section's place in sections_ under its name in lower case, so
  // that a definition of many sections is read in linear time.
  NameIndex index_;
};

// Splits text into lines at CR LF, LF or CR; a final line break does not
// start another line.
std::vector<std::string> SplitLines(std::string_view text);

// The five sections every skin definition must hold, in this order.
extern const char* const kRequiredSkinSections[5];
// The required sections the definition lacks (empty sections count as present).
std::vector<std::string> MissingSkinSections(const SkinDefinition& def);
bool IsSkinDefinition(const SkinDefinition& def);

}  // namespace skin
