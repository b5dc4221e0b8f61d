// The folder tree on a tree of folders made in a temporary folder: its
// first rows, selecting a path and the computer folder, keys, the expand
// button under real input, archives opened instead of entered, renaming in
// place and its failure, refreshing a node, and the skin's colours.
#include <sys/stat.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "skin/dialogs/dir_tree_view.h"
#include "support/qt_wait.h"
#include "test_skin.h"
#include "ui/form.h"
#include "ui/keys.h"

namespace {

using platform::FolderNamespace;
using skin::TbsSkinDirTreeView;

// Lists the names of the rows a user would see, top to bottom, by a depth-first walk; children are
// pushed in reverse so the first child is popped, and so listed, first.
std::vector<std::string> RowNames(const TbsSkinDirTreeView& t) {
  std::vector<std::string> out;
  std::vector<const TbsSkinDirTreeView::Node*> stack{t.TopNode()};
  while (!stack.empty()) {
    const auto* n = stack.back();
    stack.pop_back();
    out.push_back(n->item.displayName);
    // A collapsed node's children are skipped even when they are already loaded, so only shown
    // rows are listed.
    if (n->expanded)
      for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
        stack.push_back(it->get());
  }
  return out;
}

// Builds a real folder tree in a temporary folder and a 300 by 200 tree view over it; tree_ is a
// raw pointer that the fixture never deletes itself, with the form as its owner and parent.
class DirTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    root_ = tmp_.path().toStdString();
    // Parents come before their children because mkdir makes one level at a time; a1, a10 and a2
    // test the order of names with numbers, pack.ZIP is a folder with an archive's name, and 项目
    // tests names outside ASCII.
    for (const char* d :
         {"/home", "/home/Desktop", "/home/Desktop/项目", "/home/docs", "/home/docs/a1",
          "/home/docs/a1/inner", "/home/docs/a10", "/home/docs/a2", "/home/docs/pack.ZIP", "/vol"})
      ASSERT_EQ(mkdir((root_ + d).c_str(), 0755), 0) << d;
    // The desktop becomes the top node and home one of its children; the two volumes become the
    // computer folder's children, so the one named 数据 is the second.
    FolderNamespace::Places p;
    p.desktopPath = root_ + "/home/Desktop";
    p.desktopName = "桌面";
    p.homePath = root_ + "/home";
    p.homeName = "主文件夹";
    p.volumes = {{"/", "/"}, {root_ + "/vol", "数据"}};
    form_ = std::make_unique<ui::Form>();
    form_->setBounds(10, 10, 400, 300);
    // The 300 by 200 bounds are what the scrolling, the row count and the pixel at 290,190 in
    // later tests depend on.
    tree_ = new TbsSkinDirTreeView(form_.get(), std::make_shared<FolderNamespace>(p));
    tree_->setParent(form_.get());
    tree_->setBounds(0, 0, 300, 200);
    form_->show();
  }

  std::string folder(const std::string& rel) const { return root_ + rel; }

  QTemporaryDir tmp_;
  std::string root_;
  std::unique_ptr<ui::Form> form_;
  TbsSkinDirTreeView* tree_ = nullptr;
};

// The expected rows are the desktop, then its three children: the computer folder, home and the
// desktop's own folder 项目.
TEST_F(DirTree, OpensOnTheDesktopExpandedAndSelected) {
  EXPECT_EQ(tree_->Selected(), tree_->TopNode());
  EXPECT_EQ(RowNames(*tree_), (std::vector<std::string>{"桌面", "计算机", "主文件夹", "项目"}));
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/Desktop"));
}

