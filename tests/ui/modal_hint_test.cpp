// Modal showing, closing with a close query, dialog keys, key preview, and
// the hint mechanism on a hand-moved clock.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/graphic_control.h"
#include "ui/keys.h"
#include "ui/scheduler.h"
#include "ui_test_support.h"

namespace {

// Each button is owned and parented by the form. ok is the default button with result mrOk and
// cancel the cancel button with mrCancel, as the key tests below rely on. The click handlers
// capture this, so clicks are counted on the Dialog that built them.
struct Dialog {
  ui::Form form;
  ui::WinControl* ok;
  ui::WinControl* cancel;
  int okClicks = 0, cancelClicks = 0;
  Dialog() {
    form.setBounds(100, 100, 200, 120);
    ok = new ui::WinControl(&form);
    ok->setParent(&form);
    ok->setBounds(10, 10, 60, 20);
    ok->setDefault(true);
    ok->setModalResult(ui::mrOk);
    ok->onClick = [this](ui::Control&) { ++okClicks; };
    cancel = new ui::WinControl(&form);
    cancel->setParent(&form);
    cancel->setBounds(80, 10, 60, 20);
    cancel->setCancel(true);
    cancel->setModalResult(ui::mrCancel);
    cancel->onClick = [this](ui::Control&) { ++cancelClicks; };
  }
};

TEST(Modal, ReturnsTheResultOfTheButtonThatEndedIt) {
  Dialog d;
  // showModal blocks in its own loop, so the click is queued with a zero timer and runs from
  // inside that loop once the form is up.
  QTimer::singleShot(0, [&] { d.ok->click(); });
  EXPECT_EQ(d.form.showModal(), ui::mrOk);
  EXPECT_FALSE(d.form.visible());
  EXPECT_FALSE(d.form.modal());

  // Closing a modal form ends it with the cancel result.
  QTimer::singleShot(0, [&] { d.form.close(); });
  // The same form is shown modally a second time after its first modal run ended.
  EXPECT_EQ(d.form.showModal(), ui::mrCancel);
}

TEST(Modal, CloseQueryCanKeepTheFormOpen) {
  Dialog d;
  int asked = 0;
  // The handler refuses the first ask (1 > 1 is false) and allows the second. The click that ends
  // the loop also passes through this query, which is why asked is 2 at the end.
  d.form.onCloseQuery = [&](ui::Form&, bool& canClose) { canClose = ++asked > 1; };
  QTimer::singleShot(0, [&] {
    d.form.close();  // refused
    EXPECT_TRUE(d.form.modal());
    EXPECT_TRUE(d.form.visible());
    // The click is queued again rather than made here, so the loop goes on running after the
    // refused close before ok ends it.
    QTimer::singleShot(0, [&] { d.ok->click(); });
  });
  EXPECT_EQ(d.form.showModal(), ui::mrOk);
  EXPECT_EQ(asked, 2);
}

TEST(Modal, ShowingAModalFormAgainFromInsideReturnsAtOnce) {
  Dialog d;
  int inner = -1;
  QTimer::singleShot(0, [&] {
    // This call is made while the outer modal loop is still running. It returns mrNone at once, so
    // the click that follows ends the outer loop.
    inner = d.form.showModal();
    d.ok->click();
  });
  EXPECT_EQ(d.form.showModal(), ui::mrOk);
  EXPECT_EQ(inner, ui::mrNone);
}

TEST(Modal, FreeingTheFormWhileItIsShownEndsTheLoop) {
  auto* d = new Dialog;
  // The Dialog, and with it the form, is destroyed while showModal is still running; the loop is
  // expected to end with mrCancel.
  QTimer::singleShot(0, [d] { delete d; });
  EXPECT_EQ(d->form.showModal(), ui::mrCancel);
}

// What a modal form looks like to the window system while it is shown.
struct ModalLook {
  // These are recorded while the form is modal, because after showModal returns its owner and
  // window flags are reset, as the checks after it show.
  bool shown = false, active = false, onTop = false, dialog = false;
  QWindow* transientFor = nullptr;
  ui::Form* owner = nullptr;
};

ModalLook LookOf(ui::Form& f) {
  ModalLook l;
  QWidget* w = f.widget();
  l.shown = f.visible() && w->isVisible();
  // qWaitForWindowActive waits up to its default timeout, so active is false if the activation
  // never comes.
  l.active = QTest::qWaitForWindowActive(w);
  l.onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  l.dialog = w->windowType() == Qt::Dialog;
  l.transientFor = w->windowHandle() != nullptr ? w->windowHandle()->transientParent() : nullptr;
  l.owner = f.modalOwner();
  return l;
}

TEST(ModalStacking, AModalFormBelongsToTheActiveFormAndStaysOnTopWhenItDoes) {
  for (const bool ownerOnTop : {true, false}) {
    SCOPED_TRACE(ownerOnTop ? "owner on top" : "plain owner");
    ui::Form owner;
    owner.setBounds(50, 50, 300, 200);
    if (ownerOnTop) owner.setFormStyle(ui::FormStyle::fsStayOnTop);
    owner.show();
    owner.activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner.widget()));
    Dialog question, nested;
    ModalLook outer, inner;
    // The inner timer is queued before nested.form.showModal(), so it fires inside the nested
    // loop. After that loop ends, question.ok->click() ends the outer one.
    QTimer::singleShot(0, [&] {
      outer = LookOf(question.form);
      // A question asked from the question belongs to it in turn.
      QTimer::singleShot(0, [&] {
        inner = LookOf(nested.form);
        nested.ok->click();
      });
      nested.form.showModal();
      question.ok->click();
    });
    EXPECT_EQ(question.form.showModal(), ui::mrOk);

