#pragma once
#include <string>

namespace tq::testing {

// A fresh, empty PostgreSQL database for one test, as a libpq connection URI. The server is the
// one the test run started (ctest's fixture, named by TOMEQUEST_TEST_POSTGRES), or else one
// this process starts with scripts/test_postgres.sh and stops when it ends. Throws
// std::runtime_error saying why when there is no server: a test that needs one fails, never
// skips.
std::string NewPostgresDatabase();

// The URI of the tests' server's first database, where databases are made and connections
// watched.
std::string PostgresAdminUri();
// Runs `sql` (one or more statements, no values) on the store `db` names, a SQLite file or a
// PostgreSQL URI, and gives the first column of the first row (empty when none); throws
// std::runtime_error on a fault.
std::string ExecSql(const std::string& db, const std::string& sql);

// Where a test's accounts live.
enum class StoreKind { Sqlite, Postgres };
// The --db value of a new, empty store of `kind` (a SQLite file goes into `dir`).
std::string NewStore(StoreKind kind, const std::string& dir);
// For parameterised test names.
std::string StoreName(StoreKind kind);

}  // namespace tq::testing
