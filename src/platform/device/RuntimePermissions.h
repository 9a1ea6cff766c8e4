#pragma once
// Runtime permissions as a phone asks for them. A desktop program may already write into the
// user's pictures folder, so every permission answers granted and a request changes nothing; the
// calls stay where a phone needs them. Requests are counted for tests.

#include <string>

class RuntimePermissions {
  public:
    static constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool IsGranted(const std::string& permission);
    static void Request(const std::string& permission);
    static int RequestCount();
    static void Reset();
};