TEST_F(DirTree, SelectingAPathExpandsItsAncestorsAndTheFolderItself) {
  // The expected rows show the order of numbered names: a1, a2, a10, then pack.ZIP; a1 is
  // expanded, so inner follows it.
  tree_->SelectPath(folder("/home/docs/a1"));
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1"));
  EXPECT_TRUE(tree_->Selected()->expanded);
  EXPECT_EQ(RowNames(*tree_),
            (std::vector<std::string>{"桌面", "计算机", "主文件夹", "Desktop", "docs", "a1",
                                      "inner", "a2", "a10", "pack.ZIP", "项目"}));
  // A row that is scrolled out of view has a zero-height rect, so a non-zero height shows that
  // selecting scrolled the row into view.
  EXPECT_NE(tree_->RowRect(tree_->Selected()).height(), 0) << "scrolled into view";

  tree_->SelectMyComputer();
  EXPECT_EQ(tree_->SelectedPath(), "计算机") << "a virtual folder gives its display name";
  EXPECT_TRUE(tree_->Selected()->expanded);
  ASSERT_EQ(tree_->Selected()->children.size(), 2u);
  EXPECT_EQ(tree_->Selected()->children[1]->item.displayName, "数据");

  try {
    // A folder that does not exist throws std::runtime_error; its message quotes the full path.
    tree_->SelectPath(folder("/home/none"));
    ADD_FAILURE() << "no error for a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Error setting path: \"" + folder("/home/none") + "\"");
  }
}

TEST_F(DirTree, KeysMoveTheSelectionAndOpenAndCloseFolders) {
  // SelectPath expands docs, so Down moves to its first child rather than to its next sibling.
  tree_->SelectPath(folder("/home/docs"));
  tree_->setFocus();
  QWidget* w = tree_->widget();
  QTest::keyClick(w, Qt::Key_Down);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1"));
  // Right expands a collapsed folder first, and only a second Right moves to its first child; Left
  // works the other way: to the parent from a child, then a collapse.
  QTest::keyClick(w, Qt::Key_Right);
  EXPECT_TRUE(tree_->Selected()->expanded);
  QTest::keyClick(w, Qt::Key_Right);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1/inner"));
  QTest::keyClick(w, Qt::Key_Left);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1"));
  QTest::keyClick(w, Qt::Key_Left);
  EXPECT_FALSE(tree_->Selected()->expanded);
  QTest::keyClick(w, Qt::Key_Home);
  EXPECT_EQ(tree_->Selected(), tree_->TopNode());
  // End goes to the last shown row, 项目, the desktop's last child, not the last row under docs.
  QTest::keyClick(w, Qt::Key_End);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/Desktop/项目"));
}

TEST_F(DirTree, TypingFindsAShownFolderAndTheMenuKeysOpenItsMenu) {
  tree_->SelectPath(folder("/home/docs"));
  tree_->setFocus();
  QWidget* w = tree_->widget();
  // One letter: the next shown folder starting with it, round again.
  QTest::keyClicks(w, "p");
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/pack.ZIP"));
  QTest::qWait(600);
  QTest::keyClicks(w, "a");
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1"));
  QTest::qWait(600);
  QTest::keyClicks(w, "a");
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a2"));
  // Quick keys make a prefix, case aside; no folder: the selection stays.
  QTest::qWait(600);
  QTest::keyClicks(w, "A1");
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1"));
  QTest::qWait(600);
  QTest::keyClicks(w, "zz");
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1"));

  // Shift+F10 and the Menu key ask for the selected folder's menu, below
  // its row; F10 alone does not.
  std::vector<std::pair<std::string, gfx::Point>> asked;
  // The callback gets the node and a screen point; the check below expects 16 pixels right of the
  // row's left edge, on its bottom line.
  tree_->OnContextPopup = [&](TbsSkinDirTreeView&, TbsSkinDirTreeView::Node& n, gfx::Point at) {
    asked.push_back({n.item.displayName, at});
  };
  QTest::keyClick(w, Qt::Key_F10);
  EXPECT_TRUE(asked.empty());
  QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
  QTest::keyClick(w, Qt::Key_Menu);
  ASSERT_EQ(asked.size(), 2u);
  const gfx::Rect row = tree_->RowRect(tree_->Selected());
  for (const auto& [name, at] : asked) {
    EXPECT_EQ(name, "a1");
    EXPECT_EQ(at, tree_->clientToScreen({row.left + 16, row.bottom}));
  }
}

