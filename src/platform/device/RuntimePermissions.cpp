/*
 * Answers yes to permission queries and keeps a process-wide count of requests, which affects no
 * answer and lasts until Reset.
 */
#include "platform/device/RuntimePermissions.h"

#include "platform/core/Log.h"

namespace {
int requests = 0;
}

bool RuntimePermissions::IsGranted(const std::string&) {
    return true;
}

void RuntimePermissions::Request(const std::string& permission) {
    ++requests;
    Log::Debug("permission ", permission, " is granted on this device");
}

int RuntimePermissions::RequestCount() {
    return requests;
}

void RuntimePermissions::Reset() {
    requests = 0;
}