    EXPECT_TRUE(outer.shown);
    EXPECT_TRUE(outer.active);
    EXPECT_TRUE(outer.dialog);
    // The owner is the form that was active when showModal was called: owner for the question, the
    // question for the nested dialog.
    EXPECT_EQ(outer.owner, &owner);
    EXPECT_EQ(outer.transientFor, owner.widget()->windowHandle());
    EXPECT_EQ(outer.onTop, ownerOnTop);
    EXPECT_TRUE(inner.shown);
    EXPECT_TRUE(inner.active);
    EXPECT_EQ(inner.owner, &question.form);
    EXPECT_EQ(inner.transientFor, question.form.widget()->windowHandle());
    EXPECT_EQ(inner.onTop, ownerOnTop);
    // Once answered, the form is a window of its own again and the owner
    // has the activation back.
    EXPECT_EQ(question.form.modalOwner(), nullptr);
    EXPECT_EQ(question.form.widget()->windowType(), Qt::Window);
    EXPECT_FALSE(question.form.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(QTest::qWaitForWindowActive(owner.widget()));
  }
}

TEST(ModalStacking, PopupsOfAModalFormBelongToItAndTakeThePointer) {
  Dialog d;
  ui::WinControl* opener = d.ok;
  ui::WinControl popup(nullptr, ui::WindowKind::Popup);
  popup.setBounds(150, 150, 80, 60);
  int presses = 0;
  popup.onMouseDown = [&](ui::Control&, ui::MouseButton, unsigned, int, int) { ++presses; };
  QWidget* ownerWindow = nullptr;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.form.widget()));
    // The popup has no owner form of its own. Naming a control of the modal form as its owner
    // makes the form's widget its owner window. The click at (10, 10) in popup coordinates must
    // still reach onMouseDown while the form is modal.
    popup.setPopupOwner(opener);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.widget()));
    ownerWindow = popup.popupOwnerWindow();
    QTest::mouseClick(popup.widget()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    popup.hide();
    d.ok->click();
  });
  EXPECT_EQ(d.form.showModal(), ui::mrOk);
  EXPECT_EQ(ownerWindow, d.form.widget());
  EXPECT_EQ(presses, 1) << "the modal form blocked its own pop-up";
}

