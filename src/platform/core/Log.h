#pragma once
// The platform log. Quiet by default: only warnings and errors reach stderr; `--verbose` shows the
// debug texts too. Tests can capture every line through a sink.

#include <functional>
#include <sstream>
#include <string>

enum class LogLevel { Debug, Info, Warn, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void SetVerbose(bool on) { verbose_ = on; }
    static bool Verbose() { return verbose_; }
    // Replaces stderr output (pass nullptr to restore it).
    static void SetSink(Sink sink) { sink_ = std::move(sink); }

    template <class... A>
    static void Debug(const A&... a) {
        Write(LogLevel::Debug, Join(a...));
    }
    template <class... A>
    static void Info(const A&... a) {
        Write(LogLevel::Info, Join(a...));
    }
    template <class... A>
    static void Warn(const A&... a) {
        Write(LogLevel::Warn, Join(a...));
    }
    template <class... A>
    static void Error(const A&... a) {
        Write(LogLevel::Error, Join(a...));
    }
    // Logs a warning only the first time `key` is seen in this run (missing assets, repeated faults).
    static bool WarnOnce(const std::string& key, const std::string& message);
    static void ForgetOnce();  // tests start each case with a fresh once-set

    static void Write(LogLevel level, const std::string& text);

  private:
    template <class... A>
    static std::string Join(const A&... a) {
        std::ostringstream s;
        (s << ... << a);
        return s.str();
    }
    static inline bool verbose_ = false;
    static inline Sink sink_;
};
