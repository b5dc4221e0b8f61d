// The combo box with its pop-up list: layout and key arithmetic as tables,
// then a fixed-style combo on a shown form driven with real input: keys,
// the typed prefix on a manual clock, opening below and above, choosing by
// press-drag-release, plain clicks, Escape, rows and the list's scroll bar,
// skin changes while open, and destruction while open.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

#include <gtest/gtest.h>

#include "lists_input.h"
#include "resources/builtin_skins.h"
#include "skin/controls/combo_layout.h"
#include "skin/controls/list_box_layout.h"
#include "skin/controls/skin_combo_box.h"
#include "skin/controls/skin_edit.h"
#include "skin/data/control_data.h"
#include "support/qt_wait.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/monitor.h"
#include "ui/scheduler.h"

namespace {

using skin::TbsSkinComboBox;

TEST(ComboArithmetic, PlacesWithAndWithoutASection) {
  // With no section the button and the text area are fixed offsets from the size. For 120 x 20,
  // the button ends 2 pixels in from the right (at 118) and is 17 wide. The text runs from the
  // 2-pixel border to 100, one pixel short of the button.
  const skin::ComboPlaces d = skin::DefaultComboPlaces(120, 20);
  EXPECT_EQ(d.button, (gfx::Rect{101, 2, 118, 18}));
  EXPECT_EQ(d.text, (gfx::Rect{2, 2, 100, 18}));
  // The red skin's combobox: skinrect 100 x 21, righttoppoint.x 80,
  // buttonrect 82,2,98,19, clientrect 3,3,80,18; a combo 150 wide.
  const skin::ComboPlaces s =
      skin::SkinComboPlaces({82, 2, 98, 19}, {3, 3, 80, 18}, 100, 21, 80, 150, 21, true);
  // The combo is 150 wide against a 100-wide skinrect, so everything right of righttoppoint.x
  // moves 50 pixels right. The button goes from 82..98 to 132..148, and the text's right edge goes
  // from 80 to 130.
  EXPECT_EQ(s.button, (gfx::Rect{132, 2, 148, 19}));
  EXPECT_EQ(s.text, (gfx::Rect{3, 3, 130, 18}));
  // Without UseSkinSize a 30-high combo reaches 9 pixels further down.
  const skin::ComboPlaces t =
      skin::SkinComboPlaces({82, 2, 98, 19}, {3, 3, 80, 18}, 100, 21, 80, 150, 30, false);
  // At 30 high against the skin's 21, both bottoms move down by 9: the button from 19 to 28 and
  // the text from 18 to 27.
  EXPECT_EQ(t.button, (gfx::Rect{132, 2, 148, 28}));
  EXPECT_EQ(t.text, (gfx::Rect{3, 3, 130, 27}));
}

TEST(ComboArithmetic, ListGoesAboveOnlyWhenItWouldPassTheWorkArea) {
  const gfx::Rect work{0, 0, 800, 600};
  // A combo of height 20 with a list of 164 and a 600-high work area. The list lies below at y as
  // long as y + 164 stays within 600.
  EXPECT_EQ(skin::ComboListPosition(10, 100, 20, 164, work), (gfx::Point{10, 100}));
  EXPECT_EQ(skin::ComboListPosition(10, 436, 20, 164, work), (gfx::Point{10, 436}));  // ends at 600
  // At 437 the list would end at 601, so it goes above: 437 - 20 - 164 = 253.
  EXPECT_EQ(skin::ComboListPosition(10, 437, 20, 164, work), (gfx::Point{10, 253}));
}

TEST(ComboArithmetic, PagingAndTheTypedPrefix) {
  // Page Up goes DropDownCount + 1 back, Page Down DropDownCount - 1 on.
  EXPECT_EQ(skin::ComboPageUp(15, 8), 6);
  // 5 - 9 would be negative, so Page Up stops at the first item.
  EXPECT_EQ(skin::ComboPageUp(5, 8), 0);
  EXPECT_EQ(skin::ComboPageDown(5, 8, 20), 12);
  // 15 + 7 = 22 is past the 20 items, so Page Down stops at the last index, 19.
  EXPECT_EQ(skin::ComboPageDown(15, 8, 20), 19);
  // With nothing chosen (-1), Page Down still moves 7 on, to 6.
  EXPECT_EQ(skin::ComboPageDown(-1, 8, 20), 6);
  // A letter typed 499 ms after the last one extends the prefix; at 500 ms it starts a new prefix.
  // With the last argument false, the prefix restarts even after 10 ms.
  EXPECT_EQ(skin::NextSearchPrefix("a", "b", 499, true), "ab");
  EXPECT_EQ(skin::NextSearchPrefix("a", "b", 500, true), "b");
  EXPECT_EQ(skin::NextSearchPrefix("a", "b", 10, false), "b");
  const std::vector<std::string> items{"Beta", "alpha", "Abc", "abd", "gamma"};
  EXPECT_EQ(skin::FindItemWithPrefix(items, "a", 1), 2);  // after 1, any case
  EXPECT_EQ(skin::FindItemWithPrefix(items, "a", 3), 1);  // wraps
  // After -1 the search starts at the first item. The match ignores case, so "ABD" finds "abd" at
  // 3.
  EXPECT_EQ(skin::FindItemWithPrefix(items, "ABD", -1), 3);
  EXPECT_EQ(skin::FindItemWithPrefix(items, "x", -1), -1);
  // Letters beyond ASCII match in either case; other characters exactly.
  const std::vector<std::string> wide{"Äpfel", "éclair", "ÉTÉ", "Журнал", "班级一", "straße"};
  // Each row gives a prefix, the index searched after, and the expected match. "é" after 1 skips
  // "éclair" and finds "ÉTÉ". "班级二" fails on its third character. "a" fails because "Äpfel" begins
  // with Ä, not a.
  struct Row {
    const char* prefix;
    int after;
    int found;
  } rows[] = {
      {"ä", -1, 0},       {"ÄP", -1, 0},     {"É", -1, 1},      {"é", 1, 2},
      {"ét", -1, 2},      {"ж", -1, 3},      {"жУР", -1, 3},    {"班", -1, 4},
      {"班级二", -1, -1}, {"STRAßE", -1, 5}, {"Straße", -1, 5}, {"a", -1, -1},
  };
  // The prefix is streamed into the failure message so a failing row names itself.
  for (const Row& r : rows)
    EXPECT_EQ(skin::FindItemWithPrefix(wide, r.prefix, r.after), r.found) << r.prefix;
}

TEST(ListArithmetic, HeightsRowsAndHits) {
  // Without a skin the height is the rows plus a 4-pixel frame: 8 * 20 + 4 = 164.
  EXPECT_EQ(skin::ListHeightForRows(8, 20, false, 0, 0), 164);
  // The red listbox: skinrect 60 high, clientrect 56 high, items 18 high.
  EXPECT_EQ(skin::ListHeightForRows(8, 18, true, 60, 56), 148);
  // Only whole rows count: 160 / 20 = 8, and 159 holds just 7.
  EXPECT_EQ(skin::VisibleListRows(160, 20), 8);
  EXPECT_EQ(skin::VisibleListRows(159, 20), 7);
  // The top index can go no further than the last full page: 20 - 8 = 12. With fewer items than
  // rows it stays 0.
  EXPECT_EQ(skin::MaxTopIndex(20, 8), 12);
  EXPECT_EQ(skin::MaxTopIndex(3, 8), 0);
  // Read as y 45 in rows of 20 from top index 10: row 2, so item 12.
  EXPECT_EQ(skin::ListItemAt(45, 10, 20, 20), 12);
  // From top index 19 the same row would be item 21, past the 20 items, so -1. A negative y gives
  // -1 as well.
  EXPECT_EQ(skin::ListItemAt(45, 19, 20, 20), -1);
  EXPECT_EQ(skin::ListItemAt(-1, 0, 20, 20), -1);
}

// Shows a 150 x 20 fixed-style combo on a form and drives it with messages and real input. Every
// timer and the typed-prefix pause run on clock_, so time moves only through clock_.advance. The
// counters record OnClick, OnChange and OnCloseUp events for the tests to check.
class ComboOnForm : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<ui::Form>();
    form_->setBounds(20, 20, 300, 260);
    combo_ = new TbsSkinComboBox(form_.get());
    combo_->setParent(form_.get());
    combo_->setBounds(10, 10, 150, 20);
    // The scheduler and the clock both point at clock_. The 25 ms auto-scroll and the 500 ms
    // prefix pause therefore depend only on the advances a test makes.
    combo_->setScheduler(&clock_);
    combo_->setClock([this] { return clock_.now(); });
    combo_->OnClick = [this](ui::Control&) { ++clicks_; };
    combo_->OnChange = [this](ui::Control&) { ++changes_; };
    combo_->OnCloseUp = [this](ui::Control&) { ++closeUps_; };
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->widget()));
    // The focus is given after the form is exposed, so typed keys reach the combo.
    combo_->setFocus();
  }
  // The form goes first, while clock_ still exists for the combo's scheduler and clock to refer
  // to.
  void TearDown() override { form_.reset(); }

  void items(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back("item " + std::to_string(i));
    combo_->setItems(v);
  }
  // Keys with ssAlt in the shift state go as WM_SYSKEYDOWN, the way Alt combinations arrive. The
  // message is fed straight to windowProc, bypassing Qt's event queue.
  void key(int vk, unsigned shift = 0) {
    int k = vk;
    ui::Message m{shift & ui::ssAlt ? ui::WM_SYSKEYDOWN : ui::WM_KEYDOWN,
                  static_cast<ui::MessageParam>(k), static_cast<ui::MessageParam>(shift), 0};
    combo_->windowProc(m);
  }
  // A real key click on the form's window, so it reaches the combo through the focus.
  void type(char c) { QTest::keyClick(form_->widget()->windowHandle(), c); }
  // A point of the list (list coordinates) as a point of the combo.
  QPoint listPointInCombo(int x, int y) {
    // Converts through screen coordinates. During press-drag-release the combo holds the capture,
    // so pointer moves over the list have to be sent to the combo in its own coordinates.
    const gfx::Point s = combo_->popupList().clientToScreen({x, y});
    const gfx::Point c = combo_->screenToClient(s);
    return {c.x, c.y};
  }

  // Declared before form_, so it is destroyed after the form and the combo that use it.
  ui::ManualScheduler clock_;
  std::unique_ptr<ui::Form> form_;
  TbsSkinComboBox* combo_ = nullptr;
  int clicks_ = 0, changes_ = 0, closeUps_ = 0;
};

