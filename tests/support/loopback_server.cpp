/*
 * Serves a test's routes over HTTP or TLS on a loopback port that the system picks. Both
 * constructors create the server and hand it to Listen, which adds the routes, binds the port and
 * starts the thread. Construction ends only once the server is running, so its URL can be used at
 * once.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace test {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY* key, const std::string& address) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  // Valid from an hour before now to an hour after, which tolerates small clock differences.
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("test"), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  // Clients match an IP address against this extension rather than the common name.
  const Owned<X509_EXTENSION> altName(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
      X509_EXTENSION_free);
  X509_add_ext(x509, altName.get(), -1);
  X509_set_pubkey(x509, key);
  // The signature covers the fields set above, so it comes last.
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

}  // namespace

LoopbackServer::LoopbackServer(const Routes& addRoutes) : server_(std::make_unique<httplib::Server>()) {
  Listen(addRoutes, "http");
}

LoopbackServer::LoopbackServer(const Routes& addRoutes, const std::filesystem::path& caFile,
                               const std::string& certifiedAddress) {
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Owned<X509> certificate = SelfSigned(key.get(), certifiedAddress);
  // The file is closed, and its buffer flushed, when the constructor returns.
  const Owned<BIO> file(BIO_new_file(caFile.c_str(), "w"), BIO_free_all);
  PEM_write_bio_X509(file.get(), certificate.get());
  server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  Listen(addRoutes, "https");
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes listen_after_bind return; without it the join would wait forever.
  server_->stop();
  thread_.join();
}

void LoopbackServer::Listen(const Routes& addRoutes, std::string_view scheme) {
  // An idle connection would hold up the stop for seconds.
  server_->set_keep_alive_max_count(1);
  addRoutes(*server_);
  // Binding before the thread starts makes the port known for origin_.
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("No loopback port is free");
  origin_ = fmt::format("{}://127.0.0.1:{}", scheme, port);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before the server ran would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace test
