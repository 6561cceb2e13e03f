#include "resources/HelpTexts.h"

#include "platform/Nil.h"
#include "resources/ResourceTexts.h"

namespace ResourceText {

namespace {
QString Read(const QString& fileName) {
  // The first read is settled before the disk is touched, so a missing executable folder
  // leaves the empty text behind for the run just as a missing file does.
  try {
    return LoadResourceText(fileName);
  } catch (const NilObjectException&) {
    return QString();
  }
}
}  // namespace

#define DL_DEFINE_HELP_TEXT(accessor) \
  QString accessor() { return Read(QStringLiteral(#accessor ".txt")); }
DL_HELP_TEXT_ACCESSORS(DL_DEFINE_HELP_TEXT)
#undef DL_DEFINE_HELP_TEXT

}  // namespace ResourceText
