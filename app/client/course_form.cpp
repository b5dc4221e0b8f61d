// The course window and its class entry.
#include "app/client/course_form.h"

#include <array>

#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "app/client/client_shared.h"
#include "app/client/console_routing.h"
#include "app/client/course_form_choice.h"
#include "app/client/login_form_parts.h"
#include "app/core/login_request.h"
#include "platform/browser/web_browser.h"
#include "skin/controls/skin_button.h"
#include "skin/frame/form_frame.h"
#include "ui/application.h"
#include "ui/keys.h"
#include "ui/widget_host.h"

namespace app {

namespace {

using C = ControlClass;
constexpr std::array<DialogControlRow, 3> kCourseControls{{
    {"WB", C::Browser, "", 0, 0, 536, 345, "", ""},
    {"bsSkinButton1", C::Button, "", 163, 360, 85, 25, "登录班级", "toolbutton"},
    {"bsSkinButton2", C::Button, "", 271, 360, 85, 25, "退出系统", "toolbutton"},
}};

}  // namespace

TCourseForm::TCourseForm(ClientShared& shared, ui::Component* owner)
    : ui::Form(owner), shared_(shared) {
  setName("CourseForm");
  setBorderStyle(ui::BorderStyle::bsDialog);
  setFormStyle(ui::FormStyle::fsStayOnTop);
  setPosition(ui::Position::poScreenCenter);
  frame_ = MakeClientFrame(*this, shared_, frame_settings::kCourse);
  setClientSize(536, 405);

  auto controls = BuildControls(*this, &shared_.skinData(), kCourseControls);
  host_ = static_cast<ui::WidgetHost*>(controls.at("WB"));
  host_->setAlign(ui::Align::alTop);
  browser_ = static_cast<platform::WebBrowser*>(host_->hostedWidget());
  // The page is a stop of the window's Tab order: Tab and Shift+Tab from
  // the buttons go into it, and the engine hands the focus back at its end.
  host_->setTabStop(true);
  host_->widget()->setFocusProxy(browser_);
  bsSkinButton1 = static_cast<skin::TbsSkinButton*>(controls.at("bsSkinButton1"));
  bsSkinButton2 = static_cast<skin::TbsSkinButton*>(controls.at("bsSkinButton2"));

  browser_->TitleChange = [this](platform::WebBrowser& b, const std::string& title) {
    WBTitleChange(ReportedTitle(title, b.LocationURL()));
  };
  bsSkinButton1->OnClick = [this](ui::Control&) { bsSkinButton1Click(); };
  bsSkinButton2->OnClick = [this](ui::Control&) { bsSkinButton2Click(); };
  // Enter that the page leaves alone enters the chosen class.
  bsSkinButton1->setDefault(true);
  keyFilter_ = ui::Application::instance().installMessageFilter(
      [this](ui::QueuedMessage& msg, bool& handled) { pageKeyFilter(msg, handled); });
  onShow = [this](ui::Form&) { FormShow(); };
  onCloseQuery = [this](ui::Form&, bool& canClose) { canClose = FormCloseQuery(); };
  shared_.addRightClickBrowser(browser_);
  afterConstruction();
}

TCourseForm::~TCourseForm() { ui::Application::instance().removeMessageFilter(keyFilter_); }

namespace {

// Whether the element that has the page's focus (looked for inside frames
// of the page's own site) acts on Enter itself: a text box, a list, a
// button, a link or an editable part. A radio button or check box of the
// class list, or the page itself, does not.
constexpr const char* kFocusTakesEnter = R"((function () {
  var e = document.activeElement;
  while (e && (e.tagName === 'IFRAME' || e.tagName === 'FRAME')) {
    try { e = e.contentDocument.activeElement; } catch (x) { return true; }
  }
  if (!e) return false;
  if (e.isContentEditable) return true;
  var t = e.tagName;
  if (t === 'TEXTAREA' || t === 'SELECT' || t === 'BUTTON') return true;
  if (t === 'A') return e.hasAttribute('href');
  if (t === 'INPUT') {
    var y = (e.type || '').toLowerCase();
    return !(y === 'radio' || y === 'checkbox' || y === 'hidden');
  }
  return false;
})())";

}  // namespace

bool TCourseForm::pageTakesEnter() {
  // A page that does not answer in time (busy loading) keeps its key.
  const QVariant answer = browser_->evaluate(QString::fromUtf8(kFocusTakesEnter));
  return !answer.isValid() || answer.toBool();
}

void TCourseForm::pageKeyFilter(ui::QueuedMessage& msg, bool& handled) {
  // The engine tells whether a page took a key only after the fact, and on
  // a real display it reports Enter as taken wherever the focus is; so the
  // window asks the page before the key reaches it.
  const ui::Message& m = msg.message;
  if (m.id != ui::WM_KEYDOWN || m.wparam != ui::VK_RETURN) return;
  if ((static_cast<unsigned>(m.lparam) & (ui::ssShift | ui::ssCtrl | ui::ssAlt)) != 0) return;
  if (!visible() || msg.window == nullptr) return;
  if (msg.window == host_->widget()) {
    // The engine hands a key the page did not act on back to the host; the
    // decision below was taken already when the key went in.
    handled = true;
    return;
  }
  if (!host_->holds(msg.window)) return;
  if (!bsSkinButton1->visible() || !bsSkinButton1->enabled() || pageTakesEnter()) return;
  handled = true;
  // Pressed once the key's own dispatch is over: the class entry waits for
  // the server and may close this window.
  const std::weak_ptr<const void> alive = alive_;
  QTimer::singleShot(0, widget(), [this, alive] {
    if (!alive.expired() && visible() && bsSkinButton1->visible()) bsSkinButton1->click();
  });
}

void TCourseForm::FormShow() { MayClose = false; }

void TCourseForm::WBTitleChange(const std::string& title) {
  // Until a page has its own title the engine reports its address without
  // the scheme; ReportedTitle gave it back whole, so the rule leaves it out.
  if (const auto caption = CaptionFromTitle(title)) setCaption(*caption);
}

void TCourseForm::bsSkinButton1Click() {
  if (entering_) return;  // the first press's request still waits
  LoginState& state = shared_.state();
  const platform::HtmlDocument document = browser_->Document();
  switch (ReadClassChoice(ReadPageInputs(document.all()), state)) {
    case ClassChoice::NoChoice:
      ShowUserMessage(shared_, {UserMessage::Kind::Information, texts::kChooseClass});
      return;
    case ClassChoice::Invalid:
      ShowUserMessage(shared_, {UserMessage::Kind::Information, texts::kInvalidClassValue});
      return;
    case ClassChoice::Chosen:
      break;
  }

  const std::weak_ptr<const void> alive = alive_;
  entering_ = true;
  ClassEntryOutcome out;
  {
    WaitCursor wait;
    out = SendClassEntry(state, shared_.session().client());
  }
  // The wait dispatched events: this window, or the console with the
  // state and the client, may be gone.
  if (alive.expired()) return;
  entering_ = false;
  switch (out.step) {
    case ClassEntryOutcome::Step::Accepted:
      MayClose = true;
      close();  // ends the modal loop once this step returns
      if (shared_.loadTeacherPages) shared_.loadTeacherPages();
      return;
    case ClassEntryOutcome::Step::Failed:
    case ClassEntryOutcome::Step::Refused:
      ShowUserMessage(shared_, out.message);
      return;
    case ClassEntryOutcome::Step::Abandoned:
      return;
  }
}

void TCourseForm::bsSkinButton2Click() {
  MayClose = true;
  if (shared_.closeConsole) shared_.closeConsole();
}

}  // namespace app
