// The application: main form, open forms, closing, minimizing all forms.
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/graphics/font.h"
#include "ui/graphics/font_height.h"
#include "ui_test_support.h"

namespace {

// Qt's own widgets start from the application font: it is the controls'
// default font, so a line edit laid out before its control gives it a font
// already uses the one the windows show.
TEST(Application, TheApplicationFontIsTheControlsDefaultFont) {
  ui::Application::instance();
  const QFont expected = gfx::ToQFont(gfx::DefaultGuiFont());
  EXPECT_EQ(QApplication::font().family(), expected.family());
  EXPECT_EQ(QApplication::font().pixelSize(), expected.pixelSize());
  EXPECT_FALSE(QApplication::font().bold());
  QLineEdit bare;
  EXPECT_EQ(QFontInfo(bare.font()).family(), QFontInfo(expected).family());
  // The default font's 12-pixel character cell.
  const QFontMetrics m(bare.font());
  EXPECT_LE(m.ascent() + m.descent(), 12);
  EXPECT_GE(m.ascent() + m.descent(), 11);
  // Its Chinese characters are no smaller than those of the skins' controls
  // (宋体 in a 13-pixel cell): the default look reads as well as a skin.
  auto inkHeight = [](const QFont& f) {
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(5, 45, QString::fromUtf8("教室"));
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 160) {
          if (top < 0) top = y;
          bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
  };
  EXPECT_GE(inkHeight(bare.font()), inkHeight(gfx::ToQFont({.name = "宋体", .height = 13})));
  EXPECT_GE(inkHeight(bare.font()), 10);
}

// The first title names the program after its windows' titles on the
// desktop; a later one (a page's title) is the application's title only,
// so that a dialog of the program never carries a page's name.
TEST(Application, OnlyTheFirstTitleNamesTheProgramOnTheDesktop) {
  auto& app = ui::Application::instance();
  app.setTitle("商业模拟平台");
  app.setTitle("功能列表");
  EXPECT_EQ(app.title(), "功能列表");
  EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "商业模拟平台");
}

TEST(Application, FormsInOrderClosingAndFreeing) {
  auto& app = ui::Application::instance();
  const auto before = app.forms().size();
  auto* a = new ui::Form;
  auto* b = new ui::Form;
  ASSERT_EQ(app.forms().size(), before + 2);
  EXPECT_EQ(app.forms()[before], a);
  EXPECT_EQ(app.forms()[before + 1], b);
  EXPECT_NE(app.mainForm(), nullptr);

  // A secondary form hides on close; with caFree it is freed afterwards.
  ASSERT_TRUE(uitest::ShowAndWait(*b));
  b->close();
  EXPECT_FALSE(b->visible());
  b->onClose = [](ui::Form&, ui::CloseAction& action) { action = ui::CloseAction::caFree; };
  ASSERT_TRUE(uitest::ShowAndWait(*b));
  QPointer<QWidget> bw = b->widget();
  b->close();
  WAIT_TRUE(bw.isNull(), 5000);
  EXPECT_EQ(app.forms().size(), before + 1);

  // The close command of the window system asks the form too, once its
  // event is done: a question asked inside it would let the toolkit take a
  // second close command for accepted and destroy the window.
  bool asked = false;
  a->onCloseQuery = [&](ui::Form&, bool& canClose) {
    asked = true;
    canClose = false;
  };
  ASSERT_TRUE(uitest::ShowAndWait(*a));
  a->widget()->close();
  EXPECT_FALSE(asked);
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(a->visible());
  delete a;
  EXPECT_EQ(app.forms().size(), before);
}

TEST(Application, MinimizeAndRestoreEveryVisibleForm) {
  auto& app = ui::Application::instance();
  ui::Form a, b, hidden;
  a.setBounds(10, 10, 200, 100);
  b.setBounds(300, 10, 200, 100);
  ASSERT_TRUE(uitest::ShowAndWait(a));
  ASSERT_TRUE(uitest::ShowAndWait(b));
  int minimized = 0, restored = 0;
  app.onMinimize = [&] { ++minimized; };
  app.onRestore = [&] { ++restored; };
  app.minimize();
  EXPECT_TRUE(app.minimized());
  EXPECT_TRUE(a.widget()->isMinimized());
  EXPECT_TRUE(b.widget()->isMinimized());
  EXPECT_FALSE(hidden.widget()->isVisible());
  app.restore();
  EXPECT_FALSE(app.minimized());
  EXPECT_FALSE(a.widget()->isMinimized());
  EXPECT_EQ(a.boundsRect(), gfx::Rect::fromSize(10, 10, 200, 100));
  EXPECT_EQ(minimized, 1);
  EXPECT_EQ(restored, 1);
  app.onMinimize = nullptr;
  app.onRestore = nullptr;
}

