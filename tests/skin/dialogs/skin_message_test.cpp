// The message dialog answered through its real window: the buttons of a
// set with their captions, roles and results, Enter and Escape, the close
// command, the Help button, the kinds' captions and icons, the layout with
// and without a skin, texts from a text table, and very long messages.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/skin_message.h"
#include "test_skin.h"
#include "ui/application.h"
#include "ui/monitor.h"

namespace {

using namespace skin;

// Sends the key to the focused widget when it belongs to the message window, and otherwise to the
// window itself, so a key still reaches the dialog when nothing has focus or focus sits in another
// window.
void Key(TbsMessageForm& f, Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr || target->window() != f.widget()) target = f.widget();
  QTest::keyClick(target, key);
}

// Records how the shown window looked before any answer acted on it. captions follow button index
// order, buttonHeight is the height of the last button found, and defaultButton and cancelButton
// hold button names, staying empty when no button has that role.
struct Seen {
  std::vector<std::string> captions;
  std::string caption;
  bool icon = false;
  int clientWidth = 0, clientHeight = 0, buttonHeight = 0, labelHeight = 0, formWidth = 0;
  std::string defaultButton, cancelButton;
};

// Runs a message; `answer` acts on the shown window, after what it looked
// like was written down.
int Answer(TbsSkinMessage& m, const std::string& text, TMsgDlgType kind, TMsgDlgButtons set,
           Seen& seen, const std::function<void(TbsMessageForm&)>& answer) {
  // Recording happens first and answer(f) runs last, so Seen describes the window as it first
  // appeared, not after a key or click changed it.
  m.OnShown = [&](TbsMessageForm& f) {
    seen.caption = f.caption();
    seen.icon = f.findComponent("Image") != nullptr;
    seen.clientWidth = f.clientWidth();
    seen.clientHeight = f.clientHeight();
    seen.formWidth = f.width();
    seen.labelHeight = f.messageLabel()->height();
    // Walks every index from 0 to kMessageButtonCount - 1 and skips those where button() gives
    // null. For the set {mbYes, mbNo}, captions therefore holds two entries, Yes first.
    for (int b = 0; b < kMessageButtonCount; ++b) {
      if (TbsSkinButton* btn = f.button(static_cast<TMsgDlgBtn>(b))) {
        seen.captions.push_back(btn->caption());
        seen.buttonHeight = btn->height();
        if (btn->isDefault()) seen.defaultButton = btn->name();
        if (btn->isCancel()) seen.cancelButton = btn->name();
      }
    }
    answer(f);
  };
  return m.ExecuteMessage(text, kind, set);
}

TEST(SkinMessage, YesAloneIsTheDefaultAndEscapeDoesNothing) {
  TbsSkinMessage m;
  Seen seen;
  bool stillOpenAfterEscape = false;
  const int r = Answer(m, "操作完成", TMsgDlgType::mtInformation, MessageButtons({mbYes}), seen,
                       [&](TbsMessageForm& f) {
                         Key(f, Qt::Key_Escape);
                         // The wait lets the Escape press be handled before the check, so "still
                         // open" reflects the key's effect and not an event still queued.
                         QTest::qWait(20);
                         // With Yes alone there is no cancel button, so Escape must leave the
                         // window visible, modal and without a result. Return then presses the
                         // default Yes, giving 6.
                         stillOpenAfterEscape = f.visible() && f.modal() && f.modalResult() == 0;
                         Key(f, Qt::Key_Return);
                       });
  EXPECT_EQ(r, 6);
  EXPECT_TRUE(stillOpenAfterEscape);
  EXPECT_EQ(seen.captions, (std::vector<std::string>{"是(&Y)"}));
  EXPECT_EQ(seen.defaultButton, "Yes");
  EXPECT_EQ(seen.cancelButton, "");
  EXPECT_EQ(seen.caption, "信息");
  EXPECT_TRUE(seen.icon);
}

TEST(SkinMessage, AConfirmationAnswersNoToEscape) {
  TbsSkinMessage m;
  Seen seen;
  const int r =
      Answer(m, "确定退出吗？", TMsgDlgType::mtConfirmation, MessageButtons({mbYes, mbNo}), seen,
             [](TbsMessageForm& f) { Key(f, Qt::Key_Escape); });
  // Escape presses the cancel button, here No, whose result is 7.
  EXPECT_EQ(r, 7);
  EXPECT_EQ(seen.caption, "确认");
  EXPECT_EQ(seen.captions, (std::vector<std::string>{"是(&Y)", "否(&N)"}));
  EXPECT_EQ(seen.defaultButton, "Yes");
  EXPECT_EQ(seen.cancelButton, "No");
  // A short text: the row of two buttons and its margin decide the width.
  EXPECT_EQ(seen.clientWidth, 190);
  // The client height is the button height of 25, plus 50, plus the label's height. This matches
  // LayoutMessage's rule and the 25 + 50 + 14 of its own test.
  EXPECT_EQ(seen.clientHeight, 25 + 50 + seen.labelHeight);
  EXPECT_EQ(seen.buttonHeight, 25);
}

