/*
 * Points the process's stderr descriptor at /dev/null, then restores it from a duplicate, so
 * output from C libraries is discarded too.
 */
#include "platform/host/MutedStderr.h"

#include <fcntl.h>
#include <unistd.h>

MutedStderr::MutedStderr() : Original(dup(STDERR_FILENO)) {
  if (Original < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStderr::~MutedStderr() {
  if (Original < 0) return;
  dup2(Original, STDERR_FILENO);
  close(Original);
}