TEST(DialogKeys, EnterAndEscapeClickTheDefaultAndCancelButtons) {
  Dialog d;
  ASSERT_TRUE(uitest::ShowAndWait(d.form));
  QWindow* win = uitest::WindowOf(d.form);
  // The form is shown without a modal loop. Return and keypad Enter both click ok and Escape
  // clicks cancel, giving 2 and 1.
  QTest::keyClick(win, Qt::Key_Return);
  QTest::keyClick(win, Qt::Key_Escape);
  QTest::keyClick(win, Qt::Key_Enter);
  EXPECT_EQ(d.okClicks, 2);
  EXPECT_EQ(d.cancelClicks, 1);

  // A disabled default button is passed over.
  d.ok->setEnabled(false);
  QTest::keyClick(win, Qt::Key_Return);
  EXPECT_EQ(d.okClicks, 2);
}

// With key preview on, the form sees each key before the focused edit. Setting key to 0 stops
// Enter from reaching both the edit and the default button, so the log holds "form 13" but no
// "edit 13", and okClicks stays 0.
TEST(DialogKeys, KeyPreviewLetsTheFormTakeKeysFirst) {
  Dialog d;
  auto* edit = new ui::WinControl(&d.form);
  edit->setParent(&d.form);
  edit->setBounds(10, 40, 100, 20);
  edit->setTabStop(true);
  std::vector<std::string> log;
  edit->onKeyDown = [&](ui::Control&, int& key, unsigned) {
    log.push_back("edit " + std::to_string(key));
  };
  d.form.onKeyDown = [&](ui::Control&, int& key, unsigned) {
    log.push_back("form " + std::to_string(key));
    if (key == ui::VK_RETURN) key = 0;  // the form keeps Enter
  };
  d.form.setKeyPreview(true);
  ASSERT_TRUE(uitest::ShowAndWait(d.form));
  edit->setFocus();
  WAIT_TRUE(edit->focused(), 5000);
  QTest::keyClick(uitest::WindowOf(d.form), Qt::Key_A);
  QTest::keyClick(uitest::WindowOf(d.form), Qt::Key_Return);
  EXPECT_EQ(log, (std::vector<std::string>{"form 65", "edit 65", "form 13"}));
  EXPECT_EQ(d.okClicks, 0);
}

// Hints, on a clock the test moves.
struct HintFixture : ::testing::Test {
  // The clock is installed as the application's hint scheduler in SetUp, so hint delays pass only
  // when a test calls advance.
  ui::ManualScheduler clock;
  ui::Form form;
  ui::GraphicControl* a;
  ui::GraphicControl* b;
  ui::GraphicControl* none;
  void SetUp() override {
    auto& app = ui::Application::instance();
    app.setHintScheduler(&clock);
    form.setBorderStyle(ui::BorderStyle::bsNone);
    form.setBounds(300, 300, 300, 100);
    // The controls are 50 x 50 at x 10, 100 and 200, starting at y 10. The points (30, 30), (120,
    // 30) and (220, 30) fall in a, b and none, while (80, 80) and (295, 95) fall on the form
    // alone.
    auto make = [&](int x, const char* hint) {
      auto* c = new ui::GraphicControl(&form);
      c->setParent(&form);
      c->setBounds(x, 10, 50, 50);
      c->setHint(hint);
      return c;
    };
    a = make(10, "新建文件夹|makes a folder");
    b = make(100, "second");
    none = make(200, "");
    ASSERT_TRUE(uitest::ShowAndWait(form));
    // Start from a spot without a hint: the pointer stays where the last test left it.
    moveTo({295, 95});
  }
  // The Application instance is shared by every test, so its hint state, handler and scheduler are
  // reset before the fixture's clock is destroyed.
  void TearDown() override {
    auto& app = ui::Application::instance();
    app.cancelHint();
    app.onShowHint = nullptr;
    app.setHintScheduler(nullptr);
  }
  // processEvents delivers the move before the test advances the clock.
  void moveTo(QPoint p) {
    QTest::mouseMove(uitest::WindowOf(form), p);
    QCoreApplication::processEvents();
  }
  static std::string shownText() {
    auto* w = ui::Application::instance().hintWindow();
    return (w && w->visible()) ? w->text() : std::string();
  }
};

