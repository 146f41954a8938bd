/*
 * Runs an HTTP or HTTPS server on the loopback address for a test, and drives the game's client
 * until it is idle. The constructor sets up hooks and routes, binds a free port, and only then
 * starts the thread that listens; the destructor undoes this in reverse. A counter, raised before
 * routing and lowered by the logger, tells awaitQuiet() whether answers are still under way.
 * finishTransfers() uses no server object and works on the client alone.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>

#include "io/Http.h"

namespace {

constexpr char kHost[] = "127.0.0.1";

/// The certificate is right in everything but its issuer.
std::unique_ptr<httplib::Server> createSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    // The first -1 has the length taken from the terminating zero, the second appends the entry at
    // the end.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(x509, name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, key.get());
    // The signature covers the fields above, so it has to come last.
    X509_sign(x509, key.get(), EVP_sha256());
    // OpenSSL takes its own references to the key and certificate, so the local owners may release
    // theirs on return.
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes, Kind kind)
    : mServer(kind == Kind::Plain ? std::make_unique<httplib::Server>() : createSelfSignedServer()) {
    // Keeps a proxy set in the environment from being used for this host.
    setenv("no_proxy", kHost, 1);
    // The log line of a request comes once its answer has been written.
    mServer->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++mAnswering;
        // Unhandled lets the request go on to the routes; this hook only counts.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    mServer->set_logger([this](const httplib::Request&, const httplib::Response&) { --mAnswering; });
    addRoutes(*mServer);
    mServer->set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
    // Binding before the thread starts makes the port known here, and clients can be given the
    // address as soon as the constructor returns.
    mBase = fmt::format("{}://{}:{}/", kind == Kind::Plain ? "http" : "https", kHost, mServer->bind_to_any_port(kHost));
    // The wait below makes sure the listening loop runs before the object is used, so that stop()
    // finds a running server to end.
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    while (!mServer->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // stop() makes the listening call return; without it, join() would wait forever.
    mServer->stop();
    mThread.join();
}

void LoopbackServer::awaitQuiet() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (mAnswering > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The thread still returns to its pool.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void finishTransfers() {
    // Asked again after each poll, so transfers that a callback starts are waited for as well.
    while (Http::isBusy()) {
        Http::waitForActivity(0.05);
        Http::poll();
    }
}
