/*
 * Wraps one SQLite connection so that failures surface as exceptions instead of result codes. A
 * query is prepared with its values bound, stepped with each row shown to a callback, then
 * finalised, and the count of changes is read last. A row is only a view of the running statement
 * and must not be kept after the callback. A transaction issues its own statements the same way
 * and leaves the rollback to its destructor.
 */
#include "backend/storage/database.hpp"

#include <sqlite3.h>

#include "backend/storage/folder_lock.hpp"

namespace backend::storage {

// Columns count from 0. NULL reads as 0; OptionalInt keeps the two apart.
std::int64_t Row::Int(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

std::string Row::Text(int column) const
{
    // This call may convert the value, so it comes before sqlite3_column_bytes, which then gives
    // the converted length. Using that length keeps text with a zero byte whole.
    const auto* text = sqlite3_column_text(statement_, column);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text),
                                         static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Blob Row::Bytes(int column) const
{
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    // SQLite returns a null pointer for a zero-length blob as well as for NULL; IsNull tells them
    // apart.
    return data == nullptr ? Blob() : Blob(data, data + size);
}

bool Row::IsNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::optional<std::int64_t> Row::OptionalInt(int column) const
{
    if (IsNull(column)) {
        return std::nullopt;
    }
    return Int(column);
}

Database::Database(const std::filesystem::path& file, bool create) : file_(file)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    std::string name = file.string();
    if (file.empty()) {
        name = ":memory:";
        flags |= SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY;
    } else if (create) {
        // Made owner-only before SQLite opens it; its journal files take the database file's rights.
        MakeOwnerOnlyFile(file);
        flags |= SQLITE_OPEN_CREATE;
    }
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. It is closed here because the destructor
        // does not run when the constructor throws, and the message is copied first because it
        // belongs to the handle.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError("The database " + name + " cannot be opened: " + message);
    }
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
    // The schema's references hold: a row for an account that is gone is refused by the database itself. Set per
    // connection, before any transaction (inside one it would do nothing).
    if (sqlite3_exec(db_, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError("The database " + name + " cannot be opened: " + message);
    }
}

Database::~Database()
{
    sqlite3_close(db_);
}

bool DatabaseError::IsForeignKeyRefusal() const
{
    // This is an extended code: the plain constraint code 19 plus 3 * 256, which makes 787.
    return code_ == SQLITE_CONSTRAINT_FOREIGNKEY;
}

void Database::Fail(std::string_view what) const
{
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
}

sqlite3_stmt* Database::Prepare(std::string_view sql, const std::vector<SqlValue>& parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement in the text; several need ExecuteScript.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        Fail("A statement could not be prepared");
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite counts parameters from 1, so parameters[0] binds at index 1. A value too many is
        // refused as out of range; a placeholder without a value stays NULL.
        const int index = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    rc = sqlite3_bind_null(statement, index);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    rc = sqlite3_bind_int64(statement, index, value);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    rc = sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                             SQLITE_UTF8);
                } else {
                    rc = sqlite3_bind_blob64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT);
                }
            },
            parameters[i]);
        if (rc != SQLITE_OK) {
            // Query has not received the pointer yet, so its own clean-up cannot release the
            // statement.
            sqlite3_finalize(statement);
            Fail("A parameter could not be bound");
        }
    }
    return statement;
}

bool Database::Step(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    Fail("A statement failed");
}

void Database::Finish(sqlite3_stmt* statement)
{
    sqlite3_finalize(statement);
}

int Database::Changes() const
{
    // Counts the latest INSERT, UPDATE or DELETE. A SELECT or BEGIN leaves the earlier count
    // standing, so the number has meaning only after a write.
    return sqlite3_changes(db_);
}

int Database::Execute(std::string_view sql, const std::vector<SqlValue>& parameters)
{
    return Query(sql, parameters, [](const Row&) {});
}

void Database::ExecuteScript(std::string_view sql)
{
    char* error = nullptr;
    // sqlite3_exec needs a zero-terminated string, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError("A script failed: " + message);
    }
}

std::int64_t Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

Transaction::Transaction(Database& db) : db_(db)
{
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through. If this throws, as it does inside an open transaction, the destructor does not run
    // and the outer transaction is not rolled back.
    db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            db_.Execute("ROLLBACK");
        } catch (...) {
            // A failed rollback leaves SQLite to roll back on close; nothing more can be done here.
        }
    }
}

void Transaction::Commit()
{
    db_.Execute("COMMIT");
    // Reached only when COMMIT succeeded; after a throw the destructor still tries the rollback.
    done_ = true;
}

} // namespace backend::storage
