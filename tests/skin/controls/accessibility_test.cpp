// Every kind of skinned control as a screen reader reads it: role, name,
// states in each state of the control, actions and value, asked through
// QAccessible::queryAccessibleInterface as the accessibility bus asks; the
// label relation; list items made on demand; a password box that never
// gives out its secret; interfaces of destroyed controls going invalid; the
// events a reader hears when the focus moves and a selection changes.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resources/builtin_skins.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_combo_box.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_ex_panel.h"
#include "skin/controls/skin_gauge.h"
#include "skin/controls/skin_label.h"
#include "skin/controls/skin_list_box.h"
#include "skin/controls/skin_menu_button.h"
#include "skin/controls/skin_page_control.h"
#include "skin/controls/skin_panel.h"
#include "skin/controls/skin_password_edit.h"
#include "skin/controls/skin_scroll_bar.h"
#include "skin/controls/skin_speed_button.h"
#include "skin/controls/skin_splitter.h"
#include "skin/controls/skin_std_label.h"
#include "skin/dialogs/skin_message.h"
#include "skin/popup/skin_popup_menu.h"
#include "ui/accessibility.h"
#include "ui/form.h"

namespace {

QAccessibleInterface* Iface(ui::Control* c) { return QAccessible::queryAccessibleInterface(c->widget()); }

std::string Name(QAccessibleInterface* i) { return i->text(QAccessible::Name).toStdString(); }

// Every text the interface and its descendants give out, joined.
std::string AllTexts(QAccessibleInterface* i) {
  std::string out;
  for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                 QAccessible::Accelerator})
    out += i->text(t).toStdString() + "|";
  if (auto* text = i->textInterface()) out += text->text(0, text->characterCount()).toStdString();
  if (auto* value = i->valueInterface()) out += value->currentValue().toString().toStdString();
  for (int k = 0; k < i->childCount(); ++k)
    if (auto* c = i->child(k)) out += AllTexts(c);
  return out;
}

struct Row {
  const char* what;
  // Makes the control on the form, in the state the row reads.
  std::function<ui::Control*(ui::Form&)> make;
  QAccessible::Role role;
  std::string name;
  std::string value;
  std::function<bool(const QAccessible::State&)> states;
  QStringList actions;
};

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<ui::Form>(nullptr);
    form_->setBounds(50, 50, 400, 300);
    form_->setCaption("进入教室");
  }
  template <class T>
  T* Place(int x, int y, int w, int h) {
    auto* c = new T(form_.get());
    c->setParent(form_.get());
    c->setBounds(x, y, w, h);
    return c;
  }
  std::unique_ptr<ui::Form> form_;
};

