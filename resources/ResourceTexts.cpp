/*
 * Reads text files from the resources folder and keeps each result, good or failed, by file name.
 * DL_RULES_TEXT_ACCESSORS is expanded twice: into one function per game that calls
 * LoadResourceText, and into a table of those functions with their names, which RulesAccessorName
 * searches to turn a function back into its name.
 */
#include "resources/ResourceTexts.h"

#include <QHash>

#include "platform/FolderItem.h"

namespace {

struct KeptText {
  bool loaded = false;
  QString text;
};

// One entry per file name; each settles on its own first read.
QHash<QString, KeptText>& Kept() {
  static QHash<QString, KeptText> kept;
  return kept;
}

}  // namespace

QString LoadResourceText(const QString& fileName) {
  // Adds an unsettled entry for a new name. The reference holds only until the hash changes, so
  // nothing called below may load another text.
  KeptText& kept = Kept()[fileName];
  if (kept.loaded) return kept.text;
  // Settled before the disk is touched: a failed or throwing first read is not repeated.
  kept.loaded = true;
  FolderItemPtr folder = FolderItem::ResourcesFolder();
  if (!folder) return kept.text;
  FolderItemPtr file = folder->Child(fileName);
  if (!file) return kept.text;
  if (std::optional<QString> text = file->OpenAsText()) kept.text = *text;
  return kept.text;
}

void ResetResourceTextsForTesting() { Kept().clear(); }

namespace ResourceText {

#define DL_DEFINE_RULES_TEXT(accessor) \
  QString accessor() { return LoadResourceText(QStringLiteral(#accessor ".txt")); }
DL_RULES_TEXT_ACCESSORS(DL_DEFINE_RULES_TEXT)
#undef DL_DEFINE_RULES_TEXT

namespace {
struct NamedAccessor {
  RulesAccessor accessor;
  const char* name;
};
#define DL_NAME_RULES_TEXT(accessor) {accessor, #accessor},
const NamedAccessor kAccessors[] = {DL_RULES_TEXT_ACCESSORS(DL_NAME_RULES_TEXT)};
#undef DL_NAME_RULES_TEXT
}  // namespace

const char* RulesAccessorName(RulesAccessor accessor) {
  for (const NamedAccessor& named : kAccessors)
    if (named.accessor == accessor) return named.name;
  return nullptr;
}

// Adds the same ending as the accessors do; the two must change together.
QString RulesFileName(RulesAccessor accessor) {
  const char* name = RulesAccessorName(accessor);
  return name ? QString::fromLatin1(name) + QStringLiteral(".txt") : QString();
}

}  // namespace ResourceText