// The window manager restores minimized windows on its own (the task bar,
// an activation): the application reads the windows' real state, so its
// minimizing works again afterwards, and the main window's coming back
// brings back the windows minimized with it.
TEST(Application, MinimizingFollowsWhatTheWindowSystemRestored) {
  auto& app = ui::Application::instance();
  ui::Form main, other;
  ASSERT_EQ(app.mainForm(), &main);
  main.setBounds(10, 10, 200, 100);
  other.setBounds(300, 10, 200, 100);
  ASSERT_TRUE(uitest::ShowAndWait(main));
  ASSERT_TRUE(uitest::ShowAndWait(other));
  int minimized = 0, restored = 0;
  app.onMinimize = [&] { ++minimized; };
  app.onRestore = [&] { ++restored; };
  // The application minimizes; the window system then shows the windows
  // minimized (its report comes through the event loop).
  const auto minimizeAll = [&app] {
    app.minimize();
    QTest::qWait(50);
  };
  // The window system shows a window again (the task bar, an activation).
  const auto restoredBySystem = [](ui::Form& f) {
    f.widget()->windowHandle()->setWindowStates(f.widget()->windowHandle()->windowStates() &
                                                ~Qt::WindowMinimized);
  };

  minimizeAll();
  ASSERT_TRUE(main.widget()->isMinimized());
  ASSERT_TRUE(other.widget()->isMinimized());
  // The task bar brings the main window back: the other one follows.
  restoredBySystem(main);
  WAIT_TRUE(!other.widget()->isMinimized(), 2000);
  EXPECT_FALSE(app.minimized());
  EXPECT_EQ(other.boundsRect(), gfx::Rect::fromSize(300, 10, 200, 100));
  EXPECT_EQ(restored, 1);
  // And minimizing works again, every time.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    minimizeAll();
    EXPECT_TRUE(app.minimized());
    EXPECT_TRUE(main.widget()->isMinimized());
    EXPECT_TRUE(other.widget()->isMinimized());
    restoredBySystem(main);
    WAIT_TRUE(!other.widget()->isMinimized(), 2000);
    EXPECT_FALSE(app.minimized());
  }
  EXPECT_EQ(minimized, 3);
  EXPECT_EQ(restored, 3);

  // A secondary window restored alone leaves the application minimized,
  // and the application's restoring brings back the rest.
  minimizeAll();
  restoredBySystem(other);
  WAIT_TRUE(!other.widget()->isMinimized(), 2000);
  QTest::qWait(50);
  EXPECT_TRUE(app.minimized());
  EXPECT_TRUE(main.widget()->isMinimized());
  app.restore();
  EXPECT_FALSE(app.minimized());
  EXPECT_FALSE(main.widget()->isMinimized());
  EXPECT_EQ(main.boundsRect(), gfx::Rect::fromSize(10, 10, 200, 100));
  EXPECT_EQ(minimized, 4);
  EXPECT_EQ(restored, 4);

  // A report that a window is not minimized before the window system ever
  // showed it minimized (a window manager that reports its other state
  // changes first) restores nothing.
  app.minimize();
  app.windowSystemState(&main, false);
  EXPECT_TRUE(app.minimized());
  EXPECT_TRUE(other.widget()->isMinimized());
  EXPECT_EQ(restored, 4);
  app.restore();
  app.onMinimize = nullptr;
  app.onRestore = nullptr;
}

TEST(Application, MinimizeListenersHearLastAddedFirstAndLeaveInAnyOrder) {
  auto& app = ui::Application::instance();
  ui::Form a;
  a.setBounds(10, 10, 200, 100);
  ASSERT_TRUE(uitest::ShowAndWait(a));
  std::string heard;
  app.onMinimize = [&] { heard += "app "; };
  const int first = app.addMinimizeListener([&] { heard += "first "; });
  const int second = app.addMinimizeListener([&] { heard += "second "; });
  app.minimize();
  app.restore();
  EXPECT_EQ(heard, "second first app ");
  // The first to come leaves first: the second still hears, the first not.
  app.removeMinimizeListener(first);
  heard.clear();
  app.minimize();
  app.restore();
  EXPECT_EQ(heard, "second app ");
  app.removeMinimizeListener(second);
  heard.clear();
  app.minimize();
  app.restore();
  EXPECT_EQ(heard, "app ");
  app.onMinimize = nullptr;
}

TEST(Application, WindowStatesKeepTheNormalBounds) {
  ui::Form f;
  f.setBounds(100, 100, 300, 200);
  ASSERT_TRUE(uitest::ShowAndWait(f));
  f.setWindowState(ui::WindowState::wsMaximized);
  // The work area of the first screen of the test configuration.
  EXPECT_EQ(f.boundsRect(), (gfx::Rect{0, 0, 1024, 768}));
  EXPECT_EQ(f.normalBounds(), gfx::Rect::fromSize(100, 100, 300, 200));
  f.setWindowState(ui::WindowState::wsNormal);
  EXPECT_EQ(f.boundsRect(), gfx::Rect::fromSize(100, 100, 300, 200));
}

}  // namespace