TEST_F(Accessibility, EveryControlKindAnswersRoleNameStatesActionsAndValue) {
  using S = QAccessible::State;
  const QString press = QAccessibleActionInterface::pressAction();
  const QString menu = QAccessibleActionInterface::showMenuAction();
  const QString toggle = QAccessibleActionInterface::toggleAction();
  std::vector<Row> rows = {
      {"push button with an access letter",
       [](ui::Form& f) {
         auto* b = new skin::TbsSkinButton(&f);
         b->setParent(&f);
         b->setCaption("&Open");
         return b;
       },
       QAccessible::Button, "Open", "", [](const S& s) { return s.focusable && !s.pressed && !s.disabled; },
       {press}},
      {"disabled push button",
       [](ui::Form& f) {
         auto* b = new skin::TbsSkinButton(&f);
         b->setParent(&f);
         b->setCaption("确定");
         b->setEnabled(false);
         return b;
       },
       QAccessible::Button, "确定", "", [](const S& s) { return s.disabled; }, {press}},
      {"speed button held down in a group",
       [](ui::Form& f) {
         auto* b = new skin::TbsSkinSpeedButton(&f);
         b->setParent(&f);
         b->setCaption("进入教室");
         b->setGroupIndex(1);
         b->setDown(true);
         return b;
       },
       QAccessible::Button, "进入教室", "", [](const S& s) { return s.checkable && s.checked; }, {press}},
      {"menu button",
       [](ui::Form& f) {
         auto* b = new skin::TbsSkinMenuButton(&f);
         b->setParent(&f);
         b->setCaption("高级设置");
         b->setSkinPopupMenu(new skin::TbsSkinPopupMenu(&f));
         return b;
       },
       QAccessible::ButtonMenu, "高级设置", "", [](const S& s) { return s.hasPopup && s.collapsed; },
       {press, menu}},
      {"label",
       [](ui::Form& f) {
         auto* l = new skin::TbsSkinLabel(&f);
         l->setParent(&f);
         l->setCaption("状态");
         return l;
       },
       QAccessible::StaticText, "状态", "", [](const S& s) { return !s.focusable; }, {}},
      {"std label drops the access-letter marker",
       [](ui::Form& f) {
         auto* l = new skin::TbsSkinStdLabel(&f);
         l->setParent(&f);
         l->setCaption("地址(&A)：");
         return l;
       },
       QAccessible::StaticText, "地址(A)：", "", [](const S&) { return true; }, {}},
      {"read-only edit box",
       [](ui::Form& f) {
         auto* e = new skin::TbsSkinEdit(&f);
         e->setParent(&f);
         e->setEditText("101");
         e->setReadOnly(true);
         return e;
       },
       QAccessible::EditableText, "", "101", [](const S& s) { return s.readOnly && !s.editable; }, {}},
      {"password box",
       [](ui::Form& f) {
         auto* p = new skin::TbsSkinPasswordEdit(&f);
         p->setParent(&f);
         p->setPasswordText("abc");
         return p;
       },
       QAccessible::EditableText, "", "", [](const S& s) { return s.passwordEdit && s.editable; }, {}},
      {"combo box with its chosen item",
       [](ui::Form& f) {
         auto* c = new skin::TbsSkinComboBox(&f);
         c->setParent(&f);
         c->setItems({"不使用代理", "HTTP代理"});
         c->setItemIndex(1);
         return c;
       },
       QAccessible::ComboBox, "", "HTTP代理",
       [](const S& s) { return s.expandable && s.collapsed && s.hasPopup; }, {menu}},
      {"list box",
       [](ui::Form& f) {
         auto* l = new skin::TbsSkinListBox(&f);
         l->setParent(&f);
         l->setItems({"一班", "二班"});
         l->setItemIndex(0);
         return l;
       },
       QAccessible::List, "", "一班", [](const S&) { return true; }, {}},
      {"group box",
       [](ui::Form& f) {
         auto* g = new skin::TbsSkinGroupBox(&f);
         g->setParent(&f);
         g->setCaption("其他选项");
         return g;
       },
       QAccessible::Grouping, "其他选项", "", [](const S& s) { return !s.expandable; }, {}},
      {"rolled-up panel",
       [](ui::Form& f) {
         auto* p = new skin::TbsSkinPanel(&f);
         p->setParent(&f);
         p->setCaption("代理设置");
         p->setRollUpMode(true);
         p->setRollUpState(true);
         return p;
       },
       QAccessible::Grouping, "代理设置", "", [](const S& s) { return s.expandable && s.collapsed; },
       {toggle}},
      {"ex-panel shown unrolled",
       [](ui::Form& f) {
         auto* p = new skin::TbsSkinExPanel(&f);
         p->setParent(&f);
         p->setCaption("功能区");
         return p;
       },
       QAccessible::Grouping, "功能区", "", [](const S& s) { return s.expandable && s.expanded; },
       {toggle}},
      {"gauge",
       [](ui::Form& f) {
         auto* g = new skin::TbsSkinGauge(&f);
         g->setParent(&f);
         g->setMaxValue(200);
         g->setValue(50);
         g->setShowPercent(false);
         g->setShowProgressText(false);
         return g;
       },
       QAccessible::ProgressBar, "", "50", [](const S& s) { return s.readOnly; }, {}},
      {"scroll bar",
       [](ui::Form& f) {
         auto* b = new skin::TbsSkinScrollBar(&f);
         b->setParent(&f);
         b->SetRange(0, 40, 10, 7);
         return b;
       },
       QAccessible::ScrollBar, "", "7", [](const S&) { return true; }, {}},
      {"splitter",
       [](ui::Form& f) {
         auto* s = new skin::TbsSkinSplitter(&f);
         s->setParent(&f);
         return s;
       },
       QAccessible::Separator, "", "", [](const S& s) { return !s.focusable; }, {}},
  };
  form_->show();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ui::Control* c = row.make(*form_);
    QAccessibleInterface* i = Iface(c);
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->isValid());
    EXPECT_EQ(i->role(), row.role);
    EXPECT_EQ(Name(i), row.name);
    EXPECT_EQ(i->text(QAccessible::Value).toStdString(), row.value);
    EXPECT_TRUE(row.states(i->state()));
    QStringList actions = i->actionInterface() ? i->actionInterface()->actionNames() : QStringList{};
    actions.removeAll(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(actions, row.actions);
    // The control's parent in the tree is the form's client area, whose
    // parent is the window named by its caption.
    QAccessibleInterface* client = i->parent();
    ASSERT_NE(client, nullptr);
    EXPECT_GE(client->indexOfChild(i), 0);
    ASSERT_NE(client->parent(), nullptr);
    EXPECT_EQ(client->parent()->role(), QAccessible::Window);
    EXPECT_EQ(Name(client->parent()), "进入教室");
  }
}