TEST_F(ComboOnForm, ArrowKeysMoveThroughTheItemsAndStopAtTheEnds) {
  combo_->setItems({"one", "two", "three"});
  combo_->setItemIndex(0);
  clicks_ = changes_ = 0;
  // One step down fires OnClick and OnChange once each, and the text follows the item.
  key(ui::VK_DOWN);
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(combo_->Text(), "two");
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(changes_, 1);
  // Right moves down like Down, to 2; Down on the last item then does nothing and fires no click.
  key(ui::VK_RIGHT);
  key(ui::VK_DOWN);  // on the last item: nothing
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(clicks_, 2);
  key(ui::VK_UP);
  key(ui::VK_LEFT);
  key(ui::VK_UP);
  EXPECT_EQ(combo_->ItemIndex(), 0);
  // Up goes 2 to 1 and Left goes 1 to 0, two more clicks; the third Up is at the first item and
  // adds none.
  EXPECT_EQ(clicks_, 4);
  // Alt+Down opens, Alt+Up closes without choosing.
  key(ui::VK_DOWN, ui::ssAlt);
  EXPECT_TRUE(combo_->droppedDown());
  key(ui::VK_UP, ui::ssAlt);
  EXPECT_FALSE(combo_->droppedDown());
  // Closing with Alt+Up fires no OnCloseUp.
  EXPECT_EQ(closeUps_, 0);
}

