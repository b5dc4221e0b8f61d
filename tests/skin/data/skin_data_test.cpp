// TbsSkinData: reading packages of every version into pictures and data,
// the messages windows receive, the refusal of bad packages, the lookups
// and the references it holds; TbsResourceStrData and its table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "package_bytes.h"
#include "skin/data/kind_tables.h"
#include "skin/data/more_control_data.h"
#include "skin/data/package_stream.h"
#include "skin/data/skin_data.h"
#include "skin/data/zlib_streams.h"
#include "ui/graphics/bmp.h"

namespace {

using skin::TbsCompressedStoredSkin;
using skin::TbsSkinData;
using testpkg::Bytes;
using testpkg::Package;

// One delivered skin message; `empty` captures the sender's state at the moment of delivery, so
// tests can tell at which step of a change the skin was already cleared or already loaded.
struct Received {
  std::string window;
  int message;
  TbsSkinData* sender;
  std::intptr_t param;
  bool empty;  // the sender's Empty while the message was handled
};

// Several windows share one log, so the order in which a broadcast visits them can be read back as
// a single sequence.
class RecordingWindow : public skin::SkinMessageListener {
 public:
  RecordingWindow(std::string name, std::vector<Received>* log)
      : name_(std::move(name)), log_(log) {}
  void skinMessage(int message, TbsSkinData* sender, std::intptr_t param) override {
    log_->push_back({name_, message, sender, param, sender->Empty()});
  }

 private:
  std::string name_;
  std::vector<Received>* log_;
};

// Open windows as a plain vector; window(i) indexes it unchecked, and tests that change the vector
// during a broadcast rely on the count being asked again.
class WindowList : public skin::SkinWindowList {
 public:
  std::vector<skin::SkinMessageListener*> windows;
  int windowCount() const override { return static_cast<int>(windows.size()); }
  skin::SkinMessageListener* window(int i) const override {
    return windows[static_cast<std::size_t>(i)];
  }
};

// Reduces the log to "window:message" strings, e.g. the owner receiving 1225 gives "owner:1225",
// so whole broadcasts compare as one vector.
std::vector<std::string> sequence(const std::vector<Received>& log) {
  std::vector<std::string> out;
  for (const Received& r : log) out.push_back(r.window + ":" + std::to_string(r.message));
  return out;
}

// The package is serialized, zlib-compressed and stored, which is the form both
// setCompressedStoredSkin and ReadPackage read.
void store(TbsCompressedStoredSkin& s, const Package& p) {
  s.setCompressedData(testpkg::Compress(p.bytes()));
}

// Besides valid keys this text holds entries the reader must skip: object 2 has the unknown kind
// "weird", control 1 has no colon, control 2 spells its kind "Button"; controls 0 and 3 both name
// section "button", and activepicturescount=2 with only key 0 leaves the second name empty.
const char* kDefinition =
    "[VERSION]\r\nskinname=Blue\r\nskinauthor=Me\r\nauthoremail=me@x\r\nauthorurl=http://x\r\n"
    "skincomments=c\r\n"
    "[PICTURES]\r\npicture=p.bmp\r\nmask=m.bmp\r\nactivepicturescount=2\r\n0=a.bmp\r\n"
    "[FORMINFO]\r\nclientrect=7,27,371,112\r\nlefttoppoint=3,20\r\n"
    "[POPUPWINDOW]\r\nwindowpictureindex=1\r\n"
    "[HINTWINDOW]\r\nwindowpictureindex=0\r\nfontheight=11\r\n"
    "[SKINOBJECTS]\r\ncount=3\r\n0=close:stdbutton\r\n1=deco:userobject\r\n2=x:weird\r\n"
    "[SKINCONTROLS]\r\ncount=6\r\n0=button:button\r\n1=nocolon\r\n2=thing:Button\r\n"
    "3=button:panel\r\n4=list:listbox\r\n5=tree:treeview\r\n"
    "[close]\r\ncommand=cmclose\r\nskinrect=1,2,3,4\r\n"
    "[button]\r\nskinrect=0,0,60,20\r\n[list]\r\n";

// Version 3 by default: picture 6x4 with red 1, no inactive picture (flag 1), mask 6x4 with red 2,
// and active pictures 3x3 (red 3) and 4x2 (red 4), so each can be told apart by size or colour.
Package fullPackage() {
  Package p;
  p.picture = testpkg::Bmp24(6, 4, 1);
  p.mask = testpkg::Bmp24(6, 4, 2);
  p.active = {testpkg::Bmp24(3, 3, 3), testpkg::Bmp24(4, 2, 4)};
  p.text = kDefinition;
  return p;
}

class SkinDataTest : public testing::Test {
 protected:
  std::vector<Received> log;
  RecordingWindow owner{"owner", &log};
  RecordingWindow login{"login", &log};
  RecordingWindow course{"course", &log};
  WindowList windows;
  TbsCompressedStoredSkin stored;
  std::unique_ptr<TbsSkinData> data;

