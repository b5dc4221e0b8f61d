// What the skinned controls' accessibility interfaces share: a deferred
// action (an action asked for over the accessibility bus runs from the
// event loop, after the bus call returned, so a button that opens a modal
// window never nests a loop inside the bus call) and the action names.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "ui/accessibility.h"
#include "ui/control.h"

namespace skin {

// Runs act(control) from the event loop when the control still exists.
template <class T, class F>
void DeferAction(QWidget* w, F act) {
  QPointer<QWidget> guard(w);
  QMetaObject::invokeMethod(
      w,
      [guard, act = std::move(act)] {
        if (!guard) return;
        if (auto* c = dynamic_cast<T*>(ui::Control::fromWidget(guard))) act(*c);
      },
      Qt::QueuedConnection);
}

}  // namespace skin
