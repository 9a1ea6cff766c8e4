#pragma once
// A small HTTPS server on 127.0.0.1 for trying cross-promotion without the internet: it makes its
// own certificate for 127.0.0.1 and serves the files of one folder (openssl's s_server), so the
// tiles can be filled, and their failures shown, on this machine alone. Used by the tests and
// by the autopilot's ads road. Stops with its object.

#include <sys/types.h>

#include <filesystem>
#include <string>

class LocalPromoServer {
  public:
    // Makes the certificate in `folder` and serves `folder`/www; check Running() afterwards.
    explicit LocalPromoServer(const std::filesystem::path& folder);
    ~LocalPromoServer();
    LocalPromoServer(const LocalPromoServer&) = delete;
    LocalPromoServer& operator=(const LocalPromoServer&) = delete;

    bool Running() const { return pid_ > 0; }
    // "https://127.0.0.1:<port>/<file>"
    std::string Url(const std::string& file) const;
    // The certificate to trust for it.
    std::filesystem::path CertificateFile() const { return folder_ / "cert.pem"; }
    std::filesystem::path WebFolder() const { return folder_ / "www"; }
    // Writes a file to serve.
    void Serve(const std::string& file, const std::string& bytes) const;
    // Why it is not running.
    const std::string& Problem() const { return problem_; }

    // A free port on 127.0.0.1 at the moment of asking.
    static int FreePort();
    // Waits until something accepts connections on the port, up to `seconds`.
    static bool WaitForPort(int port, double seconds);

  private:
    bool MakeCertificate();
    bool StartServer();

    std::filesystem::path folder_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::string problem_;
};