TEST_F(ComboOnForm, PageKeysFollowTheirArithmetic) {
  items(20);
  combo_->setItemIndex(15);
  // With the default DropDownCount of 8, Page Up from 15 goes back 9, to 6.
  key(ui::VK_PRIOR);
  EXPECT_EQ(combo_->ItemIndex(), 6);
  // Page Down goes 7 on, from 6 to 13; a second Page Down would reach 20, so it stops at 19.
  key(ui::VK_NEXT);
  EXPECT_EQ(combo_->ItemIndex(), 13);
  key(ui::VK_NEXT);
  EXPECT_EQ(combo_->ItemIndex(), 19);
}

TEST_F(ComboOnForm, TypedLettersSearchByPrefixWithThe500MsPause) {
  combo_->setItems({"banana", "apple", "avocado", "abc", "abd", "cherry"});
  combo_->setItemIndex(0);
  type('a');
  // The search starts after the current item 0, so "banana" is passed over and "apple" is found.
  EXPECT_EQ(combo_->ItemIndex(), 1);  // the next item starting with a
  clock_.advance(499);
  type('b');  // within the pause: "ab", searched from the first item
  EXPECT_EQ(combo_->searchPrefix(), "ab");
  // "ab" matches "abc" at 3 before "abd" at 4.
  EXPECT_EQ(combo_->ItemIndex(), 3);
  // The same letter after pauses of 500 ms cycles through its items.
  clock_.advance(500);
  type('a');
  EXPECT_EQ(combo_->ItemIndex(), 4);
  // After 4 no later item starts with a ("cherry" does not), so the search wraps round to "apple"
  // at 1.
  clock_.advance(500);
  type('a');
  EXPECT_EQ(combo_->ItemIndex(), 1);
  clock_.advance(600);
  type('z');  // no match: nothing changes
  EXPECT_EQ(combo_->ItemIndex(), 1);
}

// Checked without a skin (-1) and with built-in skins 0 and 3.
TEST_F(ComboOnForm, TwentyItemsWithEightRowsShowEightRowsAndAScrollBarOfPageEight) {
  for (int skinIndex : {-1, 0, 3}) {
    // The skin lives for one pass only. SetSkinData(nullptr) at the end of the pass drops the
    // combo's pointer before this object is destroyed.
    std::unique_ptr<app::LoadedBuiltinSkin> skin;
    if (skinIndex >= 0) {
      skin = std::make_unique<app::LoadedBuiltinSkin>(skinIndex);
      combo_->SetSkinData(&skin->data);
    }
    items(20);
    combo_->setItemIndex(0);
    combo_->DropDown();
    skin::TbsPopupListBox& list = combo_->popupList();
    ASSERT_TRUE(list.visible()) << skinIndex;
    // 20 items with the default DropDownCount of 8 give 8 rows, and the list is sized for exactly
    // those rows.
    EXPECT_EQ(list.RowCount(), 8) << skinIndex;
    EXPECT_EQ(list.visibleRows(), 8) << skinIndex;
    EXPECT_EQ(list.height(), list.heightForRows(8)) << skinIndex;
    ASSERT_NE(list.vScrollBar(), nullptr) << skinIndex;
    EXPECT_TRUE(list.vScrollBar()->visible()) << skinIndex;
    EXPECT_EQ(list.vScrollBar()->PageSize(), 8) << skinIndex;
    // Max is the last item index, 19, with a page and large change of 8.
    EXPECT_EQ(list.vScrollBar()->Max(), 19) << skinIndex;
    EXPECT_EQ(list.vScrollBar()->LargeChange(), 8) << skinIndex;
    // Scrolling the bar moves the rows; the list never scrolls past its end.
    list.vScrollBar()->setPosition(50);
    EXPECT_EQ(list.TopIndex(), 12) << skinIndex;
    combo_->CloseUp(false);
    combo_->SetSkinData(nullptr);
  }
}