TEST_F(Accessibility, StatesFollowTheControlAsItChanges) {
  form_->show();
  auto* b = Place<skin::TbsSkinSpeedButton>(10, 10, 80, 24);
  b->setCaption("测试");
  b->setGroupIndex(2);
  b->setAllowAllUp(true);
  QAccessibleInterface* i = Iface(b);
  EXPECT_FALSE(i->state().checked);
  b->setDown(true);
  EXPECT_TRUE(i->state().checked);
  b->setDown(false);
  EXPECT_FALSE(i->state().checked);
  b->setEnabled(false);
  EXPECT_TRUE(i->state().disabled);

  auto* edit = Place<skin::TbsSkinEdit>(10, 50, 120, 20);
  QAccessibleInterface* e = Iface(edit);
  EXPECT_TRUE(e->state().editable);
  edit->setEditText("新的");
  EXPECT_EQ(e->text(QAccessible::Value).toStdString(), "新的");
  edit->setReadOnly(true);
  EXPECT_TRUE(e->state().readOnly);

  auto* panel = Place<skin::TbsSkinPanel>(10, 100, 200, 80);
  panel->setRollUpMode(true);
  QAccessibleInterface* p = Iface(panel);
  EXPECT_TRUE(p->state().expanded);
  p->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_VERIFY(panel->RollUpState());
  EXPECT_TRUE(p->state().collapsed);
}

TEST_F(Accessibility, ALabelNamesItsBoxAndTheEditorInside) {
  form_->show();
  auto* label = Place<skin::TbsSkinTextLabel>(10, 10, 80, 14);
  label->setLines({"教室号码"});
  auto* edit = Place<skin::TbsSkinEdit>(100, 10, 120, 20);
  auto* secretLabel = Place<skin::TbsSkinTextLabel>(10, 40, 80, 14);
  secretLabel->setLines({"进入口令"});
  auto* secret = Place<skin::TbsSkinPasswordEdit>(100, 40, 120, 20);
  auto* comboLabel = Place<skin::TbsSkinTextLabel>(10, 70, 80, 14);
  comboLabel->setLines({"服务器"});
  auto* combo = Place<skin::TbsSkinComboBox>(100, 70, 120, 20);
  combo->setStyle(skin::TbsSkinCustomComboBoxStyle::bscbEditStyle);
  label->setFocusControl(edit);
  secretLabel->setFocusControl(secret);
  comboLabel->setFocusControl(combo);

  EXPECT_EQ(Name(Iface(edit)), "教室号码");
  EXPECT_EQ(Name(Iface(secret)), "进入口令");
  EXPECT_EQ(Name(Iface(combo)), "服务器");
  // What takes the focus is the native editor: it carries the same name.
  EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(edit->lineEdit())), "教室号码");
  ASSERT_NE(combo->innerEdit(), nullptr);
  EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(combo->innerEdit()->lineEdit())), "服务器");

  const auto relations = Iface(edit)->relations(QAccessible::Label);
  ASSERT_EQ(relations.size(), 1);
  EXPECT_EQ(relations[0].first, Iface(label));
  const auto labelled = Iface(label)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled[0].first, Iface(edit));

  // The label goes: the box has no name and no relation left.
  delete label;
  EXPECT_EQ(Name(Iface(edit)), "");
  EXPECT_TRUE(Iface(edit)->relations(QAccessible::Label).isEmpty());
}

