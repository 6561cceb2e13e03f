/*
 * Checks the text side of the synchronisation without opening a window or a connection: names and
 * form bodies on the way out, counts and batches on the way back, the base address, and the
 * messages shown to the player. The tests are tables of inputs with expected results, so a new
 * rule is usually a new row. The outgoing steps build on each other, as WebName turns a game's
 * display name into the site's name and EncodeForm then escapes that for the request body.
 */
#include <gtest/gtest.h>

#include "sync/SyncProtocol.h"
#include "sync/SyncWindow.h"

using namespace syncproto;

// A blank becomes an underscore, and so does a period with a blank after it, which is why "Mrs.
// Mop" gets two. The periods of "Q.C." have no blank after them and stay. The curly apostrophe
// U+2019 turns into the plain one.
TEST(SyncProtocol, WebNames) {
  const struct {
    const char16_t* display;
    const char* web;
  } cases[] = {
      {u"Accordian", "Accordian"},          {u"Aces Up", "Aces_Up"},
      {u"Baker\u2019s Dozen", "Baker's_Dozen"}, {u"Mrs. Mop", "Mrs__Mop"},
      {u"St. Helena", "St__Helena"},        {u"Q.C.", "Q.C."},
      {u"Forty-Nine", "Forty-Nine"},        {u"Will o\u2019 the Wisp", "Will_o'_the_Wisp"},
      {u"Uncle Walter\u2019s", "Uncle_Walter's"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebName(QString::fromUtf16(c.display)).toUtf8(), QByteArray(c.web)) << c.web;
  }
}

// The set of escaped characters differs from common form encoding: '-' and '_' are escaped as
// well, while '?', ':', '@' and the apostrophe go out as they are. Letters outside ASCII leave as
// raw UTF-8 bytes, so U+00E9 gives C3 A9 and not %C3%A9.
TEST(SyncProtocol, FormEncoding) {
  const struct {
    QString in;
    QByteArray out;
  } cases[] = {
      {QStringLiteral("%&=,/\\][{}`~-_()*^$#!+;<>\r\n"),
       "%25%26%3D%2C%2F%5C%5D%5B%7B%7D%60%7E%2D%5F%28%29%2A%5E%24%23%21%2B%3B%3C%3E%0D%0A"},
      {QStringLiteral("a b.c'd"), "a+b.c'd"},
      {QStringLiteral("100%"), "100%25"},
      {QStringLiteral("?:@|\"\t"), "?:@|\"\t"},
      {QString::fromUtf16(u"\u00e9"), "\xc3\xa9"},
      {QString(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormEncode(c.in), c.out) << c.in.toStdString();

  // The web name is escaped like any other value, so the underscore that WebName put in for the
  // blank goes out as %5F.
  EXPECT_EQ(EncodeForm({{QStringLiteral("GameName"), WebName(QString::fromUtf16(u"Baker\u2019s Dozen"))},
                        {QStringLiteral("GameNumbers"), QStringLiteral("12,345")}}),
            "GameName=Baker's%5FDozen&GameNumbers=12%2C345");
}

// INT64_MIN is the hard case: its magnitude does not fit in int64_t, so the digits cannot be had
// by simply negating the number.
TEST(SyncProtocol, FormatCount) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {1234567, "1,234,567"},
      {-1500, "-1,500"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatCount(n), QString::fromLatin1(text));
}

// Ports run from 1 to 65535, and even a lone trailing slash counts as a path and fails. A line
// break has to fail too, since the host is repeated in the Host header of each request, where it
// would start a header of its own.
TEST(SyncProtocol, BaseAddressMustBeHttpHostAndPort) {
  const std::pair<const char*, bool> cases[] = {
      {"http://decklane.example", true},  {"http://127.0.0.1:8080", true},   {"http://a-b.c1.example:1", true},
      {"http://localhost:65535", true},   {"https://decklane.example", false}, {"http://decklane.example/", false},
      {"http://decklane.example/x", false}, {"http://decklane.example:0", false}, {"http://decklane.example:65536", false},
      {"http://user@decklane.example", false}, {"http://decklane.example?x=1", false}, {"http://-bad.example", false},
      {"http://decklane.example\r\nX: y", false}, {"http://decklane .example", false}, {"decklane.example", false},
      {"http://", false}, {"", false}, {"http://decklane.example:80#f", false},
  };
  for (const auto& [address, valid] : cases) EXPECT_EQ(IsValidBaseAddress(QString::fromLatin1(address)), valid) << address;
}

// Leading white space is skipped and reading stops at the first character that is no digit, so "12
// new deals" is 12 and "abc" is 0. A number above 2147483647 gives no count at all instead of a
// clipped one.
TEST(SyncProtocol, CountAnswer) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"0", 0},           {"", 0},           {"abc", 0},          {"12", 12},
      {"12 new deals", 12}, {"\n 57\r\n", 57}, {"-3", -3},         {"2147483647", 2147483647},
      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& [body, count] : cases) EXPECT_EQ(ReadCountAnswer(QByteArray(body)), count) << body;
}