TEST_F(DirTree, TheExpandButtonOpensAFolderUnderRealInput) {
  // The top node's second child is home, at level 1.
  auto* home = tree_->TopNode()->children[1].get();
  ASSERT_FALSE(home->expanded);
  const gfx::Rect row = tree_->RowRect(home);
  QWindow* window = form_->widget()->windowHandle();
  // Level 1 is indented 19 pixels and the button column is 19 wide, so 19 + 9 is the button's
  // centre; the point is mapped to form coordinates because the click goes through the form's
  // window and its hit testing.
  const QPoint button =
      tree_->widget()->mapTo(form_->widget(), QPoint(19 + 9, row.top + row.height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, {}, button);
  EXPECT_TRUE(home->expanded);
  EXPECT_EQ(tree_->Selected(), tree_->TopNode()) << "the button does not select";
  QTest::mouseClick(window, Qt::LeftButton, {}, button);
  EXPECT_FALSE(home->expanded);
}

// Expanding a folder with an archive's name hands its full path to OpenWithDefault, leaves it
// collapsed and takes away its expand button.
TEST_F(DirTree, AnArchiveIsOpenedInsteadOfEntered) {
  std::string opened;
  tree_->OpenWithDefault = [&](const std::string& p) { opened = p; };
  tree_->SelectPath(folder("/home/docs"));
  auto* docs = tree_->Selected();
  // pack.ZIP is the last child because the names are sorted.
  auto* zip = docs->children.back().get();
  ASSERT_EQ(zip->item.displayName, "pack.ZIP");
  tree_->Expand(zip);
  EXPECT_EQ(opened, folder("/home/docs/pack.ZIP"));
  EXPECT_FALSE(zip->expanded);
  EXPECT_FALSE(zip->hasButton);
}

TEST_F(DirTree, RenamingInPlaceAndItsFailure) {
  std::string error;
  tree_->OnError = [&](const std::string& m) { error = m; };
  tree_->SelectPath(folder("/home/docs/a2"));
  // Editing shows a QLineEdit inside the tree widget; Return commits the text and Escape drops it.
  tree_->EditSelectedLabel();
  ASSERT_TRUE(tree_->editingLabel());
  auto* line = tree_->widget()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  line->setText("新名字");
  QTest::keyClick(line, Qt::Key_Return);
  // WAIT_TRUE gives the editor up to 2000 ms to close before checking the result.
  WAIT_TRUE(!tree_->editingLabel(), 2000);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/新名字"));
  EXPECT_TRUE(FolderNamespace::directoryExists(folder("/home/docs/新名字")));
  EXPECT_TRUE(error.empty());

  tree_->EditSelectedLabel();
  line = tree_->widget()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  // Renaming to an existing sibling fails: OnError gets the message and the selection keeps the
  // old name.
  line->setText("a1");
  QTest::keyClick(line, Qt::Key_Return);
  WAIT_TRUE(!tree_->editingLabel(), 2000);
  EXPECT_EQ(error, "Rename to a1 failed");
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/新名字"));

  // Escape keeps the name.
  tree_->EditSelectedLabel();
  line = tree_->widget()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  line->setText("其他");
  QTest::keyClick(line, Qt::Key_Escape);
  WAIT_TRUE(!tree_->editingLabel(), 2000);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/新名字"));
}

// Refreshing docs, inner's grandparent, reloads its children: the new a3 appears between a2 and
// a10, a1 stays expanded and inner stays selected.
TEST_F(DirTree, RefreshingKeepsExpandedChildrenTheSelectionAndShowsNewFolders) {
  tree_->SelectPath(folder("/home/docs/a1/inner"));
  auto* docs = tree_->Selected()->parent->parent;
  ASSERT_EQ(mkdir(folder("/home/docs/a3").c_str(), 0755), 0);
  tree_->RefreshNode(docs);
  EXPECT_EQ(tree_->SelectedPath(), folder("/home/docs/a1/inner"));
  EXPECT_EQ(RowNames(*tree_),
            (std::vector<std::string>{"桌面", "计算机", "主文件夹", "Desktop", "docs", "a1",
                                      "inner", "a2", "a3", "a10", "pack.ZIP", "项目"}));
}

TEST_F(DirTree, TheSkinGivesTheBackgroundAndTheRowsScroll) {
  // bgcolor is given as a single integer, and the expected colour is built from the same number.
  controlstest::TestSkin skin({"treeview:treeview"},
                              "[treeview]\nfontname=Arial\nfontheight=12\nfontcolor=255\n"
                              "bgcolor=12632256\n",
                              {});
  tree_->SetSkinData(&skin.data());
  const QImage img = tree_->widget()->grab().toImage();
  // The pixel near the bottom right corner lies past the few rows shown, so it shows only the
  // background.
  EXPECT_EQ(gfx::Color::fromPixel(img.pixel(290, 190)), gfx::Color(12632256));
  tree_->SetSkinData(nullptr);
  const QImage plain = tree_->widget()->grab().toImage();
  // With no skin data, the background falls back to the system window colour.
  EXPECT_EQ(gfx::Color::fromPixel(plain.pixel(290, 190)), gfx::SystemColor(gfx::SysColor::Window));

  // Forty more folders under docs make more rows than the 200-pixel view can show, so it has to
  // scroll.
  for (int i = 0; i < 40; ++i)
    ASSERT_EQ(mkdir(folder("/home/docs/x" + std::to_string(i)).c_str(), 0755), 0);
  tree_->SelectPath(folder("/home/docs"));
  const auto v = tree_->VerticalScroll();
  EXPECT_EQ(v.max, tree_->ItemCount() - 1);
  EXPECT_EQ(v.page, 200 / tree_->RowHeight());
  // Scrolling is clamped: past the end the top row is the last that still fills the view, and
  // below zero it is 0.
  tree_->ScrollToRow(1000);
  EXPECT_EQ(tree_->VerticalScroll().pos, tree_->ItemCount() - tree_->VisibleRowCount());
  tree_->ScrollToRow(-5);
  EXPECT_EQ(tree_->VerticalScroll().pos, 0);
}

// A row is the font's character cell and two pixels above and below, at
// least 18: a negative height names the em size, whose cell is taller; a
// positive one the cell itself.
TEST_F(DirTree, ARowHoldsTheFontsCharacterCell) {
  // The skin's font is turned off so that DefaultFont sets the row height.
  tree_->UseSkinFont = false;
  auto cellOfEm = [](const char* family, int em) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(em);
    const QFontMetrics m(f);
    // The cell is ascent plus descent at a given pixel em size.
    return m.ascent() + m.descent();
  };
  struct Case {
    const char* family;
    int height;
    int lowest, highest;
  } cases[] = {
      {"Arial", -20, cellOfEm("Arial", 20) + 4, cellOfEm("Arial", 20) + 4},
      {"宋体", -15, cellOfEm("宋体", 15) + 4, cellOfEm("宋体", 15) + 4},
      {"Arial", 30, 29 + 4, 30 + 4},
      {"宋体", 12, 18, 18},
  };
  // At height 30 the cell is 30 itself, and rounding may make it 29, so the row is 33 or 34; 宋体 at
  // 12 gives 16, below the least row height of 18, so the row is 18.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.height));
    tree_->DefaultFont = {.name = c.family, .height = c.height};
    const int row = tree_->RowHeight();
    EXPECT_GE(row, c.lowest);
    EXPECT_LE(row, c.highest);
    // The number of visible rows is the whole rows that fit in 200 pixels: a 24-pixel row gives 8.
    EXPECT_EQ(tree_->VisibleRowCount(), 200 / row);
  }
}

