/*
 * Wraps the SQLite C API so that destructors release the handles and failed calls become
 * std::runtime_error. A Database prepares Statements, which point back to it to report errors, so
 * they must not outlive it. A Transaction brackets several statements on the same connection.
 */
#include "sandbox/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace sandbox {

Database::Database(const std::filesystem::path& file) {
  const int opened = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails, and the handle must be closed. The
    // message is copied first, as it belongs to the handle.
    const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    sqlite3_close(db_);
    throw std::runtime_error(fmt::format("{}: {}", file.string(), why));
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to 2000 ms for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db_, 2000);
}

// Statements keep the address of the Database object, so move one only while none of its
// statements are alive.
Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database::~Database() { sqlite3_close(db_); }

void Database::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
    throw std::runtime_error(fmt::format("the server's database: {}", sqlite3_errmsg(db_)));
}

Database::Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  return Statement(*this, statement);
}

void Database::Execute(std::string_view sql) {
  // sqlite3_exec wants a terminated string, which a view need not be, hence the copy. Unlike
  // Prepare, it runs all the statements in the text.
  Check(sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

Database::Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Database::Statement::~Statement() { sqlite3_finalize(statement_); }

Database::Statement& Database::Statement::Bind(int index, int64_t value) {
  db_->Check(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

Database::Statement& Database::Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
  db_->Check(
      sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  return *this;
}

bool Database::Statement::Step() {
  const int result = sqlite3_step(statement_);
  db_->Check(result);
  return result == SQLITE_ROW;
}

int64_t Database::Statement::Long(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Database::Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // SQL NULL reads as an empty string. The length is asked after the text, since the conversion to
  // text can change it.
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

// IMMEDIATE takes the write lock at once, so a rival writer is met here and not halfway through.
// SQLite refuses a BEGIN inside a transaction, so these cannot nest.
Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a destructor must not throw
    // SQLite has rolled back by itself when it cannot.
  }
}

void Transaction::Commit() {
  db_.Execute("COMMIT");
  // Set only after COMMIT succeeded; when it throws, the destructor still tries to roll back.
  done_ = true;
}

}  // namespace sandbox
