/*
 * Keeps players' save copies and filed archives in SQLite behind three POST routes. `saves` holds
 * one row per uid, so the REPLACE in StoreCopy overwrites what LoadCopy returns. `archives`
 * gathers rows per uid and is trimmed after each insert.
 */
#include "backend/Route.h"
#include "net/packets/SavePackets.h"

namespace {

const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS saves (uid INTEGER PRIMARY KEY, wdate TEXT NOT NULL, content TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS archives (
        id INTEGER PRIMARY KEY, uid INTEGER, wdate INTEGER, event_type TEXT, event_desc TEXT, event_data TEXT);
)");

constexpr int ArchivesKeptPerPlayer = 10;

/// The copy is kept unread, and the last one to arrive wins.
UserSaveRes StoreCopy(Backend& backend, Caller caller, const UserSaveReq& request) {
    if (request.userdata.empty()) throw Refusal(ServerError::INVALID_PARAMETER);
    backend.Db().Execute("REPLACE INTO saves VALUES (?, ?, ?)",
                         {caller.uid, DateTime::UtcNow().ToIso(), request.userdata});
    return {};
}

UserLoadRes LoadCopy(Backend& backend, Caller caller, const UserLoadReq&) {
    return AsRecord<UserLoadRes>(backend.Db().QueryOne("SELECT * FROM saves WHERE uid = ?", {caller.uid}));
}

UserFileErrorDataRes FileArchive(Backend& backend, Caller caller, const UserFileErrorDataReq& request) {
    Database& db = backend.Db();
    db.Execute("INSERT INTO archives VALUES (NULL, ?, ?, ?, ?, ?)",
               {caller.uid, UnixNow(), request.event_type, request.event_desc, request.event_data});
    // Runs after the insert, so that the new row counts among the ten kept. SQLite takes OFFSET
    // only with a LIMIT, and -1 means no limit: with eleven rows the newest ten are skipped and
    // the oldest goes.
    db.Execute(
        "DELETE FROM archives WHERE id IN (SELECT id FROM archives WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {caller.uid, ArchivesKeptPerPlayer});
    return {};
}

const Route Save(HttpMethod::Post, "/v1/save", ForPlayer(StoreCopy));
const Route Load(HttpMethod::Post, "/v1/load", ForPlayer(LoadCopy));
const Route CampData(HttpMethod::Post, "/v1/campdata", ForPlayer(FileArchive));

}  // namespace
