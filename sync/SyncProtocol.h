#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <optional>

// What travels between the game and the winnable-deals server, and how its answers are
// read. The answers come from outside: every reader here refuses what it cannot trust
// instead of guessing.
namespace syncproto {

// Error codes handed to the window. 100, 102 and 103 have messages of their own; every
// other code shows the general network-error message.
enum ErrorCode : int32_t {
  kNetworkInit = 100,     // the network could not be used at all
  kConnectionLost = 102,  // the connection broke or stalled after it was made
  kCannotConnect = 103,   // no connection, or no answer in time
  kUnknownError = -1,
  kBadAnswer = 110,      // an answer that does not read as the protocol says
  kNotAccepted = 111,    // the server answered with a failure status (an error page, a redirect)
  kBadAddress = 112,     // the server address setting is not http://host[:port]
  kAnswerTooLarge = 113,
};

inline constexpr int32_t kLowestDeal = 1;
inline constexpr int32_t kHighestDeal = 999999999;

// Bounds of one game's download in one synchronisation, whatever the server claims. A real
// site holds a few thousand winnable deals per game at most: 10,000 leaves room, and more
// is fetched over several synchronisations. 10,000 deals take about 240 KB even one per
// batch (the deal, its record id and the status line): past 1 MiB it is no real download.
inline constexpr int32_t kMaxDealsPerGame = 10000;
inline constexpr int64_t kMaxDownloadBytesPerGame = 1 << 20;

// The request paths.
inline constexpr char kAddPath[] = "/sync/addgamenumbers.php";
inline constexpr char kCountPath[] = "/sync/getgamenumbercount.php";
inline constexpr char kGetPath[] = "/sync/getgamenumbers.php";

// The game name as the server knows it: U+2019 -> "'", ". " -> "__", " " -> "_".
QString WebName(const QString& displayName);

// One name or value, form-encoded as the server expects (UTF-8).
QByteArray FormEncode(const QString& text);
// name=value pairs joined by "&", in the order given.
using FormFields = QList<QPair<QString, QString>>;
QByteArray EncodeForm(const FormFields& fields);

// Decimal with a comma between each group of three digits: 1,234,567.
QString FormatCount(int64_t count);

// The preference key of the highest server record id downloaded for a game.
QString HighestIdKey(const QString& displayName);

// The server's base address: http://host or http://host:port, nothing more.
inline constexpr char kBaseAddressPref[] = "SyncServerAddress";
inline constexpr char kDefaultBaseAddress[] = "http://decklane.example";
bool IsValidBaseAddress(const QString& address);
// The stored setting, or the default when none is stored. Not validated here.
QString BaseAddress();

// The leading decimal number of text (blanks before it skipped, an optional sign); 0
// when the text does not begin with one; nothing when it does not fit 32 bits.
std::optional<int32_t> LeadingNumber(QByteArrayView text);

// The count answer: the number of deals a download would deliver; nothing when the
// number overflows.
std::optional<int32_t> ReadCountAnswer(const QByteArray& body);

// A download answer. A batch must name a record id above the one asked after and hold
// only deal numbers of 1..999999999; anything else is Bad.
struct DownloadAnswer {
  enum class Kind { End, Batch, Bad } kind = Kind::Bad;
  int32_t highestId = 0;
  QList<int32_t> deals;
};
DownloadAnswer ReadDownloadAnswer(const QByteArray& body, int32_t previousHighestId);

}  // namespace syncproto
