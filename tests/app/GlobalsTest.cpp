/*
 * Checks the helpers in Globals that turn stored or marked values into what the user sees:
 * durations, bold text, game lists and the web site's address. Most tests run a table of inputs
 * and expected results. Styled text is checked twice, as the runs the parser returns and as the
 * bold characters of a real document. Tests that store favourites or an address use the shell
 * fixture, which supplies gPrefsDatabase.
 */
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/Globals.h"
#include "storage/PrefsDatabase.h"

// The largest unit that is not zero leads, and all smaller ones follow even at zero: 3600 gives 1h
// 0m 0s. 90061 is 86400 + 3600 + 60 + 1, one of each unit. Minutes and seconds appear in every
// result, and a negative count reads as zero.
TEST(TimeStringTest, Table) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {
      {0, "0m 0s"},       {59, "0m 59s"},          {60, "1m 0s"},
      {3600, "1h 0m 0s"}, {3725, "1h 2m 5s"},      {86400, "1d 0h 0m 0s"},
      {90061, "1d 1h 1m 1s"}, {2147483647, "24855d 3h 14m 7s"}, {-5, "0m 0s"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Globals::ConvertSecondsToTimeString(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

namespace {
// Start and length are all the tests compare of a run; the equality lets whole vectors be
// compared.
struct MarkRun {
  int start, length;
  bool operator==(const MarkRun& o) const { return start == o.start && length == o.length; }
};
// Writes the text without its tags through plain, which must not be null, and returns the runs in
// the parser's order.
std::vector<MarkRun> RunsOf(const QString& marked, QString* plain) {
  std::vector<Globals::StyledRun> runs;
  *plain = Globals::ParseStyledText(marked, &runs);
  std::vector<MarkRun> out;
  for (auto r : runs) out.push_back({r.start, r.length});
  return out;
}
// Which characters of a document are bold, as a string of 'b' and '.'.
QString BoldMap(QTextDocument& doc) {
  QString map;
  // The count includes the document's closing paragraph mark, so an empty document counts 1 and
  // gives an empty map.
  for (int i = 0; i < doc.characterCount() - 1; ++i) {
    QTextCursor c(&doc);
    c.setPosition(i);
    // charFormat tells the format of the character before the cursor, so the cursor has to stand
    // at i + 1 to ask about character i.
    c.setPosition(i + 1, QTextCursor::KeepAnchor);
    map += c.charFormat().fontWeight() >= QFont::Bold ? QLatin1Char('b') : QLatin1Char('.');
  }
  return map;
}
}  // namespace

TEST(StyledTextTest, TagsRemovedAndRunsPlaced) {
  // Starts and lengths count characters of the plain text: in "a<b>bc</b>d<b>e</b>" the e is at 4.
  // Tags work in either case, a closing tag with no opening one stays as text, and nested runs
  // come in the order they open. The curly apostrophe counts as one character, so Dozen starts at
  // 8.
  const struct {
    const char* marked;
    const char* plain;
    std::vector<MarkRun> runs;  // clamped to the text
    const char* bold;
  } cases[] = {
      {"", "", {}, ""},
      {"plain text", "plain text", {}, ".........."},
      {"<b>1</b> winnable deal", "1 winnable deal", {{0, 1}}, "b.............."},
      {"a<b>bc</b>d<b>e</b>", "abcde", {{1, 2}, {4, 1}}, ".bb.b"},
      {"<b>Title</b>", "Title", {{0, 5}}, "bbbbb"},
      {"<B>x</B>y", "xy", {{0, 1}}, "b."},
      {"a<b></b>b", "ab", {{1, 0}}, ".."},
      {"a</b>b", "a</b>b", {}, "......"},
      {"<b>a<b>b</b>c</b>", "abc", {{0, 3}, {1, 2}}, "bbb"},
      // No closing tag: the run has a negative length and makes nothing bold.
      {"x<b>yz", "xyz", {{1, 0}}, "..."},
      {"Baker\u2019s <b>Dozen</b>", "Baker\u2019s Dozen", {{8, 5}}, "........bbbbb"},
  };
  for (const auto& c : cases) {
    QString plain;
    EXPECT_EQ(RunsOf(QString::fromUtf8(c.marked), &plain), c.runs) << c.marked;
    EXPECT_EQ(plain, QString::fromUtf8(c.plain)) << c.marked;
    QTextDocument doc;
    // The old text has tags of its own, which setPlainText keeps as plain characters; none of it
    // may survive the next call.
    doc.setPlainText(QStringLiteral("old <b>text</b> that must go"));
    Globals::SetStyledText(QString::fromUtf8(c.marked), &doc, 12);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.plain)) << c.marked;
    EXPECT_EQ(BoldMap(doc), QString::fromUtf8(c.bold)) << c.marked;
  }
}

TEST(StyledTextTest, WholeTextTakesTheSizeAndANewTextStartsPlain) {
  QTextDocument doc;
  Globals::SetStyledText(QStringLiteral("<b>all bold</b>"), &doc, 12);
  // The document was bold throughout before this call, so any format carried over from the old
  // text would show up in the map.
  Globals::SetStyledText(QStringLiteral("now plain"), &doc, 14);
  EXPECT_EQ(BoldMap(doc), QStringLiteral("........."));
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) EXPECT_EQ(it.fragment().charFormat().font().pixelSize(), 14);
}

