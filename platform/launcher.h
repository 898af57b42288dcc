#pragma once
// Starting another program: the course launcher at the end of a unit.
// The program file is started directly, never through a shell, so no name
// can smuggle in a command.

#include <filesystem>

namespace platform {

// Whether `program` can be started: a RunError when it cannot, FileNotFound
// where it is missing or no regular file, PermissionDenied where it may not
// be run (or a folder on its way may not be searched), DeviceFailed where the
// device fails.
void check_startable(const std::filesystem::path& program);

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program in the folder without waiting for it; a RunError
    // when it could not be started.
    virtual void start(const std::filesystem::path& program, const std::filesystem::path& folder) = 0;
};

class ProcessLauncher : public Launcher {
public:
    void start(const std::filesystem::path& program, const std::filesystem::path& folder) override;
};

}  // namespace platform