  void SetUp() override {
    // The owner is also in the list of open windows; it is told once, first.
    windows.windows = {&login, &owner, &course};
    // The owner goes first and the window list second; the owner also appears in that list,
    // between login and course.
    data = std::make_unique<TbsSkinData>(&owner, &windows);
  }
};

TEST_F(SkinDataTest, ReadsEveryPartOfAPackage) {
  store(stored, fullPackage());
  data->setCompressedStoredSkin(&stored);
  ASSERT_FALSE(data->Empty());
  EXPECT_EQ(data->SkinName(), "Blue");
  EXPECT_EQ(data->SkinAuthor(), "Me");
  EXPECT_EQ(data->AuthorEmail(), "me@x");
  EXPECT_EQ(data->AuthorURL(), "http://x");
  EXPECT_EQ(data->SkinComments(), "c");
  EXPECT_EQ(data->Picture().width(), 6);
  // Bmp24 puts blue x, green y and red `red` in each pixel, so (5, 3) of the picture made with red
  // 1 reads rgb(1, 3, 5).
  EXPECT_EQ(data->Picture().pixel(5, 3), gfx::Color::rgb(1, 3, 5));
  EXPECT_TRUE(data->InactivePicture().empty());
  EXPECT_EQ(data->MaskPicture().pixel(0, 0), gfx::Color::rgb(2, 0, 0));
  ASSERT_EQ(data->ActivePictures().size(), 2u);
  EXPECT_EQ(data->ActivePictures()[1].width(), 4);
  // ActivePicture returns a pointer into ActivePictures for an index in range and nullptr for one
  // past the end or negative.
  EXPECT_EQ(data->ActivePicture(1), &data->ActivePictures()[1]);
  EXPECT_EQ(data->ActivePicture(2), nullptr);
  EXPECT_EQ(data->ActivePicture(-1), nullptr);
  EXPECT_EQ(data->PictureName(), "p.bmp");
  EXPECT_EQ(data->MaskName(), "m.bmp");
  EXPECT_EQ(data->ActivePictureNames(), (std::vector<std::string>{"a.bmp", ""}));
  // With the mask name the mask area became the client rect; the corner moved in.
  EXPECT_EQ(data->FormInfo().maskRectArea, (gfx::Rect{7, 27, 371, 112}));
  EXPECT_EQ(data->FormInfo().leftTopPoint, (gfx::Point{7, 27}));
  EXPECT_EQ(data->PopupWindow().windowPictureIndex, 1);
  EXPECT_EQ(data->HintWindow().fontHeight, 11);
  // No fontname key is given in [HINTWINDOW], so the name is the default one.
  EXPECT_EQ(data->HintWindow().fontName, "Arial");
}

TEST_F(SkinDataTest, ListsKeepEntryOrderSkipUnknownKindsAndFindExactNames) {
  store(stored, fullPackage());
  data->setCompressedStoredSkin(&stored);
  // Three objects are declared; "x:weird" is skipped, leaving close and deco.
  ASSERT_EQ(data->ObjectDataList().size(), 2u);
  auto* close = dynamic_cast<skin::TbsDataSkinStdButton*>(data->ObjectDataList()[0].get());
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->command, skin::StdCommand::Close);
  EXPECT_EQ(close->skinRect, (gfx::Rect{1, 2, 3, 4}));
  EXPECT_EQ(data->FindObjectData("deco"), 1);

