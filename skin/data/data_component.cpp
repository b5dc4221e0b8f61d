// Removal notice of the skin data components.
#include "skin/data/data_component.h"

#include <algorithm>

namespace skin {

DataComponent::~DataComponent() { announceRemoval(); }

void DataComponent::announceRemoval() {
  // Each is taken off the list before it is told: a listener may unregister
  // others (they are then not told) or register while it is told. None is
  // told twice, even one that registers again.
  std::vector<RemovalListener*> told;
  while (!removalListeners_.empty()) {
    RemovalListener* l = removalListeners_.front();
    removalListeners_.erase(removalListeners_.begin());
    if (std::find(told.begin(), told.end(), l) != told.end()) continue;
    told.push_back(l);
    l->componentRemoved(*this);
  }
}

void DataComponent::addRemovalListener(RemovalListener* listener) {
  if (listener == nullptr) return;
  if (std::find(removalListeners_.begin(), removalListeners_.end(), listener) ==
      removalListeners_.end()) {
    removalListeners_.push_back(listener);
  }
}

void DataComponent::removeRemovalListener(RemovalListener* listener) {
  std::erase(removalListeners_, listener);
}

}  // namespace skin
