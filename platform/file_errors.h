#pragma once
// The run-time error of a file or folder the system would not open, read,
// search or start, by the system's reason: missing (or nothing a file could
// be), a refusal, or the device failing.

#include "platform/run_error.h"

namespace platform {

// The error for the system's reason `cause` (errno): FileNotFound where
// nothing is there, or nothing that could be a file (a socket, a device
// with no driver); PermissionDenied where the system refused; DeviceFailed
// for any other failure (the disk or the file server failing).
ErrorNumber file_error(int cause);

}  // namespace platform