TEST_F(ComboOnForm, PressDragReleaseChoosesAndReleasingOutsideRestores) {
  items(5);
  combo_->setItemIndex(1);
  clicks_ = 0;
  const gfx::Rect button = combo_->places().button;
  const int bx = button.left + 4, by = button.top + 4;
  // A press on the button opens the list and starts tracking. The combo keeps the pointer, so
  // later moves and the release go to the combo.
  liststest::Press(*combo_, bx, by);
  ASSERT_TRUE(combo_->droppedDown());
  EXPECT_TRUE(combo_->tracking());
  skin::TbsPopupListBox& list = combo_->popupList();
  const gfx::Rect area = list.listArea();
  const int ih = list.ItemHeight();
  // Over item 3 of the list, moved to through the combo's pressed window.
  const QPoint over = listPointInCombo(area.left + 10, area.top + 3 * ih + ih / 2);
  liststest::Move(*combo_, over.x(), over.y());
  EXPECT_EQ(list.ItemIndex(), 3);
  // Releasing over an item chooses it. This gives one click and one close-up, and releases the
  // capture.
  liststest::Release(*combo_, over.x(), over.y());
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 3);
  EXPECT_EQ(combo_->Text(), "item 3");
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(closeUps_, 1);
  EXPECT_FALSE(combo_->hasCapture());

  // Again, but released to the right of the list: the choice stays item 3.
  liststest::Press(*combo_, bx, by);
  // The drag first highlights item 1, then leaves the list to the right before the release.
  const QPoint item1 = listPointInCombo(area.left + 10, area.top + ih + ih / 2);
  liststest::Move(*combo_, item1.x(), item1.y());
  EXPECT_EQ(list.ItemIndex(), 1);
  const QPoint outside = listPointInCombo(list.width() + 40, area.top + ih);
  liststest::Move(*combo_, outside.x(), outside.y());
  // A release outside the list restores the item saved on opening, item 3, with no click or
  // close-up.
  liststest::Release(*combo_, outside.x(), outside.y());
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 3);
  EXPECT_EQ(closeUps_, 1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(ui::Control::captureControl(), nullptr);
}

TEST_F(ComboOnForm, HoldingThePointerBelowTheListScrollsItEvery25Ms) {
  items(20);
  combo_->setItemIndex(0);
  const gfx::Rect button = combo_->places().button;
  liststest::Press(*combo_, button.left + 4, button.top + 4);
  skin::TbsPopupListBox& list = combo_->popupList();
  const gfx::Rect area = list.listArea();
  const int ih = list.ItemHeight();
  // Below the list before the pointer has been in it: nothing.
  const QPoint below = listPointInCombo(area.left + 5, area.bottom + 10);
  liststest::Move(*combo_, below.x(), below.y());
  EXPECT_EQ(combo_->autoScrollDirection(), 0);
  // Row 7 is the last of the 8 visible rows.
  const QPoint last = listPointInCombo(area.left + 5, area.top + 7 * ih + 2);
  liststest::Move(*combo_, last.x(), last.y());
  EXPECT_EQ(list.ItemIndex(), 7);
  // Below the list after having been inside it, scrolling downwards starts.
  liststest::Move(*combo_, below.x(), below.y());
  EXPECT_EQ(combo_->autoScrollDirection(), 1);
  // Nothing happens before 25 ms. At 25 ms the highlight moves one item, and 50 ms more moves it
  // two items, to 10.
  clock_.advance(24);
  EXPECT_EQ(list.ItemIndex(), 7);
  clock_.advance(1);
  EXPECT_EQ(list.ItemIndex(), 8);
  clock_.advance(50);
  EXPECT_EQ(list.ItemIndex(), 10);
  // The top index follows so that item 10 is the last visible row: 10 - 8 + 1 = 3.
  EXPECT_EQ(list.TopIndex(), 3);  // the selection is kept in view
  // Back inside the list the scrolling stops.
  liststest::Move(*combo_, last.x(), last.y());
  EXPECT_EQ(combo_->autoScrollDirection(), 0);
  EXPECT_FALSE(clock_.pending());
  liststest::Release(*combo_, last.x(), last.y());
  // The release chooses the highlighted item.
  EXPECT_EQ(combo_->ItemIndex(), 10);
}

TEST_F(ComboOnForm, AClickOpensAndKeepsTheListOpenASecondClickClosesWithoutChoosing) {
  items(5);
  combo_->setItemIndex(2);
  clicks_ = 0;
  const gfx::Rect button = combo_->places().button;
  // A press and release on the button is a click. The list opens and stays open with no tracking.
  liststest::Press(*combo_, button.left + 4, button.top + 4);
  liststest::Release(*combo_, button.left + 4, button.top + 4);
  EXPECT_TRUE(combo_->droppedDown());
  EXPECT_FALSE(combo_->tracking());
  // The pointer over the open list selects the item under it.
  skin::TbsPopupListBox& list = combo_->popupList();
  // No capture is held now, so the move goes straight to the list in its own coordinates.
  liststest::Move(list, list.listArea().left + 5, list.listArea().top + list.ItemHeight() * 4 + 2);
  EXPECT_EQ(list.ItemIndex(), 4);
  // A click on the combo's text area closes the open list. It keeps item 2 and fires neither a
  // click nor a close-up.
  liststest::Press(*combo_, 20, 8);
  liststest::Release(*combo_, 20, 8);
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(closeUps_, 0);
  // A press and release inside the open list chooses.
  liststest::Press(*combo_, button.left + 4, button.top + 4);
  // Reopened by a second click on the button.
  liststest::Release(*combo_, button.left + 4, button.top + 4);
  const int y = list.listArea().top + list.ItemHeight() * 4 + 2;
  // A press and release on a row of the list chooses it and fires a close-up.
  liststest::Press(list, list.listArea().left + 5, y);
  liststest::Release(list, list.listArea().left + 5, y);
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 4);
  EXPECT_EQ(closeUps_, 1);
}

