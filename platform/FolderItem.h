#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "platform/Picture.h"

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

// A file or folder by path; it exists or not.
class FolderItem {
 public:
  explicit FolderItem(QString path) : mPath(std::move(path)) {}

  const QString& Path() const { return mPath; }
  QString Name() const;
  bool Exists() const;
  bool IsFolder() const;

  // The item of that name inside this folder, whether or not it exists; nil for an
  // empty name or one that would leave the folder ("..", a slash).
  FolderItemPtr Child(const QString& name) const;
  // The folder holding this item; nil at the root.
  FolderItemPtr Parent() const;

  // The file's picture (PICT, or any format Qt reads); nil when missing or unreadable.
  // A PICT file is read and checked at once but decoded only when its pixels are first
  // needed.
  PicturePtr OpenAsPicture() const;
  // The file's text as UTF-8; nothing when missing or unreadable.
  std::optional<QString> OpenAsText() const;

  // The running program's executable file.
  static FolderItemPtr ExecutableFile();
  // The executable's folder's parent's child "Resources" (the build folder); when that is
  // no folder, the parent's "share/decklane" if that is one (an installed program).
  static FolderItemPtr ResourcesFolder();
  // The same lookup beside any executable file.
  static FolderItemPtr ResourcesFolderBeside(const FolderItemPtr& executable);
  // The user's preferences folder (the XDG config location), made when missing.
  static FolderItemPtr PreferencesFolder();

  // Tests point these somewhere else; an empty path restores the real location.
  static void SetResourcesFolderOverride(const QString& path);
  static void SetPreferencesFolderOverride(const QString& path);

 private:
  QString mPath;
};
