/*
 * Starts an HTTPS server on this machine with a self-signed certificate and checks that HttpClient
 * breaks off with a certificate error before the server's handler sees a request. A client with
 * verification turned off goes first and proves that the server answers, so the failures that
 * follow come from the certificate and not from a dead port.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Right in every way, except that nobody vouches for it.
Certificate signOwnCertificate(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so that the dates cannot be the reason for a
    // refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(HttpClient, SendsNothingToAServerThatItCannotTrust) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate = signOwnCertificate(key.get());
    httplib::SSLServer server(certificate.get(), key.get());
    std::atomic<int> requests = 0;
    server.Get("/", [&](const httplib::Request&, httplib::Response&) { ++requests; });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread listener([&] { server.listen_after_bind(); });

    httplib::SSLClient gullible("127.0.0.1", port);
    gullible.enable_server_certificate_verification(false);
    EXPECT_TRUE(gullible.Get("/"));

    for (const bool isDownload : {false, true}) {
        HttpResponse answer;
        HttpClient::get().send({.url = "https://127.0.0.1:" + std::to_string(port) + "/",
                                .isDownload = isDownload,
                                .callback = [&](HttpResponse& response) { answer = response; }});
        EXPECT_TRUE(settle(20));
        EXPECT_FALSE(answer.succeeded);
        EXPECT_THAT(answer.error, testing::HasSubstr("certificate"));
    }
    // The one request is the gullible client's; neither the plain send nor the download added to
    // it.
    EXPECT_EQ(requests, 1);

    // The listener returns only once the server stops, so joining first would wait forever.
    server.stop();
    listener.join();
}

}  // namespace
