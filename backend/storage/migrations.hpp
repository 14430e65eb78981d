#pragma once
// The numbered schema migrations. Migration N brings the schema from version N-1 to N; each runs in one
// transaction that also sets PRAGMA user_version, so a database is always at a whole version.
#include <string_view>
#include <vector>

#include "backend/storage/database.hpp"

namespace backend::storage {

struct Migration
{
    int Version = 0;
    std::string_view Sql;
};

const std::vector<Migration>& Migrations();
int LatestSchemaVersion();

// The version recorded in the database; DatabaseError "... cannot be read" when the file is no SQLite database.
int SchemaVersion(Database& db);

// Brings the database up to `target` (the latest by default). A database newer than the program, or one that
// cannot be read, is refused with DatabaseError before anything is written.
void Migrate(Database& db, int target = LatestSchemaVersion());

} // namespace backend::storage