// The exit question answered from the keyboard as a teacher would: the plain
// access letters, the arrows along the row from the default button, and
// Shift+Escape, which is not Escape.
TEST(SkinMessage, PlainLettersArrowsAndShiftEscapeAnswerTheQuestion) {
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  struct Row {
    const char* what;
    std::vector<Press> presses;
    int result;
  };
  // Q belongs to no button and is ignored. Right moves from the default Yes to No, and a second
  // Right wraps back to Yes. Up from Yes wraps to the last button, No. Each row expects 6 for Yes
  // and 7 for No.
  const Row rows[] = {
      {"Y", {{Qt::Key_Y}}, 6},
      {"N", {{Qt::Key_N}}, 7},
      {"Shift+N", {{Qt::Key_N, Qt::ShiftModifier}}, 7},
      {"a letter of no button, then Y", {{Qt::Key_Q}, {Qt::Key_Y}}, 6},
      {"Enter on the default button", {{Qt::Key_Return}}, 6},
      {"Right, Enter", {{Qt::Key_Right}, {Qt::Key_Return}}, 7},
      {"Down, Space", {{Qt::Key_Down}, {Qt::Key_Space}}, 7},
      {"Right, Left, Enter", {{Qt::Key_Right}, {Qt::Key_Left}, {Qt::Key_Return}}, 6},
      {"Right, Right wraps, Enter", {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Return}}, 6},
      {"Up wraps to the last, Enter", {{Qt::Key_Up}, {Qt::Key_Return}}, 7},
      {"Shift+Escape does nothing, then Y", {{Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_Y}}, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TbsSkinMessage m;
    Seen seen;
    std::string focusedFirst;
    bool openBeforeLast = false;
    const int result = Answer(m, "确定退出吗？", TMsgDlgType::mtConfirmation,
                              MessageButtons({mbYes, mbNo}), seen, [&](TbsMessageForm& f) {
                                // The short wait lets focus settle on the default button before
                                // activeControl is read into focusedFirst.
                                QTest::qWait(20);
                                if (auto* b = dynamic_cast<TbsSkinButton*>(f.activeControl()))
                                  focusedFirst = b->name();
                                for (std::size_t i = 0; i < r.presses.size(); ++i) {
                                  // The open state is recorded just before the final press. This
                                  // shows that every earlier press, such as an arrow, a stray
                                  // letter or Shift+Escape, left the dialog unanswered.
                                  if (i + 1 == r.presses.size())
                                    openBeforeLast =
                                        f.visible() && f.modal() && f.modalResult() == 0;
                                  QWidget* target = QApplication::focusWidget();
                                  if (target == nullptr || target->window() != f.widget())
                                    target = f.widget();
                                  QTest::keyClick(target, r.presses[i].key, r.presses[i].mods);
                                }
                              });
    EXPECT_EQ(result, r.result);
    EXPECT_EQ(focusedFirst, "Yes");
    EXPECT_TRUE(openBeforeLast);
  }
}

// A letter typed into a box that takes characters is text, not an answer.
TEST(SkinMessage, ALetterTypedIntoABoxIsNotAnAccessLetter) {
  // A plain form built by hand, not a message dialog, holding one button with access letter Y and
  // one edit box.
  ui::Form form;
  form.setBounds(100, 100, 300, 200);
  int clicks = 0;
  auto* yes = new TbsSkinButton(&form);
  yes->setParent(&form);
  yes->setCaption("是(&Y)");
  yes->setBounds(10, 100, 70, 25);
  yes->OnClick = [&](ui::Control&) { ++clicks; };
  auto* box = new TbsSkinEdit(&form);
  box->setParent(&form);
  box->setBounds(10, 10, 120, 20);
  form.show();
  form.activate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
  box->setFocus();
  QApplication::processEvents();
  // With the edit box focused, both Y presses become its text "yy", and the button's click counter
  // stays at 0.
  QTest::keyClicks(QApplication::focusWidget(), "yy");
  EXPECT_EQ(box->Text(), "yy");
  EXPECT_EQ(clicks, 0);
  yes->setFocus();
  QApplication::processEvents();
  // Once the button itself has focus, the same letter clicks it exactly once.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
  EXPECT_EQ(clicks, 1);
}

