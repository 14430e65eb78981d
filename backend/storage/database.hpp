#pragma once
// One SQLite connection. SQL text is fixed in the code; every value from outside goes in as a bound parameter.
// Not thread-safe: the owner serialises access.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend::storage {

class DatabaseError : public std::runtime_error
{
  public:
    explicit DatabaseError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
    // SQLite's extended result code, 0 where the error is the code's own.
    int Code() const { return code_; }
    // A row that names a parent row which does not exist (a deleted account, say).
    bool IsForeignKeyRefusal() const;

  private:
    int code_;
};

using Blob = std::vector<std::uint8_t>;
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string, Blob>;

class Row
{
  public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    Blob Bytes(int column) const;
    bool IsNull(int column) const;
    std::optional<std::int64_t> OptionalInt(int column) const;

  private:
    sqlite3_stmt* statement_;
};

class Database
{
  public:
    // An empty path opens a private in-memory database. A file is opened only when it exists or `create` is set.
    Database(const std::filesystem::path& file, bool create);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement with its parameters bound in order; calls `onRow` for each row. Returns the rows changed.
    template <class OnRow> int Query(std::string_view sql, const std::vector<SqlValue>& parameters, OnRow&& onRow);
    int Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    // Fixed, parameterless SQL of the code's own (the migrations); may hold several statements.
    void ExecuteScript(std::string_view sql);
    std::int64_t LastInsertId() const;

    const std::filesystem::path& File() const { return file_; }

  private:
    sqlite3_stmt* Prepare(std::string_view sql, const std::vector<SqlValue>& parameters);
    bool Step(sqlite3_stmt* statement);
    void Finish(sqlite3_stmt* statement);
    int Changes() const;
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
};

// Runs the body between BEGIN IMMEDIATE and COMMIT; a throw rolls back.
class Transaction
{
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

  private:
    Database& db_;
    bool done_ = false;
};

template <class OnRow> int Database::Query(std::string_view sql, const std::vector<SqlValue>& parameters, OnRow&& onRow)
{
    sqlite3_stmt* statement = Prepare(sql, parameters);
    try {
        while (Step(statement)) {
            onRow(Row(statement));
        }
    } catch (...) {
        Finish(statement);
        throw;
    }
    Finish(statement);
    return Changes();
}

} // namespace backend::storage
