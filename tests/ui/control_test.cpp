// Controls: hooks on the procedure, removal notices, alignment, regions,
// opacity, enter/leave, capture and timers.
#include <set>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/graphic_control.h"
#include "ui/widget_host.h"
#include "ui/win_control.h"
#include "ui/window_opacity.h"
#include "ui_test_support.h"

namespace {

using gfx::Rect;
using ui::Message;

// A hook that logs its tag for WM_USER only; if consume is set it answers with its tag and stops
// there, otherwise it passes the message down the chain. Other messages go straight on.
class Order : public ui::MessageHook {
 public:
  Order(std::vector<int>& log, int tag, bool consume) : log_(log), tag_(tag), consume_(consume) {}
  void hookMessage(Message& m) override {
    // Every message but WM_USER goes to the next link unseen, so the control keeps working as
    // usual.
    if (m.id != ui::WM_USER) return callPrevious(m);
    log_.push_back(tag_);
    if (consume_) {
      // The tag as the result shows which hook stopped the message.
      m.result = tag_;
      return;
    }
    callPrevious(m);
  }

 private:
  // A reference to the test's log, which must outlive the hook.
  std::vector<int>& log_;
  int tag_;
  bool consume_;
};

// A control whose procedure answers WM_USER itself with 100 and logs 0, so the log shows when the
// procedure comes after the hooks.
class ProcControl : public ui::WinControl {
 public:
  ProcControl(std::vector<int>& log) : ui::WinControl(nullptr), log_(log) {}

 protected:
  void wndProc(Message& m) override {
    if (m.id == ui::WM_USER) {
      log_.push_back(0);
      m.result = 100;
      return;
    }
    // All other messages get the standard handling.
    ui::WinControl::wndProc(m);
  }

 private:
  std::vector<int>& log_;
};

TEST(Hooks, LastInstalledSeesFirstAndPassesOn) {
  std::vector<int> log;
  ProcControl c(log);
  Order a(log, 1, false), b(log, 2, false);
  c.installHook(&a);
  c.installHook(&b);
  // perform returns the message's result: 100 means both hooks passed it on and the procedure
  // answered.
  EXPECT_EQ(c.perform(ui::WM_USER), 100);
  // Tags 2, 1, 0: the hook installed last runs first, and the procedure runs last.
  EXPECT_EQ(log, (std::vector<int>{2, 1, 0}));

  // Removing from the middle of the chain keeps the rest linked.
  log.clear();
  // a sat between b and the procedure; b now hands on straight to the procedure.
  c.removeHook(&a);
  EXPECT_EQ(c.perform(ui::WM_USER), 100);
  EXPECT_EQ(log, (std::vector<int>{2, 0}));
}

TEST(Hooks, ConsumingHookStopsTheMessageAndDeadHooksUnlink) {
  std::vector<int> log;
  ProcControl c(log);
  {
    // Lives only in this block, so destroying it has to take it out of the chain.
    Order eater(log, 7, true);
    c.installHook(&eater);
    // The consuming hook answers 7, and the procedure never runs: the log holds 7 alone.
    EXPECT_EQ(c.perform(ui::WM_USER), 7);
    EXPECT_EQ(log, (std::vector<int>{7}));
  }
  log.clear();
  // With the hook gone, the procedure answers again; a left-over link would call a destroyed
  // object.
  EXPECT_EQ(c.perform(ui::WM_USER), 100);
  EXPECT_EQ(log, (std::vector<int>{0}));

  // A hook outliving its control is detached, not left dangling.
  Order survivor(log, 3, false);
  {
    ProcControl gone(log);
    gone.installHook(&survivor);
    EXPECT_EQ(survivor.hookedControl(), &gone);
  }
  EXPECT_EQ(survivor.hookedControl(), nullptr);
}

// A component that forgets the component it watches once told that component is being removed.
class Watcher : public ui::Component {
 public:
  using ui::Component::Component;
  ui::Component* watched = nullptr;

