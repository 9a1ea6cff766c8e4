/*
 * Runs openssl as child processes to serve one folder over HTTPS on the loopback address. The
 * constructor makes the web folder, waits for a certificate to be made, then starts the server on
 * a free port and waits until it accepts a connection. A step that fails leaves its reason in
 * problem_ and pid_ at -1, which Running() reads as not running. The destructor stops the server
 * process and reaps it.
 */
#include "dev/LocalPromoServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Starts `args` (no shell) in `cwd` with its output thrown away; the child's id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& cwd) {
    // These pointers lead into the strings of `args`, which must stay alive until the exec; the
    // closing null is how execvp finds the end of the list.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    // The parent returns here, also with -1 when the fork failed. Everything below runs in the
    // child, which must leave by exec or _exit and never return into the caller's code.
    if (pid != 0) return pid;
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0), ::dup2(null, 1), ::dup2(null, 2);
    if (::chdir(cwd.c_str()) != 0) ::_exit(127);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

bool RunToEnd(const std::vector<std::string>& args, const fs::path& cwd) {
    pid_t pid = Spawn(args, cwd);
    int status = 0;
    // The check on pid comes first because waitpid given -1 would wait for any child, not this
    // one.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

LocalPromoServer::LocalPromoServer(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    fs::create_directories(WebFolder(), ec);
    if (MakeCertificate()) StartServer();
}

LocalPromoServer::~LocalPromoServer() {
    // Without this guard kill would get -1, which signals every process it is allowed to reach.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

bool LocalPromoServer::MakeCertificate() {
    bool made = RunToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                          "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "key.pem", "-out", "cert.pem",
                          "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                         folder_);
    if (!made) problem_ = "openssl could not make a certificate";
    return made;
}

bool LocalPromoServer::StartServer() {
    port_ = FreePort();
    if (port_ <= 0) {
        problem_ = "no free port";
        return false;
    }
    pid_ = Spawn({"openssl", "s_server", "-quiet", "-WWW", "-accept", "127.0.0.1:" + std::to_string(port_),
                  "-cert", (folder_ / "cert.pem").string(), "-key", (folder_ / "key.pem").string()},
                 WebFolder());
    // A pid proves only that the fork worked; a failed exec shows up as a port that never opens.
    if (pid_ > 0 && WaitForPort(port_, 5.0)) return true;
    problem_ = "openssl s_server did not start";
    // The child is stopped and reaped before pid_ becomes -1, since the destructor then has
    // nothing to go by.
    if (pid_ > 0) ::kill(pid_, SIGTERM), ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return false;
}

std::string LocalPromoServer::Url(const std::string& file) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + file;
}

void LocalPromoServer::Serve(const std::string& file, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Serve returns.
    std::ofstream(WebFolder() / file, std::ios::binary) << bytes;
}

int LocalPromoServer::FreePort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return -1;
    // Port 0 lets the system pick a free port, and getsockname then reads back which one it was.
    sockaddr_in a = Loopback(0);
    socklen_t len = sizeof a;
    int port = -1;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

bool LocalPromoServer::WaitForPort(int port, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = Loopback(port);
        bool up = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        if (up) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
