/*
 * Checks how the ResourceText accessors load their text files and what the shipped files contain.
 * The fixture points the resources folder at a temporary directory, so its tests decide which
 * files exist; the HelpTextsShipped tests clear that override and read the real ones. A loaded
 * text is kept for the run, so both groups drop the kept texts after switching folders, or one
 * test would see another's content.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/FolderItem.h"
#include "resources/HelpTexts.h"
#include "resources/ResourceTexts.h"

namespace {

class HelpTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    FolderItem::SetResourcesFolderOverride(dir.path());
    ResetResourceTextsForTesting();
  }
  void TearDown() override {
    FolderItem::SetResourcesFolderOverride(QString());
    ResetResourceTextsForTesting();
  }
  // The local QFile closes on return, so the bytes are on disk before an accessor looks for them.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(HelpTextsTest, TextComesBackAsStoredAndIsKeptForTheRun) {
  // CRLF, a lone CR, a lone LF and a three-byte UTF-8 character: newline translation or a wrong
  // decoding would show in the comparison.
  const QByteArray stored = "<b>Rank</b>\r\nAce \xE2\x99\xA0 to king.\rLast line\n";
  Write(QStringLiteral("HelpRank.txt"), stored);
  EXPECT_EQ(ResourceText::HelpRank(), QString::fromUtf8(stored));
  Write(QStringLiteral("HelpRank.txt"), "changed on disk");
  EXPECT_EQ(ResourceText::HelpRank(), QString::fromUtf8(stored));
}

TEST_F(HelpTextsTest, MissingFileStaysEmptyAndLeavesOthersAlone) {
  Write(QStringLiteral("HelpRank.txt"), "rank");
  // This first read finds no file, and the empty result is kept just as a loaded text is.
  EXPECT_TRUE(ResourceText::HelpColor().isEmpty());
  Write(QStringLiteral("HelpColor.txt"), "created too late");
  EXPECT_TRUE(ResourceText::HelpColor().isEmpty());
  EXPECT_EQ(ResourceText::HelpRank(), QStringLiteral("rank"));
}

// Every shipped topic and the licence have a text of their own in the build's Resources.
TEST(HelpTextsShipped, EveryAccessorHasItsFile) {
  FolderItem::SetResourcesFolderOverride(QString());
  ResetResourceTextsForTesting();
// Only the numbers of opening and closing tags are compared, not their order.
#define DL_CHECK_HELP_TEXT(accessor)                                       \
  EXPECT_FALSE(ResourceText::accessor().trimmed().isEmpty()) << #accessor; \
  EXPECT_EQ(ResourceText::accessor().count(QStringLiteral("<b>")),         \
            ResourceText::accessor().count(QStringLiteral("</b>")))        \
      << #accessor;
  DL_HELP_TEXT_ACCESSORS(DL_CHECK_HELP_TEXT)
#undef DL_CHECK_HELP_TEXT
  ResetResourceTextsForTesting();
}

// The menus, labels and window titles spell the American way; the texts they sit beside do too.
TEST(HelpTextsShipped, SpellTheWayTheProgramDoes) {
  FolderItem::SetResourcesFolderOverride(QString());
  ResetResourceTextsForTesting();
  // The stems match anywhere in a word, so "minimis" finds both "minimise" and "Minimising".
  const QRegularExpression british(QStringLiteral("colour|favour|minimis|maximis|licence|centre|grey|behaviour"),
                                   QRegularExpression::CaseInsensitiveOption);
#define DL_CHECK_SPELLING(accessor)                         \
  EXPECT_FALSE(ResourceText::accessor().contains(british)) \
      << #accessor << ": " << british.match(ResourceText::accessor()).captured().toStdString();
  DL_HELP_TEXT_ACCESSORS(DL_CHECK_SPELLING)
#undef DL_CHECK_SPELLING
  ResetResourceTextsForTesting();
}

}  // namespace
