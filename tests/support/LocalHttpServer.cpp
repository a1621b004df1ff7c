/*
 * Runs an httplib server on a background thread and passes POST bodies to handlers that tests
 * register by path. Start builds the plain or TLS server, binds it, then starts the thread; each
 * POST lands in Impl::Serve, which records it and runs the matching handler. One mutex guards the
 * handler map, the received list and the stopped flag, since test code and server threads both
 * touch them. Stop raises that flag before it stops the server, because a handler waiting in
 * HoldUntilStopped would otherwise keep the join waiting. An object serves once: after Stop, Start
 * returns false.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/support/TempFolder.h"

namespace qvtest {
namespace {

// A fresh key and a self-signed certificate for 127.0.0.1 (subject and
// alternative name), written as PEM files into `dir`.
bool WriteSelfSigned(const std::filesystem::path& dir, std::string& certPath,
                     std::string& keyPath) {
    certPath = (dir / "cert.pem").string();
    keyPath = (dir / "key.pem").string();
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        // X.509 versions count from zero, so 2 means v3, the version that may carry extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago to a day ahead, so a slightly different clock does not matter.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* san =
            X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
        // X509_add_ext stores its own copy, so `san` is still ours to free.
        ok = san && X509_add_ext(cert, san, -1) == 1;
        X509_EXTENSION_free(san);
        // Signing comes last because the signature covers everything set above; the call returns
        // the signature's length, or 0 on failure.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* f = std::fopen(certPath.c_str(), "w");
        ok = f && PEM_write_X509(f, cert) == 1;
        if (f) std::fclose(f);
    }
    if (ok) {
        FILE* f = std::fopen(keyPath.c_str(), "w");
        ok = f && PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (f) std::fclose(f);
    }
    // Both free functions accept null, so this also cleans up when a creation failed.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace

struct LocalHttpServer::Impl {
    Tls tls;
    std::string bindAddress;
    // Declared before `server`, so the folder with the PEM files is removed after the server is
    // destroyed.
    std::optional<TempFolder> certDir;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable stopCv;
    bool stopped = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> received;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        Request r{req.method, req.path, req.get_header_value("Content-Type"), req.body};
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before the lookup, so a request answered with 404 is listed too.
            received.push_back(r);
            if (auto it = handlers.find(req.path); it != handlers.end()) handler = it->second;
        }
        if (!handler) {
            res.status = 404;
            return;
        }
        // The handler runs on a copy and without the lock; HoldUntilStopped takes the same mutex,
        // so calling it from here under the lock would deadlock.
        Reply reply = handler(r);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

LocalHttpServer::LocalHttpServer(Tls tls, std::string bindAddress)
    : impl_(std::make_unique<Impl>()) {
    impl_->tls = tls;
    impl_->bindAddress = std::move(bindAddress);
}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

void LocalHttpServer::On(std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[std::move(path)] = std::move(handler);
}

bool LocalHttpServer::Start() {
    if (impl_->server) return false;
    if (impl_->tls == Tls::SelfSigned) {
        impl_->certDir.emplace("tls");
        std::string cert, key;
        if (!WriteSelfSigned(*impl_->certDir, cert, key)) return false;
        impl_->server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    } else {
        impl_->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& svr = *impl_->server;
    if (!svr.is_valid()) return false;
    // One catch-all route; Serve picks the handler by path, which is why On works while running.
    svr.Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        impl_->Serve(req, res);
    });
    // Binding here rather than on the thread means the port is known when Start returns.
    impl_->port = svr.bind_to_any_port(impl_->bindAddress);
    if (impl_->port <= 0) return false;
    impl_->thread = std::thread([&svr] { svr.listen_after_bind(); });
    // stop() before the loop runs would be lost, so wait until it does.
    for (int i = 0; i < 2000 && !svr.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return svr.is_running();
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex so a waiter cannot miss it between its check and its sleep.
        impl_->stopped = true;
    }
    impl_->stopCv.notify_all();
    if (!impl_->server) return;
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int LocalHttpServer::Port() const {
    return impl_->port;
}

std::string LocalHttpServer::Url(std::string_view path) const {
    std::string scheme = impl_->tls == Tls::SelfSigned ? "https" : "http";
    return scheme + "://" + impl_->bindAddress + ":" + std::to_string(impl_->port) +
           std::string(path);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

void LocalHttpServer::ClearReceived() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

void LocalHttpServer::HoldUntilStopped(double limitSeconds) const {
    std::unique_lock lock(impl_->mutex);
    // The wait releases the mutex, so other requests are still served meanwhile; once stopped, it
    // returns at once.
    impl_->stopCv.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                           [&] { return impl_->stopped; });
}

}  // namespace qvtest