  // Six controls are declared; "nocolon" and "thing:Button" are skipped, so the list holds button,
  // panel (reading section button), list and tree, and tree ends up at index 3.
  ASSERT_EQ(data->ControlDataList().size(), 4u);
  EXPECT_EQ(skin::ControlKindWord(*data->ControlDataList()[0]), "button");
  EXPECT_EQ(skin::ControlKindWord(*data->ControlDataList()[1]), "panel");
  // The same section twice: two objects, both reading it; lookups find the first.
  EXPECT_EQ(data->ControlDataList()[1]->skinRect, (gfx::Rect{0, 0, 60, 20}));
  EXPECT_EQ(data->FindControlData("button"), 0);
  // Lookups compare names exactly, so a capital letter or an empty name finds nothing.
  EXPECT_EQ(data->FindControlData("Button"), -1);
  EXPECT_EQ(data->FindControlData("tree"), 3);
  EXPECT_EQ(data->FindControlData(""), -1);
  // Each skipped entry is reported as its section name, a space and the key=value line as written.
  EXPECT_EQ(data->SkippedEntries(),
            (std::vector<std::string>{"SKINOBJECTS 2=x:weird", "SKINCONTROLS 1=nocolon",
                                      "SKINCONTROLS 2=thing:Button"}));
}

