// The object and control data classes: kind tables, the keys each class
// reads, the fix-ups after reading and the sections WriteSection produces.
#include <gtest/gtest.h>

#include <iterator>
#include <typeinfo>

#include "skin/data/control_data.h"
#include "skin/data/kind_tables.h"
#include "skin/data/more_control_data.h"
#include "skin/data/object_data.h"

namespace {

using gfx::Point;
using gfx::Rect;
using skin::SkinDefinition;

// Parses the text as the body of a section named "sec", makes the data class for `kind` from the
// object table, or from the control table when `object` is false, checks its dynamic type is T,
// reads the section into it and hands it back as T.
template <class T>
std::unique_ptr<T> readAs(const char* kind, const std::string& sectionText, bool object = true) {
  const SkinDefinition def = SkinDefinition::Parse("[sec]\n" + sectionText);
  if (object) {
    auto obj = skin::CreateObjectData(kind, "sec");
    // The streamed kind word names which table entry made the wrong class.
    EXPECT_NE(dynamic_cast<T*>(obj.get()), nullptr) << kind;
    obj->ReadSection(def);
    return std::unique_ptr<T>(dynamic_cast<T*>(obj.release()));
  }
  auto ctrl = skin::CreateControlData(kind, "sec");
  EXPECT_NE(dynamic_cast<T*>(ctrl.get()), nullptr) << kind;
  ctrl->ReadSection(def);
  return std::unique_ptr<T>(dynamic_cast<T*>(ctrl.release()));
}

// Same as readAs, but looks the kind up in the control table.
template <class T>
std::unique_ptr<T> readControl(const char* kind, const std::string& sectionText) {
  return readAs<T>(kind, sectionText, false);
}

// Each kind word with the class it must make, written out here rather than
// read from the tables under test, so a word dropped, misspelt or pointed at
// the wrong class fails.

TEST(KindTables, EveryWordMakesItsOwnClassAndOthersNothing) {
  // Holding a type_info reference lets the loops compare the exact dynamic type, not just a base
  // class.
  struct Row {
    const char* word;
    const std::type_info& type;
  };
  // Object kind words with the class each must create.
  const Row objects[] = {
      {"menuitem", typeid(skin::TbsDataSkinMenuItem)},
      {"mainmenubaritem", typeid(skin::TbsDataSkinMainMenuBarItem)},
      {"stdbutton", typeid(skin::TbsDataSkinStdButton)},
      {"mainmenubarbutton", typeid(skin::TbsDataSkinMainMenuBarButton)},
      {"button", typeid(skin::TbsDataSkinButton)},
      {"caption", typeid(skin::TbsDataSkinCaption)},
      {"animate", typeid(skin::TbsDataSkinAnimate)},
      {"userobject", typeid(skin::TbsDataUserObject)},
  };
  // Control kind words; "button" appears in both tables and must make a different class in each.
  const Row controls[] = {
      {"panel", typeid(skin::TbsDataSkinPanelControl)},
      {"expanel", typeid(skin::TbsDataSkinExPanelControl)},
      {"menubutton", typeid(skin::TbsDataSkinMenuButtonControl)},
      {"button", typeid(skin::TbsDataSkinButtonControl)},
      {"checkradio", typeid(skin::TbsDataSkinCheckRadioControl)},
      {"gauge", typeid(skin::TbsDataSkinGaugeControl)},
      {"splitter", typeid(skin::TbsDataSkinSplitterControl)},
      {"trackbar", typeid(skin::TbsDataSkinTrackBarControl)},
      {"label", typeid(skin::TbsDataSkinLabelControl)},
      {"stdlabel", typeid(skin::TbsDataSkinStdLabelControl)},
      {"updown", typeid(skin::TbsDataSkinUpDownControl)},
      {"grid", typeid(skin::TbsDataSkinGridControl)},
      {"tab", typeid(skin::TbsDataSkinTabControl)},
      {"mainmenubar", typeid(skin::TbsDataSkinMainMenuBar)},
      {"controlbar", typeid(skin::TbsDataSkinControlBar)},
      {"memo", typeid(skin::TbsDataSkinMemoControl)},
      {"edit", typeid(skin::TbsDataSkinEditControl)},
      {"checklistbox", typeid(skin::TbsDataSkinCheckListBox)},
      {"listbox", typeid(skin::TbsDataSkinListBox)},
      {"combobox", typeid(skin::TbsDataSkinComboBox)},
      {"scrollbar", typeid(skin::TbsDataSkinScrollBarControl)},
      {"spinedit", typeid(skin::TbsDataSkinSpinEditControl)},
      {"scrollbox", typeid(skin::TbsDataSkinScrollBoxControl)},
      {"treeview", typeid(skin::TbsDataSkinTreeView)},
      {"bevel", typeid(skin::TbsDataSkinBevel)},
      {"slider", typeid(skin::TbsDataSkinSlider)},
      {"listview", typeid(skin::TbsDataSkinListView)},
      {"richedit", typeid(skin::TbsDataSkinRichEdit)},
  };
  for (const Row& row : objects) {
    auto obj = skin::CreateObjectData(row.word, "x");
    ASSERT_NE(obj, nullptr) << row.word;
    // Exact typeid equality fails if a word makes a base or a sibling class.
    EXPECT_TRUE(typeid(*obj) == row.type) << row.word << " made " << typeid(*obj).name();
    // The reverse lookup must give back the same word, so reading and writing use one spelling.
    EXPECT_EQ(skin::ObjectKindWord(*obj), row.word);
    // The section name passed in is kept on the object.
    EXPECT_EQ(obj->sectionName, "x");
  }
  for (const Row& row : controls) {
    auto ctrl = skin::CreateControlData(row.word, "x");
    ASSERT_NE(ctrl, nullptr) << row.word;
    EXPECT_TRUE(typeid(*ctrl) == row.type) << row.word << " made " << typeid(*ctrl).name();
    EXPECT_EQ(skin::ControlKindWord(*ctrl), row.word);
  }
  // The tables hold these words and no others.
  EXPECT_EQ(skin::ObjectKindWords().size(), std::size(objects));
  EXPECT_EQ(skin::ControlKindWords().size(), std::size(controls));
  // Lookup is exact: upper case, surrounding spaces and the empty word all give null.
  for (const char* bad : {"Button", "stdButton", "", " button", "mainmenuitem", "custom"}) {
    EXPECT_EQ(skin::CreateObjectData(bad, "x"), nullptr) << bad;
  }
  for (const char* bad : {"Panel", "", "panel ", "customcontrol", "hintwindow"}) {
    EXPECT_EQ(skin::CreateControlData(bad, "x"), nullptr) << bad;
  }
  // Subclasses are told apart: a main menu bar button is a std button too.
  auto bb = skin::CreateObjectData("mainmenubarbutton", "x");
  // The dynamic_cast succeeds through the base, which is why the exact typeid check above is
  // needed to tell the classes apart.
  EXPECT_NE(dynamic_cast<skin::TbsDataSkinStdButton*>(bb.get()), nullptr);
  auto memo = skin::CreateControlData("memo", "x");
  EXPECT_NE(dynamic_cast<skin::TbsDataSkinEditControl*>(memo.get()), nullptr);
}

// The std button fills the keys it shares with other objects (hint, picture index, rects,
// morphing) and its own command and restore rects; the key disableskinrsect fills disableSkinRect.
TEST(ObjectData, StdButtonReadsItsParentsKeysAndTheCommandWord) {
  auto b = readAs<skin::TbsDataSkinStdButton>(
      "stdbutton",
      "hint=Close it\nactivepictureindex=2\nskinrect=1,2,3,4\ndownrect=5,6,7,8\n"
      "disableskinrsect=9,10,11,12\ncommand=cmclose\nrestorerect=1,1,2,2\nmorphing=1\n"
      "morphkind=mkleftslide\n");
  EXPECT_EQ(b->hint, "Close it");
  EXPECT_EQ(b->activePictureIndex, 2);
  EXPECT_EQ(b->skinRect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(b->downRect, (Rect{5, 6, 7, 8}));
  EXPECT_EQ(b->disableSkinRect, (Rect{9, 10, 11, 12}));
  EXPECT_EQ(b->command, skin::StdCommand::Close);
  EXPECT_EQ(b->restoreRect, (Rect{1, 1, 2, 2}));
  EXPECT_TRUE(b->morphing);
  EXPECT_EQ(b->morphKind, skin::MorphKind::LeftSlide);
  // Without a command key the command is Default.
  EXPECT_EQ(readAs<skin::TbsDataSkinStdButton>("stdbutton", "")->command,
            skin::StdCommand::Default);
}

// cmMinimize with a capital M maps to MinimizeToTray, and writing uses that command's own
// lower-case word.
TEST(ObjectData, CommandWithACapitalIsTrayAndIsWrittenBackAsSuch) {
  auto b = readAs<skin::TbsDataSkinStdButton>("stdbutton", "command=cmMinimize\n");
  EXPECT_EQ(b->command, skin::StdCommand::MinimizeToTray);
  SkinDefinition out;
  b->WriteSection(out);
  EXPECT_EQ(*out.find("sec", "command"), "cmminimizetotray");
}

// morphing=1 in the text is ignored, and absent keys give one frame and a 50 timer interval.
TEST(ObjectData, AnimateNeverMorphsAndHasFrameDefaults) {
  auto a = readAs<skin::TbsDataSkinAnimate>("animate", "morphing=1\ncycle=1\n");
  EXPECT_FALSE(a->morphing);
  EXPECT_TRUE(a->cycle);
  EXPECT_EQ(a->countFrames, 1);
  EXPECT_EQ(a->timerInterval, 50);
  EXPECT_EQ(a->command, skin::StdCommand::Default);
}

// Of the keys given, only skinrect is taken; hint, picture index and morphing keep their
// constructed values.
TEST(ObjectData, UserObjectReadsOnlyItsImage) {
  auto u = readAs<skin::TbsDataUserObject>(
      "userobject", "hint=ignored\nactivepictureindex=3\nskinrect=1,2,3,4\nmorphing=1\n");
  EXPECT_EQ(u->hint, "");
  EXPECT_EQ(u->activePictureIndex, -1);
  EXPECT_FALSE(u->morphing);
  EXPECT_EQ(u->skinRect, (Rect{1, 2, 3, 4}));
}

// Font height is 14 when the fontheight key is absent.
TEST(ObjectData, MainMenuBarItemFindsItsDisabledColourInLowerCase) {
  auto item = readAs<skin::TbsDataSkinMainMenuBarItem>(
      "mainmenubaritem", "unenabledfontcolor=255\nfontname=Tahoma\ndownfontcolor=7\n");
  EXPECT_EQ(item->unenabledFontColor, gfx::Color(255));
  EXPECT_EQ(item->fontName, "Tahoma");
  EXPECT_EQ(item->fontHeight, 14);
  EXPECT_EQ(item->downFontColor, gfx::Color(7));
}

TEST(ObjectData, CaptionAlignmentAndShadow) {
  auto c = readAs<skin::TbsDataSkinCaption>("caption",
                                            "alignment=taleftjustify\nshadow=1\nshadowcolor=5\n");
  EXPECT_EQ(c->alignment, skin::TextAlignment::LeftJustify);
  EXPECT_TRUE(c->shadow);
  EXPECT_EQ(c->shadowColor, gfx::Color(5));
  // Without an alignment key the caption centres its text.
  EXPECT_EQ(readAs<skin::TbsDataSkinCaption>("caption", "")->alignment,
            skin::TextAlignment::Center);
}

// Built directly, without ReadSection, only the picture index is -1; numbers are zero and strings
// empty.
TEST(ObjectData, ConstructionGivesMinusOnePictureAndZeroElsewhere) {
  skin::TbsDataSkinMenuItem item("m");
  EXPECT_EQ(item.activePictureIndex, -1);
  EXPECT_EQ(item.fontHeight, 0);
  EXPECT_EQ(item.fontName, "");
  EXPECT_EQ(item.skinRect, Rect{});
}

// WriteSection replaces the section: the unknown key read in and the earlier leftover entry are
// dropped, stretcheffect is not written, every own key appears with defaults filled in, and other
// sections stay untouched.
TEST(ObjectWriteSection, StdButtonLeavesOnlyItsOwnKeysInReadingOrder) {
  auto b = readAs<skin::TbsDataSkinStdButton>(
      "stdbutton",
      "unknownkey=1\nskinrect=1,2,3,4\ncommand=cmrollup\nstretcheffect=1\nmorphing=1\n"
      "morphkind=mkpush\nhint=h\n");
  SkinDefinition out = SkinDefinition::Parse("[sec]\nleftover=9\n[other]\nk=v\n");
  b->WriteSection(out);
  EXPECT_EQ(out.sectionText("sec"),
            "hint=h\r\nactivepictureindex=-1\r\nskinrectinapicture=0\r\n"
            "skinrect=1,2,3,4\r\nactiveskinrect=0,0,0,0\r\ninactiveskinrect=0,0,0,0\r\n"
            "morphing=1\r\nmorphkind=mkpush\r\n"
            "downrect=0,0,0,0\r\ndisableskinrsect=0,0,0,0\r\n"
            "command=cmrollup\r\nrestorerect=0,0,0,0\r\nrestoreactiverect=0,0,0,0\r\n"
            "restoredownrect=0,0,0,0\r\nrestoreinactiverect=0,0,0,0\r\n");
  EXPECT_EQ(*out.find("other", "k"), "v");
}

TEST(ObjectWriteSection, UserObjectWritesOnlyItsImageAndCaptionItsWords) {
  skin::TbsDataUserObject u("u");
  u.skinRect = {1, 2, 3, 4};
  SkinDefinition out;
  u.WriteSection(out);
  // A user object writes only skinrect.
  EXPECT_EQ(out.sectionText("u"), "skinrect=1,2,3,4\r\n");

  auto c = readAs<skin::TbsDataSkinCaption>(
      "caption", "fontstyle=fsitalic fsbold\nalignment=tarightjustify\nfontheight=12\n");
  SkinDefinition cap;
  c->WriteSection(cap);
  // Font style words may be space-separated and in any order when read; they are written
  // comma-separated, bold before italic.
  EXPECT_EQ(*cap.find("sec", "fontstyle"), "fsbold,fsitalic");
  EXPECT_EQ(*cap.find("sec", "alignment"), "tarightjustify");
  EXPECT_EQ(*cap.find("sec", "fontheight"), "12");
}

// Construction alone sets these defaults, with no section read.
TEST(ControlData, ConstructionAppliesTheDocumentedDefaults) {
  skin::TbsDataSkinListBox list("l");
  EXPECT_EQ(list.pictureIndex, -1);
  EXPECT_EQ(list.maskPictureIndex, -1);
  EXPECT_EQ(list.fontName, "Arial");
  EXPECT_EQ(list.fontHeight, 14);
  EXPECT_EQ(list.captionFontHeight, 14);
  EXPECT_EQ(list.vScrollBarName, "vscrollbar");
  skin::TbsDataSkinStdLabelControl label("s");
  // 16711680 is the integer value of the colour, compared as gfx::Color.
  EXPECT_EQ(label.activeFontColor, gfx::Color(16711680));
  skin::TbsDataSkinTabControl tab("t");
  EXPECT_EQ(tab.bgPictureIndex, -1);
}

// Reads the shared control keys plus font and state rects; maskpictureindex, absent here, stays
// -1.
TEST(ControlData, ButtonReadsFontAndStatesButNoStretchKey) {
  auto b = readControl<skin::TbsDataSkinButtonControl>(
      "button",
      "pictureindex=1\nskinrect=0,0,60,20\nrightbottompoint=55,15\nleftstretch=1\n"
      "clientrect=5,5,55,15\nfontcolor=255\nactiveskinrect=0,20,60,40\nmorphing=1\n");
  EXPECT_EQ(b->pictureIndex, 1);
  EXPECT_EQ(b->rightBottomPoint, (Point{55, 15}));
  EXPECT_EQ(b->clientRect, (Rect{5, 5, 55, 15}));
  EXPECT_EQ(b->fontColor, gfx::Color(255));
  EXPECT_EQ(b->activeSkinRect, (Rect{0, 20, 60, 40}));
  EXPECT_TRUE(b->morphing);
  EXPECT_EQ(b->maskPictureIndex, -1);
}

// Point and client-rect keys are not read for an up-down, so they stay zero.
TEST(ControlData, UpDownIsNeverResized) {
  auto u = readControl<skin::TbsDataSkinUpDownControl>(
      "updown",
      "rightbottompoint=10,10\nlefttoppoint=2,2\nclientrect=1,1,9,9\nupbuttonrect=0,0,10,5\n");
  EXPECT_EQ(u->rightBottomPoint, Point{});
  EXPECT_EQ(u->leftTopPoint, Point{});
  EXPECT_EQ(u->clientRect, Rect{});
  EXPECT_EQ(u->upButtonRect, (Rect{0, 0, 10, 5}));
  u->rightTopPoint = {4, 4};
  SkinDefinition out;
  u->WriteSection(out);
  // righttoppoint is written as 0,0 even after the field was set to 4,4.
  EXPECT_EQ(*out.find("sec", "righttoppoint"), "0,0");
  EXPECT_EQ(*out.find("sec", "upbuttonrect"), "0,0,10,5");
}

// An absent scroll bar name keeps its default, while a present but empty value gives an empty
// name, meaning none.
TEST(ControlData, ListBoxScrollBarNamesAbsentAreUsualEmptyAreNoneAndCheckListBoxInheritsThem) {
  auto l = readControl<skin::TbsDataSkinListBox>("listbox",
                                                 "hscrollbarname=\nbothhscrollbarname=both2\n");
  EXPECT_EQ(l->vScrollBarName, "vscrollbar");
  EXPECT_EQ(l->hScrollBarName, "");
  EXPECT_EQ(l->bothHScrollBarName, "both2");
  // An empty name survives writing and reading back.
  SkinDefinition out;
  l->WriteSection(out);
  // The empty name is written as a key with an empty value, not left out, so reading it back still
  // gives none.
  ASSERT_NE(out.find("sec", "hscrollbarname"), nullptr);
  EXPECT_EQ(*out.find("sec", "hscrollbarname"), "");
  auto c = readControl<skin::TbsDataSkinCheckListBox>("checklistbox", "itemcheckrect=1,1,5,5\n");
  // The check list box gets the list box's default scroll bar name.
  EXPECT_EQ(c->vScrollBarName, "vscrollbar");
  EXPECT_EQ(c->itemCheckRect, (Rect{1, 1, 5, 5}));
}

TEST(ControlData, DefaultsOfAbsentKeys) {
  EXPECT_EQ(readControl<skin::TbsDataSkinStdLabelControl>("stdlabel", "")->activeFontColor,
            gfx::Color(16711680));
  EXPECT_EQ(readControl<skin::TbsDataSkinComboBox>("combobox", "")->listBoxName, "");
  EXPECT_EQ(readControl<skin::TbsDataSkinTreeView>("treeview", "")->bgColor, gfx::kBlack);
  EXPECT_EQ(readControl<skin::TbsDataSkinGridControl>("grid", "")->fixedFontName, "Arial");
  EXPECT_EQ(readControl<skin::TbsDataSkinControlBar>("controlbar", "")->bgPictureIndex, -1);
  auto tab = readControl<skin::TbsDataSkinTabControl>(
      "tab", "clientrect=2,2,40,40\nlefttoppoint=3,3\nupdown=tabupdown\n");
  EXPECT_EQ(tab->clientRect, (Rect{2, 2, 40, 40}));
  EXPECT_EQ(tab->leftTopPoint, (Point{3, 3}));
  EXPECT_EQ(tab->upDown, "tabupdown");
}

// The key order of one written section, without the values.
std::vector<std::string> writtenKeys(const skin::TbsDataSkinControl& c) {
  SkinDefinition out;
  c.WriteSection(out);
  std::vector<std::string> keys;
  for (const auto& e : out.sections().at(0).entries) keys.push_back(e.key);
  return keys;
}

// Returns the last n keys; n must not exceed the vector's size.
std::vector<std::string> tail(std::vector<std::string> v, std::size_t n) {
  return {v.end() - static_cast<std::ptrdiff_t>(n), v.end()};
}

// Most controls start with the eight shared keys; combo and check list box end with their own
// keys, check-radio puts its font keys right after the shared ones, and bevel writes only picture,
// mask and skinrect before its colours.
TEST(ControlWriteSection, OrdersWithTheirExceptions) {
  const std::vector<std::string> base = {"pictureindex",     "maskpictureindex", "skinrect",
                                         "lefttoppoint",     "righttoppoint",    "leftbottompoint",
                                         "rightbottompoint", "clientrect"};
  const auto combo = writtenKeys(skin::TbsDataSkinComboBox("c"));
  EXPECT_EQ(std::vector<std::string>(combo.begin(), combo.begin() + 8), base);
  EXPECT_EQ(tail(combo, 5),
            (std::vector<std::string>{"buttonrect", "activebuttonrect", "downbuttonrect",
                                      "unenabledbuttonrect", "listboxname"}));
  const auto check = writtenKeys(skin::TbsDataSkinCheckRadioControl("c"));
  EXPECT_EQ(std::vector<std::string>(check.begin() + 8, check.begin() + 15),
            (std::vector<std::string>{"fontname", "fontheight", "fontstyle", "fontcolor",
                                      "framefontcolor", "activefontcolor", "unenabledfontcolor"}));
  EXPECT_EQ(tail(writtenKeys(skin::TbsDataSkinCheckListBox("c")), 3),
            (std::vector<std::string>{"itemcheckrect", "uncheckimagerect", "checkimagerect"}));
  EXPECT_EQ(writtenKeys(skin::TbsDataSkinBevel("b")),
            (std::vector<std::string>{"pictureindex", "maskpictureindex", "skinrect", "lightcolor",
                                      "darkcolor"}));
}

// Writing, reading into a fresh object and writing again must give identical text, so nothing is
// lost or reordered, including a negative offset and an underline style.
TEST(ControlWriteSection, AWrittenSectionReadsBackToTheSameValues) {
  auto list = readControl<skin::TbsDataSkinListBox>(
      "listbox",
      "pictureindex=4\nskinrect=1,2,30,40\nitemrect=3,4,5,6\ncaptionfontstyle=fsunderline\n"
      "fontstyle=fsbold\nvscrollbarname=myv\nitemleftoffset=-2\n");
  SkinDefinition out;
  list->WriteSection(out);
  skin::TbsDataSkinListBox again("sec");
  again.ReadSection(out);
  SkinDefinition second;
  again.WriteSection(second);
  EXPECT_EQ(second.text(), out.text());
  EXPECT_EQ(again.itemLeftOffset, -2);
  EXPECT_EQ(again.captionFontStyle.underline, true);
  EXPECT_EQ(again.vScrollBarName, "myv");
}

}  // namespace
