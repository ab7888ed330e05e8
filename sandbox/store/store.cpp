/*
 * Keeps players, their idiom books, reports and remembered replies in one SQLite file. Opening
 * checks the schema version and moves a file it cannot use out of the way before starting a new
 * one. A player is a JSON record found by uid or userId, while the other tables are read and
 * written row by row. The methods open no transaction themselves, so a caller that needs several
 * changes to hold together must wrap them in one.
 */
#include "sandbox/store/store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "local_server.sqlite";
constexpr int kSchemaVersion = 1;
// A day in seconds, 86400, so the `now` passed to the answer methods must be in seconds too.
constexpr int64_t kAnswersKept = 24 * 3600;

// The version is set last: if creation stops early the file still says 0, and the next opening
// runs the text again, which IF NOT EXISTS allows. The number must match kSchemaVersion.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS players(uid INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT NOT NULL UNIQUE,
                                     record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS book(uid INTEGER NOT NULL, idiom TEXT NOT NULL, PRIMARY KEY(uid, idiom));
  CREATE TABLE IF NOT EXISTS reports(uid INTEGER NOT NULL, idiom TEXT NOT NULL, PRIMARY KEY(uid, idiom));
  CREATE TABLE IF NOT EXISTS answers(request TEXT PRIMARY KEY, reply TEXT NOT NULL, at INTEGER NOT NULL);
  PRAGMA user_version = 1;
)";

// Answers whether the file holds our tables, or is new.
bool Readable(Database& db) {
  try {
    // SQLite reads the file at first use and not on opening, so a file that is no database fails
    // here and is caught below.
    Database::Statement version = db.Prepare("PRAGMA user_version");
    version.Step();
    const int64_t found = version.Long(0);
    // A new file has user_version 0 and gets the tables. Version 1 is accepted as it is, and
    // another, say 2, makes the caller set the file aside.
    if (found == 0) db.Execute(kSchema);
    return found == 0 || found == kSchemaVersion;
  } catch (const std::exception&) {
    return false;
  }
}

fs::path SetAside(const fs::path& file) {
  // Takes the first free number: if .unreadable-1 exists, the file becomes
  // local_server.sqlite.unreadable-2, so earlier ones are kept.
  for (int n = 1;; ++n) {
    const fs::path aside = fs::path(file).concat(fmt::format(".unreadable-{}", n));
    if (fs::exists(aside)) continue;
    fs::rename(file, aside);
    return aside;
  }
}

Database Open(const fs::path& folder, const Store::Log& log) {
  const fs::path file = folder / kFileName;
  {
    // The inner scope closes this connection before the file is renamed.
    Database db(file);
    if (Readable(db)) return db;
  }
  const fs::path aside = SetAside(file);
  if (log) log(fmt::format("The local server's data could not be read and was moved to {}", aside.string()));
  Database db(file);
  if (!Readable(db)) throw std::runtime_error(fmt::format("{} cannot hold the server's data", file.string()));
  return db;
}

// Expects uid and record as the first two columns. The uid comes from its column and overrides
// whatever the record gave.
std::optional<Player> OnePlayer(Database::Statement statement) {
  if (!statement.Step()) return std::nullopt;
  Player player = FromStoredForm(statement.Text(1));
  player.uid = statement.Long(0);
  return player;
}

}  // namespace

Store::Store(const fs::path& dataFolder, const Log& log) : db_(Open(dataFolder, log)) {}

std::optional<Player> Store::PlayerByUid(int64_t uid) {
  // Bind answers an lvalue reference to the temporary statement, and a Statement cannot be copied,
  // hence the move.
  return OnePlayer(std::move(db_.Prepare("SELECT uid, record FROM players WHERE uid = ?").Bind(1, uid)));
}

std::optional<Player> Store::PlayerByUserId(std::string_view userId) {
  return OnePlayer(
      std::move(db_.Prepare("SELECT uid, record FROM players WHERE userId = ?").Bind(1, userId)));
}

Player Store::AddPlayer(Player player) {
  // SQLite assigns the uid, so a placeholder record goes in first, is read back for its uid and is
  // then overwritten in full. FromStoredForm must therefore accept an empty object. A userId
  // already present breaks UNIQUE and throws.
  db_.Prepare("INSERT INTO players(userId, record) VALUES (?, '{}')").Bind(1, player.userId).Run();
  const std::optional<Player> stored = PlayerByUserId(player.userId);
  if (!stored) throw std::runtime_error("a new player was not stored");
  player.uid = stored->uid;
  SavePlayer(player);
  return player;
}

void Store::SavePlayer(const Player& player) {
  // A uid with no row updates nothing and raises no error.
  db_.Prepare("UPDATE players SET record = ? WHERE uid = ?")
      .Bind(1, StoredForm(player).dump())
      .Bind(2, player.uid)
      .Run();
}

std::vector<std::string> Store::Book(int64_t uid) {
  // The table keeps an implicit rowid beside its composite key, and that gives the order of
  // adding.
  Database::Statement rows = db_.Prepare("SELECT idiom FROM book WHERE uid = ? ORDER BY rowid");
  rows.Bind(1, uid);
  std::vector<std::string> book;
  while (rows.Step()) book.push_back(rows.Text(0));
  return book;
}

void Store::AddToBook(int64_t uid, std::string_view idiom) {
  // An idiom already in the book is ignored and keeps its place.
  db_.Prepare("INSERT OR IGNORE INTO book(uid, idiom) VALUES (?, ?)").Bind(1, uid).Bind(2, idiom).Run();
}

void Store::RemoveFromBook(int64_t uid, std::string_view idiom) {
  db_.Prepare("DELETE FROM book WHERE uid = ? AND idiom = ?").Bind(1, uid).Bind(2, idiom).Run();
}

int Store::BookSize(int64_t uid) {
  Database::Statement count = db_.Prepare("SELECT COUNT(*) FROM book WHERE uid = ?");
  // COUNT gives one row even for an empty book, so the answer of Step needs no check.
  count.Bind(1, uid).Step();
  return static_cast<int>(count.Long(0));
}

void Store::AddReport(int64_t uid, std::string_view idiom) {
  db_.Prepare("INSERT OR IGNORE INTO reports(uid, idiom) VALUES (?, ?)").Bind(1, uid).Bind(2, idiom).Run();
}

std::optional<std::string> Store::Answered(std::string_view request, int64_t now) {
  Database::Statement found = db_.Prepare("SELECT reply FROM answers WHERE request = ? AND at > ?");
  // With now = 100000 the limit is 13600: a reply stored at 13601 is still found, one at 13600 is
  // not.
  found.Bind(1, request).Bind(2, now - kAnswersKept);
  if (!found.Step()) return std::nullopt;
  return found.Text(0);
}

void Store::RememberAnswer(std::string_view request, std::string_view reply, int64_t now) {
  // Clears exactly the rows that Answered would no longer return, so the table does not grow
  // without end.
  db_.Prepare("DELETE FROM answers WHERE at <= ?").Bind(1, now - kAnswersKept).Run();
  db_.Prepare("INSERT OR REPLACE INTO answers(request, reply, at) VALUES (?, ?, ?)")
      .Bind(1, request)
      .Bind(2, reply)
      .Bind(3, now)
      .Run();
}

}  // namespace sandbox