TEST_F(ComboOnForm, EscapeRestoresTheIndexSavedOnOpeningEnterAccepts) {
  items(6);
  combo_->setItemIndex(2);
  combo_->DropDown();
  // Moves only the list's highlight, the way hovering would.
  combo_->popupList().setItemIndex(5);  // as the pointer would
  // Escape closes the list and puts back the index saved on opening, with its text.
  key(ui::VK_ESCAPE);
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), "item 2");
  combo_->DropDown();
  combo_->popupList().setItemIndex(4);
  // Return accepts the highlight. Only this close-up is counted, since Escape added none.
  key(ui::VK_RETURN);
  EXPECT_EQ(combo_->ItemIndex(), 4);
  EXPECT_EQ(combo_->Text(), "item 4");
  EXPECT_EQ(closeUps_, 1);
}

TEST_F(ComboOnForm, KeysInTheOpenListMoveItsHighlightOnlyAndEnterChoosesOnce) {
  items(20);
  combo_->setItemIndex(5);
  clicks_ = changes_ = closeUps_ = 0;
  // From 5: Next goes 6 + 7 = 13 and Prior goes 13 - 9 = 4. End, Home and the repeated keys at the
  // ends stop at 19 and 0.
  const struct {
    int vk;
    int highlight;
  } steps[] = {{ui::VK_DOWN, 6},  {ui::VK_RIGHT, 7}, {ui::VK_UP, 6},    {ui::VK_NEXT, 13},
               {ui::VK_PRIOR, 4}, {ui::VK_END, 19},  {ui::VK_DOWN, 19}, {ui::VK_HOME, 0},
               {ui::VK_UP, 0},    {ui::VK_LEFT, 0},  {ui::VK_DOWN, 1}};
  combo_->DropDown();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.vk);
    key(step.vk);
    EXPECT_TRUE(combo_->droppedDown());
    EXPECT_EQ(combo_->popupList().ItemIndex(), step.highlight);
    // What the combo shows and its window uses stays the choice.
    EXPECT_EQ(combo_->ItemIndex(), 5);
    EXPECT_EQ(combo_->Text(), "item 5");
  }
  // The search starts after the highlight 1, not the choice 5. Every item begins "item", so the
  // next match is 2.
  type('i');  // the typed prefix too only moves the highlight
  EXPECT_EQ(combo_->ItemIndex(), 5);
  EXPECT_EQ(combo_->popupList().ItemIndex(), 2);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(changes_, 0);
  // Return commits the highlight once: one click, one change and one close-up.
  key(ui::VK_RETURN);
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), "item 2");
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(closeUps_, 1);
}

TEST_F(ComboOnForm, AChoiceWhoseChangeStepMovesTheFocusStandsAndAFocusMoveCancels) {
  combo_->setItems({"不使用代理", "HTTP代理", "SOCKS5代理"});
  combo_->setItemIndex(0);
  // A second focusable control to move the focus to.
  auto* next = new ui::WinControl(form_.get());
  next->setParent(form_.get());
  next->setBounds(10, 200, 60, 20);
  next->setTabStop(true);
  // The change step enables the next boxes and moves the focus on, as the
  // login window's proxy type does.
  combo_->OnChange = [&](ui::Control&) {
    // Replaces the fixture's counter, and the handler takes the focus away in the middle of the
    // choice.
    ++changes_;
    next->setFocus();
  };
  clicks_ = changes_ = 0;
  combo_->setFocus();
  combo_->DropDown();
  key(ui::VK_DOWN);
  // Down highlights 1 and Return chooses it. The change step then moves the focus, but the choice
  // still stands.
  key(ui::VK_RETURN);
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_TRUE(next->focused());
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(combo_->Text(), "HTTP代理");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(clicks_, 1);

  // With the list closed a key chooses at once; the focus moving away in
  // the change step keeps that choice too.
  combo_->setFocus();
  // With the list closed, Down chooses 2 at once, and the popup list's index follows.
  key(ui::VK_DOWN);
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), "SOCKS5代理");
  EXPECT_EQ(combo_->popupList().ItemIndex(), 2);

  // A focus move while the list is open closes it with nothing changed.
  combo_->setFocus();
  // Opened again, the highlight moves up. Moving the focus then closes the list without taking the
  // highlight.
  combo_->DropDown();
  key(ui::VK_UP);
  next->setFocus();
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), "SOCKS5代理");
  // Each counter rose only once more, for the choice made with the list closed.
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ComboOnForm, HidingTheComboOrItsWindowClosesTheListWithNothingChanged) {
  items(6);
  combo_->setItemIndex(2);
  clicks_ = changes_ = 0;
  // Hides the combo on one pass and the whole form on the other.
  for (const bool wholeWindow : {false, true}) {
    SCOPED_TRACE(wholeWindow ? "window" : "combo");
    combo_->DropDown();
    key(ui::VK_DOWN);
    ASSERT_TRUE(combo_->popupList().visible());
    if (wholeWindow)
      form_->hide();
    else
      combo_->hide();
    // Either way the list closes and the highlight from Down is dropped.
    EXPECT_FALSE(combo_->droppedDown());
    EXPECT_FALSE(combo_->popupList().visible());
    EXPECT_EQ(combo_->ItemIndex(), 2);
    EXPECT_EQ(combo_->Text(), "item 2");
    // Both are shown again so that the next pass starts from a visible combo.
    combo_->show();
    form_->show();
  }
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(changes_, 0);
}