 protected:
  void notification(ui::Component* c, Operation op) override {
    // The base class handling runs first.
    ui::Component::notification(c, op);
    if (op == Operation::Removing && c == watched) watched = nullptr;
  }
};

TEST(Components, OwnerFreesAndReferrersHearOfRemoval) {
  auto* owner = new ui::Component;
  auto* a = new ui::Component(owner);
  a->setName("a");
  Watcher w;
  w.watched = a;
  // w does not own a; this asks a to tell w when it goes away.
  w.freeNotification(a);
  EXPECT_EQ(owner->findComponent("a"), a);
  // Deleting an owned component directly also takes it off its owner's list: the count drops to 0.
  delete a;
  EXPECT_EQ(w.watched, nullptr);
  EXPECT_EQ(owner->componentCount(), 0);

  auto* b = new ui::Component(owner);
  w.watched = b;
  w.freeNotification(b);
  // b's removal reaches w when its owner frees it, just as when b is deleted directly.
  delete owner;  // frees b
  EXPECT_EQ(w.watched, nullptr);
}

// Bounds read back as left, top, right, bottom; setBounds takes left, top, width, height.
TEST(Alignment, TopBottomLeftClientShareTheClientArea) {
  ui::WinControl parent(nullptr);
  parent.setBounds(0, 0, 300, 200);
  // Each child is owned by the parent and placed in it; its own size is kept only across the
  // aligned edge.
  auto make = [&](ui::Align a, int w, int h) {
    auto* c = new ui::WinControl(&parent);
    c->setBounds(0, 0, w, h);
    c->setParent(&parent);
    c->setAlign(a);
    return c;
  };
  // Layout is suspended, so the children keep their given bounds until enableAlign.
  parent.disableAlign();
  auto* top = make(ui::Align::alTop, 10, 30);
  auto* bottom = make(ui::Align::alBottom, 10, 20);
  auto* left = make(ui::Align::alLeft, 50, 10);
  auto* client = make(ui::Align::alClient, 1, 1);
  // Suspended: nothing moved yet.
  EXPECT_EQ(client->boundsRect(), (Rect{0, 0, 1, 1}));
  parent.enableAlign();
  // Top takes the full width and its height 30; bottom its 20 from 180 to 200; left the height
  // between, 30 to 180, with its width 50; client the rest, x 50 to 300.
  EXPECT_EQ(top->boundsRect(), (Rect{0, 0, 300, 30}));
  EXPECT_EQ(bottom->boundsRect(), (Rect{0, 180, 300, 200}));
  EXPECT_EQ(left->boundsRect(), (Rect{0, 30, 50, 180}));
  EXPECT_EQ(client->boundsRect(), (Rect{50, 30, 300, 180}));

  // A resize of the parent realigns; hiding a control gives its room away.
  parent.setBounds(0, 0, 400, 300);
  // At 400 x 300 the client grows to the new right edge and to 300 - 20 = 280 at the bottom.
  EXPECT_EQ(client->boundsRect(), (Rect{50, 30, 400, 280}));
  top->hide();
  // The hidden top control's 30 rows go to left and client, which now start at 0.
  EXPECT_EQ(left->boundsRect(), (Rect{0, 0, 50, 280}));
  EXPECT_EQ(client->boundsRect(), (Rect{50, 0, 400, 280}));
}

TEST(Regions, TopLevelAndChildRecordTheirShape) {
  ui::Form form;
  form.setBounds(10, 10, 100, 80);
  auto* child = new ui::WinControl(&form);
  child->setParent(&form);
  child->setBounds(5, 5, 40, 40);
  ASSERT_TRUE(uitest::ShowAndWait(form));

  // Two rectangles whose union cuts 2 pixels off each corner; right and bottom are exclusive.
  const gfx::Region round({Rect{2, 0, 98, 80}, Rect{0, 2, 100, 78}});
  form.setRegion(round);
  EXPECT_TRUE(form.hasRegion());
  EXPECT_TRUE(form.widget()->mask().contains(QPoint(50, 0)));
  // (0, 0) lies in neither rectangle; (99, 79) lies past the first's right (98) and the second's
  // bottom (78).
  EXPECT_FALSE(form.widget()->mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(form.widget()->mask().contains(QPoint(99, 79)));

  child->setRegion(gfx::Region(Rect{0, 0, 20, 40}));
  EXPECT_TRUE(child->widget()->mask().contains(QPoint(19, 10)));
  // Right edge exclusive: x = 19 is inside, x = 20 is not.
  EXPECT_FALSE(child->widget()->mask().contains(QPoint(20, 10)));

  // Removing the shape makes the windows rectangular again.
  form.clearRegion();
  child->clearRegion();
  EXPECT_FALSE(form.hasRegion());
  // No region means an empty mask, a plain rectangular window.
  EXPECT_TRUE(form.widget()->mask().isEmpty());
  EXPECT_TRUE(child->widget()->mask().isEmpty());
}

TEST(Opacity, AppliedOnlyWhereLayeredWindowsExist) {
  ui::Form form;
  ASSERT_TRUE(uitest::ShowAndWait(form));
  // Forced off: alpha is still stored, but the window stays fully opaque.
  ui::SetLayeredWindowsAvailable(false);
  form.setAlpha(100);
  EXPECT_EQ(form.alpha(), 100);
  EXPECT_DOUBLE_EQ(form.appliedOpacity(), 1.0);

  ui::SetLayeredWindowsAvailable(true);
  form.setAlpha(51);
  // 51 / 255 = 0.2.
  EXPECT_NEAR(form.appliedOpacity(), 0.2, 0.001);
  // Values above 255 are clamped to 255, which is fully opaque again.
  form.setAlpha(300);
  EXPECT_EQ(form.alpha(), 255);
  EXPECT_NEAR(form.appliedOpacity(), 1.0, 0.001);
  ui::SetLayeredWindowsAvailable(std::nullopt);
}

// A form with two windowed controls side by side, left (10,10)-(60,60) and
// right (100,10)-(150,60), each recording its messages.
struct TwoControls {
  ui::Form form;
  ui::WinControl* a;
  ui::WinControl* b;
  uitest::RecordingHook ha, hb;
  TwoControls() {
    // No border, so points given to the window fall on the form at the places the control bounds
    // give.
    form.setBorderStyle(ui::BorderStyle::bsNone);
    form.setBounds(200, 200, 200, 100);
    a = new ui::WinControl(&form);
    a->setParent(&form);
    // a covers (10, 10) to (60, 60); b below covers (100, 10) to (150, 60).
    a->setBounds(10, 10, 50, 50);
    b = new ui::WinControl(&form);
    b->setParent(&form);
    b->setBounds(100, 10, 50, 50);
    // Each hook records every message its control gets.
    a->installHook(&ha);
    b->installHook(&hb);
  }
  QWindow* win() { return uitest::WindowOf(form); }
};

TEST(MouseTracking, EnterAndLeaveFollowThePointer) {
  TwoControls t;
  ASSERT_TRUE(uitest::ShowAndWait(t.form));
  // The first point lies below both controls, so the next move is an entry into a.
  QTest::mouseMove(t.win(), QPoint(5, 80));
  QTest::mouseMove(t.win(), QPoint(30, 30));
  WAIT_TRUE(t.a->mouseInside(), 5000);
  EXPECT_EQ(t.ha.count(ui::CM_MOUSEENTER), 1);
  // Going straight from a to b: a hears one leave, b one enter and no leave.
  QTest::mouseMove(t.win(), QPoint(120, 30));
  WAIT_TRUE(t.b->mouseInside(), 5000);
  EXPECT_FALSE(t.a->mouseInside());
  EXPECT_EQ(t.ha.count(ui::CM_MOUSELEAVE), 1);
  EXPECT_EQ(t.hb.count(ui::CM_MOUSEENTER), 1);
  EXPECT_EQ(t.hb.count(ui::CM_MOUSELEAVE), 0);
}

TEST(MouseTracking, CaptureKeepsTheMouseAcrossTheControlsEdge) {
  TwoControls t;
  ASSERT_TRUE(uitest::ShowAndWait(t.form));
  // Pressing on a takes the capture for a.
  t.a->onMouseDown = [&](ui::Control& c, ui::MouseButton, unsigned, int, int) {
    static_cast<ui::WinControl&>(c).setCapture();
  };
  QTest::mousePress(t.win(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_TRUE(t.a->hasCapture());
  // The log is cleared so only messages after the press are counted.
  t.ha.seen.clear();
  // Over the other control and beyond the window's edge: still to a, in
  // a's client coordinates.
  QTest::mouseMove(t.win(), QPoint(120, 30));
  QTest::mouseMove(t.win(), QPoint(250, 40));
  QTest::mouseRelease(t.win(), Qt::LeftButton, {}, QPoint(250, 40));
  std::vector<gfx::Point> moves;
  for (const ui::Message& m : t.ha.seen)
    if (m.id == ui::WM_MOUSEMOVE) moves.push_back(ui::UnpackPoint(m.lparam));
  ASSERT_GE(moves.size(), 2u);
  // Window points minus a's origin (10, 10): (120, 30) becomes (110, 20) and (250, 40) becomes
  // (240, 30).
  EXPECT_EQ(moves.front(), (gfx::Point{110, 20}));
  EXPECT_EQ(moves.back(), (gfx::Point{240, 30}));
  EXPECT_EQ(t.ha.count(ui::WM_LBUTTONUP), 1);
  // While a holds the capture, b gets neither the moves nor the release.
  EXPECT_EQ(t.hb.count(ui::WM_MOUSEMOVE), 0);
  EXPECT_EQ(t.hb.count(ui::WM_LBUTTONUP), 0);
  t.a->releaseCapture();
  EXPECT_EQ(ui::Control::captureControl(), nullptr);
}

TEST(Timers, DeliveredAsMessagesWithTheirIds) {
  ui::WinControl c(nullptr);
  uitest::RecordingHook h;
  c.installHook(&h);
  // Two timers with ids 7 and 9, each every 5 ms; each tick comes as WM_TIMER with its id in
  // wparam.
  c.setTimer(7, 5);
  c.setTimer(9, 5);
  // Waiting for four ticks gives both timers time to fire.
  WAIT_TRUE(h.count(ui::WM_TIMER) >= 4, 5000);
  std::set<ui::MessageParam> ids;
  for (const ui::Message& m : h.seen)
    if (m.id == ui::WM_TIMER) ids.insert(m.wparam);
  EXPECT_EQ(ids, (std::set<ui::MessageParam>{7, 9}));
  c.killTimer(7);
  c.killTimer(9);
  EXPECT_FALSE(c.timerRunning(7));
  // After both are killed, 30 ms pass with no tick at all.
  h.seen.clear();
  QTest::qWait(30);
  EXPECT_EQ(h.count(ui::WM_TIMER), 0);
}

TEST(ApplicationFilter, SwallowsRightClicksOnAChosenControlOnly) {
  TwoControls t;
  ASSERT_TRUE(uitest::ShowAndWait(t.form));
  auto& app = ui::Application::instance();
  std::vector<unsigned> filtered;
  // The application filter sees each queued message before its control; setting handled keeps it
  // from the control.
  app.onMessage = [&](ui::QueuedMessage& q, bool& handled) {
    filtered.push_back(q.message.id);
    // A message counts as a's when its window is a's widget or lies inside it.
    const bool inA = q.window == t.a->widget() || t.a->widget()->isAncestorOf(q.window);
    // Only messages with these two ids are swallowed, and only for a.
    if (inA && (q.message.id == 0x0204 || q.message.id == 0x0206)) handled = true;
  };
  QTest::mouseClick(t.win(), Qt::RightButton, {}, QPoint(30, 30));
  QTest::mouseDClick(t.win(), Qt::RightButton, {}, QPoint(30, 30));
  QTest::mouseClick(t.win(), Qt::RightButton, {}, QPoint(120, 30));
  app.onMessage = nullptr;
  EXPECT_EQ(t.ha.count(ui::WM_RBUTTONDOWN) + t.ha.count(ui::WM_RBUTTONDBLCLK), 0);
  EXPECT_EQ(t.ha.count(ui::WM_RBUTTONUP), 0);
  // The same click on b passes the filter and arrives whole.
  EXPECT_EQ(t.hb.count(ui::WM_RBUTTONDOWN), 1);
  EXPECT_EQ(t.hb.count(ui::WM_RBUTTONUP), 1);
  // The double click reached the filter under its own id.
  EXPECT_NE(std::find(filtered.begin(), filtered.end(), 0x0206u), filtered.end());
}

}  // namespace

namespace {

TEST(PostedMessages, ArriveFromTheLoopThroughTheFilter) {
  ui::WinControl c(nullptr);
  uitest::RecordingHook h;
  c.installHook(&h);
  // Posted messages are queued: nothing reaches the control until the event loop runs.
  c.postMessage(ui::WM_USER + 5, 1, 2);
  c.postMessage(ui::WM_USER + 6);
  EXPECT_EQ(h.count(ui::WM_USER + 5), 0);  // not sent: queued
  auto& app = ui::Application::instance();
  app.onMessage = [&](ui::QueuedMessage& q, bool& handled) {
    // Swallows only the second posted message, and only when aimed at c.
    if (q.message.id == ui::WM_USER + 6 && q.window == c.widget()) handled = true;
  };
  // Running the queue delivers the first message through the filter; the second is kept from the
  // control.
  QCoreApplication::processEvents();
  app.onMessage = nullptr;
  ASSERT_EQ(h.count(ui::WM_USER + 5), 1);
  // wparam and lparam arrive as posted.
  EXPECT_EQ(h.seen.back().wparam, 1);
  EXPECT_EQ(h.seen.back().lparam, 2);
  EXPECT_EQ(h.count(ui::WM_USER + 6), 0);
}

// A transparent windowless control paints only what it draws; its parent's
// picture shows through the rest.
class Dot : public ui::GraphicControl {
 public:
  using ui::GraphicControl::GraphicControl;

 protected:
  // In the control's own coordinates, left, top, right, bottom: pixels 4 to 7, which are 14 to 17
  // in the parent.
  void paint(gfx::Canvas& canvas) override {
    canvas.fillRect(gfx::Rect{4, 4, 8, 8}, gfx::kBlack);
    // A clear brush draws the text without a background box behind it.
    canvas.setBrushStyle(gfx::BrushStyle::Clear);
    // x = 9 is 19 in the parent, where the scan below begins.
    canvas.textOut(9, 0, "Wg");  // black, with soft edges
  }
};

TEST(Transparency, ParentShowsWhereATransparentControlDrawsNothing) {
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(0, 0, 40, 30);
  auto* back = new ui::WinControl(&form);
  back->setParent(&form);
  back->setColor(gfx::Color::rgb(30, 160, 60));
  back->setBounds(0, 0, 40, 30);
  // Owned by the form but placed inside back, so back's picture lies under it.
  auto* dot = new Dot(&form);
  dot->setParent(back);
  dot->setColor(gfx::Color::rgb(200, 0, 0));  // never shown: no background is painted
  dot->setTransparent(true);
  // It covers x 10 to 33 and y 10 to 25 in back.
  dot->setBounds(10, 10, 24, 16);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  // Grabbing back gives its own picture with the control drawn over it.
  const QImage shot = back->widget()->grab().toImage();
  // (11, 11) is the control's own (1, 1): not drawn, so back's green shows.
  EXPECT_EQ(shot.pixel(11, 11), qRgb(30, 160, 60));  // inside the control, nothing drawn
  EXPECT_EQ(shot.pixel(14, 14), qRgb(0, 0, 0));      // what it drew
  EXPECT_EQ(shot.pixel(17, 17), qRgb(0, 0, 0));
  // (18, 18) lies just past the square, whose last pixel is 17.
  EXPECT_EQ(shot.pixel(18, 18), qRgb(30, 160, 60));
  EXPECT_EQ(shot.pixel(11, 24), qRgb(30, 160, 60));
  // The text's soft edges lie between black and the parent's green: no
  // stand-in colour bleeds into them.
  int inked = 0;
  // Every pixel of the text area must lie between black and green: red at most 30, blue at most
  // 60, so no other colour enters the edges.
  for (int y = 10; y < 26; ++y) {
    for (int x = 19; x < 34; ++x) {
      const QRgb px = shot.pixel(x, y);
      EXPECT_LE(qRed(px), 30) << x << "," << y;
      EXPECT_LE(qBlue(px), 60) << x << "," << y;
      if (px != qRgb(30, 160, 60)) ++inked;
    }
  }
  EXPECT_GT(inked, 10);  // the text was drawn
  // Opaque again, the control paints its background in its own red.
  dot->setTransparent(false);
  dot->repaint();
  const QImage opaque = back->widget()->grab().toImage();
  EXPECT_EQ(opaque.pixel(11, 11), qRgb(200, 0, 0));
}

TEST(Caret, ShownAtItsPlaceAndBlinks) {
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(0, 0, 60, 30);
  auto* edit = new ui::WinControl(&form);
  edit->setParent(&form);
  edit->setColor(gfx::kWhite);
  edit->setBounds(0, 0, 60, 30);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  // A caret 1 pixel wide and 12 high: at (10, 5) it covers x = 10, y = 5 to 16.
  edit->createCaret(1, 12);
  edit->setCaretPos(10, 5);
  edit->showCaret();
  EXPECT_TRUE(edit->caretVisible());
  // The caret inverts the picture under it: white becomes black.
  QImage shot = edit->widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(10, 5), qRgb(0, 0, 0));
  // The last caret row is y = 16; y = 17 and x = 11 stay white.
  EXPECT_EQ(shot.pixel(10, 16), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(11, 5), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(10, 17), qRgb(255, 255, 255));
  // Hiding inverts back, so the white returns.
  edit->hideCaret();
  shot = edit->widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(10, 5), qRgb(255, 255, 255));
  edit->destroyCaret();
  EXPECT_FALSE(edit->caretVisible());
}

}  // namespace

namespace {

TEST(ApplicationFilter, FiltersChainLastInstalledFirst) {
  TwoControls t;
  ASSERT_TRUE(uitest::ShowAndWait(t.form));
  auto& app = ui::Application::instance();
  std::vector<std::string> order;
  app.onMessage = [&](ui::QueuedMessage& q, bool&) {
    if (q.message.id == ui::WM_LBUTTONDOWN) order.push_back("onMessage");
  };
  // The id it returns is what removeMessageFilter takes.
  const int first = app.installMessageFilter([&](ui::QueuedMessage& q, bool&) {
    if (q.message.id == ui::WM_LBUTTONDOWN) order.push_back("first");
  });
  // Installed last, it runs first; setting handled stops the message before the other filters,
  // onMessage and the control.
  const int menu = app.installMessageFilter([&](ui::QueuedMessage& q, bool& handled) {
    if (q.message.id != ui::WM_LBUTTONDOWN) return;
    order.push_back("menu");
    handled = true;  // a menu in menu mode keeps the press
  });
  QTest::mouseClick(t.win(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(order, (std::vector<std::string>{"menu"}));
  EXPECT_EQ(t.ha.count(ui::WM_LBUTTONDOWN), 0);
  // With the menu filter gone the press runs through the remaining filter, then onMessage, then
  // reaches a.
  app.removeMessageFilter(menu);
  order.clear();
  QTest::mouseClick(t.win(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "onMessage"}));
  EXPECT_EQ(t.ha.count(ui::WM_LBUTTONDOWN), 1);
  // The application is shared by all tests; leaving filters installed would keep lambdas that
  // refer to this test's locals.
  app.removeMessageFilter(first);
  app.onMessage = nullptr;
}

TEST(MenuKey, AltAloneF10AndAltLetterAskTheFormForItsMenu) {
  ui::Form form;
  uitest::RecordingHook h;
  form.installHook(&h);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  QWindow* win = uitest::WindowOf(form);
  // Alt pressed and released alone, then F10, each give SC_KEYMENU with lparam 0; Alt+F gives 'F'.
  QTest::keyPress(win, Qt::Key_Alt);
  QTest::keyRelease(win, Qt::Key_Alt);
  QTest::keyClick(win, Qt::Key_F10);
  QTest::keyClick(win, Qt::Key_F, Qt::AltModifier);
  // Alt used with another key is no menu key by itself.
  QTest::keyPress(win, Qt::Key_Alt);
  QTest::keyClick(win, Qt::Key_Left, Qt::AltModifier);
  QTest::keyRelease(win, Qt::Key_Alt);
  std::vector<ui::MessageParam> keys;
  for (const ui::Message& m : h.seen)
    if (m.id == ui::WM_SYSCOMMAND && m.wparam == ui::SC_KEYMENU) keys.push_back(m.lparam);
  EXPECT_EQ(keys, (std::vector<ui::MessageParam>{0, 0, 'F'}));
  form.removeHook(&h);
}

}  // namespace

// Clicks that land on no windowed control (a windowless control, the form
// itself) leave the focus where it is; Tab and Shift+Tab walk the windowed
// tab stops in tab order, a container's controls right after it, wrapping
// around.
TEST(Focus, ClicksBesideWindowedControlsKeepItAndTabWalksTheOrder) {
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(200, 200, 300, 150);
  // Each stop is owned by the form, 40 x 40 at the given x, and a tab stop.
  auto stop = [&form](ui::WinControl* parent, int x) {
    auto* c = new ui::WinControl(&form);
    c->setParent(parent);
    c->setBounds(x, 10, 40, 40);
    c->setTabStop(true);
    return c;
  };
  ui::WinControl* first = stop(&form, 10);
  // Spans x 60 to 180 and holds inner at its own x 10.
  auto* box = new ui::WinControl(&form);  // a container, no tab stop itself
  box->setParent(&form);
  box->setBounds(60, 0, 120, 60);
  ui::WinControl* inner = stop(box, 10);
  ui::WinControl* last = stop(&form, 200);
  // A windowless control, which cannot take the focus.
  auto* label = new ui::GraphicControl(&form);
  label->setParent(&form);
  label->setBounds(10, 70, 60, 20);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  // Focus changes are checked only once the window is active.
  form.widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
  QWindow* win = uitest::WindowOf(form);

  inner->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), inner->widget());
  QTest::mouseClick(win, Qt::LeftButton, {}, label->widget()->mapTo(form.widget(), QPoint(5, 5)));
  EXPECT_EQ(QApplication::focusWidget(), inner->widget()) << "a click on a windowless control";
  // (250, 120) lies outside every control: the form itself.
  QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(250, 120));
  EXPECT_EQ(QApplication::focusWidget(), inner->widget()) << "a click on the form itself";

  // Keys go to whichever widget has the focus; Backtab is sent with Shift.
  const auto press = [](Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key,
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  };
  // From inner, Tab goes to last, wraps to first, then to inner inside the box; Shift+Tab walks
  // the same way back.
  const struct {
    Qt::Key key;
    ui::WinControl* then;
  } steps[] = {{Qt::Key_Tab, last},      {Qt::Key_Tab, first},    {Qt::Key_Tab, inner},
               {Qt::Key_Backtab, first}, {Qt::Key_Backtab, last}, {Qt::Key_Backtab, inner}};
  int i = 0;
  for (const auto& s : steps) {
    press(s.key);
    EXPECT_EQ(QApplication::focusWidget(), s.then->widget()) << "step " << i;
    ++i;
  }
}