TEST_F(Accessibility, APasswordBoxNeverGivesOutItsSecret) {
  std::vector<std::string> heard;
  static std::vector<std::string>* sink = nullptr;
  sink = &heard;
  ui::SetAccessibilityRecorder([](QAccessibleEvent& e) {
    if (QAccessibleInterface* i = e.accessibleInterface()) sink->push_back(AllTexts(i));
    if (e.type() == QAccessible::ValueChanged)
      sink->push_back(static_cast<QAccessibleValueChangeEvent&>(e).value().toString().toStdString());
  });
  form_->show();
  auto* label = Place<skin::TbsSkinTextLabel>(10, 10, 80, 14);
  label->setLines({"进入口令"});
  auto* secret = Place<skin::TbsSkinPasswordEdit>(100, 10, 120, 20);
  label->setFocusControl(secret);
  secret->setPasswordText("Qz7secret");
  secret->setText("Qz7secret");  // through the framework's text property
  secret->setFocus();
  QTest::keyClicks(secret->widget(), "Xy9");
  QAccessibleInterface* i = Iface(secret);
  EXPECT_EQ(i->textInterface(), nullptr);
  EXPECT_EQ(i->editableTextInterface(), nullptr);
  const std::string all = AllTexts(i) + AllTexts(i->parent());
  for (const std::string& part : {std::string("Qz7"), std::string("secret"), std::string("Xy9")}) {
    EXPECT_EQ(all.find(part), std::string::npos) << part;
    for (const std::string& h : heard) EXPECT_EQ(h.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(Name(i), "进入口令");
  EXPECT_TRUE(i->state().passwordEdit);
  ui::SetAccessibilityRecorder(nullptr);
}

TEST_F(Accessibility, ListItemsAreMadeOnDemandAndGoInvalidWithTheirRows) {
  form_->show();
  auto* list = Place<skin::TbsSkinListBox>(10, 10, 150, 120);
  std::vector<std::string> items;
  for (int k = 0; k < 100000; ++k) items.push_back("学生 " + std::to_string(k));
  list->setItems(items);
  list->setItemIndex(99999);
  QAccessibleInterface* i = Iface(list);
  ASSERT_GE(i->childCount(), 100000);
  QAccessibleInterface* last = i->child(99999);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->role(), QAccessible::ListItem);
  EXPECT_EQ(Name(last), "学生 99999");
  EXPECT_TRUE(last->state().selected);
  EXPECT_EQ(i->indexOfChild(last), 99999);
  EXPECT_EQ(last->parent(), i);
  EXPECT_FALSE(i->child(0)->state().selected);
  EXPECT_TRUE(i->child(0)->state().offscreen);  // scrolled away to show the chosen one
  const QAccessible::Id lastId = QAccessible::uniqueId(last);

  list->setItems({"only"});
  EXPECT_FALSE(last->isValid());
  EXPECT_EQ(Name(last), "");
  delete list;
  // The list's interface and its items are gone with it.
  EXPECT_EQ(QAccessible::accessibleInterface(lastId), nullptr);
}

TEST_F(Accessibility, InterfacesOfDestroyedOrReskinnedControlsStayTrue) {
  app::LoadedBuiltinSkin skin(4);
  form_->show();
  auto* button = Place<skin::TbsSkinButton>(10, 10, 80, 24);
  button->setCaption("退出系统");
  QAccessibleInterface* i = Iface(button);
  const QAccessible::Id id = QAccessible::uniqueId(i);
  button->SetSkinData(&skin.data);
  EXPECT_TRUE(i->isValid());
  EXPECT_EQ(Name(i), "退出系统");
  button->SetSkinData(nullptr);
  EXPECT_EQ(Name(i), "退出系统");
  delete button;
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

TEST_F(Accessibility, PageTabsAndTheMessageWindow) {
  form_->show();
  auto* pages = Place<skin::TbsSkinPageControl>(0, 0, 300, 200);
  auto* first = new skin::TbsSkinTabSheet(form_.get());
  first->setPageControl(pages);
  first->setCaption("进入虚拟教室");
  auto* second = new skin::TbsSkinTabSheet(form_.get());
  second->setPageControl(pages);
  second->setCaption("登录班级");
  pages->setActivePage(first);
  QAccessibleInterface* p = Iface(pages);
  EXPECT_EQ(p->role(), QAccessible::PageTabList);
  EXPECT_EQ(p->text(QAccessible::Value).toStdString(), "进入虚拟教室");
  QAccessibleInterface* t2 = Iface(second);
  EXPECT_EQ(t2->role(), QAccessible::PageTab);
  EXPECT_EQ(Name(t2), "登录班级");
  EXPECT_FALSE(t2->state().selected);
  t2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(pages->ActivePage(), second);
  EXPECT_TRUE(t2->state().selected);
  EXPECT_FALSE(Iface(first)->state().selected);

  skin::TbsSkinMessage message(nullptr);
  std::unique_ptr<skin::TbsMessageForm> warning(
      message.BuildMessageForm("教室号码不能为空", skin::TMsgDlgType::mtWarning, 1u << 0));
  warning->setCaption("警告");
  QAccessibleInterface* w = Iface(warning.get());
  EXPECT_EQ(w->role(), QAccessible::AlertMessage);
  EXPECT_EQ(Name(w), "警告");
  EXPECT_EQ(w->text(QAccessible::Description).toStdString(), "教室号码不能为空");
  std::unique_ptr<skin::TbsMessageForm> question(
      message.BuildMessageForm("确定退出吗？", skin::TMsgDlgType::mtConfirmation, 3u));
  EXPECT_EQ(Iface(question.get())->role(), QAccessible::Dialog);
}

TEST_F(Accessibility, AReaderHearsSelectionsValuesAndRolls) {
  static std::vector<std::pair<QAccessible::Event, std::string>>* sink = nullptr;
  std::vector<std::pair<QAccessible::Event, std::string>> heard;
  sink = &heard;
  form_->show();
  auto* list = Place<skin::TbsSkinListBox>(10, 40, 150, 100);
  list->setItems({"一班", "二班"});
  auto* combo = Place<skin::TbsSkinComboBox>(10, 150, 150, 20);
  combo->setItems({"淡蓝", "黑晶"});
  auto* panel = Place<skin::TbsSkinExPanel>(200, 10, 150, 100);
  panel->setCaption("功能区");
  ui::SetAccessibilityRecorder([](QAccessibleEvent& e) {
    QAccessibleInterface* i = e.accessibleInterface();
    std::string what = i ? Name(i) : std::string();
    if (e.type() == QAccessible::ValueChanged)
      what = static_cast<QAccessibleValueChangeEvent&>(e).value().toString().toStdString();
    sink->push_back({e.type(), what});
  });
  list->setItemIndex(1);
  combo->setItemIndex(1);
  panel->setRollState(true);
  ui::SetAccessibilityRecorder(nullptr);
  auto has = [&](QAccessible::Event ev, const std::string& what) {
    for (const auto& [e, n] : heard)
      if (e == ev && n == what) return true;
    return false;
  };
  EXPECT_TRUE(has(QAccessible::Selection, "二班"));
  EXPECT_TRUE(has(QAccessible::ValueChanged, "黑晶"));
  EXPECT_TRUE(has(QAccessible::StateChanged, "功能区"));
}

TEST(SpokenCaption, DropsTheMarkerAndKeepsADoubledOne) {
  struct {
    const char* caption;
    const char* spoken;
    const char* key;
  } rows[] = {{"&Open", "Open", "Alt+O"},   {"Save &as", "Save as", "Alt+A"},
              {"A && B", "A & B", ""},      {"进入教室", "进入教室", ""},
              {"地址(&d)", "地址(d)", "Alt+D"}, {"end&", "end", ""}};
  for (const auto& r : rows) {
    EXPECT_EQ(ui::SpokenCaption(r.caption), r.spoken) << r.caption;
    EXPECT_EQ(ui::AccessKeyOf(r.caption), r.key) << r.caption;
  }
}

}  // namespace