TEST(GameListTest, AllGamesInTheirFixedOrder) {
  QStringList all = Globals::GetGameList_All();
  ASSERT_EQ(all.size(), 242);
  EXPECT_EQ(all.first(), QStringLiteral("Accordian"));
  EXPECT_EQ(all.last(), QStringLiteral("Zingara"));
  // Pairs that stand the other way round from plain alphabetical order, so sorting the list would
  // break them.
  const std::pair<const char*, const char*> before[] = {
      {"Cruel", "Creepy Crawly"}, {"Vertical", "Virginia Reel"}, {"Colors", "Colorado"},
      {"Double or Quits", "Double Line"}, {"Fortune\u2019s Favor", "Forty Thieves"}, {"Forty-Nine", "Forty Thieves"}};
  for (auto [a, b] : before)
    EXPECT_LT(all.indexOf(QString::fromUtf8(a)), all.indexOf(QString::fromUtf8(b))) << a << " / " << b;
  // The caller gets a list of its own: a change to it must not show in the next one fetched.
  all[0] = QStringLiteral("changed");
  EXPECT_EQ(Globals::GetGameList_All().first(), QStringLiteral("Accordian"));
}

TEST(GameListTest, DifficultiesSplitTheGames) {
  const struct {
    int difficulty, count;
    std::vector<const char*> first;
    const char* last;
  } cases[] = {
      {1, 85, {"Alternate", "American Toad", "Baker\u2019s Dozen"}, "Zingara"},
      {2, 92, {"Agnes Bernauer", "Askew", "Assimilation"}, "Ziggurat"},
      {3, 65, {"Accordian", "Aces Up", "Agnes Sorel"}, "Windmill"},
  };
  QStringList union_;
  for (const auto& c : cases) {
    const QStringList names = Globals::GetGameList_Difficulty(c.difficulty);
    ASSERT_EQ(names.size(), c.count) << c.difficulty;
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(names[int(i)], QString::fromUtf8(c.first[i]));
    EXPECT_EQ(names.last(), QString::fromUtf8(c.last));
    union_ += names;
  }
  // The joined lists are grouped by difficulty, so both sides are sorted before comparing. 85 + 92
  // + 65 = 242, and a game listed under two difficulties would appear twice and fail the
  // comparison.
  union_.sort();
  QStringList all = Globals::GetGameList_All();
  all.sort();
  EXPECT_EQ(union_, all);
  // Only 1 to 3 are difficulties; the numbers on either side give an empty list, not an error.
  EXPECT_TRUE(Globals::GetGameList_Difficulty(0).isEmpty());
  EXPECT_TRUE(Globals::GetGameList_Difficulty(4).isEmpty());
}

class FavoritesListTest : public ShellTest {};

TEST_F(FavoritesListTest, EmptyThenAsStored) {
  EXPECT_TRUE(Globals::GetGameList_Favorites().isEmpty());
  gPrefsDatabase->AddFavorite(QStringLiteral("Yukon"));
  gPrefsDatabase->AddFavorite(QStringLiteral("Canfield"));
  // Canfield comes first although it was added second.
  EXPECT_EQ(Globals::GetGameList_Favorites(), (QStringList{"Canfield", "Yukon"}));
}

TEST(WebSiteTest, AddressIsASettingWithASafeDefault) {
  EXPECT_EQ(Globals::WebSiteAddress(), QStringLiteral("http://decklane.example"));
  EXPECT_EQ(Globals::WebSiteDomain(), QStringLiteral("decklane.example"));
  QUrl opened;
  Globals::SetUrlOpenerForTesting([&](const QUrl& u) { opened = u; });
  // The path is put straight after the address, so it has to bring its own leading slash.
  Globals::OpenWebPage(QStringLiteral("/upgrade/?version=2.7.1"));
  EXPECT_EQ(opened.toString(), QStringLiteral("http://decklane.example/upgrade/?version=2.7.1"));
  Globals::SetUrlOpenerForTesting({});
}

class WebSiteSettingTest : public ShellTest {};

TEST_F(WebSiteSettingTest, StoredAddressUsedOnlyWhenItIsAPlainHttpHost) {
  // A stored address is used only if it is http with a host and, if wanted, a port; a closing
  // slash is dropped. Anything more, such as a path, a query or a user name, is not trimmed away:
  // the whole address gives way to the default. https is turned down as well.
  const struct {
    const char* stored;
    const char* used;
  } cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://games.example/", "http://games.example"},
      {"https://games.example", "http://decklane.example"},
      {"http://games.example/evil?x=1", "http://decklane.example"},
      {"http://user@games.example", "http://decklane.example"},
      {"javascript:alert(1)", "http://decklane.example"},
      {"", "http://decklane.example"},
  };
  for (const auto& c : cases) {
    gPrefsDatabase->SetPref(QStringLiteral("SyncServerAddress"), QString::fromLatin1(c.stored));
    EXPECT_EQ(Globals::WebSiteAddress(), QString::fromLatin1(c.used)) << c.stored;
  }
}