TEST_F(ComboOnForm, AQuestionOpenedOverAnOpenListClosesItWithNothingChanged) {
  items(6);
  combo_->setItemIndex(2);
  clicks_ = changes_ = 0;
  combo_->DropDown();
  key(ui::VK_DOWN);
  ASSERT_TRUE(combo_->droppedDown());
  ui::Form question;
  question.setBounds(60, 60, 160, 80);
  bool openWhileAsked = true;
  // Runs once the modal loop of showModal is going. The 20 ms wait processes events before the
  // combo's state is read, and then the question closes with mrOk.
  QTimer::singleShot(0, [&] {
    QTest::qWait(20);
    openWhileAsked = combo_->droppedDown();
    question.setModalResult(ui::mrOk);
  });
  EXPECT_EQ(question.showModal(), ui::mrOk);
  // The list had closed while the question was open, and it closed without choosing.
  EXPECT_FALSE(openWhileAsked);
  EXPECT_FALSE(combo_->popupList().visible());
  EXPECT_EQ(combo_->ItemIndex(), 2);
  EXPECT_EQ(combo_->Text(), "item 2");
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(changes_, 0);
}

TEST_F(ComboOnForm, TheListOpensBelowOrAboveNearTheBottomOfTheWorkArea) {
  items(20);
  combo_->DropDown();
  // The combo's bottom-left corner in screen coordinates is where the list should open.
  const gfx::Point below = combo_->clientToScreen({0, combo_->height()});
  EXPECT_EQ(combo_->popupList().left(), below.x);
  EXPECT_EQ(combo_->popupList().top(), below.y);
  combo_->CloseUp(false);
  const gfx::Rect work = ui::MonitorWorkArea(*combo_);
  // Puts the form's 80-pixel window at the bottom of the work area, so the 8-row list cannot fit
  // below the combo.
  form_->setBounds(20, work.bottom - 80, 300, 80);
  // Gives the move time to take effect before the list is placed.
  QTest::qWait(10);
  combo_->DropDown();
  const gfx::Point top = combo_->clientToScreen({0, 0});
  // Opened above, the list's bottom meets the combo's top and stays within the work area.
  EXPECT_EQ(combo_->popupList().top() + combo_->popupList().height(), top.y);
  EXPECT_LE(combo_->popupList().top() + combo_->popupList().height(), work.bottom);
}

TEST_F(ComboOnForm, BadValuesAreRefusedOrHarmless) {
  // With no items, DropDown does not open the list, and the keys leave the index at -1.
  combo_->DropDown();  // no items: never opens
  EXPECT_FALSE(combo_->droppedDown());
  key(ui::VK_NEXT);
  key(ui::VK_DOWN);
  EXPECT_EQ(combo_->ItemIndex(), -1);
  combo_->setDropDownCount(0);
  combo_->setDropDownCount(-3);
  // Zero and negative counts are refused, and the count stays at its default of 8.
  EXPECT_EQ(combo_->DropDownCount(), 8);
  items(3);
  // An index past the 3 items chooses nothing, and the text stays empty.
  combo_->setItemIndex(7);  // past the end: nothing chosen, text unchanged
  EXPECT_EQ(combo_->ItemIndex(), -1);
  EXPECT_EQ(combo_->Text(), "");
  // A zero-size combo paints nothing, and opening it still works. The bounds are restored for
  // teardown.
  combo_->setBounds(10, 10, 0, 0);  // zero size paints nothing and opens harmlessly
  combo_->repaint();
  combo_->DropDown();
  EXPECT_TRUE(combo_->droppedDown());
  combo_->CloseUp(true);
  combo_->setBounds(10, 10, 150, 20);
}

TEST_F(ComboOnForm, TheOpenListShowsTheCombosExtentAndCaption) {
  items(20);
  gfx::Font captionFont;
  captionFont.name = "Arial";
  captionFont.height = 17;
  // These settings belong to the combo and are passed to the popup list when it opens.
  combo_->setHorizontalExtent(600);
  combo_->setListBoxCaptionMode(true);
  combo_->setListBoxCaption("班级");
  combo_->setListBoxDefaultCaptionFont(captionFont);
  combo_->setListBoxCaptionAlignment(skin::TextAlignment::Center);
  const gfx::Rect button = combo_->places().button;
  liststest::Press(*combo_, button.left + 3, button.top + 3);
  liststest::Release(*combo_, button.left + 3, button.top + 3);
  ASSERT_TRUE(combo_->droppedDown());
  skin::TbsPopupListBox& list = combo_->popupList();
  EXPECT_EQ(list.HorizontalExtent(), 600);
  ASSERT_NE(list.hScrollBar(), nullptr);
  // The 600-pixel extent is wider than the 150-pixel list, so the list gets a horizontal bar.
  EXPECT_TRUE(list.hScrollBar()->visible()) << "600 pixels of text in a 150-pixel list";
  EXPECT_TRUE(list.CaptionMode());
  EXPECT_FALSE(gfx::IsNullRect(list.captionRect()));
  EXPECT_EQ(list.Caption(), "班级");
  EXPECT_EQ(list.DefaultCaptionFont().height, 17);
  EXPECT_EQ(list.CaptionAlignment(), skin::TextAlignment::Center);
  key(ui::VK_ESCAPE);
}