// The pause is 800 ms and the display time 25000 ms: nothing at 799, shown at 800, still shown at
// 800 + 24999, and hidden one millisecond later.
TEST_F(HintFixture, ShowsAfterThePauseAndHidesAfterTheDisplayTime) {
  moveTo({30, 30});
  clock.advance(799);
  EXPECT_EQ(shownText(), "");
  clock.advance(1);
  // Only the short hint, the text before "|", is shown.
  EXPECT_EQ(shownText(), "新建文件夹");
  clock.advance(24999);
  EXPECT_EQ(shownText(), "新建文件夹");
  clock.advance(1);
  EXPECT_EQ(shownText(), "");
}

// Leaving a shown hint hides it at once. The next control's hint then needs only 50 ms instead of
// 800.
TEST_F(HintFixture, MovingOnFromAShownHintUsesTheShortDelay) {
  moveTo({30, 30});
  clock.advance(800);
  ASSERT_EQ(shownText(), "新建文件夹");
  moveTo({120, 30});
  EXPECT_EQ(shownText(), "");
  clock.advance(49);
  EXPECT_EQ(shownText(), "");
  clock.advance(1);
  EXPECT_EQ(shownText(), "second");
  // A control without a hint shows nothing, however long the pointer rests.
  moveTo({220, 30});
  clock.advance(30000);
  EXPECT_EQ(shownText(), "");
}

// Moving onto the form before the pause runs out cancels the pending hint, and so does a press and
// release.
TEST_F(HintFixture, LeavingOrPressingBeforeThePauseShowsNothing) {
  moveTo({30, 30});
  clock.advance(400);
  moveTo({80, 80});  // onto the form itself
  clock.advance(1000);
  EXPECT_EQ(shownText(), "");
  moveTo({120, 30});
  clock.advance(400);
  QTest::mousePress(uitest::WindowOf(form), Qt::LeftButton, {}, QPoint(120, 30));
  QTest::mouseRelease(uitest::WindowOf(form), Qt::LeftButton, {}, QPoint(120, 30));
  clock.advance(1000);
  EXPECT_EQ(shownText(), "");
}

// The handler receives the hint control and the default 25000 ms timeout. Its changes apply: the
// text is replaced, and the hint hides after 100 ms.
TEST_F(HintFixture, ShowHintEventChangesOrForbidsTheHint) {
  auto& app = ui::Application::instance();
  app.onShowHint = [&](std::string& text, bool& canShow, ui::HintInfo& info) {
    EXPECT_EQ(info.hintControl, b);
    EXPECT_EQ(info.hideTimeout, 25000);
    if (text == "second") text = "changed";
    info.hideTimeout = 100;
    canShow = true;
  };
  moveTo({120, 30});
  clock.advance(800);
  EXPECT_EQ(shownText(), "changed");
  clock.advance(100);
  EXPECT_EQ(shownText(), "");

  app.onShowHint = [](std::string&, bool& canShow, ui::HintInfo&) { canShow = false; };
  moveTo({30, 30});
  clock.advance(800);
  EXPECT_EQ(shownText(), "");
}

// Counts constructions, so the test can tell when the application builds a window of this class.
class MarkedHintWindow : public ui::HintWindow {
 public:
  static int made;
  MarkedHintWindow() { ++made; }
};
int MarkedHintWindow::made = 0;

// Turning hints off drops the hint window, and turning them on builds one through the factory. The
// final reset and flip leave later tests with a window of the default class.
TEST_F(HintFixture, FlippingTheSwitchRemakesTheWindowOfTheNewClass) {
  auto& app = ui::Application::instance();
  app.setHintWindowClass([] { return std::make_unique<MarkedHintWindow>(); });
  app.setShowHint(false);
  EXPECT_EQ(app.hintWindow(), nullptr);
  app.setShowHint(true);
  // Expecting exactly 1 relies on made starting at 0 and on this being the only test in the
  // process that builds a MarkedHintWindow.
  EXPECT_EQ(MarkedHintWindow::made, 1);
  EXPECT_NE(dynamic_cast<MarkedHintWindow*>(app.hintWindow()), nullptr);
  moveTo({30, 30});
  clock.advance(800);
  EXPECT_EQ(shownText(), "新建文件夹");
  app.setHintWindowClass(nullptr);
  app.setShowHint(false);
  app.setShowHint(true);
}

}  // namespace