TEST(SkinMessage, TheFramesCloseCommandAnswersTwoAndHelpDoesNotClose) {
  TbsSkinMessage m;
  int helped = 0;
  m.OnHelp = [&](int context) { helped = context; };
  Seen seen;
  bool openAfterHelp = false;
  // OnShown is set directly rather than through Answer, because this test only clicks and closes.
  m.OnShown = [&](TbsMessageForm& f) {
    // Help calls OnHelp with the context 42 given to ExecuteMessage, and the form stays modal
    // afterwards.
    f.button(mbHelp)->click();
    openAfterHelp = f.modal();
    // Closing through the frame's close command yields 2, the same result as Cancel.
    f.close();
  };
  const int r =
      m.ExecuteMessage("帮助", TMsgDlgType::mtWarning, MessageButtons({mbOK, mbHelp}), 42);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(helped, 42);
  EXPECT_TRUE(openAfterHelp);

  Seen custom;
  // The custom kind takes the application title as its caption and shows no icon.
  ui::Application::instance().setTitle("商业模拟平台");
  Answer(m, "x", TMsgDlgType::mtCustom, MessageButtons({mbOK}), custom,
         [](TbsMessageForm& f) { f.button(mbOK)->click(); });
  EXPECT_EQ(custom.caption, "商业模拟平台");
  EXPECT_FALSE(custom.icon);
}

// Every button and every kind as the built window shows them: the buttons
// left to right in their order with their names, built-in captions and
// results, and each kind's caption and icon; then the same window with a
// text table, whose keys replace every caption.
TEST(SkinMessage, EveryKindAndButtonShowsItsTextsAndAnswersItsResult) {
  struct ButtonRow {
    TMsgDlgBtn index;
    const char* name;
    const char* key;
    const char* caption;
    int result;
  } buttons[] = {
      {mbYes, "Yes", "MSG_BTN_YES", "是(&Y)", 6},
      {mbNo, "No", "MSG_BTN_NO", "否(&N)", 7},
      {mbOK, "OK", "MSG_BTN_OK", "确定", 1},
      {mbCancel, "Cancel", "MSG_BTN_CANCEL", "取消", 2},
      {mbAbort, "Abort", "MSG_BTN_ABORT", "终止(&A)", 3},
      {mbRetry, "Retry", "MSG_BTN_RETRY", "重试(&R)", 4},
      {mbIgnore, "Ignore", "MSG_BTN_IGNORE", "忽略(&I)", 5},
      {mbAll, "All", "MSG_BTN_ALL", "全部(&A)", 8},
      {mbNoToAll, "NoToAll", "MSG_BTN_NOTOALL", "全部否(&O)", 9},
      {mbYesToAll, "YesToAll", "MSG_BTN_YESTOALL", "全部是(&Y)", 10},
      {mbHelp, "Help", "MSG_BTN_HELP", "帮助(&H)", 0},
  };
  struct KindRow {
    TMsgDlgType kind;
    const char* key;
    const char* caption;
    bool icon;
  } kinds[] = {
      {TMsgDlgType::mtWarning, "MSG_CAP_WARNING", "警告", true},
      {TMsgDlgType::mtError, "MSG_CAP_ERROR", "错误", true},
      {TMsgDlgType::mtInformation, "MSG_CAP_INFORMATION", "信息", true},
      {TMsgDlgType::mtConfirmation, "MSG_CAP_CONFIRM", "确认", true},
      {TMsgDlgType::mtCustom, nullptr, "商业模拟平台", false},
  };
  ui::Application::instance().setTitle("商业模拟平台");
  // Every button's flag is combined, so each built form carries all eleven buttons in one row.
  TMsgDlgButtons all = 0;
  for (const ButtonRow& b : buttons) all |= MessageButtons({b.index});

  // A skin with a button section but no picture, used only to carry the text table.
  controlstest::TestSkin skin({"button:button"}, "[button]\n", {});
  TbsResourceStrData strings;
  std::vector<std::string> table;
  // Entries follow the form key=k + name, for example MSG_BTN_YES=kYes, and for kinds
  // MSG_CAP_WARNING=k警告. The custom kind has no key and keeps the application title even when the
  // table is attached.
  for (const ButtonRow& b : buttons) table.push_back(std::string(b.key) + "=k" + b.name);
  for (const KindRow& k : kinds)
    if (k.key != nullptr) table.push_back(std::string(k.key) + "=k" + k.caption);
  strings.setResStrings(table);

  // The first pass has no skin data and expects the built-in captions. The second attaches the
  // table through the skin data and expects every k-prefixed text.
  for (bool fromTable : {false, true}) {
    TbsSkinMessage m;
    if (fromTable) {
      skin.data().setResourceStrData(&strings);
      m.setCtrlSkinData(&skin.data());
    }
    for (const KindRow& k : kinds) {
      // BuildMessageForm builds the window without running it. The unique_ptr owns it and deletes
      // it at the end of each kind.
      std::unique_ptr<TbsMessageForm> f(m.BuildMessageForm("?", k.kind, all));
      const std::string caption =
          fromTable && k.key != nullptr ? std::string("k") + k.caption : k.caption;
      EXPECT_EQ(f->caption(), caption) << k.caption;
      EXPECT_EQ(f->findComponent("Image") != nullptr, k.icon) << k.caption;
      // left starts at the smallest int, so the first button always passes. Each later button must
      // be strictly further right, which proves the left-to-right order runs from Yes to Help.
      int left = std::numeric_limits<int>::min();
      for (const ButtonRow& b : buttons) {
        TbsSkinButton* btn = f->button(b.index);
        ASSERT_NE(btn, nullptr) << b.name;
        EXPECT_EQ(btn->name(), b.name);
        EXPECT_EQ(btn->caption(), fromTable ? std::string("k") + b.name : b.caption) << b.name;
        EXPECT_EQ(btn->modalResult(), b.result) << b.name;
        EXPECT_GT(btn->left(), left) << b.name << " follows the button before it";
        left = btn->left();
      }
    }
  }
  // strings is declared after skin and is destroyed first. Clearing the pointer here keeps the
  // skin data from holding it past that point.
  skin.data().setResourceStrData(nullptr);
}

