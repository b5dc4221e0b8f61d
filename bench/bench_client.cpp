// A skin switch from the login window's selector, as the teacher makes it:
// the seven windows of the client made as the program makes them, the login
// window shown, each iteration making the next stored skin the skin of the
// one skin data component, which re-skins all seven (the hidden ones too).
// Baseline in the same run: reading the same packages into a skin data
// component that no window draws from.
//
// Opening a page's script dialog (a confirm in a built-in skin: built,
// shown, painted once, closed), against a QMessageBox with the same text
// and buttons taking the same steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "app/client/browser_requests.h"
#include "app/client/client_shared.h"
#include "app/client/login_form.h"
#include "app/program/teacher_program.h"
#include "resources/builtin_skins.h"
#include "skin/data/compressed_stored_skin.h"
#include "skin/data/skin_data.h"
#include "skin/dialogs/skin_message.h"
#include "ui/application.h"
#include "ui/graphics/font.h"

namespace {

void BM_SwitchSkin_ClientWindows(benchmark::State& state) {
  QTemporaryDir dir;
  app::ClientShared::Options options;
  options.crashFolder = dir.path().toStdString();
  options.installSignalHandlers = false;
  app::TeacherProgram program(options);
  program.createWindows();
  program.windows().LoginForm->show();
  QApplication::processEvents();
  int next = 0;
  for (auto _ : state) {
    program.shared().selectStoredSkin(next);
    next = (next + 1) % app::kStoredSkinCount;
    QApplication::processEvents();  // the repaints the switch asked for
  }
  program.windows().LoginForm->hide();
}
BENCHMARK(BM_SwitchSkin_ClientWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadPackageOnly(benchmark::State& state) {
  std::vector<std::unique_ptr<skin::TbsCompressedStoredSkin>> stored;
  for (const app::BuiltinSkin& b : app::BuiltinSkins()) {
    stored.push_back(std::make_unique<skin::TbsCompressedStoredSkin>());
    app::LoadBuiltinSkin(b, *stored.back());
  }
  skin::TbsSkinData data;
  std::size_t next = 0;
  for (auto _ : state) {
    data.setCompressedStoredSkin(stored[next].get());
    next = (next + 1) % stored.size();
  }
}
BENCHMARK(BM_ReadPackageOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const char* const kDialogText = "确定要提交本轮决策吗？";

void BM_ScriptDialogOpen(benchmark::State& state) {
  QTemporaryDir dir;
  app::ClientShared::Options options;
  options.crashFolder = dir.path().toStdString();
  options.installSignalHandlers = false;
  app::ClientShared shared(options);
  shared.selectStoredSkin(0);
  platform::WebBrowser::ScriptQuestion q;
  q.kind = platform::WebBrowser::ScriptQuestion::Kind::Confirm;
  q.text = kDialogText;
  for (auto _ : state) {
    std::unique_ptr<skin::TbsMessageForm> form = app::BuildScriptDialog(shared, q);
    form->show();
    form->widget()->repaint();
    form->hide();
  }
}
BENCHMARK(BM_ScriptDialogOpen)->Unit(benchmark::kMicrosecond);

void BM_QMessageBoxOpen(benchmark::State& state) {
  for (auto _ : state) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromUtf8("确认"),
                                             QString::fromUtf8(kDialogText),
                                             QMessageBox::Ok | QMessageBox::Cancel);
    box->show();
    box->repaint();
    box->hide();
  }
}
BENCHMARK(BM_QMessageBoxOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  gfx::InstallProjectFontConfig();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The windows hold browser engine parts that need no orderly teardown.
  std::_Exit(0);
}
