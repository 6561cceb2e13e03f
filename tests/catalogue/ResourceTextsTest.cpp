/*
 * Checks how the rules accessors read and keep their texts. Each test writes files into its own
 * temporary folder, calls accessors and compares what they return. An accessor keeps the outcome
 * of its first call, even an empty one, so a file has to be written before that call, and the
 * fixture must reset the kept texts between tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/FolderItem.h"
#include "resources/ResourceTexts.h"

namespace {

class ResourceTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    FolderItem::SetResourcesFolderOverride(mDir.path());
    ResetResourceTextsForTesting();
  }
  void TearDown() override {
    FolderItem::SetResourcesFolderOverride(QString());
    ResetResourceTextsForTesting();
  }
  // Takes raw bytes and opens without text mode, so "\r\n" reaches the file unchanged.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(mDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir mDir;
};

TEST_F(ResourceTextsTest, ReadsTheWholeFileAsUtf8ExactlyAsStored) {
  const QString text = QStringLiteral("<b>Baker\u2019s Dozen</b>\r\n\nFoundation: builds up.\n");
  Write("RulesBakersDozen.txt", text.toUtf8());
  EXPECT_EQ(ResourceText::RulesBakersDozen(), text);
}

TEST_F(ResourceTextsTest, SecondCallKeepsTheFirstTextAndTouchesNoFile) {
  Write("RulesKlondike.txt", "first");
  EXPECT_EQ(ResourceText::RulesKlondike(), "first");
  Write("RulesKlondike.txt", "changed");
  EXPECT_EQ(ResourceText::RulesKlondike(), "first");
  QFile::remove(mDir.filePath("RulesKlondike.txt"));
  EXPECT_EQ(ResourceText::RulesKlondike(), "first");
}

// The first, failed read already settles the outcome, so the file written afterwards is not picked
// up.
TEST_F(ResourceTextsTest, MissingFileStaysEmptyForTheRunEvenOnceItAppears) {
  EXPECT_EQ(ResourceText::RulesYukon(), QString());
  Write("RulesYukon.txt", "late");
  EXPECT_EQ(ResourceText::RulesYukon(), QString());
}

TEST_F(ResourceTextsTest, EmptyFileAndMissingFolderGiveTheEmptyText) {
  Write("RulesGolf.txt", "");
  EXPECT_EQ(ResourceText::RulesGolf(), QString());
  // The folder changes without a reset, so the check needs an accessor not yet called in this
  // test.
  FolderItem::SetResourcesFolderOverride(mDir.filePath("nowhere"));
  EXPECT_EQ(ResourceText::RulesFan(), QString());
}

// The other two files appear only after the first accessor has run, which shows that reading one
// text does not settle its neighbours.
TEST_F(ResourceTextsTest, EachAccessorSettlesOnlyItsOwnFile) {
  Write("RulesKlondike1.txt", "deal one");
  EXPECT_EQ(ResourceText::RulesKlondike1(), "deal one");
  Write("RulesKlondike3.txt", "deal three");
  Write("RulesKlondike.txt", "plain");
  EXPECT_EQ(ResourceText::RulesKlondike3(), "deal three");
  EXPECT_EQ(ResourceText::RulesKlondike(), "plain");
}

TEST_F(ResourceTextsTest, AccessorsReadTheirOwnFileNames) {
  const struct {
    ResourceText::RulesAccessor accessor;
    const char* file;
  } cases[] = {
      {ResourceText::RulesKlondike1, "RulesKlondike1.txt"},
      {ResourceText::RulesWillOTheWisp, "RulesWillOTheWisp.txt"},
      {ResourceText::RulesQC, "RulesQC.txt"},
      {ResourceText::RulesWashingtonsFavorite, "RulesWashingtonsFavorite.txt"},
      {ResourceText::RulesTripleAlliance, "RulesTripleAlliance.txt"},
  };
  for (const auto& c : cases) {
    Write(c.file, c.file);
    EXPECT_EQ(c.accessor(), c.file);
    EXPECT_EQ(ResourceText::RulesFileName(c.accessor), c.file);
  }
}

}  // namespace
