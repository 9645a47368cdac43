// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history's files share of SQLite itself: prepared statements, and the
// statements of one change. Included by the history's sources only.

#include "history/reads.h"

#include <cstdint>
#include <sqlite3.h>
#include <string>

namespace tavi {

// A prepared statement, finalised when it goes. A statement that could not be prepared
// steps to the error of its preparation, and its message is taken there and then.
class Statement {
  public:
    Statement(sqlite3 *db, const char *sql) : db_(db)
    {
        result_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
        if (result_ != SQLITE_OK)
            message_ = sqlite3_errmsg(db);
    }
    Statement(sqlite3 *db, const std::string &sql) : Statement(db, sql.c_str()) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return statement_ != nullptr; }
    Statement &bind(int at, std::int64_t value)
    {
        sqlite3_bind_int64(statement_, at, value);
        return *this;
    }
    Statement &bindReal(int at, double value)
    {
        sqlite3_bind_double(statement_, at, value);
        return *this;
    }
    Statement &bind(int at, const std::string &text)
    {
        sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error, whose message `error()` then holds.
    int step()
    {
        if (!statement_)
            return result_;
        result_ = sqlite3_step(statement_);
        if (result_ != SQLITE_ROW && result_ != SQLITE_DONE)
            message_ = sqlite3_errmsg(db_);
        return result_;
    }
    // Steps to the next row; false at the end or at an error (then `failed()` holds).
    bool next() { return step() == SQLITE_ROW; }
    bool failed() const { return result_ != SQLITE_ROW && result_ != SQLITE_DONE && result_ != SQLITE_OK; }
    void reset()
    {
        if (!statement_)
            return;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    const std::string &error() const { return message_; }
    int result() const { return result_; }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    // A count or a figure of the learner's, kept within an int whatever the file holds.
    int figure(int column) const
    {
        const std::int64_t value = integer(column);
        return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
    }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string text(int column) const
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

  private:
    sqlite3 *db_;
    sqlite3_stmt *statement_ = nullptr;
    int result_ = SQLITE_OK;
    std::string message_;
};

// The result of `sql`, with SQLite's message taken at once when it failed.
inline int execute(sqlite3 *db, const char *sql, std::string *error = nullptr)
{
    char *message = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (result != SQLITE_OK && error)
        *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return result;
}

inline bool isBusy(int result)
{
    const int primary = result & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

inline bool isDamage(int result)
{
    const int primary = result & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The statements of one change of the file: the first that fails stops the rest, and
// the whole change is rolled back.
class HistoryChange {
  public:
    explicit HistoryChange(sqlite3 *db) : db_(db) {}
    sqlite3 *db() const { return db_; }
    bool ok() const { return result_ == SQLITE_OK; }
    int result() const { return result_; }
    const std::string &error() const { return message_; }
    // Steps a statement that writes; false, and the change fails, when it does not finish.
    bool run(Statement &statement)
    {
        if (!ok())
            return false;
        if (statement.step() == SQLITE_DONE)
            return true;
        fail(statement.result(), statement.error());
        return false;
    }
    bool run(const char *sql)
    {
        if (!ok())
            return false;
        std::string message;
        if (const int result = execute(db_, sql, &message); result != SQLITE_OK) {
            fail(result, message);
            return false;
        }
        return true;
    }
    void fail(int result, std::string message)
    {
        result_ = result == SQLITE_OK ? SQLITE_ERROR : result;
        message_ = std::move(message);
    }

  private:
    sqlite3 *db_;
    int result_ = SQLITE_OK;
    std::string message_;
};

// The rows of `rows` read by `take`, or the error that stopped them.
template <class T, class Take> Read<T> readAll(Statement &rows, Take take)
{
    Read<T> read;
    while (rows.next())
        take(read.value, rows);
    if (rows.failed())
        return {{}, true, rows.error()};
    return read;
}

} // namespace tavi