TEST_F(ComboOnForm, TheItemTakesTheSectionsStateColoursAlsoWithTheDefaultFont) {
  app::LoadedBuiltinSkin skin(0);
  combo_->SetSkinData(&skin.data);
  const auto* s = combo_->SectionAs<skin::TbsDataSkinComboBox>();
  ASSERT_NE(s, nullptr);
  // The two colours must differ, or the focused and unfocused checks could not tell them apart.
  ASSERT_NE(s->fontColor, s->focusFontColor);
  auto* other = new ui::WinControl(form_.get());
  other->setParent(form_.get());
  other->setBounds(10, 200, 80, 20);
  other->setTabStop(true);
  items(3);
  combo_->setItemIndex(1);
  gfx::Color drawn;
  combo_->OnComboBoxDrawItem = [&](ui::Control&, gfx::Canvas& c, int, const gfx::Rect&, unsigned) {
    drawn = c.font().color;
  };
  for (bool useSkinFont : {true, false}) {
    combo_->setUseSkinFont(useSkinFont);
    combo_->setFocus();
    WAIT_TRUE(combo_->focused(), 1000);
    // A marker colour is set before each grab, so a value left over from an earlier paint cannot
    // pass. grab() paints the combo, which calls OnComboBoxDrawItem.
    drawn = gfx::Color(0x010203);
    combo_->widget()->grab();
    // Both with and without the skin font, the item takes the section's focus colour while focused
    // and its plain colour otherwise.
    EXPECT_EQ(drawn, s->focusFontColor) << "focused, skin font " << useSkinFont;
    other->setFocus();
    WAIT_TRUE(!combo_->focused(), 1000);
    drawn = gfx::Color(0x010203);
    combo_->widget()->grab();
    EXPECT_EQ(drawn, s->fontColor) << "unfocused, skin font " << useSkinFont;
  }
}

TEST_F(ComboOnForm, ASkinChangeWhileOpenKeepsTheListUsableAndDestructionWhileOpenIsSafe) {
  app::LoadedBuiltinSkin first(0);
  combo_->SetSkinData(&first.data);
  items(20);
  combo_->setItemIndex(3);
  const gfx::Rect button = combo_->places().button;
  // Only a press, so the list is open and the pointer still held when the skin changes.
  liststest::Press(*combo_, button.left + 3, button.top + 3);
  ASSERT_TRUE(combo_->droppedDown());
  // Another skin is read into the same component while the list is open and
  // the pointer held.
  skin::TbsCompressedStoredSkin other;
  // Built-in skin 4 is loaded and read into the same component between BeforeChangeSkinData and
  // ChangeSkinData.
  app::LoadBuiltinSkin(app::BuiltinSkins()[4], other);
  combo_->BeforeChangeSkinData();
  first.data.setCompressedStoredSkin(&other);
  combo_->ChangeSkinData();
  skin::TbsPopupListBox& list = combo_->popupList();
  EXPECT_TRUE(list.visible());
  // After the change the list is still visible and sized for 8 rows under the new skin.
  EXPECT_EQ(list.height(), list.heightForRows(8));
  combo_->popupList().repaint();
  // The release over the button after the press acts as a click, so the list stays open.
  liststest::Release(*combo_, button.left + 3, button.top + 3);
  EXPECT_TRUE(combo_->droppedDown());
  // Dragging the list's thumb, then the combo destroyed with the list open.
  ASSERT_NE(list.vScrollBar(), nullptr);
  skin::TbsSkinScrollBar& bar = *list.vScrollBar();
  const gfx::Rect thumb = bar.thumbRect();
  // A press on the thumb makes the scroll bar hold the pointer.
  liststest::Press(bar, thumb.left + 2, thumb.top + 2);
  EXPECT_EQ(bar.pressedPart(), skin::TbsSkinScrollBar::Part::Thumb);
  // Deleting the combo while its list is open and the thumb pressed must leave no control holding
  // the capture. combo_ is cleared so that nothing refers to the deleted combo.
  delete combo_;
  combo_ = nullptr;
  EXPECT_EQ(ui::Control::captureControl(), nullptr);
  // Lets any events queued for the destroyed controls be processed within the test.
  QTest::qWait(10);
}

}  // namespace

