/*
 * Builds and runs the teacher client around one shared state object that owns the seven windows.
 * createWindows must come first: it makes the windows and sets the application's title, exception
 * handler, hint timings, right-click filter and browser requests. run then shows the login window
 * modally, reporting its first frame paint through a message hook, and afterwards enters the
 * application loop with the main window maximized.
 */
#include "app/program/teacher_program.h"

#include <exception>

#include "app/client/about_form.h"
#include "app/client/browser_requests.h"
#include "app/client/course_form.h"
#include "app/client/group_form.h"
#include "app/client/login_form.h"
#include "app/client/main_form.h"
#include "app/client/view_deciding_form.h"
#include "app/client/viewmain_form.h"
#include "app/crash/crash_reporter.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/message.h"

namespace app {

// Tells once when the login window's frame is first painted.
class TeacherProgram::FirstPaintHook : public ui::MessageHook {
 public:
  explicit FirstPaintHook(TeacherProgram& program) : program_(program) {}

 protected:
  // The message is passed on before anything else; told_ makes only the first WM_NCPAINT call
  // onLoginPainted, and only when that callback is set.
  void hookMessage(ui::Message& m) override {
    callPrevious(m);
    if (m.id != ui::WM_NCPAINT || told_) return;
    told_ = true;
    if (program_.onLoginPainted) program_.onLoginPainted();
  }

 private:
  TeacherProgram& program_;
  bool told_ = false;
};

TeacherProgram::TeacherProgram(ClientShared::Options options)
    : shared_(std::make_unique<ClientShared>(std::move(options))) {}

// The browser requests installed by createWindows are taken down with the program.
TeacherProgram::~TeacherProgram() { RemoveBrowserRequests(); }

void TeacherProgram::createWindows() {
  ui::Application& application = ui::Application::instance();
  application.setTitle(kApplicationTitle);
  application.setExceptionHandler(
      [this](std::exception_ptr e) { shared_->crash().reportException(e); });

  ClientWindows& w = shared_->windows;
  w.MainForm = new TMainForm(*shared_);
  w.LoginForm = new TLoginForm(*shared_);
  w.CourseForm = new TCourseForm(*shared_);
  w.GroupForm = new TGroupForm(*shared_);
  w.ViewDecidingForm = new TViewDecidingForm(*shared_);
  w.AboutForm = new TAboutForm(*shared_);
  w.Viewmainform = new TViewmainform(*shared_);

  application.setHintPause(800);
  application.setHintHidePause(25000);
  shared_->installRightClickFilter();
  // What pages may ask of the browsers: dialogs, windows, downloads, find.
  InstallBrowserRequests(*shared_);
}

int TeacherProgram::run() {
  ClientWindows& w = shared_->windows;
  // The hook is owned by firstPaint_, so it outlives the modal show; it is removed once showModal
  // returns, so later paints of the login window never reach it.
  firstPaint_ = std::make_unique<FirstPaintHook>(*this);
  w.LoginForm->installHook(firstPaint_.get());
  w.LoginForm->showModal();
  w.LoginForm->removeHook(firstPaint_.get());
  w.MainForm->setWindowState(ui::WindowState::wsMaximized);
  // The program's result is the exit code of the application loop.
  return ui::Application::instance().run();
}

}  // namespace app