// Tab leaving a hosted widget (the course window's page) or an activation
// that finds no control would leave the focus on the window itself: it goes
// to the first control that can take it. A window with none keeps it.
TEST(Focus, AWindowWhoseFocusWouldLandNowherePutsItOnItsFirstControl) {
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(200, 200, 300, 150);
  // Not a tab stop, so it is not the control that receives the focus.
  auto* skipped = new ui::WinControl(&form);  // no tab stop
  skipped->setParent(&form);
  skipped->setBounds(0, 0, 10, 10);
  auto* first = new ui::WinControl(&form);
  first->setParent(&form);
  first->setBounds(10, 10, 40, 40);
  first->setTabStop(true);
  auto* host = new ui::WidgetHost(&form);
  host->setParent(&form);
  host->setBounds(60, 10, 200, 100);
  // A plain Qt widget hosted in the form, able to take the focus from Tab and clicks.
  auto* page = new QWidget;
  page->setFocusPolicy(Qt::StrongFocus);
  host->setHostedWidget(page);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  form.widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));

  page->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), page);
  // Giving the window the focus as Tab out of the page would; it is passed on to first.
  form.widget()->setFocus(Qt::TabFocusReason);  // where Tab leaves the page
  EXPECT_EQ(QApplication::focusWidget(), first->widget());
  page->setFocus();
  QTest::keyClick(page, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), first->widget()) << "Tab out of the page";

  // With first no longer a tab stop and the page unable to take the focus, nothing is left to take
  // it.
  first->setTabStop(false);
  page->setFocusPolicy(Qt::NoFocus);
  form.widget()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), form.widget()) << "nothing else can take it";
}