namespace {

// Adds edit style on top of the fixed-style fixture, with four fruit items and the focus in the
// inner edit. Real key and wheel events go to the edit's QLineEdit.
class EditComboOnForm : public ComboOnForm {
 protected:
  void SetUp() override {
    ComboOnForm::SetUp();
    combo_->setItems({"banana", "apple", "apricot", "cherry"});
    // Switching to edit style creates the inner edit.
    combo_->setStyle(skin::TbsSkinCustomComboBoxStyle::bscbEditStyle);
    ASSERT_NE(combo_->innerEdit(), nullptr);
    combo_->innerEdit()->setFocus();
    QTest::qWait(10);
  }
  QLineEdit* line() { return combo_->innerEdit()->lineEdit(); }
};

TEST_F(EditComboOnForm, TypingCompletesAndSelectsTheCompletedTail) {
  // In edit style the combo itself is no tab stop. Going back to fixed style makes it one again.
  EXPECT_FALSE(combo_->tabStop());
  // "a" completes to "apple", the first item with that prefix. The completed tail "pple" is
  // selected: start 1, length 4.
  QTest::keyClick(line(), 'a');
  EXPECT_EQ(combo_->Text(), "apple");
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(combo_->innerEdit()->selStart(), 1);
  EXPECT_EQ(combo_->innerEdit()->selLength(), 4);
  clock_.advance(200);
  QTest::keyClick(line(), 'p');
  clock_.advance(200);
  // Each letter replaces the selected tail. "ap" still gives "apple", and "apr" gives "apricot" at
  // 2.
  QTest::keyClick(line(), 'r');  // "apr": apricot
  EXPECT_EQ(combo_->Text(), "apricot");
  EXPECT_EQ(combo_->ItemIndex(), 2);
  // Backspace does not complete again.
  clock_.advance(200);
  // Backspace removes the selected tail "icot" and does not complete again, leaving "apr".
  QTest::keyClick(line(), Qt::Key_Backspace);
  EXPECT_EQ(combo_->Text(), "apr");
}

TEST_F(EditComboOnForm, UpAndDownChooseEnterClosesTheListWithoutPressingTheDefaultButton) {
  combo_->setItemIndex(0);
  clicks_ = 0;
  // Down in the edit chooses the next item at once. The whole text "apple" is selected, and one
  // click fires.
  QTest::keyClick(line(), Qt::Key_Down);
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(combo_->innerEdit()->Text(), "apple");
  EXPECT_EQ(combo_->innerEdit()->selLength(), 5);
  EXPECT_EQ(clicks_, 1);
  combo_->DropDown();
  ASSERT_TRUE(combo_->droppedDown());
  // Opening the list leaves the focus in the edit.
  EXPECT_TRUE(combo_->innerEdit()->focused());
  combo_->popupList().setItemIndex(3);
  int defaults = 0;
  form_->onKeyDown = [&](ui::Control&, int&, unsigned) {};
  auto* button = new ui::WinControl(form_.get());
  button->setParent(form_.get());
  // A default button on the form, to check that Return is not passed on to it.
  button->setDefault(true);
  button->onClick = [&](ui::Control&) { ++defaults; };
  // Return takes the list's highlight, "cherry", into both the combo and the edit, and the default
  // button is not clicked.
  QTest::keyClick(line(), Qt::Key_Return);
  EXPECT_FALSE(combo_->droppedDown());
  EXPECT_EQ(combo_->Text(), "cherry");
  EXPECT_EQ(combo_->innerEdit()->Text(), "cherry");
  EXPECT_EQ(defaults, 0);
  // Back to fixed style: the edit goes, the text stays.
  combo_->setStyle(skin::TbsSkinCustomComboBoxStyle::bscbFixedStyle);
  // Fixed style removes the edit but keeps the text.
  EXPECT_EQ(combo_->innerEdit(), nullptr);
  EXPECT_EQ(combo_->Text(), "cherry");
  EXPECT_TRUE(combo_->tabStop());
}

TEST_F(EditComboOnForm, TheWheelOverTheEditChoosesLikeUpAndDown) {
  combo_->setItemIndex(0);
  clicks_ = 0;
  // Turned over the editor itself.
  const auto wheel = [this](int delta) {
    // A vertical wheel turn delivered to the line edit itself, 120 per notch.
    QWheelEvent e({5, 5}, {}, {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(line(), &e);
  };
  // A negative delta turns towards the user and chooses the next item. The whole text is selected,
  // as with Down.
  wheel(-120);  // towards the user: the next item
  EXPECT_EQ(combo_->ItemIndex(), 1);
  EXPECT_EQ(combo_->innerEdit()->Text(), "apple");
  EXPECT_EQ(combo_->innerEdit()->selLength(), 5);
  EXPECT_EQ(clicks_, 1);
  wheel(120);
  EXPECT_EQ(combo_->ItemIndex(), 0);
  EXPECT_EQ(combo_->Text(), "banana");
  // At the first item, turning up changes nothing and adds no click.
  wheel(120);  // at the first item: nothing
  EXPECT_EQ(combo_->ItemIndex(), 0);
  EXPECT_EQ(clicks_, 2);
  // With the list open the choice moves and the list keeps it in view.
  combo_->DropDown();
  // Five turns from 0 stop at 3, the last of the four items. Unlike keys in the open list, the
  // wheel moves the combo's choice and the list's highlight together.
  for (int i = 0; i < 5; ++i) wheel(-120);
  EXPECT_EQ(combo_->ItemIndex(), 3);
  EXPECT_EQ(combo_->popupList().ItemIndex(), 3);
  EXPECT_TRUE(combo_->droppedDown());
  combo_->CloseUp(false);
}

}  // namespace
