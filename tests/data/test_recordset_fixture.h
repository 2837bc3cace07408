#pragma once
// A database file made by a test in a temporary folder of its own, removed afterwards.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "data/DbError.h"

namespace zorvane::testing {

class TempDatabase {
public:
    TempDatabase(const std::string& name, const std::string& script)
    {
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zorvane_data_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / name;
        sqlite3* db = nullptr;
        if (sqlite3_open(file_.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot create " + file_.string());
        char* message = nullptr;
        const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
        const std::string error = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        if (rc != SQLITE_OK)
            throw std::runtime_error("fixture script failed: " + error);
    }
    ~TempDatabase()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

// The number of the DbError an action raises, 0 when it raises none.
inline int errorNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace zorvane::testing
