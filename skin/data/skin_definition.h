// The parsed text of a skin definition (skin.ini): INI sections of keys and
// values. Section and key names match without regard to ASCII letter case;
// the first matching key of a section counts; values are kept as written,
// trimmed of blanks. A section that appears twice in the text is one section
// whose keys continue after the first part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skin {

// Positions of names in a list (the sections of a definition, the keys of
// a section), found without regard to ASCII letter case. An open-addressing
// table of each name's hash and position: the names stay in the list, so a
// lookup reads one small slot and then the one name it points at, and a
// definition of many thousand sections needs no allocation per name.
class NameIndex {
 public:
  static std::uint32_t Hash(std::string_view name) noexcept;

  bool empty() const { return used_ == 0; }
  void clear() {
    slots_.clear();
    used_ = 0;
  }
  // Records `position` under `name`; a name already recorded keeps its
  // first position. `nameAt(i)` gives the name at a recorded position.
  template <class NameAt>
  void insert(std::string_view name, std::size_t position, const NameAt& nameAt) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const std::uint32_t h = Hash(name);
    for (std::size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.position == kNone) {
        s = {h, static_cast<std::uint32_t>(position)};
        ++used_;
        return;
      }
      if (s.hash == h && SameName(nameAt(s.position), name)) return;
    }
  }
  // The position recorded under `name`, or -1.
  template <class NameAt>
  std::ptrdiff_t find(std::string_view name, const NameAt& nameAt) const {
    if (used_ == 0) return -1;
    const std::uint32_t h = Hash(name);
    for (std::size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.position == kNone) return -1;
      if (s.hash == h && SameName(nameAt(s.position), name)) return s.position;
    }
  }

  static bool SameName(std::string_view a, std::string_view b) noexcept;

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = kNone;
  };
  void grow();
  std::vector<Slot> slots_;  // a power of two in size, at most half used
  std::size_t used_ = 0;
};

class SkinDefinition {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    // The first entry of each key; kept only for a section of many keys
    // (a long list), the others are searched.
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
  void parseLine(std::string_view line, Section*& current, bool first);
  std::string_view sectionName(std::size_t i) const;
  Section* findSection(std::string_view name);
  const Section* findSection(std::string_view name) const;
  Section& addSection(std::string_view name);
  std::vector<Section> sections_;
  // Each section's place in sections_, so that a definition of many
  // sections is read in linear time.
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
