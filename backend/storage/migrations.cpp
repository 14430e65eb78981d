#include "backend/storage/migrations.hpp"

#include <string>

namespace backend::storage {

namespace {

constexpr std::string_view kAccounts = R"(
CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    global_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    email TEXT UNIQUE,
    account_type INTEGER NOT NULL,
    language_code TEXT NOT NULL,
    country_id TEXT NOT NULL DEFAULT '',
    city TEXT NOT NULL DEFAULT '',
    color_id TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL,
    will_be_deleted_at INTEGER
);
CREATE TABLE guest_devices (
    device_id TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id)
);
CREATE TABLE sessions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL REFERENCES players(id),
    device_id TEXT NOT NULL,
    revoked INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX sessions_by_player_device ON sessions(player_id, device_id);
CREATE TABLE refresh_tokens (
    token_hash TEXT PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES sessions(id),
    expires_at INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE email_codes (
    email TEXT PRIMARY KEY,
    active_salt BLOB,
    active_hash BLOB,
    pending_salt BLOB,
    pending_hash BLOB,
    pending_expires_at INTEGER,
    failed_tries INTEGER NOT NULL DEFAULT 0
);
)";

constexpr std::string_view kItemsMapsHistory = R"(
ALTER TABLE players ADD COLUMN avatar_id TEXT NOT NULL DEFAULT '';
ALTER TABLE players ADD COLUMN avatar_frame_id TEXT NOT NULL DEFAULT '';
CREATE TABLE player_items (
    player_id INTEGER NOT NULL REFERENCES players(id),
    item_id TEXT NOT NULL,
    item_type INTEGER NOT NULL,
    selected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, item_id)
);
CREATE TABLE maps (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    guid TEXT NOT NULL UNIQUE,
    player_id INTEGER REFERENCES players(id),
    details TEXT NOT NULL
);
CREATE TABLE game_history (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL REFERENCES players(id),
    record TEXT NOT NULL
);
)";

// Map lists read a small summary instead of every full map; e-mail codes remember the device that used them and
// failed tries are counted per address and per client; due account deletions are found by their time.
constexpr std::string_view kBoundsAndThrottles = R"(
ALTER TABLE maps ADD COLUMN summary TEXT;
ALTER TABLE maps ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
CREATE INDEX maps_by_player ON maps(player_id);
ALTER TABLE email_codes ADD COLUMN active_device TEXT;
CREATE TABLE code_throttle (
    key TEXT PRIMARY KEY,
    failures INTEGER NOT NULL DEFAULT 0,
    since INTEGER NOT NULL,
    locked_until INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_deletion ON players(will_be_deleted_at);
)";

// The database checks the references from here on: history rows written for accounts already deleted go, and a
// player's history is found by its index (also what an account's deletion checks).
constexpr std::string_view kHistoryReferences = R"(
DELETE FROM game_history WHERE player_id NOT IN (SELECT id FROM players);
CREATE INDEX game_history_by_player ON game_history(player_id);
)";

// An address holds several pending codes, each valid until it is used or expires; a spent one stays, without its
// hash, for the hourly count of codes mailed to the address. A code of an older database counts as asked long ago.
constexpr std::string_view kPendingCodes = R"(
CREATE TABLE email_pending_codes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT NOT NULL,
    salt BLOB NOT NULL,
    hash BLOB,
    requested_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE INDEX email_pending_codes_by_email ON email_pending_codes(email, requested_at);
CREATE INDEX email_pending_codes_by_age ON email_pending_codes(requested_at);
INSERT INTO email_pending_codes (email, salt, hash, requested_at, expires_at)
    SELECT email, pending_salt, pending_hash, 0, pending_expires_at FROM email_codes
    WHERE pending_hash IS NOT NULL AND pending_salt IS NOT NULL AND pending_expires_at IS NOT NULL;
UPDATE email_codes SET pending_salt = NULL, pending_hash = NULL, pending_expires_at = NULL;
)";

// Maps know when they were saved, for the bound on saves a minute; sessions are found by device, for the bound on
// the maps of a device.
constexpr std::string_view kMapRates = R"(
ALTER TABLE maps ADD COLUMN saved_at INTEGER NOT NULL DEFAULT 0;
CREATE INDEX sessions_by_device ON sessions(device_id);
)";

} // namespace

const std::vector<Migration>& Migrations()
{
    static const std::vector<Migration> list = {{1, kAccounts},           {2, kItemsMapsHistory},
                                                {3, kBoundsAndThrottles}, {4, kHistoryReferences},
                                                {5, kPendingCodes},       {6, kMapRates}};
    return list;
}

int LatestSchemaVersion()
{
    return Migrations().back().Version;
}

int SchemaVersion(Database& db)
{
    int version = -1;
    try {
        // Reading the schema first makes SQLite look at the whole header, so a foreign file fails here.
        db.Query("SELECT count(*) FROM sqlite_master", {}, [](const Row&) {});
        db.Query("PRAGMA user_version", {}, [&](const Row& row) { version = static_cast<int>(row.Int(0)); });
    } catch (const DatabaseError& error) {
        throw DatabaseError("The database " + db.File().string() + " cannot be read (" + error.what() +
                            "); it was left as it is");
    }
    return version;
}

void Migrate(Database& db, int target)
{
    const int current = SchemaVersion(db);
    if (current > LatestSchemaVersion()) {
        throw DatabaseError("The database " + db.File().string() + " has schema version " + std::to_string(current) +
                            ", newer than this back end knows (" + std::to_string(LatestSchemaVersion()) +
                            "); it was left as it is");
    }
    for (const auto& migration : Migrations()) {
        if (migration.Version <= current || migration.Version > target) {
            continue;
        }
        Transaction transaction(db);
        db.ExecuteScript(migration.Sql);
        // PRAGMA takes no bound parameters; the number is the code's own.
        db.ExecuteScript("PRAGMA user_version = " + std::to_string(migration.Version));
        transaction.Commit();
    }
}

} // namespace backend::storage
