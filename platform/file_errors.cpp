/*
 * Sorts the system's errno into one of three run-time errors by a single switch.
 */
#include "platform/file_errors.h"

#include <cerrno>

namespace platform {

ErrorNumber file_error(int cause) {
    switch (cause) {
        case ENOENT:
        case ENOTDIR:
        case ENXIO:
        case ENODEV: return ErrorNumber::FileNotFound;
        case EACCES:
        case EPERM: return ErrorNumber::PermissionDenied;
        // Every unlisted cause, such as EIO or ENOSPC, lands here.
        default: return ErrorNumber::DeviceFailed;
    }
}

}  // namespace platform