TEST(Focus, APressOnAnEmptySpotOfAContainerKeepsItAndTabSkipsWhatLiesOutside) {
  ui::Form form;
  form.setBorderStyle(ui::BorderStyle::bsNone);
  form.setBounds(200, 200, 300, 150);
  auto control = [&form](ui::WinControl* parent, int x, int y, int w, int h, bool stop) {
    auto* c = new ui::WinControl(&form);
    c->setParent(parent);
    c->setBounds(x, y, w, h);
    c->setTabStop(stop);
    return c;
  };
  // A container that takes the focus itself (a page control) around one
  // that does not (its sheet) around the box being typed in; one stop lies
  // below the sheet's bottom, one below the window's.
  ui::WinControl* pages = control(&form, 0, 0, 200, 140, true);
  ui::WinControl* sheet = control(pages, 5, 20, 190, 110, false);
  ui::WinControl* box = control(sheet, 10, 10, 60, 20, true);
  // At y = 115 in a sheet 110 tall, this one lies outside its container and is skipped by Tab.
  ui::WinControl* clipped = control(sheet, 10, 115, 60, 20, true);
  // At y = 160 in a window 150 tall, below lies outside the window and is skipped too.
  ui::WinControl* below = control(&form, 210, 160, 60, 20, true);
  ui::WinControl* right = control(&form, 210, 10, 60, 20, true);
  ASSERT_TRUE(uitest::ShowAndWait(form));
  form.widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
  QWindow* win = uitest::WindowOf(form);

  box->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), box->widget());
  // (150, 100) lies in the sheet but on none of its controls: the focus stays in box.
  QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(150, 100));
  EXPECT_EQ(QApplication::focusWidget(), box->widget()) << "a click on the sheet's empty spot";
  // (100, 5) lies in pages above the sheet; pages is a tab stop, so it takes the focus.
  QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(100, 5));
  EXPECT_EQ(QApplication::focusWidget(), pages->widget()) << "a click on the container itself";

  box->setFocus();
  // From box, Tab skips clipped and below, reaches right, wraps to pages and then to box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), right->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), pages->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), box->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), pages->widget());
  // Grown so that the stop below the window shows, it is a stop again.
  form.setBounds(200, 200, 300, 200);
  box->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), below->widget());
  (void)clipped;
}
