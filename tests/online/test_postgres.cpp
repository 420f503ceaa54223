/*
 * Provides the databases the account tests run on and a way to run SQL on them.
 * NewPostgresDatabase asks PostgresAdminUri for a server, connects to its first database and
 * creates a new one beside it. The server is either the one named by the environment or an
 * OwnServer, started on first need and kept in a function static so that its destructor stops it
 * at normal process exit. ExecSql picks libpq or SQLite by the form of the store's name.
 */
#include "test_postgres.h"

#include "account_store.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace tq::testing {

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

const std::string kScript = std::string(TOMEQUEST_SOURCE_DIR) + "/scripts/test_postgres.sh";

// The server of this process when the test run started none.
class OwnServer {
public:
    OwnServer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tomequest-pg-XXXXXX").string();
        // mkdtemp creates the directory and writes the chosen name over the X's in place, so
        // pattern is copied to dir_ only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        const std::string log = dir_ + ".log";
        const std::string command = "bash '" + kScript + "' start '" + dir_ + "' fast >'" + log + "' 2>&1";
        const int rc = std::system(command.c_str());
        const std::string out = ReadFile(log);
        std::filesystem::remove(log);
        if (rc != 0) throw std::runtime_error("cannot start PostgreSQL for the tests (" + kScript + "):\n" + out);
        uri_ = Trimmed(ReadFile(dir_ + "/uri"));
    }
    ~OwnServer() {
        const std::string command = "bash '" + kScript + "' stop '" + dir_ + "' >/dev/null 2>&1";
        // The directory is removed here only when the stop script reports failure.
        if (std::system(command.c_str()) != 0) std::filesystem::remove_all(dir_);
    }
    const std::string& uri() const { return uri_; }

private:
    std::string dir_, uri_;
};

// The URI of the server's first database, through which the tests' databases are made.
}  // namespace

// The mutex keeps two threads from both starting a server. A variable that is set but leads to no
// URI throws instead of falling back to an own server; an empty variable counts as unset.
std::string PostgresAdminUri() {
    static std::mutex mutex;
    static std::unique_ptr<OwnServer> own;
    std::lock_guard lock(mutex);
    if (const char* dir = std::getenv("TOMEQUEST_TEST_POSTGRES"); dir && *dir) {
        const std::string uri = Trimmed(ReadFile(std::string(dir) + "/uri"));
        if (uri.empty())
            throw std::runtime_error(std::string("the test run's PostgreSQL did not start: no ") + dir +
                                     "/uri (see the output of the test account_postgres_start)");
        return uri;
    }
    if (!own) own = std::make_unique<OwnServer>();
    return own->uri();
}

std::string NewPostgresDatabase() {
    const std::string admin = PostgresAdminUri();
    static std::atomic<int> counter{0};
    // Made of numbers only: a name cannot be a bound value.
    const std::string name = "t" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    PGconn* conn = PQconnectdb(admin.c_str());
    const bool connected = PQstatus(conn) == CONNECTION_OK;
    std::string why = PQerrorMessage(conn);
    if (connected) {
        PGresult* r = PQexec(conn, ("CREATE DATABASE " + name).c_str());
        const bool made = PQresultStatus(r) == PGRES_COMMAND_OK;
        why = PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(conn);
        // Swaps the database name after the last slash, so /postgres at the end becomes /t4321_0.
        // This needs an admin URI with no slash after its database name.
        if (made) return admin.substr(0, admin.rfind('/') + 1) + name;
    } else {
        PQfinish(conn);
    }
    throw std::runtime_error("cannot make a database on the tests' PostgreSQL " + admin + ": " + why);
}

std::string ExecSql(const std::string& db, const std::string& sql) {
    if (account::IsPostgresUri(db)) {
        PGconn* conn = PQconnectdb(db.c_str());
        PGresult* r = PQexec(conn, sql.c_str());
        const ExecStatusType status = PQresultStatus(r);
        const std::string why = PQerrorMessage(conn);
        // The value is copied into a string because PQclear frees the memory PQgetvalue points to.
        const std::string first = status == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        PQfinish(conn);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(sql + ": " + why);
        return first;
    }
    sqlite3* conn = nullptr;
    sqlite3_open(db.c_str(), &conn);
    char* error = nullptr;
    const int rc = sqlite3_exec(conn, sql.c_str(), nullptr, nullptr, &error);
    const std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(conn);
    if (rc != SQLITE_OK) throw std::runtime_error(sql + ": " + why);
    return "";
}

// For SQLite this only names the file, so two calls with the same dir give the same store.
std::string NewStore(StoreKind kind, const std::string& dir) {
    return kind == StoreKind::Postgres ? NewPostgresDatabase() : dir + "/accounts.db";
}

std::string StoreName(StoreKind kind) { return kind == StoreKind::Postgres ? "Postgres" : "Sqlite"; }

}  // namespace tq::testing