TEST_F(DirTree, TheHorizontalRangeReachesTheEndOfTheWidestName) {
  // A row is indented 19 pixels a level, then come the expand button's
  // column (19), the 16-pixel icon, a 4-pixel gap and the name.
  const std::string name = "一个很长很长的文件夹名字 with Latin letters AVAWAY 0123456789";
  ASSERT_EQ(mkdir(folder("/home/docs/a1/" + name).c_str(), 0755), 0);
  tree_->SelectPath(folder("/home/docs/a1/" + name));
  const auto* n = tree_->Selected();
  // The levels are desktop 0, home 1, docs 2, a1 3 and the new folder 4.
  ASSERT_EQ(n->level, 4);
  const int drawn = QFontMetrics(gfx::ToQFont(tree_->DefaultFont))
                        .horizontalAdvance(QString::fromStdString(name));
  // With level 4 this is 76 + 19 + 16 + 4 = 115 pixels before the name's drawn width; the range
  // may run up to 12 pixels past that.
  const int end = 4 * 19 + 19 + 16 + 4 + drawn;
  const auto h = tree_->HorizontalScroll();
  EXPECT_GE(h.max, end);
  EXPECT_LE(h.max, end + 12);
  tree_->ScrollToX(100000);
  // Scrolling to a huge x stops at the range's maximum less the 300-pixel width.
  EXPECT_EQ(tree_->HorizontalScroll().pos, h.max - tree_->width());
}

}  // namespace
