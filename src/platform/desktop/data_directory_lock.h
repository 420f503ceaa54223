#pragma once
#include <string>

namespace tq::platform {

// An exclusive lock on a game's data directory, held for the object's lifetime, so that a second
// game started on the same directory can refuse to run instead of writing the same save files.
// The lock is an flock on "<data directory>/tomequest.lock": taken per open file, so it also
// keeps out a second lock in the same process, and the system releases it when the holder dies.
// The lock file itself stays in place.
class DataDirectoryLock {
  public:
    static constexpr const char* kFileName = "tomequest.lock";

    enum class State {
        Acquired,       // this object holds the lock
        HeldByAnother,  // another game (or lock object) holds it
        Failed,         // the directory or the lock file could not be made or locked
    };

    // Creates the directory (0700, with its missing parents) and the lock file (0600) when they
    // are missing, and tries the lock without waiting. Never throws; see State().
    explicit DataDirectoryLock(const std::string& dataDirectory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State GetState() const { return state_; }
    bool Acquired() const { return state_ == State::Acquired; }
    // Why the lock failed (State::Failed); empty otherwise.
    const std::string& FailureReason() const { return failure_; }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    int fd_ = -1;
    State state_ = State::Failed;
    std::string failure_;
};

}  // namespace tq::platform