TEST(SkinMessage, ASkinsButtonPictureSetsTheButtonHeightAndTextsComeFromItsTable) {
  // The button section's skinrect is 30 high, so the buttons are 30 high. The client height then
  // becomes 30 + 50 + the label height instead of using 25.
  controlstest::TestSkin skin({"button:button"},
                              "[button]\npictureindex=0\nskinrect=0,0,60,30\n"
                              "lefttoppoint=3,3\nrighttoppoint=57,3\nleftbottompoint=3,27\n"
                              "rightbottompoint=57,27\nclientrect=3,3,57,27\n",
                              {controlstest::CoordinatePicture(60, 30, 3)});
  TbsResourceStrData strings;
  strings.setResStrings({"MSG_BTN_YES=好", "MSG_CAP_CONFIRM=请确认"});
  skin.data().setResourceStrData(&strings);
  TbsSkinMessage m;
  m.setCtrlSkinData(&skin.data());
  Seen seen;
  Answer(m, "继续吗", TMsgDlgType::mtConfirmation, MessageButtons({mbYes, mbNo}), seen,
         [](TbsMessageForm& f) { f.button(mbYes)->click(); });
  EXPECT_EQ(seen.buttonHeight, 30);
  EXPECT_EQ(seen.clientHeight, 30 + 50 + seen.labelHeight);
  EXPECT_EQ(seen.caption, "请确认");
  // No has no MSG_BTN_NO entry in the table, so its caption comes out empty rather than falling
  // back to the built-in text.
  EXPECT_EQ(seen.captions, (std::vector<std::string>{"好", ""}))
      << "a key the table lacks is empty";
  skin.data().setResourceStrData(nullptr);
}

TEST(SkinMessage, AVeryLongMessageWrapsAndTheWindowStaysOnTheScreen) {
  // The primary monitor's work area sets the bounds the window must fit within.
  const gfx::Rect work = ui::PrimaryWorkArea();
  // One unbroken run of 10000 characters and 200 short lines test width and height respectively.
  std::string longText(10000, 'x');
  std::string manyLines;
  for (int i = 0; i < 200; ++i) manyLines += "第 " + std::to_string(i) + " 行\n";
  for (const std::string* text : {&longText, &manyLines}) {
    TbsSkinMessage m;
    Seen seen;
    bool reachable = false;
    const int r = Answer(m, *text, TMsgDlgType::mtError, MessageButtons({mbOK}), seen,
                         [&](TbsMessageForm& f) {
                           const gfx::Rect b = f.button(mbOK)->boundsRect();
                           // The OK button must lie inside the client area, so a long text cannot
                           // push it out of reach.
                           reachable = b.bottom <= f.clientHeight() && b.right <= f.clientWidth();
                           Key(f, Qt::Key_Return);
                         });
    EXPECT_EQ(r, 1);
    EXPECT_LE(seen.formWidth, work.width());
    EXPECT_LE(seen.clientHeight, work.height());
    EXPECT_TRUE(reachable);
  }
}

}  // namespace
