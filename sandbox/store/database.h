#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

// One SQLite connection. Only parameters ever carry values from outside; the SQL texts are all our own.
// Not thread-safe: the server uses it under one lock.
class Database {
 public:
  class Statement;

  // Opens or creates the file. Throws std::runtime_error when it is not a database or cannot be opened.
  explicit Database(const std::filesystem::path& file);
  Database(Database&& other) noexcept;
  ~Database();
  Database& operator=(const Database&) = delete;

  Statement Prepare(std::string_view sql);
  void Execute(std::string_view sql);

 private:
  friend class Statement;
  void Check(int result) const;

  sqlite3* db_ = nullptr;
};

class Database::Statement {
 public:
  Statement(Statement&& other) noexcept;
  ~Statement();

  // Parameters count from 1.
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, std::string_view text);
  // Answers whether a row came; false once the statement is done.
  bool Step();
  // Runs a statement that answers no rows.
  void Run() { Step(); }

  int64_t Long(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  Statement(Database& db, sqlite3_stmt* statement) : db_(&db), statement_(statement) {}

  Database* db_;
  sqlite3_stmt* statement_;
};

// BEGIN IMMEDIATE now, and a rollback at the end unless committed: a request changes all or nothing.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void Commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace sandbox
