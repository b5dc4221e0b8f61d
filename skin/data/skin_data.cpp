// Loading a skin package into the live skin and announcing the change.
#include "skin/data/skin_data.h"

#include <algorithm>

#include "skin/data/kind_tables.h"
#include "skin/data/package_stream.h"
#include "skin/data/skin_values.h"
#include "skin/data/zlib_streams.h"

namespace skin {

// The popup and hint windows are created here, so ReleaseDataObjects can always dereference them.
// The owner window and window list may be null; BroadcastSkinMessage checks both.
TbsSkinData::TbsSkinData(SkinMessageListener* ownerWindow, const SkinWindowList* windows)
    : ownerWindow_(ownerWindow),
      windows_(windows),
      popupWindow_(std::make_unique<TbsDataSkinPopupWindow>()),
      hintWindow_(std::make_unique<TbsDataSkinHintWindow>()) {}

TbsSkinData::~TbsSkinData() {
  empty_ = true;
  ReleaseDataObjects();
  // The windows that use this skin lay themselves out again without it when
  // they are told, and ask it for its sections while doing so: they are told
  // now, while it is a whole skin with nothing in it.
  announceRemoval();
  // Unregistering keeps the components from calling componentRemoved on this object after it is
  // gone.
  if (compressedStoredSkin_ != nullptr) compressedStoredSkin_->removeRemovalListener(this);
  if (resourceStrData_ != nullptr) resourceStrData_->removeRemovalListener(this);
}

void TbsSkinData::setCompressedStoredSkin(TbsCompressedStoredSkin* skin) {
  // Registration changes only when the pointer changes, keeping one registration per component.
  if (compressedStoredSkin_ != skin) {
    if (compressedStoredSkin_ != nullptr) compressedStoredSkin_->removeRemovalListener(this);
    compressedStoredSkin_ = skin;
    if (skin != nullptr) skin->addRemovalListener(this);
  }
  // Runs even when the same skin is set again, so that reloads it. In the designer the package is
  // never read.
  if (!designing() && skin != nullptr) ReadPackage(*skin);
}

void TbsSkinData::setResourceStrData(TbsResourceStrData* strings) {
  if (resourceStrData_ != strings) {
    if (resourceStrData_ != nullptr) resourceStrData_->removeRemovalListener(this);
    resourceStrData_ = strings;
    if (strings != nullptr) strings->addRemovalListener(this);
  }
  // Windows are told to fetch their strings again, both when the component is replaced and when it
  // is cleared to null.
  if (!designing()) BroadcastSkinMessage(SkinStringsChanged);
}

void TbsSkinData::componentRemoved(DataComponent& component) {
  // The reference goes; the loaded skin and the windows are left alone.
  if (&component == compressedStoredSkin_) compressedStoredSkin_ = nullptr;
  if (&component == resourceStrData_) resourceStrData_ = nullptr;
}

const gfx::Bitmap* TbsSkinData::ActivePicture(int index) const {
  // Out-of-range indexes give null: index 3 with three pictures loaded gives null.
  if (index < 0 || index >= static_cast<int>(activePictures_.size())) return nullptr;
  return &activePictures_[static_cast<std::size_t>(index)];
}

int TbsSkinData::FindObjectData(std::string_view name) const {
  // Linear search returning the first matching section's index, or -1 when there is none.
  for (std::size_t i = 0; i < objectDataList_.size(); ++i) {
    if (objectDataList_[i]->sectionName == name) return static_cast<int>(i);
  }
  return -1;
}

int TbsSkinData::FindControlData(std::string_view name) const {
  for (std::size_t i = 0; i < controlDataList_.size(); ++i) {
    if (controlDataList_[i]->sectionName == name) return static_cast<int>(i);
  }
  return -1;
}

void TbsSkinData::BroadcastSkinMessage(int message) {
  if (ownerWindow_ != nullptr) ownerWindow_->skinMessage(message, this, kSkinMessageParam);
  if (windows_ == nullptr) return;
  for (int i = 0; i < windows_->windowCount(); ++i) {
    SkinMessageListener* w = windows_->window(i);
    // The owner was already told above and is skipped here so it hears each message only once;
    // null entries are skipped too.
    if (w == nullptr || w == ownerWindow_) continue;
    w->skinMessage(message, this, kSkinMessageParam);
  }
}

void TbsSkinData::ReleaseDataObjects() {
  objectDataList_.clear();
  controlDataList_.clear();
  skippedEntries_.clear();
  // Set to -1 because the active pictures that these indexes refer to are cleared below.
  popupWindow_->windowPictureIndex = -1;
  hintWindow_->windowPictureIndex = -1;
  activePictures_.clear();
  activePictureNames_.clear();
}

void TbsSkinData::ResetSkin() {
  // Unlike ReleaseDataObjects alone, this also drops the main pictures and their names.
  ReleaseDataObjects();
  picture_.clear();
  maskPicture_.clear();
  inactivePicture_.clear();
  pictureName_.clear();
  maskName_.clear();
  empty_ = true;
}

void TbsSkinData::ReadPackage(const TbsCompressedStoredSkin& skin) {
  // An empty component changes nothing and sends no messages, so the current skin stays loaded.
  if (skin.IsEmpty()) return;
  empty_ = true;
  // Windows hear SkinChanging before the content is cleared.
  BroadcastSkinMessage(SkinChanging);
  ResetSkin();
  // The change ends however the reading ends: a window that heard
  // SkinChanging and never SkinChanged would keep a frame without its
  // caption buttons.
  auto finish = [this] {
    BroadcastSkinMessage(SkinChanged);
    BroadcastSkinMessage(SkinChangedMdi);
  };
  try {
    readPackage(skin);
  } catch (...) {
    // Partly read content is dropped, so a failed load leaves an empty skin; the windows are still
    // told it changed, and the exception is rethrown.
    ResetSkin();
    finish();
    throw;
  }
  finish();
}

void TbsSkinData::readPackage(const TbsCompressedStoredSkin& skin) {
  InflatedBytes unpacked;
  try {
    unpacked = skin.UnpackBytes(maxPackageSize_);
  } catch (const EInflateLimitError&) {
    throw ESkinPackageError("skin package: decompressed package larger than " +
                            std::to_string(maxPackageSize_) + " bytes");
  }
  PackageStreamReader in(unpacked);
  const std::int32_t version = in.readInt32("version");
  if (version > 3) return;  // a newer package: the skin stays empty
  picture_ = in.readFlaggedImage("picture");
  inactivePicture_ = in.readFlaggedImage("inactive picture");
  maskPicture_ = in.readFlaggedImage("mask");
  if (version == 2) {
    // Two pictures of an older layout follow; they are no longer used.
    in.readFlaggedImage("legacy picture 1");
    in.readFlaggedImage("legacy picture 2");
  }
  const int count = in.readPictureCount();
  for (int i = 0; i < count; ++i) {
    activePictures_.push_back(in.readImage("active picture " + std::to_string(i)));
  }
  const SkinDefinition def = SkinDefinition::Parse(in.rest());
  // The decompressed bytes are freed before the sections are read.
  unpacked = {};
  readDefinition(def);
  // The skin counts as loaded only after every step above has succeeded.
  empty_ = false;
}

void TbsSkinData::readDefinition(const SkinDefinition& def) {
  skinName_ = ReadString(def, "VERSION", "skinname", "");
  skinAuthor_ = ReadString(def, "VERSION", "skinauthor", "");
  authorEmail_ = ReadString(def, "VERSION", "authoremail", "");
  authorURL_ = ReadString(def, "VERSION", "authorurl", "");
  skinComments_ = ReadString(def, "VERSION", "skincomments", "");

  pictureName_ = ReadString(def, "PICTURES", "picture", "");
  inactivePictureName_ = ReadString(def, "PICTURES", "inactivepicture", "");
  maskName_ = ReadString(def, "PICTURES", "mask", "");
  activePictureNames_ = ReadStringList(def, "PICTURES", "activepictures");

  // Whether a mask exists is judged by its name in the definition, not by whether a mask bitmap
  // was loaded.
  formInfo_.ReadSection(def, !maskName_.empty());
  popupWindow_->ReadSection(def);
  hintWindow_->ReadSection(def);

  for (const SkinListEntry& e : ReadSkinList(def, "SKINOBJECTS")) {
    std::unique_ptr<TbsDataSkinObject> obj = CreateObjectData(e.kind, e.name);
    // An entry whose kind gives no object is recorded as text, such as "SKINOBJECTS 4=...",
    // keeping its position in the list, and reading continues with the next entry.
    if (!obj) {
      skippedEntries_.push_back("SKINOBJECTS " + std::to_string(e.index) + "=" + e.text);
      continue;
    }
    objectDataList_.push_back(std::move(obj));
    // The object is added before its section is read; if reading throws, ReadPackage resets the
    // skin and the whole list is dropped.
    objectDataList_.back()->ReadSection(def);
  }
  for (const SkinListEntry& e : ReadSkinList(def, "SKINCONTROLS")) {
    std::unique_ptr<TbsDataSkinControl> ctrl = CreateControlData(e.kind, e.name);
    if (!ctrl) {
      skippedEntries_.push_back("SKINCONTROLS " + std::to_string(e.index) + "=" + e.text);
      continue;
    }
    controlDataList_.push_back(std::move(ctrl));
    // The same as for objects: the control is added before its section is read, so a throw leaves
    // it for ResetSkin to clear.
    controlDataList_.back()->ReadSection(def);
  }
}

}  // namespace skin