TEST_F(SkinDataTest, MessagesGoToTheOwnerFirstThenEveryOtherWindowInOrder) {
  store(stored, fullPackage());
  data->setCompressedStoredSkin(&stored);
  // Three broadcasts, 1225 then 1226 then 1227; each reaches the owner first and then the list in
  // order, passing over the owner's own entry there.
  EXPECT_EQ(sequence(log), (std::vector<std::string>{"owner:1225", "login:1225", "course:1225",
                                                     "owner:1226", "login:1226", "course:1226",
                                                     "owner:1227", "login:1227", "course:1227"}));
  for (const Received& r : log) {
    EXPECT_EQ(r.sender, data.get());
    EXPECT_EQ(r.param, 1000);
    // The skin is already empty while 1225 is delivered and loaded by the time 1226 and 1227
    // arrive.
    EXPECT_EQ(r.empty, r.message == skin::SkinChanging);
  }
  // Setting the same stored skin again reads it again, with all messages.
  log.clear();
  data->setCompressedStoredSkin(&stored);
  // Nine messages: three broadcasts times three windows.
  EXPECT_EQ(log.size(), 9u);
  // Null keeps the skin and says nothing.
  log.clear();
  data->setCompressedStoredSkin(nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(data->Empty());
  EXPECT_EQ(data->SkinName(), "Blue");
}

// A stored skin that was never given compressed data is not read, so the loaded skin and its four
// controls stay and no message is sent.
TEST_F(SkinDataTest, AnEmptyStoredSkinChangesNothing) {
  store(stored, fullPackage());
  data->setCompressedStoredSkin(&stored);
  log.clear();
  TbsCompressedStoredSkin empty;
  data->setCompressedStoredSkin(&empty);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(data->Empty());
  EXPECT_EQ(data->ControlDataList().size(), 4u);
}

// Every window that heard the change start hears it end, with the skin
// empty: each returns to the default look with working frames.
const std::vector<std::string> kChangeToNoSkin = {
    "owner:1225", "login:1225", "course:1225", "owner:1226", "login:1226",
    "course:1226", "owner:1227", "login:1227", "course:1227"};

// Version 4 is not read, yet the setter does not throw out of the test, and the windows still
// receive the whole change with the skin left empty.
TEST_F(SkinDataTest, VersionFourLeavesTheSkinEmptyAndEndsTheChange) {
  Package p = fullPackage();
  p.version = 4;
  store(stored, p);
  data->setCompressedStoredSkin(&stored);
  EXPECT_TRUE(data->Empty());
  EXPECT_EQ(sequence(log), kChangeToNoSkin);
  EXPECT_TRUE(data->ActivePictures().empty());
}

// ReadPackage is called directly here; for version 2 two more flagged pictures follow the mask, a
// 9x9 one and an absent one, and the first active picture still being 3 wide shows the reader went
// past both.
TEST_F(SkinDataTest, OlderVersionsReadLikeVersionThreeAndTwoSkipsItsLegacyPictures) {
  for (std::int32_t version : {0, 1, 2, 3}) {
    Package p = fullPackage();
    p.version = version;
    if (version == 2) p.legacy = {testpkg::Bmp24(9, 9, 9), Bytes{}};
    store(stored, p);
    data->ReadPackage(stored);
    ASSERT_FALSE(data->Empty()) << version;
    EXPECT_EQ(data->ActivePictures().size(), 2u) << version;
    EXPECT_EQ(data->ActivePictures()[0].width(), 3) << version;
    EXPECT_EQ(data->SkinName(), "Blue") << version;
  }
}

TEST_F(SkinDataTest, ACountOfZeroOrLessMeansTheTextFollowsTheCount) {
  // A count of zero or less yields no active pictures, and even -2000000000 makes no allocation
  // attempt; the definition is read right after the count.
  for (std::int32_t count : {0, -1, -2000000000}) {
    Package p;
    p.overrideCount = true;
    p.countOverride = count;
    p.text = testpkg::MinimalDefinition();
    store(stored, p);
    data->ReadPackage(stored);
    ASSERT_FALSE(data->Empty()) << count;
    EXPECT_TRUE(data->ActivePictures().empty());
    EXPECT_EQ(data->SkinName(), "Test");
  }
}

TEST_F(SkinDataTest, TheDefinitionRunsToTheLastByte) {
  Package p;
  // No final line break: the last key still counts.
  p.text = testpkg::MinimalDefinition("[HINTWINDOW]\r\nfontheight=23");
  store(stored, p);
  data->ReadPackage(stored);
  EXPECT_EQ(data->HintWindow().fontHeight, 23);
}

// `name` becomes the suffix of the test name; `bytes` builds the stream before compression.
struct BadPackage {
  const char* name;
  std::function<Bytes()> bytes;
};

class BadPackages : public SkinDataTest, public testing::WithParamInterface<BadPackage> {};

// A good package is read first, so the test also shows that the skin already loaded is thrown away
// when the next read fails.
TEST_P(BadPackages, FailCleanlyLeaveTheSkinEmptyAndEndTheChange) {
  store(stored, fullPackage());
  data->ReadPackage(stored);
  log.clear();
  stored.setCompressedData(testpkg::Compress(GetParam().bytes()));
  EXPECT_THROW(data->ReadPackage(stored), std::exception);
  EXPECT_TRUE(data->Empty());
  EXPECT_EQ(sequence(log), kChangeToNoSkin);
  for (const Received& r : log) {
    if (r.message != skin::SkinChanging) {
      // Each message after the first sees an empty skin, so no window lays itself out against
      // half-read data.
      EXPECT_TRUE(r.empty) << r.window;
    }
  }
  // Nothing of the skin before, nor of the bad package, stays behind.
  EXPECT_TRUE(data->ActivePictures().empty());
  EXPECT_TRUE(data->Picture().empty());
  EXPECT_TRUE(data->ControlDataList().empty());
}

// Version 3, three absence flags, the given count, then a single 2x2 BMP and no definition, so any
// count above one runs out of bytes.
Bytes withCount(std::int32_t count) {
  Bytes b;
  testpkg::Int32(b, 3);
  b.insert(b.end(), {1, 1, 1});
  testpkg::Int32(b, count);
  testpkg::Append(b, testpkg::Bmp24(2, 2));
  return b;
}

Bytes hugeBmpHeader() {
  Bytes bmp = testpkg::Bmp24(2, 2);
  // Width and height claim 60000 x 60000 pixels: gigabytes that are not there.
  for (int i = 0; i < 4; ++i) {
    // In Bmp24's layout the 14-byte file header and the 4-byte header size come first, which puts
    // width at offset 18 and height at offset 22.
    bmp[18 + i] = static_cast<std::uint8_t>(60000 >> (8 * i));
    bmp[22 + i] = static_cast<std::uint8_t>(60000 >> (8 * i));
  }
  Bytes b;
  testpkg::Int32(b, 3);
  b.push_back(0);
  testpkg::Append(b, bmp);
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    All, BadPackages,
    testing::Values(
        BadPackage{"TruncatedVersion",
                   [] {
                     // Only two of the four version bytes are present.
                     return Bytes{3, 0};
                   }},
        BadPackage{"MissingFlag",
                   [] {
                     // The version is complete, but the first picture flag is absent.
                     return Bytes{3, 0, 0, 0};
                   }},
        BadPackage{"FlagThenTruncatedBmp",
                   [] {
                     Bytes b;
                     testpkg::Int32(b, 3);
                     b.push_back(0);
                     Bytes bmp = testpkg::Bmp24(8, 8);
                     // The 8x8 image is 54 + 24 * 8 = 246 bytes; cutting 20 leaves 226, so the
                     // pixel rows end early.
                     bmp.erase(bmp.end() - 20, bmp.end());
                     testpkg::Append(b, bmp);
                     return b;
                   }},
        BadPackage{"BmpHeaderClaimsGigabytes", hugeBmpHeader},
        BadPackage{"HugeActivePictureCount", [] { return withCount(2000000000); }},
        BadPackage{"CountOneMoreThanThePictures", [] { return withCount(2); }},
        BadPackage{"MissingCount",
                   [] {
                     Bytes b;
                     testpkg::Int32(b, 3);
                     // After the three flags only one byte of the four-byte count remains.
                     b.insert(b.end(), {1, 1, 1, 0});
                     return b;
                   }},
        BadPackage{"EmptyRectValue",
                   [] {
                     Package p;
                     // MinimalDefinition's [FORMINFO] has no clientrect, so the empty value in the
                     // repeated section is the first one and is read, and an empty rect fails.
                     p.text = testpkg::MinimalDefinition() + "[FORMINFO]\r\nclientrect=\r\n";
                     return p.bytes();
                   }},
        BadPackage{"RectWithThreeNumbersInAControl",
                   [] {
                     Package p;
                     p.text =
                         "[VERSION]\r\n[PICTURES]\r\n[FORMINFO]\r\n[SKINOBJECTS]\r\n"
                         "[SKINCONTROLS]\r\ncount=1\r\n0=b:button\r\n[b]\r\nskinrect=1,2,3\r\n";
                     // A skinrect with three numbers fails while the control's section is read,
                     // even though [VERSION] has no keys.
                     return p.bytes();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinDataTest, CorruptCompressedBytesPropagateAsDecompressionErrors) {
  Bytes c = testpkg::Compress(fullPackage().bytes());
  // From byte 4 on, every third byte of the compressed stream is XORed with 0xA5; the test expects
  // the zlib error type itself to reach the caller.
  for (std::size_t i = 4; i < c.size(); i += 3) c[i] ^= 0xA5;
  stored.setCompressedData(c);
  EXPECT_THROW(data->ReadPackage(stored), skin::EZlibError);
  EXPECT_TRUE(data->Empty());
}

TEST_F(SkinDataTest, APackageThatInflatesPastTheLimitIsRefused) {
  Package p;
  // 3 << 20 is 3145728 bytes of ';', which compresses to under 100000 bytes; the limit applies to
  // the inflated size, so 1 MB refuses it and 4 MB accepts it.
  p.text = testpkg::MinimalDefinition() + std::string(3 << 20, ';');  // 3 MB of comment
  store(stored, p);
  EXPECT_LT(stored.compressedData().size(), 100000u);
  data->setMaxPackageSize(1 << 20);
  EXPECT_THROW(data->ReadPackage(stored), skin::ESkinPackageError);
  EXPECT_TRUE(data->Empty());
  data->setMaxPackageSize(4 << 20);
  data->ReadPackage(stored);
  EXPECT_FALSE(data->Empty());
}

// Pictures that each claim a size within reason, but together more pixels
// than any skin holds, from a package of a few kilobytes.
TEST_F(SkinDataTest, ThePicturesOfAPackageShareOnePixelBudget) {
  const int each = 1024 * 1024;
  // Each picture claims 1024 * 1024 = 1048576 pixels; `fit` is how many whole pictures of that
  // size the budget holds, by integer division.
  const int fit = static_cast<int>(skin::kPackagePixelBudget / each);
  for (const int count : {fit, fit + 1}) {
    SCOPED_TRACE(count);
    Package p;
    p.picture = testpkg::Rle8Bmp(1024, 1024);
    // The main picture plus count - 1 active pictures makes `count` pictures, each a 60-byte
    // Rle8Bmp, so the budget counts the pixels the headers claim and not the bytes stored.
    p.active.assign(static_cast<std::size_t>(count - 1), testpkg::Rle8Bmp(1024, 1024));
    p.text = testpkg::MinimalDefinition();
    store(stored, p);
    EXPECT_LT(stored.compressedData().size(), 4096u);
    if (count == fit) {
      data->ReadPackage(stored);
      EXPECT_EQ(data->ActivePictures().size(), static_cast<std::size_t>(count - 1));
    } else {
      EXPECT_THROW(data->ReadPackage(stored), skin::ESkinPackageError);
      EXPECT_TRUE(data->Empty());
    }
  }
}

TEST_F(SkinDataTest, AFailedReadKeepsNothingOfWhatWasReadSoFar) {
  Package p = fullPackage();
  // The repeated [list] section continues the one in kDefinition, so the listbox control reads
  // itemrect=1, a single number, and the conversion fails after the earlier sections have been
  // read.
  p.text += "[SKINCONTROLS]\r\n[list]\r\nitemrect=1\r\n";
  store(stored, p);
  EXPECT_THROW(data->ReadPackage(stored), skin::EConvertError);
  EXPECT_TRUE(data->Empty());
  EXPECT_TRUE(data->ActivePictures().empty());
  // Even the control read before the failure can no longer be found.
  EXPECT_EQ(data->FindControlData("button"), -1);
  EXPECT_EQ(sequence(log), kChangeToNoSkin);
}

TEST_F(SkinDataTest, DestroyingTheStoredSkinClearsTheReferenceAndKeepsTheSkin) {
  auto own = std::make_unique<TbsCompressedStoredSkin>();
  store(*own, fullPackage());
  data->setCompressedStoredSkin(own.get());
  log.clear();
  // Destroying the stored skin clears the data's reference to it without a message, and the skin
  // already loaded stays.
  own.reset();
  EXPECT_EQ(data->CompressedStoredSkin(), nullptr);
  EXPECT_FALSE(data->Empty());
  EXPECT_EQ(data->SkinName(), "Blue");
  EXPECT_TRUE(log.empty());
}

// What a user of the skin sees of it when told that it goes: the windows lay
// themselves out again then and ask it for its sections.
struct RemovalWitness : skin::RemovalListener {
  // Records its name in the shared order and, from inside the notification, checks what the
  // removed component still offers.
  explicit RemovalWitness(std::vector<std::string>* order, std::string name)
      : order(order), name(std::move(name)) {}
  void componentRemoved(skin::DataComponent& c) override {
    order->push_back(name);
    const auto* skin = dynamic_cast<TbsSkinData*>(&c);
    whole = skin != nullptr;
    // True only if the component is a TbsSkinData that is empty, with no controls, and cannot find
    // a control it had before.
    emptyThen = whole && skin->Empty() && skin->ControlDataList().empty() &&
                skin->FindControlData("button") == -1;
    if (onRemoved) onRemoved();
  }
  std::vector<std::string>* order;
  std::string name;
  bool whole = false;
  bool emptyThen = false;
  std::function<void()> onRemoved;
};

TEST_F(SkinDataTest, ItsUsersAreToldOfItsEndOnceEachWhileItIsAWholeEmptySkin) {
  store(stored, fullPackage());
  data->setCompressedStoredSkin(&stored);
  ASSERT_FALSE(data->Empty());
  std::vector<std::string> order;
  RemovalWitness first(&order, "first"), second(&order, "second"), third(&order, "third"),
      late(&order, "late");
  // Each witness is registered once before destruction starts.
  for (RemovalWitness* w : {&first, &second, &third}) data->addRemovalListener(w);
  // The first takes the third off the list, registers another and itself
  // again while it is told.
  TbsSkinData* going = data.get();
  // During its notification the first witness removes third before third is told, adds late, which
  // is then told in the same pass, and adds itself again without being told twice.
  first.onRemoved = [&] {
    going->removeRemovalListener(&third);
    going->addRemovalListener(&late);
    going->addRemovalListener(&first);
  };
  // Destroying the data sends the removal notices.
  data.reset();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
  for (const RemovalWitness* w : {&first, &second, &late}) {
    EXPECT_TRUE(w->whole) << w->name;
    EXPECT_TRUE(w->emptyThen) << w->name;
  }
}

TEST_F(SkinDataTest, TheTextTableSetterTellsEveryWindowAndRemovalClearsIt) {
  auto strings = std::make_unique<skin::TbsResourceStrData>();
  data->setResourceStrData(strings.get());
  // Setting a text table broadcasts 1274 to the owner and then to the other windows.
  EXPECT_EQ(sequence(log), (std::vector<std::string>{"owner:1274", "login:1274", "course:1274"}));
  log.clear();
  strings.reset();
  EXPECT_EQ(data->ResourceStrData(), nullptr);
  // Destroying the table only clears the reference, with no message, while an explicit null
  // setting broadcasts to all three windows again.
  EXPECT_TRUE(log.empty());
  data->setResourceStrData(nullptr);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SkinDataTest, InTheDesignStateSettersOnlyStore) {
  store(stored, fullPackage());
  // In the design state the stored skin and the text table are kept as references only, with no
  // read and no broadcast.
  data->setDesigning(true);
  data->setCompressedStoredSkin(&stored);
  skin::TbsResourceStrData strings;
  data->setResourceStrData(&strings);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(data->Empty());
  EXPECT_EQ(data->CompressedStoredSkin(), &stored);
  // Detaches the table before the local goes out of scope.
  data->setResourceStrData(nullptr);
}

TEST_F(SkinDataTest, ResetAndReleaseDropTheLoadedData) {
  store(stored, fullPackage());
  data->ReadPackage(stored);
  // ReleaseDataObjects empties the lists and active pictures and sets the window picture indices
  // back to -1, but the main picture stays.
  data->ReleaseDataObjects();
  EXPECT_TRUE(data->ObjectDataList().empty());
  EXPECT_TRUE(data->ControlDataList().empty());
  EXPECT_TRUE(data->ActivePictures().empty());
  EXPECT_EQ(data->PopupWindow().windowPictureIndex, -1);
  EXPECT_EQ(data->HintWindow().windowPictureIndex, -1);
  EXPECT_FALSE(data->Picture().empty());
  // ResetSkin also drops the pictures and the mask name, which leaves the skin empty.
  data->ResetSkin();
  EXPECT_TRUE(data->Picture().empty());
  EXPECT_TRUE(data->MaskPicture().empty());
  EXPECT_EQ(data->MaskName(), "");
  EXPECT_TRUE(data->Empty());
}

TEST_F(SkinDataTest, AnyNonZeroFlagMeansThePictureIsAbsent) {
  Bytes b;
  testpkg::Int32(b, 3);
  // Flag 0 means a picture follows; the flags 0xFF and 7 after it both mean the picture is absent,
  // so no bytes follow them.
  b.push_back(0);
  testpkg::Append(b, testpkg::Bmp24(2, 3, 9));
  b.push_back(0xFF);
  b.push_back(7);
  testpkg::Int32(b, 0);
  testpkg::Append(b, testpkg::MinimalDefinition());
  stored.setCompressedData(testpkg::Compress(b));
  data->ReadPackage(stored);
  ASSERT_FALSE(data->Empty());
  EXPECT_EQ(data->Picture().height(), 3);
  EXPECT_TRUE(data->InactivePicture().empty());
  EXPECT_TRUE(data->MaskPicture().empty());
}

// Closes another window while it handles a message, as a window may do.
class ClosingWindow : public skin::SkinMessageListener {
 public:
  ClosingWindow(WindowList* list, std::vector<Received>* log) : list_(list), log_(log) {}
  void skinMessage(int message, TbsSkinData* sender, std::intptr_t param) override {
    log_->push_back({"closer", message, sender, param, sender->Empty()});
    list_->windows.pop_back();
  }

 private:
  WindowList* list_;
  std::vector<Received>* log_;
};

TEST(SkinDataAlone, AWindowClosedDuringABroadcastIsNotVisited) {
  std::vector<Received> log;
  WindowList windows;
  ClosingWindow closer(&windows, &log);
  RecordingWindow a("a", &log), b("b", &log);
  windows.windows = {&a, &closer, &b};
  // With a null owner no window is told first, and because closer removes b, the loop stops after
  // closer.
  TbsSkinData data(nullptr, &windows);
  data.BroadcastSkinMessage(skin::SkinChanging);
  EXPECT_EQ(sequence(log), (std::vector<std::string>{"a:1225", "closer:1225"}));
}

TEST(SkinDataAlone, AWindowlessOwnerSendsOnlyToTheOpenWindows) {
  std::vector<Received> log;
  RecordingWindow a("a", &log);
  WindowList windows;
  windows.windows = {&a};
  TbsSkinData data(nullptr, &windows);
  EXPECT_TRUE(data.Empty());
  // Before any package is read, the picture indices of a new skin data start at -1.
  EXPECT_EQ(data.FormInfo().bgPictureIndex, -1);
  EXPECT_EQ(data.PopupWindow().maskPictureIndex, -1);
  data.BroadcastSkinMessage(skin::SkinChanged);
  EXPECT_EQ(sequence(log), std::vector<std::string>{"a:1226"});
}

TEST(ResourceStrings, TheBuiltInTableAndCaseInsensitiveLookup) {
  skin::TbsResourceStrData strings;
  // The table starts with 115 entries in KEY=value form and character set 1.
  EXPECT_EQ(strings.ResStrings().size(), 115u);
  EXPECT_EQ(strings.CharSet(), 1);
  EXPECT_EQ(strings.ResStrings().front(), "MI_MINCAPTION=Mi&nimize");
  EXPECT_EQ(strings.ResStrings().back().rfind("FIND_REPLACE_CLOSE=", 0), 0u);
  EXPECT_EQ(strings.GetResStr("mi_mincaption"), "Mi&nimize");
  EXPECT_EQ(strings.GetResStr("MSG_BTN_NOTOALL"), "N&oToAll");
  EXPECT_EQ(strings.GetResStr("FLV_MODIFIED"), "Modified");
  EXPECT_EQ(strings.GetResStr("NO_SUCH_KEY"), "");
  // The value is everything after the first '=', so "A=1=2" gives "1=2"; the later "a=second"
  // matches the same key regardless of case but is not used, and "B" without '=' gives an empty
  // string.
  strings.setResStrings({"A=1=2", "a=second", "B"});
  EXPECT_EQ(strings.GetResStr("a"), "1=2");
  EXPECT_EQ(strings.GetResStr("B"), "");
  // FillDefaultStrings replaces the custom entries with the built-in table again.
  strings.FillDefaultStrings();
  EXPECT_EQ(strings.GetResStr("CLOSEBUTTON_HINT"), "Close");
}

}  // namespace