// A batch needs a first line ("x" passes as well as "OK"), a record id and a line of deals. The id
// must be above the previous one: after 57, 58 passes but 57 and 56 do not, or a download could go
// round in circles. Deals lie between 1 and 999,999,999, and one bad entry spoils the batch, so
// "5,,7" yields nothing.
TEST(SyncProtocol, DownloadAnswer) {
  using Kind = DownloadAnswer::Kind;
  const struct {
    const char* body;
    int32_t previous;
    Kind kind;
    int32_t id;
    QList<int32_t> deals;
  } cases[] = {
      {"END", 0, Kind::End, 0, {}},
      {"END\n", 0, Kind::End, 0, {}},
      {"end", 0, Kind::End, 0, {}},
      {"\n\n  END \n\n", 0, Kind::End, 0, {}},
      {"END\r\nwhatever", 0, Kind::End, 0, {}},
      {"OK\n57\n1,2,3", 0, Kind::Batch, 57, {1, 2, 3}},
      {"OK\r\n57\r\n1,2,3\r\n", 40, Kind::Batch, 57, {1, 2, 3}},
      {"x\n58\n999999999,12abc\nignored", 57, Kind::Batch, 58, {999999999, 12}},
      // Nothing of these may be stored.
      {"OK\n57", 0, Kind::Bad, 0, {}},
      {"<html>Server error</html>", 0, Kind::Bad, 0, {}},
      {"", 0, Kind::Bad, 0, {}},
      {"OK\n57\n5,,7", 0, Kind::Bad, 0, {}},
      {"OK\n57\n0", 0, Kind::Bad, 0, {}},
      {"OK\n57\n1000000000", 0, Kind::Bad, 0, {}},
      {"OK\n57\n-4", 0, Kind::Bad, 0, {}},
      {"OK\n57\n99999999999", 0, Kind::Bad, 0, {}},
      {"OK\n57\n", 0, Kind::Bad, 0, {}},
      {"OK\nabc\n5", 0, Kind::Bad, 0, {}},
      {"OK\n57\n5", 57, Kind::Bad, 0, {}},
      {"OK\n56\n5", 57, Kind::Bad, 0, {}},
      {"OK\n2147483648\n5", 0, Kind::Bad, 0, {}},
  };
  for (const auto& c : cases) {
    const DownloadAnswer answer = ReadDownloadAnswer(QByteArray(c.body), c.previous);
    EXPECT_EQ(answer.kind, c.kind) << c.body;
    // Id and deals matter for a batch alone; the 0 and {} in the other rows fill the columns and
    // are not compared.
    if (c.kind == Kind::Batch) {
      EXPECT_EQ(answer.highestId, c.id) << c.body;
      EXPECT_EQ(answer.deals, c.deals) << c.body;
    }
  }
}

TEST(SyncWindowTexts, ResultAndErrorMessages) {
  // Two zeros have a sentence of their own. Once either count is above zero both lines appear, so
  // {0, 5} still says "0 deals sent."
  const struct {
    int64_t sent, received;
    const char* text;
  } results[] = {
      {0, 0, "All games synced.\n\nNo new winnable deals available."},
      {1, 1, "All games synced.\n\n1 deal sent.\n\n1 deal received."},
      {1234, 0, "All games synced.\n\n1,234 deals sent.\n\n0 deals received."},
      {0, 5, "All games synced.\n\n0 deals sent.\n\n5 deals received."},
  };
  for (const auto& r : results) EXPECT_EQ(SyncWindow::ResultText(r.sent, r.received), QString::fromLatin1(r.text));

  const QString unknown = QStringLiteral(
      "An unknown network error has occurred. Please check your Internet connection and try again.");
  EXPECT_EQ(SyncWindow::ErrorMessage(100),
            QStringLiteral("Could not initialize network. Please check your Internet connection."));
  EXPECT_EQ(SyncWindow::ErrorMessage(102),
            QStringLiteral("Lost network connection. Please check your Internet connection and try again."));
  EXPECT_TRUE(SyncWindow::ErrorMessage(103).startsWith(QStringLiteral("Could not connect to server.")));
  // Codes without a text of their own, zero and negative ones included, fall back to the general
  // message.
  for (int32_t code : {101, -1, 0, 110, 111}) EXPECT_EQ(SyncWindow::ErrorMessage(code), unknown) << code;
}
