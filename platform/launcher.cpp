#include "platform/launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QString>

#include <cerrno>

#include "platform/file_errors.h"

namespace platform {

void check_startable(const std::filesystem::path& program) {
    struct stat status {};
    if (::stat(program.c_str(), &status) != 0) throw RunError(file_error(errno));
    if (!S_ISREG(status.st_mode)) throw RunError(ErrorNumber::FileNotFound);
    if (::faccessat(AT_FDCWD, program.c_str(), X_OK, AT_EACCESS) != 0) throw RunError(file_error(errno));
}

// What the checks cannot tell, QProcess does not say: a program that still
// does not start is taken for one that is not there to run.
void ProcessLauncher::start(const std::filesystem::path& program, const std::filesystem::path& folder) {
    check_startable(program);
    if (!QProcess::startDetached(QString::fromStdString(program.string()), {}, QString::fromStdString(folder.string())))
        throw RunError(ErrorNumber::FileNotFound);
}

}  // namespace platform
